#pragma once

#include "model/media/documentkind.h"
#include "widgets/overlaywidget.h"

#include <QImage>
#include <QList>
#include <QPair>

namespace Ui {
class ImageInfoOverlay;
}
class QHistogramWidget;
class QTableWidget;

// The information panel at the right edge: a luminance histogram (still images only) above a
// two-column table of the file's and its picture's details.
class ImageInfoOverlay : public OverlayWidget
{
    Q_OBJECT

public:
    using Entries = QList<QPair<QString, QString>>;

    explicit ImageInfoOverlay(FloatingWidgetContainer *parent);
    ~ImageInfoOverlay() override;

    // Replaces the table with the entries; the histogram shows only for a still image.
    void setExifInfo(DocumentKind kind, const Entries &entries);
    // A null image clears the histogram.
    void setHistogramImage(const QImage &image);

    QTableWidget *table() const;
    QHistogramWidget *histogram() const;
    // Whether the histogram area is part of the panel (not whether the panel is on screen).
    bool histogramShown() const;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    Ui::ImageInfoOverlay *m_ui;
};
