#pragma once

struct AVFrame;

// Where the engine's decoded pictures go.
class IVideoCall
{
public:
    // Once per opened file, with the size its video stream declares; 0 x 0 for a file of sound
    // alone, whose pictures never come.
    virtual void init(int width, int height) = 0;
    // On the video decode thread, for every picture shown. The frame stays the caller's and is
    // valid only during the call; its size has been checked against the reader limits.
    virtual void repaint(AVFrame *frame) = 0;

protected:
    ~IVideoCall() = default;
};
