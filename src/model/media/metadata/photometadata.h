#pragma once

#include <QByteArray>
#include <QFlags>

#include <vector>

class QImage;

// What a save could not do with the metadata of the file it was made from; empty when it carried
// everything over as it should.
struct MetadataShortfall {
    enum class Part {
        Exif = 0x1,
        Iptc = 0x2,
        Xmp = 0x4,
        Comment = 0x8,
        ColourProfile = 0x10,
        // Metadata of kinds not known: of a file Exiv2 could not read, or of a file a save could
        // not use at all (gone, too large to read back, or holding another picture by now).
        Unknown = 0x20,
        // Data a JPEG holds for its picture as it was, which a picture encoded anew no longer is:
        // a JFIF thumbnail, FlashPix data with its screen picture, JPEG XT or JUMBF boxes.
        OldPictureData = 0x40,
        // A small picture the file holds beside its own for quick showing (a HEIF's).
        Thumbnail = 0x80,
        // Where a map puts the picture (a GeoTIFF's tie points, scale and transformation).
        Georeferencing = 0x100,
        // How many bits of each sample the picture was made with (a PNG's sBIT), and the colour
        // to show it on (its bKGD), where the written picture's colours cannot state them.
        SignificantBits = 0x200,
        BackgroundColour = 0x400,
    };
    Q_DECLARE_FLAGS(Parts, Part)

    // What a JPEG holds after its picture (PhotoTrailer).
    enum class TrailerPart {
        MotionVideo = 0x1,
        // The pictures of its Multi-Picture Format index: a camera's large preview, the gain
        // map of a photo with a high dynamic range, the other views of a panorama or of a
        // stereo or multi-angle shot, and pictures of another or unknown kind.
        Preview = 0x2,
        GainMap = 0x4,
        OtherViews = 0x8,
        OtherPictures = 0x10,
        // The index itself, where it did not hold together: the data it listed stays as data.
        PictureIndex = 0x20,
        // Bytes nothing in the file describes, a maker's own trailer among them.
        Data = 0x40,
    };
    Q_DECLARE_FLAGS(TrailerParts, TrailerPart)

    // What a file holds beyond one plain picture (FormatKeeping).
    enum class Held {
        Pages = 0x1,
        // The sizes of an icon.
        Sizes = 0x2,
        // The images of a HEIF or AVIF file besides the one shown.
        Images = 0x4,
        // A raster deeper than 8 bits per sample, or one of 1 bit.
        BitDepth = 0x8,
        // CMYK inks.
        ColourModel = 0x10,
        Alpha = 0x20,
        // The file's own compression (a TIFF's, a lossless WebP's).
        Compression = 0x40,
        // A palette of colours the picture's pixels are numbers in.
        Palette = 0x80,
        // The frames of a sequence or animation read as one still picture (an AVIF sequence's).
        Frames = 0x100,
    };
    Q_DECLARE_FLAGS(Helds, Held)

    // A part of a file that none of the above counts and no metadata reader reads, by the name
    // the file gives it: a PNG's chunk, a HEIF's box or item, a TIFF's tag. Each is carried by
    // the save (as it stands or restated for the edit) or named.
    struct FilePart {
        // Following: the bytes after the end the picture's data declare (a second picture,
        // another program's data), one part without a name.
        enum class Kind { Chunk, Box, Item, Tag, Following };
        Kind kind = Kind::Chunk;
        // As the file names it: a chunk's or box's four letters, a tag's name or number.
        QByteArray name;

        bool operator==(const FilePart &other) const = default;
    };

    // Why a writer wrote nothing, where that is neither a holding it cannot keep nor the
    // metadata's orientation: said to the user with the page or image it concerns.
    struct Unwritten {
        enum class Why {
            None,
            // The bytes made did not decode, by the program's own reader, to the picture edited
            // (its size, pages, images, depth or pixels): the writer went wrong.
            ReadBack,
            // A page or image of the file (index, counted from 1) cannot be read, or copied.
            PageUnreadable,
            ImageUnreadable,
            PageUncopyable,
            // A cursor's hotspot has no place in a rescaled picture.
            HotspotAfterRescale,
            // An entry of an icon (index, counted from 1, or detail: the type the file gives it
            // and what it holds, "ic09 (JPEG 2000)") cannot be written back.
            IconEntry,
            // The sizes of an Apple icon are fixed by the types of its entries, and the edit (a
            // crop, a rescale) changes its size.
            IconSizeFixed,
            // The lossless turn of a JPEG's data failed (detail: the library's words).
            LosslessTurn,
            // The format's encoder refused the picture (detail: the library's words, if any).
            Encoder,
            // The pointers to what follows a JPEG's picture (its MPF index, the XMP of a motion
            // photo) cannot be stated anew for the written file.
            TrailerPointers,
        };
        Why why = Why::None;
        int index = 0;
        QByteArray detail;

        explicit operator bool() const { return why != Why::None; }
    };

    // The source holds them, the written file does not: its format has no room for them, or
    // they could be neither read nor written.
    Parts left;
    // They could not be read: the written file holds them as the source does, not brought up
    // to date (a thumbnail or pixel size in them may describe the picture before the edit).
    Parts unread;
    // Nothing may be written: the source's metadata hold an orientation the picture was turned
    // upright by (EXIF that could not be read, XMP whose orientation has a shape that cannot be
    // set upright), which could not be reset. The written picture would be shown turned once
    // more.
    bool staleOrientation = false;
    // Where that orientation stands: EXIF, XMP or both; EXIF where it is not said.
    Parts staleOrientationIn;
    // Nothing was written: the file is larger than a save reads back, so what it holds beside
    // its picture (a long motion video after a photo, the pages of a scan) could not be kept.
    bool sourceTooLarge = false;
    // Nothing may be written: the XMP that points at what the file holds after its picture (a
    // motion photo's video, the items of its directory) would grow past what a JPEG segment
    // holds (64 KB) stating where that lies now, and the written file would point at it wrongly.
    bool pointersTooLarge = false;
    // The picture was encoded again where its file's own data should have stood in for it
    // without loss (a JPEG turned or mirrored, saved as a JPEG): some of its quality is lost.
    bool encodedAgain = false;
    // What the source holds after its picture that went into the written file as it stands,
    // though the picture was turned, mirrored or cropped: it shows the scene as it was.
    TrailerParts keptUnchanged;
    // What the source holds after its picture that the written file lacks, with every pointer
    // to it: a format that keeps nothing after its picture, or data that could not be carried
    // soundly (a picture that cannot be read, an index that does not hold together, a pointer
    // outside the file).
    TrailerParts leftOut;

    // Nothing was written: the file holds these in its own format, and the save could not write
    // them back.
    Helds unkept;
    // Written in another format, which lacks these.
    Helds notConverted;
    // Parts of the file the written one lacks (FilePart): a format that has no room for them, or
    // a part the writer does not know how to carry for the edit.
    std::vector<FilePart> partsLeft;
    // Nothing was written: why, where the writer itself refused or failed.
    Unwritten unwritten;
    // The counts their names take: the pages, icon sizes or images the file holds, and the bits
    // per sample of its picture.
    struct HeldCounts {
        int pages = 0;
        int sizes = 0;
        int images = 0;
        int bits = 0;
        int frames = 0;
    };
    HeldCounts held;

    // Nothing was written, for a reason the window says.
    bool refuses() const { return staleOrientation || unkept || sourceTooLarge || pointersTooLarge || unwritten; }

    bool isEmpty() const
    {
        return !left && !unread && !staleOrientation && !pointersTooLarge && !encodedAgain && !keptUnchanged
               && !leftOut && !unkept && !notConverted && !sourceTooLarge && partsLeft.empty() && !unwritten;
    }
};
Q_DECLARE_OPERATORS_FOR_FLAGS(MetadataShortfall::Parts)
Q_DECLARE_OPERATORS_FOR_FLAGS(MetadataShortfall::TrailerParts)
Q_DECLARE_OPERATORS_FOR_FLAGS(MetadataShortfall::Helds)

// What a photograph's file holds besides its pixels: EXIF (capture date, camera, place), IPTC
// and XMP (captions, keywords, rights), comments and the colour profile. A picture written anew
// from an edit gets them from the file it was read from, as far as the written format holds
// them; the fields that described the old pixels are brought up to date on the way.
class PhotoMetadata
{
public:
    // Copies the metadata of file (its bytes) into written, a file of picture just
    // encoded (or transformed) in any format Exiv2 writes. The orientation becomes "upright":
    // the written pixels are the picture as it was shown. The pixel-size fields take the
    // picture's size; an EXIF thumbnail is made again from the picture, stating the old one's
    // resolution (or dropped where the format keeps none), and the fields that describe the old
    // file's layout (strips, tiles, sub-images) are left out. The rest comes back as the source
    // had it: EXIF in its byte order, the comment byte for byte, a JPEG's JFIF density, a PNG's
    // texts chunk for chunk and its colour profile under its name. Where the written format has
    // no room for IPTC or a comment (WebP), they go as XMP. A colour profile of other colours than
    // the written picture is stored in (a CMYK photo's, its picture written in RGB) stays behind,
    // and the shortfall says so: readers would show the picture's colours as the profile's.
    //
    // What cannot be read is not dropped where it can go over as it stands: a JPEG's EXIF block
    // that does not hold together (cut short, offsets outside it) or that Exiv2 would write
    // without some of what readers find in it (ExifBlock::keepsAll), and its XMP packet that does
    // not parse go into a written JPEG segment for segment, and where Exiv2 can do nothing with
    // a JPEG's metadata, its segments go into a written JPEG as they stand. Exiv2 reads a JPEG's
    // first EXIF segment alone: the later ones go into a written JPEG as they stand, and
    // another format lacks them (the shortfall names EXIF).
    //
    // A JPEG's application segments of no kind above go into a written JPEG that lacks them as
    // they stand (a vendor's notes, a Ducky segment, the extension of the XMP packet), but for
    // those the written file states anew (JFIF, SPIFF, the Adobe segment's colour transform, a
    // Motion JPEG's field layout, the MPF index, which is written with the pictures it indexes)
    // and those made for the old picture (a JFIF thumbnail, FlashPix data, JPEG XT and JUMBF
    // boxes, Photoshop's resources besides the IPTC record), which the shortfall names
    // (OldPictureData). The same rule holds for each picture after the photo that a save encodes
    // again (PhotoTrailer), whose MPF attributes, holding no index, go as they stand.
    //
    // A written JPEG's head is the source JPEG's: it holds a JFIF header only where the source
    // holds one, and its EXIF right after its start where the source's comes before any JFIF
    // header, as Exif asks (whatever wrote the picture put a JFIF header of its own first).
    //
    // Every orientation a reader may take in a written JPEG is set upright, whatever the picture
    // was turned by when it was read: each entry of every EXIF block, as Exiv2 wrote it or as it
    // stands, wherever a reader takes one to start (a few bytes into its segment, its signature
    // in other letters), and each orientation readers take as the picture's that the text of an
    // XMP packet or of its extension states where it stands alone, in the packet's encoding, its
    // other bytes kept (XmpText, ExtendedXmp). Where a block that goes over as it stands keeps
    // the source read as turned, nothing is carried and the shortfall says the orientation is
    // stale; whether any other orientation is left is for the caller to ask (turnedIn) of the
    // file it writes.
    //
    // The shortfall says what the written file lacks of the source's metadata and what it holds
    // unread; written is unchanged where nothing could be carried.
    static MetadataShortfall carry(const QByteArray &file, QByteArray &written, const QImage &picture);

    // Whether a reader would turn the picture of file (its bytes, in any format) by an
    // orientation its metadata give: QImageReader, or another that takes any orientation entry
    // of any EXIF block wherever it takes one to start (ExifBlock::readsTurned), or the XMP's:
    // as Exiv2 parses it, or as the text of a packet, or of an extension of a packet, states it
    // (XmpText::readsTurned; one whose value cannot be told counts as turned).
    static bool readsTurned(const QByteArray &file);
    // The same, telling where such orientations stand: EXIF, XMP or both; empty where none does.
    static MetadataShortfall::Parts turnedIn(const QByteArray &file);

    // For a format whose metadata a writer of its own stores (a HEIF file's EXIF and XMP items):
    // the EXIF block tiff (TIFF-structured, as it follows "Exif\0\0" in a JPEG) brought up to
    // date for picture as carry does (the orientation upright, the pixel size the picture's, a
    // thumbnail in it made anew). Where Exiv2 cannot read the block whole, or would write it
    // without some of what readers find in it, the block as it stands with every orientation set
    // upright, and unread is set.
    static QByteArray exifBlockFor(const QByteArray &tiff, const QImage &picture, bool &unread);
    // The same for an XMP packet: the orientation upright and the pixel size the picture's; a
    // packet Exiv2 cannot parse goes as it stands with its orientations set upright (unread).
    static QByteArray xmpPacketFor(const QByteArray &packet, const QImage &picture, bool &unread);
};
