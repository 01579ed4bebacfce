#pragma once

#include "model/listing/watchers/directorywatcherprivate.h"

// The private part of the inert watcher; it adds nothing to the common one.
class DummyWatcherPrivate : public DirectoryWatcherPrivate
{
public:
    using DirectoryWatcherPrivate::DirectoryWatcherPrivate;
};
