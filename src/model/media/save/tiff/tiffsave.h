#pragma once

#include "model/media/save/formatkeeping.h"

#include <optional>

class QIODevice;
class QImage;

// The save of an edited TIFF. Every page is written back: the one shown (the first that is no
// reduced copy of a page) with the edit and first, the others after it as they stand, their
// compressed data copied unread; reduced copies of the page shown (thumbnails) are left out. The edited page keeps
// its own layout: turns, mirrors and crops move its own decoded samples (any depth, CMYK,
// palette, planes, tiles), and a rescale is written where the page's layout holds the edited
// picture exactly (8 or 16 bits of grey, RGB or RGBA); both in the page's own compression,
// predictor, fill order and resolution (a JPEG page is encoded again, as the shortfall says).
// Each page keeps its tags: texts, the colour profile, XMP, IPTC, Photoshop's resources, the
// white point and primaries, its inks' names and samples' range, a JPEG preview of a page
// copied, and its EXIF, GPS and interoperability directories entry for entry as the file stores
// them (a rational the same numerator and denominator); the edited page's orientation becomes
// upright, its EXIF and XMP pixel size the new one, and its georeferencing is restated for the
// moved pixels (or left out where the pixels are new, as the shortfall says). What a save of the
// file cannot keep, keeps() says, and the tags it does not carry the inspector names.
namespace TiffSave {

// What the TIFF file holds beyond one plain picture: its pages (the reduced copies of a page
// are none) and sub-images, the shown page's depth, inks, palette and transparency, whether a
// page is compressed, and the tags of every directory a save writes that nothing else counts
// (of the EXIF and GPS directories, those that cannot be read).
FormatKeeping::Holdings holdingsOf(const QByteArray &file);

// What the TIFF writer keeps: of a TIFF, its pages, depth, inks, palette, transparency and
// compression, but for an old-style JPEG page, sub-images, a shown page in a lossy coding other
// than JPEG (or of subsampled colours), and, where the edit makes new pixels, what the page's
// layout cannot hold of them; of another format's picture, its depth and transparency.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// Whether file is a TIFF (or a BigTIFF), by its header.
bool isTiff(const QByteArray &file);

// request, whose source is a TIFF, written as one with the source's pages; empty where it cannot
// be written, with shortfall.unwritten saying why.
FormatKeeping::Written write(const FormatKeeping::Request &request);

// Whether bytes, a TIFF written from picture in a coding without loss, read back as picture: the
// page the program shows decoded by libtiff a strip's row or a row of tiles at a time, and each
// row compared with the picture's, so that no decoded picture is held. Empty where the page is
// not one of grey or RGB of the picture's colours and depth with its samples together, upright,
// which only the whole read-back judges.
std::optional<bool> readsBackInRows(const QByteArray &bytes, const QImage &picture);

// The index of the directory of the TIFF read from device whose picture the program shows: the
// first that is no reduced copy of a page (0 where each is, or the file is no TIFF).
int shownDirectory(QIODevice &device);

// The picture of the page at index of the TIFF read through device, decoded by libtiff, where
// the page holds RGB samples of 16 bits (with or without an alpha) stored apart, which Qt's
// reader puts together wrongly; nothing for any other page, or one that does not decode whole.
// The device is left anywhere.
std::optional<QImage> pictureOfSamplesApart(QIODevice &device, int index);

} // namespace TiffSave
