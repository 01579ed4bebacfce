#include "model/media/metadata/exivsetup.h"

#include <exiv2/exiv2.hpp>

#include <mutex>

namespace {

// Held by Exiv2 around its calls into the XMP toolkit, which keeps its namespaces in tables of
// its own that nothing else guards: pictures are read on the GUI thread while saves write on
// others. Recursive, as the toolkit's own lock is. Never destroyed: a save or a metadata read on
// a pool thread may still take it while the program exits.
std::recursive_mutex &xmpToolkitLock()
{
    static auto *const lock = new std::recursive_mutex;
    return *lock;
}

void lockXmpToolkit(void *data, bool lock)
{
    auto *mutex = static_cast<std::recursive_mutex *>(data);
    if (lock)
        mutex->lock();
    else
        mutex->unlock();
}

} // namespace

void setUpExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize(lockXmpToolkit, &xmpToolkitLock());
#ifdef EXV_ENABLE_BMFF
        Exiv2::enableBMFF(true);
#endif
    });
}
