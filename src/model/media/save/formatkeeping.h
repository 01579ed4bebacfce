#pragma once

#include "model/media/editgeometry.h"
#include "model/media/jpeg/jpegtransform.h"
#include "model/media/metadata/photometadata.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QImage>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// What a file of each format holds beyond one plain picture (pages, icon sizes, images, frames,
// a deep or one-bit raster, CMYK inks, transparency, a compression of its own, and the parts of
// the file no metadata reader reads: chunks, boxes, tags), and what the save of an edit in each
// format keeps of it. This table is the one place that decides: each format's inspector says
// what a file holds, each writer what it keeps of a given source under a given edit, and the
// table compares the two. A save in the file's own format that would lose a holding writes
// nothing and names it; a save in another format writes the picture and names what the new
// file lacks; a part of the file the writer does not carry is named either way. The writers
// only encode. What a writer made is then read back by the program's own reader of the format
// and written only where it holds the picture edited.
namespace FormatKeeping {

using FilePart = MetadataShortfall::FilePart;
using Helds = MetadataShortfall::Helds;

// One name per format, whatever the suffix or reader calls it ("jpg", "mpo" -> "jpeg").
QByteArray formatName(const QByteArray &name);

// What a file holds beyond one plain 8-bit picture; what it does not tell stays as for a plain
// picture.
struct Holdings {
    int pages = 1;
    int sizes = 1;
    int images = 1;
    int frames = 1;
    // Of the picture shown, per sample.
    int bitsPerSample = 8;
    bool cmyk = false;
    bool alpha = false;
    // A compression of the file's own that the writer has to use again (a TIFF's, a lossless
    // WebP's).
    bool ownCompression = false;
    // The picture's pixels are numbers in a palette of colours, which the file's format keeps
    // only as such.
    bool palette = false;
    // The file may hold metadata (EXIF, IPTC, XMP, a comment, a colour profile): false only
    // where its format has no room for any or its inspector found none, so that a save does not
    // say it left out what was never there.
    bool metadata = true;
    // The parts of the file, by the names it gives them, that nothing above counts and no
    // metadata reader reads.
    std::vector<FilePart> parts;
};

// What tells part from every other part of a file (its kind and its name), for sets of them.
QByteArray partKey(const FilePart &part);

// parts with every part named again after its first left out, in the order they came.
void dropRepeats(std::vector<FilePart> &parts);

// Adds to held the bytes of file after end, where its picture's data end, as one part: bytes of
// nothing (zeros, white space) a writer pads a file with are none.
void addFollowing(Holdings &held, const QByteArray &file, qint64 end);

// The holdings among the flags a shortfall names.
Helds heldsOf(const Holdings &holdings);

// What file (in format, as its content names it) holds. A format without an inspector of its
// own is asked of Qt's reader (its images, depth and transparency), without decoding a picture;
// a plain picture where neither can tell.
Holdings holdingsOf(const QByteArray &file, const QByteArray &format);

// What a save asks of a writer.
struct Request {
    // The file as read; empty when the save has none (the file is not usable).
    QByteArray source;
    QByteArray sourceFormat;
    // What source holds: filled by the table from source's inspector before a writer sees it.
    Holdings held;
    // The format to write.
    QByteArray format;
    // The edited picture, upright, and the file's picture as loaded, upright.
    QImage picture;
    QImage original;
    // How the file's pixels were turned upright (QImageIOHandler::Transformations).
    int orientation = 0;
    std::vector<EditGeometry::Step> steps;
    int quality = 95;
    // Filled in by the table, as held is, for a writer that uses a JPEG's own data: the source's
    // header, read once for the whole save (nothing where the source is no JPEG), and the source
    // whose segments such a writer copies, its XMP pointing at what the saved file holds after
    // its picture (PhotoTrailer::metadataSource).
    std::optional<JpegTransform::Layout> sourceHeader;
    QByteArray metadataSource;
    // Filled in by the table, as held is: picture as its file's depth held it (storedDepth),
    // worked out once for the writer and the read back.
    QImage stored;

    // The file is written in the source's own format.
    bool sameFormat() const;
};

// What a writer keeps of the file a request names, under its edit: the holdings it writes back
// and the parts it carries, as they stand or restated.
struct Kept {
    Kept() = default;
    Kept(Helds keptHelds, std::vector<FilePart> keptParts) : helds(keptHelds), parts(std::move(keptParts)) {}

    Helds helds;
    std::vector<FilePart> parts;
    // The picture is encoded anew, with loss, where the file's own coding held it as the edit
    // leaves it (a lossy file saved in its own format, turned or cropped): the save says so.
    bool encodedAgain = false;
    // Nothing of the source can be written under this edit, for this reason (a cursor's hotspot
    // after a rescale, an icon's entry no writer here writes), said as a writer's failure is.
    MetadataShortfall::Unwritten refusal;
};

// What a writer made.
struct Written {
    // The file to write; empty when nothing may be written.
    QByteArray bytes;
    // What it could not keep or carry, and why nothing was written where bytes is empty.
    MetadataShortfall shortfall;
    // The writer put the file's metadata into bytes itself: the save carries none over.
    bool metadataCarried = false;
    // bytes hold the picture's pixels exactly; otherwise within an encoder's loss. Set by the
    // table from the format, where the writer does not know better.
    std::optional<bool> exact;
    // What the file holds after bytes, in the pieces it is written in: what followed a photo's
    // picture (PhotoTrailer::appendedTo), set by the table. What goes over as it stands is a view
    // of the source's bytes, never a copy; viewed holds those bytes, so that the views are valid
    // while this is.
    QByteArrayList following = {};
    QByteArray viewed = {};

    // The file, piece by piece: bytes, then what follows them; empty where bytes is.
    QByteArrayList pieces() const;

    // A file of bytes and nothing more to say.
    static Written of(QByteArray bytes)
    {
        Written written;
        written.bytes = std::move(bytes);
        return written;
    }
};

// Writes request.picture in request.format with everything the source holds that this format
// keeps; refuses (empty bytes, shortfall.unkept) where the source is in this format and holds
// what its writer cannot keep, and (shortfall.unwritten) where what the writer keeps says why
// nothing can be written, where the writer failed, or where what it made does not read back as
// the picture. Where the source holds no metadata, none is carried after.
Written write(const Request &request);

// Whether bytes, made in format from picture, decode by the program's own reader of the format
// (the picture a file of it shows) to picture: its size and pixels, exactly where exact, within
// an encoder's loss otherwise (the means of small blocks, which any quality keeps). Both pictures
// deeper than 8 bits are compared at 16 bits; a written file of fewer colours (grey, two colours)
// is compared with the picture as Qt converts it to them. Transparency is compared where alphaKept
// and the written file has it; otherwise the pixels opaque in picture are.
bool readsBackAs(const QByteArray &bytes, const QByteArray &format, const QImage &picture, bool exact,
                 bool alphaKept = true);

// request's picture as its file's depth held it: a file of one bit per sample whose picture still
// has two colours at most (an edit that only moved pixels) gets a picture of one bit with those
// colours, which a writer of any depth writes at one bit again; any other picture as it is.
// Request::stored where the table has filled it in.
QImage storedDepth(const Request &request);

// The picture in format, by Qt's writer, in memory: a picture that cannot be encoded touches no
// file. Empty when the writer refused it.
QByteArray encode(const QImage &image, const QByteArray &format, int quality);

// Whether a save can write a file in format (a suffix or a format's name): Qt's writers and the
// program's own formats take it.
bool canWrite(const QByteArray &format);

// Whether a save of a file in sourceFormat to a file in format encodes the picture (and so needs
// a writer of format): it does where the picture is edited or the formats differ; otherwise the
// file is copied as it stands.
bool encodes(bool edited, const QByteArray &sourceFormat, const QByteArray &format);

// A writer standing in for format's own (tests: a writer whose bytes do not read back); an
// empty function puts the format's own back.
void setStandInWriter(const QByteArray &format, std::function<Written(const Request &)> writer);

} // namespace FormatKeeping
