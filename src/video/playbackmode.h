#pragma once

#include <QMetaType>

// What the control bar controls: the frames of an animated image or a video.
enum class PlaybackMode : int {
    Animation = 0,
    Video = 1,
};

Q_DECLARE_METATYPE(PlaybackMode)
