#pragma once

#include "model/media/editgeometry.h"

#include <QByteArray>
#include <QRect>
#include <QSize>

#include <optional>

class QImage;

// Quarter turns, mirrors and crops of a JPEG file done on its compressed blocks, without decoding
// and encoding the picture again: nothing of the picture's quality is lost, however often it
// is turned.
//
// A JPEG is made of blocks (8 to 32 pixels a side, by how its colour is stored). A picture
// whose size is not a whole number of blocks has partial blocks at its right and bottom edges,
// and a turn or mirror that would move such an edge to the left or top cannot move those
// partial blocks. Done on the blocks, such a turn would trim them: the moved edge would lose
// less than one block of pixels. (Leaving them in place instead would put that strip of the
// picture at the wrong edge, untransformed.) A save never loses pixels the user kept, so such
// a turn of the whole picture is not planned on the blocks: the turned picture is encoded
// again as the file was (encodeLike). A picture of whole blocks in the direction the trim
// would take loses nothing, nor does a crop that keeps clear of the trimmed edge.
class JpegTransform
{
public:
    // What the file's header says.
    struct Layout {
        QSize size;
        // The block size that turns and crops move by, in the stored picture.
        QSize block;
        bool progressive = false;
        // Coded arithmetically rather than with Huffman tables.
        bool arithmetic = false;
        // The quality the file was written at, estimated from its luminance quantization table
        // against the standard one; 0 when there is no such table.
        int quality = 0;
        // The components the file stores, and the colours they hold (libjpeg's J_COLOR_SPACE).
        int components = 0;
        int colourSpace = 0;
    };
    // The file stores inks: four components of CMYK or YCCK.
    static bool holdsInks(const Layout &layout);

    // The layout of the JPEG in bytes; nothing for bytes whose header libjpeg cannot read.
    static std::optional<Layout> inspect(const QByteArray &bytes);

    // The plan for writing the picture of geometry from a JPEG of layout: the turn, the
    // rectangle of the turned picture to keep, and where the written picture lies in the
    // edited one. Nothing when the edit cannot be done on the blocks without losing a pixel the
    // edit keeps: a rescale, a turn or mirror of the whole picture that would trim its partial
    // edge blocks, a crop that does not start on a block or reaches into such a trimmed edge.
    struct Plan {
        EditGeometry::Turn turn = EditGeometry::Turn::None;
        // Partial edge blocks are trimmed: only under a crop that leaves them out anyway.
        bool trim = false;
        // Empty: the whole turned picture.
        QRect crop;
    };
    static std::optional<Plan> plan(const Layout &layout, const EditGeometry &geometry);

    // The file of bytes transformed by plan (one made here, or one that trims the partial edge
    // blocks of the whole turned picture, as jpegtran -trim does), with every marker segment of
    // the source copied in its order (metadata, comments, colour profile; the JFIF header in its
    // place, without a thumbnail, and none where the source has none) and Huffman tables made for the
    // written picture, so that a turn keeps the size of a file whose encoder optimised them; a
    // progressive file stays progressive. Empty on failure, with the reason logged. Data
    // libjpeg would patch over (a file cut short, a bad code, arithmetic-coded data that ends
    // before the file's end marker) is a failure: a turn never writes the patch into the file.
    // Nor is a result given that libjpeg does not read back whole, as the picture planned.
    // why, when given, gets the reason of a failure in the library's words. Where readBack is
    // false the result is not read back here: the caller reads back what it writes of it (a
    // save's table reads the written file back whole, as the picture edited).
    static QByteArray apply(const QByteArray &bytes, const Layout &layout, const Plan &plan,
                            QByteArray *why = nullptr, bool readBack = true);

    // The picture of geometry (an edit of the stored picture of the JPEG of bytes: turns, mirrors,
    // crops) encoded again as the file was, where that cannot be done on its blocks: with its
    // quantisation tables and the sampling of each component, both turned with the picture where
    // the turn makes rows of its columns, its colours, progressive where it was, and with
    // Huffman tables made for the picture. It keeps the file's quality rather than a default's.
    // A grey, YCbCr or RGB file is encoded from picture, the edited picture; a CMYK or YCCK one
    // from its own samples, decoded as they are stored and moved by geometry, with an Adobe
    // segment where it has one (which tells readers of its convention, inverted or not), so that
    // its colours stay what its colour profile describes; a JFIF header only where the file has
    // one. Tables the encoder cannot divide by (a
    // value of 0, or above 8191) give way to the standard ones at the quality the file's are
    // nearest to. What is given reads back whole in libjpeg, at the edited size, with the
    // file's components and colours. Empty, with the reason logged, where the header cannot be
    // read, geometry is not an edit of its picture that keeps the pixels, the file's colours
    // are none of these, or its samples do not decode whole.
    // layout is the header of bytes as inspect() read it, which is not read again: a save reads a
    // file's header once and hands that reading on.
    static QByteArray encodeLike(const QByteArray &bytes, const Layout &layout, const QImage &picture,
                                 const EditGeometry &geometry);
};
