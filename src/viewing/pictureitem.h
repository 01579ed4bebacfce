#pragma once

#include <QGraphicsPixmapItem>

// A pixmap item that always lays its pixmap out at the pixmap's device-independent size and draws
// it stretched over that rectangle. QPainter draws a pixmap of a device pixel ratio below 1 at its
// pixel size when nothing else scales it (the item at scale 1 in a view that is never
// transformed), so a reduced picture laid out at its full picture's size would otherwise land in
// a corner of where it belongs, most often outside the view.
class PictureItem : public QGraphicsPixmapItem
{
public:
    using QGraphicsPixmapItem::QGraphicsPixmapItem;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};
