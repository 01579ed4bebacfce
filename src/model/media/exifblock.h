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
// (256). Data that only a directory's offsets point to (a thumbnail, strips) is not looked at:
// a save makes it anew.
bool isWhole(const QByteArray &tiff);

// tiff with the orientation of each directory of the chain from the first (one unsigned short,
// as readers take it) set to 1, upright; every other byte stays. Entries outside the block are
// left alone.
QByteArray withOrientationUpright(const QByteArray &tiff);

} // namespace ExifBlock
