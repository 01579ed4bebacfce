#pragma once

#include <QByteArray>

class QImage;

// What a photograph's file holds besides its pixels: EXIF (capture date, camera, place), IPTC
// and XMP (captions, keywords, rights), comments and the colour profile. A picture written anew
// from an edit gets them from the file it was read from, as far as the written format holds
// them; the fields that described the old pixels are brought up to date on the way.
class PhotoMetadata
{
public:
    // Copies the metadata of the file source (its bytes) into written, a file of picture just
    // encoded (or transformed) in any format Exiv2 writes. The orientation becomes "upright":
    // the written pixels are the picture as it was shown. The pixel-size fields take the
    // picture's size; an EXIF thumbnail is made again from the picture, stating the old one's
    // resolution (or dropped where the format keeps none), and the fields that describe the old
    // file's layout (strips, tiles, sub-images) are left out. The rest comes back as the source
    // had it: EXIF in its byte order, the comment byte for byte, a JPEG's JFIF density, a PNG's
    // texts chunk for chunk and its colour profile under its name. Where the written format has
    // no room for IPTC or a comment (WebP), they go as XMP.
    // False, and written unchanged, when it cannot be done (metadata Exiv2 cannot read or a
    // format it cannot write); true also when the source holds nothing to carry.
    static bool carry(const QByteArray &source, QByteArray &written, const QImage &picture);
};
