/*
 * Wraps one libavcodec decoder behind a mutex: open builds a codec context from stream parameters,
 * send or sendOrKeep hand it packets, receive takes frames out, and flush or close reset it.
 * Stamps are milliseconds, matching the 1/1000 packet time base set at open. Without an open
 * context, send and sendOrKeep free what they are given and receive gives null.
 */
#include "video/ffplayer/xdecode.h"

#include "model/media/video/ffmpeglibraries.h"
#include "model/media/imagereaderlimits.h"
#include "video/logging.h"

#include <QThread>

namespace {

// Dereferences the loaded libraries; open checks FfmpegLibraries::load before it first calls this.
const FfmpegLibraries &ff()
{
    return *FfmpegLibraries::load();
}

} // namespace

XDecode::~XDecode()
{
    close();
}

bool XDecode::open(AVCodecParameters *par)
{
    if (!par)
        return false;
    // Closing first frees any earlier context, so reopening never leaves two decoders alive.
    close();
    if (!FfmpegLibraries::load())
        return false;
    const AVCodec *codec = ff().avcodec_find_decoder(par->codec_id);
    if (!codec) {
        qCWarning(lcVideo) << "No decoder for codec" << int(par->codec_id);
        ff().avcodec_parameters_free(&par);
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_codecContext = ff().avcodec_alloc_context3(codec);
    const bool copied = m_codecContext && ff().avcodec_parameters_to_context(m_codecContext, par) >= 0;
    ff().avcodec_parameters_free(&par);
    if (!copied) {
        ff().avcodec_free_context(&m_codecContext);
        return false;
    }
    // Packets from XDemux::read are stamped in milliseconds, so the decoder reads their stamps in
    // that unit.
    m_codecContext->pkt_timebase = AVRational{1, 1000};
    m_codecContext->thread_count = threadCount();
    // The decoder checks every picture's size against this before allocating it (a stream may
    // change its size on the way); 4 bytes a pixel is the reader limits' own measure.
    m_codecContext->max_pixels = ImageReaderLimits::allocationLimitBytes / 4;
    const int result = ff().avcodec_open2(m_codecContext, nullptr, nullptr);
    if (result < 0) {
        char text[1024] = {};
        ff().av_strerror(result, text, sizeof text);
        qCWarning(lcVideo) << "Cannot open decoder:" << text;
        ff().avcodec_free_context(&m_codecContext);
        return false;
    }
    m_pts = 0;
    return true;
}

bool XDecode::send(AVPacket *packet)
{
    // A null packet passes through as the end of the stream; one with no bytes is dropped and
    // refused.
    if (packet && (packet->size <= 0 || !packet->data)) {
        ff().av_packet_free(&packet);
        return false;
    }
    std::unique_lock lock(m_mutex);
    if (!m_codecContext) {
        lock.unlock();
        if (packet)
            ff().av_packet_free(&packet);
        return false;
    }
    const int result = ff().avcodec_send_packet(m_codecContext, packet);
    lock.unlock();
    if (packet)
        ff().av_packet_free(&packet);
    // Only 0 counts as taken: EAGAIN, end of file or any error give false, and the packet is freed
    // either way.
    return result == 0;
}

bool XDecode::sendOrKeep(AVPacket *&packet, bool endOfStream)
{
    if (!endOfStream && (!packet || packet->size <= 0 || !packet->data)) {
        if (packet)
            ff().av_packet_free(&packet);
        return true;
    }
    std::unique_lock lock(m_mutex);
    // Without a decoder the packet counts as refused: it is freed and true comes back, so the
    // caller never keeps it waiting.
    const int result = m_codecContext
                           ? ff().avcodec_send_packet(m_codecContext, endOfStream ? nullptr : packet)
                           : AVERROR(EINVAL);
    lock.unlock();
    if (result == AVERROR(EAGAIN))
        return false;
    if (packet)
        ff().av_packet_free(&packet);
    return true;
}

AVFrame *XDecode::receive()
{
    std::lock_guard lock(m_mutex);
    if (!m_codecContext)
        return nullptr;
    AVFrame *frame = ff().av_frame_alloc();
    if (!frame)
        return nullptr;
    // A decoder that needs more input, has reached its end or fails gives null.
    if (ff().avcodec_receive_frame(m_codecContext, frame) != 0) {
        ff().av_frame_free(&frame);
        return nullptr;
    }
    // Each returned frame gets a stamp: its own, else the best-effort one, else the last known;
    // frames stamped 40, none, 80 come out as 40, 40, 80.
    if (frame->pts == AV_NOPTS_VALUE)
        frame->pts = frame->best_effort_timestamp;
    if (frame->pts != AV_NOPTS_VALUE)
        m_pts = frame->pts;
    else
        frame->pts = m_pts;
    return frame;
}

void XDecode::flush()
{
    std::lock_guard lock(m_mutex);
    if (m_codecContext)
        ff().avcodec_flush_buffers(m_codecContext);
}

void XDecode::close()
{
    std::lock_guard lock(m_mutex);
    if (m_codecContext)
        ff().avcodec_free_context(&m_codecContext);
    m_pts = 0;
}

int XDecode::threadCount()
{
    // For example 16 cores give 8, and a reported 0 or 1 gives 1.
    return qBound(1, QThread::idealThreadCount(), 8);
}

bool XDecode::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_codecContext != nullptr;
}

qint64 XDecode::pts() const
{
    std::lock_guard lock(m_mutex);
    return m_pts;
}
