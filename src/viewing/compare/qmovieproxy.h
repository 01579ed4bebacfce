#pragma once

#include <QMetaType>
#include <QPixmap>
#include <QSize>
#include <QString>

// A source of animation frames that the compare window's image panes can play. The pane owns the
// source once it is handed over and steps through its frames on its own timer.
class QMovieProxy
{
public:
    virtual ~QMovieProxy() = default;

    // The source's file, when it has one; the panes do not need it.
    virtual QString fileName() const = 0;
    // Frames per loop as the file declares it (-1: endless); the panes loop on their own.
    virtual int loopCount() const = 0;
    virtual QPixmap currentPixmap() const = 0;
    virtual bool jumpToFrame(int frame) = 0;
    virtual int currentFrameNumber() const = 0;
    // Milliseconds until the next frame is due.
    virtual int nextFrameDelay() const = 0;
    // The size of the frames; the panes read it from the frames themselves.
    virtual QSize frameSize() const = 0;
    virtual int frameCount() const = 0;
    virtual bool isValid() const = 0;
    virtual bool jumpToNextFrame() = 0;
};

Q_DECLARE_METATYPE(QMovieProxy *)
