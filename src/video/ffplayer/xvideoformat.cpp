/*
 * Converts decoded video frames, at their own size, to packed BGR images or into YUV 4:2:0 planes
 * the caller provides. Planar 4:2:0 frames bound for RGB go through libyuv, and everything else
 * goes through one swscale context. That context is rebuilt only when the frame size or either
 * pixel format changes, and the mutex guards it.
 */
#include "video/ffplayer/xvideoformat.h"

#include "model/media/video/ffmpeglibraries.h"
#include "model/media/imagereaderlimits.h"

#include <QMutexLocker>

#include <libyuv/convert_argb.h>

namespace {

const FfmpegLibraries &ff()
{
    return *FfmpegLibraries::load();
}

bool usable(const AVFrame *frame)
{
    // Refuses frames without a size or a format, sizes beyond the image reader limits, and any
    // call when the FFmpeg libraries cannot be loaded.
    return frame && frame->width > 0 && frame->height > 0 && frame->format >= 0
           && ImageReaderLimits::allowsDeclaredSize(QSize(frame->width, frame->height))
           && FfmpegLibraries::load();
}

} // namespace

XVideoFormat::~XVideoFormat()
{
    QMutexLocker lock(&m_mutex);
    if (m_swsContext)
        ff().sws_freeContext(m_swsContext);
}

SwsContext *XVideoFormat::context(const AVFrame *frame, int outputFormat)
{
    // The context is reused while the size and both formats match, so a stream of same-sized
    // frames builds it once.
    if (m_swsContext && m_width == frame->width && m_height == frame->height
        && m_inputFormat == frame->format && m_outputFormat == outputFormat)
        return m_swsContext;
    if (m_swsContext)
        ff().sws_freeContext(m_swsContext);
    // Called with null, so a fresh context is made each time; the old one was freed just above.
    m_swsContext = ff().sws_getCachedContext(nullptr, frame->width, frame->height,
                                             AVPixelFormat(frame->format), frame->width,
                                             frame->height, AVPixelFormat(outputFormat),
                                             SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    m_width = frame->width;
    m_height = frame->height;
    m_inputFormat = frame->format;
    m_outputFormat = outputFormat;
    return m_swsContext;
}

bool XVideoFormat::toRgb(const AVFrame *frame, QImage &image)
{
    if (!usable(frame))
        return false;
    // An empty image is allocated at the frame's size; an image passed in must already match in
    // size and format.
    if (image.isNull())
        image = QImage(frame->width, frame->height, QImage::Format_BGR888);
    if (image.isNull() || image.size() != QSize(frame->width, frame->height)
        || image.format() != QImage::Format_BGR888)
        return false;
    // Planar 4:2:0 goes through libyuv, into rows as long as the image's own (which are
    // padded to four bytes, longer than width x 3 for some widths).
    if (frame->format == AV_PIX_FMT_YUV420P)
        return libyuv::I420ToRGB24(frame->data[0], frame->linesize[0], frame->data[1],
                                   frame->linesize[1], frame->data[2], frame->linesize[2],
                                   image.bits(), int(image.bytesPerLine()), frame->width,
                                   frame->height)
               == 0;
    // Only this path touches the cached context, so only this path takes the lock.
    QMutexLocker lock(&m_mutex);
    SwsContext *sws = context(frame, AV_PIX_FMT_BGR24);
    if (!sws)
        return false;
    uint8_t *planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    // sws_scale returns the number of rows written, so 0 or a negative error counts as failure.
    return ff().sws_scale(sws, frame->data, frame->linesize, 0, frame->height, planes, strides) > 0;
}

bool XVideoFormat::toYuv420p(const AVFrame *frame, uint8_t *const data[], const int linesize[])
{
    if (!usable(frame) || !data || !linesize)
        return false;
    QMutexLocker lock(&m_mutex);
    SwsContext *sws = context(frame, AV_PIX_FMT_YUV420P);
    if (!sws)
        return false;
    return ff().sws_scale(sws, frame->data, frame->linesize, 0, frame->height, data, linesize) > 0;
}
