#pragma once

#include <QLoggingCategory>

// Messages of the app layer: enable them with QT_LOGGING_RULES="lumeno.app.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcApp)
