#pragma once

#include <QLoggingCategory>

// Messages of the viewing layer: enable them with QT_LOGGING_RULES="lumeno.viewing.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcViewing)
