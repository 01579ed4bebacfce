#pragma once

#include <QByteArray>
#include <QImage>

// A fast reader for the PNG files the thumbnail cache writes. A cache hit is mostly the inflating
// of the image data; Qt's reader does it through libpng a row at a time with pixel transforms on
// top, while here the whole stream is inflated in one call and the rows are undone in place, in a
// good part less time. Only a file exactly as the cache makes it is read: 8-bit grey, RGB or
// RGBA, not interlaced, with nothing but uncompressed text chunks before its image data and every
// checksum right. Anything else gives a null image, and the caller hands the file to Qt's reader,
// so whatever it made of such files stays as it was.
namespace CachePngReader {

// Files larger than this are never read here; far above any thumbnail.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// The picture in the format and with the text entries Qt's reader gives; a null image for any
// other file.
QImage read(const QByteArray &file);

// The width and height a PNG file's header declares, from its first 24 bytes, without looking
// further; invalid when head does not begin like a PNG file.
QSize declaredSize(const QByteArray &head);

} // namespace CachePngReader
