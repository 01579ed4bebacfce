#pragma once

#include <QString>

#include <sys/stat.h>

// Opening a file only when it is a regular one (links followed), so that a FIFO or a device
// named like a picture can never block a reader or stream endless bytes into it.
//
// Opens path read-only without waiting for a writer and checks the opened file itself, so a name
// swapped between a check and the open cannot slip a FIFO in. Returns the descriptor (blocking
// reads from here on, closed on exec) or -1 when the file is missing, unreadable or not a regular
// file (errno says which; EINVAL for a FIFO, device, socket or folder). info, when given, gets
// the opened file's facts.
int openRegularFile(const QString &path, struct stat *info = nullptr);
// True when path names a regular file (links followed); info, when given, gets its facts. Opens
// nothing.
bool isRegularFile(const QString &path, struct stat *info = nullptr);
