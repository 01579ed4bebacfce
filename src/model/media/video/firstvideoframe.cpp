#include "model/media/video/firstvideoframe.h"

#include "model/logging.h"

#include <QTransform>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "model/media/video/deviceavio.h"
#include "model/media/video/ffmpeglibraries.h"
#include "model/media/video/refuseddemuxers.h"

namespace {

// The reader runs only after the libraries were loaded (see openVideo).
const FfmpegLibraries &ff()
{
    return *FfmpegLibraries::load();
}

struct InputCloser {
    void operator()(AVFormatContext *context) const { ff().avformat_close_input(&context); }
};
struct DecoderFreer {
    void operator()(AVCodecContext *context) const { ff().avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame *frame) const { ff().av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket *packet) const { ff().av_packet_free(&packet); }
};
struct ScalerFreer {
    void operator()(SwsContext *context) const { ff().sws_freeContext(context); }
};

using Input = std::unique_ptr<AVFormatContext, InputCloser>;
using Decoder = std::unique_ptr<AVCodecContext, DecoderFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

// An opened input with the decoder of its best video stream; the input reads through io, which
// goes last.
struct VideoSource {
    std::unique_ptr<DeviceAvio> io;
    Input input;
    Decoder decoder;
    int streamIndex = -1;
};

// How far the search for a usable picture goes: a long dark or blank video is not decoded to
// its end. Whichever limit comes first ends the search.
constexpr int maxJudgedFrames = 300;
constexpr double maxSearchSeconds = 10.0;

// The progress of a search through the pictures of one stream.
struct Search {
    int frameCount = 0;
    AVRational timeBase{0, 1};
    qint64 firstTimestamp = AV_NOPTS_VALUE;
    qint64 lastTimestamp = AV_NOPTS_VALUE;

    void note(const AVFrame *frame)
    {
        ++frameCount;
        const qint64 timestamp = frame->best_effort_timestamp;
        if (timestamp == AV_NOPTS_VALUE)
            return;
        if (firstTimestamp == AV_NOPTS_VALUE)
            firstTimestamp = timestamp;
        lastTimestamp = timestamp;
    }

    bool exhausted() const
    {
        if (frameCount >= maxJudgedFrames)
            return true;
        if (firstTimestamp == AV_NOPTS_VALUE || timeBase.num <= 0 || timeBase.den <= 0)
            return false;
        return double(lastTimestamp - firstTimestamp) * av_q2d(timeBase) > maxSearchSeconds;
    }
};

// The clockwise quarter turns (0..3) that a stream asks for when it is shown: phones record
// upright clips as sideways pictures with a display matrix (or, in older files, a "rotate" tag)
// that players apply. Mirroring is not applied.
int displayQuarterTurns(const AVStream *stream)
{
    double clockwise = 0.0;
    size_t size = 0;
    const uint8_t *matrix = ff().av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (matrix && size >= 9 * sizeof(int32_t)) {
        // av_display_rotation_get measures counter-clockwise.
        clockwise = -ff().av_display_rotation_get(reinterpret_cast<const int32_t *>(matrix));
    } else if (const AVDictionaryEntry *tag
               = ff().av_dict_get(stream->metadata, "rotate", nullptr, 0)) {
        clockwise = std::strtod(tag->value, nullptr);
    }
    if (!std::isfinite(clockwise) || std::fabs(clockwise) > 1e6)
        return 0;
    const long turns = std::lround(clockwise / 90.0) % 4;
    return int(turns < 0 ? turns + 4 : turns);
}

QImage turned(const QImage &image, int quarterTurns)
{
    if (quarterTurns == 0 || image.isNull())
        return image;
    return image.transformed(QTransform().rotate(90.0 * quarterTurns));
}

bool openVideo(const std::string &path, VideoSource &source)
{
    if (!FfmpegLibraries::load())
        return false;
    // FFmpeg would open the file for a blocking read by its name, as often as it likes: a FIFO
    // put there since the file was listed would wait for a writer for ever, and a device might
    // never end. The file is opened once, as a regular file or not at all, and FFmpeg reads
    // that descriptor.
    source.io = DeviceAvio::openFile(QString::fromStdString(path));
    if (!source.io)
        return false;
    // The demuxer is chosen from the contents before it opens anything: a list would open the
    // files it names, and a picture is no video.
    const AVInputFormat *format = nullptr;
    if (ff().av_probe_input_buffer2(source.io->context(), &format, path.c_str(), nullptr, 0, 0) < 0
        || !format || RefusedDemuxers::isImageDemuxer(format)
        || RefusedDemuxers::isListDemuxer(format))
        return false;
    AVFormatContext *context = ff().avformat_alloc_context();
    if (!context)
        return false;
    context->pb = source.io->context();
    context->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVDictionary *options = nullptr;
    ff().av_dict_set(&options, "protocol_whitelist", "file", 0);
    // On failure avformat_open_input frees the context itself.
    const int opened = ff().avformat_open_input(&context, path.c_str(), format, &options);
    ff().av_dict_free(&options);
    if (opened != 0)
        return false;
    source.input.reset(context);
    if (ff().avformat_find_stream_info(context, nullptr) < 0)
        return false;
    source.streamIndex = ff().av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (source.streamIndex < 0)
        return false;
    const AVCodecParameters *parameters = context->streams[source.streamIndex]->codecpar;
    const AVCodec *codec = ff().avcodec_find_decoder(parameters->codec_id);
    if (!codec)
        return false;
    source.decoder.reset(ff().avcodec_alloc_context3(codec));
    if (!source.decoder || ff().avcodec_parameters_to_context(source.decoder.get(), parameters) < 0
        || ff().avcodec_open2(source.decoder.get(), codec, nullptr) != 0)
        return false;
    ff().avcodec_flush_buffers(source.decoder.get());
    return true;
}

// The rows of a picture's first plane without their padding: row r holds rowBytes bytes from
// data + r * stride.
struct PlaneRows {
    const uint8_t *data = nullptr;
    qint64 stride = 0;
    qint64 rowBytes = 0;
    qint64 rows = 0;
};

PlaneRows firstPlaneRows(const AVFrame *frame)
{
    PlaneRows plane;
    if (!frame->data[0] || frame->linesize[0] <= 0 || frame->width <= 0 || frame->height <= 0)
        return plane;
    const int rowBytes = ff().av_image_get_linesize(AVPixelFormat(frame->format), frame->width, 0);
    if (rowBytes <= 0)
        return plane;
    plane.data = frame->data[0];
    plane.stride = frame->linesize[0];
    plane.rowBytes = qMin<qint64>(rowBytes, plane.stride);
    plane.rows = frame->height;
    // Only rows that lie wholly inside the frame's buffer are read.
    const AVBufferRef *buffer = frame->buf[0];
    if (buffer && plane.data >= buffer->data && plane.data < buffer->data + buffer->size) {
        const qint64 available = buffer->data + buffer->size - plane.data;
        if (available < plane.rowBytes)
            plane.rows = 0;
        else
            plane.rows = qMin(plane.rows, (available - plane.rowBytes) / plane.stride + 1);
    }
    return plane;
}

enum class Verdict { Accept, Skip };

// Judges a picture by the brightness of its first plane (the luma plane of YUV pictures), read
// as width x height bytes, every third byte: a picture whose top sixth is as bright as the whole
// is uniform, and one whose mean lies outside 49..239 is too dark or too bright. The plane is
// read row by row without the padding at the end of each row, so that the padding neither
// darkens the mean nor is read past the end of the plane.
Verdict judgePicture(const AVFrame *frame)
{
    const PlaneRows plane = firstPlaneRows(frame);
    // Formats with less than one byte per pixel in the first plane hold fewer than
    // width x height bytes there.
    const qint64 n = qMin(qint64(frame->width) * frame->height, plane.rowBytes * plane.rows);
    if (n <= 0)
        return Verdict::Skip;
    qint64 sum = 0;
    qint64 count = 0;
    qint64 yHalf = -1;
    for (qint64 i = 0; i < n; i += 3) {
        sum += plane.data[(i / plane.rowBytes) * plane.stride + i % plane.rowBytes];
        ++count;
        if (yHalf < 0 && i > n / 6)
            yHalf = sum / count;
    }
    const qint64 yValue = sum / count;
    // A picture of a few pixels has no byte past its top sixth: it counts as uniform.
    if (yHalf < 0)
        yHalf = yValue;
    if (yHalf == yValue)
        return Verdict::Skip;
    if (yValue >= 49 && yValue <= 239)
        return Verdict::Accept;
    return Verdict::Skip;
}

enum class Outcome { Found, More, Failed };

// Takes every picture the decoder has ready and judges it; frame holds the accepted one.
Outcome receivePictures(AVCodecContext *decoder, AVFrame *frame, Search &search)
{
    for (;;) {
        const int result = ff().avcodec_receive_frame(decoder, frame);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return Outcome::More;
        if (result < 0)
            return Outcome::Failed;
        search.note(frame);
        if (judgePicture(frame) == Verdict::Accept)
            return Outcome::Found;
        ff().av_frame_unref(frame);
        if (search.exhausted())
            return Outcome::Failed;
    }
}

// Sends one packet (null: the end of the stream) and judges what it yields.
Outcome decodePacket(AVCodecContext *decoder, const AVPacket *packet, AVFrame *frame,
                     Search &search)
{
    int result = ff().avcodec_send_packet(decoder, packet);
    if (result == AVERROR(EAGAIN)) {
        // The decoder wants its pictures taken before it accepts more input.
        const Outcome outcome = receivePictures(decoder, frame, search);
        if (outcome != Outcome::More)
            return outcome;
        result = ff().avcodec_send_packet(decoder, packet);
    }
    if (result < 0 && result != AVERROR_EOF)
        return Outcome::Failed;
    return receivePictures(decoder, frame, search);
}

QImage toRgbImage(const AVFrame *picture)
{
    const int width = picture->width;
    const int height = picture->height;
    std::unique_ptr<SwsContext, ScalerFreer> scaler(
        ff().sws_getCachedContext(nullptr, width, height, AVPixelFormat(picture->format), width,
                             height, AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler)
        return QImage();
    Frame rgb(ff().av_frame_alloc());
    if (!rgb)
        return QImage();
    rgb->width = width;
    rgb->height = height;
    rgb->format = AV_PIX_FMT_RGB24;
    if (ff().av_frame_get_buffer(rgb.get(), 0) < 0)
        return QImage();
    if (ff().sws_scale(scaler.get(), picture->data, picture->linesize, 0, height, rgb->data,
                  rgb->linesize)
        <= 0)
        return QImage();
    // The copy owns its pixels once the frame is freed.
    return QImage(rgb->data[0], width, height, rgb->linesize[0], QImage::Format_RGB888).copy();
}

} // namespace

QImage firstVideoFrame(const std::string &path, qint64 timestamp)
{
    VideoSource source;
    if (!openVideo(path, source))
        return QImage();
    if (ff().avformat_seek_file(source.input.get(), -1, -32768, timestamp, 32767, 0) < 0)
        return QImage();

    Frame frame(ff().av_frame_alloc());
    Packet packet(ff().av_packet_alloc());
    if (!frame || !packet)
        return QImage();

    Search search;
    search.timeBase = source.input->streams[source.streamIndex]->time_base;
    Outcome outcome = Outcome::More;
    while (outcome == Outcome::More) {
        const int result = ff().av_read_frame(source.input.get(), packet.get());
        if (result < 0) {
            // At the end of the file the decoder still holds pictures it has not given out yet.
            if (result == AVERROR_EOF)
                outcome = decodePacket(source.decoder.get(), nullptr, frame.get(), search);
            break;
        }
        if (packet->stream_index == source.streamIndex)
            outcome = decodePacket(source.decoder.get(), packet.get(), frame.get(), search);
        ff().av_packet_unref(packet.get());
    }
    // Thumbnails of a whole folder of videos come through here: the search is told only to
    // whoever asks for the model's debug messages.
    if (outcome != Outcome::Found) {
        qCDebug(lcModel) << "No usable picture in" << QString::fromStdString(path) << "after"
                         << search.frameCount << "decoded pictures";
        return QImage();
    }
    qCDebug(lcModel) << "Picture" << search.frameCount << "of" << QString::fromStdString(path)
                     << "is the first usable one";
    return turned(toRgbImage(frame.get()),
                  displayQuarterTurns(source.input->streams[source.streamIndex]));
}

QSize videoFrameSize(const std::string &path)
{
    VideoSource source;
    if (!openVideo(path, source))
        return QSize(-1, -1);
    const QSize size(source.decoder->width, source.decoder->height);
    return displayQuarterTurns(source.input->streams[source.streamIndex]) % 2 ? size.transposed()
                                                                              : size;
}
