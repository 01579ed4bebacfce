#pragma once

#include <QLoggingCategory>

// Messages of the model layer: enable them with QT_LOGGING_RULES="lumeno.model.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcModel)
