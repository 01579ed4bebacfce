#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>

struct AVFrame;
struct SwsContext;

// Converts decoded frames between pixel formats. The conversion context is kept for the next
// frame of the same size and pixel format: a stream may change its format at the same size,
// and a context made for another format would read the planes wrongly (or past their end).
class XVideoFormat : public QObject
{
    Q_OBJECT

public:
    XVideoFormat() = default;
    ~XVideoFormat() override;

    // Into image in QImage::Format_BGR888 (a null image is made at the frame's size); false for a
    // null frame or an image of another size or format, which is left alone.
    bool toRgb(const AVFrame *frame, QImage &image);
    // Into the three given planes of a YUV 4:2:0 picture of the frame's size.
    bool toYuv420p(const AVFrame *frame, uint8_t *const data[], const int linesize[]);

private:
    SwsContext *context(const AVFrame *frame, int outputFormat);

    QMutex m_mutex;
    SwsContext *m_swsContext = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_inputFormat = -1;
    int m_outputFormat = -1;
};
