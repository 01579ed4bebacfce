#pragma once

#include <QByteArray>
#include <QSysInfo>

// EXIF blocks (the TIFF structure an APP1 segment holds after "Exif\0\0") made by hand, as the
// tests, the EXIF benchmark and the EXIF fuzzer's seeds use them.
namespace CraftedExif {

// The most TIFF bytes an APP1 segment holds after its signature.
constexpr qsizetype kLargestBlock = 65533 - 6;

// A block of size bytes (at most kLargestBlock) that holds together as far as Exiv2 reads it:
// its first directory (a make, an orientation of orientation where it is not 0, and an EXIF
// link typed SHORT), and after it a grid of directories laid over one another. Every directory
// of the grid declares 0xffff entries and holds those that follow it up to the end of the block:
// every other entry is an EXIF link, typed SHORT, to the directory that starts in the next two
// bytes, the others a byte entry. A reader following every link reads thousands of directories
// of thousands of entries each.
QByteArray shortLinkGrid(QSysInfo::Endian order, int orientation, qsizetype size = kLargestBlock);

// A block of size bytes whose first two directories hold together as far as Exiv2 reads them,
// and whose chain goes on through eight directories laid over one another, each holding nearly
// every entry of the block (byte entries, and three EXIF links to directories laid over them
// too): a reader walking the chain and the links reads every entry of the block a dozen times.
QByteArray overlappingChain(QSysInfo::Endian order, qsizetype size = kLargestBlock);

// An ordinary block of size bytes: a first directory (make, model, date, an orientation of
// orientation where it is not 0, an EXIF link) and the EXIF directory (capture date, exposure
// time, and a user comment long enough to make up the size).
QByteArray ordinary(QSysInfo::Endian order, int orientation, qsizetype size);

} // namespace CraftedExif
