#pragma once

#include "model/media/editgeometry.h"
#include "model/media/jpeg/jpegtransform.h"
#include "model/media/trailer/mpfindex.h"
#include "model/media/trailer/trailerxmp.h"
#include "model/media/metadata/photometadata.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QSize>

#include <optional>
#include <vector>

// What a JPEG holds after its picture, carried through a save of an edit: a phone's motion
// video, the pictures of the Multi-Picture Format (a camera's large preview, the gain map of a
// photo with a high dynamic range), a maker's own trailer. Readers find these by pointers in
// the picture's metadata: the MPF index (offsets from its own header), the XMP of a motion photo
// (the video's offset counted back from the file's end, the lengths of the items that follow
// the picture) and the announcement of a gain map.
//
// Pictures of the same scene as the photo (a large preview, a gain map) are turned, mirrored
// and cropped with it: a crop takes the same part of the scene, at their own scale, rounded to
// their nearest pixel; without loss where their blocks allow (JpegTransform::apply), else
// encoded again as their file was (JpegTransform::encodeLike), their own metadata brought
// upright (PhotoMetadata::carry). Each is taken to be stored as the photo is, or as its own
// orientation says, whichever gives it the photo's shape. A crop after a rescale is counted in
// the rescaled picture, whose size its step gives. One of another shape is only turned: under a
// crop it is left out rather than show what the crop took away, as is every one under a crop
// after a rescale of a size not given. Everything else goes over as it stands, in its place, so that an offset
// counted from the file's end stays true: the motion video, the other views of a panorama or
// of a stereo or multi-angle shot (their own scenes, which a turn or crop of this one does not
// describe), pictures of unknown kind and data nothing describes.
// What goes over as it stands while the picture changed (but padding), and what is left out,
// the save says.
//
// Nothing the saved file holds is pointed at wrongly, and nothing is pointed at that it does not
// hold: the MPF index lists each picture at its size and offset, the XMP states the video's
// offset and each item's length anew, and what is left out (a picture that cannot be read, an
// entry that lies in the picture or outside the file, a pointer that does not fit the file,
// everything when the saved format keeps nothing after its picture) loses every pointer to it:
// its entry, the index where it does not hold together, the motion photo's or the gain map's
// properties, its item of the directory.
//
// Each pointer claims the bytes it points at; one that does not fit the file may still claim
// those a reader would take it to, where it lies in the file (a video counted back from the
// file's end, whatever its item's place). A picture left out takes its bytes with it only where
// no other claim, kept or not, reaches into them: they stay as data otherwise. Where the claims
// of two pointers lie over one another (a picture where a video is said to start, an entry over
// another's picture), the file does not tell which is true: what follows the picture goes over
// as it stands, every pointer of those left out. So it does too where the XMP's pointers cannot
// be stated anew (a packet Exiv2 cannot parse, one that no longer fits its segment): every
// pointer stays true of bytes that stay where and as they are, its pictures unchanged.
//
// The work is bounded by the file: each entry and item is judged once, before anything is
// decoded; the pictures moved with the photo may hold as many pixels as the photo each, twice
// as many together, and no picture's own index is followed.
class PhotoTrailer
{
public:
    // The trailer of source (a file's bytes; only a JPEG has one) for a save, to a JPEG where
    // toJpeg, of its picture shown at shownSize (the stored picture turned upright by
    // orientation, QImageIOHandler::Transformations) and edited by steps. The pictures of the
    // scene are moved here. layout is the source's header as JpegTransform::inspect read it
    // (nothing for a file that is no JPEG), which is not read again: a save reads it once and
    // hands it on.
    PhotoTrailer(const QByteArray &source, const std::optional<JpegTransform::Layout> &layout, int orientation,
                 QSize shownSize, const std::vector<EditGeometry::Step> &steps, bool toJpeg);

    // The source with its XMP pointing at what the saved file holds after its picture, which
    // the save carries the metadata from (PhotoMetadata::carry); the source itself where
    // nothing changes. Where the XMP changes it is the source's head alone (up to the end of
    // its picture): what follows the picture is never copied for the sake of a segment.
    const QByteArray &metadataSource() const { return m_metadataSource; }
    // metadataSource() up to the end of its picture: all that the metadata are carried from, so
    // that neither Exiv2 nor a copy of a segment list goes through what follows the picture. A
    // view of the source, valid while this trailer is.
    const QByteArray &metadataHead() const { return m_metadataHead; }

    // written (the edited picture, its metadata carried from metadataSource()) with the trailer
    // after its picture and its MPF index listing each picture where it now lies; written
    // itself when it is no JPEG. shortfall gets what went over unchanged and what was left
    // out. Empty where the pointers could not be stated anew even of the trailer as it stands
    // (an XMP packet that no longer fits its segment without a pointer that must go): nothing
    // is written then.
    QByteArray appendTo(const QByteArray &written, MetadataShortfall &shortfall) const;
    // The same file as the pieces it is written in, one after another: the head (the edited
    // picture with its index), then what follows it. What goes over as it stands is a view of
    // the source's bytes, never a copy: a motion video or a maker's data of hundreds of
    // megabytes is held once, as the source read. The views are valid while the source or this
    // trailer is. Empty where appendTo gives nothing.
    QByteArrayList appendedTo(const QByteArray &written, MetadataShortfall &shortfall) const;

private:
    // What the source holds after its picture and points at there; what the save makes of it.
    struct Reading;
    struct Plan;

    struct Placed;

    // The trailer and the metadata of plan; false where the XMP cannot state what it points at.
    bool write(const QByteArray &source, const Reading &reading, const Plan &plan);
    // write, step by step: what a former plan wrote forgotten; the saved trailer laid out; what
    // it keeps unchanged and what it leaves out named; the XMP's pointers stated anew for it,
    // where they change.
    void startWriting(const QByteArray &source, const Reading &reading, const Plan &plan);
    Placed lay(const QByteArray &source, const Reading &reading, const Plan &plan);
    void nameWhatIsLeft(const Reading &reading, const Plan &plan, const Placed &placed);
    TrailerXmp::Update updateOf(const Reading &reading, const Plan &plan, const Placed &placed) const;
    // The directory's items as the saved trailer holds them, where kept: each item kept with its
    // length and the padding after it, the motion video's where motionKept; none otherwise.
    static std::vector<std::optional<TrailerXmp::Item>> itemsOf(const Reading &reading, const Plan &plan,
                                                                const Placed &placed, bool kept, bool motionKept);
    // The packet states already what update would state.
    static bool statesTheSame(const Reading &reading, const TrailerXmp::Update &update);
    // The metadata with the packet stating update; false where it cannot be written or would not
    // fit its segment.
    bool restated(const QByteArray &source, const Reading &reading, const TrailerXmp::Update &update);

    struct Picture {
        int entry = 0;
        // In m_trailer.
        qsizetype at = 0;
        qsizetype size = 0;
    };

    // Keeps the bytes alive that m_trailer and m_metadataHead are views of.
    QByteArray m_source;
    QByteArray m_metadataSource;
    QByteArray m_metadataHead;
    // Whether the source holds anything after its picture or points at anything there.
    bool m_active = false;
    bool m_failed = false;
    // Why: the XMP stating the pointers anew would not fit its segment.
    bool m_pointersTooLarge = false;
    // The saved trailer, in the order it is written: views of the source where it goes over as
    // it stands, the pictures moved with the photo.
    QByteArrayList m_trailer;
    std::optional<MpfIndex> m_index;
    std::vector<Picture> m_pictures;
    // The picture's segment that announces its gain map by the ISO standard's metadata, and
    // whether the gain map is kept.
    QByteArray m_gainMapAnnouncement;
    bool m_gainMapKept = false;
    MetadataShortfall::TrailerParts m_keptUnchanged;
    MetadataShortfall::TrailerParts m_leftOut;
    // What the pictures moved with the photo lack of their own metadata, as the photo's is said.
    MetadataShortfall::Parts m_left;
};
