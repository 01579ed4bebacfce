/*
 * Hands packets from the demux thread to a decode thread: push and pushEnd fill a bounded queue
 * under m_queueMutex, and feedDecoder, called with m_mutex held, pops packets into the decoder and
 * holds back one it cannot take yet. flushForSeek clears queue, held packet, end and decoder in
 * one hold of m_mutex and bumps a generation count, so a packet popped across a seek is dropped.
 * m_mutex is always taken before m_queueMutex, never the reverse.
 */
#include "video/ffplayer/xdecodethread.h"

#include "model/media/video/ffmpeglibraries.h"

#include <chrono>

XDecodeThread::XDecodeThread(std::string name, std::shared_ptr<PlaybackClock> clock)
    : m_name(std::move(name)), m_clock(std::move(clock))
{
    setObjectName(QString::fromStdString(m_name));
}

XDecodeThread::~XDecodeThread()
{
    // Exit is raised and both waits woken before wait(), so run has returned before the queue and
    // the held packet are freed.
    m_isExit = true;
    m_wake.notify_all();
    m_queueChanged.notify_all();
    wait();
    freeQueued();
    if (m_held)
        FfmpegLibraries::load()->av_packet_free(&m_held);
}

bool XDecodeThread::push(AVPacket *packet, int waitMs)
{
    if (!packet)
        return true;
    std::unique_lock lock(m_queueMutex);
    const bool room = m_queueChanged.wait_for(lock, std::chrono::milliseconds(waitMs), [this] {
        return m_isExit || int(m_packets.size()) < maxPackets;
    });
    if (!room || m_isExit)
        return false;
    m_packets.push_back(packet);
    m_queueChanged.notify_all();
    return true;
}

void XDecodeThread::pushEnd()
{
    std::lock_guard lock(m_queueMutex);
    m_endQueued = true;
    m_queueChanged.notify_all();
}

quint64 XDecodeThread::currentGeneration() const
{
    std::lock_guard lock(m_queueMutex);
    return m_generation;
}

AVPacket *XDecodeThread::pop(int waitMs, bool &endOfInput, quint64 &generation)
{
    std::unique_lock lock(m_queueMutex);
    m_queueChanged.wait_for(lock, std::chrono::milliseconds(waitMs),
                            [this] { return m_isExit || !m_packets.empty() || m_endQueued; });
    generation = m_generation;
    // The end shows only once the queue is empty, so packets pushed before pushEnd still decode
    // first.
    endOfInput = m_packets.empty() && m_endQueued;
    if (m_packets.empty())
        return nullptr;
    AVPacket *packet = m_packets.front();
    m_packets.pop_front();
    // Wakes a push waiting for room.
    m_queueChanged.notify_all();
    return packet;
}

void XDecodeThread::freeQueued()
{
    std::lock_guard lock(m_queueMutex);
    if (const FfmpegLibraries *ff = FfmpegLibraries::load()) {
        for (AVPacket *packet : m_packets)
            ff->av_packet_free(&packet);
    }
    m_packets.clear();
    m_queueChanged.notify_all();
}

void XDecodeThread::dropQueued()
{
    freeQueued();
}

int XDecodeThread::queued() const
{
    std::lock_guard lock(m_queueMutex);
    return int(m_packets.size());
}

void XDecodeThread::close()
{
    // m_isExit stays set, so every later wait on the queue returns at once.
    m_isExit = true;
    m_wake.notify_all();
    m_queueChanged.notify_all();
    wait();
    freeQueued();
    m_decode.close();
}

void XDecodeThread::setPause(bool paused)
{
    std::lock_guard lock(m_mutex);
    m_isPause = paused;
    m_wake.notify_all();
}

bool XDecodeThread::isPaused() const
{
    std::lock_guard lock(m_mutex);
    return m_isPause;
}

bool XDecodeThread::finished() const
{
    return m_finished;
}

void XDecodeThread::flushForSeek(qint64 targetMs)
{
    std::lock_guard lock(m_mutex);
    freeQueued();
    if (m_held)
        FfmpegLibraries::load()->av_packet_free(&m_held);
    m_sendEnd = false;
    {
        std::lock_guard queueLock(m_queueMutex);
        m_endQueued = false;
        ++m_generation;
    }
    m_decode.flush();
    m_draining = false;
    m_finished = false;
    // The subclass forgets its own state within the same hold of the mutex.
    flushLocked(targetMs);
    m_wake.notify_all();
}

void XDecodeThread::flushLocked(qint64) {}

void XDecodeThread::feedDecoder(std::unique_lock<std::mutex> &lock, std::chrono::milliseconds waitSlice)
{
    if (m_draining) {
        m_finished = true;
        // The end was sent and the decoder has nothing left to give, so the thread counts as
        // finished and only waits to be woken or for the slice to pass.
        m_wake.wait_for(lock, waitSlice);
        return;
    }
    // A packet the decoder could not take yet goes first, once its pictures are out.
    if (m_held || m_sendEnd) {
        if (m_decode.sendOrKeep(m_held, m_sendEnd)) {
            m_draining = m_draining || m_sendEnd;
            m_sendEnd = false;
        } else {
            // The decoder still has pictures to give: waits 1 ms and returns, so the caller
            // receives them before the packet is tried again.
            m_wake.wait_for(lock, std::chrono::milliseconds(1));
        }
        return;
    }
    // The mutex is released during the pop's wait of up to 10 ms, so flushForSeek and setPause are
    // not blocked by it.
    lock.unlock();
    bool end = false;
    quint64 generation = 0;
    AVPacket *packet = pop(10, end, generation);
    lock.lock();
    // A seek during the pop bumps the generation: a packet popped at count 3 when the count is now
    // 4 belongs to the old position and is freed.
    if (generation != currentGeneration()) {
        if (packet)
            FfmpegLibraries::load()->av_packet_free(&packet);
        return;
    }
    if (packet)
        m_held = packet;
    else if (end)
        // Asks the decoder for the pictures it still holds.
        m_sendEnd = true;
}
