#pragma once

#include "browsing/thumbnailwidget.h"

// The cell every thumbnail view creates: the thumbnail centred in a square area of
// thumbnailSize, padding around it and a margin for the marks, optionally two label lines
// below. The grid makes cells with labels as its view mode asks and a padding of 8, the strip
// makes compact cells (half-width placeholders) without labels and a padding of 4.
//
// Geometry (S thumbnail size, p padding, m margin 2, s label spacing 9, t text height): the cell
// is W x W with W = S + 2p + 2m, and W + s + 2t high with labels.
class ThumbnailGridWidget : public ThumbnailWidget
{
public:
    explicit ThumbnailGridWidget(bool compact = false, QGraphicsItem *parent = nullptr);

    QRectF highlightRect() const override;
    QRectF nameRect() const override;
    QRectF infoRect() const;
    // The text a label line of this width shows: shortened in the middle unless it fits.
    static QString lineText(const QString &text, qreal width);

    static constexpr int kLabelSpacing = 9;
    static constexpr int kMargin = 2;

    void readSettings() override;

protected:
    void drawThumbnail(QPainter *painter, const QPixmap &pixmap) override;
    void drawIcon(QPainter *painter, const QPixmap &pixmap) override;
    void drawHighlight(QPainter *painter) override;
    void drawHoverBg(QPainter *painter) override;
    void drawLabel(QPainter *painter) override;
    QRect thumbnailDrawRect() const override;
    QSizeF cellSize() const override;

private:
    // The vertical centre of the thumbnail area, where pictures and placeholders are centred.
    qreal contentCentreY() const;
    void drawSingleLineText(QPainter *painter, const QRectF &rect, const QString &text, const QColor &color);
};
