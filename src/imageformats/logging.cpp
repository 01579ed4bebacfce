/*
 * Defines the lcFormats category, which shows messages from info level up by default.
 */
#include "imageformats/logging.h"

Q_LOGGING_CATEGORY(lcFormats, "lumeno.imageformats", QtInfoMsg)
