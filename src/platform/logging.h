#pragma once

#include <QLoggingCategory>

// Messages of the platform layer: enable them with QT_LOGGING_RULES="lumeno.platform.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
