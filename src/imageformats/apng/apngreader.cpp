/*
 * Decodes animated PNG files frame by frame onto a full-size canvas. parseHeader reads IHDR and
 * the chunks before the picture data, keeping acTL counts and PLTE/tRNS. decodeNext then walks
 * fcTL, IDAT and fdAT chunks from m_headerEnd to gather one frame's data. decodeFramePng wraps
 * that data into a standalone PNG for libpng, and finishFrame composes it onto m_canvas, snapshots
 * the result and applies disposal. Snapshots are kept from frame 0 onward while they fit
 * keptFramesBudget. frameAt serves kept frames directly and otherwise decodes forward, rewinding
 * when an earlier frame that was not kept is asked for.
 */
#include "imageformats/apng/apngreader.h"

#include "imageformats/logging.h"

#include <QImageIOHandler>
#include <QIODevice>
#include <QtEndian>

#include <png.h>
#include <zlib.h>

#include <cmath>
#include <csetjmp>
#include <cstring>

namespace {

// The PNG file signature; decodeFramePng also puts it at the head of each rebuilt frame stream.
constexpr char pngSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
// The PNG format's own ceiling on a chunk's length.
constexpr quint32 maxChunkLength = 0x7fffffff;

// Frame-control codes for what happens to a frame's region after it is shown and how the frame is
// laid over the canvas; parseFrameControl rejects any value above the last named one.
enum DisposeOp : quint8 { DisposeNone = 0, DisposeBackground = 1, DisposePrevious = 2 };
enum BlendOp : quint8 { BlendSource = 0, BlendOver = 1 };

quint32 bigEndian32(const char *data)
{
    return qFromBigEndian<quint32>(data);
}

quint16 bigEndian16(const char *data)
{
    return qFromBigEndian<quint16>(data);
}

// Wraps data into a complete chunk: a 4-byte big-endian length, the 4-byte type, the data, then a
// CRC-32 over type and data. The result is always 12 bytes longer than data, so an empty IEND
// becomes 12 bytes.
QByteArray chunkBytes(const char *type, const QByteArray &data)
{
    QByteArray out;
    out.reserve(data.size() + 12);
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    out.append(length, 4);
    out.append(type, 4);
    out.append(data);
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    char crcBytes[4];
    qToBigEndian<quint32>(quint32(crc), crcBytes);
    out.append(crcBytes, 4);
    return out;
}

// Reads exactly length bytes in bounded pieces, so a declared length never turns into one
// allocation larger than what the device really holds.
bool readExactly(QIODevice *device, qint64 length, QByteArray *out)
{
    out->clear();
    // Reads are at most 1 MiB each. A chunk claiming 100 MiB on a 2 MiB file fails once a read
    // comes back empty, instead of reserving 100 MiB up front.
    constexpr qint64 piece = 1 << 20;
    while (out->size() < length) {
        const QByteArray part = device->read(qMin(piece, length - out->size()));
        // An empty read means the device ran out or failed, so a chunk cut short is reported
        // rather than padded.
        if (part.isEmpty())
            return false;
        out->append(part);
    }
    return true;
}

// The in-memory stream libpng reads a rebuilt frame from: the bytes and how far the read has got.
struct MemorySource
{
    const QByteArray *bytes;
    qsizetype position = 0;
};

// libpng's read callback. A request past the end raises a libpng error, which failDecode turns
// into the jump back to decodeFramePng's setjmp.
void readFromMemory(png_structp png, png_bytep data, png_size_t length)
{
    auto *source = static_cast<MemorySource *>(png_get_io_ptr(png));
    if (qsizetype(length) > source->bytes->size() - source->position)
        png_error(png, "read past the end of the frame");
    std::memcpy(data, source->bytes->constData() + source->position, length);
    source->position += qsizetype(length);
}

// Warnings are ignored; only errors stop a decode.
void warnSilently(png_structp, png_const_charp) {}

// libpng's error handler: jumps to the setjmp in decodeFramePng, which frees the structs and
// returns a null image.
void failDecode(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

} // namespace

// Converts seconds to whole milliseconds, rounded: 1/30 s gives 33 and 0.1 s gives 100.
int ApngReader::ApngFrame::delayMs() const
{
    return int(std::lround(delay * 1000.0));
}

ApngReader::ApngReader() = default;
ApngReader::~ApngReader() = default;

bool ApngReader::hasPngSignature(QIODevice *device)
{
    if (!device)
        return false;
    // peek leaves the bytes in the device, so the reader that follows still sees the signature.
    const QByteArray head = device->peek(8);
    return head.size() == 8 && std::memcmp(head.constData(), pngSignature, 8) == 0;
}

bool ApngReader::isAnimatedPng(QIODevice *device)
{
    if (!hasPngSignature(device))
        return false;
    if (device->isSequential()) {
        // Only what can be looked at without consuming it.
        const QByteArray head = device->peek(64 * 1024);
        // Starts after the signature. Each chunk takes 8 header bytes, its data and 4 CRC bytes,
        // hence length + 12 to reach the next one.
        qsizetype at = 8;
        while (at + 8 <= head.size()) {
            const quint32 length = bigEndian32(head.constData() + at);
            const QByteArray type = head.mid(at + 4, 4);
            // An acTL before the first IDAT marks an animation. Reaching IDAT first, or an
            // impossible length, ends the search as a still picture.
            if (type == "acTL")
                return true;
            if (type == "IDAT" || length > maxChunkLength)
                return false;
            at += qsizetype(length) + 12;
        }
        return false;
    }
    return outlineOf(device).animated;
}

ApngReader::Outline ApngReader::outlineOf(QIODevice *device)
{
    Outline outline;
    // Walks chunk headers by seeking from one to the next without reading their data, and puts the
    // device back at start when done.
    const qint64 start = device->pos();
    const qint64 end = device->size();
    qint64 at = start + 8;
    bool pictureData = false;
    while (device->seek(at)) {
        const QByteArray header = device->read(8);
        if (header.size() < 8)
            break;
        const quint32 length = bigEndian32(header.constData());
        const QByteArray type = header.mid(4, 4);
        const bool data = type == "IDAT";
        // A length that runs past the device's end. For example, a chunk at 100 with the end at
        // 150 leaves only 42 data bytes, so a length of 60 cannot be held.
        if (length > maxChunkLength || qint64(length) > end - at - 8) {
            // Picture data cut short is read up to the cut; nothing after it is in the file.
            outline.declaresMoreThanHeld = !data;
            break;
        }
        // An acTL counts only before picture data; one after the first IDAT does not make the file
        // animated.
        if (type == "acTL" && !pictureData)
            outline.animated = true;
        if (type == "IEND")
            break;
        pictureData = pictureData || data;
        at += qint64(length) + 12;
    }
    device->seek(start);
    return outline;
}

// Reads the chunk at position into chunk and sets chunk->end to the offset just after its CRC.
// Fails on a short read, an impossible length, a length past the device's end or a CRC mismatch.
bool ApngReader::readChunk(qint64 position, Chunk *chunk) const
{
    if (!m_device->isSequential() && !m_device->seek(position))
        return false;
    const QByteArray header = m_device->read(8);
    if (header.size() < 8)
        return false;
    const quint32 length = bigEndian32(header.constData());
    if (length > maxChunkLength)
        return false;
    // length + 4 covers the data and the CRC, which must fit in what follows the 8-byte header.
    if (!m_device->isSequential() && qint64(length) + 4 > m_device->size() - position - 8)
        return false;
    chunk->type = header.mid(4, 4);
    if (!readExactly(m_device, qint64(length), &chunk->data))
        return false;
    const QByteArray crcBytes = m_device->read(4);
    if (crcBytes.size() < 4)
        return false;
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(chunk->type.constData()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(chunk->data.constData()),
                uInt(chunk->data.size()));
    if (quint32(crc) != bigEndian32(crcBytes.constData()))
        return false;
    // For example, a chunk at 33 with 13 data bytes ends at 58.
    chunk->end = position + 12 + length;
    return true;
}

bool ApngReader::openStream(QIODevice *device)
{
    // The same device returns the earlier result without parsing again, so the open that starts
    // every handler call costs nothing after the first.
    if (device == m_device && m_device)
        return m_opened;
    // Frames are read again from the device when they are asked for a second time, so the
    // device must be able to seek.
    if (!hasPngSignature(device) || device->isSequential())
        return false;
    m_device = device;
    m_opened = parseHeader();
    return m_opened;
}

bool ApngReader::parseHeader()
{
    // The kept frames and their byte count start afresh.
    m_frames.clear();
    m_keptBytes = 0;
    m_keeping = true;
    // The first chunk follows the 8-byte signature and must be a 13-byte IHDR.
    qint64 position = m_device->pos() + 8;
    Chunk chunk;
    if (!readChunk(position, &chunk) || chunk.type != "IHDR" || chunk.data.size() != 13)
        return false;
    m_ihdr = chunk.data;
    const quint32 width = bigEndian32(m_ihdr.constData());
    const quint32 height = bigEndian32(m_ihdr.constData() + 4);
    // Sizes are limited to what fits in int, as QSize needs.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff)
        return false;
    m_size = QSize(int(width), int(height));
    position = chunk.end;

    bool sawFrameControl = false;
    quint32 declaredFrames = 0;
    // Walks the chunks before the picture data. acTL gives the frame and play counts. PLTE and
    // tRNS are kept as rebuilt chunks because every frame's standalone PNG needs them.
    for (;;) {
        const qint64 chunkStart = position;
        if (!readChunk(position, &chunk))
            return false;
        position = chunk.end;
        if (chunk.type == "IDAT" || chunk.type == "IEND") {
            // The frame data begins here; it is read again when the first frame is decoded.
            m_headerEnd = chunkStart;
            break;
        }
        // An fcTL before any IDAT means the default image is frame 0 of the animation.
        if (chunk.type == "fcTL") {
            sawFrameControl = true;
            m_headerEnd = chunkStart;
            break;
        }
        if (chunk.type == "acTL" && chunk.data.size() == 8) {
            declaredFrames = bigEndian32(chunk.data.constData());
            m_playCount = bigEndian32(chunk.data.constData() + 4);
        } else if (chunk.type == "PLTE" || chunk.type == "tRNS") {
            m_sharedChunks.append(chunkBytes(chunk.type.constData(), chunk.data));
        }
    }
    // A frame count of 0 or beyond what a file can hold is no animation: the default image is
    // shown as a still picture.
    m_animated = declaredFrames > 0 && declaredFrames <= 0x7fffffff;
    // With acTL but no fcTL before the picture data, the default image is only a fallback for
    // still viewers and is skipped.
    m_firstFrameHidden = m_animated && !sawFrameControl;
    m_frameCount = m_animated ? declaredFrames : 1;
    // For example, if acTL promises 10 frames but only 4 fcTL chunks follow, countFrames lowers
    // the count to 4.
    if (m_animated)
        countFrames();

    QImage canvas;
    // The full-size canvas every frame is composed on must be allocatable under the readers'
    // limit; otherwise the file is refused.
    if (!QImageIOHandler::allocateImage(m_size, QImage::Format_ARGB32, &canvas)) {
        qCWarning(lcFormats) << "ApngReader: canvas too large:" << m_size;
        return false;
    }
    m_canvas = canvas;
    rewind();
    return true;
}

// The acTL count is a promise the file may not keep: the frame controls present bound it, so
// that the number of frames reported is what can be shown.
void ApngReader::countFrames()
{
    if (m_device->isSequential())
        return;
    uint controls = 0;
    qint64 at = m_headerEnd;
    // Stops after as many fcTL chunks as were promised; chunk data is skipped by seeking.
    while (controls < m_frameCount && m_device->seek(at)) {
        const QByteArray header = m_device->read(8);
        if (header.size() < 8)
            break;
        const quint32 length = bigEndian32(header.constData());
        if (length > maxChunkLength)
            break;
        const QByteArray type = header.mid(4, 4);
        if (type == "fcTL")
            ++controls;
        else if (type == "IEND")
            break;
        at += qint64(length) + 12;
    }
    // For example, 10 declared with 4 found gives 4, and 0 found still gives 1, so the frame count
    // is never 0.
    m_frameCount = qMax(1u, qMin(m_frameCount, controls));
}

// Puts decoding back at the first frame: the read position, the expected sequence number, the
// carried-over frame control and the canvas all start fresh, while kept frames stay.
void ApngReader::rewind()
{
    m_position = m_headerEnd;
    m_expectedSequence = 0;
    m_nextFrame = 0;
    m_ended = false;
    m_havePending = false;
    m_canvas.fill(Qt::transparent);
    m_lastFrame = ApngFrame();
}

// Frames decoded within the budget come straight from m_frames. A later frame is decoded forward
// from m_nextFrame, and an earlier frame that was not kept forces a rewind and a decode from frame
// 0. Any failure along the way gives an empty frame.
ApngReader::ApngFrame ApngReader::frameAt(int i)
{
    if (!m_opened || i < 0 || uint(i) >= m_frameCount)
        return {};
    if (i < m_frames.size())
        return m_frames.at(i);
    if (i < m_nextFrame) {
        // Decoded once, but beyond the memory budget: start again.
        if (m_device->isSequential())
            return {};
        rewind();
    }
    // Each decodeNext composes one more frame, so after the loop m_lastFrame is frame i. For
    // example, with m_nextFrame at 2 and i at 4, three frames are decoded.
    while (m_nextFrame <= i) {
        if (!decodeNext())
            return {};
    }
    return m_lastFrame;
}

bool ApngReader::parseFrameControl(const QByteArray &data, FrameControl *control)
{
    // The layout is sequence number, width, height, x and y (4 bytes each), delay numerator and
    // denominator (2 bytes each), then dispose and blend (1 byte each), 26 bytes in all. The
    // sequence number is shared with fdAT chunks and must rise by one each time.
    if (data.size() != 26 || bigEndian32(data.constData()) != m_expectedSequence)
        return false;
    ++m_expectedSequence;
    control->width = bigEndian32(data.constData() + 4);
    control->height = bigEndian32(data.constData() + 8);
    control->x = bigEndian32(data.constData() + 12);
    control->y = bigEndian32(data.constData() + 16);
    control->delayNum = bigEndian16(data.constData() + 20);
    control->delayDen = bigEndian16(data.constData() + 22);
    control->dispose = quint8(data.at(24));
    control->blend = quint8(data.at(25));
    // The region must lie wholly inside the canvas, because painting and disposal write into it
    // without further checks. The sums are 64-bit: x = 4294967290 with width 10 would wrap to 4 in
    // 32 bits and pass.
    const bool inside = control->width > 0 && control->height > 0
                        && quint64(control->x) + control->width <= quint64(m_size.width())
                        && quint64(control->y) + control->height <= quint64(m_size.height());
    return inside && control->dispose <= DisposePrevious && control->blend <= BlendOver;
}

// Collects one frame's chunks from m_position and hands them to finishFrame. A frame ends at the
// next frame's fcTL, at IEND, or at a damaged or missing chunk. The next frame's fcTL, already
// read by then, is carried over in m_pending.
bool ApngReader::decodeNext()
{
    if (m_ended)
        return false;
    if (!m_device->isSequential() && !m_device->seek(m_position))
        return false;
    FrameControl control = m_pending;
    bool haveControl = m_havePending;
    // A still picture has no frame controls, so it is one frame covering the whole canvas.
    if (!m_animated) {
        control.width = quint32(m_size.width());
        control.height = quint32(m_size.height());
        haveControl = true;
    }
    QByteArray data;
    Chunk chunk;
    for (;;) {
        if (!readChunk(m_position, &chunk)) {
            // Damage or a cut-off file: what has been collected may still make a whole frame.
            m_ended = true;
            return haveControl && !data.isEmpty() && finishFrame(control, data);
        }
        m_position = chunk.end;
        if (chunk.type == "IDAT") {
            // Without a frame control before it, the default image is not part of the
            // animation and is not decoded at all.
            if (haveControl && (!m_animated || m_nextFrame == 0))
                data.append(chunk.data);
        } else if (chunk.type == "fdAT" && m_animated) {
            // fdAT data starts with a 4-byte sequence number that is stripped; the rest is
            // compressed data like an IDAT's. An fdAT out of order or without a frame control ends
            // decoding.
            if (!haveControl || chunk.data.size() < 4
                || bigEndian32(chunk.data.constData()) != m_expectedSequence) {
                m_ended = true;
                return false;
            }
            ++m_expectedSequence;
            data.append(chunk.data.constData() + 4, chunk.data.size() - 4);
        } else if (chunk.type == "fcTL" && m_animated) {
            FrameControl next;
            const bool valid = parseFrameControl(chunk.data, &next);
            // Data already gathered means this fcTL starts the next frame, so it is kept for the
            // next call and the current frame is finished. An invalid fcTL still lets the current
            // frame finish but ends decoding after it.
            if (haveControl && !data.isEmpty()) {
                m_pending = next;
                m_havePending = valid;
                if (!valid)
                    m_ended = true;
                return finishFrame(control, data);
            }
            if (!valid) {
                m_ended = true;
                return false;
            }
            // No data yet, so this fcTL is the control of the frame being gathered.
            control = next;
            haveControl = true;
        } else if (chunk.type == "IEND") {
            m_ended = true;
            return haveControl && !data.isEmpty() && finishFrame(control, data);
        }
    }
}

QImage ApngReader::decodeFramePng(const FrameControl &control, const QByteArray &data) const
{
    // Rebuilds the frame as a standalone PNG: the file's IHDR with the frame's width and height,
    // the shared PLTE and tRNS, the gathered data as one IDAT, and an empty IEND.
    QByteArray ihdr = m_ihdr;
    qToBigEndian<quint32>(control.width, ihdr.data());
    qToBigEndian<quint32>(control.height, ihdr.data() + 4);
    QByteArray stream(pngSignature, 8);
    stream.append(chunkBytes("IHDR", ihdr));
    for (const QByteArray &shared : m_sharedChunks)
        stream.append(shared);
    stream.append(chunkBytes("IDAT", data));
    stream.append(chunkBytes("IEND", {}));

    QImage frame;
    // The frame buffer is allocated under the readers' allocation limit before libpng is set up.
    if (!QImageIOHandler::allocateImage(QSize(int(control.width), int(control.height)),
                                        QImage::Format_ARGB32, &frame))
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failDecode,
                                             warnSilently);
    if (!png) {
        qCCritical(lcFormats) << "failed to create png struct";
        return {};
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        qCCritical(lcFormats) << "failed to create info struct";
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {};
    }
    MemorySource source{&stream};
    QList<png_bytep> rows(frame.height());
    // Everything the jump can skip over is made before setjmp.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return {};
    }
    png_set_read_fn(png, &source, readFromMemory);
    // libpng refuses any image wider or taller than the frame buffer.
    png_set_user_limits(png, control.width, control.height);
    png_read_info(png, info);
    // Brings every colour type to 8-bit RGB with alpha: palettes, low bit depths and tRNS are
    // expanded, 16-bit samples are cut to 8, and grey is turned into RGB.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Bytes B, G, R, A read as one little-endian 32-bit word give 0xAARRGGBB, the QRgb layout of
    // Format_ARGB32. A filler alpha of 0xff makes pixels without alpha opaque.
    png_set_bgr(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
#else
    png_set_add_alpha(png, 0xff, PNG_FILLER_BEFORE);
    png_set_swap_alpha(png);
#endif
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Anything other than 4 bytes per pixel would misread or overrun the scanlines, so it ends the
    // decode through failDecode.
    if (png_get_rowbytes(png, info) != size_t(frame.width()) * 4)
        png_error(png, "unexpected row size");
    for (int y = 0; y < frame.height(); ++y)
        rows[y] = frame.scanLine(y);
    // png_read_image fills every row, running all interlace passes.
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return frame;
}

// Decodes one frame, composes it onto the canvas, snapshots the canvas as the shown frame and
// keeps the snapshot if the budget allows. It then applies disposal so the canvas is ready for the
// next frame. A frame that fails to decode ends the animation.
bool ApngReader::finishFrame(const FrameControl &given, const QByteArray &data)
{
    FrameControl control = given;
    const QImage frame = decodeFramePng(control, data);
    if (frame.isNull()) {
        m_ended = true;
        return false;
    }
    // The first frame has nothing beneath it to blend with or restore to, so it is copied in and a
    // restore becomes a clear.
    if (m_nextFrame == 0) {
        control.blend = BlendSource;
        if (control.dispose == DisposePrevious)
            control.dispose = DisposeBackground;
    }
    QImage previous;
    // DisposePrevious needs the canvas as it was before this frame, restored after the snapshot.
    if (control.dispose == DisposePrevious)
        previous = m_canvas.copy();
    if (control.blend == BlendOver)
        paintOver(frame, control);
    else
        paintSource(frame, control);

    // A zero denominator counts as 100: delayNum 5 with denominator 0 gives 0.05 s, or 50 ms. A
    // still picture gets delay 0.
    const int denominator = control.delayDen == 0 ? 100 : control.delayDen;
    m_lastFrame = ApngFrame(m_canvas.copy(), m_animated ? double(control.delayNum) / denominator
                                                        : 0.0);
    ++m_nextFrame;
    // Snapshots are kept only as an unbroken run from frame 0. After a rewind, frames decoded
    // again are not appended twice, and once a frame would exceed the budget no later frame is
    // kept.
    if (m_keeping && m_frames.size() == m_nextFrame - 1) {
        const qint64 bytes = m_lastFrame.sizeInBytes();
        if (m_keptBytes + bytes <= keptFramesBudget) {
            m_frames.append(m_lastFrame);
            m_keptBytes += bytes;
        } else {
            m_keeping = false;
        }
    }

    // Disposal comes after the snapshot, so it only changes the canvas the next frame is painted
    // on. DisposeBackground clears the region to transparent black.
    if (control.dispose == DisposePrevious) {
        m_canvas = previous;
    } else if (control.dispose == DisposeBackground) {
        for (quint32 r = 0; r < control.height; ++r) {
            auto *line = reinterpret_cast<QRgb *>(m_canvas.scanLine(int(control.y + r)));
            std::fill(line + control.x, line + control.x + control.width, QRgb(0));
        }
    }
    return true;
}

// BlendSource replaces the region's pixels, transparent ones included.
void ApngReader::paintSource(const QImage &frame, const FrameControl &control)
{
    for (quint32 r = 0; r < control.height; ++r) {
        const auto *source = reinterpret_cast<const QRgb *>(frame.constScanLine(int(r)));
        auto *target = reinterpret_cast<QRgb *>(m_canvas.scanLine(int(control.y + r)));
        std::memcpy(target + control.x, source, size_t(control.width) * 4);
    }
}

// BlendOver composes straight alpha. Opaque source pixels replace the canvas, fully transparent
// ones leave it unchanged, and over a transparent canvas pixel the source is copied as is.
void ApngReader::paintOver(const QImage &frame, const FrameControl &control)
{
    for (quint32 r = 0; r < control.height; ++r) {
        const auto *source = reinterpret_cast<const QRgb *>(frame.constScanLine(int(r)));
        auto *target = reinterpret_cast<QRgb *>(m_canvas.scanLine(int(control.y + r)))
                       + control.x;
        for (quint32 c = 0; c < control.width; ++c) {
            const QRgb s = source[c];
            const uint a = qAlpha(s);
            if (a == 255) {
                target[c] = s;
                continue;
            }
            if (a == 0)
                continue;
            const QRgb d = target[c];
            const uint da = qAlpha(d);
            if (da == 0) {
                target[c] = s;
                continue;
            }
            // Weights are in 255ths squared. For source alpha 128 over an opaque canvas, u =
            // 32640, v = 32385 and sum = 65025. That gives alpha 255, and a source red of 255 over
            // a canvas red of 0 gives red 128.
            const uint u = a * 255;
            const uint v = da * (255 - a);
            const uint sum = u + v;
            target[c] = qRgba(int((qRed(d) * v + qRed(s) * u) / sum),
                              int((qGreen(d) * v + qGreen(s) * u) / sum),
                              int((qBlue(d) * v + qBlue(s) * u) / sum), int(sum / 255));
        }
    }
}
