#include "model/media/jpegwarnings.h"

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

// The warning means picture data filled in or skipped. Every other one leaves the data as the
// file holds it: notes on the headers, and bytes skipped before a marker, which libjpeg reads
// only once every block before the marker has decoded (a data segment that ran short warns
// first that it did, a marker out of place that it was). The end of the data is damage only
// where the picture is unfinished there or arithmetic-coded (noteMessage).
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
// this number.
constexpr int kNoScanForComponent = -1;

bool isRestartMarker(int marker)
{
    return marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7;
}

} // namespace

JpegWarnings::JpegWarnings()
    : m_outer(t_watch)
{
    t_watch = this;
}

JpegWarnings::~JpegWarnings()
{
    t_watch = m_outer;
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
    if (level < 0 && code == JWRN_HIT_MARKER && decompress.input_scan_number <= 1
        && decompress.input_iMCU_row == 0 && !isRestartMarker(decompress.unread_marker))
        // The data ended (a marker other than a restart marker, the end marker above all, came
        // where a block was still due) within the first row of blocks: nothing comes after it.
        watch->m_nothingDecoded = true;
    if (level >= 0 && code == JTRC_SOI) {
        watch->m_sourceEnded = false;
    } else if (level < 0 && code == JWRN_JPEG_EOF) {
        // libjpeg's own sources say so where the data ends, and put an end marker in. Its
        // arithmetic decoder takes the end of the data for the end of a scan without a word
        // (the coding allows a scan to end so), and goes on with zeros: only the source tells.
        watch->m_sourceEnded = true;
        damage = decompress.arith_code != FALSE;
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
    if (!damage || watch->m_damaged)
        return;
    watch->m_damaged = true;
    if (words == kNoScanForComponent) {
        watch->m_message = QStringLiteral("Corrupt JPEG data: a component of the picture is in no scan");
        return;
    }
    // The library formats the message its error manager holds.
    char text[JMSG_LENGTH_MAX] = {};
    info->err->msg_code = words;
    info->err->format_message(info, text);
    info->err->msg_code = code;
    watch->m_message = QString::fromLocal8Bit(text);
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
