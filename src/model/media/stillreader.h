#pragma once

#include "platform/fileidentity.h"

#include <QImage>
#include <QSize>
#include <QString>

class MediaFileInfo;
class QIODevice;
class QImageReader;

// Reads still pictures from files, for the document loader, the thumbnail maker and the compare
// window alike, so that a file gives the same picture, turned the same way, under the same
// limits wherever it is shown. Only a regular file is opened; the reader is the one the file's
// information names (by content where that tells, by suffix otherwise); a picture whose header
// declares more than the readers' limit is refused unread; the EXIF orientation is applied once,
// here.
namespace StillReader {

enum class Reduction {
    // The whole picture.
    None,
    // The cheapest picture that still covers the picture fitted into the box (upright): a JPEG
    // by its decoder's own scaling, a file that holds a smaller rendering of itself (a camera's
    // preview, a HEIF thumbnail) from that; any other picture whole.
    Cover,
    // Scaled smoothly into the box (a square), or, cropping, to cover it and cut to its centred
    // square.
    Thumbnail,
};

struct Request {
    Reduction reduction = Reduction::None;
    QSize box;
    bool crop = false;
    // Cover: a big JPEG may be decoded on several threads while cores are idle. The picture is
    // the same either way.
    bool threaded = false;
};

struct Picture {
    // Upright; null when nothing could be read.
    QImage image;
    // The picture's size as the file stores it, before it is turned upright.
    QSize storedSize;
    // The whole picture's size, upright.
    QSize fullSize;
    // image is a reduced picture standing for one of fullSize.
    bool reduced = false;
    // The decoder stopped at damaged or missing data: image holds the part that decoded (an
    // interrupted download, its top rows), and error says why.
    bool damaged = false;
    // Why there is no picture, or why it is only a part.
    QString error;
    // The file the picture was read from, and how its pixels were turned upright
    // (QImageIOHandler::Transformations).
    FileIdentity identity;
    int orientation = 0;
};

Picture read(const QString &path, const MediaFileInfo &info, const Request &request);

// The whole picture of bytes, the content of the file at path read earlier, read as read()
// reads that file whole (the same reader, limits and judgement of damaged JPEG data, the
// orientation as the file information reads it), without opening the file again. identity is
// left empty.
Picture readWhole(const QByteArray &bytes, const QString &path, const MediaFileInfo &info);

// The same for bytes a save made in format (a reader's name, as FormatKeeping names formats):
// the picture a file of them would show, read as read() reads such a file.
Picture readWritten(const QByteArray &bytes, const QByteArray &format);

// bytes read by the reader of format, as read() reads the file at path (which names it in what
// the reader says).
Picture readBytes(const QByteArray &bytes, const QByteArray &format, const QString &path);

// Moves reader, just made on device at the file's start, to the picture the file shows where
// that is not its first: a TIFF's first page that is no reduced copy of one (a thumbnail stored
// before the page), as its save edits it.
void toShownPicture(QImageReader &reader, QIODevice &device);

// The scale, in eighths, at which a JPEG of the given stored size is read reduced for box
// (upright): the smallest of the threaded decoder's scales (1/8, 1/4, 1/2) that covers the
// picture fitted into the box, else the smallest of 5/8 to 7/8 that does; 0 when none is smaller
// than the picture. It depends on the box alone, never on how the picture is then decoded.
int jpegScale(QSize stored, bool quarterTurn, QSize box);

} // namespace StillReader
