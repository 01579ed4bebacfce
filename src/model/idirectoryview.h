#pragma once

#include <QList>
#include <QString>

#include <memory>

class DirectoryPresenter;
class QMimeData;
class QObject;
class Thumbnail;

// What a directory presenter needs of a view that shows a folder's items by position (0 to
// count - 1, folders first when the presenter shows them). The view knows nothing of paths; the
// presenter holds it as std::shared_ptr<IDirectoryView> and never learns the concrete class.
//
// Not a QObject itself: the "signals" below are pure virtual functions, and every implementation
// is a QObject that declares Qt signals of exactly these names and argument types, which override
// them. Emitting such a signal and calling the interface function are then the same act. Only the
// implementing class knows its signals as Qt signals, so the presenter hands itself to
// connectSignals and the view answers with the presenter's typed connects for its own class.
// Lazy proxies re-emit the signals of the views they create under the same names.
//
// Shared rules: an operation given a position outside 0 to count - 1 does nothing unless said
// otherwise; selection() reports positions in selection order and its last entry is the current
// item; items made by populate and insertItem start without a thumbnail and are asked for with
// thumbnailsRequested once they are in or near the visible area. GUI thread only.
class IDirectoryView
{
public:
    virtual ~IDirectoryView() = default;

    // count empty items in place of the present ones; a count equal to the present one keeps the
    // cells and resets them; a negative count keeps the cells as they are. In every case the
    // selection is cleared and the view scrolls back to its start.
    virtual void populate(int count) = 0;
    // Ignored for an empty pointer or a position out of range.
    virtual void setThumbnail(int pos, std::shared_ptr<Thumbnail> thumb) = 0;
    // Replaces the selection, in the given order, dropping positions out of range; the last one
    // becomes the current item.
    virtual void select(QList<int> indexes) = 0;
    // Exactly this item; a position out of range selects item 0.
    virtual void select(int index) = 0;
    // Scrolls the item into view and asks for its thumbnail.
    virtual void focusOn(int index) = 0;
    virtual QList<int> selection() = 0;
    // The folder now shown; views that show no path ignore it.
    virtual void setDirectoryPath(QString path) = 0;
    // One empty item at index; selected positions at or behind it move up by one.
    virtual void insertItem(int index) = 0;
    // The item leaves the selection and selected positions behind it move down by one; a
    // selection left empty moves to the item now at index (or the last item).
    virtual void removeItem(int index) = 0;
    // Drops the item's thumbnail and asks for it again with force set, past the disk cache.
    virtual void reloadItem(int index) = 0;
    // Gives the item the drop-target look; the view clears it when the drag moves on, leaves or
    // drops.
    virtual void setDragHover(int index) = 0;
    // Connects the signals below to the presenter; every implementation does it with
    // presenter.connectView(this), which fails to build for a class that lacks one of them.
    virtual void connectSignals(DirectoryPresenter &presenter) = 0;

    // Signals (Qt signals in every implementation).

    // The user opened the item; Return or Enter with nothing selected sends -1.
    virtual void itemActivated(int index) = 0;
    // Each position at most once, in the order the thumbnails should be made; size is in device
    // pixels (thumbnail size times the device pixel ratio, truncated); crop asks for square
    // thumbnails; force bypasses and rewrites the disk cache.
    virtual void thumbnailsRequested(QList<int> indexes, int size, bool crop, bool force) = 0;
    // The user started dragging the selection out; the receiver asks for selection() and starts
    // the drag itself.
    virtual void draggedOut() = 0;
    // Reserved: every implementation declares it, none emits it.
    virtual void draggedToBookmarks(QList<int> indexes) = 0;
    // A drag moved over the item at index (-1: over no item).
    virtual void draggedOver(int index) = 0;
    // Something was dropped on the item at targetIndex (-1: on no item). source is null for a drag
    // from another program; data and source live only for the call, so the receiver uses them at
    // once.
    virtual void droppedInto(const QMimeData *data, QObject *source, int targetIndex) = 0;
};
