/*
 * Runs the reading loop of the player. open builds an XDemux and, for the streams it finds, an
 * audio and a video decode thread that share one PlaybackClock; run then reads packets one at a
 * time and pushes each to the thread of its stream. All members are guarded by m_mutex, which run
 * holds except while it sleeps on m_wake, so control calls and getters get in between packets. A
 * packet refused by a full queue stays in m_held and is offered again after a short wait. Open and
 * seek wake the loop through m_wake, and close ends the loop before the parts are torn down.
 */
#include "video/ffplayer/xdemuxthread.h"

#include "model/media/video/ffmpeglibraries.h"
#include "video/ffplayer/ivideocall.h"
#include "video/ffplayer/playbackclock.h"
#include "video/ffplayer/xaudioplay.h"
#include "video/ffplayer/xaudiothread.h"
#include "video/ffplayer/xdemux.h"
#include "video/ffplayer/xvideothread.h"
#include "video/logging.h"

#include <chrono>
#include <cmath>

namespace {

// How long the demux thread waits, its mutex free, before it tries a full queue again. A queue
// holds seconds of packets, so the wait costs the decode threads nothing.
constexpr auto fullQueueWait = std::chrono::milliseconds(5);

} // namespace

// The clock is shared with every decode thread that open creates, so pause and seek act on the one
// time they all follow. The sound output defaults to the process-wide instance until
// setAudioOutput changes it.
XDemuxThread::XDemuxThread() : m_clock(std::make_shared<PlaybackClock>())
{
    setObjectName(QStringLiteral("demux_thread"));
    m_audioOutput = XAudioPlay::instance();
}

XDemuxThread::~XDemuxThread()
{
    close();
}

void XDemuxThread::setAudioOutput(XAudioPlay *output)
{
    std::lock_guard lock(m_mutex);
    // Read only by the next open; decode threads already running keep the output they were given.
    m_audioOutput = output;
}

void XDemuxThread::start()
{
    // The loop idles, polling every few milliseconds, until an open sets m_opened.
    QThread::start();
}

bool XDemuxThread::openFile(const QString &path, IVideoCall *call)
{
    // An empty path is refused before the current file is closed, so it leaves whatever plays
    // untouched.
    if (path.isEmpty())
        return false;
    return open([&path](XDemux &demux) { return demux.openFile(path); }, call);
}

bool XDemuxThread::openData(const QByteArray &bytes, IVideoCall *call)
{
    // The bytes are captured by reference, which holds because XDemux::openData runs inside open,
    // before this call returns.
    return open([&bytes](XDemux &demux) { return demux.openData(bytes); }, call);
}

bool XDemuxThread::open(const std::function<bool(XDemux &)> &openDemux, IVideoCall *call)
{
    // This runs before the lock is taken because closeThreads locks m_mutex itself and then closes
    // the old parts with it released.
    closeThreads();
    std::lock_guard lock(m_mutex);
    m_demux = std::make_unique<XDemux>();
    if (!openDemux(*m_demux)) {
        // A failed open leaves no demuxer, so run keeps idling and seekMs does nothing.
        m_demux.reset();
        return false;
    }
    // Every file opens paused at time 0, and the decode threads below are created paused to match;
    // playback begins only through setPause.
    m_isPause = true;
    m_clock->setPaused(true);
    m_clock->set(0);
    m_endPushed = false;
    const bool hasVideo = m_demux->hasVideo();
    // The sound is played when there is a device for it; otherwise the pictures play alone on
    // the clock's own time.
    if (m_demux->hasAudio() && m_audioOutput) {
        m_audioThread = std::make_unique<XAudioThread>(m_clock, m_audioOutput);
        m_audioThread->setPause(true);
        if (!m_audioThread->open(m_demux->copyAudioParameters(), m_demux->sampleRate(),
                                 m_demux->channels())) {
            qCInfo(lcVideo) << (hasVideo ? "Playing the pictures without sound"
                                         : "Playing the sound silently: no device takes it");
            // With no audio thread, a file with pictures goes on without sound; a file of sound
            // alone falls to the silent case below.
            m_audioThread.reset();
        } else {
            m_audioThread->setVolume(m_volume);
        }
    }
    // A file of sound alone without a device for it is still decoded, silently, on the clock's
    // own time, so that it ends when its sound would have.
    if (!hasVideo && !m_audioThread) {
        // With a null output, the thread decodes against the clock without a device.
        m_audioThread = std::make_unique<XAudioThread>(m_clock, nullptr);
        m_audioThread->setPause(true);
        if (!m_audioThread->open(m_demux->copyAudioParameters(), m_demux->sampleRate(),
                                 m_demux->channels())) {
            // Sound alone that cannot even be decoded fails the whole open.
            m_audioThread.reset();
            m_demux.reset();
            return false;
        }
    }
    if (hasVideo) {
        m_videoThread = std::make_unique<XVideoThread>(m_clock);
        m_videoThread->setPause(true);
        // The last argument is true when no audio thread plays sound to a device.
        if (!m_videoThread->open(m_demux->copyVideoParameters(), call, m_demux->width(),
                                 m_demux->height(), m_demux->frameMs(),
                                 !m_audioThread || !m_audioThread->playsSound())) {
            // A video failure undoes everything: the audio thread opened above is closed before it
            // is dropped, so a false open leaves nothing running.
            m_videoThread.reset();
            if (m_audioThread)
                m_audioThread->close();
            m_audioThread.reset();
            m_demux.reset();
            return false;
        }
    } else if (call) {
        // No pictures come: the sink learns that there are none.
        call->init(0, 0);
    }
    m_totalMs = m_demux->totalMs();
    // The decode threads start only after every part has opened, so a failed open starts none.
    if (m_videoThread)
        m_videoThread->start();
    if (m_audioThread)
        m_audioThread->start();
    m_opened = true;
    // Wakes run from its idle wait, so reading begins at once.
    m_wake.notify_all();
    return true;
}

void XDemuxThread::setPause(bool paused)
{
    std::lock_guard lock(m_mutex);
    // The clock and both decode threads are paused or resumed together under the lock, so none
    // runs ahead of the others.
    m_isPause = paused;
    m_clock->setPaused(paused);
    if (m_videoThread)
        m_videoThread->setPause(paused);
    if (m_audioThread)
        m_audioThread->setPause(paused);
}

void XDemuxThread::seek(double pos)
{
    if (!std::isfinite(pos))
        return;
    // The fraction is bounded to 0..1 and truncated to whole milliseconds, so 0.25 of 60000 gives
    // 15000. NaN and infinities are dropped before the cast.
    seekMs(qint64(qBound(0.0, pos, 1.0) * double(totalMs())));
}

void XDemuxThread::seekMs(qint64 ms)
{
    std::lock_guard lock(m_mutex);
    if (!m_opened || !m_demux)
        return;
    // The target is bounded to the length, and to 0 when the length is 0 or negative: with totalMs
    // 60000, a request for 70000 becomes 60000.
    ms = qBound<qint64>(0, ms, qMax<qint64>(0, m_totalMs));
    // A packet held back by a full queue was read before the seek and must not reach the decoders
    // afterwards.
    if (m_held)
        FfmpegLibraries::load()->av_packet_free(&m_held);
    // Even when this fails, the decode threads below are still flushed and the clock is set to ms.
    const bool sought = m_demux->seekMs(ms);
    if (!sought)
        qCDebug(lcVideo) << "Seeking to" << ms << "ms failed: playing on from where it was";
    // Clearing this lets run read again after a seek back from the end of the file.
    m_endPushed = false;
    // Each decode thread drops what it has queued and is told the target time.
    if (m_videoThread)
        m_videoThread->flushForSeek(ms);
    if (m_audioThread)
        m_audioThread->flushForSeek(ms);
    m_clock->set(ms);
    m_wake.notify_all();
}

void XDemuxThread::closeThreads()
{
    std::unique_lock lock(m_mutex);
    // Ownership moves out under the lock and the closing happens after unlock, so getters and run
    // are not held up while each part shuts down. By then the members are null, so run idles in
    // the meantime.
    std::unique_ptr<XVideoThread> video = std::move(m_videoThread);
    std::unique_ptr<XAudioThread> audio = std::move(m_audioThread);
    std::unique_ptr<XDemux> demux = std::move(m_demux);
    if (m_held)
        FfmpegLibraries::load()->av_packet_free(&m_held);
    m_opened = false;
    m_totalMs = 0;
    lock.unlock();
    if (video)
        video->close();
    if (audio)
        audio->close();
    if (demux)
        demux->close();
}

void XDemuxThread::close()
{
    // m_isExit is atomic, so run sees it without the mutex; the notify cuts short its wait.
    m_isExit = true;
    m_wake.notify_all();
    // Waits for run to return, then frees whatever the last file left.
    wait();
    closeThreads();
}

void XDemuxThread::run()
{
    // The lock is held for the whole loop except inside wait_for, which releases it while
    // sleeping.
    std::unique_lock lock(m_mutex);
    while (!m_isExit) {
        if (!m_opened || !m_demux || m_endPushed) {
            // The loop idles here while nothing is open or the end has already been pushed. It
            // polls every 5 ms and is also woken by open and seek.
            m_wake.wait_for(lock, std::chrono::milliseconds(5));
            continue;
        }
        if (!m_held) {
            m_held = m_demux->read();
            if (!m_held) {
                // The end of the file, or a read error that ends it: the decode threads finish
                // what they hold.
                if (m_videoThread)
                    m_videoThread->pushEnd();
                if (m_audioThread)
                    m_audioThread->pushEnd();
                // The end is pushed only once; only a seek or a new open clears this flag.
                m_endPushed = true;
                continue;
            }
        }
        XDecodeThread *target = nullptr;
        // Packets of other streams, or of a stream without a decode thread, are freed and skipped.
        if (m_demux->isVideo(m_held))
            target = m_videoThread.get();
        else if (m_demux->isAudio(m_held))
            target = m_audioThread.get();
        if (!target) {
            FfmpegLibraries::load()->av_packet_free(&m_held);
            continue;
        }
        // A packet the queue takes is not freed here; m_held is only cleared so that the next
        // packet can be read.
        if (target->push(m_held, 0)) {
            m_held = nullptr;
            continue;
        }
        // The queue is full: the thread waits for room with its mutex free, so that neither the
        // control calls nor the position the GUI thread asks for every few milliseconds ever
        // wait for a decode thread.
        m_wake.wait_for(lock, fullQueueWait);
    }
}

bool XDemuxThread::isOpened() const
{
    std::lock_guard lock(m_mutex);
    return m_opened;
}

bool XDemuxThread::isPause() const
{
    std::lock_guard lock(m_mutex);
    return m_isPause;
}

qint64 XDemuxThread::pts() const
{
    std::lock_guard lock(m_mutex);
    // The clock is clamped, so a clock past the end or before the start still reports within
    // 0..totalMs.
    return qBound<qint64>(0, m_clock->now(), qMax<qint64>(0, m_totalMs));
}

qint64 XDemuxThread::totalMs() const
{
    std::lock_guard lock(m_mutex);
    return m_totalMs;
}

qint64 XDemuxThread::shownPts() const
{
    std::lock_guard lock(m_mutex);
    // Also -1 when the file has no pictures or nothing is open.
    return m_videoThread ? m_videoThread->shownPts() : -1;
}

int XDemuxThread::shownFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_videoThread ? m_videoThread->shownFrames() : 0;
}

bool XDemuxThread::finished() const
{
    std::lock_guard lock(m_mutex);
    // True only once the end has been pushed and every decode thread present has finished; with no
    // decode thread at all it stays false.
    return m_opened && m_endPushed && (m_videoThread || m_audioThread)
           && (!m_videoThread || m_videoThread->finished())
           && (!m_audioThread || m_audioThread->finished());
}

bool XDemuxThread::hasSound() const
{
    std::lock_guard lock(m_mutex);
    return m_audioThread && m_audioThread->playsSound();
}

bool XDemuxThread::hasPictures() const
{
    std::lock_guard lock(m_mutex);
    return m_videoThread != nullptr;
}

void XDemuxThread::setVolume(double volume)
{
    std::lock_guard lock(m_mutex);
    // The volume is stored even with no audio thread, so the next open applies it.
    m_volume = qBound(0.0, volume, 1.0);
    if (m_audioThread)
        m_audioThread->setVolume(m_volume);
}

double XDemuxThread::volume() const
{
    std::lock_guard lock(m_mutex);
    return m_volume;
}
