/*
 * Decides whether the session can play sound by checking server addresses from the environment,
 * then server sockets in the runtime folder, then ALSA playback device nodes. The first one found
 * ends the search with an empty reason.
 */
#include "platform/soundoutput.h"

#include <QDir>
#include <QFileInfo>

namespace SoundOutput {

Places sessionPlaces()
{
    return {qEnvironmentVariable("XDG_RUNTIME_DIR"), qEnvironmentVariable("PULSE_SERVER"),
            qEnvironmentVariable("PIPEWIRE_REMOTE"), QStringLiteral("/dev/snd")};
}

QString missingReason(const Places &places)
{
    // An address given in the environment counts as an output without being contacted.
    if (!places.pulseServer.isEmpty() || !places.pipewireRemote.isEmpty())
        return {};
    if (!places.runtimeDir.isEmpty()) {
        const QDir runtime(places.runtimeDir);
        for (const char *socket : {"pulse/native", "pipewire-0"})
            if (QFileInfo::exists(runtime.filePath(QLatin1String(socket))))
                return {};
    }
    // ALSA names its playback devices pcmC<card>D<device>p.
    if (!QDir(places.deviceDir).entryList({QStringLiteral("pcmC*p")}, QDir::System | QDir::Files).isEmpty())
        return {};
    return QStringLiteral("no sound server (PulseAudio, PipeWire) and no ALSA playback device");
}

QString sessionMissingReason()
{
    // A function-local static: the checks run on the first call only, and later changes to the
    // environment or devices are not seen.
    static const QString reason = missingReason(sessionPlaces());
    return reason;
}

} // namespace SoundOutput
