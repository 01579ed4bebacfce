/*
 * Presents the model's listing to an IDirectoryView as one index space: when folders are shown,
 * they fill indexes 0 to dirCount−1 and files follow, otherwise the view holds files only. Model
 * signals become inserts, removals, reloads and moves on the view, and the view's activation, drag
 * and drop become this presenter's signals in paths. Thumbnails are asked of the Thumbnailer for
 * files and drawn here for folders; each arriving thumbnail is matched to its file's current
 * index. A view can be attached only once. A model can be replaced, and its connections are kept
 * so that they can be cut.
 */
#include "model/directorypresenter.h"

#include "model/directorymodel.h"
#include "model/idirectoryview.h"
#include "model/media/imagetransforms.h"
#include "core/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QUrl>

namespace {

const QString kFolderPicture = QStringLiteral(":/res/icons/common/other/folder32-scalable.svg");

// A path in a form where "is inside" is a plain prefix test: canonical where the path exists
// (a folder reached through a link is the folder itself), else absolute and cleaned, and ending
// in the separator, so that /a/bc does not count as inside /a/b.
QString folderPrefix(const QString &path)
{
    // For example, /a/b gives "/a/b/", so a drop of /a/b into /a/b/c is refused because "/a/b/c/"
    // starts with "/a/b/", while /a/bc gives "/a/bc/", which "/a/b/" does not start with.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    QString cleaned = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    if (!cleaned.endsWith(QLatin1Char('/')))
        cleaned += QLatin1Char('/');
    return cleaned;
}

// The same for a dropped entry: its folder is resolved, the entry itself is not, since moving a
// link moves the link and not what it points to.
QString droppedPrefix(const QString &path)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // Only a path with no file name, such as the root, is resolved as a folder in full.
    if (info.fileName().isEmpty())
        return folderPrefix(path);
    return folderPrefix(info.absolutePath()) + info.fileName() + QLatin1Char('/');
}

} // namespace

DirectoryPresenter::DirectoryPresenter(QObject *parent)
    : QObject(parent)
{
    connect(&m_thumbnailer, &Thumbnailer::thumbnailReady, this, &DirectoryPresenter::onThumbnailReady);
}

DirectoryPresenter::~DirectoryPresenter() = default;

void DirectoryPresenter::setView(std::shared_ptr<IDirectoryView> view)
{
    // A second view, or a null one, is ignored, so the first view stays attached for the
    // presenter's lifetime.
    if (m_view || !view)
        return;
    m_view = std::move(view);
    // Without a model the view stays empty until setModel fills it.
    if (m_model)
        m_view->populate(itemCount());
    m_view->connectSignals(*this);
}

void DirectoryPresenter::setModel(std::shared_ptr<DirectoryModel> model)
{
    // The old model is always let go, so passing null detaches the presenter.
    releaseModel();
    if (!model)
        return;
    m_model = std::move(model);
    // The view is filled before the connections exist, so no change signal reaches it half-filled.
    populateView();
    DirectoryModel *source = m_model.get();
    m_modelConnections = {
        connect(source, &DirectoryModel::fileAdded, this, &DirectoryPresenter::onFileAdded),
        connect(source, &DirectoryModel::fileRemoved, this, &DirectoryPresenter::onFileRemoved),
        connect(source, &DirectoryModel::fileModified, this, &DirectoryPresenter::onFileModified),
        connect(source, &DirectoryModel::fileRenamed, this, &DirectoryPresenter::onFileRenamed),
        connect(source, &DirectoryModel::dirAdded, this, &DirectoryPresenter::onDirAdded),
        connect(source, &DirectoryModel::dirRemoved, this, &DirectoryPresenter::onDirRemoved),
        connect(source, &DirectoryModel::dirRenamed, this, &DirectoryPresenter::onDirRenamed),
    };
}

void DirectoryPresenter::releaseModel()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    m_model.reset();
}

bool DirectoryPresenter::showDirs() const
{
    return m_showDirs;
}

void DirectoryPresenter::setShowDirs(bool mode)
{
    if (mode == m_showDirs)
        return;
    m_showDirs = mode;
    populateView();
}

void DirectoryPresenter::populateView()
{
    if (!m_model || !m_view)
        return;
    m_view->populate(itemCount());
    // Every fill ends with the first item selected and focused.
    selectAndFocusIndex(0);
}

void DirectoryPresenter::reloadModel()
{
    populateView();
}

void DirectoryPresenter::disconnectView()
{
}

void DirectoryPresenter::selectAndFocusIndex(int index)
{
    if (!m_model || !m_view)
        return;
    m_view->select(index);
    m_view->focusOn(index);
}

void DirectoryPresenter::selectAndFocus(const QString &path)
{
    if (!m_model || !m_view)
        return;
    int target;
    // Folders are looked up first and only while they are shown; a path that is neither listed
    // folder nor file changes nothing.
    if (m_showDirs && m_model->containsDir(path))
        target = m_model->indexOfDir(path);
    else if (m_model->containsFile(path))
        target = viewIndexOfFile(m_model->indexOfFile(path));
    else
        return;
    m_view->select(target);
    m_view->focusOn(target);
}

QStringList DirectoryPresenter::selectedPaths() const
{
    QStringList paths;
    if (!m_model || !m_view)
        return paths;
    const QList<int> selection = m_view->selection();
    for (int index : selection) {
        const QString path = pathAt(index);
        // An index the model cannot name gives an empty path and is dropped.
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

QStringList DirectoryPresenter::filePaths() const
{
    QStringList paths;
    if (!m_model || !m_view)
        return paths;
    // Files only, whether folders are shown or not.
    const int count = m_model->fileCount();
    paths.reserve(count);
    for (int i = 0; i < count; ++i)
        paths << m_model->filePathAt(i);
    return paths;
}

int DirectoryPresenter::thumbnailSizeFor(int requestedSize, DocumentKind kind)
{
    // For example, 250 for a picture gives 200, 350 gives 400, and a video or PDF gets 400 at any
    // size.
    if (requestedSize > 300 || kind == DocumentKind::VideoFile || kind == DocumentKind::PdfDocument)
        return 400;
    return 200;
}

// ---------------------------------------------------------------------------------------------
// Thumbnails

void DirectoryPresenter::generateThumbnails(const QList<int> &indexes, int size, bool crop, bool force)
{
    if (!m_model || !m_view)
        return;
    // A new batch replaces whatever an earlier one left queued: the view wants these now.
    m_thumbnailer.clearTasks();
    const int count = itemCount();
    for (int index : indexes) {
        // Indexes that are out of range are skipped rather than passed on.
        if (index < 0 || index >= count)
            continue;
        if (isDirItem(index)) {
            // Folders are drawn here at once, since they need no file read.
            m_view->setThumbnail(index, folderThumbnail(index, size));
            continue;
        }
        // The kind is found by the task, off this thread: reading each file's header here would
        // hold up the view. Videos and PDF documents go up to their fixed size there.
        m_thumbnailer.getThumbnailAsync(pathAt(index), thumbnailSizeFor(size, DocumentKind::None),
                                        crop, force);
    }
}

std::shared_ptr<Thumbnail> DirectoryPresenter::folderThumbnail(int dirIndex, int size) const
{
    QSvgRenderer renderer(kFolderPicture);
    const QSize pictureSize = renderer.defaultSize();
    // For example, a picture 32 pixels wide asked at size 100 gives 100 × 0.9 / 32 ≈ 2.8, cut to
    // factor 2 and a 64-pixel pixmap. A picture with no width gets factor 1.
    int factor = pictureSize.width() > 0 ? static_cast<int>(static_cast<float>(size) * 0.9f / pictureSize.width()) : 1;
    // A request below the picture's own size would otherwise give an empty pixmap.
    factor = qMax(factor, 1);
    auto pixmap = std::make_shared<QPixmap>(qRound(static_cast<qreal>(pictureSize.width()) * factor),
                                            qRound(static_cast<qreal>(pictureSize.height()) * factor));
    pixmap->fill(Qt::transparent);
    {
        QPainter painter(pixmap.get());
        // The painter ends with this scope, before the pixmap is tinted.
        renderer.render(&painter);
    }
    ImageTransforms::tintPixmap(*pixmap, Settings::instance()->colorScheme().icons);
    // Labelled with the folder's name and the fixed kind "Folder", at the size that was asked for.
    return std::make_shared<Thumbnail>(m_model->dirNameAt(dirIndex), QStringLiteral("Folder"), size,
                                       std::move(pixmap));
}

void DirectoryPresenter::onThumbnailReady(std::shared_ptr<Thumbnail> thumbnail, const QString &filePath)
{
    if (!m_model || !m_view)
        return;
    // Looked up afresh: the file may have moved, or left the listing, since it was asked for.
    const int fileIndex = m_model->indexOfFile(filePath);
    // A file that has left the listing gets nothing.
    if (fileIndex == -1)
        return;
    m_view->setThumbnail(viewIndexOfFile(fileIndex), std::move(thumbnail));
}

// ---------------------------------------------------------------------------------------------
// View signals

void DirectoryPresenter::onItemActivated(int absoluteIndex)
{
    if (!m_model)
        return;
    // Return with nothing selected arrives as -1: there is nothing to open.
    if (absoluteIndex < 0 || absoluteIndex >= itemCount())
        return;
    if (isDirItem(absoluteIndex))
        emit dirActivated(m_model->dirPathAt(absoluteIndex));
    else
        emit fileActivated(pathAt(absoluteIndex));
}

void DirectoryPresenter::onDraggedOut()
{
    emit draggedOut(selectedPaths());
}

void DirectoryPresenter::onDraggedOver(int index)
{
    if (!m_model || !m_view)
        return;
    // Dragging over an item of the dragged selection itself marks nothing.
    if (m_view->selection().contains(index))
        return;
    // Only folders take drops on themselves; -1 lets the view clear the mark.
    if (m_showDirs && index < m_model->dirCount())
        m_view->setDragHover(index);
}

void DirectoryPresenter::onDroppedInto(const QMimeData *data, QObject *source, int targetIndex)
{
    // Drops are taken only while the model is in list mode 0.
    if (!m_model || !m_view || !data || !data->hasUrls() || m_model->listMode() != 0)
        return;
    // Our own items dropped on themselves or beside every item go nowhere.
    if (source && (targetIndex == -1 || m_view->selection().contains(targetIndex)))
        return;
    const int dirCount = m_model->dirCount();
    // When folders are shown, a file item is not a drop target.
    if (m_showDirs && targetIndex >= dirCount)
        return;

    QString destination;
    // A target of −1 names no folder, so dirPathAt gives an empty path and the drop falls back to
    // the open folder, as it does whenever folders are hidden.
    if (m_showDirs && targetIndex < dirCount)
        destination = m_model->dirPathAt(targetIndex);
    if (destination.isEmpty())
        destination = m_model->directoryPath();

    // Only local files can be moved; a folder cannot go into itself or into one of its own
    // subfolders.
    const QString destinationPrefix = folderPrefix(destination);
    QStringList paths;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (path.isEmpty() || destinationPrefix.startsWith(droppedPrefix(path)))
            continue;
        paths << path;
    }
    // Emitted even when every dropped path was filtered out.
    emit droppedInto(paths, destination);
}

// ---------------------------------------------------------------------------------------------
// Model signals

void DirectoryPresenter::onFileAdded(const QString &filePath)
{
    if (!m_view)
        return;
    // Model file indexes are shifted into the view's space; an unlisted file gives −1 and is not
    // inserted.
    const int index = viewIndexOfFile(m_model->indexOfFile(filePath));
    if (index != -1)
        m_view->insertItem(index);
}

void DirectoryPresenter::onFileRemoved(const QString &filePath, int index)
{
    Q_UNUSED(filePath)
    if (!m_view || index < 0)
        return;
    // The model's index is a file index and is shifted the same way.
    m_view->removeItem(viewIndexOfFile(index));
}

void DirectoryPresenter::onFileModified(const QString &filePath)
{
    if (!m_view)
        return;
    const int index = viewIndexOfFile(m_model->indexOfFile(filePath));
    if (index != -1)
        m_view->reloadItem(index);
}

void DirectoryPresenter::onFileRenamed(const QString &fromPath, int indexFrom, const QString &toPath, int indexTo)
{
    Q_UNUSED(fromPath)
    Q_UNUSED(toPath)
    if (!m_view || indexFrom < 0 || indexTo < 0)
        return;
    moveWithSelection(viewIndexOfFile(indexFrom), viewIndexOfFile(indexTo));
}

void DirectoryPresenter::onDirAdded(const QString &dirPath)
{
    // Folder changes reach the view only while folders are shown.
    if (!m_view || !m_showDirs)
        return;
    const int index = m_model->indexOfDir(dirPath);
    if (index != -1)
        m_view->insertItem(index);
}

void DirectoryPresenter::onDirRemoved(const QString &dirPath, int index)
{
    Q_UNUSED(dirPath)
    if (!m_view || !m_showDirs || index < 0)
        return;
    m_view->removeItem(index);
}

void DirectoryPresenter::onDirRenamed(const QString &dirPath, int indexFrom, const QString &toPath, int indexTo)
{
    Q_UNUSED(dirPath)
    Q_UNUSED(toPath)
    if (!m_view || !m_showDirs || indexFrom < 0 || indexTo < 0)
        return;
    moveWithSelection(indexFrom, indexTo);
}

void DirectoryPresenter::moveWithSelection(int from, int to)
{
    // Taken before the move, to tell whether the moved item was selected.
    const QList<int> before = m_view->selection();
    m_view->removeItem(from);
    m_view->insertItem(to);
    if (!before.contains(from))
        return;
    // When it was the only selected item, it stays selected and focused at its new place.
    if (before.size() == 1) {
        m_view->select(to);
        m_view->focusOn(to);
        return;
    }
    // Otherwise the new place is added to whatever the view has selected after the move.
    QList<int> after = m_view->selection();
    after << to;
    m_view->select(after);
}

// ---------------------------------------------------------------------------------------------
// Index spaces

int DirectoryPresenter::itemCount() const
{
    if (!m_model)
        return 0;
    return m_showDirs ? m_model->entryCount() : m_model->fileCount();
}

int DirectoryPresenter::viewIndexOfFile(int fileIndex) const
{
    if (fileIndex < 0 || !m_model)
        return -1;
    // For example, with 3 folders shown, file 0 is view item 3; with folders hidden the index
    // stays unchanged.
    return m_showDirs ? fileIndex + m_model->dirCount() : fileIndex;
}

bool DirectoryPresenter::isDirItem(int viewIndex) const
{
    return m_showDirs && m_model && viewIndex >= 0 && viewIndex < m_model->dirCount();
}

QString DirectoryPresenter::pathAt(int viewIndex) const
{
    if (!m_model || viewIndex < 0)
        return QString();
    if (isDirItem(viewIndex))
        return m_model->dirPathAt(viewIndex);
    // The inverse of viewIndexOfFile: with 3 folders shown, view item 5 is file 2.
    return m_model->filePathAt(m_showDirs ? viewIndex - m_model->dirCount() : viewIndex);
}
