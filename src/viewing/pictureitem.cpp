/*
 * Pictures with a device pixel ratio of 1 or more paint as the base item does. Those with a
 * smaller ratio are stretched over their device-independent size at the item's offset, smoothed
 * only in smooth mode.
 */
#include "viewing/pictureitem.h"

#include <QPainter>

void PictureItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const QPixmap shown = pixmap();
    if (shown.devicePixelRatio() >= 1.0) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, transformationMode() == Qt::SmoothTransformation);
    painter->drawPixmap(QRectF(offset(), shown.deviceIndependentSize()), shown, QRectF(shown.rect()));
}
