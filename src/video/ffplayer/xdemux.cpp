/*
 * Opens a media input through a DeviceAvio, probes its format before libavformat opens it and
 * refuses lists, playlists and pictures, then records the best video and sound streams, start,
 * length, picture size and frame length. read hands out packets converted to milliseconds from the
 * start of the file, the unit XDecode sets for its decoders; seek and seekMs move the input back
 * to a key frame. Every public call takes m_mutex, and each failing open step runs closeLocked,
 * which resets every field, so a failed open leaves the object as if closed.
 */
#include "video/ffplayer/xdemux.h"

#include "model/media/video/deviceavio.h"
#include "model/media/video/ffmpeglibraries.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/video/refuseddemuxers.h"
#include "video/logging.h"

#include <QBuffer>

#include <cmath>

namespace {

const FfmpegLibraries &ff()
{
    return *FfmpegLibraries::load();
}

// Converts a stream time to milliseconds in long double: a missing stamp stays AV_NOPTS_VALUE, a
// zero denominator gives 0, and a result not finite or beyond 9e15 in size becomes AV_NOPTS_VALUE.
// For example 180000 at 1/90000 gives 2000.
qint64 toMs(int64_t value, AVRational timeBase)
{
    if (value == AV_NOPTS_VALUE || timeBase.den == 0)
        return value == AV_NOPTS_VALUE ? AV_NOPTS_VALUE : 0;
    const long double ms = (long double)value * timeBase.num * 1000.0L / timeBase.den;
    if (!std::isfinite(double(ms)) || std::fabs(double(ms)) > 9e15)
        return AV_NOPTS_VALUE;
    return qint64(ms);
}

// The stream whose pictures play: the best video stream that is no attached picture (the cover
// of a song is no video); -1 when there is none, and the file plays as sound alone.
int bestVideoStream(AVFormatContext *context)
{
    // av_find_best_stream may choose a cover picture; then the first moving-picture stream by
    // index is taken instead.
    const int best = ff().av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    auto isMovingPicture = [context](unsigned index) {
        const AVStream *stream = context->streams[index];
        return stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO
               && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC);
    };
    if (best >= 0 && isMovingPicture(unsigned(best)))
        return best;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        if (isMovingPicture(i))
            return int(i);
    }
    return -1;
}

QString errorText(int code)
{
    char text[1024] = {};
    ff().av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace

XDemux::XDemux() = default;

XDemux::~XDemux()
{
    close();
}

bool XDemux::openFile(const QString &path)
{
    close();
    if (path.isEmpty() || !FfmpegLibraries::load())
        return false;
    // Refuses FIFOs and devices before FFmpeg sees a byte of them.
    std::unique_ptr<DeviceAvio> io = DeviceAvio::openFile(path);
    if (!io) {
        qCWarning(lcVideo) << "Cannot play" << path << "- it is no readable regular file";
        return false;
    }
    return open(path, std::move(io));
}

bool XDemux::openData(const QByteArray &bytes)
{
    close();
    if (bytes.isEmpty() || !FfmpegLibraries::load())
        return false;
    // The DeviceAvio takes the buffer, and XDemux keeps the DeviceAvio in m_io until closeLocked.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return open(QString(), std::make_unique<DeviceAvio>(std::move(buffer)));
}

bool XDemux::open(const QString &name, std::unique_ptr<DeviceAvio> io)
{
    std::lock_guard lock(m_mutex);
    if (!io || !io->context())
        return false;
    // m_io is stored before any check, so closeLocked frees it on every failing path below.
    m_io = std::move(io);
    const QByteArray url = name.toUtf8();
    // The demuxer is chosen from the contents before it opens anything: a list or playlist would
    // open the files or addresses it names, and a picture is no video.
    const AVInputFormat *format = nullptr;
    if (ff().av_probe_input_buffer2(m_io->context(), &format, url.constData(), nullptr, 0, 0) < 0 || !format
        || RefusedDemuxers::isListDemuxer(format) || RefusedDemuxers::isImageDemuxer(format)) {
        qCWarning(lcVideo) << "Cannot play" << name << "- no video format"
                           << (format && format->name ? format->name : "");
        closeLocked();
        return false;
    }
    m_formatContext = ff().avformat_alloc_context();
    if (!m_formatContext) {
        closeLocked();
        return false;
    }
    // With AVFMT_FLAG_CUSTOM_IO libavformat reads through m_io's context and leaves freeing it to
    // the caller, which closeLocked does after closing the input.
    m_formatContext->pb = m_io->context();
    m_formatContext->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVDictionary *options = nullptr;
    // Only the file protocol may be opened from inside the input.
    ff().av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int opened = ff().avformat_open_input(&m_formatContext, url.constData(), format, &options);
    ff().av_dict_free(&options);
    if (opened < 0) {
        // avformat_open_input has freed the context.
        m_formatContext = nullptr;
        qCWarning(lcVideo) << "Cannot open" << name << ":" << errorText(opened);
        closeLocked();
        return false;
    }
    // Streams are picked only after this, since codec parameters, start and duration come from it.
    if (ff().avformat_find_stream_info(m_formatContext, nullptr) < 0) {
        qCWarning(lcVideo) << "No stream information in" << name;
        closeLocked();
        return false;
    }
    m_videoStream = bestVideoStream(m_formatContext);
    // Times are given from the start of the file: a transport stream, for one, starts at 1.4 s.
    const int64_t start = m_formatContext->start_time;
    // start_time and duration are in AV_TIME_BASE units (microseconds): 1,400,000 gives m_startMs
    // 1400; a missing or negative value gives 0.
    m_startMs = start == AV_NOPTS_VALUE || start < 0 ? 0 : start / 1000;
    const int64_t duration = m_formatContext->duration;
    m_totalMs = duration == AV_NOPTS_VALUE || duration < 0 ? 0 : duration / 1000;
    m_audioStream = ff().av_find_best_stream(m_formatContext, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (m_audioStream >= 0) {
        const AVCodecParameters *audio = m_formatContext->streams[m_audioStream]->codecpar;
        m_sampleRate = audio->sample_rate;
        m_channels = audio->ch_layout.nb_channels;
        // A sound stream whose rate or channel count is out of these bounds is treated as absent;
        // the file may still play its pictures.
        if (m_sampleRate <= 0 || m_channels <= 0 || m_sampleRate > 768000 || m_channels > 64)
            m_audioStream = -1;
    }
    if (m_audioStream < 0) {
        m_sampleRate = 0;
        m_channels = 0;
    }
    if (m_videoStream < 0 && m_audioStream < 0) {
        qCWarning(lcVideo) << "No video or sound stream in" << name;
        closeLocked();
        return false;
    }
    // A video stream with an unusable picture size refuses the whole file, even when its sound
    // could play alone.
    if (m_videoStream >= 0) {
        const AVStream *video = m_formatContext->streams[m_videoStream];
        m_width = video->codecpar->width;
        m_height = video->codecpar->height;
        // A few bytes of header must not make the decoders allocate gigabytes per picture.
        if (m_width <= 0 || m_height <= 0
            || !ImageReaderLimits::allowsDeclaredSize(QSize(m_width, m_height))) {
            qCWarning(lcVideo) << "Not playing" << name << "- its pictures are" << m_width << "x"
                               << m_height;
            closeLocked();
            return false;
        }
        const AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
        // The average rate comes first, the base rate is the fallback: 25/1 gives 40 ms,
        // 30000/1001 gives 1000*1001/30000 = 33 ms by integer division, and the result is held to
        // 0..10000.
        m_frameMs = rate.num > 0 && rate.den > 0 ? int(qBound<qint64>(0LL, 1000LL * rate.den / rate.num, 10000LL)) : 0;
    }
    m_atEnd = false;
    return true;
}

void XDemux::close()
{
    std::lock_guard lock(m_mutex);
    closeLocked();
}

void XDemux::closeLocked()
{
    if (m_formatContext)
        ff().avformat_close_input(&m_formatContext);
    // After the input, which reads through it.
    m_io.reset();
    m_totalMs = 0;
    m_width = m_height = m_sampleRate = m_channels = m_frameMs = 0;
    m_startMs = 0;
    m_videoStream = m_audioStream = -1;
    m_atEnd = false;
}

AVPacket *XDemux::read()
{
    std::lock_guard lock(m_mutex);
    if (!m_formatContext)
        return nullptr;
    AVPacket *packet = ff().av_packet_alloc();
    if (!packet)
        return nullptr;
    const int result = ff().av_read_frame(m_formatContext, packet);
    if (result < 0) {
        ff().av_packet_free(&packet);
        // A read error ends the input as well: what came before still plays.
        m_atEnd = true;
        return nullptr;
    }
    // Stamps are converted from the packet's own stream time base, then shifted so the file starts
    // at 0; the duration becomes milliseconds, never negative, and the packet's time base is set
    // to match.
    const AVRational timeBase = m_formatContext->streams[packet->stream_index]->time_base;
    packet->pts = toMs(packet->pts, timeBase);
    packet->dts = toMs(packet->dts, timeBase);
    if (packet->pts != AV_NOPTS_VALUE)
        packet->pts -= m_startMs;
    if (packet->dts != AV_NOPTS_VALUE)
        packet->dts -= m_startMs;
    packet->duration = qMax<qint64>(0, toMs(packet->duration, timeBase));
    packet->time_base = AVRational{1, 1000};
    return packet;
}

bool XDemux::seek(double pos)
{
    // m_totalMs is read under a lock that is released before seekMs takes the same non-recursive
    // mutex again.
    qint64 total;
    {
        std::lock_guard lock(m_mutex);
        total = m_totalMs;
    }
    if (!std::isfinite(pos))
        return false;
    // pos is clamped to 0..1: 0.5 of 120000 ms asks for 60000 ms; NaN or infinity is refused.
    return seekMs(qint64(qBound(0.0, pos, 1.0) * double(total)));
}

bool XDemux::seekMs(qint64 ms)
{
    std::lock_guard lock(m_mutex);
    if (!m_formatContext)
        return false;
    // Drops data buffered from the old position, so no packet from before the seek is read after
    // it.
    ff().avformat_flush(m_formatContext);
    // Streams whose times may jump (transport streams, often cut and joined) find their
    // start by its time badly: their start is found by the first byte.
    if (ms <= 0 && m_formatContext->iformat && (m_formatContext->iformat->flags & AVFMT_TS_DISCONT)
        && !(m_formatContext->iformat->flags & AVFMT_NO_BYTE_SEEK)
        && ff().av_seek_frame(m_formatContext, -1, 0, AVSEEK_FLAG_BYTE) >= 0) {
        m_atEnd = false;
        return true;
    }
    // The target is in AV_TIME_BASE units with the start added back: ms 5000 and start 1400 give
    // 6,400,000. The range INT64_MIN..target lets libavformat land at or before it; a backward
    // av_seek_frame is the fallback.
    const int64_t target = (qMax<qint64>(0, ms) + m_startMs) * (AV_TIME_BASE / 1000);
    int result = ff().avformat_seek_file(m_formatContext, -1, INT64_MIN, target, target, 0);
    if (result < 0)
        result = ff().av_seek_frame(m_formatContext, -1, target, AVSEEK_FLAG_BACKWARD);
    // m_atEnd clears even when the seek failed.
    m_atEnd = false;
    return result >= 0;
}

bool XDemux::isAudio(const AVPacket *packet) const
{
    std::lock_guard lock(m_mutex);
    // Without the stream (index -1) no packet matches.
    return packet && m_audioStream >= 0 && packet->stream_index == m_audioStream;
}

bool XDemux::isVideo(const AVPacket *packet) const
{
    std::lock_guard lock(m_mutex);
    return packet && m_videoStream >= 0 && packet->stream_index == m_videoStream;
}

AVCodecParameters *XDemux::copyVideoParameters()
{
    std::lock_guard lock(m_mutex);
    if (!m_formatContext || m_videoStream < 0)
        return nullptr;
    AVCodecParameters *parameters = ff().avcodec_parameters_alloc();
    // A failed copy is freed and null comes back; the caller owns what it gets.
    if (parameters
        && ff().avcodec_parameters_copy(parameters, m_formatContext->streams[m_videoStream]->codecpar) < 0)
        ff().avcodec_parameters_free(&parameters);
    return parameters;
}

AVCodecParameters *XDemux::copyAudioParameters()
{
    std::lock_guard lock(m_mutex);
    if (!m_formatContext || m_audioStream < 0)
        return nullptr;
    AVCodecParameters *parameters = ff().avcodec_parameters_alloc();
    if (parameters
        && ff().avcodec_parameters_copy(parameters, m_formatContext->streams[m_audioStream]->codecpar) < 0)
        ff().avcodec_parameters_free(&parameters);
    return parameters;
}

void XDemux::clear()
{
    std::lock_guard lock(m_mutex);
    // Discards the demuxer's buffered data; no seek is made.
    if (m_formatContext)
        ff().avformat_flush(m_formatContext);
}

// Each getter takes the mutex, so it never reads fields halfway through an open or close on
// another thread.
bool XDemux::isOpen() const { std::lock_guard lock(m_mutex); return m_formatContext != nullptr; }
bool XDemux::atEnd() const { std::lock_guard lock(m_mutex); return m_atEnd; }
qint64 XDemux::totalMs() const { std::lock_guard lock(m_mutex); return m_totalMs; }
int XDemux::width() const { std::lock_guard lock(m_mutex); return m_width; }
int XDemux::height() const { std::lock_guard lock(m_mutex); return m_height; }
int XDemux::sampleRate() const { std::lock_guard lock(m_mutex); return m_sampleRate; }
int XDemux::channels() const { std::lock_guard lock(m_mutex); return m_channels; }
bool XDemux::hasAudio() const { std::lock_guard lock(m_mutex); return m_audioStream >= 0; }
bool XDemux::hasVideo() const { std::lock_guard lock(m_mutex); return m_videoStream >= 0; }
int XDemux::frameMs() const { std::lock_guard lock(m_mutex); return m_frameMs; }
