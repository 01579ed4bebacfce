/*
 * Returns true when SoundOutput gives an empty reason. Otherwise it returns false, and only the
 * first false answer logs the reason.
 */
#include "video/videosound.h"

#include "platform/soundoutput.h"
#include "video/logging.h"

#include <mutex>

bool videoSoundAvailable()
{
    const QString reason = SoundOutput::sessionMissingReason();
    if (reason.isEmpty())
        return true;
    static std::once_flag said;
    std::call_once(said, [&reason] { qCInfo(lcVideo).noquote() << "No sound output: videos play silently;" << reason; });
    return false;
}
