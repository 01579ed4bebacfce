#pragma once

#include <QString>

// Whether the program can show the file at filePath, decided before its folder is opened: a
// file shows when its name has a supported suffix (the folder listing takes it), or when its
// contents are of a supported type (a picture, video or PDF under another suffix). The answer is
// empty when the file can be shown, otherwise the reason why not, ready to be shown to the user.
QString whyFileCannotBeShown(const QString &filePath);

// The reason a document could not be built or read, as the loader words it ("file missing",
// "decoder error: ...", ...), in the user's language.
QString loadFailureText(const QString &reason);
