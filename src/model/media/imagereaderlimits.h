#pragma once

#include <QSize>
#include <QString>
#include <QSizeF>
#include <QtGlobal>

class QIODevice;
class QImageReader;

// The one allocation limit of Qt's image readers in this process. Big photos and scans must
// load, but a few bytes of a crafted header must not make several threads allocate gigabytes
// each, so the limit is raised once to a finite size instead of being switched off.
namespace ImageReaderLimits {

// Largest picture, in MiB, that any image reader of the process allocates.
constexpr int allocationLimitMiB = 1024;
constexpr qint64 allocationLimitBytes = qint64(allocationLimitMiB) * 1024 * 1024;

// The size at which a page or frame of the given size is drawn: at the given width with the
// height following the shape, or the source size rounded when width is 0 or less. Empty when
// the source size is not finite and positive, or when a 32-bit picture of that size would be
// larger than the limit: a crafted header must not ask for gigabytes.
QSize pictureSize(QSizeF source, int width = 0);

// True when a picture whose header declares this size may be decoded: its 32-bit picture stays
// within the limit, the same rule as pictureSize. The allocation limit alone is not enough: a
// reduced-size read allocates little, yet the decoder still walks every row the header declares,
// so a few bytes declaring 65000 x 65000 keep a thread busy for minutes. A size the format does
// not declare, or an empty one, is allowed: the allocation limit still guards the read, and a
// decoder fails at once on an empty picture.
bool allowsDeclaredSize(QSize declared);

// A file cut short is shown as far as its data goes, but one whose data is less than this share
// of what its header declares is refused unread: Qt's readers take the declared picture's memory
// before they read a byte of its data, and a few bytes would have them take a gigabyte.
constexpr qint64 kLeastShareHeld = 4;

// Whether the file on device (at its position) holds at least 1 / kLeastShareHeld of the picture
// data its header declares, where the format's data can be measured so (PBM, PGM, PPM, a BMP's
// uncompressed pixels); any other file, and any picture of a few kilobytes, passes. A file that
// starts as a PBM, PGM or PPM does and whose header does not end within what any header takes
// fails.
bool holdsDeclaredData(QIODevice *device);

// Asks reader for the size its source declares (a header read every decode needs anyway) and
// answers allowsDeclaredSize, warning with the file's name when the source is refused; a source
// that does not hold enough of its declared data (holdsDeclaredData) is refused first.
bool allowsDeclaredSize(QImageReader &reader, const QString &path);

// Sets the limit; only the first call has an effect, so start-up and every still-image load
// may call it. Safe on any thread.
void apply();

} // namespace ImageReaderLimits
