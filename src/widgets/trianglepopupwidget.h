#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QHBoxLayout;

// Rounded white panel above a point, with a downward triangle touching the point, that holds
// arbitrary widgets in a row. Anchor and bounds are global coordinates; the panel stays inside
// the bounds.
class TrianglePopupWidget : public QWidget
{
    Q_OBJECT

public:
    TrianglePopupWidget(QPoint anchor, QSize contentSize, QRect bounds, QWidget *parent = nullptr);

    void addWidget(QWidget *widget);
    // Margins of the widget row; the bottom one gets room for the triangle.
    void setContentsMargins(int left, int top, int right, int bottom);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QRect bounds() const { return m_bounds; }
    void setBounds(const QRect &bounds);
    QSize triangleSize() const { return m_triangleSize; }
    void setTriangleSize(const QSize &size);

    // Geometry of a panel of contentSize above anchor: centred on it, at least 10 pixels inside
    // the bounds, and shifted so that the triangle never sits on a rounded corner.
    static QRect placement(QPoint anchor, QSize contentSize, QRect bounds, QSize triangleSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QPoint m_anchor;
    QSize m_triangleSize = QSize(15, 10);
    QSize m_contentSize;
    QColor m_color = Qt::white;
    QHBoxLayout *m_layout = nullptr;
    QRect m_bounds;
};
