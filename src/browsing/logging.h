#pragma once

#include <QLoggingCategory>

// Messages of the browsing layer: enable them with QT_LOGGING_RULES="lumeno.browsing.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcBrowsing)
