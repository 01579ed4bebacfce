#include "browsing/treeviewcustom.h"

#include "browsing/droppedpaths.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QMimeData>

TreeViewCustom::TreeViewCustom(QWidget *parent)
    : QTreeView(parent)
{
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragEnabled(true);
}

void TreeViewCustom::keyPressEvent(QKeyEvent *event)
{
    const bool confirm = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (confirm && currentIndex().isValid()) {
        emit clicked(currentIndex());
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TreeViewCustom::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TreeViewCustom::dropEvent(QDropEvent *event)
{
    // The base handling is not called: it would let the file-system model move the files itself.
    // The drop is not accepted either; the core does the move.
    // What the base handling would have ended with: no drag state, no drop indicator.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    QStringList paths = DroppedPaths::localPaths(event->mimeData()->urls());
    if (const auto *fsModel = qobject_cast<const QFileSystemModel *>(model()))
        paths = DroppedPaths::movableInto(paths, fsModel->filePath(index));
    if (!paths.isEmpty())
        emit droppedIn(paths, index);
}
