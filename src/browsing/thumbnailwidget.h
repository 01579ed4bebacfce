#pragma once

#include "browsing/flowitem.h"

#include <QFont>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QRect>
#include <QRectF>

#include <memory>

class Thumbnail;

// One item of a thumbnail view: a graphics item in the view's scene that shows a placeholder
// until its thumbnail arrives, then the thumbnail with an optional two-line label (name and
// information text), and marks its states (selected, under the pointer, drop target).
//
// This base keeps the state, the sizes and the paint sequence; ThumbnailGridWidget supplies the
// geometry and the drawing. Fonts and their metrics are the same for every cell and are shared,
// so that a folder of many thousands of files costs little per item. It is a plain graphics
// item, not a graphics widget (which costs about 500 bytes more): nothing listens to a cell,
// and the folder grid's flow layout places it through the small FlowItem interface.
// GUI thread only.
class ThumbnailWidget : public QGraphicsItem, public FlowItem
{
public:
    // The item type of every cell; the views recognise cells among scene items by it.
    enum { Type = QGraphicsItem::UserType + 1 };

    explicit ThumbnailWidget(bool compact = false, QGraphicsItem *parent = nullptr);
    ~ThumbnailWidget() override;

    int type() const override { return Type; }

    // Ignored for an empty pointer. fits tells whether the thumbnail was made for what the view
    // now asks; such a cell counts as loaded and is not asked for again.
    void setThumbnail(std::shared_ptr<Thumbnail> thumbnail, bool fits);
    // Lets the thumbnail go (no repaint: used for cells far outside the visible area).
    void unsetThumbnail();
    // No thumbnail, not loaded, not selected, not hovered.
    void reset();
    bool isLoaded() const { return m_isLoaded; }
    bool hasThumbnail() const { return m_thumbnail != nullptr; }
    std::shared_ptr<Thumbnail> thumbnail() const { return m_thumbnail; }

    void setHighlighted(bool mode);
    bool isHighlighted() const { return m_highlighted; }
    void setDropHovered(bool mode);
    bool isDropHovered() const { return m_dropHovered; }
    bool isHovered() const { return m_hovered; }

    // Ignored unless size > 0 and differs from the present one; a new size is never loaded.
    void setThumbnailSize(int size);
    int thumbnailSize() const { return m_thumbnailSize; }
    void setPadding(int padding);
    int padding() const { return m_padding; }
    void setDrawLabel(bool mode);
    bool drawsLabel() const { return m_drawLabel; }
    bool isCompact() const { return m_compact; }
    // The cell's position in its view, kept by the view.
    int viewPosition() const { return m_viewPosition; }
    void setViewPosition(int position) { m_viewPosition = position; }

    // The cell's position with the size of its bounding rectangle.
    QRectF geometry() const override;
    QSizeF size() const { return cellSize(); }
    // A layout cannot stretch or shrink a cell: only the position is taken.
    void setGeometry(const QRectF &rect) override;
    // The cell's own size, whatever is asked.
    QSizeF sizeHint() const override { return cellSize(); }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Where the thumbnail pixmap is drawn, and the areas of the marks and label lines, in item
    // coordinates. Worked out from the size, padding, labels and thumbnail when asked rather
    // than kept in every cell: a folder may hold many thousands of cells.
    QRect drawRect() const { return thumbnailDrawRect(); }
    virtual QRectF highlightRect() const;
    virtual QRectF nameRect() const { return QRectF(); }
    int textHeight() const;

    // The label font and its metrics, shared by every cell.
    static const QFont &nameFont();
    static const QFontMetrics &nameMetrics();
    static const QFont &infoFont();

    // Re-reads the colours; the views call it for their cells when the settings change.
    virtual void readSettings();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

    virtual void drawThumbnail(QPainter *painter, const QPixmap &pixmap);
    virtual void drawIcon(QPainter *painter, const QPixmap &pixmap);
    virtual void drawHighlight(QPainter *painter);
    virtual void drawHoverBg(QPainter *painter);
    virtual void drawHoverHighlight(QPainter *painter);
    virtual void drawLabel(QPainter *painter);
    virtual void drawDropHover(QPainter *painter);
    virtual QRect thumbnailDrawRect() const { return QRect(); }
    // The cell's size from its thumbnail size, padding and labels.
    virtual QSizeF cellSize() const;
    // Called before anything the cell's size depends on changes.
    void sizeAboutToChange();

    // A placeholder for painting: the shared stock picture, tinted and halved as asked. Tinted
    // and halved variants are copies kept apart; the shared picture itself is never changed.
    static QPixmap placeholder(bool loading, qreal dpr, const QColor &tint, bool half);

    // Every cell is one of many: its state is kept in few bytes, and what follows from it (its
    // rectangles, the highlight colour) is worked out when painting.
    std::shared_ptr<Thumbnail> m_thumbnail;
    int m_viewPosition = -1;
    int m_thumbnailSize = 100;
    quint16 m_padding = 5;
    bool m_isLoaded : 1 = false;
    bool m_highlighted : 1 = false;
    bool m_hovered : 1 = false;
    bool m_drawLabel : 1 = true;
    bool m_dropHovered : 1 = false;
    const bool m_compact : 1;
    // Cells with a picture are cached in device pixels, so that scrolling repaints cached
    // pixels; a cell showing its placeholder draws it directly and keeps no cache, which saves
    // the cache's bookkeeping for every item far from view.
    bool m_cachePictures : 1 = false;
};
