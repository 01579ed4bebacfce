#pragma once

#include <QtGlobal>

// Where the engine's sound goes: interleaved 16-bit samples at the rate and channel count set
// before open. The process-wide output is a Qt Multimedia sink (instance); a test gives the
// engine one of its own.
class XAudioPlay
{
public:
    virtual ~XAudioPlay() = default;

    // False when no device takes the sound (a server, CI): the engine then plays the pictures
    // alone.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual void clear() = 0;
    // Milliseconds written but not played yet.
    virtual qint64 pendingMs() = 0;
    virtual bool write(const uchar *data, int size) = 0;
    virtual int bytesFree() = 0;
    virtual void setPause(bool paused) = 0;
    virtual void setVolume(double volume) = 0;
    virtual double volume() = 0;

    static XAudioPlay *instance();

    int sampleRate = 44100;
    int sampleSize = 16;
    int channels = 2;
};
