#pragma once

#include "video/videoplayerwidgetprotocol.h"

#include <QImage>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <atomic>
#include <memory>

struct mpv_handle;
struct mpv_render_context;
struct mpv_event_property;
class MpvGlRenderer;

// The video player: one libmpv core that demuxes, decodes, plays the sound and keeps them in
// step on its own threads, and a widget that paints its pictures. Each frame is drawn by mpv's
// OpenGL render interface off screen and read back (MpvGlRenderer); where no OpenGL context can
// be made (the offscreen platform, a broken driver) mpv's software renderer draws it. Either
// way the widget paints a picture, so the window around it stays a raster window. At the end of
// a file the player rewinds and stands paused on the first frame; a file whose start cannot be
// sought again stays paused at its end. A stop unloads the file and
// lets go of the last picture at once, and of the renderer, which holds most of what a shown
// video cost, once no other video has been opened for a while: stepping from video to video
// keeps it, a user who stays with pictures gets the memory back. The next file brings a
// renderer back. Construction throws std::runtime_error when libmpv cannot be set up.
class IQMPVVideoWidget : public QWidget, public VideoPlayerWidgetProtocol
{
    Q_OBJECT

public:
    enum class PlayState { Playing = 0, Paused = 1, Finished = 2, Stopped = 3, Failed = 4 };
    Q_ENUM(PlayState)

    enum class Rendering { Automatic, Software };

    explicit IQMPVVideoWidget(QWidget *parent = nullptr,
                              Rendering rendering = Rendering::Automatic);
    ~IQMPVVideoWidget() override;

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

    PlayState playState() const;
    int storedVolume() const;
    bool softwareRendering() const;
    // The picture drawn last, as the widget paints it; null before the first frame.
    QImage frame() const;
    // A property of the mpv core; invalid when it cannot be read.
    QVariant mpvProperty(const QString &name) const;

    // Whether the player holds a renderer (made at construction, let go a while after a stop).
    bool holdsRenderer() const;
    // Runs after a stop, once no file was opened meanwhile: the renderer is let go.
    const QTimer &rendererRelease() const { return m_rendererRelease; }

    // Whether this process can make an OpenGL context.
    static bool openGLAvailable();

signals:
    void durationChanged(qint64 value);
    void positionChanged(qint64 value);
    void videoPaused(bool paused);
    void videoFinished();
    void videoFailed(QString file);
    void stateChanged(IQMPVVideoWidget::PlayState state);
    // A new video frame has been drawn.
    void frameRendered();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_mpv_events();
    void on_mpv_update();
    void releaseIdleRenderer();

private:
    static void wakeupCallback(void *context);
    static void updateCallback(void *context);
    static bool openGLPlatform();

    bool renderReady() const;
    bool createRenderer();
    void releaseRenderer();
    bool createSoftwareContext();
    void renderFrame();
    void endPlayback();
    quint64 dueUpdates();
    void renderSoftware();
    void loadFile(const QString &path);
    void processMpvEvent(const mpv_event_property &property);
    void setPlayState(PlayState wanted);
    void rewindAfterEnd();
    void endReached();
    int command(const QVariantList &arguments, QVariant *result = nullptr);
    void setMpvProperty(const QString &name, const QVariant &value);
    void fail();

    QString m_file;
    mpv_handle *m_mpv = nullptr;
    mpv_render_context *m_softwareContext = nullptr;
    std::unique_ptr<MpvGlRenderer> m_glRenderer;
    Rendering m_rendering = Rendering::Automatic;
    PlayState m_state = PlayState::Stopped;
    qint64 m_duration = 0;
    int m_storedVolume = 100;
    // The player rewound after the end and nothing has been played since. Another end then
    // means the rewind did not take (a damaged file whose start cannot be sought): the video
    // stays at its end instead of rewinding again and again.
    bool m_rewoundAfterEnd = false;
    qint64 m_entryId = -1;
    QImage m_frame;
    QTimer m_rendererRelease;
    std::atomic<bool> m_eventsPosted{false};
    std::atomic<bool> m_updatePosted{false};
};
