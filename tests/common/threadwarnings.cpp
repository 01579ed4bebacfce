/*
 * Installs a process-wide message handler that counts "Destroyed while thread" messages and passes
 * every message on. The counter and the previous handler live at file scope, so only one object
 * may exist at a time.
 */
#include "common/threadwarnings.h"

#include <QAtomicInt>
#include <QString>
#include <QtGlobal>

namespace {

// Atomic because any thread may log.
QAtomicInt warnings;
QtMessageHandler previousHandler = nullptr;

void countRunningThreadWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Destroyed while thread")))
        warnings.ref();
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

RunningThreadWarnings::RunningThreadWarnings()
{
    // Reset so each object counts from zero.
    warnings.storeRelaxed(0);
    previousHandler = qInstallMessageHandler(countRunningThreadWarnings);
}

RunningThreadWarnings::~RunningThreadWarnings()
{
    qInstallMessageHandler(previousHandler);
}

int RunningThreadWarnings::count() const
{
    return warnings.loadRelaxed();
}
