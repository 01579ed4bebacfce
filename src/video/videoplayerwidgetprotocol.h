#pragma once

#include <QString>

class QWidget;
class VideoPlayerInitProxy;

// What every video player offers its host. A player is a QWidget and a QObject that also
// declares these Qt signals with exactly these names and argument types, which its host
// connects through connectSignals:
//   durationChanged(qint64)  length of the opened video in whole seconds
//   positionChanged(qint64)  playback position in whole seconds
//   videoPaused(bool)        playback was paused (true) or resumed (false)
//   videoFinished()          playback reached the end of the file
//   videoFailed(QString)     the file could not be opened; the argument is its path
// A player belongs to its Qt parent: this interface never deletes one, so it has no virtual
// destructor on purpose (the destructor is protected instead).
class VideoPlayerWidgetProtocol
{
public:
    // Opens the file and starts playing it; false when the file cannot be opened at all.
    virtual bool openMedia(const QString &path) = 0;
    // Jumps to an absolute position in whole seconds.
    virtual void seek(int seconds) = 0;
    virtual void pauseResume() = 0;
    virtual void frameStep() = 0;
    virtual void frameStepBack() = 0;
    virtual void stop() = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual bool muted() = 0;
    virtual void volumeUp() = 0;
    virtual void volumeDown() = 0;
    // 0..100.
    virtual void setVolume(int volume) = 0;
    virtual int volume() = 0;
    // The widget to put into a layout.
    virtual QWidget *widget() = 0;
    // Connects the signals above to the host; every player does it with host.connectPlayer(this),
    // which fails to build for a class that lacks one of them.
    virtual void connectSignals(VideoPlayerInitProxy &host) = 0;

protected:
    ~VideoPlayerWidgetProtocol() = default;
};
