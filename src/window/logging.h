#pragma once

#include <QLoggingCategory>

// Messages of the window layer: enable them with QT_LOGGING_RULES="lumeno.window.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcWindow)
