#include "video/iqmpvvideowidget.h"

#include "core/settings.h"
#include "model/media/regularfile.h"
#include "platform/memoryreturn.h"
#include "video/logging.h"
#include "video/mpvlibrary.h"
#include "video/mpvglrenderer.h"
#include "video/mpvnode.h"
#include "video/videoplayerinitproxy.h"
#include "video/videosound.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <mpv/client.h>
#include <mpv/render.h>

#include <chrono>
#include <clocale>
#include <stdexcept>
#include <thread>

namespace {

// The player exists only once libmpv was loaded (see IQMPVVideoWidget's constructor).
const MpvLibrary &mpv()
{
    return MpvLibrary::api();
}

const QColor background(0x24, 0x24, 0x24);

// How long the player's end waits for mpv to end playback before it goes ahead regardless.
constexpr int kEndPlaybackMs = 1000;

// mpv's messages from warnings up reach the video log; its chatter below that is not asked for.
const char *const mpvLogLevel = "all=warn";
const char *const mpvLogMinimum = "warn";

} // namespace

IQMPVVideoWidget::IQMPVVideoWidget(QWidget *parent, Rendering rendering)
    : QWidget(parent)
{
    setMouseTracking(true);
    // mpv parses numbers with the C library and refuses to start under a locale that writes
    // them differently.
    std::setlocale(LC_NUMERIC, "C");
    const MpvLibrary *library = MpvLibrary::load();
    m_mpv = library ? library->mpv_create() : nullptr;
    if (!m_mpv)
        throw std::runtime_error("could not create mpv context");

    const std::pair<const char *, const char *> options[] = {
        {"osc", "no"},
        {"load-stats-overlay", "no"},
        {"ytdl", "no"},
        {"load-osd-console", "no"},
        {"load-scripts", "no"},
        // The console is the user's, not the player's: mpv neither reads keys from it nor
        // draws its status line there. What mpv has to say goes through the video log.
        {"term-osd", "no"},
        {"terminal", "no"},
        {"input-terminal", "no"},
        {"msg-level", mpvLogLevel},
        {"keep-open", "yes"},
        {"background", "#242424"},
        {"video-rotate", "0"},
        // A playlist, a reference file or a text file dressed as a video must not make mpv
        // open other files or addresses.
        {"access-references", "no"},
        {"load-unsafe-playlists", "no"},
    };
    for (const auto &[name, value] : options)
        mpv().mpv_set_option_string(m_mpv, name, value);

    mpv().mpv_request_log_messages(m_mpv, mpvLogMinimum);
    mpv().mpv_observe_property(m_mpv, 0, "duration", MPV_FORMAT_DOUBLE);
    mpv().mpv_observe_property(m_mpv, 0, "time-pos", MPV_FORMAT_DOUBLE);
    mpv().mpv_observe_property(m_mpv, 0, "pause", MPV_FORMAT_FLAG);
    mpv().mpv_observe_property(m_mpv, 0, "eof-reached", MPV_FORMAT_FLAG);
    mpv().mpv_set_wakeup_callback(m_mpv, wakeupCallback, this);
    mpv().mpv_set_option_string(m_mpv, "vo", "libmpv");
    // Left to look for a sound output where there is none, mpv tries every driver it has, and
    // each prints its failure on the console.
    if (!videoSoundAvailable())
        mpv().mpv_set_option_string(m_mpv, "ao", "null");

    if (mpv().mpv_initialize(m_mpv) < 0) {
        // The handle is ours until the constructor succeeds.
        mpv().mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
        mpv().mpv_terminate_destroy(m_mpv);
        m_mpv = nullptr;
        throw std::runtime_error("could not initialize mpv context");
    }

    setAttribute(Qt::WA_OpaquePaintEvent);
    m_rendering = rendering;
    m_rendererRelease.setSingleShot(true);
    m_rendererRelease.setInterval(5000);
    connect(&m_rendererRelease, &QTimer::timeout, this, &IQMPVVideoWidget::releaseIdleRenderer);
    createRenderer();
    if (rendering == Rendering::Automatic && !m_glRenderer)
        qCWarning(lcVideo) << "no OpenGL for video: drawing it in software";
    if (!renderReady())
        qCWarning(lcVideo) << "mpv's software renderer could not be set up: video has no picture";
}

IQMPVVideoWidget::~IQMPVVideoWidget()
{
    mpv().mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    // Playback ends first, so that mpv does not try to bring its video output back while the
    // render contexts go; they go before the core.
    endPlayback();
    releaseRenderer();
    mpv().mpv_terminate_destroy(m_mpv);
    m_mpv = nullptr;
}

void IQMPVVideoWidget::endPlayback()
{
    if (!renderReady()) {
        command({QStringLiteral("stop")});
        return;
    }
    // mpv's video output hands each frame over and waits for it to be taken, for up to 200 ms,
    // before it can end; and while it waits, mpv's core answers no one. So the stop, and the
    // wait for the video output to be gone, run beside this thread, which takes the frames.
    std::atomic<bool> ended{false};
    std::thread stopper([this, &ended] {
        command({QStringLiteral("stop")});
        const QDeadlineTimer deadline(kEndPlaybackMs);
        while (!deadline.hasExpired() && mpvProperty(QStringLiteral("current-vo")).isValid())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ended = true;
    });
    while (!ended) {
        if (dueUpdates() & MPV_RENDER_UPDATE_FRAME)
            renderFrame();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stopper.join();
}

bool IQMPVVideoWidget::openGLPlatform()
{
    // These platforms have no display that OpenGL could draw for.
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool IQMPVVideoWidget::openGLAvailable()
{
    static const bool available = [] {
        if (!openGLPlatform())
            return false;
        QOpenGLContext context;
        if (!context.create())
            return false;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface))
            return false;
        context.doneCurrent();
        return true;
    }();
    return available;
}

bool IQMPVVideoWidget::createRenderer()
{
    if (renderReady())
        return true;
    if (m_rendering == Rendering::Automatic && openGLPlatform())
        m_glRenderer = MpvGlRenderer::create(m_mpv, updateCallback, this);
    return m_glRenderer || createSoftwareContext();
}

void IQMPVVideoWidget::releaseRenderer()
{
    m_glRenderer.reset();
    if (m_softwareContext) {
        mpv().mpv_render_context_free(m_softwareContext);
        m_softwareContext = nullptr;
    }
}

bool IQMPVVideoWidget::createSoftwareContext()
{
    char apiType[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, apiType},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv().mpv_render_context_create(&m_softwareContext, m_mpv, params) < 0) {
        m_softwareContext = nullptr;
        return false;
    }
    mpv().mpv_render_context_set_update_callback(m_softwareContext, updateCallback, this);
    return true;
}

bool IQMPVVideoWidget::renderReady() const
{
    return m_softwareContext || m_glRenderer;
}

bool IQMPVVideoWidget::softwareRendering() const
{
    return m_softwareContext != nullptr;
}

QImage IQMPVVideoWidget::frame() const
{
    return m_frame;
}

void IQMPVVideoWidget::wakeupCallback(void *context)
{
    // Runs on one of mpv's threads: only hand the news to the GUI thread, once per batch.
    auto *widget = static_cast<IQMPVVideoWidget *>(context);
    if (!widget->m_eventsPosted.exchange(true))
        QMetaObject::invokeMethod(widget, &IQMPVVideoWidget::on_mpv_events, Qt::QueuedConnection);
}

void IQMPVVideoWidget::updateCallback(void *context)
{
    auto *widget = static_cast<IQMPVVideoWidget *>(context);
    if (!widget->m_updatePosted.exchange(true))
        QMetaObject::invokeMethod(widget, &IQMPVVideoWidget::on_mpv_update, Qt::QueuedConnection);
}

void IQMPVVideoWidget::on_mpv_update()
{
    m_updatePosted = false;
    if (dueUpdates() & MPV_RENDER_UPDATE_FRAME) {
        renderFrame();
        emit frameRendered();
    }
}

quint64 IQMPVVideoWidget::dueUpdates()
{
    if (m_glRenderer)
        return m_glRenderer->update();
    return m_softwareContext ? mpv().mpv_render_context_update(m_softwareContext) : 0;
}

void IQMPVVideoWidget::renderFrame()
{
    const qreal ratio = devicePixelRatioF();
    const QSize target(int(width() * ratio), int(height() * ratio));
    if (!renderReady() || target.isEmpty())
        return;
    if (m_frame.size() != target) {
        m_frame = QImage(target, QImage::Format_RGBX8888);
        if (m_frame.isNull())
            return;
        m_frame.setDevicePixelRatio(ratio);
    }
    if (m_glRenderer) {
        if (!m_glRenderer->render(m_frame))
            m_frame.fill(background);
    } else {
        renderSoftware();
    }
    update();
}

void IQMPVVideoWidget::renderSoftware()
{
    int size[2] = {m_frame.width(), m_frame.height()};
    char format[] = "rgb0";
    size_t stride = size_t(m_frame.bytesPerLine());
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, size},
        {MPV_RENDER_PARAM_SW_FORMAT, format},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, m_frame.bits()},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv().mpv_render_context_render(m_softwareContext, params) < 0) {
        m_frame.fill(background);
        return;
    }
    // mpv leaves the fourth byte of each pixel undefined (often 0), while the picture's format
    // promises it is opaque: painted as it is, the video could come out transparent.
    for (int y = 0; y < m_frame.height(); ++y) {
        uchar *line = m_frame.scanLine(y);
        for (int x = 0; x < m_frame.width(); ++x)
            line[4 * x + 3] = 0xff;
    }
}

void IQMPVVideoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_frame.isNull())
        painter.fillRect(rect(), background);
    else
        painter.drawImage(rect(), m_frame);
}

void IQMPVVideoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_file.isEmpty())
        renderFrame();
}

void IQMPVVideoWidget::on_mpv_events()
{
    m_eventsPosted = false;
    while (m_mpv) {
        const mpv_event *event = mpv().mpv_wait_event(m_mpv, 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            break;
        switch (event->event_id) {
        case MPV_EVENT_PROPERTY_CHANGE:
            processMpvEvent(*static_cast<const mpv_event_property *>(event->data));
            break;
        case MPV_EVENT_LOG_MESSAGE: {
            const auto *message = static_cast<const mpv_event_log_message *>(event->data);
            qCWarning(lcVideo).noquote()
                << QStringLiteral("mpv [%1]: %2")
                       .arg(QString::fromUtf8(message->prefix ? message->prefix : ""),
                            QString::fromUtf8(message->text ? message->text : "").trimmed());
            break;
        }
        case MPV_EVENT_END_FILE: {
            const auto *end = static_cast<const mpv_event_end_file *>(event->data);
            // Only the end of the file loaded last counts: an older one may still be reported
            // after the next file was asked for.
            const bool current = m_entryId < 0 || end->playlist_entry_id == m_entryId;
            if (current && end->reason == MPV_END_FILE_REASON_ERROR) {
                qCWarning(lcVideo) << "mpv could not play" << m_file << "-"
                                   << mpv().mpv_error_string(end->error);
                fail();
            }
            break;
        }
        default:
            break;
        }
    }
}

void IQMPVVideoWidget::processMpvEvent(const mpv_event_property &property)
{
    const QByteArray name(property.name ? property.name : "");
    if (name == "duration" && property.format == MPV_FORMAT_DOUBLE) {
        m_duration = qint64(*static_cast<double *>(property.data));
        emit durationChanged(m_duration);
    } else if (name == "time-pos" && property.format == MPV_FORMAT_DOUBLE) {
        emit positionChanged(qint64(*static_cast<double *>(property.data)));
    } else if (name == "pause" && property.format == MPV_FORMAT_FLAG) {
        // mpv may report the resume asked for with the file after it has reported that the file
        // cannot be played: a file that failed stays failed until the next one is loaded.
        if (m_state == PlayState::Failed)
            return;
        m_state = *static_cast<int *>(property.data) ? PlayState::Paused : PlayState::Playing;
        emit stateChanged(m_state);
        emit videoPaused(m_state == PlayState::Paused);
    } else if (name == "eof-reached" && property.format == MPV_FORMAT_FLAG
               && *static_cast<int *>(property.data)) {
        endReached();
    }
}

void IQMPVVideoWidget::endReached()
{
    if (m_rewoundAfterEnd) {
        // The rewind did not take: mpv could not seek to the start and stands at the end again.
        // Rewinding once more would fail the same way, as often as mpv can report it.
        if (m_state == PlayState::Finished)
            return;
        qCWarning(lcVideo) << "Cannot go back to the start of" << m_file
                           << "- the file may be damaged; the video stays at its end";
        setMpvProperty(QStringLiteral("pause"), true);
        m_state = PlayState::Finished;
        emit stateChanged(m_state);
        return;
    }
    m_state = PlayState::Finished;
    emit stateChanged(m_state);
    emit videoFinished();
    QTimer::singleShot(0, this, &IQMPVVideoWidget::rewindAfterEnd);
}

void IQMPVVideoWidget::rewindAfterEnd()
{
    // mpv pauses at the end by itself; its report of that may still be on its way, so the
    // pause is written straight to mpv rather than through the state it would be compared with.
    seek(0);
    m_rewoundAfterEnd = true;
    setMpvProperty(QStringLiteral("pause"), true);
    // mpv reports no change when it had already paused itself, so the player says it here:
    // the video stands paused on its first frame, and playing it again must work.
    if (m_state == PlayState::Finished) {
        m_state = PlayState::Paused;
        emit stateChanged(m_state);
        emit videoPaused(true);
    }
}

void IQMPVVideoWidget::fail()
{
    m_state = PlayState::Failed;
    emit stateChanged(m_state);
    emit videoFailed(m_file);
}

bool IQMPVVideoWidget::openMedia(const QString &path)
{
    if (!QFile::exists(path))
        return false;
    if (!isRegularFile(path)) {
        qCWarning(lcVideo) << "Not playing" << path << "- it is not a regular file";
        return false;
    }
    m_file = path;
    m_state = PlayState::Failed;
    // An absolute path is never taken for an address or a protocol prefix.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_rendererRelease.stop();
    if (!createRenderer()) {
        // With nowhere to draw the picture, mpv would play the sound alone.
        fail();
        return true;
    }
    loadFile(absolute);
    return true;
}

void IQMPVVideoWidget::loadFile(const QString &path)
{
    QVariant result;
    if (command({QStringLiteral("loadfile"), path}, &result) < 0) {
        qCWarning(lcVideo) << "mpv refused to load" << m_file;
        m_entryId = -1;
        fail();
        return;
    }
    m_entryId = result.toMap().value(QStringLiteral("playlist_entry_id"), qint64(-1)).toLongLong();
    m_rewoundAfterEnd = false;
    m_state = PlayState::Playing;
    setMpvProperty(QStringLiteral("pause"), false);
    setMpvProperty(QStringLiteral("volume"), qBound(0, m_storedVolume, 100));
    emit videoPaused(false);
    emit stateChanged(m_state);
}

void IQMPVVideoWidget::setPlayState(PlayState wanted)
{
    switch (wanted) {
    // The pause is written even when the state already names the wanted one: the state is what
    // mpv reported last, and a pause asked for a moment ago may not be reported yet. Skipped,
    // a resume right after a pause (a quick visit to the folder page) would be lost.
    case PlayState::Playing:
        // Played again, the video may reach its end anew and be rewound.
        m_rewoundAfterEnd = false;
        setMpvProperty(QStringLiteral("pause"), false);
        break;
    case PlayState::Paused:
        setMpvProperty(QStringLiteral("pause"), true);
        break;
    case PlayState::Stopped:
        if (m_state == wanted)
            return;
        command({QStringLiteral("stop")});
        break;
    case PlayState::Finished:
    case PlayState::Failed:
        break;
    }
}

void IQMPVVideoWidget::seek(int seconds)
{
    m_rewoundAfterEnd = false;
    command({QStringLiteral("seek"), seconds, QStringLiteral("absolute")});
}

void IQMPVVideoWidget::stop()
{
    const bool held = renderReady() || !m_frame.isNull();
    endPlayback();
    if (!held)
        return;
    // What a shown video cost stays with the player otherwise: the last picture, and mpv's
    // render state with its textures and shaders, the OpenGL context and framebuffer. Making
    // the renderer again costs a next video a noticeable start, so it goes only when no video
    // follows soon.
    m_frame = QImage();
    update();
    if (renderReady())
        m_rendererRelease.start();
    MemoryReturn::trim();
}

bool IQMPVVideoWidget::holdsRenderer() const
{
    return renderReady();
}

void IQMPVVideoWidget::releaseIdleRenderer()
{
    // Opening a file stops the timer: this runs only while no video plays.
    releaseRenderer();
    MemoryReturn::trim();
}

void IQMPVVideoWidget::pauseResume()
{
    if (m_state == PlayState::Playing)
        setPlayState(PlayState::Paused);
    else if (m_state == PlayState::Paused)
        setPlayState(PlayState::Playing);
}

void IQMPVVideoWidget::setPaused(bool paused)
{
    setPlayState(paused ? PlayState::Paused : PlayState::Playing);
}

void IQMPVVideoWidget::setMuted(bool muted)
{
    setMpvProperty(QStringLiteral("mute"), muted);
}

bool IQMPVVideoWidget::muted()
{
    return mpvProperty(QStringLiteral("mute")).toBool();
}

void IQMPVVideoWidget::setVolume(int volume)
{
    m_storedVolume = volume;
    // A value from a damaged state file is kept for the steps but never handed to mpv.
    setMpvProperty(QStringLiteral("volume"), qBound(0, volume, 100));
}

int IQMPVVideoWidget::volume()
{
    const QVariant value = mpvProperty(QStringLiteral("volume"));
    return value.isValid() ? qRound(value.toDouble()) : 0;
}

void IQMPVVideoWidget::volumeUp()
{
    const int v = m_storedVolume < 100 ? m_storedVolume + 5 : m_storedVolume;
    setVolume(qBound(0, v, 100));
}

void IQMPVVideoWidget::volumeDown()
{
    const int v = m_storedVolume > 0 ? m_storedVolume - 5 : m_storedVolume;
    setVolume(qBound(0, v, 100));
}

void IQMPVVideoWidget::frameStep()
{
    command({QStringLiteral("frame-step")});
}

void IQMPVVideoWidget::frameStepBack()
{
    command({QStringLiteral("frame-back-step")});
}

QWidget *IQMPVVideoWidget::widget()
{
    return this;
}

void IQMPVVideoWidget::connectSignals(VideoPlayerInitProxy &host)
{
    host.connectPlayer(this);
}

IQMPVVideoWidget::PlayState IQMPVVideoWidget::playState() const
{
    return m_state;
}

int IQMPVVideoWidget::storedVolume() const
{
    return m_storedVolume;
}

void IQMPVVideoWidget::wheelEvent(QWheelEvent *event)
{
    Settings *settings = Settings::instance();
    if (settings && settings->wheelZoom())
        event->accept();
    else
        QWidget::wheelEvent(event);
}

int IQMPVVideoWidget::command(const QVariantList &arguments, QVariant *result)
{
    MpvNode node(arguments);
    mpv_node reply{};
    const int error = mpv().mpv_command_node(m_mpv, node.node(), &reply);
    if (error < 0)
        return error;
    if (result)
        *result = MpvNode::toVariant(reply);
    mpv().mpv_free_node_contents(&reply);
    return 0;
}

void IQMPVVideoWidget::setMpvProperty(const QString &name, const QVariant &value)
{
    MpvNode node(value);
    mpv().mpv_set_property(m_mpv, name.toUtf8().constData(), MPV_FORMAT_NODE, node.node());
}

QVariant IQMPVVideoWidget::mpvProperty(const QString &name) const
{
    mpv_node value{};
    if (mpv().mpv_get_property(m_mpv, name.toUtf8().constData(), MPV_FORMAT_NODE, &value) < 0)
        return QVariant();
    const QVariant converted = MpvNode::toVariant(value);
    mpv().mpv_free_node_contents(&value);
    return converted;
}
