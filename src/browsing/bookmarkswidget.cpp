#include "browsing/bookmarkswidget.h"

#include "browsing/bookmarksitem.h"
#include "browsing/logging.h"
#include "core/settings.h"

#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QVBoxLayout>

BookmarksWidget::BookmarksWidget(QWidget *parent)
    : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setAcceptDrops(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    connect(Settings::instance(), &Settings::settingsChanged, this, &BookmarksWidget::readSettings);
    readSettings();
}

BookmarksItem *BookmarksWidget::item(const QString &path) const
{
    const qsizetype index = m_paths.indexOf(path);
    return index < 0 ? nullptr : m_items.at(index);
}

QString BookmarksWidget::displayName(const QString &directoryPath)
{
    // The folder's own name, taken from the path as it is: a path is no URL, so "#", "?" and
    // "%" are plain characters of the name.
    const QString clean = QDir::cleanPath(directoryPath);
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? clean : clean.mid(slash + 1);
    // The root, or a path that is only slashes, has no last part: it shows as it is.
    return name.isEmpty() ? clean : name;
}

void BookmarksWidget::readSettings()
{
    const QStringList stored = Settings::instance()->bookmarks();
    for (const QString &path : stored)
        addBookmark(path);
    if (!stored.isEmpty())
        return;
    // First start, or every bookmark removed: offer the usual folders, but only those this
    // machine has, so that no row leads nowhere.
    const QStandardPaths::StandardLocation defaults[] = {
        QStandardPaths::DesktopLocation, QStandardPaths::PicturesLocation,
        QStandardPaths::DownloadLocation, QStandardPaths::MoviesLocation};
    for (const auto location : defaults) {
        const QString path = QStandardPaths::writableLocation(location);
        if (path.isEmpty() || !QFileInfo(path).isDir()) {
            qCDebug(lcBrowsing) << "Default bookmark left out, no such folder:" << path;
            continue;
        }
        addBookmark(path);
    }
}

void BookmarksWidget::addBookmark(QString directoryPath)
{
    if (m_paths.contains(directoryPath))
        return;
    m_paths << directoryPath;
    auto *row = new BookmarksItem(displayName(directoryPath), directoryPath, this);
    m_items << row;
    m_layout->addWidget(row);
    connect(row, &BookmarksItem::clicked, this, &BookmarksWidget::bookmarkClicked);
    connect(row, &BookmarksItem::removeClicked, this, &BookmarksWidget::removeBookmark);
    connect(row, &BookmarksItem::droppedIn, this, &BookmarksWidget::droppedIn);
    saveBookmarks();
}

void BookmarksWidget::removeBookmark(QString dirPath)
{
    const qsizetype index = m_paths.indexOf(dirPath);
    if (index < 0)
        return;
    if (dirPath == m_highlightedPath)
        m_highlightedPath.clear();
    BookmarksItem *row = m_items.takeAt(index);
    m_layout->removeWidget(row);
    row->disconnect(this);
    // Deferred: the row may be in the middle of emitting removeClicked.
    row->hide();
    row->deleteLater();
    m_paths.removeAll(dirPath);
    saveBookmarks();
}

void BookmarksWidget::saveBookmarks()
{
    Settings::instance()->setBookmarks(m_paths);
}

void BookmarksWidget::onPathChanged(QString path)
{
    if (path == m_highlightedPath)
        return;
    if (BookmarksItem *previous = item(m_highlightedPath)) {
        previous->setHighlighted(false);
        m_highlightedPath.clear();
    }
    if (BookmarksItem *current = item(path)) {
        current->setHighlighted(true);
        m_highlightedPath = path;
    }
}

void BookmarksWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void BookmarksWidget::dropEvent(QDropEvent *)
{
    // Between the rows there is no folder to move into.
}
