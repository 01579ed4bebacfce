#pragma once

#include "model/media/editgeometry.h"
#include "model/media/mpfindex.h"
#include "model/media/photometadata.h"

#include <QByteArray>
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
// orientation says, whichever gives it the photo's shape. One of another shape is only turned:
// under a crop, or a crop after a rescale (whose scale the edit does not record), it is left out
// rather than show what the crop took away. Everything else goes over as it stands, in its
// place, so that an offset counted from the file's end stays true: the motion video, the other
// views of a panorama or of a stereo or multi-angle shot (their own scenes, which a turn or
// crop of this one does not describe), pictures of unknown kind and data nothing describes.
// What goes over as it stands while the picture changed (but padding), and what is left out,
// the save says.
//
// Nothing the saved file holds is pointed at wrongly, and nothing is pointed at that it does not
// hold: the MPF index lists each picture at its size and offset, the XMP states the video's
// offset and each item's length anew, and what is left out (a picture that cannot be read, an
// entry that overlaps another, lies in the picture or outside the file, a pointer that does not
// fit the file, everything when the saved format keeps nothing after its picture) loses every
// pointer to it: its entry, the index where it does not hold together, the motion photo's or
// the gain map's properties, its item of the directory. Bytes are left out only with the
// picture whose entry covers them wholly and alone; whatever else lies after the picture stays.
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
    // scene are moved here.
    PhotoTrailer(const QByteArray &source, int orientation, QSize shownSize,
                 const std::vector<EditGeometry::Step> &steps, bool toJpeg);

    // The source with its XMP pointing at what the saved file holds after its picture, which
    // the save carries the metadata from (PhotoMetadata::carry); the source itself where
    // nothing changes.
    const QByteArray &metadataSource() const { return m_metadataSource; }

    // written (the edited picture, its metadata carried from metadataSource()) with the trailer
    // after its picture and its MPF index listing each picture where it now lies; written
    // itself when it is no JPEG. shortfall gets what went over unchanged and what was left
    // out. Empty where the pointers could not be stated anew (an XMP packet that no longer fits
    // its segment, which shortfall then says): nothing is written then.
    QByteArray appendTo(const QByteArray &written, MetadataShortfall &shortfall) const;

private:
    struct Picture {
        int entry = 0;
        // In m_trailer.
        qsizetype at = 0;
        qsizetype size = 0;
    };

    QByteArray m_metadataSource;
    // Whether the source holds anything after its picture or points at anything there.
    bool m_active = false;
    bool m_failed = false;
    // Why: the XMP stating the pointers anew would not fit its segment.
    bool m_pointersTooLarge = false;
    QByteArray m_trailer;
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
