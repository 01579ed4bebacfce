#pragma once

struct AVInputFormat;

// The FFmpeg demuxers that a video file name must never reach.
namespace RefusedDemuxers {

// FFmpeg reads still and animated images too, through its image demuxers ("image2",
// "image2pipe", one "<codec>_pipe" per image format, "gif" and "apng"); an image is no video.
bool isImageDemuxer(const AVInputFormat *format);

// Lists and playlists ("ffconcat", HLS, DASH, SDP) are text files that name the media to read:
// what is found through one would belong to another file or a network address, and a list that
// names itself would be opened inside itself until the process runs out of file handles.
bool isListDemuxer(const AVInputFormat *format);

} // namespace RefusedDemuxers
