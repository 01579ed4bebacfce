#pragma once

#include <QByteArray>

// The text of an XMP packet, read as a reader that reads on past what does not parse reads it
// (exiftool does): a save sets upright the orientation of a packet Exiv2 cannot parse, which
// goes into the written file as it stands. Any orientation counts, an attribute's or an
// element's, of any namespace, its name in either case.
namespace XmpText {

// text with every orientation it states as turning or mirroring the picture (2 to 8) set to 1,
// upright, where its value stands alone (an attribute's, or the text of an element that holds
// nothing else); every other byte stays. text may start with a header before its markup.
QByteArray withOrientationUpright(const QByteArray &text);

// Whether text states an orientation that turns or mirrors the picture, or one whose value
// cannot be told (markup inside the element, a value without quotes or without an end).
bool readsTurned(const QByteArray &text);

} // namespace XmpText
