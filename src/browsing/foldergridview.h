#pragma once

#include "browsing/thumbnailview.h"

#include <memory>

class FlowLayout;

// The folder page's thumbnail grid: a vertical thumbnail view whose cells flow in centred rows.
// Single click selects, double click or Return opens; keyboard navigation by cell, row and page
// with Shift extension and Ctrl+A; zoom between 100 and 200 in steps of 10; optional labels; and
// drops onto folder items (the presenter decides what a drop does).
class FolderGridView : public ThumbnailView
{
    Q_OBJECT

public:
    explicit FolderGridView(QWidget *parent = nullptr);
    ~FolderGridView() override;

    static constexpr int kThumbnailSizeMinimum = 100;
    static constexpr int kThumbnailSizeMaximum = 200;
    static constexpr int kZoomStep = 10;
    // The depth of the scene's spatial index, whatever the folder's size.
    static constexpr int kSceneIndexDepth = 8;

    FlowLayout *flowLayout() const { return m_flowLayout.get(); }
    bool showLabels() const { return m_showLabels; }
    int rememberedColumn() const { return m_rememberedColumn; }

public slots:
    void show();
    void hide();
    void selectFirst();
    void selectLast();
    void pageUp();
    void pageDown();
    void selectAbove();
    void selectBelow();
    void selectNext();
    void selectPrev();
    void zoomIn();
    void zoomOut();
    void setThumbnailSize(int newSize);
    void setShowLabels(bool mode);
    void focusOn(int index) override;
    void setDragHover(int index) override;

signals:
    void thumbnailSizeChanged(int size);

protected:
    ThumbnailWidget *createThumbnailWidget() override;
    void addItemToLayout(ThumbnailWidget *widget, int pos) override;
    void removeItemFromLayout(int pos) override;
    void removeAll() override;
    void updateLayout() override;
    void fitSceneToContents() override;
    void ensureSelectedItemVisible() override;
    void updateScrollbarIndicator() override {}
    QRectF contentsRect() const override;

    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    void onitemSelected();

private:
    // Selects (or extends to) target and scrolls it into view.
    void moveTo(int target);
    void readColors();

    // Places the cells; goes (letting go of them) before the base's scene deletes the cells.
    std::unique_ptr<FlowLayout> m_flowLayout;
    int m_rememberedColumn = -1;
    bool m_showLabels = false;
    int m_lastDragTarget = -1;
};
