/*
 * Defines the viewing log category, which shows info messages and above by default.
 */
#include "viewing/logging.h"

Q_LOGGING_CATEGORY(lcViewing, "lumeno.viewing", QtInfoMsg)
