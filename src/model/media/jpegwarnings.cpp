#include "model/media/jpegwarnings.h"

#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <dlfcn.h>

// jpeglib.h needs the standard I/O declarations first; jerror.h names the messages.
#include <jerror.h>
#include <jpeglib.h>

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
    // Below zero: a warning. Above: tracing, which says nothing of the data.
    if (level < 0)
        JpegWarnings::noteWarning(info);
    if (const EmitMessage library = g_libraryEmit.load(std::memory_order_relaxed))
        library(info, level);
}

// The warning is about the headers alone, or the end marker alone missing (where picture data
// is missing too, the warning that it is follows), and leaves the picture data as the file
// holds it. Every other one means data patched over or skipped: bytes left over before a marker
// included, where a decode that went astray on damaged data ended early.
bool harmless(const jpeg_error_mgr &err)
{
    switch (err.msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_ADOBE_XFORM:
    case JWRN_BOGUS_ICC:
    case JWRN_JFIF_MAJOR:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_TOO_MUCH_DATA:
        return true;
    default:
        return false;
    }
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

void JpegWarnings::noteWarning(void *commonInfo)
{
    JpegWarnings *const watch = t_watch;
    const auto info = static_cast<j_common_ptr>(commonInfo);
    if (!watch || watch->m_damaged || !info->err || harmless(*info->err))
        return;
    watch->m_damaged = true;
    if (info->is_decompressor) {
        const auto decompress = reinterpret_cast<j_decompress_ptr>(info);
        watch->m_nothingDecoded = decompress->input_scan_number <= 1 && decompress->input_iMCU_row == 0;
    }
    char words[JMSG_LENGTH_MAX] = {};
    info->err->format_message(info, words);
    watch->m_message = QString::fromLocal8Bit(words);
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
