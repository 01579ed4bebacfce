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
// two-column table of the file's and its picture's details. The panel takes the size its content
// asks for, placed anew whenever the content changes, and never reaches past the window: where
// the window is too short for every entry, the table scrolls, its scroll bar beside the values
// and never over them.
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

    QSize sizeHint() const override;
    void recalculateGeometry() override;
    void setVisible(bool visible) override;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    // The part of the container the panel may cover: all of it but the margin on every side.
    QSize room() const;
    // Sets the minimum sizes for the room there is: those of the form where it fits, and a
    // table wide enough for both columns beside its scroll bar.
    void fitMinimumSizes();

    Ui::ImageInfoOverlay *m_ui;
};
