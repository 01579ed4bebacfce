/*
 * Opens the FFmpeg shared libraries at run time and fills a single FfmpegLibraries with pointers
 * to the functions the program calls. load does this once under a std::once_flag: it opens avutil,
 * swscale, swresample, avcodec and avformat in that order, then looks up each function by name in
 * the library that exports it, stopping at the first failure. The outcome of that one attempt is
 * kept in static storage and handed to every caller: the filled table, or null. Opening and lookup
 * go through SharedLibrary with the model's logging category and one shared consequence text.
 */
#include "model/media/video/ffmpeglibraries.h"

#include "model/logging.h"
#include "platform/sharedlibrary.h"

#include <QLibrary>

#include <mutex>

namespace {

// One text, passed to SharedLibrary on every open and lookup, for what a failure costs.
const char *const consequence = "videos cannot be read";

// Looks up name in library and stores it in target, whose type fixes the signature the pointer is
// given.
template<typename Function>
bool resolve(QLibrary &library, const char *name, Function &target)
{
    return SharedLibrary::resolve(library, name, target, lcModel(), consequence);
}

// The header's major version is passed along with the name, so the library opened is matched to
// the headers the function types come from.
bool openLibrary(QLibrary &library, const char *name, int major)
{
    return SharedLibrary::open(library, name, major, lcModel(), consequence);
}

} // namespace

// Every caller gets the table built by the first call.
const FfmpegLibraries *FfmpegLibraries::load()
{
    // These statics outlive every call, so the pointer returned stays valid for the program's
    // life.
    static FfmpegLibraries functions;
    static bool ok = false;
    // call_once runs the lambda once even when several threads call load together; the others wait
    // until it has finished.
    static std::once_flag once;
    std::call_once(once, [] {
        // Static so that the libraries stay open as long as the pointers taken from them are in
        // use.
        static QLibrary avformat;
        static QLibrary avcodec;
        static QLibrary avutil;
        static QLibrary swscale;
        static QLibrary swresample;
        // In dependency order, so that each finds the ones it needs already there.
        if (!openLibrary(avutil, "avutil", LIBAVUTIL_VERSION_MAJOR)
            || !openLibrary(swscale, "swscale", LIBSWSCALE_VERSION_MAJOR)
            || !openLibrary(swresample, "swresample", LIBSWRESAMPLE_VERSION_MAJOR)
            || !openLibrary(avcodec, "avcodec", LIBAVCODEC_VERSION_MAJOR)
            || !openLibrary(avformat, "avformat", LIBAVFORMAT_VERSION_MAJOR))
            return;
        // The lookups go through a reference to the shared table.
        FfmpegLibraries &f = functions;
        // The && chain stops at the first name not found, leaving ok false; pointers found before
        // it stay in the table but are never handed out.
        ok = resolve(avutil, "av_dict_free", f.av_dict_free)
             && resolve(avutil, "av_dict_get", f.av_dict_get)
             && resolve(avutil, "av_dict_set", f.av_dict_set)
             && resolve(avutil, "av_display_rotation_get", f.av_display_rotation_get)
             && resolve(avutil, "av_frame_alloc", f.av_frame_alloc)
             && resolve(avutil, "av_frame_free", f.av_frame_free)
             && resolve(avutil, "av_frame_get_buffer", f.av_frame_get_buffer)
             && resolve(avutil, "av_frame_unref", f.av_frame_unref)
             && resolve(avutil, "av_image_get_linesize", f.av_image_get_linesize)
             && resolve(swscale, "sws_freeContext", f.sws_freeContext)
             && resolve(swscale, "sws_getCachedContext", f.sws_getCachedContext)
             && resolve(swscale, "sws_scale", f.sws_scale)
             && resolve(avcodec, "av_packet_alloc", f.av_packet_alloc)
             && resolve(avcodec, "av_packet_free", f.av_packet_free)
             && resolve(avcodec, "av_packet_unref", f.av_packet_unref)
             && resolve(avcodec, "avcodec_alloc_context3", f.avcodec_alloc_context3)
             && resolve(avcodec, "avcodec_find_decoder", f.avcodec_find_decoder)
             && resolve(avcodec, "avcodec_flush_buffers", f.avcodec_flush_buffers)
             && resolve(avcodec, "avcodec_free_context", f.avcodec_free_context)
             && resolve(avcodec, "avcodec_open2", f.avcodec_open2)
             && resolve(avcodec, "avcodec_parameters_to_context", f.avcodec_parameters_to_context)
             && resolve(avcodec, "avcodec_receive_frame", f.avcodec_receive_frame)
             && resolve(avcodec, "avcodec_send_packet", f.avcodec_send_packet)
             && resolve(avformat, "av_find_best_stream", f.av_find_best_stream)
             && resolve(avformat, "av_probe_input_buffer2", f.av_probe_input_buffer2)
             && resolve(avformat, "av_read_frame", f.av_read_frame)
             && resolve(avformat, "av_stream_get_side_data", f.av_stream_get_side_data)
             && resolve(avformat, "avformat_alloc_context", f.avformat_alloc_context)
             && resolve(avformat, "avformat_close_input", f.avformat_close_input)
             && resolve(avformat, "avformat_find_stream_info", f.avformat_find_stream_info)
             && resolve(avformat, "avformat_open_input", f.avformat_open_input)
             && resolve(avformat, "avformat_seek_file", f.avformat_seek_file)
             && resolve(avformat, "av_seek_frame", f.av_seek_frame)
             && resolve(avformat, "avformat_flush", f.avformat_flush)
             && resolve(avformat, "avio_alloc_context", f.avio_alloc_context)
             && resolve(avformat, "avio_context_free", f.avio_context_free)
             && resolve(avcodec, "avcodec_parameters_alloc", f.avcodec_parameters_alloc)
             && resolve(avcodec, "avcodec_parameters_copy", f.avcodec_parameters_copy)
             && resolve(avcodec, "avcodec_parameters_free", f.avcodec_parameters_free)
             && resolve(avutil, "av_malloc", f.av_malloc)
             && resolve(avutil, "av_freep", f.av_freep)
             && resolve(avutil, "av_strerror", f.av_strerror)
             && resolve(avutil, "av_image_get_buffer_size", f.av_image_get_buffer_size)
             && resolve(avutil, "av_get_bytes_per_sample", f.av_get_bytes_per_sample)
             && resolve(avutil, "av_channel_layout_default", f.av_channel_layout_default)
             && resolve(avutil, "av_channel_layout_uninit", f.av_channel_layout_uninit)
             && resolve(swresample, "swr_alloc_set_opts2", f.swr_alloc_set_opts2)
             && resolve(swresample, "swr_init", f.swr_init)
             && resolve(swresample, "swr_free", f.swr_free)
             && resolve(swresample, "swr_convert", f.swr_convert)
             && resolve(swresample, "swr_get_out_samples", f.swr_get_out_samples);
    });
    // ok is only set inside call_once, so after a failure no call tries again; each answers null
    // at once.
    return ok ? &functions : nullptr;
}
