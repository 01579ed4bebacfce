#include "video/ffplayer/xaudiothread.h"

#include "model/media/video/ffmpeglibraries.h"
#include "video/ffplayer/playbackclock.h"
#include "video/ffplayer/xaudioplay.h"

#include <chrono>

namespace {

constexpr auto waitSlice = std::chrono::milliseconds(5);

} // namespace

XAudioThread::XAudioThread(std::shared_ptr<PlaybackClock> clock, XAudioPlay *output)
    : XDecodeThread("audio_thread", std::move(clock)), m_output(output)
{
    // Room for one decoded frame: even 8 channels of 192 kHz for a second fit.
    m_pcm.resize(8 * 2 * 192000);
}

XAudioThread::~XAudioThread()
{
    m_isExit = true;
    m_wake.notify_all();
    wait();
    // The output is the process's: a thread that opened it and was never closed lets it go.
    if (m_outputOpen && m_output)
        m_output->close();
}

bool XAudioThread::open(AVCodecParameters *par, int sampleRate, int channels)
{
    if (!par)
        return false;
    std::lock_guard lock(m_mutex);
    m_soundEndMs = -1;
    if (!m_output)
        return m_decode.open(par);
    if (!m_resample.open(par)) {
        const FfmpegLibraries *ff = FfmpegLibraries::load();
        if (ff)
            ff->avcodec_parameters_free(&par);
        return false;
    }
    m_output->sampleRate = sampleRate;
    m_output->channels = channels;
    m_output->sampleSize = 16;
    m_bytesPerSecond = sampleRate * channels * 2;
    if (!m_output->open()) {
        const FfmpegLibraries *ff = FfmpegLibraries::load();
        if (ff)
            ff->avcodec_parameters_free(&par);
        return false;
    }
    m_outputOpen = true;
    m_output->setPause(m_isPause);
    return m_decode.open(par);
}

void XAudioThread::close()
{
    XDecodeThread::close();
    // The resampler belongs to the thread and is freed once, by its destructor or here.
    m_resample.close();
    std::lock_guard lock(m_mutex);
    if (m_outputOpen && m_output)
        m_output->close();
    m_outputOpen = false;
}

void XAudioThread::setPause(bool paused)
{
    XDecodeThread::setPause(paused);
    std::lock_guard lock(m_mutex);
    if (m_outputOpen && m_output)
        m_output->setPause(paused);
}

void XAudioThread::flushLocked(qint64 targetMs)
{
    m_pcmDone = m_pcmSize = 0;
    m_soundEndMs = -1;
    m_seekTarget = targetMs;
    m_clockFloor = targetMs;
    if (m_outputOpen && m_output)
        m_output->clear();
}

void XAudioThread::setVolume(double volume)
{
    if (m_output)
        m_output->setVolume(volume);
}

double XAudioThread::volume() const
{
    return m_output ? m_output->volume() : 0.0;
}

void XAudioThread::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_isExit) {
        if (m_isPause) {
            m_wake.wait_for(lock, waitSlice);
            continue;
        }
        if (m_pcmDone < m_pcmSize) {
            const int room = qMin(m_output->bytesFree(), m_pcmSize - m_pcmDone);
            if (room > 0
                && m_output->write(reinterpret_cast<const uchar *>(m_pcm.constData()) + m_pcmDone, room)) {
                m_pcmDone += room;
                // What the output has played is known afresh only when it has just taken sound:
                // a sound server asks for more in steps of a tenth of a second or so and reports
                // the same fill in between, and a clock set from that would stand still and then
                // jump, the pictures with it. Between these settings the clock runs on by itself.
                // Never before the target of the last seek, which the clock was set to: the
                // sound from there on is what is being played.
                if (m_bytesPerSecond > 0)
                    m_clock->set(qMax(m_clockFloor, m_pcmPts + qint64(m_pcmDone) * 1000 / m_bytesPerSecond
                                                        - m_output->pendingMs()));
            }
            if (m_pcmDone < m_pcmSize)
                m_wake.wait_for(lock, waitSlice);
            continue;
        }
        // Without an output a frame lasts until the clock has passed its end.
        if (!m_output && m_soundEndMs >= 0) {
            const qint64 ahead = m_soundEndMs - m_clock->now();
            if (ahead > 0) {
                m_wake.wait_for(lock, std::min<std::chrono::milliseconds>(
                                          waitSlice, std::chrono::milliseconds(ahead)));
                continue;
            }
        }
        if (AVFrame *frame = m_decode.receive()) {
            const qint64 frameMs = frame->sample_rate > 0
                                       ? qint64(frame->nb_samples) * 1000 / frame->sample_rate
                                       : 0;
            // After a seek the demuxer starts at the key frame before the target: the sound
            // before the target is decoded, not played, as the pictures before it are not shown.
            if (m_seekTarget >= 0 && frame->pts + frameMs <= m_seekTarget) {
                FfmpegLibraries::load()->av_frame_free(&frame);
                continue;
            }
            const qint64 skipMs = m_seekTarget > frame->pts ? m_seekTarget - frame->pts : 0;
            m_seekTarget = -1;
            m_soundEndMs = frame->pts + frameMs;
            if (!m_output) {
                FfmpegLibraries::load()->av_frame_free(&frame);
                continue;
            }
            m_pcmPts = frame->pts;
            m_pcmSize = m_resample.resample(frame, reinterpret_cast<uchar *>(m_pcm.data()),
                                            int(m_pcm.size()));
            // The first frame after a seek starts at the target, on a whole sample.
            const int sampleBytes = qMax(1, m_output->channels * 2);
            m_pcmDone = qBound(0, int(skipMs * m_bytesPerSecond / 1000) / sampleBytes * sampleBytes, m_pcmSize);
            continue;
        }
        // Heard, the input has ended once the output has played what it was given, or once the
        // clock, running on from the last write, says it should have.
        if (m_output && m_draining && m_soundEndMs >= 0) {
            const qint64 ahead = m_soundEndMs - m_clock->now();
            if (ahead > 0 && m_output->pendingMs() > 0) {
                m_wake.wait_for(lock, std::min<std::chrono::milliseconds>(
                                          waitSlice, std::chrono::milliseconds(ahead)));
                continue;
            }
        }
        feedDecoder(lock, waitSlice);
    }
}
