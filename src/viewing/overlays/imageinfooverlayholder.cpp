/*
 * Defers creating the information panel until its first show, keeping the entries, document kind
 * and histogram picture given before then. Each picture setter stores its picture, drops the other
 * kind and marks the histogram stale. refreshHistogram turns the stored picture into a small
 * sample only once the panel exists and is visible, or when show() runs. init() creates the panel
 * under the container and hands it the kept entries; from then on setExifInfo goes straight to the
 * panel.
 */
#include "viewing/overlays/imageinfooverlayholder.h"

#include "model/media/imagetransforms.h"
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/qhistogramwidget.h"

ImageInfoOverlayHolder::ImageInfoOverlayHolder(FloatingWidgetContainer *parent)
    : m_parent(parent)
{
}

ImageInfoOverlayHolder::~ImageInfoOverlayHolder()
{
    if (m_overlay)
        m_overlay->deleteLater();
}

QImage ImageInfoOverlayHolder::histogramSample(const QImage &image)
{
    if (image.isNull())
        return QImage();
    // Scale first, convert the small copy: converting the whole picture is what costs.
    const QSize sample = QHistogramWidget::sampleSize(image.size());
    return ImageTransforms::smoothlyScaled(image, sample).convertToFormat(QImage::Format_ARGB32);
}

void ImageInfoOverlayHolder::setExifInfo(DocumentKind kind, const ImageInfoOverlay::Entries &entries)
{
    if (m_overlay) {
        m_overlay->setExifInfo(kind, entries);
        return;
    }
    m_entries = entries;
    m_kind = kind;
}

void ImageInfoOverlayHolder::setHistogramImage(const QImage &image)
{
    m_image = image;
    m_pixmap = QPixmap();
    // While the panel is hidden only the flag is set: stepping through three pictures makes no
    // sample until show() makes one.
    m_histogramStale = true;
    if (!isHidden())
        refreshHistogram();
}

void ImageInfoOverlayHolder::setHistogramPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    m_image = QImage();
    m_histogramStale = true;
    if (!isHidden())
        refreshHistogram();
}

void ImageInfoOverlayHolder::refreshHistogram()
{
    if (!m_overlay || !m_histogramStale)
        return;
    QImage sample;
    if (!m_image.isNull())
        sample = histogramSample(m_image);
    else if (!m_pixmap.isNull())
        sample = histogramSample(m_pixmap.toImage());
    if (!sample.isNull())
        ++m_samples;
    m_overlay->setHistogramImage(sample);
    m_histogramStale = false;
}

void ImageInfoOverlayHolder::init()
{
    // m_created stays set even after the panel is destroyed, so the panel is created at most once
    // and show() then does nothing.
    if (m_created || !m_parent)
        return;
    m_overlay = new ImageInfoOverlay(m_parent);
    m_created = true;
    m_overlay->setExifInfo(m_kind, m_entries);
    m_entries.clear();
}

void ImageInfoOverlayHolder::show()
{
    init();
    if (!m_overlay)
        return;
    refreshHistogram();
    m_overlay->show();
}

void ImageInfoOverlayHolder::hide()
{
    if (m_overlay)
        m_overlay->hide();
}

bool ImageInfoOverlayHolder::isHidden() const
{
    return !m_overlay || m_overlay->isHidden();
}
