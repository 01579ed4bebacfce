#pragma once

#include "model/listing/watchers/watcherworker.h"

// The worker of the inert watcher: there is nothing to poll.
class DummyWatcherWorker : public WatcherWorker
{
public:
    using WatcherWorker::WatcherWorker;

    void run() override {}
};
