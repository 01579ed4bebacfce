/*
 * Places a borderless popup above an anchor point and paints it as a rounded panel with a triangle
 * whose tip touches that point. The constructor fixes the geometry once through the static
 * placement(). placement() centres the panel on the anchor, keeps it inside the bounds and moves
 * it off the rounded corners. Child widgets go into a horizontal row that is created by the first
 * addWidget call.
 */
#include "widgets/trianglepopupwidget.h"

#include "widgets/translucentwindow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int panelGap = 10;
constexpr int boundsMargin = 10;
} // namespace

TrianglePopupWidget::TrianglePopupWidget(QPoint anchor, QSize contentSize, QRect bounds, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_anchor(anchor)
    , m_contentSize(contentSize)
    , m_bounds(bounds)
{
    setTranslucentWhereComposited(this);
    // The transparent background leaves only the panel and triangle from paintEvent visible.
    setStyleSheet(QStringLiteral("background:transparent;border:0px solid transparent;"));
    place();
}

QRect TrianglePopupWidget::placement(QPoint anchor, QSize contentSize, QRect bounds, QSize triangleSize)
{
    const int width = contentSize.width();
    // The widget is panelGap taller than the content, and that strip holds the triangle: an anchor
    // y of 500 with content height 100 gives rows 390 to 499.
    const int top = anchor.y() - panelGap - contentSize.height();
    const int bottom = anchor.y() - 1;

    int left = anchor.x() - width / 2;
    // The right clamp runs before the left one, so when the panel is wider than the bounds the
    // left edge wins. With bounds right 799, width 200 and anchor x 750, left becomes 789 - 200 +
    // 1 = 590.
    if (left + width - 1 > bounds.right() - boundsMargin)
        left = bounds.right() - boundsMargin - width + 1;
    if (left < bounds.left() + boundsMargin)
        left = bounds.left() + boundsMargin;

    // With the default 15-wide triangle the clearance is 11, so the anchor ends up at least 12
    // pixels from either edge. This runs after the bounds clamps and can move the panel past the
    // margin.
    const int cornerClearance = triangleSize.width() / 2 + 4;
    if (anchor.x() - left <= cornerClearance)
        left = anchor.x() - (cornerClearance + 1);
    // Moving the panel right lengthens the distance from the anchor to the right edge by 12.
    if (left + width - 1 - anchor.x() <= cornerClearance)
        left += cornerClearance + 1;
    return QRect(QPoint(left, top), QPoint(left + width - 1, bottom));
}

void TrianglePopupWidget::place()
{
    setGeometry(placement(m_anchor, m_contentSize, m_bounds, m_triangleSize));
}

void TrianglePopupWidget::addWidget(QWidget *widget)
{
    if (!widget)
        return;
    // The layout exists only from the first widget on; its bottom margin of 20 is 10 plus
    // panelGap.
    if (!m_layout) {
        m_layout = new QHBoxLayout(this);
        m_layout->setSpacing(10);
        m_layout->setContentsMargins(10, 10, 10, 20);
    }
    m_layout->addWidget(widget);
}

void TrianglePopupWidget::setContentsMargins(int left, int top, int right, int bottom)
{
    // Before any addWidget call this does nothing, because there is no layout to receive the
    // margins yet.
    if (m_layout)
        m_layout->setContentsMargins(left, top, right, bottom + panelGap);
}

void TrianglePopupWidget::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TrianglePopupWidget::setBounds(const QRect &bounds)
{
    m_bounds = bounds;
}

void TrianglePopupWidget::setTriangleSize(const QSize &size)
{
    m_triangleSize = size;
    update();
}

void TrianglePopupWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);

    QPainterPath panel;
    panel.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(m_contentSize)), 5, 5);
    // The tip is the anchor in widget coordinates, one row below the widget's last row.
    const QPointF tip = m_anchor - geometry().topLeft();
    const double half = m_triangleSize.width() / 2.0;
    QPainterPath triangle;
    triangle.moveTo(tip);
    triangle.lineTo(tip.x() - half, tip.y() - m_triangleSize.height());
    triangle.lineTo(tip.x() + half, tip.y() - m_triangleSize.height());
    triangle.closeSubpath();
    // Both shapes are filled as one path, so the place where they overlap is painted only once.
    painter.drawPath(panel.united(triangle));
}
