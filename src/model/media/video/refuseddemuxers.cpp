/*
 * Decides which FFmpeg demuxers to refuse by comparing a format's short name with fixed lists of
 * names.
 */
#include "model/media/video/refuseddemuxers.h"

#include "model/media/video/ffmpeglibraries.h"

#include <string_view>

namespace RefusedDemuxers {

bool isImageDemuxer(const AVInputFormat *format)
{
    // A null format, or one without a name, reads as an empty name that matches nothing, so it is
    // not refused.
    const std::string_view name = format && format->name ? format->name : "";
    return name == "image2" || name == "image2pipe" || name.ends_with("_pipe") || name == "gif"
           || name == "apng";
}

bool isListDemuxer(const AVInputFormat *format)
{
    const std::string_view name = format && format->name ? format->name : "";
    return name == "concat" || name == "hls" || name == "applehttp" || name == "dash" || name == "sdp";
}

} // namespace RefusedDemuxers
