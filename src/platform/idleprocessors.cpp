/*
 * Takes the system's running thread count, read from /proc/loadavg, off Qt's ideal thread count.
 */
#include "platform/idleprocessors.h"

#include <QFile>
#include <QThread>

#include <algorithm>

int idleProcessors()
{
    const int processors = std::max(1, QThread::idealThreadCount());
    // The fourth field of the load average is "running/existing" scheduling entities now.
    QFile load(QStringLiteral("/proc/loadavg"));
    if (!load.open(QIODevice::ReadOnly))
        return processors;
    const QList<QByteArray> fields = load.read(256).simplified().split(' ');
    if (fields.size() < 4)
        return processors;
    bool ok = false;
    const int running = fields.at(3).split('/').first().toInt(&ok);
    if (!ok || running < 1)
        return processors;
    // running includes the caller, so one is taken off it first: 8 processors and 3 running give
    // 6, and 20 running give 0.
    return std::clamp(processors - (running - 1), 0, processors);
}
