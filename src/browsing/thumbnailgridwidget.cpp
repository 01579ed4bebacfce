/*
 * Lays out and paints one thumbnail cell for the grid and the strip. cellSize fixes the cell from
 * thumbnail size, padding, margin and, with labels, two text lines; the highlight, name and info
 * rects and the content centre derive from it, and the draw methods paint into those.
 * thumbnailDrawRect draws a picture at its own pixels when it was made for this size, and scales
 * it otherwise.
 */
#include "browsing/thumbnailgridwidget.h"

#include "core/settings.h"
#include "model/thumbnails/thumbnail.h"

#include <QApplication>
#include <QPainter>

namespace {

// Black at alpha 60 of 255, for the drop shadow behind opaque pictures.
const QColor kShadowColor(0, 0, 0, 60);

} // namespace

ThumbnailGridWidget::ThumbnailGridWidget(bool compact, QGraphicsItem *parent)
    : ThumbnailWidget(compact, parent)
{
    m_cachePictures = true;
}

void ThumbnailGridWidget::readSettings()
{
    ThumbnailWidget::readSettings();
}

QSizeF ThumbnailGridWidget::cellSize() const
{
    // For example, size 100, padding 8 and margin 2 give a 120-pixel square, 129 + 2t high with
    // labels.
    const int w = m_thumbnailSize + 2 * m_padding + 2 * kMargin;
    if (m_drawLabel)
        return QSizeF(w, w + kLabelSpacing + 2 * textHeight());
    return QSizeF(w, w);
}

QRectF ThumbnailGridWidget::highlightRect() const
{
    return boundingRect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

QRectF ThumbnailGridWidget::nameRect() const
{
    if (!m_drawLabel)
        return QRectF();
    // The name line starts below the thumbnail area and its padding, one label spacing lower, and
    // is exactly as wide as the thumbnail; the info line sits one name line plus 2 pixels below
    // it.
    return QRectF(kMargin + m_padding, m_thumbnailSize + kMargin + m_padding + kLabelSpacing,
                  m_thumbnailSize, nameMetrics().height());
}

QRectF ThumbnailGridWidget::infoRect() const
{
    if (!m_drawLabel)
        return QRectF();
    return nameRect().translated(0, nameMetrics().height() + 2);
}

qreal ThumbnailGridWidget::contentCentreY() const
{
    // With labels, the centre is taken over the cell height less one name line, then moved up by
    // the padding and the margin.
    if (m_drawLabel)
        return (cellSize().height() - nameMetrics().height()) / 2 - m_padding - kMargin;
    return cellSize().height() / 2;
}

QRect ThumbnailGridWidget::thumbnailDrawRect() const
{
    if (!m_thumbnail || !m_thumbnail->pixmap())
        return QRect();
    const qreal r = qApp->devicePixelRatio();
    const qreal bw = cellSize().width();
    const QSize pixelSize = m_thumbnail->pixmap()->size();
    const qreal pw = pixelSize.width();
    const qreal ph = pixelSize.height();
    // A thumbnail made for this size is drawn pixel for pixel. One made larger (the thumbnail
    // maker works at fixed sizes) or for another size is scaled into the thumbnail area; both
    // are centred where the placeholder sits, so nothing jumps when the right one arrives.
    const int areaPixels = static_cast<int>(m_thumbnailSize * r);
    // Example at ratio 2 with size 100 and cell width 120: a loaded 200x150 pixmap fits the
    // 200-pixel area and is drawn 100x75 from x = 60 - 50 = 10; a 400x300 one is scaled to 100x75
    // and also starts at x = (120 - 100) / 2 = 10.
    if (m_isLoaded && pw <= areaPixels && ph <= areaPixels) {
        const int left = static_cast<int>(bw / 2 - pw / (2 * r));
        const int top = static_cast<int>(contentCentreY() - ph / (2 * r));
        return QRect(left, top, qRound(pw / r), qRound(ph / r));
    }
    const QSize scaled = pixelSize.scaled(m_thumbnailSize, m_thumbnailSize, Qt::KeepAspectRatio);
    const int left = static_cast<int>((bw - scaled.width()) / 2);
    const int top = static_cast<int>(contentCentreY() - scaled.height() / 2.0);
    return QRect(left, top, scaled.width(), scaled.height());
}

void ThumbnailGridWidget::drawHoverBg(QPainter *painter)
{
    painter->fillRect(highlightRect(), Settings::instance()->colorScheme().folderview_hc);
}

void ThumbnailGridWidget::drawHighlight(QPainter *painter)
{
    if (!m_highlighted)
        return;
    // Opacity and hints are saved so that the 40% fill and the 2-pixel outline at 70% leave the
    // painter as they found it; the outline is inset by one pixel to stay inside the highlight
    // area.
    const QPainter::RenderHints hints = painter->renderHints();
    const qreal opacity = painter->opacity();
    const QColor color = Settings::instance()->colorScheme().accent;
    const QRectF area = highlightRect();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(0.4 * opacity);
    painter->fillRect(area, color);
    painter->setOpacity(0.7 * opacity);
    painter->setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(area.adjusted(1, 1, -1, -1));
    painter->setOpacity(opacity);
    // Turning the saved hints on and every other hint off restores exactly the saved set.
    painter->setRenderHints(hints, true);
    painter->setRenderHints(~hints, false);
}

void ThumbnailGridWidget::drawThumbnail(QPainter *painter, const QPixmap &pixmap)
{
    const QRect rect = thumbnailDrawRect();
    // Pictures with an alpha channel get no shadow, which would show through their transparent
    // parts.
    if (m_thumbnail && !m_thumbnail->hasAlphaChannel())
        painter->fillRect(rect.translated(3, 3), kShadowColor);
    painter->drawPixmap(rect, pixmap);
}

void ThumbnailGridWidget::drawIcon(QPainter *painter, const QPixmap &pixmap)
{
    // Centred by its device-independent size, so a high-density icon takes its logical size in the
    // cell.
    const QSizeF size = pixmap.deviceIndependentSize();
    const QPointF topLeft(cellSize().width() / 2 - size.width() / 2, contentCentreY() - size.height() / 2);
    painter->drawPixmap(topLeft, pixmap);
}

void ThumbnailGridWidget::drawLabel(QPainter *painter)
{
    if (!m_thumbnail)
        return;
    const QColor color = Settings::instance()->colorScheme().text_hc2;
    drawSingleLineText(painter, nameRect(), m_thumbnail->name(), color);
    const qreal opacity = painter->opacity();
    // The second line, from the thumbnail's label, is drawn at 62% of the current opacity, and the
    // opacity is restored afterwards.
    painter->setOpacity(0.62 * opacity);
    drawSingleLineText(painter, infoRect(), m_thumbnail->label(), color);
    painter->setOpacity(opacity);
}

void ThumbnailGridWidget::drawSingleLineText(QPainter *painter, const QRectF &rect, const QString &text,
                                             const QColor &color)
{
    painter->setFont(nameFont());
    painter->setPen(color);
    painter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, lineText(text, rect.width()));
}

QString ThumbnailGridWidget::lineText(const QString &text, qreal width)
{
    // A text exactly as wide as the line is shortened too, leaving the line's edges free (the
    // metrics keep a text that fits whole, hence one pixel less).
    if (nameMetrics().horizontalAdvance(text) >= width)
        return nameMetrics().elidedText(text, Qt::ElideMiddle, static_cast<int>(width) - 1);
    return text;
}
