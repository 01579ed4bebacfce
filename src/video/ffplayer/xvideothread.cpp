#include "video/ffplayer/xvideothread.h"

#include "model/media/video/ffmpeglibraries.h"
#include "model/media/imagereaderlimits.h"
#include "video/ffplayer/ivideocall.h"
#include "video/ffplayer/playbackclock.h"
#include "video/logging.h"

#include <chrono>

namespace {

const FfmpegLibraries &ff()
{
    return *FfmpegLibraries::load();
}

// The longest single wait: every wait ends this often to look at exit, pause and seek.
constexpr auto waitSlice = std::chrono::milliseconds(10);

} // namespace

XVideoThread::XVideoThread(std::shared_ptr<PlaybackClock> clock)
    : XDecodeThread("video_thread", std::move(clock))
{
}

XVideoThread::~XVideoThread()
{
    m_isExit = true;
    m_wake.notify_all();
    wait();
    if (m_pending)
        ff().av_frame_free(&m_pending);
}

bool XVideoThread::open(AVCodecParameters *par, IVideoCall *call, int width, int height,
                        int frameMs, bool clockFollowsVideo)
{
    if (!par)
        return false;
    std::lock_guard lock(m_mutex);
    m_call = call;
    m_frameMs = frameMs;
    m_clockFollowsVideo = clockFollowsVideo;
    m_showNextFrame = true;
    m_seekTarget = -1;
    if (m_call)
        m_call->init(width, height);
    return m_decode.open(par);
}

void XVideoThread::flushLocked(qint64 targetMs)
{
    if (m_pending)
        ff().av_frame_free(&m_pending);
    m_showNextFrame = true;
    m_seekTarget = targetMs;
    m_clockFloor = targetMs;
}

qint64 XVideoThread::shownPts() const
{
    return m_shownPts;
}

int XVideoThread::shownFrames() const
{
    return m_shownFrames;
}

void XVideoThread::show(AVFrame *frame)
{
    // The decoder refuses pictures above the limit already; a size of 0 or below never reaches
    // the display either.
    if (frame->width > 0 && frame->height > 0
        && ImageReaderLimits::allowsDeclaredSize(QSize(frame->width, frame->height)) && m_call)
        m_call->repaint(frame);
    m_shownPts = frame->pts;
    ++m_shownFrames;
}

void XVideoThread::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_isExit) {
        if (m_pending) {
            if (m_isPause && !m_showNextFrame) {
                m_wake.wait_for(lock, waitSlice);
                continue;
            }
            if (!m_showNextFrame) {
                const qint64 ahead = m_pending->pts - m_clock->now();
                if (ahead > 0) {
                    m_wake.wait_for(lock, std::min<std::chrono::milliseconds>(
                                              waitSlice, std::chrono::milliseconds(ahead)));
                    continue;
                }
            }
            const bool first = m_showNextFrame;
            m_showNextFrame = false;
            show(m_pending);
            // The first picture after a seek may start a little before the target, which
            // the clock already stands at: the clock does not step back for it.
            if (first && m_clockFollowsVideo)
                m_clock->set(qMax(m_pending->pts, m_clockFloor));
            ff().av_frame_free(&m_pending);
            continue;
        }
        if (m_isPause && !m_showNextFrame) {
            m_wake.wait_for(lock, waitSlice);
            continue;
        }
        if (AVFrame *frame = m_decode.receive()) {
            // Pictures that end before a seek's target are decoded, not shown.
            if (m_seekTarget >= 0 && frame->pts + qMax(m_frameMs, 1) <= m_seekTarget) {
                ff().av_frame_free(&frame);
                continue;
            }
            m_seekTarget = -1;
            m_pending = frame;
            continue;
        }
        feedDecoder(lock, waitSlice);
    }
}
