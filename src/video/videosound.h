#pragma once

// Whether videos can be heard in this session (see SoundOutput). Where they cannot, the video
// log says so the first time a player asks, once per process, and the players play silently
// instead of trying one sound driver after another.
bool videoSoundAvailable();
