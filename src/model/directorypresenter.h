#pragma once

#include "model/media/documentkind.h"
#include "model/thumbnails/thumbnail.h"
#include "model/thumbnails/thumbnailer.h"

#include <QList>
#include <QMetaObject>
// Complete for the typed connect of droppedInto in connectView.
#include <QMimeData>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class DirectoryModel;
class IDirectoryView;

// Binds the directory model to one view that shows the folder's items by position: fills the
// view, keeps it in step with the model's changes, makes the thumbnails the view asks for and
// turns the view's activation, drag-out and drop signals into path-based signals.
//
// It keeps no item data: positions are translated at the moment of use. Without showDirs view
// position i is file i of the model; with it, positions 0 to dirCount - 1 are the subfolders and
// position i from dirCount on is file i - dirCount.
//
// GUI thread only; finished file thumbnails come back from the thumbnail maker's pool queued.
class DirectoryPresenter : public QObject
{
    Q_OBJECT

public:
    explicit DirectoryPresenter(QObject *parent = nullptr);
    // The thumbnail maker goes first (dropping queued tasks and waiting for running ones), then
    // the model and view pointers are released.
    ~DirectoryPresenter() override;

    // Binds the view once (later calls are ignored), fills it when a model is bound and has the
    // view connect its signals (IDirectoryView::connectSignals).
    void setView(std::shared_ptr<IDirectoryView> view);
    // The typed connects of a view's signals, for View's own Qt signals of the interface's names.
    template <class View>
    void connectView(View *view)
    {
        connect(view, &View::itemActivated, this, &DirectoryPresenter::onItemActivated);
        connect(view, &View::thumbnailsRequested, this, &DirectoryPresenter::generateThumbnails);
        connect(view, &View::draggedOut, this, &DirectoryPresenter::onDraggedOut);
        connect(view, &View::draggedOver, this, &DirectoryPresenter::onDraggedOver);
        connect(view, &View::droppedInto, this, &DirectoryPresenter::onDroppedInto);
    }
    // Releases the bound model, then binds and shows this one (an empty pointer only releases).
    void setModel(std::shared_ptr<DirectoryModel> model);
    void releaseModel();

    bool showDirs() const;
    // Repopulates the view when the value changes.
    void setShowDirs(bool mode);

    void selectAndFocusIndex(int index);
    // Selects and brings into view the item of a listed file, or of a listed subfolder while
    // subfolders are shown; anything else changes nothing.
    void selectAndFocus(const QString &path);
    // The paths of the view's selection in selection order.
    QStringList selectedPaths() const;
    // Every listed file in file order.
    QStringList filePaths() const;

    // The thumbnail size asked of the thumbnail maker for a view request of requestedSize device
    // pixels: 400 above 300 and for videos and PDF documents, 200 otherwise.
    static int thumbnailSizeFor(int requestedSize, DocumentKind kind);

public slots:
    // Fills the view with the item count and selects and focuses the first item.
    void populateView();
    void reloadModel();
    void disconnectView();

signals:
    void dirActivated(const QString &dirPath);
    void fileActivated(const QString &filePath);
    void draggedOut(const QStringList &paths);
    // Local paths dropped on the view and the folder they are to go into.
    void droppedInto(const QStringList &paths, const QString &destDirectory);

private slots:
    void generateThumbnails(const QList<int> &indexes, int size, bool crop, bool force);
    void onThumbnailReady(std::shared_ptr<Thumbnail> thumbnail, const QString &filePath);
    void onItemActivated(int absoluteIndex);
    void onDraggedOut();
    void onDraggedOver(int index);
    void onDroppedInto(const QMimeData *data, QObject *source, int targetIndex);

    void onFileAdded(const QString &filePath);
    void onFileRemoved(const QString &filePath, int index);
    void onFileModified(const QString &filePath);
    void onFileRenamed(const QString &fromPath, int indexFrom, const QString &toPath, int indexTo);
    void onDirAdded(const QString &dirPath);
    void onDirRemoved(const QString &dirPath, int index);
    void onDirRenamed(const QString &dirPath, int indexFrom, const QString &toPath, int indexTo);

private:
    int itemCount() const;
    // The view position of a file index; -1 for -1.
    int viewIndexOfFile(int fileIndex) const;
    bool isDirItem(int viewIndex) const;
    // The model path behind a view position; "" outside the listing.
    QString pathAt(int viewIndex) const;
    void moveWithSelection(int from, int to);
    std::shared_ptr<Thumbnail> folderThumbnail(int dirIndex, int size) const;

    std::shared_ptr<IDirectoryView> m_view;
    std::shared_ptr<DirectoryModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
    bool m_showDirs = false;
    // Declared last so that it is destroyed first: no thumbnail task outlives the presenter's
    // hold on the model.
    Thumbnailer m_thumbnailer;
};
