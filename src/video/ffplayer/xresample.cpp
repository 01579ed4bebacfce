/*
 * Converts decoded sound frames to interleaved signed 16-bit samples, keeping the rate and the
 * channel count. The work goes through one swresample context that open builds and close frees.
 * resample relies on the channel count fixed at open, and one mutex keeps the three calls from
 * overlapping.
 */
#include "video/ffplayer/xresample.h"

#include "model/media/video/ffmpeglibraries.h"
#include "video/logging.h"

namespace {

const FfmpegLibraries &ff()
{
    return *FfmpegLibraries::load();
}

} // namespace

XResample::~XResample()
{
    close();
}

bool XResample::open(AVCodecParameters *par, bool freeParameters)
{
    if (!par || !FfmpegLibraries::load())
        return false;
    std::lock_guard lock(m_mutex);
    if (m_swrContext)
        ff().swr_free(&m_swrContext);
    AVChannelLayout layout{};
    // The default layout for the stream's channel count serves as both input and output, so only
    // the sample format changes.
    ff().av_channel_layout_default(&layout, par->ch_layout.nb_channels);
    m_channels = layout.nb_channels;
    int result = ff().swr_alloc_set_opts2(&m_swrContext, &layout, AV_SAMPLE_FMT_S16, par->sample_rate,
                                          &layout, AVSampleFormat(par->format), par->sample_rate, 0,
                                          nullptr);
    ff().av_channel_layout_uninit(&layout);
    if (freeParameters)
        ff().avcodec_parameters_free(&par);
    if (result >= 0)
        result = ff().swr_init(m_swrContext);
    if (result < 0) {
        char text[1024] = {};
        ff().av_strerror(result, text, sizeof text);
        qCWarning(lcVideo) << "Cannot convert the sound:" << text;
        ff().swr_free(&m_swrContext);
        return false;
    }
    return true;
}

void XResample::close()
{
    std::lock_guard lock(m_mutex);
    if (m_swrContext && FfmpegLibraries::load())
        ff().swr_free(&m_swrContext);
}

int XResample::resample(AVFrame *frame, uchar *out, int outSize)
{
    if (!frame)
        return 0;
    std::lock_guard lock(m_mutex);
    int bytes = 0;
    const int bytesPerFrame = m_channels * 2;
    // A frame whose channel count differs from the one set at open is not converted, but it is
    // still freed below.
    if (out && m_swrContext && bytesPerFrame > 0 && frame->ch_layout.nb_channels == m_channels) {
        // Room is counted in whole sample frames: with 2 channels each takes 4 bytes, so 4096
        // bytes hold 1024.
        const int room = outSize / bytesPerFrame;
        uint8_t *planes[1] = {out};
        const int n = ff().swr_convert(m_swrContext, planes, room,
                                       const_cast<const uint8_t **>(frame->extended_data),
                                       frame->nb_samples);
        bytes = n > 0 ? n * bytesPerFrame : 0;
    }
    ff().av_frame_free(&frame);
    return bytes;
}
