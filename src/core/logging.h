#pragma once

#include <QLoggingCategory>

// Messages of the core layer: enable them with QT_LOGGING_RULES="lumeno.core.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcCore)
