#pragma once

#include <QtGlobal>

#include <mutex>

struct AVCodecParameters;
struct AVFrame;
struct SwrContext;

// Turns decoded sound into interleaved 16-bit samples at the same rate and channel count.
class XResample
{
public:
    XResample() = default;
    virtual ~XResample();
    XResample(const XResample &) = delete;
    XResample &operator=(const XResample &) = delete;

    // The parameters stay the caller's unless freeParameters.
    virtual bool open(AVCodecParameters *par, bool freeParameters = false);
    virtual void close();
    // Converts frame into out, which holds outSize bytes, and frees the frame. The bytes
    // written; 0 when nothing fits or on failure.
    virtual int resample(AVFrame *frame, uchar *out, int outSize);

private:
    std::mutex m_mutex;
    SwrContext *m_swrContext = nullptr;
    int m_channels = 0;
};
