#pragma once

#include <QImage>
#include <QSize>

#include <string>

// Decodes a video from the given timestamp (AV_TIME_BASE units; -1 for the start) until a picture
// that is neither uniform nor too dark or too bright, and returns it in QImage::Format_RGB888 at
// the size it is shown at: turned as the stream's display rotation asks. The search ends after a
// few hundred pictures or ten seconds of stream time, so a long dark video is not decoded to its
// end. A null image when the file cannot be decoded or has no such picture in that stretch.
// Every call uses its own decoder, so calls may run on several threads at once. path is UTF-8.
QImage firstVideoFrame(const std::string &path, qint64 timestamp);

// The size the file's best video stream is shown at (its frame size, turned by its display
// rotation), or QSize(-1, -1) when there is none.
QSize videoFrameSize(const std::string &path);
