#pragma once

#include "video/ffplayer/xdecode.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

class PlaybackClock;
struct AVPacket;

// A decode thread with its packet queue. The demux thread pushes packets, the thread itself
// takes them; the queue holds a bounded number, and every wait on it is bounded too, so that
// neither side stalls when the other has stopped.
class XDecodeThread : public QThread
{
public:
    explicit XDecodeThread(std::string name, std::shared_ptr<PlaybackClock> clock);
    ~XDecodeThread() override;

    // Queues packet and answers true, or answers false when the queue stays full for waitMs or
    // the thread is closing; then the packet is still the caller's.
    bool push(AVPacket *packet, int waitMs);
    // No more packets come until the next seek: the thread decodes what the decoder still holds
    // and then counts as finished.
    void pushEnd();
    // Frees every queued packet, leaving the decoder alone.
    void dropQueued();
    int queued() const;
    // Stops and waits for the thread and closes the decoder; a closed thread is not reused.
    virtual void close();
    virtual void setPause(bool paused);
    bool isPaused() const;
    // Everything up to the end of the input has been decoded and handed on.
    bool finished() const;
    // Forgets the queue, what the decoder holds and the end, before reading from a new
    // position; the first frame at or after targetMs is the next shown. All of it happens in
    // one hold of the thread's mutex, so that the thread never runs on half-forgotten state (an
    // end seen before the seek must not make it count as finished after it).
    void flushForSeek(qint64 targetMs);

    static constexpr int maxPackets = 200;

protected:
    // The oldest packet, waiting up to waitMs for one; null when none came. endOfInput tells
    // whether the input has ended with nothing more queued.
    // generation gets the queue's flush count at the moment of taking: a packet taken before a
    // flush is stale afterwards (currentGeneration differs).
    AVPacket *pop(int waitMs, bool &endOfInput, quint64 &generation);
    // A subclass's part of flushForSeek, with m_mutex held.
    virtual void flushLocked(qint64 targetMs);
    quint64 currentGeneration() const;
    void freeQueued();
    // One step of feeding the decoder, for a thread whose decoder has nothing to give right now
    // (lock holds m_mutex): once the end was sent, marks the thread finished and waits a slice;
    // else hands on the packet the decoder could not take yet, or the end; else takes the next
    // packet from the queue (the lock released meanwhile), dropping one from before a flush.
    void feedDecoder(std::unique_lock<std::mutex> &lock, std::chrono::milliseconds waitSlice);

    const std::string m_name;
    const std::shared_ptr<PlaybackClock> m_clock;
    XDecode m_decode;
    std::atomic<bool> m_isExit{false};
    std::atomic<bool> m_finished{false};

    // The thread's work: held while it decodes and hands on, released while it waits.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_isPause = false;
    // A packet popped but not yet taken by the decoder, and the end waiting to be sent.
    AVPacket *m_held = nullptr;
    bool m_sendEnd = false;
    // The end was sent: the decoder gives what it still holds, and nothing more comes.
    bool m_draining = false;

private:
    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<AVPacket *> m_packets;
    bool m_endQueued = false;
    // Bumped by every flush, so that a packet taken before a flush is not decoded after it.
    quint64 m_generation = 0;
};
