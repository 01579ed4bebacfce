#pragma once

#include <QByteArray>

class QIODevice;
class QImageReader;

// How a JPEG is turned upright, as the program shows it wherever it reads one: by the
// orientation in the picture's own directory (the first, IFD0) of the file's first EXIF block
// (an APP1 segment whose data starts "Exif\0\0"), wherever that segment stands among the
// segments before the first scan. An orientation in the thumbnail's directory after it, or in
// a later EXIF block, is not the picture's; a JPEG without one in that place is not turned.
// Qt's reader would look for the block only at the start of all APP1 segments put together (an
// XMP segment first hides it) and take the thumbnail's orientation where the picture has none.
namespace JpegOrientation {

// The QImageIOHandler::Transformations of the JPEG read from device's position; 0 when it has
// no orientation, or one that is not a single short from 1 to 8.
int transformation(QIODevice &device);

// The transformations that turn the picture reader reads upright: for a JPEG as above, read from
// device (the file's bytes, from their start; left at any position, so not the reader's own
// device where the reader is still to decode) or from the file's bytes; for any other kind the
// reader's own.
int ofPicture(QImageReader &reader, QIODevice &device);
int ofPicture(QImageReader &reader, const QByteArray &file);

} // namespace JpegOrientation
