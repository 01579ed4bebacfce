/*
 * Implements the crop overlay: the selection is kept in image pixels, and its frame and eight
 * handle squares are derived from it, first in device pixels for hit-testing and then in logical
 * coordinates for painting. Whenever the selection, the picture's place, the scale or the widget's
 * size changes, recompute() rebuilds both and update() repaints. A left press picks a drag mode
 * from the handles and frame. Moves turn pointer travel into whole image-pixel deltas, which
 * CropGeometry applies. Each change goes out as selectionChanged. No selection can start until
 * setImageRealSize has given the picture pixels.
 */
#include "viewing/crop/cropoverlay.h"

#include "viewing/logging.h"
#include "widgets/floatingwidgetcontainer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>

using CropGeometry::roundAway;

namespace {

// DragNewSelection gets the arrow like DragNone: until the pointer has moved on both axes there is
// no corner to show.
Qt::CursorShape cursorForMode(CropDragMode mode)
{
    switch (mode) {
    case DragTopLeft:
    case DragBottomRight:
        return Qt::SizeFDiagCursor;
    case DragTopRight:
    case DragBottomLeft:
        return Qt::SizeBDiagCursor;
    case DragLeft:
    case DragRight:
        return Qt::SizeHorCursor;
    case DragTop:
    case DragBottom:
        return Qt::SizeVerCursor;
    case DragMove:
        return Qt::OpenHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

bool isResizeMode(CropDragMode mode)
{
    return CropGeometry::handleIndex(mode) >= 0;
}

} // namespace

CropOverlay::CropOverlay(FloatingWidgetContainer *parent)
    : FloatingWidget(parent)
    , m_dimBrush(QColor(0, 0, 0, 160), Qt::SolidPattern)
    , m_handleBrush(QColor(150, 150, 150, 160), Qt::SolidPattern)
    , m_framePen(Qt::white)
{
    // Moves arrive with no button held too, which mouseMoveEvent uses to change the cursor over
    // handles and the frame.
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    updateDpr();
    if (parent)
        setContainerSize(parent->size());
    hide();
}

void CropOverlay::updateDpr()
{
    // Read again whenever the overlay is shown or given a picture: the window may have moved to
    // a screen with another ratio since the last crop.
    const qreal dpr = devicePixelRatioF();
    // A ratio that is not positive falls back to 1, so the divisions by m_dpr in updateHandles
    // stay defined.
    m_dpr = dpr > 0 ? dpr : 1.0;
    // Half a handle is 8 logical pixels in device pixels, truncated: at a ratio of 1.25 it is 10,
    // so each square is 20 device pixels across.
    m_handleSize = int(8 * m_dpr);
    for (QRect &r : m_handleRects)
        r.setSize(QSize(2 * m_handleSize, 2 * m_handleSize));
}

bool CropOverlay::hasSelection() const
{
    return CropGeometry::hasArea(m_selection);
}

bool CropOverlay::hasImage() const
{
    return CropGeometry::hasArea(m_imageRect);
}

bool CropOverlay::handlesDrawn() const
{
    const QRect &d = m_selectionDrawRectDevice;
    // Handles are hidden during any drag and on a frame under 90 device pixels on either axis
    // (right minus left must exceed 88); hitTest still finds them.
    return hasSelection() && m_dragMode == DragNone && d.right() - d.left() > 88 && d.bottom() - d.top() > 88;
}

void CropOverlay::recalculateGeometry()
{
    const QSize size = containerSize();
    setGeometry(0, 0, std::max(0, size.width()), std::max(0, size.height()));
}

void CropOverlay::setVisible(bool visible)
{
    if (!visible) {
        m_imageDrawRectDevice = QRect();
        m_dragMode = DragNone;
        clearSelection();
    }
    FloatingWidget::setVisible(visible);
}

void CropOverlay::setImageDrawRect(QRect rect)
{
    updateDpr();
    m_imageDrawRect = rect;
    m_imageDrawRectDevice = CropGeometry::logicalToDevice(rect, m_dpr);
    refreshSelectionOnScreen();
}

void CropOverlay::refreshSelectionOnScreen()
{
    // The picture can move under a selection (the window resized, the side panel opened after
    // the selection was made): its frame follows at once instead of at the next resize.
    if (!hasSelection())
        return;
    recompute();
    update();
}

void CropOverlay::setImageScale(float scale)
{
    // Negated so that NaN, for which every comparison is false, is refused along with zero and
    // negative scales; isfinite catches infinity.
    if (!(scale > 0) || !std::isfinite(scale)) {
        qCWarning(lcViewing) << "Crop overlay: refusing the image scale" << scale;
        return;
    }
    m_scale = scale;
    refreshSelectionOnScreen();
}

void CropOverlay::setImageRealSize(QSize size)
{
    // A picture with no pixels on an axis leaves m_imageRect null, so hasImage() is false and
    // presses make no selection.
    if (size.width() < 1 || size.height() < 1)
        m_imageRect = QRect();
    else
        m_imageRect = QRect(0, 0, size.width(), size.height());
    m_dragMode = DragNone;
    clearSelection();
}

void CropOverlay::clearSelection()
{
    if (!hasSelection())
        return;
    m_selection = QRect();
    m_selectionDrawRectDevice = QRect();
    m_selectionDrawRect = QRect();
    update();
    emit selectionChanged(m_selection);
}

void CropOverlay::recompute()
{
    // The order matters: updateHandles places the squares from the device frame and snaps them to
    // the logical frame, and updateSelectionDrawRect sets both frames.
    updateSelectionDrawRect();
    updateHandles();
}

void CropOverlay::updateSelectionDrawRect()
{
    m_selectionDrawRectDevice =
        CropGeometry::selectionToDevice(m_selection, m_imageDrawRectDevice.topLeft(), double(m_scale));
    m_selectionDrawRect = CropGeometry::deviceToLogical(m_selectionDrawRectDevice, m_dpr);
}

void CropOverlay::updateHandles()
{
    const int x1 = m_selectionDrawRectDevice.left(), y1 = m_selectionDrawRectDevice.top();
    const int x2 = m_selectionDrawRectDevice.right(), y2 = m_selectionDrawRectDevice.bottom();
    const int h = m_handleSize, side = 2 * h;
    // Example with a device frame from x 100 to 299 and h 8 (side 16): right is 284, so that
    // square spans 284 to 299; midX is (100 + 299) / 2 - 8 = 191, so the top and bottom squares
    // span 191 to 206.
    const int midX = (x1 + x2) / 2 - h, midY = (y1 + y2) / 2 - h;
    // Top-left corners of the eight squares, in handle order; the right and bottom squares end
    // on the frame's last column and row.
    const int right = x2 - side + 1, bottom = y2 - side + 1;
    const QPoint origins[8] = {
        {x1, y1},   {right, y1},   {x1, bottom}, {right, bottom},
        {x1, midY}, {right, midY}, {midX, y1},   {midX, bottom},
    };
    const QRect &l = m_selectionDrawRect;
    for (int i = 0; i < 8; ++i) {
        QRect &r = m_handleRects[size_t(i)];
        r = QRect(origins[i], QSize(side, side));
        // Each coordinate is divided by the ratio and rounded; the snapping below then replaces
        // the coordinates on the frame's sides (0, 2, 4 left; 1, 3, 5 right; 0, 1, 6 top; 2, 3, 7
        // bottom).
        QRectF d(roundAway(r.left() / m_dpr), roundAway(r.top() / m_dpr), roundAway(r.width() / m_dpr),
                 roundAway(r.height() / m_dpr));
        // Snapped to the drawn frame: the squares lie inside the selection with their outer sides
        // on its border.
        if (i == 0 || i == 2 || i == 4)
            d.moveLeft(l.left());
        if (i == 1 || i == 3 || i == 5)
            d.moveLeft(l.right() + 1 - d.width());
        if (i == 0 || i == 1 || i == 6)
            d.moveTop(l.top());
        if (i == 2 || i == 3 || i == 7)
            d.moveTop(l.bottom() + 1 - d.height());
        m_handleDrawRects[size_t(i)] = d;
    }
}

CropDragMode CropOverlay::hitTest(QPoint p) const
{
    // Squares are tested before the frame, so a press on one inside the selection resizes rather
    // than moves; where small squares overlap, the lower index wins, so corners beat edges.
    for (int i = 0; i < 8; ++i) {
        if (m_handleRects[size_t(i)].contains(p))
            return CropGeometry::modeForHandle(i);
    }
    if (m_selectionDrawRectDevice.contains(p))
        return DragMove;
    return DragNone;
}

QPoint CropOverlay::toDevice(QPointF pos) const
{
    // Rounded to a whole logical pixel before scaling, like m_lastMousePos, so device points and
    // logical deltas agree; 10.4 at a ratio of 1.5 gives 10, then 15.
    return {roundAway(roundAway(pos.x()) * m_dpr), roundAway(roundAway(pos.y()) * m_dpr)};
}

QPoint CropOverlay::mapToImage(QPoint device) const
{
    return CropGeometry::mapToImage(device, m_imageDrawRectDevice.topLeft(), double(m_scale), m_imageRect);
}

void CropOverlay::setCursorForMode(CropDragMode mode)
{
    setCursor(cursorForMode(mode));
}

// ------------------------------------------------------------------------------- slots

void CropOverlay::onSelectionOutsideChange(QRect selection)
{
    if (!CropGeometry::hasArea(selection) || !hasImage())
        return;
    m_selection = CropGeometry::moveRectInside(selection, m_imageRect);
    recompute();
    update();
    // Compared with what came in, so an accepted selection is not sent back to its sender; only a
    // corrected one is.
    if (m_selection != selection)
        emit selectionChanged(m_selection);
}

void CropOverlay::selectAll()
{
    if (!hasImage())
        return;
    m_selection = m_imageRect;
    recompute();
    update();
    emit selectionChanged(m_selection);
}

void CropOverlay::setAspectRatio(QPointF ratio)
{
    if (!(ratio.x() > 0) || !(ratio.y() > 0) || !std::isfinite(ratio.x()) || !std::isfinite(ratio.y())) {
        qCWarning(lcViewing) << "Crop overlay: refusing the aspect ratio" << ratio;
        return;
    }
    m_aspectRatio = ratio;
    m_lockAspectRatio = true;
    if (!hasSelection())
        return;
    // A zero delta only refits the selection to the new ratio, with the mode and anchor as the
    // last drag left them (the mode is DragNone after a release).
    m_selection = CropGeometry::resizeKeepingAspectRatio(m_selection, QPoint(0, 0), m_dragMode, m_anchor,
                                                         m_aspectRatio, m_imageRect);
    recompute();
    update();
    emit selectionChanged(m_selection);
}

void CropOverlay::setLockAspectRatio(bool mode)
{
    // Only the flag changes: unlocking leaves the selection as it is, and locking again applies
    // the stored ratio at the next resize drag.
    m_lockAspectRatio = mode;
}

// ------------------------------------------------------------------------------- input

void CropOverlay::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint device = toDevice(event->position());
    const QPoint logical(roundAway(event->position().x()), roundAway(event->position().y()));
    if (event->buttons() & Qt::LeftButton) {
        // Without a picture there is nothing to select.
        if (!hasImage())
            return;
        m_dragMode = hitTest(device);
        setCursorForMode(m_dragMode);
        // Taken from the selection as it is at the press, so the anchor stays the same through the
        // whole drag.
        if (isResizeMode(m_dragMode))
            m_anchor = CropGeometry::anchorForMode(m_selection, m_dragMode);
        m_lastMousePos = logical;
        m_dragRemainder = QPointF();
        // With no selection the press starts a one-pixel selection at the pixel under the pointer,
        // whatever hitTest found.
        if (!hasSelection()) {
            m_dragMode = DragNewSelection;
            const QPoint pixel = mapToImage(device);
            m_selection = QRect(pixel, pixel);
        }
    } else if (event->buttons() & Qt::RightButton) {
        clearSelection();
        m_dragMode = DragNone;
    }
}

void CropOverlay::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint device = toDevice(event->position());
    const QPoint p(roundAway(event->position().x()), roundAway(event->position().y()));
    if (!(event->buttons() & Qt::LeftButton)) {
        setCursorForMode(hasSelection() ? hitTest(device) : DragNone);
        return;
    }
    if (m_dragMode == DragNone)
        return;
    if (m_dragMode == DragNewSelection) {
        // The direction is unknown until the pointer has left the press point on both axes.
        // Returning before m_lastMousePos is updated keeps the whole travel for the first real
        // step.
        if (p.x() == m_lastMousePos.x() || p.y() == m_lastMousePos.y())
            return;
        const bool right = p.x() > m_lastMousePos.x();
        const bool down = p.y() > m_lastMousePos.y();
        // Right adds 1 and down adds 2, so right and down give 8 + 1 + 2 = 11, DragBottomRight;
        // the single pixel is the anchor.
        m_dragMode = CropDragMode(DragTopLeft + (right ? 1 : 0) + (down ? 2 : 0));
        m_anchor = m_selection.topLeft();
        setCursorForMode(m_dragMode);
    }
    // The pointer's travel in device pixels, with what earlier moves left over: at a high zoom
    // one image pixel spans several device pixels, and a slow drag must add up to it.
    const QPoint logicalDelta = p - m_lastMousePos;
    const QPointF deviceDelta = QPointF(roundAway(logicalDelta.x() * m_dpr), roundAway(logicalDelta.y() * m_dpr))
                                + m_dragRemainder;
    const QPoint d(roundAway(deviceDelta.x() / double(m_scale)), roundAway(deviceDelta.y() / double(m_scale)));
    // Example at scale 4 and ratio 1: a one-pixel move gives 1 / 4, rounded to 0, remainder 1; the
    // next gives 2 / 4 = 0.5, rounded away to 1, remainder 2 - 4 = -2, which the following move
    // adds back.
    m_dragRemainder = deviceDelta - QPointF(d) * double(m_scale);
    m_lastMousePos = p;
    if (m_dragMode == DragMove) {
        setCursor(Qt::ClosedHandCursor);
        m_selection.translate(d);
        if (!m_imageRect.contains(m_selection))
            m_selection = CropGeometry::moveRectInside(m_selection, m_imageRect);
    } else if (isResizeMode(m_dragMode)) {
        if (m_lockAspectRatio) {
            m_selection = CropGeometry::resizeKeepingAspectRatio(m_selection, d, m_dragMode, m_anchor,
                                                                 m_aspectRatio, m_imageRect);
        } else {
            const CropDragMode before = m_dragMode;
            m_selection = CropGeometry::resizeFree(m_selection, d, m_dragMode, m_imageRect);
            if (m_dragMode != before)
                setCursorForMode(m_dragMode);
        }
    } else {
        return;
    }
    recompute();
    update();
    emit selectionChanged(m_selection);
}

void CropOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Still DragNewSelection means the pointer never moved on both axes: a click alone leaves no
    // selection, and the one-pixel rectangle from the press goes.
    if (m_dragMode == DragNewSelection)
        clearSelection();
    m_dragMode = DragNone;
    setCursorForMode(hasSelection() ? hitTest(toDevice(event->position())) : DragNone);
    update();
}

void CropOverlay::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && hasSelection()) {
        event->accept();
        if (event->modifiers() == Qt::ShiftModifier)
            emit cropSave();
        else
            emit cropDefault();
        return;
    }
    if (key == Qt::Key_Escape) {
        event->accept();
        clearSelection();
        emit escPressed();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        selectAll();
        return;
    }
    event->ignore();
}

// ------------------------------------------------------------------------------- painting

void CropOverlay::paintEvent(QPaintEvent *)
{
    if (!m_imageDrawRect.isValid())
        return;
    QPainter painter(this);
    if (!hasSelection()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_dimBrush);
        painter.drawRect(m_imageDrawRect);
        return;
    }
    // The clip is the picture minus the selection, so one fill dims all but the crop.
    painter.setClipRegion(QRegion(m_imageDrawRect).subtracted(QRegion(m_selectionDrawRect)));
    painter.fillRect(m_imageDrawRect, m_dimBrush);
    painter.setClipping(false);
    if (m_selectionDrawRectDevice.isValid()) {
        painter.setPen(m_framePen);
        painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        painter.drawRect(m_selectionDrawRect);
    }
    if (handlesDrawn()) {
        painter.setPen(m_framePen);
        painter.setBrush(m_handleBrush);
        for (const QRectF &r : m_handleDrawRects)
            painter.drawRect(r);
    }
}

void CropOverlay::resizeEvent(QResizeEvent *event)
{
    recompute();
    update();
    FloatingWidget::resizeEvent(event);
}

void CropOverlay::showEvent(QShowEvent *event)
{
    updateDpr();
    FloatingWidget::showEvent(event);
}
