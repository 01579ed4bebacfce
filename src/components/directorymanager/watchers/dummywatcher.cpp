/*
 * Builds a DirectoryWatcher whose private part is paired with a DummyWatcherWorker.
 */
#include "dummywatcher.h"

#include "dummywatcherprivate.h"
#include "dummywatcherworker.h"

DummyWatcher::DummyWatcher(QObject *parent)
    : DirectoryWatcher(parent)
{
    setPrivate(new DummyWatcherPrivate(this, new DummyWatcherWorker));
}
