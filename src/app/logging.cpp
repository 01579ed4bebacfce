/*
 * Defines the app layer's logging category, showing info and above.
 */
#include "app/logging.h"

Q_LOGGING_CATEGORY(lcApp, "lumeno.app", QtInfoMsg)
