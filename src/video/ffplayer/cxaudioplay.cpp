/*
 * Plays the engine's sound through a Qt Multimedia QAudioSink on the default output device, in
 * push mode. open builds a sink for 16-bit samples at the rate and channel count set on the
 * object, and write pushes bytes into the QIODevice that start returned. One mutex guards the
 * sink, its device and the volume, so decode-thread writes and GUI-thread pause, volume and close
 * calls never overlap. The volume outlives each sink and is applied to every new one. Without an
 * open sink, write fails and bytesFree reports 0, so a caller writes nothing and plays the
 * pictures alone.
 */
#include "video/ffplayer/cxaudioplay.h"

#include "video/logging.h"
#include "video/videosound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <mutex>

// A function-local static gives one output for the whole process, built on the first call; its
// destructor closes the sink at exit.
XAudioPlay *XAudioPlay::instance()
{
    static CXAudioPlay output;
    return &output;
}

CXAudioPlay::~CXAudioPlay()
{
    close();
}

bool CXAudioPlay::open()
{
    // close takes m_mutex itself, so it has to run before the lock_guard below: std::mutex is not
    // recursive, and taking it twice would deadlock. It also releases any sink from an earlier
    // open.
    close();
    // Where there is no output, asking Qt Multimedia for one only adds its own failures.
    if (!videoSoundAvailable())
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        // The once_flag makes a missing device logged once per process rather than once for every
        // file opened.
        static std::once_flag said;
        std::call_once(said, [] { qCInfo(lcVideo) << "No sound device: videos play without sound"; });
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    // The samples are 16-bit at the file's rate: a device that wants something else cannot
    // play them right, so the pictures play alone instead of with noise.
    if (!device.isFormatSupported(format)) {
        qCInfo(lcVideo) << "The sound device takes no 16-bit sound at" << sampleRate << "Hz and"
                        << channels << "channels: the video plays without sound";
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_sink = new QAudioSink(device, format);
    m_sink->setVolume(m_volume);
    // start() with no argument is push mode and returns the device to write into; a null result
    // leaves a sink that cannot be fed, so closeLocked releases it.
    m_io = m_sink->start();
    if (!m_io) {
        closeLocked();
        return false;
    }
    return true;
}

void CXAudioPlay::close()
{
    std::lock_guard lock(m_mutex);
    closeLocked();
}

// The caller must hold m_mutex. m_io is only dropped, not deleted, because it comes from the sink
// and goes away with it.
void CXAudioPlay::closeLocked()
{
    m_io = nullptr;
    if (m_sink) {
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
    }
}

void CXAudioPlay::clear()
{
    std::lock_guard lock(m_mutex);
    if (m_io)
        m_io->reset();
}

qint64 CXAudioPlay::pendingMs()
{
    std::lock_guard lock(m_mutex);
    if (!m_sink)
        return 0;
    // With the defaults this is 16 / 8 = 2 bytes × 44100 × 2 = 176400 bytes per second; 35280
    // bytes still queued in the sink give 200 ms.
    const qint64 bytesPerSecond = qint64(sampleSize / 8) * sampleRate * channels;
    // Guards against a zero rate, channel count or sample size set before open, which would
    // otherwise divide by zero.
    if (bytesPerSecond <= 0)
        return 0;
    return qint64(m_sink->bufferSize() - m_sink->bytesFree()) * 1000 / bytesPerSecond;
}

bool CXAudioPlay::write(const uchar *data, int size)
{
    if (!data || size <= 0)
        return false;
    std::lock_guard lock(m_mutex);
    if (!m_sink || !m_io)
        return false;
    // Only a write that takes every byte reports true. The sound thread sizes each write from
    // bytesFree first.
    return m_io->write(reinterpret_cast<const char *>(data), size) == size;
}

int CXAudioPlay::bytesFree()
{
    std::lock_guard lock(m_mutex);
    // With no sink this returns 0, so the sound thread finds no room and writes nothing.
    return m_sink ? int(m_sink->bytesFree()) : 0;
}

void CXAudioPlay::setPause(bool paused)
{
    std::lock_guard lock(m_mutex);
    if (!m_sink)
        return;
    if (paused)
        m_sink->suspend();
    else
        m_sink->resume();
}

void CXAudioPlay::setVolume(double volume)
{
    std::lock_guard lock(m_mutex);
    // Clamped to 0–1 and stored even with no sink, so that the next open applies it to the new
    // sink.
    m_volume = qBound(0.0, volume, 1.0);
    if (m_sink)
        m_sink->setVolume(m_volume);
}

double CXAudioPlay::volume()
{
    std::lock_guard lock(m_mutex);
    return m_volume;
}
