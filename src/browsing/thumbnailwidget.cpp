/*
 * Keeps the small state of one thumbnail-view cell and paints it. Setters change a flag or size
 * and call sizeAboutToChange before anything the bounding rectangle depends on; most then ask for
 * a repaint. paint reads that state in a fixed order: hover background or selection fill, then the
 * thumbnail or a placeholder, then the label, and the drop mark on top. Every cell shares one
 * static set of fonts and one static table of placeholder variants.
 */
#include "browsing/thumbnailwidget.h"

#include "core/settings.h"
#include "model/media/imagetransforms.h"
#include "model/thumbnails/stockpixmaps.h"
#include "model/thumbnails/thumbnail.h"

#include <QApplication>
#include <QHash>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QPixmapCache>

namespace {

// The label fonts of every cell. Lines are measured with the bold metrics and drawn in normal
// weight, which leaves them a little room.
struct CellFonts {
    QFont nameFont;
    QFont infoFont;
    // Declared after the fonts so that they are built from them while both are still bold; the
    // constructor makes nameFont normal only afterwards, so nameMetrics keeps measuring bold.
    QFontMetrics nameMetrics;
    QFontMetrics infoMetrics;

    // The application default font, scaled only when its size is given in points (pointSizeF is -1
    // for a pixel-sized font), then made bold; scale 0.85 on a 10 pt font gives 8.5 pt.
    static QFont boldFont(qreal scale)
    {
        QFont font;
        if (scale != 1.0 && font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        font.setWeight(QFont::Bold);
        return font;
    }

    CellFonts()
        : nameFont(boldFont(1.0)),
          infoFont(boldFont(0.85)),
          nameMetrics(nameFont),
          infoMetrics(infoFont)
    {
        nameFont.setWeight(QFont::Normal);
    }
};

const CellFonts &cellFonts()
{
    static const CellFonts fonts;
    return fonts;
}

// One placeholder variant: tint holds the colour's RGBA value, or 0 for an invalid colour, and dpr
// is compared exactly, so 1.25 and 1.2500001 get separate entries.
struct PlaceholderKey {
    bool loading;
    qreal dpr;
    QRgb tint;
    bool half;
    bool operator==(const PlaceholderKey &o) const
    {
        return loading == o.loading && dpr == o.dpr && tint == o.tint && half == o.half;
    }
};

size_t qHash(const PlaceholderKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.loading, key.dpr, key.tint, key.half);
}

} // namespace

ThumbnailWidget::ThumbnailWidget(bool compact, QGraphicsItem *parent)
    : QGraphicsItem(parent),
      m_compact(compact)
{
    // Graphics items get no hover events by default; without this m_hovered would never change.
    setAcceptHoverEvents(true);
}

ThumbnailWidget::~ThumbnailWidget() = default;

const QFont &ThumbnailWidget::nameFont()
{
    return cellFonts().nameFont;
}

const QFontMetrics &ThumbnailWidget::nameMetrics()
{
    return cellFonts().nameMetrics;
}

const QFont &ThumbnailWidget::infoFont()
{
    return cellFonts().infoFont;
}

int ThumbnailWidget::textHeight() const
{
    return nameMetrics().height();
}

void ThumbnailWidget::readSettings()
{
    update();
}

void ThumbnailWidget::setThumbnail(std::shared_ptr<Thumbnail> thumbnail, bool fits)
{
    // A null pointer leaves the current thumbnail and loaded flag as they are; the device cache is
    // switched on only while m_cachePictures is set and no cache mode is active yet.
    if (!thumbnail)
        return;
    m_thumbnail = std::move(thumbnail);
    m_isLoaded = fits;
    if (m_cachePictures && cacheMode() == QGraphicsItem::NoCache)
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    update();
}

void ThumbnailWidget::unsetThumbnail()
{
    m_thumbnail.reset();
    m_isLoaded = false;
    // A cell far from view gives its cached picture back as well.
    if (cacheMode() != QGraphicsItem::NoCache)
        setCacheMode(QGraphicsItem::NoCache);
}

// Unlike unsetThumbnail it keeps the cache mode and repaints; m_dropHovered is left as it is.
void ThumbnailWidget::reset()
{
    m_thumbnail.reset();
    m_isLoaded = false;
    m_highlighted = false;
    m_hovered = false;
    update();
}

void ThumbnailWidget::setHighlighted(bool mode)
{
    if (m_highlighted == mode)
        return;
    m_highlighted = mode;
    update();
}

void ThumbnailWidget::setDropHovered(bool mode)
{
    if (m_dropHovered == mode)
        return;
    m_dropHovered = mode;
    update();
}

void ThumbnailWidget::setThumbnailSize(int size)
{
    if (size <= 0 || size == m_thumbnailSize)
        return;
    // Must run before the size changes, or the scene indexes the old bounding rectangle; a
    // thumbnail made for the old size no longer counts as loaded.
    sizeAboutToChange();
    m_isLoaded = false;
    m_thumbnailSize = size;
    update();
}

void ThumbnailWidget::setPadding(int padding)
{
    const auto value = static_cast<quint16>(qBound(0, padding, 0xffff));
    if (value == m_padding)
        return;
    sizeAboutToChange();
    m_padding = value;
}

void ThumbnailWidget::setDrawLabel(bool mode)
{
    if (m_drawLabel == mode)
        return;
    // Asked before the change because a subclass's cellSize may count the label lines.
    sizeAboutToChange();
    m_drawLabel = mode;
    update();
}

QRectF ThumbnailWidget::geometry() const
{
    return QRectF(pos(), cellSize());
}

void ThumbnailWidget::setGeometry(const QRectF &rect)
{
    setPos(rect.topLeft());
}

QRectF ThumbnailWidget::boundingRect() const
{
    return QRectF(QPointF(0, 0), cellSize());
}

QSizeF ThumbnailWidget::cellSize() const
{
    const int side = m_thumbnailSize + 2 * m_padding;
    return QSizeF(side, side);
}

void ThumbnailWidget::sizeAboutToChange()
{
    prepareGeometryChange();
}

QRectF ThumbnailWidget::highlightRect() const
{
    return boundingRect();
}

void ThumbnailWidget::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    event->ignore();
    if (!m_hovered) {
        m_hovered = true;
        update();
    }
}

void ThumbnailWidget::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    event->ignore();
    if (m_hovered) {
        m_hovered = false;
        update();
    }
}

QPixmap ThumbnailWidget::placeholder(bool loading, qreal dpr, const QColor &tint, bool half)
{
    const QPixmap *stock = StockPixmaps::instance()->placeholder(loading, dpr);
    if (!stock || stock->isNull())
        return QPixmap();
    if (!tint.isValid() && !half)
        return *stock;
    // A few variants at most (two pictures, two tints, two widths): kept for the session.
    static QHash<PlaceholderKey, QPixmap> variants;
    const PlaceholderKey key{loading, dpr, tint.isValid() ? tint.rgba() : 0, half};
    auto found = variants.constFind(key);
    if (found != variants.constEnd())
        return *found;
    QPixmap copy = stock->copy();
    if (tint.isValid())
        ImageTransforms::tintPixmap(copy, tint);
    // Only the width is halved, so a 64 x 64 stock picture becomes 32 x 64; the stock ratio is set
    // again on the result.
    if (half) {
        const qreal ratio = copy.devicePixelRatio();
        copy = copy.scaled(copy.width() / 2, copy.height(), Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
        copy.setDevicePixelRatio(ratio);
    }
    variants.insert(key, copy);
    return copy;
}

void ThumbnailWidget::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setRenderHint(QPainter::Antialiasing);
    // The painted device's ratio, or the application's when the painter has no device, so
    // placeholder variants match the screen or cache they are drawn to.
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : qApp->devicePixelRatio();
    const ThemeColors &colors = Settings::instance()->colorScheme();

    if (m_hovered && !m_highlighted)
        drawHoverBg(painter);
    if (m_highlighted)
        drawHighlight(painter);

    if (m_thumbnail) {
        const std::shared_ptr<QPixmap> pixmap = m_thumbnail->pixmap();
        if (pixmap && !pixmap->isNull()) {
            drawThumbnail(painter, *pixmap);
            if (m_hovered)
                drawHoverHighlight(painter);
        } else {
            // A thumbnail without a usable pixmap shows the finished placeholder, untinted unless
            // selected; a cell with no thumbnail at all shows the loading placeholder, always
            // tinted.
            drawIcon(painter, placeholder(false, dpr, m_highlighted ? colors.accent : QColor(), m_compact));
        }
        if (m_drawLabel)
            drawLabel(painter);
    } else {
        drawIcon(painter, placeholder(true, dpr, m_highlighted ? colors.accent : colors.folderview_hc2, m_compact));
    }

    if (m_dropHovered)
        drawDropHover(painter);
}

void ThumbnailWidget::drawThumbnail(QPainter *painter, const QPixmap &pixmap)
{
    painter->drawPixmap(thumbnailDrawRect(), pixmap);
}

void ThumbnailWidget::drawIcon(QPainter *painter, const QPixmap &pixmap)
{
    // Centred by device-independent size: a 64 x 64 pixmap at ratio 2 counts as 32 x 32 and sits
    // at (39, 39) in a 110 x 110 cell.
    const QSizeF size = pixmap.deviceIndependentSize();
    const QSizeF cell = cellSize();
    painter->drawPixmap(QPointF(cell.width() / 2 - size.width() / 2, cell.height() / 2 - size.height() / 2),
                        pixmap);
}

void ThumbnailWidget::drawHighlight(QPainter *painter)
{
    painter->fillRect(highlightRect(), Settings::instance()->colorScheme().accent);
}

void ThumbnailWidget::drawHoverBg(QPainter *painter)
{
    painter->fillRect(highlightRect(), Settings::instance()->colorScheme().folderview_hc);
}

void ThumbnailWidget::drawHoverHighlight(QPainter *painter)
{
    if (!m_thumbnail || !m_thumbnail->pixmap())
        return;
    // Saved so they can be restored after the additive redraw at 20% opacity that brightens the
    // picture.
    const QPainter::CompositionMode mode = painter->compositionMode();
    const qreal opacity = painter->opacity();
    painter->setCompositionMode(QPainter::CompositionMode_Plus);
    painter->setOpacity(0.2);
    painter->drawPixmap(thumbnailDrawRect(), *m_thumbnail->pixmap());
    painter->setOpacity(opacity);
    painter->setCompositionMode(mode);
}

void ThumbnailWidget::drawLabel(QPainter *painter)
{
    Q_UNUSED(painter)
}

void ThumbnailWidget::drawDropHover(QPainter *painter)
{
    const QPainter::RenderHints hints = painter->renderHints();
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor color(190, 60, 25);
    const qreal opacity = painter->opacity();
    // The fill takes a tenth of the current opacity; the 2-pixel outline, inset by 1, is drawn at
    // full opacity.
    painter->setOpacity(0.1 * opacity);
    const QRectF area = highlightRect();
    painter->fillRect(area, color);
    painter->setOpacity(opacity);
    painter->setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(area.adjusted(1, 1, -1, -1));
    // The saved hints go back on and every other hint off, restoring the exact set the painter
    // had.
    painter->setRenderHints(hints, true);
    painter->setRenderHints(~hints, false);
}
