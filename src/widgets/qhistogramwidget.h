#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

// Luminance histogram of an image: light bars on the background colour, the fullest bin
// reaching the top.
class QHistogramWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QHistogramWidget(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // A null image clears the histogram.
    void setImage(QImage image);
    // 256 heights in [0, 1], or empty when there is no image.
    const QList<double> &bins() const { return m_bins; }

    // Bins of an ARGB32 image: pixels with alpha below 128 are skipped, luminance is
    // (11 R + 16 G + 5 B) >> 5, the fullest bin becomes 1.0.
    static QList<double> computeHistogram(const QImage &image);
    // Size of the copy the histogram is taken from: the image fitted into 256 x 256 with its
    // aspect ratio, never less than one pixel either way.
    static QSize sampleSize(const QSize &imageSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_bins;
    QColor m_color = QColor(0x22, 0x22, 0x22);
};
