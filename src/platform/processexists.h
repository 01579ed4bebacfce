#pragma once

#include <QtGlobal>

// True while a process with this id exists (also one of another user, which we may not signal).
// Ids below 1 never name a single process and give false.
bool processExists(qint64 pid);
