/*
 * Sets up Exiv2 once per process, from any thread: logging muted, XMP parser ready, BMFF on where
 * built.
 */
#include "model/media/exivsetup.h"

#include <exiv2/exiv2.hpp>

#include <mutex>

void setUpExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
#ifdef EXV_ENABLE_BMFF
        Exiv2::enableBMFF(true);
#endif
    });
}
