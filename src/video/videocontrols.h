#pragma once

#include "video/playbackmode.h"
#include "widgets/overlaywidget.h"

namespace Ui {
class VideoControls;
}

// The bar that floats at the bottom of the document view while a video or an animated image is
// shown: play/pause, frame steps (animations), the seek bar, position and length, and mute
// (videos). Its buttons fire named actions; the seek bar reports the wanted position by seek().
class VideoControls : public OverlayWidget
{
    Q_OBJECT

public:
    explicit VideoControls(FloatingWidgetContainer *parent);
    ~VideoControls() override;

    PlaybackMode mode() const;
    // The icons last given to the pause and mute buttons.
    QString pauseIconPath() const;
    QString muteIconPath() const;

    // Seconds as [h:]mm:ss, each part at least two digits; a negative length is not known yet
    // and reads "--:--".
    static QString timeText(qint64 seconds);

signals:
    void seek(int pos);

public slots:
    void setPlaybackDuration(qint64 duration);
    void setPlaybackPosition(qint64 position);
    void onPlaybackPaused(bool paused);
    void onVideoMuted(bool muted);
    void setMode(PlaybackMode mode);
    void onVideoFinished();
    void onVideoFailed();

private slots:
    void readSettings();

private:
    void setPauseIcon(const QString &path);
    void setMuteIcon(const QString &path);
    // The seek bar's range for the length and mode last given.
    void applySeekRange();

    Ui::VideoControls *m_ui = nullptr;
    qint64 m_lastPosition = -1;
    qint64 m_duration = 0;
    PlaybackMode m_mode = PlaybackMode::Video;
    QString m_pauseIconPath;
    QString m_muteIconPath;
};
