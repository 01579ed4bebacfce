/*
 * Defines the updater log category; info and above show by default.
 */
#include "updater/logging.h"

Q_LOGGING_CATEGORY(lcUpdater, "lumeno.updater", QtInfoMsg)
