#pragma once

#include "viewing/overlays/imageinfooverlay.h"

#include <QPixmap>
#include <QPointer>

// Creates the information panel on its first show and keeps what was given before: the entries,
// the document kind and the picture for the histogram. The picture is kept as given (implicitly
// shared, no copy); the small copy that the histogram is drawn from is made only while the panel
// is on screen, so stepping through large pictures with the panel closed costs nothing.
class ImageInfoOverlayHolder
{
public:
    explicit ImageInfoOverlayHolder(FloatingWidgetContainer *parent);
    ~ImageInfoOverlayHolder();
    ImageInfoOverlayHolder(const ImageInfoOverlayHolder &) = delete;
    ImageInfoOverlayHolder &operator=(const ImageInfoOverlayHolder &) = delete;

    void setExifInfo(DocumentKind kind, const ImageInfoOverlay::Entries &entries);
    // A null image clears the histogram.
    void setHistogramImage(const QImage &image);
    void setHistogramPixmap(const QPixmap &pixmap);

    void init();
    void show();
    void hide();
    bool isHidden() const;

    // The panel, or null before its first show.
    ImageInfoOverlay *widget() const { return m_overlay; }
    // How many small copies were made for the histogram so far.
    int histogramSamples() const { return m_samples; }

    // The copy the histogram is computed from: at most 256 pixels either way, ARGB32.
    static QImage histogramSample(const QImage &image);

private:
    void refreshHistogram();

    QPointer<FloatingWidgetContainer> m_parent;
    QPointer<ImageInfoOverlay> m_overlay;
    bool m_created = false;
    ImageInfoOverlay::Entries m_entries;
    DocumentKind m_kind = DocumentKind::None;
    QImage m_image;
    QPixmap m_pixmap;
    // The panel's histogram does not show the picture last given yet.
    bool m_histogramStale = true;
    int m_samples = 0;
};
