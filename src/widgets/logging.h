#pragma once

#include <QLoggingCategory>

// Messages of the widgets layer: enable them with QT_LOGGING_RULES="lumeno.widgets.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)
