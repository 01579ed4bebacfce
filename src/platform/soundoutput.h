#pragma once

#include <QString>

// Whether this session has somewhere to play sound: a sound server of the user's (PulseAudio or
// PipeWire, found by its socket or the address the environment gives) or an ALSA playback
// device. A player left to find an output itself tries every driver it knows when there is
// none, and each driver prints its failure on the console; asked first, the player can play
// silently instead and say so once.
namespace SoundOutput {

// Where to look; the defaults are this session's.
struct Places {
    QString runtimeDir; // $XDG_RUNTIME_DIR, where the servers keep their sockets
    QString pulseServer; // $PULSE_SERVER: a server given by address
    QString pipewireRemote; // $PIPEWIRE_REMOTE: a PipeWire server given by name
    QString deviceDir; // where the ALSA device nodes are: /dev/snd
};
Places sessionPlaces();

// Empty when places have an output; otherwise why there is none, in a few words.
QString missingReason(const Places &places);

// missingReason() for this session, decided once per process.
QString sessionMissingReason();

} // namespace SoundOutput
