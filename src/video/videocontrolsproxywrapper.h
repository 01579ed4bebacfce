#pragma once

#include "video/playbackmode.h"

#include <QObject>
#include <QPointer>

class FloatingWidgetContainer;
class VideoControls;

// Holds the control bar for the document view: the bar is created the first time it is shown,
// and what the wrapper was told before that is replayed into it. The bar is a child of the
// container, so the container may destroy it first; the wrapper then holds no bar, keeps what
// it is told again and makes a new bar on the next show() while the container lives.
class VideoControlsProxyWrapper : public QObject
{
    Q_OBJECT

public:
    explicit VideoControlsProxyWrapper(FloatingWidgetContainer *container);
    ~VideoControlsProxyWrapper() override;

    // The bar, or null before the first show().
    VideoControls *controls() const;

    void show();
    void hide();

signals:
    void seek(int pos);

public slots:
    void setPlaybackDuration(qint64 duration);
    void setPlaybackPosition(qint64 position);
    void setMode(PlaybackMode mode);
    void onPlaybackPaused(bool paused);
    void onVideoMuted(bool muted);
    void onVideoFinished();
    void onVideoFailed(QString file);

private:
    void initControls();

    QPointer<FloatingWidgetContainer> m_container;
    QPointer<VideoControls> m_controls;
    qint64 m_duration = 0;
    qint64 m_position = 0;
    bool m_paused = true;
    bool m_muted = true;
    PlaybackMode m_mode = PlaybackMode::Video;
};
