#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What a drop on a folder (a bookmark row, a folder of the tree) may ask to move there. The
// window's core does the move; these checks keep a request from being absurd or destructive.
namespace DroppedPaths {

// The local file paths of the URLs, in order; URLs that name no local file (web links, empty
// URLs) are left out with a warning, since a move of "" would name the working folder.
QStringList localPaths(const QList<QUrl> &urls);

// The paths that may be moved into destination: empty paths are left out, and the whole drop
// is refused (an empty list, with a warning) when destination is not an existing folder or when
// it is one of the dropped folders or lies inside one, since moving a folder into itself would
// take the folder away from under its own contents. Paths are compared in canonical form, so
// links, "." and ".." cannot disguise the destination.
QStringList movableInto(const QStringList &paths, const QString &destination);

} // namespace DroppedPaths
