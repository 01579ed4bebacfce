/*
 * Defines the video log category; debug messages are off by default.
 */
#include "video/logging.h"

Q_LOGGING_CATEGORY(lcVideo, "lumeno.video", QtInfoMsg)
