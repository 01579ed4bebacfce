/*
 * Installs a private part whose worker's run returns at once, so this watcher never reports any
 * change.
 */
#include "model/listing/watchers/dummywatcher.h"

#include "model/listing/watchers/dummywatcherprivate.h"
#include "model/listing/watchers/dummywatcherworker.h"

DummyWatcher::DummyWatcher(QObject *parent)
    : DirectoryWatcher(parent)
{
    setPrivate(std::make_unique<DummyWatcherPrivate>(this, std::make_unique<DummyWatcherWorker>()));
}
