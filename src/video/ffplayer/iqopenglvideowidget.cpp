/*
 * Connects the XPlay engine to the YUV widget and presents both through the player interface. The
 * engine hands each decoded AVFrame to repaint, which converts it to YUV 4:2:0 if needed, copies
 * its planes into one tight buffer and passes that to setFrame. The player's signals return here
 * as duration, position, pause, finish and failure signals. The engine holds the volume as
 * 0.0–1.0, shown here as 0–100, while m_savedVolume keeps the level that unmuting goes back to.
 * Every setStop call runs with the player's signals blocked.
 */
#include "video/ffplayer/iqopenglvideowidget.h"

#include "core/settings.h"
#include "model/media/video/ffmpeglibraries.h"
#include "video/ffplayer/xplay.h"
#include "video/videoplayerinitproxy.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <cmath>
#include <cstring>

IQOpenGLVideoWidget::IQOpenGLVideoWidget(QWidget *parent) : GLYuvWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setClearColor(QColor(23, 23, 23));
    // The player is a child of the widget and gets it as the place its pictures go.
    m_player = new XPlay(this);
    m_player->setSource(this);
    connect(m_player, &XPlay::openSuccessChanged, this, &IQOpenGLVideoWidget::onOpenSuccessChanged);
    connect(m_player, &XPlay::posNumChanged, this, &IQOpenGLVideoWidget::onPosNumChanged);
    connect(m_player, &XPlay::isPlayingChanged, this, &IQOpenGLVideoWidget::onPlayingChanged);
    connect(m_player, &XPlay::videoPlayFinished, this, &IQOpenGLVideoWidget::onVideoFinished);
}

IQOpenGLVideoWidget::~IQOpenGLVideoWidget()
{
    // The engine's threads call repaint until they are stopped: they stop before the buffers
    // and the widget go.
    if (m_player) {
        // Disconnected first, so that no slot here runs while the engine is being torn down.
        m_player->disconnect(this);
        {
            const QSignalBlocker blocker(m_player);
            m_player->setStop();
        }
        // Deleted here rather than left to QObject's child deletion, which would only happen after
        // GLYuvWidget's destructor has run.
        delete m_player;
        m_player = nullptr;
    }
}

void IQOpenGLVideoWidget::init(int width, int height)
{
    QMutexLocker lock(&m_mutex);
    m_frameWidth = width;
    m_frameHeight = height;
}

void IQOpenGLVideoWidget::repaint(AVFrame *frame)
{
    // With no FFmpeg libraries loaded, or with no frame, the frame is dropped.
    const FfmpegLibraries *ff = FfmpegLibraries::load();
    if (!frame || !ff || frame->width <= 0 || frame->height <= 0)
        return;
    // Serialises this with stopVideo2, which clears the same buffers.
    QMutexLocker lock(&m_mutex);
    const int w = frame->width;
    const int h = frame->height;
    const qsizetype ySize = qsizetype(w) * h;
    const qsizetype cw = w / 2;
    const qsizetype ch = h / 2;
    // For 1280 × 720: 921600 + 2 × 640 × 360 = 1382400 bytes.
    const qsizetype size = ySize + 2 * cw * ch;
    const uint8_t *planes[3] = {frame->data[0], frame->data[1], frame->data[2]};
    int strides[3] = {frame->linesize[0], frame->linesize[1], frame->linesize[2]};
    // A YUV420P frame is read in place through its own linesize strides; any other format is
    // converted into m_yuvBuffer first.
    if (frame->format != AV_PIX_FMT_YUV420P) {
        // The conversion target gets rows of whole chroma samples, (w + 1) / 2 wide, as
        // libswscale writes them.
        const qsizetype cwUp = (w + 1) / 2;
        const qsizetype chUp = (h + 1) / 2;
        // For w = 5 and h = 3: 15 + 2 × 3 × 2 = 27 bytes. The packed copy below then keeps only
        // the first 2 bytes of each chroma row, and only the first row, because cw = 2 and ch = 1.
        m_yuvBuffer.resize(size_t(ySize + 2 * cwUp * chUp));
        uint8_t *data[4] = {m_yuvBuffer.data(), m_yuvBuffer.data() + ySize,
                            m_yuvBuffer.data() + ySize + cwUp * chUp, nullptr};
        const int lines[4] = {w, int(cwUp), int(cwUp), 0};
        // When conversion fails the frame is dropped and the last picture stays.
        if (!m_format.toYuv420p(frame, data, lines))
            return;
        for (int i = 0; i < 3; ++i) {
            planes[i] = data[i];
            strides[i] = lines[i];
        }
    }
    m_packedBuffer.resize(size_t(size));
    uchar *out = m_packedBuffer.data();
    // Copied row by row because a stride can be wider than the picture; the output keeps no
    // padding.
    for (int row = 0; row < h; ++row, out += w)
        std::memcpy(out, planes[0] + qsizetype(row) * strides[0], size_t(w));
    for (int plane = 1; plane < 3; ++plane) {
        for (qsizetype row = 0; row < ch; ++row, out += cw)
            std::memcpy(out, planes[plane] + row * strides[plane], size_t(cw));
    }
    // setFrame copies again, so m_packedBuffer is free for the next frame.
    setFrame(m_packedBuffer.data(), w, h);
}

bool IQOpenGLVideoWidget::openMedia(const QString &path)
{
    // A missing path returns false and leaves the current playback untouched.
    if (!QFileInfo::exists(path))
        return false;
    // The file playing stops before its picture is forgotten: its video thread could otherwise
    // hand on one more picture, which would stay over a file without pictures.
    {
        const QSignalBlocker blocker(m_player);
        m_player->setStop();
    }
    clearFrame();
    m_player->urlPass(path);
    return true;
}

void IQOpenGLVideoWidget::seek(int seconds)
{
    // In milliseconds: the whole seconds of the length would put a seek into a 10.9 s file
    // 9 % off.
    m_player->seekMs(qint64(seconds) * 1000);
}

void IQOpenGLVideoWidget::stop()
{
    // Stops the engine and frees the conversion buffers, then forgets the picture; clearFrame also
    // stops the repaint timer.
    stopVideo2();
    clearFrame();
}

void IQOpenGLVideoWidget::pauseResume()
{
    m_player->playOrPause();
}

void IQOpenGLVideoWidget::setPaused(bool paused)
{
    // Sets, whatever the state was: two calls with true leave the video paused.
    if (paused)
        m_player->pause();
    else
        m_player->play();
}

void IQOpenGLVideoWidget::setMuted(bool muted)
{
    if (muted) {
        // Only a non-zero volume is saved, so muting twice keeps the earlier level. Truncation
        // turns 0.557 into 55.
        if (m_player->volume() > 0)
            m_savedVolume = int(std::trunc(m_player->volume() * 100.0));
        m_player->setVolume(0.0);
    } else {
        // Restores the saved level, which is 100 if nothing was ever saved.
        m_player->setVolume(m_savedVolume / 100.0);
    }
}

bool IQOpenGLVideoWidget::muted()
{
    // Also true after setVolume(0) or after volumeDown reaches 0, not only after setMuted.
    return m_player->volume() == 0.0;
}

void IQOpenGLVideoWidget::setVolume(int volume)
{
    // Clamped before scaling: 150 becomes 1.0.
    m_player->setVolume(qBound(0, volume, 100) / 100.0);
}

int IQOpenGLVideoWidget::volume()
{
    // Rounded so that a stored 0.549999 still reads back as 55.
    return int(std::lround(m_player->volume() * 100.0));
}

void IQOpenGLVideoWidget::volumeUp()
{
    // From 95 this gives 100. The saved level follows, so unmuting returns to it.
    const int next = qMin(100, volume() + 10);
    m_savedVolume = next;
    m_player->setVolume(next / 100.0);
}

void IQOpenGLVideoWidget::volumeDown()
{
    const int next = qMax(0, volume() - 10);
    m_savedVolume = next;
    m_player->setVolume(next / 100.0);
}

void IQOpenGLVideoWidget::frameStep()
{
    m_player->goOn();
}

void IQOpenGLVideoWidget::frameStepBack()
{
    m_player->goBack();
}

QWidget *IQOpenGLVideoWidget::widget()
{
    return this;
}

void IQOpenGLVideoWidget::connectSignals(VideoPlayerInitProxy &host)
{
    host.connectPlayer(this);
}

void IQOpenGLVideoWidget::wheelEvent(QWheelEvent *event)
{
    Settings *settings = Settings::instance();
    // Accepting the event stops it here, so it does not reach the parent.
    if (settings && settings->wheelZoom())
        event->accept();
    else
        QWidget::wheelEvent(event);
}

void IQOpenGLVideoWidget::onPosNumChanged(double pos)
{
    // pos is a fraction of the length: totalPts 120000 and pos 0.25 emit 30, in the same unit as
    // durationChanged (totalPts / 1000), truncated.
    emit positionChanged(qint64(std::trunc(double(m_player->totalPts()) * pos / 1000.0)));
}

void IQOpenGLVideoWidget::onOpenSuccessChanged(bool ok)
{
    if (ok) {
        // Restarts the repaint timer that clearFrame stopped in openMedia.
        startRepaint();
        m_duration = m_player->totalPts() / 1000;
        // This toggle is what starts playback once the file has opened.
        m_player->playOrPause();
        emit durationChanged(m_duration);
        return;
    }
    emit durationChanged(0);
    // On failure listeners get a zero duration and the path that failed.
    emit videoFailed(m_player->videoPath());
}

void IQOpenGLVideoWidget::onPlayingChanged(bool playing)
{
    emit videoPaused(!playing);
}

void IQOpenGLVideoWidget::onVideoFinished()
{
    emit videoFinished();
}

// The lock is taken after the stop, so a repaint already running finishes before its buffers are
// cleared.
void IQOpenGLVideoWidget::stopVideo2()
{
    {
        const QSignalBlocker blocker(m_player);
        m_player->setStop();
    }
    QMutexLocker lock(&m_mutex);
    m_yuvBuffer.clear();
    m_packedBuffer.clear();
}
