#pragma once

#include <QByteArray>
#include <QString>

// The freedesktop trash. Files, folders and links go into the trash of the file system they lie
// on, each with its record ("info/<name>.trashinfo": the original path, percent-encoded as in a
// URL, and the local time of deletion); a link is trashed itself, what it points to is never
// touched.
//
// Which trash:
// - an item on the file system of the user's data folder goes to the home trash,
//   $XDG_DATA_HOME/Trash;
// - elsewhere, at the top of the item's own file system: $top/.Trash/$uid when $top/.Trash is a
//   real folder (not a link) with the sticky bit and its $uid folder is this user's own, mode
//   0700, not a link; otherwise $top/.Trash-$uid, again only this user's own folder of mode 0700
//   that is not a link.
// Missing folders are made so; "files" and "info" inside the trash pass the same checks (in the
// home trash, which lies in the user's own folder, it is enough that nobody else may write to
// them). Where none of these is safe to use the item stays where it is and NoSafeTrash says so:
// a trash folder another user controls never receives the user's file.
//
// Every folder of the trash is opened without following links, and the record and the move are
// made relative to the open folders: a folder swapped for a link midway cannot redirect the item.
// The record is created exclusively before the item moves, under a name free in "files" and
// "info" alike (name, name_1, name_2, ... with any suffix kept). The move never replaces what
// stands at that name: where the file system has no rename that refuses to replace, an empty
// file or folder is made exclusively under the name and the item renamed onto it; where that
// cannot be done either, the item stays. The item leaves its own name only in that rename, so
// a file saved over it meanwhile is never lost.
namespace Trash {

enum class Outcome {
    Trashed,
    NoSafeTrash, // the item stays: its file system has no trash that may be used
    Failed,      // the item stays: it is missing, or the record or the move failed
};

Outcome moveToTrash(const QString &path);
// The same for a path in the file system's own bytes, which need not be valid UTF-8.
Outcome moveToTrash(const QByteArray &nativePath);

// Whether the item at path has a trash on its file system that may be used (made when missing).
bool hasSafeTrash(const QString &path);

// The Path= value of a record: every byte but letters, digits, "-._~" and "/" percent-encoded.
QByteArray encodedPath(const QByteArray &nativePath);

} // namespace Trash
