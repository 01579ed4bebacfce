/*
 * Stands in for the video player widget: each playback command appends a line naming it and its
 * argument to calls, so a test can read back what was asked and in which order. Mute and volume
 * are kept as plain state that their getters return. openMedia always reports success, and
 * widget() returns the fake itself.
 */
#pragma once

#include "video/videoplayerinitproxy.h"

#include <QStringList>
#include <QWidget>

// A video player without OpenGL for the document view's tests: it records what it is asked.
class FakeVideoPlayer : public QWidget, public VideoPlayerWidgetProtocol
{
    Q_OBJECT

public:
    bool openMedia(const QString &path) override
    {
        calls << QStringLiteral("openMedia ") + path;
        return true;
    }
    void seek(int seconds) override { calls << QStringLiteral("seek %1").arg(seconds); }
    void pauseResume() override { calls << QStringLiteral("pauseResume"); }
    void frameStep() override { calls << QStringLiteral("frameStep"); }
    void frameStepBack() override { calls << QStringLiteral("frameStepBack"); }
    void stop() override { calls << QStringLiteral("stop"); }
    // A bool argument is written as 1 or 0, so setPaused(true) records "setPaused 1".
    void setPaused(bool paused) override { calls << QStringLiteral("setPaused %1").arg(paused); }
    void setMuted(bool muted) override { m_muted = muted; }
    bool muted() override { return m_muted; }
    void volumeUp() override { calls << QStringLiteral("volumeUp"); }
    void volumeDown() override { calls << QStringLiteral("volumeDown"); }
    void setVolume(int volume) override { m_volume = volume; }
    int volume() override { return m_volume; }
    QWidget *widget() override { return this; }
    // connectSignals only hands the fake to the host's connectPlayer.
    void connectSignals(VideoPlayerInitProxy &host) override { host.connectPlayer(this); }

    QStringList calls;

signals:
    void durationChanged(qint64 value);
    void positionChanged(qint64 value);
    void videoPaused(bool paused);
    void videoFinished();
    void videoFailed(QString file);

private:
    bool m_muted = false;
    // Volume starts at 100 and mute starts off.
    int m_volume = 100;
};
