#pragma once

#include "viewing/crop/cropgeometry.h"
#include "widgets/floatingwidget.h"

#include <QBrush>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <array>

// The crop selection drawn over the picture in the document view. It covers its container,
// dims the picture outside the selection and draws the selection's frame with eight handles;
// the user draws a selection, moves it and resizes it from any edge or corner, freely or at a
// locked aspect ratio. The selection is kept in image pixels and every change is reported.
// Enter asks for the crop with the default action, Shift+Enter for crop and save, Escape
// cancels.
//
// The window tells it where the picture is drawn (logical coordinates), at which scale (device
// pixels per image pixel) and how large the picture is.
class CropOverlay : public FloatingWidget
{
    Q_OBJECT

public:
    explicit CropOverlay(FloatingWidgetContainer *parent);

    // Both move the frame of an existing selection with the picture.
    void setImageDrawRect(QRect rect);
    // A scale that is not positive and finite is refused: every mapping divides by it.
    void setImageScale(float scale);
    // Also removes the selection: it belonged to another picture.
    void setImageRealSize(QSize size);

    QRect selection() const { return m_selection; }
    QRect imageRect() const { return m_imageRect; }
    QRect imageDrawRect() const { return m_imageDrawRect; }
    QRect selectionDrawRect() const { return m_selectionDrawRect; }
    QRect selectionDrawRectDevice() const { return m_selectionDrawRectDevice; }
    QRect handleRect(int index) const { return m_handleRects.at(size_t(index)); }
    QRectF handleDrawRect(int index) const { return m_handleDrawRects.at(size_t(index)); }
    int handleSize() const { return m_handleSize; }
    float imageScale() const { return m_scale; }
    QPointF aspectRatio() const { return m_aspectRatio; }
    bool lockAspectRatio() const { return m_lockAspectRatio; }
    CropDragMode dragMode() const { return m_dragMode; }
    qreal dpr() const { return m_dpr; }
    // Whether the handles are painted now (they stay grabbable when they are not).
    bool handlesDrawn() const;

    // Covers the container.
    void recalculateGeometry() override;
    // Hiding ends the crop: the selection goes (reported when there was one) and the picture's
    // place is forgotten. Every way of hiding comes through here.
    void setVisible(bool visible) override;

signals:
    void selectionChanged(QRect selection);
    void escPressed();
    void cropDefault();
    void cropSave();

public slots:
    // A selection typed elsewhere; moved inside the picture, and reported back only when it
    // had to be corrected.
    void onSelectionOutsideChange(QRect selection);
    void selectAll();
    // Locks the ratio and refits the selection; a ratio with a term that is not positive is
    // refused.
    void setAspectRatio(QPointF ratio);
    void setLockAspectRatio(bool mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool hasSelection() const;
    bool hasImage() const;
    void clearSelection();
    void recompute();
    void refreshSelectionOnScreen();
    void updateSelectionDrawRect();
    void updateHandles();
    void updateDpr();
    CropDragMode hitTest(QPoint device) const;
    QPoint toDevice(QPointF pos) const;
    QPoint mapToImage(QPoint device) const;
    void setCursorForMode(CropDragMode mode);

    QRect m_selection;
    QRect m_imageRect;
    QRect m_imageDrawRect;
    QRect m_imageDrawRectDevice;
    QRect m_selectionDrawRectDevice;
    QRect m_selectionDrawRect;
    std::array<QRect, 8> m_handleRects;
    std::array<QRectF, 8> m_handleDrawRects;
    qreal m_dpr = 1.0;
    int m_handleSize = 8;
    float m_scale = 1.0f;
    QPointF m_aspectRatio{16.0, 9.0};
    bool m_lockAspectRatio = false;
    CropDragMode m_dragMode = DragNone;
    QPoint m_lastMousePos;
    // Device pixels of pointer travel not yet turned into whole image pixels.
    QPointF m_dragRemainder;
    QPoint m_anchor;
    QBrush m_dimBrush;
    QBrush m_handleBrush;
    QPen m_framePen;
};
