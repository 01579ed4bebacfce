#include "browsing/thumbnailgridwidget.h"

#include "core/settings.h"
#include "model/thumbnails/thumbnail.h"

#include <QApplication>
#include <QPainter>

namespace {

const QColor kShadowColor(0, 0, 0, 60);

} // namespace

ThumbnailGridWidget::ThumbnailGridWidget(bool compact, QGraphicsItem *parent)
    : ThumbnailWidget(compact, parent)
{
    m_cachePictures = true;
    // A cell of the default size already has its marks and label lines.
    updateBoundingRect();
    updateThumbnailDrawRect();
    updateHighlightRect();
    updateLabelRects();
}

void ThumbnailGridWidget::readSettings()
{
    ThumbnailWidget::readSettings();
}

void ThumbnailGridWidget::updateBoundingRect()
{
    prepareGeometryChange();
    const int w = m_thumbnailSize + 2 * m_padding + 2 * kMargin;
    if (m_drawLabel)
        m_boundingRect = QRectF(0, 0, w, w + kLabelSpacing + 2 * textHeight());
    else
        m_boundingRect = QRectF(0, 0, w, w);
}

void ThumbnailGridWidget::updateHighlightRect()
{
    m_highlightRect = m_boundingRect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

void ThumbnailGridWidget::updateLabelRects()
{
    if (!m_drawLabel)
        return;
    const int h = nameMetrics().height();
    m_nameRect = QRectF(kMargin + m_padding, m_thumbnailSize + kMargin + m_padding + kLabelSpacing,
                        m_thumbnailSize, h);
    m_infoRect = m_nameRect.translated(0, h + 2);
}

qreal ThumbnailGridWidget::contentCentreY() const
{
    if (m_drawLabel)
        return (m_boundingRect.height() - m_nameRect.height()) / 2 - m_padding - kMargin;
    return m_boundingRect.height() / 2;
}

void ThumbnailGridWidget::updateThumbnailDrawRect()
{
    if (!m_thumbnail || !m_thumbnail->pixmap())
        return;
    const qreal r = qApp->devicePixelRatio();
    const qreal bw = m_boundingRect.width();
    const QSize pixelSize = m_thumbnail->pixmap()->size();
    const qreal pw = pixelSize.width();
    const qreal ph = pixelSize.height();
    // A thumbnail made for this size is drawn pixel for pixel. One made larger (the thumbnail
    // maker works at fixed sizes) or for another size is scaled into the thumbnail area; both
    // are centred where the placeholder sits, so nothing jumps when the right one arrives.
    const int areaPixels = static_cast<int>(m_thumbnailSize * r);
    if (m_isLoaded && pw <= areaPixels && ph <= areaPixels) {
        const int left = static_cast<int>(bw / 2 - pw / (2 * r));
        const int top = static_cast<int>(contentCentreY() - ph / (2 * r));
        m_drawRect = QRect(left, top, qRound(pw / r), qRound(ph / r));
        return;
    }
    const QSize scaled = pixelSize.scaled(m_thumbnailSize, m_thumbnailSize, Qt::KeepAspectRatio);
    const int left = static_cast<int>((bw - scaled.width()) / 2);
    const int top = static_cast<int>(contentCentreY() - scaled.height() / 2.0);
    m_drawRect = QRect(left, top, scaled.width(), scaled.height());
}

void ThumbnailGridWidget::drawHoverBg(QPainter *painter)
{
    painter->fillRect(m_highlightRect, Settings::instance()->colorScheme().folderview_hc);
}

void ThumbnailGridWidget::drawHighlight(QPainter *painter)
{
    if (!m_highlighted)
        return;
    const QPainter::RenderHints hints = painter->renderHints();
    const qreal opacity = painter->opacity();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(0.4 * opacity);
    painter->fillRect(m_highlightRect, m_highlightColor);
    painter->setOpacity(0.7 * opacity);
    painter->setPen(QPen(m_highlightColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_highlightRect.adjusted(1, 1, -1, -1));
    painter->setOpacity(opacity);
    painter->setRenderHints(hints, true);
    painter->setRenderHints(~hints, false);
}

void ThumbnailGridWidget::drawThumbnail(QPainter *painter, const QPixmap &pixmap)
{
    if (m_thumbnail && !m_thumbnail->hasAlphaChannel())
        painter->fillRect(m_drawRect.translated(3, 3), kShadowColor);
    painter->drawPixmap(m_drawRect, pixmap);
}

void ThumbnailGridWidget::drawIcon(QPainter *painter, const QPixmap &pixmap)
{
    const QSizeF size = pixmap.deviceIndependentSize();
    const QPointF topLeft(m_boundingRect.width() / 2 - size.width() / 2, contentCentreY() - size.height() / 2);
    painter->drawPixmap(topLeft, pixmap);
}

void ThumbnailGridWidget::drawLabel(QPainter *painter)
{
    if (!m_thumbnail)
        return;
    const QColor color = Settings::instance()->colorScheme().text_hc2;
    drawSingleLineText(painter, m_nameRect, m_thumbnail->name(), color);
    const qreal opacity = painter->opacity();
    painter->setOpacity(0.62 * opacity);
    drawSingleLineText(painter, m_infoRect, m_thumbnail->label(), color);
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
