/*
 * Turns dropped URLs into local paths, then filters them for a move into a folder. localPaths
 * drops URLs that are not local files. movableInto checks the destination and every dropped
 * folder, comparing paths through comparable and isSameOrInside.
 */
#include "browsing/droppedpaths.h"

#include "browsing/logging.h"

#include <QDir>
#include <QFileInfo>

namespace DroppedPaths {

QStringList localPaths(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        // toLocalFile gives an empty string for a URL that is not a local file.
        if (path.isEmpty()) {
            qCWarning(lcBrowsing) << "Dropped item is not a local file, left out:" << url.toDisplayString();
            continue;
        }
        paths << path;
    }
    return paths;
}

namespace {

// The canonical form where the path exists, the cleaned absolute form otherwise.
QString comparable(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist; the cleaned absolute path stands
    // in then.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool isSameOrInside(const QString &path, const QString &folder)
{
    if (path == folder)
        return true;
    // The slash keeps a sibling from matching: "/a/bc" does not start with "/a/b/", so it is not
    // inside "/a/b". A folder ending in "/" already, like the root, is used as it is.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix);
}

} // namespace

QStringList movableInto(const QStringList &paths, const QString &destination)
{
    const QFileInfo target(destination);
    if (destination.isEmpty() || !target.isDir()) {
        qCWarning(lcBrowsing) << "Drop refused: the destination is not an existing folder:" << destination;
        return {};
    }
    const QString targetPath = target.canonicalFilePath();
    QStringList movable;
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        // Only folders can contain the destination. Dropping "/home/u/docs" on "/home/u/docs/old"
        // gives a target starting with "/home/u/docs/", so it is refused.
        if (QFileInfo(path).isDir() && isSameOrInside(targetPath, comparable(path))) {
            qCWarning(lcBrowsing) << "Drop refused: the destination" << destination << "is the dropped folder"
                                  << path << "or inside it";
            // One such folder refuses the whole drop; the others are not passed on either.
            return {};
        }
        movable << path;
    }
    return movable;
}

} // namespace DroppedPaths
