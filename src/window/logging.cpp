/*
 * Defines the window layer's log category, which prints info and above by default.
 */
#include "window/logging.h"

Q_LOGGING_CATEGORY(lcWindow, "lumeno.window", QtInfoMsg)
