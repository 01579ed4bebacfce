#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class IVideoCall;
class PlaybackClock;
class XAudioPlay;
class XAudioThread;
class XDemux;
class XVideoThread;
struct AVPacket;

// Reads the packets of the open file and feeds the video and sound decode threads, and performs
// open, pause, seek and close for the GUI thread. The thread waits for room in a full queue with
// its mutex free, so a full queue never holds up the control calls; at the end of the file the
// decode threads are told so and finish what they hold. A file of sound alone plays without a
// video thread.
class XDemuxThread : public QThread
{
public:
    XDemuxThread();
    ~XDemuxThread() override;

    // The sound output the next open uses; null plays the pictures alone. Defaults to the
    // process-wide Qt Multimedia output.
    void setAudioOutput(XAudioPlay *output);

    bool openFile(const QString &path, IVideoCall *call);
    bool openData(const QByteArray &bytes, IVideoCall *call);
    // Starts this thread; the decode threads start with each open.
    void start();
    void setPause(bool paused);
    // Goes to pos, a fraction 0..1 of the length, and shows the picture there, paused or not.
    void seek(double pos);
    void seekMs(qint64 ms);
    void close();

    bool isOpened() const;
    bool isPause() const;
    // The playback clock, milliseconds, within 0..totalMs.
    qint64 pts() const;
    qint64 totalMs() const;
    // Time stamp of the last picture shown, -1 before the first.
    qint64 shownPts() const;
    int shownFrames() const;
    // Everything up to the end of the file has been played.
    bool finished() const;
    // The sound goes to an output (false without a device, when the sound is timed silently).
    bool hasSound() const;
    // The file has pictures; a file of sound alone has none.
    bool hasPictures() const;
    void setVolume(double volume);
    double volume() const;

protected:
    void run() override;

private:
    bool open(const std::function<bool(XDemux &)> &openDemux, IVideoCall *call);
    void closeThreads();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_isExit{false};
    std::shared_ptr<PlaybackClock> m_clock;
    std::unique_ptr<XDemux> m_demux;
    std::unique_ptr<XVideoThread> m_videoThread;
    std::unique_ptr<XAudioThread> m_audioThread;
    XAudioPlay *m_audioOutput = nullptr;
    AVPacket *m_held = nullptr;
    bool m_opened = false;
    bool m_isPause = true;
    bool m_endPushed = false;
    qint64 m_totalMs = 0;
    double m_volume = 1.0;
};
