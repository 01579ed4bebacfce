#pragma once

#include "common/deadlines.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

// FIFOs and devices where a reader expects a picture, and a bounded way to call a reader on them.

// Puts a special file at path: "fifo" a FIFO, "link" a link to a FIFO made in scratchFolder,
// "device" a link to /dev/zero. Returns the FIFO to release a blocked reader with (for "device"
// a path where none exists); empty when the file could not be made.
QString plantSpecialFile(const QString &kind, const QString &path, const QString &scratchFolder);

// Runs call on a thread of its own and answers whether it finished within limit. A call still
// waiting then is released, so that a regression fails instead of hanging the test: every FIFO
// named is opened for writing (which lets a reader blocked in open() through) and closed again
// (which ends its read), as often as it takes.
bool finishesPromptly(const std::function<void()> &call, const QStringList &fifos,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(Deadlines::kCondition));
