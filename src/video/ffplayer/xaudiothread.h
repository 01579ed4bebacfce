#pragma once

#include "video/ffplayer/xdecodethread.h"
#include "video/ffplayer/xresample.h"

#include <QByteArray>

class XAudioPlay;
struct AVCodecParameters;

// Decodes the sound packets, converts them to 16-bit samples and writes them to the output as
// it takes them; the clock follows what the output has played, and the thread counts as finished
// once the output has played the end. Without an output the sound is decoded silently, each
// frame in turn when the clock (running on its own) reaches it. After a seek the sound before
// the target is dropped, as the pictures before it are.
class XAudioThread : public XDecodeThread
{
public:
    // output may be null: the sound is then timed, not heard.
    XAudioThread(std::shared_ptr<PlaybackClock> clock, XAudioPlay *output);
    ~XAudioThread() override;

    // Takes over par. False when the sound cannot be decoded or the output takes it not.
    bool open(AVCodecParameters *par, int sampleRate, int channels);
    // The sound goes to an output.
    bool playsSound() const { return m_output != nullptr; }
    void close() override;
    void setPause(bool paused) override;
    void setVolume(double volume);
    double volume() const;

protected:
    void run() override;
    void flushLocked(qint64 targetMs) override;

private:
    XAudioPlay *const m_output;
    XResample m_resample;
    QByteArray m_pcm;
    int m_pcmDone = 0;
    int m_pcmSize = 0;
    qint64 m_pcmPts = 0;
    int m_bytesPerSecond = 0;
    bool m_outputOpen = false;
    // Where the sound decoded so far ends, milliseconds: with an output, the end of the samples
    // written; without one, the end of the last frame, which the clock must reach before the
    // next is decoded. -1 before the first frame after an open or a seek.
    qint64 m_soundEndMs = -1;
    // The target of the last seek until the first sound at or after it is decoded; -1 else.
    qint64 m_seekTarget = -1;
    // What the output's reports never set the clock below: the last seek's target.
    qint64 m_clockFloor = -1;
};
