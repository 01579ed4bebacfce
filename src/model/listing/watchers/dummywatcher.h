#pragma once

#include "model/listing/watchers/directorywatcher.h"

// The watcher in use: its thread runs an idle event loop and it reports nothing, so the folder
// listing changes only through the program's own file operations.
class DummyWatcher : public DirectoryWatcher
{
public:
    explicit DummyWatcher(QObject *parent = nullptr);
};
