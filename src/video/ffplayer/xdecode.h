#pragma once

#include <QtGlobal>

#include <mutex>

struct AVCodecContext;
struct AVCodecParameters;
struct AVFrame;
struct AVPacket;

// One decoder of one stream. Time stamps are the demuxer's milliseconds. Thread-safe.
class XDecode
{
public:
    XDecode() = default;
    virtual ~XDecode();
    XDecode(const XDecode &) = delete;
    XDecode &operator=(const XDecode &) = delete;

    // Opens the decoder for par and frees par in every case. Pictures larger than the reader
    // limits are refused by the decoder itself, before it allocates them.
    virtual bool open(AVCodecParameters *par);
    // Sends a packet and frees it; a null packet asks for what the decoder still holds (the end
    // of the stream). False when refused or without a decoder.
    virtual bool send(AVPacket *packet);
    // Sends packet (null: the end of the stream). While the decoder has pictures to give out
    // first it takes nothing: then packet is left as it is and false comes back, to be sent
    // again once the pictures are taken. Otherwise the packet is freed, packet set null, and
    // true comes back (also when the decoder refused it).
    bool sendOrKeep(AVPacket *&packet, bool endOfStream);
    // The next decoded frame (the caller frees it with av_frame_free) or null.
    virtual AVFrame *receive();
    // Forgets everything sent so far (after a seek, and to decode again after the end).
    virtual void flush();
    virtual void close();

    bool isOpen() const;
    // The threads each decoder decodes with: one a core, at most 8.
    static int threadCount();
    // Time stamp of the last frame received, milliseconds.
    qint64 pts() const;

private:
    mutable std::mutex m_mutex;
    AVCodecContext *m_codecContext = nullptr;
    qint64 m_pts = 0;
};
