/*
 * Defines lcWidgets; by default only info and higher messages show.
 */
#include "widgets/logging.h"

Q_LOGGING_CATEGORY(lcWidgets, "lumeno.widgets", QtInfoMsg)
