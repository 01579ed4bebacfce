#include "model/media/jpeg/jpegwarnings.h"

#include <QIODevice>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <dlfcn.h>

// jpeglib.h needs the standard I/O declarations first. jerror.h names the messages, and comes
// after jpeglib.h: the library's configuration, which jpeglib.h reads, decides which messages
// there are, and so the number of each.
#include <jpeglib.h>
// (kept apart so that the order stays)
#include <jerror.h>
// The marker reader's count of bytes skipped, which the library keeps where applications may
// look (its own words), after jpeglib.h too.
#include <jpegint.h>

namespace {

thread_local JpegWarnings *t_watch = nullptr;

using StdError = jpeg_error_mgr *(*)(jpeg_error_mgr *);
using EmitMessage = void (*)(j_common_ptr, int);

// The library's own emit_message, which prints the first warning and counts them all. Every
// error manager the library makes gets the same one.
std::atomic<EmitMessage> g_libraryEmit{nullptr};

StdError libraryStdError()
{
    static const auto function = reinterpret_cast<StdError>(dlsym(RTLD_NEXT, "jpeg_std_error"));
    return function;
}

void emitMessage(j_common_ptr info, int level)
{
    JpegWarnings::noteMessage(info, level);
    if (const EmitMessage library = g_libraryEmit.load(std::memory_order_relaxed))
        library(info, level);
}

// The warning means picture data filled in or skipped, whatever the file holds around it. Bytes
// skipped before a marker are damage by where they lie and what they are, the end of the data
// only where the picture is unfinished there or arithmetic-coded (noteMessage); notes on the
// headers never.
bool fillsInData(int code)
{
    switch (code) {
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION:
        return true;
    default:
        return false;
    }
}

// Every component of the picture came in a scan. Only after the first scan has begun.
bool everyComponentScanned(const jpeg_decompress_struct &decompress)
{
    // libjpeg keeps a component's quantisation table from the first scan that holds it.
    for (int c = 0; c < decompress.num_components; ++c) {
        if (!decompress.comp_info[c].quant_table)
            return false;
    }
    return true;
}

// Every coefficient of a progressive picture was refined to its last bit.
bool everyCoefficientRefined(const jpeg_decompress_struct &decompress)
{
    if (!decompress.progressive_mode || !decompress.coef_bits)
        return true;
    for (int c = 0; c < decompress.num_components; ++c) {
        const int *bits = decompress.coef_bits[c];
        if (std::any_of(bits, bits + DCTSIZE2, [](int bit) { return bit != 0; }))
            return false;
    }
    return true;
}

// The program's own words for damage libjpeg does not notice: no message of the library's has
// these numbers.
constexpr int kNoScanForComponent = -1;
constexpr int kZerosReadAsPicture = -2;

// The message marks the reading of a marker after a scan's data, other than the end marker and
// another scan (which the watch follows itself): the data is over.
bool readsMarker(int code)
{
    switch (code) {
    case JTRC_SOF:
    case JTRC_DAC:
    case JTRC_DHT:
    case JTRC_DQT:
    case JTRC_DRI:
    case JTRC_APP0:
    case JTRC_APP14:
    case JTRC_JFIF:
    case JTRC_JFIF_EXTENSION:
    case JTRC_ADOBE:
    case JTRC_MISC_MARKER:
    case JTRC_PARMLESS_MARKER:
        return true;
    default:
        return false;
    }
}

// The state libjpeg's Huffman decoders (sequential and progressive alike) begin with: after the
// library's public part, the bit buffer, its unread bits the low bitsLeft of buffer. The
// library keeps it to itself; what it holds is checked against the data before it is believed
// (unreadHuffmanBits).
struct HuffmanBitBuffer {
    jpeg_entropy_decoder pub;
    size_t buffer;
    int bitsLeft;
};

// The most bits a Huffman decoder's buffer holds.
constexpr int kBitBufferBits = int(sizeof(size_t)) * 8;

// The bits libjpeg's Huffman decoder holds unread, read ahead of its last block, where data holds
// the data bytes before its source's position, the last first (stuffing taken out): -1 where
// what it holds is not those bytes' last bits.
int unreadHuffmanBits(const jpeg_decompress_struct &decompress, const QByteArray &data)
{
    if (decompress.arith_code || !decompress.entropy)
        return -1;
    const auto &state = *reinterpret_cast<const HuffmanBitBuffer *>(decompress.entropy);
    const int bits = state.bitsLeft;
    if (bits < 0 || bits > kBitBufferBits || (bits + 7) / 8 > data.size())
        return -1;
    for (int i = 0; i * 8 < bits; ++i) {
        const int kept = std::min(8, bits - i * 8);
        const unsigned mask = (1u << kept) - 1;
        if (((state.buffer >> (i * 8)) & mask) != (uchar(data[i]) & mask))
            return -1;
    }
    return bits;
}

// count bytes of device from at (fewer where it ends first), its position left where it was.
QByteArray bytesOf(QIODevice &device, qint64 at, qint64 count)
{
    const qint64 back = device.pos();
    QByteArray bytes;
    if (device.seek(at)) {
        bytes.resize(count);
        qint64 got = 0;
        while (got < count) {
            const qint64 step = device.read(bytes.data() + got, count - got);
            if (step <= 0)
                break;
            got += step;
        }
        bytes.resize(got);
    }
    device.seek(back);
    return bytes;
}

// The library's message code with the parameters given, formatted by info's error manager,
// which is left with its own message as it was.
template<typename Parameters>
QString wordsOf(j_common_ptr info, int code, const Parameters &parameters)
{
    jpeg_error_mgr &err = *info->err;
    const int ownCode = err.msg_code;
    const Parameters ownParameters = err.msg_parm;
    err.msg_code = code;
    err.msg_parm = parameters;
    char text[JMSG_LENGTH_MAX] = {};
    err.format_message(info, text);
    err.msg_code = ownCode;
    err.msg_parm = ownParameters;
    return QString::fromLocal8Bit(text);
}

// The first part of the rule for skipped bytes (JpegWarnings::isPadding), which needs no bytes.
bool mayBePadding(int marker, qint64 count)
{
    return !JpegWarnings::isRestartMarker(marker)
           && (marker == JPEG_EOI || count <= JpegWarnings::kMaxPaddingBytes);
}

bool allZero(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == 0; });
}

// count bytes of device from at are there and all zero, its position left where it was. Read a
// piece at a time: zero padding before the end marker may be as long as the file.
bool zeroBytesIn(QIODevice &device, qint64 at, qint64 count)
{
    constexpr qint64 kPiece = 64 * 1024;
    for (qint64 done = 0; done < count;) {
        const qint64 step = std::min(kPiece, count - done);
        const QByteArray piece = bytesOf(device, at + done, step);
        if (piece.size() != step || !allZero(piece))
            return false;
        done += step;
    }
    return true;
}

} // namespace

JpegWarnings::JpegWarnings()
    : m_outer(t_watch)
{
    t_watch = this;
}

JpegWarnings::JpegWarnings(QByteArrayView bytes)
    : JpegWarnings()
{
    m_bytes = bytes;
}

JpegWarnings::JpegWarnings(QIODevice &device)
    : JpegWarnings()
{
    m_device = &device;
}

JpegWarnings::~JpegWarnings()
{
    t_watch = m_outer;
}

bool JpegWarnings::isPadding(int marker, QByteArrayView skipped)
{
    return mayBePadding(marker, skipped.size()) && allZero(skipped);
}

QByteArray JpegWarnings::fileBytes(qint64 at, qint64 count) const
{
    if (m_device)
        return bytesOf(*m_device, at, count);
    if (at < 0 || at > m_bytes.size())
        return {};
    return m_bytes.sliced(at, std::min(count, m_bytes.size() - at)).toByteArray();
}

JpegWarnings::MarkerPlace JpegWarnings::markerPlace(const void *decompressInfo, int marker, bool read) const
{
    const auto &decompress = *static_cast<const jpeg_decompress_struct *>(decompressInfo);
    const jpeg_source_mgr &source = *decompress.src;
    // Where the source's next byte is in the file, past the marker's code where it was read.
    qint64 next = -1;
    if (m_device) {
        const qint64 end = m_device->pos();
        next = end - qint64(source.bytes_in_buffer);
        // Where the data ends, Qt's reader puts in an end marker of its own: the file's own
        // last bytes are then no end marker (a file that ends with one never gets there).
        if (marker == JPEG_EOI && end == m_device->size() && source.bytes_in_buffer == (read ? 0 : 2)
            && bytesOf(*m_device, end - 2, 2) != QByteArrayView("\xff\xd9"))
            return {end, kDataEnd};
    } else if (!m_bytes.isNull()) {
        const auto begin = reinterpret_cast<quintptr>(m_bytes.data());
        const auto at = reinterpret_cast<quintptr>(source.next_input_byte);
        if (at >= begin && at <= begin + quintptr(m_bytes.size()))
            next = qint64(at - begin);
        else if (m_sourceEnded)
            // The source's own end marker, put in where the bytes end.
            return {m_bytes.size(), kDataEnd};
    }
    if (next < 0)
        return {next, marker};
    // Back to the marker's first 0xFF: over its code where it was read, and over the fill bytes
    // before it. Before the code is read the source is at that 0xFF, unless libjpeg had to fill
    // its buffer while reading the marker: it stands then where the new bytes begin, among the
    // fill bytes or at the code. A piece at a time: there may be as many fill bytes as the file
    // has bytes.
    qint64 at = read ? next - 1 : next;
    constexpr qint64 kPiece = 256;
    while (at > 0) {
        const qint64 from = std::max<qint64>(0, at - kPiece);
        const QByteArray piece = fileBytes(from, at - from);
        if (piece.size() != at - from)
            return {-1, marker};
        qsizetype fill = piece.size();
        while (fill > 0 && uchar(piece[fill - 1]) == 0xff)
            --fill;
        at = from + fill;
        if (fill > 0)
            break;
    }
    return {at, marker};
}

bool JpegWarnings::skippedArePadding(const void *decompressInfo, int marker, qint64 count) const
{
    // Nothing is read for bytes that cannot be padding, whether the marker is the file's or not.
    if (!mayBePadding(marker, count))
        return false;
    // The skipped bytes lie just before the marker's first 0xFF (fill bytes are not counted),
    // where the source's next byte is while libjpeg warns.
    const MarkerPlace place = markerPlace(decompressInfo, marker, false);
    if (place.at < count || !mayBePadding(place.marker, count))
        return false;
    if (m_device)
        return zeroBytesIn(*m_device, place.at - count, count);
    return isPadding(place.marker, m_bytes.sliced(place.at - count, count));
}

bool JpegWarnings::readZerosAsPicture(const void *decompressInfo, MarkerPlace place, qint64 count) const
{
    const auto &decompress = *static_cast<const jpeg_decompress_struct *>(decompressInfo);
    if (place.at < count)
        return false;
    // Where the source stood when the last block was decoded: the bytes before it are the data,
    // those the decoder read ahead among them.
    const qint64 stood = place.at - count;
    // The data bytes before it, the last first: enough for a full bit buffer and the zeros to
    // count, every one of them stuffed at worst. A scan's data that is shorter starts after its
    // header in the bytes read, whose last bytes may be zeros too: the bytes before are left out.
    constexpr qsizetype kData = kBitBufferBits / 8 + kMostZerosReadAsPicture + 1;
    constexpr qsizetype kLongestScanHeader = 2 + 6 + 2 * 4;
    const qint64 from = std::max<qint64>(0, stood - 2 * kData - kLongestScanHeader);
    const QByteArray raw = fileBytes(from, stood - from);
    if (raw.size() != stood - from)
        return false;
    qsizetype dataStart = 0;
    const qsizetype header = raw.lastIndexOf(QByteArrayView("\xff\xda"));
    if (header >= 0)
        dataStart = header + 4 > raw.size()
            ? raw.size()
            : std::min(raw.size(), header + 2 + ((qsizetype(uchar(raw[header + 2])) << 8) | uchar(raw[header + 3])));
    QByteArray data;
    for (qsizetype i = raw.size(); i > dataStart && data.size() < kData;) {
        const auto byte = uchar(raw[--i]);
        // A zero after 0xFF (and any fill bytes before that) is the data byte 0xFF.
        if (byte == 0 && i > dataStart && uchar(raw[i - 1]) == 0xff) {
            while (i > dataStart && uchar(raw[i - 1]) == 0xff)
                --i;
            data += char(0xff);
        } else {
            data += char(byte);
        }
    }
    // Whole bytes the Huffman decoder read ahead and left unused: where its buffer is not what
    // the data says, as many as it may hold, so that nothing is taken for picture that may have
    // been read ahead, and nothing at all where no bytes were skipped either (whether any follow
    // the last block is then not known). An arithmetic decoder tells nothing of the kind
    // (zerosReadAsPicture allows for its look-ahead).
    qsizetype unused = 0;
    if (!decompress.arith_code) {
        const int bits = unreadHuffmanBits(decompress, data);
        if (bits < 0 && count == 0)
            return false;
        unused = bits >= 0 ? bits / 8 : kBitBufferBits / 8 - 1;
        // Nothing follows the last block: the data ends where the picture does.
        if (unused == 0 && count == 0)
            return false;
    }
    qsizetype zeros = 0;
    for (qsizetype i = 0; i < data.size() && data[i] == 0; ++i)
        ++zeros;
    // The bytes read ahead, unused, must be zeros too for a run of them to reach the blocks.
    return zeros >= unused && zerosReadAsPicture(zeros - unused);
}

void JpegWarnings::noteMessage(void *commonInfo, int level)
{
    JpegWarnings *const watch = t_watch;
    const auto info = static_cast<j_common_ptr>(commonInfo);
    if (!watch || !info->err || !info->is_decompressor)
        return;
    const auto &decompress = *reinterpret_cast<j_decompress_ptr>(info);
    const int code = info->err->msg_code;
    bool damage = level < 0 && fillsInData(code);
    int words = code;
    auto parameters = info->err->msg_parm;
    if (level < 0 && code == JWRN_HIT_MARKER && decompress.input_scan_number <= 1
        && decompress.input_iMCU_row == 0 && !isRestartMarker(decompress.unread_marker))
        // The data ended (a marker other than a restart marker, the end marker above all, came
        // where a block was still due) within the first row of blocks: nothing comes after it.
        watch->m_nothingDecoded = true;
    // Where a scan's data ends, and how: the marker found there, and the bytes skipped before it.
    bool scanEnds = false;
    int endMarker = 0;
    qint64 skipped = 0;
    if (level >= 0 && code == JTRC_SOS) {
        watch->m_inScanData = true;
    } else if (watch->m_inScanData && (code == JTRC_EOI || (level < 0 && code == JWRN_EXTRANEOUS_DATA
                                                             && !isRestartMarker(parameters.i[1])))) {
        watch->m_inScanData = false;
        scanEnds = true;
        endMarker = code == JTRC_EOI ? JPEG_EOI : parameters.i[1];
        skipped = code == JTRC_EOI ? 0 : parameters.i[0];
    } else if (readsMarker(code)) {
        watch->m_inScanData = false;
    }
    if (level >= 0 && code == JTRC_SOI) {
        watch->m_sourceEnded = false;
        watch->m_inScanData = false;
    } else if (level < 0 && code == JWRN_JPEG_EOF) {
        // libjpeg's own sources say so where the data ends, and put an end marker in. Its
        // arithmetic decoder takes the end of the data for the end of a scan without a word
        // (the coding allows a scan to end so), and goes on with zeros: only the source tells.
        watch->m_sourceEnded = true;
        damage = decompress.arith_code != FALSE;
    } else if (level < 0 && code == JWRN_EXTRANEOUS_DATA) {
        // Stray bytes between the segments before the first scan hold no picture; after that,
        // bytes skipped where a scan's data ends are data the decoder had no use for, unless
        // an encoder padded with them (and the zeros before them are judged below).
        damage = decompress.input_scan_number >= 1
                 && !watch->skippedArePadding(&decompress, info->err->msg_parm.i[1], info->err->msg_parm.i[0]);
    } else if (level >= 0 && code == JTRC_RST && decompress.marker && decompress.marker->discarded_bytes != 0) {
        // The whole bytes left in libjpeg's bit buffer past an interval's last block: it counts
        // them, and warns of them only before the next marker it has to look for.
        damage = true;
        words = JWRN_EXTRANEOUS_DATA;
        parameters.i[0] = int(decompress.marker->discarded_bytes);
        parameters.i[1] = JPEG_RST0 + info->err->msg_parm.i[0];
    } else if (level >= 0 && code == JTRC_EOI && decompress.input_scan_number >= 1) {
        if (!everyComponentScanned(decompress)) {
            // A picture is never whole without a part of its colours, end marker or none.
            damage = true;
            words = watch->m_sourceEnded ? JWRN_JPEG_EOF : kNoScanForComponent;
        } else if (!everyCoefficientRefined(decompress) || decompress.arith_code != FALSE) {
            // A file may end with a progressive picture unrefined only where it ends early; an
            // arithmetic-coded picture may have met its end marker early without a word.
            if (watch->m_sourceEnded) {
                damage = true;
                words = JWRN_JPEG_EOF;
            } else {
                watch->m_unfinished = true;
            }
        }
    }
    if (scanEnds && !damage && !watch->m_damaged) {
        // Padding begins where the picture data ends: zeros the decoder read as blocks before
        // it are a tail of zeros in place of the data's own.
        const MarkerPlace place = watch->markerPlace(&decompress, endMarker, code == JTRC_EOI);
        if (watch->readZerosAsPicture(&decompress, place, skipped)) {
            damage = true;
            words = kZerosReadAsPicture;
            parameters.i[1] = place.marker;
        }
    }
    if (!damage || watch->m_damaged)
        return;
    watch->m_damaged = true;
    if (words == kNoScanForComponent) {
        watch->m_message = QStringLiteral("Corrupt JPEG data: a component of the picture is in no scan");
        return;
    }
    if (words == kZerosReadAsPicture) {
        watch->m_message = parameters.i[1] == kDataEnd
            ? QStringLiteral("Corrupt JPEG data: zero bytes read as picture data where the data ends")
            : QStringLiteral("Corrupt JPEG data: zero bytes read as picture data before marker 0x%1")
                  .arg(parameters.i[1], 2, 16, QLatin1Char('0'));
        return;
    }
    watch->m_message = wordsOf(info, words, parameters);
}

// libjpeg's own entry point, defined here so that the library, and every reader built on it,
// calls this one: the library's error manager with its warnings reported to the watch.
extern "C" jpeg_error_mgr *jpeg_std_error(jpeg_error_mgr *err)
{
    const StdError library = libraryStdError();
    // The program links the library: without its error manager no JPEG could be read at all.
    if (!library)
        qFatal("libjpeg's jpeg_std_error cannot be found");
    jpeg_error_mgr *const made = library(err);
    g_libraryEmit.store(made->emit_message, std::memory_order_relaxed);
    made->emit_message = emitMessage;
    return made;
}
