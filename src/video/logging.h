#pragma once

#include <QLoggingCategory>

// Messages of the video layer: enable them with QT_LOGGING_RULES="lumeno.video.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcVideo)
