/*
 * Defines the model layer's category, with info messages and anything more severe enabled by
 * default.
 */
#include "model/logging.h"

Q_LOGGING_CATEGORY(lcModel, "lumeno.model", QtInfoMsg)
