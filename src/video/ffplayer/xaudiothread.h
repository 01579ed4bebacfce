#pragma once

#include "video/ffplayer/xdecodethread.h"
#include "video/ffplayer/xresample.h"

#include <QByteArray>

class XAudioPlay;
struct AVCodecParameters;

// Decodes the sound packets, converts them to 16-bit samples and writes them to the output as
// it takes them; the clock follows what the output has played.
class XAudioThread : public XDecodeThread
{
public:
    XAudioThread(std::shared_ptr<PlaybackClock> clock, XAudioPlay *output);
    ~XAudioThread() override;

    // Takes over par. False when the sound cannot be decoded or no device takes it.
    bool open(AVCodecParameters *par, int sampleRate, int channels);
    void close() override;
    void setPause(bool paused) override;
    void flushForSeek(qint64 targetMs) override;
    void setVolume(double volume);
    double volume() const;

protected:
    void run() override;

private:
    XAudioPlay *const m_output;
    XResample m_resample;
    QByteArray m_pcm;
    int m_pcmDone = 0;
    int m_pcmSize = 0;
    qint64 m_pcmPts = 0;
    int m_bytesPerSecond = 0;
    bool m_outputOpen = false;
};
