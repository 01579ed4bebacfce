/*
 * Defines the browsing category; debug messages stay off unless enabled.
 */
#include "browsing/logging.h"

Q_LOGGING_CATEGORY(lcBrowsing, "lumeno.browsing", QtInfoMsg)
