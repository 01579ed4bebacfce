#pragma once

#include <QByteArray>

// The TIFF structure of an EXIF block (what follows "Exif\0\0" in a JPEG's APP1 segment), read
// on its own terms: a save decides with it whether Exiv2 may have the block, which drops every
// entry it cannot read, or whether the block goes into the written file as it stands.
namespace ExifBlock {

// Every directory the block holds (the picture's, the thumbnail's after it where the link to it
// leads into the block, and the EXIF, GPS and interoperability directories) lies inside it,
// each with its entries, its link to the next one and every value kept beside an entry: false
// for a block cut short, a header that is not TIFF's, or a directory that lies outside the
// block or where a directory already read lies, or a directory of more entries than Exiv2 reads
// (256). False too for a block whose directories or values overlap so that reading them takes
// more than a few times its bytes: a reader's walk of it is cut short. Data that only a
// directory's offsets point to (a thumbnail, strips) is not looked at: a save makes it anew.
bool isWhole(const QByteArray &tiff);

// tiff with every orientation a reader may take set to 1, upright: the entries of tag 0x0112
// in each directory of the chain from the first, of any number type and count, each value.
// Readers walk a block whose header starts with a byte order mark whatever number follows it,
// and so does this. Every other byte stays: a value whose bytes another part of the block also
// uses (another entry's value, the header, a directory, the thumbnail's picture) is left as it
// is, as are values outside the block, and so is every value of a block whose directories
// overlap so that a walk of them is cut short.
QByteArray withOrientationUpright(const QByteArray &tiff);

// Whether a reader may take an orientation of tiff that turns or mirrors the picture (2 to 8):
// the first value of any orientation entry in a directory of the chain from the first, in a
// block whose header starts with a byte order mark.
bool readsTurned(const QByteArray &tiff);

// Whether tag, in the first directory, says how the file lays out its pixels (strips, tiles,
// sub-images, the thumbnail's place) or holds metadata that a save carries apart (XMP, IPTC,
// the colour profile): a save leaves it to the written file's own encoder.
bool isLayoutTag(quint16 tag);

// Whether rewritten, a block Exiv2 wrote from what it read of source and brought up to date for
// a save, holds all of source that readers find: each entry Exiv2 reads in source, and each
// entry a reader walking the directories (EXIF, GPS and interoperability directories wherever
// they are linked, and the chain from the first) finds there, is found in rewritten with its
// type, count and value. What the save changes on purpose is not asked for: the layout tags,
// the thumbnail's place, layout and resolution (made anew with it), the orientation, the pixel
// size and the links to directories. A maker note Exiv2 does not read is kept only where it
// stays: the offsets in it may count from the block's start. False where either block's
// directories or values overlap so that a walk of them is cut short.
bool keepsAll(const QByteArray &source, const QByteArray &rewritten);

} // namespace ExifBlock
