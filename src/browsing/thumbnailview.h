#pragma once

#include "model/idirectoryview.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>

class QMimeData;
class QScrollBar;
class QTimeLine;
class Thumbnail;
class ThumbnailWidget;

enum ThumbnailViewOrientation {
    THUMBNAILVIEW_HORIZONTAL = 0, // scrolls along x (the strip)
    THUMBNAILVIEW_VERTICAL = 1,   // scrolls along y (the folder grid)
};

// The base of the thumbnail views: one cell per item of the open folder in the view's own
// scene, the selection, smooth scrolling along one axis, mouse and keyboard input, and the
// decision which thumbnails are wanted: cells in and near the visible area get theirs asked
// for, cells far away give theirs back. Placing the cells is the subclass's business.
//
// Driven by a DirectoryPresenter through IDirectoryView; the view owns its scene, timers and
// time line, and the scene owns the cells. GUI thread only.
class ThumbnailView : public QGraphicsView, public IDirectoryView
{
    Q_OBJECT

public:
    explicit ThumbnailView(ThumbnailViewOrientation orientation, QWidget *parent = nullptr);
    ~ThumbnailView() override;

    // IDirectoryView
    void setDirectoryPath(QString path) override;
    void select(QList<int> indexes) override;
    void select(int index) override;
    QList<int> selection() override;
    void focusOn(int index) override = 0;

    int itemCount() const;
    bool checkRange(int index) const;
    // The current item: the last selected position, -1 when nothing is selected.
    int lastSelected() const;
    // Un-highlights the selection and empties it, without a signal.
    void clearSelection();
    // Drops index from the selection unless it is the only selected item.
    void deselect(int index);
    // From the selection at the moment Shift went down to target, target becoming current.
    void selectRange(int target);
    // Everything, the current item kept current (moved to the end).
    void selectAll();
    void setCropThumbnails(bool crop);
    bool cropThumbnails() const { return m_cropThumbnails; }
    ThumbnailViewOrientation orientation() const { return m_orientation; }

    // The cell at a position, null out of range.
    ThumbnailWidget *thumbnailWidget(int index) const;
    // The position of the cell under a view position, -1 for none.
    int itemAt(QPoint viewPos) const;
    // The edge length in device pixels asked of the thumbnail maker: the thumbnail size times
    // the application's device pixel ratio, truncated.
    int requestSize() const;
    // Whether a thumbnail made at madeSize device pixels is the one a request of requestSize
    // gives: the presenter makes file thumbnails at fixed sizes only, and folder pictures at the
    // size asked.
    static bool thumbnailFits(int madeSize, int requestSize);

    // The smooth-scroll animation, for those who watch it (tests, benchmarks).
    QTimeLine *scrollTimeLine() const { return m_scrollTimeLine; }
    int preloadArea() const { return m_offscreenPreloadArea; }
    // Raises the pixmap cache so that a screenful of cells at the largest size and the screens'
    // pixel ratio fits; called by every view, never lowers the limit.
    static void ensurePixmapCacheFits();
    // The pixmap cache (KiB) that a screen of this logical size and pixel ratio needs.
    static int pixmapCacheNeededKb(QSize screenSize, qreal dpr);

public slots:
    void resetViewport();
    int thumbnailSize() const;
    void loadVisibleThumbnails();
    void loadVisibleThumbnailsDelayed();
    void addItem();
    void populate(int count) override;
    void setThumbnail(int pos, std::shared_ptr<Thumbnail> thumb) override;
    void insertItem(int index) override;
    void removeItem(int index) override;
    void reloadItem(int index) override;
    void setDragHover(int index) override;
    void connectSignals(DirectoryPresenter &presenter) override;

signals:
    void itemActivated(int index) override;
    void thumbnailsRequested(QList<int> indexes, int size, bool crop, bool force) override;
    void selectionChanged();
    void draggedOut() override;
    void draggedToBookmarks(QList<int> indexes) override;
    void draggedOver(int index) override;
    void droppedInto(const QMimeData *data, QObject *source, int targetIndex) override;

protected:
    // Hooks of the subclasses.
    virtual ThumbnailWidget *createThumbnailWidget() = 0;
    virtual void addItemToLayout(ThumbnailWidget *widget, int pos) = 0;
    // Takes the cell out of the layout; the base deletes it.
    virtual void removeItemFromLayout(int pos) = 0;
    // Deletes every cell and empties the cell list.
    virtual void removeAll() = 0;
    virtual void updateLayout() {}
    virtual void fitSceneToContents();
    virtual void ensureSelectedItemVisible() = 0;
    virtual void updateScrollbarIndicator() = 0;
    // The extent of the cells in scene coordinates (the scene rectangle follows it).
    virtual QRectF contentsRect() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    void createScrollTimeLine();
    void scrollPrecise(int delta);
    void scrollSmooth(int delta, qreal multiplier, qreal acceleration, bool additive);
    void scrollSmooth(int delta);
    bool atSceneStart() const;
    bool atSceneEnd() const;
    void scrollToItem(int index);
    // The position of a cell in the cell list, -1 for none.
    int positionOf(const ThumbnailWidget *widget) const;
    // A removal lays the cells out again, fits the scene and asks for thumbnails only once
    // control is back in the event loop, so that a burst of removals (a large selection deleted)
    // makes one such pass and not one per cell. Whatever reads the cells' places settles a
    // pending pass first.
    void scheduleLayoutPass();
    void settleLayout();

    const ThumbnailViewOrientation m_orientation;
    QTimer m_loadTimer;
    int m_wheelStepThreshold = 120;
    bool m_drawScrollbarIndicator = true;
    int m_lastFrameTime = 0;
    QList<int> m_selection;
    bool m_cropThumbnails = false;
    bool m_mouseReleaseSelect = false;
    // 0: a single click opens the item; 1: a single click selects, a double click opens.
    int m_selectMode = 0;
    QPoint m_pressPos;
    // A press starts at most one drag out of the view.
    bool m_dragStarted = false;
    QElapsedTimer m_frameTimer;
    std::function<void(int)> m_scrollFunc;
    QGraphicsScene m_scene;
    QList<ThumbnailWidget *> m_thumbnails;
    QScrollBar *m_scrollBar = nullptr;
    QTimeLine *m_scrollTimeLine = nullptr;
    QPointF m_viewportCenter;
    int m_thumbnailSize = 120;
    int m_offscreenPreloadArea = 3000;
    QList<int> m_rangeSelectionSnapshot;
    bool m_shiftHeld = false;
    QRect m_indicatorRect;
    int m_indicatorSize = 2;
    int m_scrollTimeLineUpdateInterval = 16;
    int m_scrollTimeLineDuration = 120;
    float m_scrollMultiplier = 2.5f;
    float m_scrollAcceleration = 1.4f;
    int m_scrollAccelerationThreshold = 50;
    int m_lastScrollDirection = 0;

private:
    void onScrollFrame(int value);
    void onScrollFinished();
    void invalidatePositions(int from) { m_firstStalePosition = qMin(m_firstStalePosition, from); }

    // Cells from this position on have not been told their position since the last insert or
    // removal; the next lookup renumbers them, so that a pass finds a cell's position without
    // searching the cell list.
    mutable int m_firstStalePosition = 0;
    // Set while populate moves the scroll bar.
    bool m_passesHeld = false;
    bool m_layoutPassPending = false;
};
