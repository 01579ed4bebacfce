#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>

class DeviceAvio;
struct AVCodecParameters;
struct AVFormatContext;
struct AVPacket;

// The engine's demuxer: opens a video from a file or from bytes in memory through libavformat,
// reading through the program's own file (so that only a regular file is ever read), picks the
// best video and sound streams and hands out their packets with time stamps in milliseconds. A
// file of sound alone (no video stream, or only a cover picture) opens too: it has no pictures.
// Every operation takes the one mutex, so the demux thread and the GUI thread may both call.
class XDemux
{
public:
    XDemux();
    virtual ~XDemux();

    // False, with the reason logged, for anything that is no playable video or sound: a missing
    // path, a FIFO or device, a list or playlist, a picture, a file with neither video nor sound,
    // or a video larger than the reader limits allow.
    virtual bool openFile(const QString &path);
    virtual bool openData(const QByteArray &bytes);
    // The next packet of any stream (the caller frees it with av_packet_free), null at the end
    // of the input or on a read error (atEnd tells them apart).
    virtual AVPacket *read();
    // Goes to the key frame at or before pos, a fraction 0..1 of the length.
    virtual bool seek(double pos);
    // Goes to the key frame at or before ms.
    bool seekMs(qint64 ms);
    virtual bool isAudio(const AVPacket *packet) const;
    virtual bool isVideo(const AVPacket *packet) const;
    // Copies for a decoder, which frees them; null without that stream.
    virtual AVCodecParameters *copyVideoParameters();
    virtual AVCodecParameters *copyAudioParameters();
    virtual void clear();
    virtual void close();

    bool isOpen() const;
    bool atEnd() const;
    qint64 totalMs() const;
    int width() const;
    int height() const;
    int sampleRate() const;
    int channels() const;
    bool hasAudio() const;
    bool hasVideo() const;
    // One picture's length in milliseconds from the stream's frame rate; 0 when not known.
    int frameMs() const;

private:
    bool open(const QString &name, std::unique_ptr<DeviceAvio> io);
    void closeLocked();

    mutable std::mutex m_mutex;
    AVFormatContext *m_formatContext = nullptr;
    std::unique_ptr<DeviceAvio> m_io;
    qint64 m_totalMs = 0;
    qint64 m_startMs = 0;
    int m_width = 0;
    int m_height = 0;
    int m_sampleRate = 0;
    int m_channels = 0;
    int m_frameMs = 0;
    int m_videoStream = -1;
    int m_audioStream = -1;
    bool m_atEnd = false;
};
