#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <mutex>

// The engine's playback clock in milliseconds of stream time. Between settings it runs with the
// wall clock while playing and stands still while paused, so that a file without sound (or a
// machine without a sound device) plays at its own speed; the sound thread sets it from what the
// output has really played, and the pictures follow it. Thread-safe.
class PlaybackClock
{
public:
    PlaybackClock() { m_anchor.start(); }

    qint64 now() const
    {
        std::lock_guard lock(m_mutex);
        return m_paused ? m_base : m_base + m_anchor.elapsed();
    }
    void set(qint64 ms)
    {
        std::lock_guard lock(m_mutex);
        m_base = ms;
        m_anchor.restart();
    }
    void setPaused(bool paused)
    {
        std::lock_guard lock(m_mutex);
        if (paused == m_paused)
            return;
        if (paused)
            m_base += m_anchor.elapsed();
        else
            m_anchor.restart();
        m_paused = paused;
    }
    bool paused() const
    {
        std::lock_guard lock(m_mutex);
        return m_paused;
    }

private:
    mutable std::mutex m_mutex;
    QElapsedTimer m_anchor;
    qint64 m_base = 0;
    bool m_paused = true;
};
