#pragma once

#include <QByteArray>

// The text of an XMP packet, read as a reader that reads on past what does not parse reads it
// (exiftool does): a save sets upright the orientation of a packet Exiv2 cannot parse, which
// goes into the written file as it stands, and of every packet it writes.
//
// The orientations that count are those readers take as the picture's: a property named
// Orientation (in either case) of the TIFF namespace, whatever prefix it is bound to, or of the
// prefix "tiff" (exiftool takes it so undeclared, Exiv2 whatever namespace it is bound to), an
// attribute's or an element's. Another namespace's Orientation is data of its own and stays.
//
// The text is read in the encoding its packet is in: UTF-8, or UTF-16 or UTF-32 of either byte
// order, with or without a byte-order mark, as exiftool reads them all. text may start with a
// header before its packet (an APP1 segment's signature, ended by a zero byte).
namespace XmpText {

// text with every orientation readers take that turns or mirrors the picture (2 to 8) set to 1,
// upright, where its value stands alone (an attribute's, or the text of an element that holds
// nothing else); every other character stays. The packet keeps its length where it can: a
// value written shorter leaves its bytes as blanks in the padding before the packet's trailer
// (or after its markup, where it has no trailer).
QByteArray withOrientationUpright(const QByteArray &text);

// Whether text states an orientation readers take that turns or mirrors the picture, or one
// whose value cannot be told (markup inside the element, a value without quotes or without
// an end).
bool readsTurned(const QByteArray &text);

// The value of the packet's xmpNote:HasExtendedXMP, which names the extension of the packet
// (the MD5 digest of the extension, in 32 hexadecimal digits); empty where it states none.
QByteArray extendedXmpGuid(const QByteArray &text);

// text with the value of each xmpNote:HasExtendedXMP it states set to guid (32 hexadecimal
// digits), its length kept as above.
QByteArray withExtendedXmpGuid(const QByteArray &text, const QByteArray &guid);

} // namespace XmpText
