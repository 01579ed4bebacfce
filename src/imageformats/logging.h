#pragma once

#include <QLoggingCategory>

// The compiled-in image plugins log here ("lumeno.imageformats").
Q_DECLARE_LOGGING_CATEGORY(lcFormats)
