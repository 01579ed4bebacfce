/*
 * Reduces a picture to a 256-bin brightness histogram of a small sample copy, normalised so that
 * the fullest bin is 1.0. Each bin is painted as a bar in a fixed light colour over the settable
 * background colour.
 */
#include "widgets/qhistogramwidget.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int binCount = 256;
constexpr int sampleEdge = 256;
const QColor barColor(0xf4, 0xf4, 0xf4);
} // namespace

QHistogramWidget::QHistogramWidget(QWidget *parent)
    : QWidget(parent)
{
}

void QHistogramWidget::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize QHistogramWidget::sampleSize(const QSize &imageSize)
{
    // Fitting both edges (not only the width) keeps a tall, thin picture from growing into a
    // huge copy.
    const QSize fitted = imageSize.scaled(sampleEdge, sampleEdge, Qt::KeepAspectRatio);
    // Keeps both edges at least one pixel: 1×10000 scales to 0×256 and becomes 1×256.
    return QSize(std::max(1, fitted.width()), std::max(1, fitted.height()));
}

void QHistogramWidget::setImage(QImage image)
{
    // A null picture drops the bins, so the widget shows only its background.
    if (image.isNull()) {
        if (!m_bins.isEmpty())
            m_bins.clear();
        update();
        return;
    }
    const QImage sample = image.scaled(sampleSize(image.size()), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    m_bins = computeHistogram(sample);
    update();
}

QList<double> QHistogramWidget::computeHistogram(const QImage &image)
{
    QList<double> bins(binCount, 0.0);
    const QImage argb = image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = line[x];
            // Pixels under half opacity are left out.
            if (qAlpha(pixel) < 128)
                continue;
            // The weights sum to 32, so the shift divides by 32 and white lands in bin 255.
            bins[(11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5] += 1.0;
        }
    }
    const double largest = *std::max_element(bins.cbegin(), bins.cend());
    // A picture with no counted pixel keeps every bin at zero instead of dividing by zero.
    if (largest > 0.0) {
        for (double &bin : bins)
            bin /= largest;
    }
    return bins;
}

void QHistogramWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_bins.isEmpty()) {
        painter.fillRect(rect(), m_color);
        return;
    }
    const double w = width();
    const double h = height();
    const double n = m_bins.size();
    // Each bin owns the columns from its left edge up to the next bin's left edge: the
    // background above its bar, the bar from its top down.
    for (int i = 0; i < m_bins.size(); ++i) {
        const int y = int(h - m_bins[i] * h);
        const int left = int(i * w / n);
        const int right = int((i + 1) * w / n);
        // When the widget is narrower than 256 columns, bins that round to no column are skipped.
        // At width 100, bins 0 and 1 get none and bin 2 draws column 0.
        if (right <= left)
            continue;
        painter.fillRect(QRect(left, y, right - left, height() - y), barColor);
        painter.fillRect(QRect(left, 0, right - left, y), m_color);
    }
}
