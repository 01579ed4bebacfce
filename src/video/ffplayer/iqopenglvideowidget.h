/*
 * Declares the widget that plays files on the XPlay engine. It is at once a GLYuvWidget that
 * draws, the player interface that the rest of the program drives, and the IVideoCall that the
 * engine hands decoded frames to.
 */
#pragma once

#include "video/ffplayer/glyuvwidget.h"
#include "video/ffplayer/ivideocall.h"
#include "video/ffplayer/xvideoformat.h"
#include "video/videoplayerwidgetprotocol.h"

#include <QMutex>

#include <vector>

class XPlay;

// The player widget on the program's own FFmpeg engine: the player interface over XPlay, with
// the pictures drawn by GLYuvWidget. A file opens and starts playing; without a sound device it
// plays the pictures alone.
class IQOpenGLVideoWidget : public GLYuvWidget, public VideoPlayerWidgetProtocol, public IVideoCall
{
    Q_OBJECT

public:
    explicit IQOpenGLVideoWidget(QWidget *parent = nullptr);
    ~IQOpenGLVideoWidget() override;

    void init(int width, int height) override;
    // Runs on the engine's video decode thread, not the GUI thread.
    void repaint(AVFrame *frame) override;

    bool openMedia(const QString &path) override;
    void seek(int seconds) override;
    void stop() override;
    void pauseResume() override;
    void setPaused(bool paused) override;
    void setMuted(bool muted) override;
    bool muted() override;
    void setVolume(int volume) override;
    int volume() override;
    void volumeUp() override;
    void volumeDown() override;
    void frameStep() override;
    void frameStepBack() override;
    QWidget *widget() override;
    void connectSignals(VideoPlayerInitProxy &host) override;

    // Not owned by the caller; it lives as long as the widget.
    XPlay *player() const { return m_player; }

signals:
    void durationChanged(qint64 value);
    void positionChanged(qint64 value);
    void videoPaused(bool paused);
    void videoFinished();
    void videoFailed(QString file);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void onPosNumChanged(double pos);
    void onOpenSuccessChanged(bool ok);
    void onPlayingChanged(bool playing);
    void onVideoFinished();
    void stopVideo2();

    // A level from 0 to 100, restored by unmuting; volumeUp, volumeDown and muting at a non-zero
    // level update it.
    int m_savedVolume = 100;
    // Created in the constructor and deleted in the destructor. The other methods use it without a
    // null check.
    XPlay *m_player = nullptr;
    // totalPts / 1000 of the last file that opened.
    qint64 m_duration = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    // Guards init's size and the two buffers below; it is separate from GLYuvWidget's own mutex.
    QMutex m_mutex;
    // The target of conversion for frames not already in YUV420P.
    std::vector<uchar> m_yuvBuffer;
    // Tight Y, U and V planes, handed to setFrame.
    std::vector<uchar> m_packedBuffer;
    XVideoFormat m_format;
};
