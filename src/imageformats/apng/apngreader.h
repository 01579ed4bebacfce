#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

class QIODevice;

// Reads an animated PNG frame by frame. The reader walks the chunks itself (acTL, fcTL, fdAT),
// hands each frame to libpng as a stand-alone PNG stream, and composites the frames onto a
// full-size canvas following their dispose and blend operations. Frames are decoded only as far
// as a request needs; composited frames are kept up to a memory budget, and a frame beyond it is
// decoded again from the start when it is asked for a second time.
class ApngReader
{
public:
    // A composited canvas and how long it is shown, in seconds.
    class ApngFrame : public QImage
    {
    public:
        ApngFrame() = default;
        ApngFrame(const QImage &image, double delay) : QImage(image), delay(delay) {}
        // The delay rounded to whole milliseconds, halves away from zero.
        int delayMs() const;
        double delay = 0;
    };

    ApngReader();
    ~ApngReader();
    ApngReader(const ApngReader &) = delete;
    ApngReader &operator=(const ApngReader &) = delete;

    // Parses the header of device once (later calls with the same device answer the first
    // result). False without the PNG signature or with a damaged header.
    bool openStream(QIODevice *device);

    bool isAnimated() const { return m_animated; }
    QSize size() const { return m_size; }
    // Frames the animation declares and holds: the smaller of the acTL count and the frame
    // controls in the file (1 for a still PNG).
    uint frameCount() const { return m_frameCount; }
    uint playCount() const { return m_playCount; }

    // Frame i (0-based) of the animation; null when it does not exist or cannot be decoded.
    ApngFrame frameAt(int i);

    // The composited frames kept for replay stay within this many bytes.
    static constexpr qint64 keptFramesBudget = qint64(256) * 1024 * 1024;

    static bool hasPngSignature(QIODevice *device);
    // True when the device holds a PNG whose animation control (acTL) comes before its image
    // data (IDAT), as the APNG format requires; the device position is kept.
    static bool isAnimatedPng(QIODevice *device);
    // What one walk over the chunk headers of a PNG on a device that can seek finds: whether it
    // is animated (as isAnimatedPng), and whether a chunk other than picture data declares more
    // bytes than the device holds after its header, or more than any chunk may. libpng takes a
    // chunk's declared length as the size of the buffer it reads the chunk into, so a few bytes
    // would have it allocate up to 2 GiB. Picture data that runs past the end is a file cut
    // short, read up to the cut. Only the headers are read, each once, up to the end chunk; the
    // device position is kept.
    struct Outline
    {
        bool animated = false;
        bool declaresMoreThanHeld = false;
    };
    static Outline outlineOf(QIODevice *device);

private:
    struct FrameControl
    {
        quint32 width = 0, height = 0, x = 0, y = 0;
        quint16 delayNum = 0, delayDen = 1;
        quint8 dispose = 0, blend = 0;
    };
    struct Chunk
    {
        QByteArray type;
        QByteArray data;
        qint64 end = 0; // device position after the chunk
    };

    bool readChunk(qint64 position, Chunk *chunk) const;
    bool parseHeader();
    void countFrames();
    void rewind();
    // Decodes the next animation frame into m_lastFrame; false at the end or on damage.
    bool decodeNext();
    bool finishFrame(const FrameControl &control, const QByteArray &data);
    QImage decodeFramePng(const FrameControl &control, const QByteArray &data) const;
    bool parseFrameControl(const QByteArray &data, FrameControl *control);
    void paintSource(const QImage &frame, const FrameControl &control);
    void paintOver(const QImage &frame, const FrameControl &control);

    QIODevice *m_device = nullptr;
    bool m_opened = false;
    bool m_animated = false;
    bool m_firstFrameHidden = false;
    QSize m_size{-1, -1};
    uint m_frameCount = 1;
    uint m_playCount = 0;
    QByteArray m_ihdr;
    QList<QByteArray> m_sharedChunks; // PLTE, tRNS: every frame's stream repeats them
    qint64 m_headerEnd = 0;

    // Where decoding stands.
    qint64 m_position = 0;
    quint32 m_expectedSequence = 0;
    int m_nextFrame = 0;
    bool m_ended = false;
    bool m_havePending = false;
    FrameControl m_pending;
    QImage m_canvas;
    ApngFrame m_lastFrame;

    QList<ApngFrame> m_frames;
    qint64 m_keptBytes = 0;
    bool m_keeping = true;
};
