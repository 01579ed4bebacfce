#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

// Runs call on a thread of its own and answers whether it finished within limit. A call still
// waiting then is released, so that a regression fails instead of hanging the test: every FIFO
// named is opened for writing (which lets a reader blocked in open() through) and closed again
// (which ends its read), as often as it takes.
bool finishesPromptly(const std::function<void()> &call, const QStringList &fifos,
                      std::chrono::milliseconds limit = std::chrono::seconds(5));
