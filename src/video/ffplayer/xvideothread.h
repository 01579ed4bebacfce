#pragma once

#include "video/ffplayer/xdecodethread.h"

class IVideoCall;
struct AVCodecParameters;
struct AVFrame;

// Decodes the video packets and hands each picture to the display when the playback clock
// reaches its time stamp. After a seek the frames before the target are decoded but not shown,
// and the first one at the target is shown at once, paused or not.
class XVideoThread : public XDecodeThread
{
public:
    explicit XVideoThread(std::shared_ptr<PlaybackClock> clock);
    ~XVideoThread() override;

    // Takes over par. call gets init with the size and then the pictures; frameMs is one
    // picture's length (0 when not known). clockFollowsVideo: nothing else sets the clock, so
    // the thread sets it from the first picture shown after an open or a seek.
    bool open(AVCodecParameters *par, IVideoCall *call, int width, int height, int frameMs,
              bool clockFollowsVideo);
    // Time stamp of the last picture handed to the display, milliseconds; -1 before the first.
    qint64 shownPts() const;
    int shownFrames() const;

protected:
    void run() override;
    void flushLocked(qint64 targetMs) override;

private:
    void show(AVFrame *frame);

    IVideoCall *m_call = nullptr;
    AVFrame *m_pending = nullptr;
    bool m_showNextFrame = true;
    bool m_clockFollowsVideo = true;
    qint64 m_seekTarget = -1;
    // What the first picture after a seek never sets the clock below: the seek's target.
    qint64 m_clockFloor = -1;
    int m_frameMs = 0;
    std::atomic<qint64> m_shownPts{-1};
    std::atomic<int> m_shownFrames{0};
};
