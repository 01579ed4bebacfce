#pragma once

#include <QByteArray>

// The extension of a JPEG's XMP packet: what does not fit into the packet's own APP1 segment
// goes as a second packet in chunks, each an APP1 segment "http://ns.adobe.com/xmp/extension/"
// stating the extension's GUID (the MD5 digest of the whole extension, in 32 hexadecimal
// digits), its whole length and the chunk's offset in it. The main packet names the extension
// it goes with in xmpNote:HasExtendedXMP. Exiv2 reads no extension; exiftool joins the chunks of
// the one the main packet names and reads it as part of the XMP.
namespace ExtendedXmp {

// file (a JPEG) with each orientation the text of its extensions states set upright
// (XmpText::withOrientationUpright), each extension kept whole: its chunks in their places,
// each as long as it was where the extension keeps its length, the lengths and offsets they
// state those of the extension written, its GUID the digest of what was written, and the main
// packet naming it by that GUID where it named the extension before. An extension whose chunks
// do not join into a whole one (missing, doubled or overlapping) is set upright only where its
// length stays, its chunks as they were otherwise. file itself where no extension changes.
QByteArray withOrientationUpright(const QByteArray &file);

// Whether the text of an extension of the XMP of file (a JPEG), its chunks joined in the order
// of their offsets, states an orientation readers take that turns or mirrors the picture, or
// one whose value cannot be told (XmpText::readsTurned).
bool readsTurned(const QByteArray &file);

} // namespace ExtendedXmp
