#pragma once

#include "browsing/thumbnailview.h"

// The one-row thumbnail view at the bottom of the document view: cells side by side without
// gaps, a single click opens an item, the thumbnail size follows the strip's height, the
// current item is marked on the scroll bar; it never takes the keyboard focus and draws no
// labels.
class ThumbnailStrip : public ThumbnailView
{
    Q_OBJECT

public:
    explicit ThumbnailStrip(QWidget *parent = nullptr);

    // The thumbnail size for a strip of this height: height - 1 made even upwards, less 24.
    static int thumbnailSizeForHeight(int height);
    // Below this the cells keep their previous size.
    static constexpr int kMinimumThumbnailSize = 20;

    // Places the cells from start to end side by side at their own width.
    void layoutItems(int start, int end);
    void setStripThumbnailSize(int size);
    void centerOnItem(int index);
    QRect indicatorRect() const { return m_indicatorRect; }

public slots:
    void focusOn(int index) override;
    void readSettings();

protected:
    ThumbnailWidget *createThumbnailWidget() override;
    void addItemToLayout(ThumbnailWidget *widget, int pos) override;
    void removeItemFromLayout(int pos) override;
    void removeAll() override;
    void ensureSelectedItemVisible() override {}
    void updateScrollbarIndicator() override;
    QRectF contentsRect() const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_itemSpacing = 0;
    QSize m_lastSize;
};
