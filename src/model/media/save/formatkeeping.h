#pragma once

#include "model/media/editgeometry.h"
#include "model/media/metadata/photometadata.h"

#include <QByteArray>
#include <QImage>

#include <vector>

// What a file of each format holds beyond one plain picture (pages, icon sizes, images, a deep
// or one-bit raster, CMYK inks, transparency, a compression of its own), and what the save of an
// edit in each format keeps of it. One table (formatkeeping.cpp) says both, so that every
// format is either written back whole or refused by the same rule: a save in the file's own
// format that would lose any of it writes nothing and names what; a save in another format
// writes the picture and names what the new file lacks.
namespace FormatKeeping {

// One name per format, whatever the suffix or reader calls it ("jpg", "mpo" -> "jpeg").
QByteArray formatName(const QByteArray &name);

// What a file holds beyond one plain 8-bit picture; what it does not tell stays as for a plain
// picture.
struct Holdings {
    int pages = 1;
    int sizes = 1;
    int images = 1;
    // Of the picture shown, per sample.
    int bitsPerSample = 8;
    bool cmyk = false;
    bool alpha = false;
    // A compression of the file's own that the writer has to use again (a TIFF's, a lossless
    // WebP's).
    bool ownCompression = false;
};

// What file (in format, as its content names it) holds; a plain picture when it cannot tell.
Holdings holdingsOf(const QByteArray &file, const QByteArray &format);

// What a save asks of a writer.
struct Request {
    // The file as read; empty when the save has none (the file is not usable).
    QByteArray source;
    QByteArray sourceFormat;
    // The format to write.
    QByteArray format;
    // The edited picture, upright, and the file's picture as loaded, upright.
    QImage picture;
    QImage original;
    // How the file's pixels were turned upright (QImageIOHandler::Transformations).
    int orientation = 0;
    std::vector<EditGeometry::Step> steps;
    int quality = 95;
};

// What a writer made.
struct Written {
    // The file to write; empty when nothing may be written.
    QByteArray bytes;
    // What it could not keep or carry (unkept: nothing may be written).
    MetadataShortfall shortfall;
    // The writer put the file's metadata into bytes itself: the save carries none over.
    bool metadataCarried = false;
};

// Writes request.picture in request.format with everything the source holds that this format
// keeps, or refuses (empty bytes, shortfall.unkept) where the source is in this format and holds
// what its writer cannot keep.
Written write(const Request &request);

// The picture in format, by Qt's writer, in memory: a picture that cannot be encoded touches no
// file. Empty when the writer refused it.
QByteArray encode(const QImage &image, const QByteArray &format, int quality);

// Whether a save can write a file in format (a suffix or a format's name): Qt's writers and the
// program's own formats take it.
bool canWrite(const QByteArray &format);

// What a writer of format keeps of what a file holds.
MetadataShortfall::Helds keptBy(const QByteArray &format);

// What holdings holds that a writer keeping kept does not, with the counts the names take.
MetadataShortfall::Helds notKept(const Holdings &holdings, MetadataShortfall::Helds kept);

} // namespace FormatKeeping
