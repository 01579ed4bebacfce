/*
 * Declares the QAudioSink-backed sound output. Every public call takes m_mutex, and closeLocked is
 * the variant for a caller that already holds it.
 */
#pragma once

#include "video/ffplayer/xaudioplay.h"

#include <QAudioFormat>

#include <mutex>

class QAudioSink;
class QIODevice;

// The sound output on Qt Multimedia's QAudioSink, written to from the sound decode thread.
class CXAudioPlay : public XAudioPlay
{
public:
    CXAudioPlay() = default;
    ~CXAudioPlay() override;

    bool open() override;
    void close() override;
    void clear() override;
    qint64 pendingMs() override;
    bool write(const uchar *data, int size) override;
    int bytesFree() override;
    void setPause(bool paused) override;
    void setVolume(double volume) override;
    double volume() override;

private:
    void closeLocked();

    std::mutex m_mutex;
    // Owned: created in open and deleted in closeLocked.
    QAudioSink *m_sink = nullptr;
    // Not owned; valid only while m_sink lives.
    QIODevice *m_io = nullptr;
    double m_volume = 1.0;
};
