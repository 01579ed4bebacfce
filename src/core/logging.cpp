/*
 * Defines the core layer's log category; info and above print by default.
 */
#include "core/logging.h"

Q_LOGGING_CATEGORY(lcCore, "lumeno.core", QtInfoMsg)
