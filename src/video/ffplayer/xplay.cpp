/*
 * Wraps one XDemuxThread for a widget and keeps the properties the widget binds to in step with
 * it. Opening stops and replaces the engine, then opens paused into the source, which must
 * implement IVideoCall. A 10 ms timer reads the engine's clock while playing to update posNum and
 * detects the end, which rewinds and pauses. Stopping discards the engine and starts a fresh one
 * that carries over the chosen audio output and volume.
 */
#include "video/ffplayer/xplay.h"

#include "video/ffplayer/ivideocall.h"
#include "video/ffplayer/xdemuxthread.h"

#include <QFileInfo>
#include <QSignalBlocker>
#include <QTimerEvent>

#include <cmath>

XPlay::XPlay(QObject *parent) : QObject(parent)
{
    newDemuxThread();
    m_timer = startTimer(10);
}

XPlay::~XPlay()
{
    m_demuxThread->close();
}

void XPlay::newDemuxThread()
{
    if (m_demuxThread)
        m_demuxThread->close();
    m_demuxThread = std::make_unique<XDemuxThread>();
    // Only an output set through setAudioOutput is passed on, even a null one; otherwise the new
    // thread keeps its default.
    if (m_audioOutputSet)
        m_demuxThread->setAudioOutput(m_audioOutput);
    m_demuxThread->setVolume(m_volume);
    m_demuxThread->start();
}

void XPlay::setAudioOutput(XAudioPlay *output)
{
    m_audioOutput = output;
    m_audioOutputSet = true;
    m_demuxThread->setAudioOutput(output);
}

void XPlay::setPosNum(double value)
{
    if (value == m_posNum)
        return;
    m_posNum = value;
    emit posNumChanged(value);
}

void XPlay::setSource(QObject *object)
{
    if (object == m_source)
        return;
    m_source = object;
    emit sourceChanged(object);
}

void XPlay::setIsPlay(bool playing)
{
    if (playing == m_isPlay)
        return;
    m_isPlay = playing;
    emit isPlayingChanged(playing);
}

void XPlay::setOpenSuccess(bool ok)
{
    if (ok == m_openSuccess)
        return;
    m_openSuccess = ok;
    emit openSuccessChanged(ok);
}

void XPlay::changeVideoPath(const QString &url)
{
    const QString path = QFileInfo(url).filePath();
    if (path == m_videoPath)
        return;
    m_videoPath = path;
    emit videoPathChanged(path);
}

IVideoCall *XPlay::stopForOpening()
{
    // Returns null and changes nothing when the source is not a frame sink.
    auto *call = dynamic_cast<IVideoCall *>(m_source.data());
    if (!call)
        return nullptr;
    {
        // Signals are blocked so that setStop's openSuccessChanged(false) is not emitted; the
        // outcome of the open is reported afterwards.
        const QSignalBlocker blocker(this);
        setStop();
    }
    // Cleared directly, without a signal, because opened emits the outcome once.
    m_openSuccess = false;
    setIsPlay(false);
    m_demuxThread->setPause(true);
    return call;
}

void XPlay::urlPass(const QString &url)
{
    IVideoCall *call = stopForOpening();
    if (!call)
        return;
    changeVideoPath(url);
    opened(m_demuxThread->openFile(url, call));
}

void XPlay::dataPass(const QByteArray &byteArray)
{
    IVideoCall *call = stopForOpening();
    if (!call)
        return;
    // The video path keeps its previous value, since bytes have no path.
    opened(m_demuxThread->openData(byteArray, call));
}

void XPlay::opened(bool ok)
{
    if (!ok) {
        m_openSuccess = false;
        m_totalPts = 0;
        // Emitted even when openSuccess was already false, so every failed open is reported.
        emit openSuccessChanged(false);
        return;
    }
    m_totalPts = m_demuxThread->totalMs();
    setOpenSuccess(m_demuxThread->isOpened());
    // Files open paused, so this reports false right after a successful open.
    setIsPlay(!m_demuxThread->isPause());
}

void XPlay::setStop()
{
    if (!m_openSuccess)
        return;
    // Closing the thread alone is not enough: a new one is started so it can take the next file.
    newDemuxThread();
    setOpenSuccess(false);
}

void XPlay::playOrPause()
{
    if (!m_openSuccess)
        return;
    const bool paused = m_demuxThread->isPause();
    // When paused, it now plays: isPlay takes the old paused state, and the engine is set to its
    // opposite.
    setIsPlay(paused);
    m_demuxThread->setPause(!paused);
}

void XPlay::play()
{
    if (!m_openSuccess)
        return;
    setIsPlay(true);
    m_demuxThread->setPause(false);
}

void XPlay::pause()
{
    if (!m_openSuccess || m_demuxThread->isPause())
        return;
    setIsPlay(false);
    m_demuxThread->setPause(true);
}

void XPlay::posFind(double value)
{
    if (!std::isfinite(value))
        return;
    // Rounded to the nearest millisecond: 0.5 of 12345 ms is 6172.5, which becomes 6173.
    seekMs(qint64(std::llround(qBound(0.0, value, 1.0) * double(m_demuxThread->totalMs()))));
}

void XPlay::seekMs(qint64 ms)
{
    const qint64 total = m_demuxThread->totalMs();
    if (!m_openSuccess || total <= 0)
        return;
    const qint64 target = qBound<qint64>(0, ms, total);
    m_demuxThread->seekMs(target);
    // Paused, the timer reports nothing: the position is told here, whatever the state.
    setPosNum(double(target) / double(total));
}

void XPlay::goOn()
{
    // The jump is one fiftieth of the length, 2 %: with a length of 100000 ms it adds 2000 ms to
    // the clock, and seekMs bounds the result to 0..length.
    seekMs(m_demuxThread->pts() + m_demuxThread->totalMs() / 50);
}

void XPlay::goBack()
{
    seekMs(m_demuxThread->pts() - m_demuxThread->totalMs() / 50);
}

void XPlay::setVolume(double newVolume)
{
    if (!std::isfinite(newVolume))
        return;
    // Truncated to hundredths and then bounded, so 0.567 becomes 0.56 and 1.5 becomes 1.0.
    m_volume = qBound(0.0, std::trunc(newVolume * 100.0) / 100.0, 1.0);
    m_demuxThread->setVolume(m_volume);
}

double XPlay::volume() const
{
    return m_volume;
}

void XPlay::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer)
        return QObject::timerEvent(event);
    const qint64 total = m_demuxThread->totalMs();
    // Nothing is reported while paused or closed; seekMs reports the position in those cases.
    if (!m_openSuccess || !m_isPlay)
        return;
    if (m_demuxThread->finished()) {
        // The end: back to the start, paused, said once.
        m_demuxThread->setPause(true);
        m_demuxThread->seekMs(0);
        setPosNum(0.0);
        setIsPlay(false);
        emit videoPlayFinished();
        return;
    }
    // A length of 0 gives no fraction, so posNum stays as it was.
    if (total > 0)
        setPosNum(double(m_demuxThread->pts()) / double(total));
}
