#include "model/media/trailer/phototrailer.h"

#include "model/logging.h"
#include "model/media/metadata/exivsetup.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/jpeg/jpegfeed.h"
#include "model/media/jpeg/jpegorientation.h"
#include "model/media/jpeg/jpegpictureend.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/jpeg/jpegtransform.h"
#include "model/media/jpeg/jpegwarnings.h"
#include "model/media/trailer/trailerxmp.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Part = MetadataShortfall::TrailerPart;
using Parts = MetadataShortfall::TrailerParts;
using Segment = JpegSegments::Segment;
using Step = EditGeometry::Step;
using Turn = EditGeometry::Turn;

using JpegSegments::kXmpSignature;
const QByteArrayView kIsoGainMapSignature("urn:iso:std:iso:ts:21496:-1\0", 28);
const QByteArrayView kGainMapNamespace("http://ns.adobe.com/hdr-gain-map/1.0/");
const QByteArrayView kAppleGainMapNamespace("http://ns.apple.com/HDRGainMap/1.0/");
// The words a packet holds where it may point after the picture; one without them is not parsed.
const QByteArrayView kPointerWords[] = {"MicroVideo", "MotionPhoto", "Directory", "hdr-gain-map"};

// The largest data a segment holds.
constexpr qsizetype kMostSegmentData = 0xffff - 2;

enum class Kind { Preview, GainMap, OtherView, OtherPicture, Video, Data };

// The parts, in words for the log.
QByteArray namesOf(Parts parts)
{
    const std::pair<Part, const char *> names[] = {
        {Part::MotionVideo, "the motion video"}, {Part::Preview, "the preview"},
        {Part::GainMap, "the gain map"}, {Part::OtherViews, "the other views"},
        {Part::OtherPictures, "the other pictures"}, {Part::PictureIndex, "the picture index"},
        {Part::Data, "data after the picture"}};
    QByteArrayList named;
    for (const auto &[part, name] : names) {
        if (parts & part)
            named << name;
    }
    return named.join(", ");
}

Part partOf(Kind kind)
{
    switch (kind) {
    case Kind::Preview:
        return Part::Preview;
    case Kind::GainMap:
        return Part::GainMap;
    case Kind::OtherView:
        return Part::OtherViews;
    case Kind::OtherPicture:
        return Part::OtherPictures;
    case Kind::Video:
        return Part::MotionVideo;
    case Kind::Data:
        break;
    }
    return Part::Data;
}

// Pictures of the photo's own scene, moved with it.
bool ofTheScene(Kind kind)
{
    return kind == Kind::Preview || kind == Kind::GainMap;
}

bool isPicture(Kind kind)
{
    return kind != Kind::Video && kind != Kind::Data;
}

// A part of what follows the picture: where it lies in the source, what it is, and what points
// at it.
struct Place {
    qint64 start = 0;
    qint64 end = 0;
    Kind kind = Kind::Data;
    // Its entry in the MPF index, its item in the XMP directory; -1 for none.
    int entry = -1;
    int item = -1;
    // GCamera:MicroVideoOffset points at it.
    bool microVideo = false;
};

// A pointer's claim on what follows the picture: an entry of the MPF index, the motion video's
// offset, an item of the XMP's directory. Where the claim is not placed, its place holds the
// bytes after the picture a reader that takes the pointer as it stands may still find there;
// none where it starts at its end.
struct Claim : Place {
    // It lies wholly after the picture, inside the file, where its pointer puts it.
    bool placed = false;
};

// A part the saved file keeps, with the bytes it holds in its place.
struct Piece : Place {
    QByteArray bytes;
};

std::optional<Segment> firstSegment(const QByteArray &file, const std::vector<Segment> &segments, quint8 marker,
                                    const std::function<bool(QByteArrayView)> &matches)
{
    for (const Segment &segment : segments) {
        if (segment.marker == marker && matches(QByteArrayView(file).sliced(segment.offset + 4, segment.size - 4)))
            return segment;
    }
    return std::nullopt;
}

bool holdsIndex(QByteArrayView data)
{
    return MpfIndex::isMpf(data) && MpfIndex::read(data).has_value();
}

// Whether a picture's own metadata say it is a gain map: an XMP packet of the gain map's
// namespaces (Adobe's, as Android writes it, or Apple's), or the ISO standard's metadata.
bool announcesGainMap(const QByteArray &picture)
{
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(picture);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        const QByteArray data = segment.data(picture);
        if (segment.marker == JpegSegments::kApp1 && data.startsWith(kXmpSignature)
            && (data.contains(kGainMapNamespace) || data.contains(kAppleGainMapNamespace)))
            return true;
        if (segment.marker == JpegSegments::kApp2 && data.startsWith(kIsoGainMapSignature))
            return true;
    }
    return false;
}

Kind kindOfEntry(const MpfIndex::Entry &entry, const QByteArray &picture)
{
    switch (entry.type()) {
    case MpfIndex::kLargeThumbnail:
    case MpfIndex::kLargeThumbnailFullHd:
        return Kind::Preview;
    case MpfIndex::kPanoramaFrame:
    case MpfIndex::kDisparity:
    case MpfIndex::kMultiAngle:
        return Kind::OtherView;
    default:
        return announcesGainMap(picture) ? Kind::GainMap : Kind::OtherPicture;
    }
}

Kind kindOfItem(const TrailerXmp::Item &item)
{
    if (item.semantic == QLatin1String("MotionPhoto") || item.mime.startsWith(QLatin1String("video/")))
        return Kind::Video;
    if (item.semantic == QLatin1String("GainMap"))
        return Kind::GainMap;
    if (item.mime.startsWith(QLatin1String("image/")))
        return Kind::OtherPicture;
    return Kind::Data;
}

// Where a segment goes into a JPEG among its own: after the application segments at its head.
qsizetype afterApplicationSegments(const std::vector<Segment> &segments)
{
    qsizetype at = 2;
    for (const Segment &segment : segments) {
        if (!JpegSegments::isApplication(segment.marker))
            break;
        at = segment.offset + segment.size;
    }
    return at;
}

// picture (a JPEG) without the MPF indexes of its own: their offsets count from a place the
// saved file does not keep, and no reader is sent further from a picture of the index.
QByteArray withoutOwnIndex(const QByteArray &picture)
{
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(picture);
    std::vector<Segment> indexes;
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        if (segment.marker == JpegSegments::kApp2 && holdsIndex(segment.data(picture)))
            indexes.push_back(segment);
    }
    return indexes.empty() ? picture : JpegSegments::without(picture, indexes);
}

QImage turned(const QImage &stored, Turn turn)
{
    switch (turn) {
    case Turn::None:
        return stored;
    case Turn::FlipHorizontal:
        return stored.mirrored(true, false);
    case Turn::FlipVertical:
        return stored.mirrored(false, true);
    case Turn::Rotate180:
        return stored.mirrored(true, true);
    case Turn::Rotate90:
        return stored.transformed(QTransform().rotate(90));
    case Turn::Rotate270:
        return stored.transformed(QTransform().rotate(270));
    case Turn::Transpose:
        return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case Turn::Transverse:
        return stored.transformed(QTransform().rotate(90)).mirrored(false, true);
    }
    return stored;
}

// The stored pixels of a JPEG, or a null picture where libjpeg had to patch over its data. It
// is fed and watched as the photo's own file is read (StillReader): the watch looks at the bytes
// libjpeg skips, so that an encoder's padding before the end marker is no damage here either.
QImage storedPixels(const QByteArray &bytes)
{
    JpegFeed feed(bytes);
    if (!feed.isOpen())
        return {};
    const JpegWarnings watch(static_cast<QIODevice &>(feed));
    QImageReader reader(&feed, "jpeg");
    reader.setAutoTransform(false);
    const QImage picture = reader.read();
    if (watch.damaged() || watch.nothingDecoded())
        return {};
    if (watch.unfinished()) {
        QBuffer again;
        again.setData(bytes);
        if (!again.open(QIODevice::ReadOnly) || !JpegSegments::reachesEndMarker(again))
            return {};
    }
    return picture;
}

// The picture encoded again as the JPEG of bytes (whose header layout holds) was, where its own
// blocks cannot be moved; at the quality its tables are nearest to where its colours cannot be
// made from a picture.
QByteArray encodedLike(const QByteArray &bytes, const JpegTransform::Layout &layout, const QImage &picture,
                       const EditGeometry &geometry)
{
    QByteArray encoded = JpegTransform::encodeLike(bytes, layout, picture, geometry);
    if (!encoded.isEmpty())
        return encoded;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(layout.quality > 0 ? layout.quality : 90);
    return writer.write(picture.convertToFormat(QImage::Format_RGB32)) ? buffer.data() : QByteArray();
}

// Whether a picture of size b shows the same shape as one of size a, to a pixel or a hundredth.
bool sameShape(QSize a, QSize b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const double expected = double(b.width()) * a.height() / a.width();
    return std::abs(b.height() - expected) <= std::max(1.0, 0.01 * b.height());
}

// rect of a picture of size from, the same part of one of size to, each edge at its nearest
// pixel and at least a pixel across.
QRect scaledRect(QRect rect, QSize from, QSize to)
{
    const auto edge = [](int at, int of, int into) { return int(std::lround(double(at) * into / of)); };
    const int left = std::clamp(edge(rect.left(), from.width(), to.width()), 0, to.width() - 1);
    const int top = std::clamp(edge(rect.top(), from.height(), to.height()), 0, to.height() - 1);
    const int right = std::clamp(edge(rect.left() + rect.width(), from.width(), to.width()), left + 1, to.width());
    const int bottom = std::clamp(edge(rect.top() + rect.height(), from.height(), to.height()), top + 1, to.height());
    return QRect(left, top, right - left, bottom - top);
}

// geometry, of a picture of the photo's scene (the photo's own among them), edited by steps as
// the photo shown at shown was: turned and mirrored as it was, each crop taking the same part of
// the scene at the picture's own scale. A crop after a rescale is counted in the rescaled
// picture, whose size its step gives: nothing where it gives none.
std::optional<EditGeometry> followed(EditGeometry geometry, QSize shown, const std::vector<Step> &steps)
{
    for (const Step &step : steps) {
        switch (step.kind) {
        case Step::Kind::Other:
            shown = step.rect.size();
            break;
        case Step::Kind::Crop:
            if (shown.isEmpty())
                return std::nullopt;
            geometry.apply(shown == geometry.size() ? step : Step::crop(scaledRect(step.rect, shown, geometry.size())));
            shown = step.rect.size();
            break;
        case Step::Kind::RotateRight:
        case Step::Kind::RotateLeft:
            geometry.apply(step);
            shown.transpose();
            break;
        case Step::Kind::FlipHorizontal:
        case Step::Kind::FlipVertical:
            geometry.apply(step);
            break;
        }
    }
    return geometry;
}

// The edit of the photo and what it asks of the pictures of its scene.
class Scene
{
public:
    // layout: the photo's header, as read once for the save.
    Scene(const std::optional<JpegTransform::Layout> &layout, int orientation, QSize shownSize,
          const std::vector<Step> &steps)
        : m_orientation(orientation)
        , m_shown(shownSize)
        , m_steps(steps)
    {
        m_stored = layout ? layout->size : QSize();
        const EditGeometry photo(m_stored, orientation);
        // The crops tell the part of the scene kept where the picture edited is the file's whole.
        const std::optional<EditGeometry> edited
            = layout && photo.size() == shownSize ? followed(photo, shownSize, steps) : std::nullopt;
        m_cropsMap = edited.has_value();
        EditGeometry turned = photo;
        for (const Step &step : steps) {
            if (step.kind == Step::Kind::Crop)
                m_cropped = true;
            else
                turned.apply(step);
        }
        m_changed = !layout || (m_cropped && !m_cropsMap) || turned.turn() != Turn::None
                    || (edited && edited->region() != QRect(QPoint(0, 0), edited->turnedSize()));
        m_pixelBudget = 2 * qint64(m_stored.width()) * m_stored.height();
    }

    // The picture is turned, mirrored or cropped where it is stored.
    bool changed() const { return m_changed; }

    // What the pictures moved so far lack of their sources' metadata: the data made for their
    // pictures as they were.
    MetadataShortfall::Parts left() const { return m_left; }

    // The picture of the scene in bytes (whose header layout holds), moved as the photo is; empty
    // where it cannot be read, has another shape under a crop, goes beyond the pixels allowed, or
    // would still be read as turned.
    QByteArray moved(const QByteArray &bytes, const std::optional<JpegTransform::Layout> &layout)
    {
        if (!layout || !ImageReaderLimits::allowsDeclaredSize(layout->size)) {
            qCInfo(lcModel, "A picture after the photo's own cannot be read");
            return {};
        }
        const std::optional<EditGeometry> geometry = geometryFor(layout->size, bytes);
        if (!geometry)
            return {};
        if (geometry->turn() == Turn::None && geometry->region() == QRect(QPoint(0, 0), geometry->turnedSize()))
            return withoutOwnIndex(bytes);
        const qint64 pixels = qint64(layout->size.width()) * layout->size.height();
        if (pixels > m_pixelBudget / 2 || m_pixelsSpent + pixels > m_pixelBudget) {
            if (!m_overBudgetSaid)
                qCWarning(lcModel, "The pictures after the photo's own hold more pixels than the photo allows: the rest is left out");
            m_overBudgetSaid = true;
            return {};
        }
        m_pixelsSpent += pixels;

        QByteArray written;
        QImage picture;
        const std::optional<JpegTransform::Plan> plan = JpegTransform::plan(*layout, *geometry);
        if (plan) {
            written = JpegTransform::apply(bytes, *layout, *plan);
            if (!written.isEmpty())
                picture = QImage::fromData(written, "jpeg");
        } else {
            const QImage stored = storedPixels(bytes);
            if (!stored.isNull())
                picture = turned(stored, geometry->turn()).copy(geometry->region());
            if (!picture.isNull())
                written = encodedLike(bytes, *layout, picture, *geometry);
        }
        if (written.isEmpty() || picture.isNull()) {
            qCInfo(lcModel, "A picture after the photo's own cannot be turned with it");
            return {};
        }
        // Its segments go as the photo's go: the save names those made for the picture as it
        // was, which the encode leaves out.
        const MetadataShortfall shortfall = PhotoMetadata::carry(bytes, written, picture);
        if (shortfall.staleOrientation || PhotoMetadata::readsTurned(written)) {
            qCInfo(lcModel, "A picture after the photo's own would still be read as turned");
            return {};
        }
        if (shortfall.left & MetadataShortfall::Part::OldPictureData) {
            qCInfo(lcModel, "A picture after the photo's own is written without the data made for it as it was");
            m_left |= MetadataShortfall::Part::OldPictureData;
        }
        return withoutOwnIndex(written);
    }

private:
    // How the picture of the scene stored at size in bytes becomes the edited one: as the photo
    // is, from its own orientation where it states one, else the photo's, or upright as stored,
    // whichever shows the photo's shape; nothing where none does and the edit crops, or where
    // the crops' place in the picture is not known.
    std::optional<EditGeometry> geometryFor(QSize size, const QByteArray &bytes) const
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        const int own = JpegOrientation::transformation(buffer);
        const EditGeometry photo(m_stored, m_orientation);
        std::vector<int> orientations {own != 0 ? own : m_orientation};
        if (orientations.front() != 0)
            orientations.push_back(0);
        int chosen = orientations.front();
        bool shaped = false;
        for (const int orientation : orientations) {
            if (sameShape(photo.size(), EditGeometry(size, orientation).size())) {
                chosen = orientation;
                shaped = true;
                break;
            }
        }
        if (m_cropped && !m_cropsMap) {
            qCInfo(lcModel, "The part of the scene a crop keeps is not known: a picture of the scene cannot follow it");
            return std::nullopt;
        }
        if (m_cropped && !shaped) {
            qCInfo(lcModel, "A picture of the photo's scene has another shape: the crop does not tell its part");
            return std::nullopt;
        }
        return followed(EditGeometry(size, chosen), m_shown, m_steps);
    }

    QSize m_stored;
    int m_orientation = 0;
    QSize m_shown;
    std::vector<Step> m_steps;
    bool m_cropsMap = false;
    bool m_cropped = false;
    bool m_changed = true;
    qint64 m_pixelBudget = 0;
    qint64 m_pixelsSpent = 0;
    bool m_overBudgetSaid = false;
    MetadataShortfall::Parts m_left;
};

} // namespace

struct PhotoTrailer::Reading {
    qsizetype fileSize = 0;
    // What follows it is the trailer.
    qsizetype pictureEnd = 0;
    std::vector<Segment> segments;
    std::optional<Segment> xmp;
    std::optional<Segment> iso;
    QByteArray packet;
    std::optional<TrailerXmp::Pointers> pointers;
    // The packet points after the picture, but Exiv2 cannot parse it.
    bool pointersUnread = false;
    std::optional<MpfIndex> index;
    // The directory names the picture first, and its items one after another.
    bool directoryWhole = false;
    std::vector<Claim> claims;
    // Pointers that do not hold together whatever the file holds.
    Parts broken;

    // The source's pointers and what they claim, each judged once before any byte is copied or
    // decoded; nothing where the source is no JPEG, or holds and points at nothing after its
    // picture.
    static std::optional<Reading> of(const QByteArray &source);

    bool motionStated() const { return pointers && (pointers->motionPhoto || pointers->microVideoOffset); }
    bool gainMapAnnounced() const { return iso || (pointers && pointers->gainMap); }

private:
    bool inTrailer(qint64 start, qint64 end) const { return start >= pictureEnd && start < end && end <= fileSize; }
    // A claim of start to end, placed where it lies wholly in the trailer, else holding what it
    // may claim there.
    Claim claim(qint64 start, qint64 end, Kind kind) const
    {
        if (inTrailer(start, end))
            return {{.start = start, .end = end, .kind = kind}, true};
        return {{.start = std::max<qint64>(start, pictureEnd), .end = std::min<qint64>(end, fileSize), .kind = kind}, false};
    }
    void readIndex(const QByteArray &source, const Segment &mpf);
    void readDirectory();
};

std::optional<PhotoTrailer::Reading> PhotoTrailer::Reading::of(const QByteArray &source)
{
    Reading reading;
    std::optional<std::vector<Segment>> segments = JpegSegments::list(source);
    if (!segments)
        return std::nullopt;
    reading.segments = std::move(*segments);
    reading.fileSize = source.size();
    // A picture without an end marker runs to the file's end: nothing follows it.
    reading.pictureEnd = JpegPictureEnd::of(source).value_or(reading.fileSize);
    const std::optional<Segment> mpf = firstSegment(source, reading.segments, JpegSegments::kApp2, [](QByteArrayView data) {
        return MpfIndex::isMpf(data);
    });
    reading.xmp = JpegSegments::mainXmp(source, reading.segments);
    reading.iso = firstSegment(source, reading.segments, JpegSegments::kApp2, [](QByteArrayView data) {
        return data.startsWith(kIsoGainMapSignature);
    });
    reading.packet = reading.xmp ? reading.xmp->data(source).mid(kXmpSignature.size()) : QByteArray();
    if (std::any_of(std::cbegin(kPointerWords), std::cend(kPointerWords),
                    [&](QByteArrayView word) { return reading.packet.contains(word); })) {
        setUpExiv2();
        reading.pointers = TrailerXmp::read(reading.packet);
        reading.pointersUnread = !reading.pointers;
    }
    if (reading.pictureEnd == reading.fileSize && !mpf && !reading.iso && !(reading.pointers && reading.pointers->any()))
        return std::nullopt;
    if (mpf)
        reading.readIndex(source, *mpf);

    // The motion video, counted back from the file's end: where its offset does not fit, a
    // reader may still find it anywhere up to there.
    if (reading.pointers && reading.pointers->microVideoOffset) {
        const qint64 offset = *reading.pointers->microVideoOffset;
        Claim video = reading.claim(reading.fileSize - offset, reading.fileSize, Kind::Video);
        if (offset <= 0)
            video = reading.claim(reading.pictureEnd, reading.fileSize, Kind::Video);
        video.placed = video.placed && offset > 0;
        video.microVideo = true;
        if (!video.placed)
            qCWarning(lcModel, "The motion video's offset does not fit the file: it is left out");
        reading.claims.push_back(video);
    }
    reading.readDirectory();
    return reading;
}

// Each entry but the first (the photo itself, at offset 0) claims its picture.
void PhotoTrailer::Reading::readIndex(const QByteArray &source, const Segment &mpf)
{
    index = MpfIndex::read(mpf.data(source));
    if (!index || index->entries().front().offset != 0) {
        qCWarning(lcModel, "The MPF index does not hold together: it is left out");
        broken |= Part::PictureIndex;
        index.reset();
        return;
    }
    // Where the index's offsets count from.
    const qint64 indexHeader = mpf.offset + 4 + MpfIndex::kHeaderAt;
    const std::vector<MpfIndex::Entry> &entries = index->entries();
    size_t misplaced = 0;
    for (size_t i = 1; i < entries.size(); ++i) {
        const qint64 start = indexHeader + entries[i].offset;
        // The kind its type tells: its bytes are looked at once the claims are judged.
        Claim entry = claim(start, start + entries[i].size, kindOfEntry(entries[i], {}));
        entry.entry = int(i);
        entry.placed = entry.placed && entries[i].offset != 0;
        if (!entry.placed)
            ++misplaced;
        claims.push_back(entry);
    }
    if (misplaced > 0)
        qCWarning(lcModel, "%zu entries of the MPF index point outside the data after the picture: they are left out", misplaced);
}

// The directory's items, one after another from the picture's end. Where it does not hold
// together, or an item does not fit the file, the item may lie anywhere after the picture that a
// reader counting from the file's end, or from the picture's, finds it.
void PhotoTrailer::Reading::readDirectory()
{
    if (!pointers || pointers->items.empty())
        return;
    directoryWhole = !pointers->directoryBroken && pointers->items.front().semantic == QLatin1String("Primary");
    if (!directoryWhole)
        qCWarning(lcModel, "The directory of the items after the picture does not hold together: it is left out");
    qint64 at = pictureEnd + pointers->items.front().padding;
    // Each item starts where the one before ends: none after one that does not fit the file is
    // where the directory puts it.
    bool fits = directoryWhole;
    bool misplaced = false;
    for (size_t i = 1; i < pointers->items.size(); ++i) {
        const TrailerXmp::Item &item = pointers->items[i];
        const qint64 start = at;
        const qint64 end = start + std::max<qint64>(item.length, 0);
        fits = fits && item.length >= 0 && end <= fileSize;
        at = end + item.padding;
        // An item of no bytes claims none.
        Claim claimed = claim(start, end, kindOfItem(item));
        if (!fits) {
            const qint64 fromEnd = item.length >= 0 ? fileSize - item.length : pictureEnd;
            claimed = claim(directoryWhole ? std::min(start, fromEnd) : pictureEnd, fileSize, claimed.kind);
            claimed.placed = false;
        }
        misplaced = misplaced || !claimed.placed;
        claimed.item = int(i);
        claims.push_back(claimed);
    }
    if (misplaced && directoryWhole)
        qCWarning(lcModel, "An item after the picture is not where its directory puts it: it is left out");
}

struct PhotoTrailer::Plan {
    // The parts the saved trailer holds, in their order, each with the bytes it holds there.
    std::vector<Piece> pieces;
    // Ranges of the source left out with pictures that could not be carried.
    std::vector<std::pair<qsizetype, qsizetype>> dropped;
    // What follows the picture goes over as it stands: no picture is moved or dropped.
    bool asItStands = false;
    // Every pointer to the motion video holds.
    bool motionWhole = true;
    Parts keptUnchanged;
    Parts leftOut;
    // The photo is turned, mirrored or cropped: what goes over unchanged shows the scene as it was.
    bool changed = false;
    // The saved file is a JPEG, which keeps what follows its picture.
    bool toJpeg = true;

    // What the save makes of reading, its pictures of the scene moved by scene unless asItStands.
    static Plan of(const QByteArray &source, const Reading &reading, Scene &scene, bool toJpeg, bool asItStands);

private:
    // Claims of one range that agree on what lies there.
    struct Group {
        qint64 start = 0;
        qint64 end = 0;
        std::vector<const Claim *> claims;
        // It lies over another group's range, or its claims say both a picture and a video.
        bool disagrees = false;
    };
    static std::vector<Group> groupsOf(const std::vector<Claim> &claims);
    // Each range that is no part of a disagreement, as one part; what the others claimed is left.
    std::vector<Piece> partsOf(const QByteArray &source, const Reading &reading, const std::vector<Group> &groups);
    // The part of group's range, named by what claims it.
    Piece pieceOf(const QByteArray &source, const Reading &reading, const Group &group);
    // A photo that announces a gain map has it among the parts of no other kind.
    static void findGainMap(const Reading &reading, std::vector<Piece> &parts);
    // Whether every pointer to the motion video holds; what a pointer that does not hold points
    // at is left.
    void judgeMotion(const Reading &reading, const std::vector<Group> &groups);
    // part as the saved trailer holds it: as it stands, moved with the photo, or left out, its
    // bytes with it where no claim of unplaced reaches into them.
    void take(Piece part, const Reading &reading, Scene &scene, const std::vector<const Claim *> &unplaced);
    void leave(Kind kind)
    {
        // Data nothing describes stays as data wherever the saved file keeps what follows its
        // picture: only its pointer goes.
        if (kind != Kind::Data || !toJpeg)
            leftOut |= partOf(kind);
    }
};

std::vector<PhotoTrailer::Plan::Group> PhotoTrailer::Plan::groupsOf(const std::vector<Claim> &claims)
{
    std::vector<const Claim *> placed;
    for (const Claim &claim : claims) {
        if (claim.placed)
            placed.push_back(&claim);
    }
    // In the order read within a range: the entries first, in the index's order.
    std::stable_sort(placed.begin(), placed.end(), [](const Claim *a, const Claim *b) {
        return std::pair(a->start, a->end) < std::pair(b->start, b->end);
    });
    std::vector<Group> groups;
    for (const Claim *claim : placed) {
        if (groups.empty() || groups.back().start != claim->start || groups.back().end != claim->end)
            groups.push_back({claim->start, claim->end, {}, false});
        groups.back().claims.push_back(claim);
    }
    qint64 reached = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        Group &group = groups[i];
        const bool video = std::any_of(group.claims.cbegin(), group.claims.cend(), [](const Claim *c) { return c->kind == Kind::Video; });
        const bool picture = std::any_of(group.claims.cbegin(), group.claims.cend(), [](const Claim *c) { return isPicture(c->kind); });
        // The ranges are in order of their starts: one lies over another before it where one of
        // those reaches past its start, over one after it where the next starts before its end.
        group.disagrees = (video && picture) || (i > 0 && reached > group.start)
                          || (i + 1 < groups.size() && groups[i + 1].start < group.end);
        reached = std::max(reached, group.end);
    }
    return groups;
}

PhotoTrailer::Plan PhotoTrailer::Plan::of(const QByteArray &source, const Reading &reading, Scene &scene, bool toJpeg,
                                          bool asItStands)
{
    Plan plan;
    plan.toJpeg = toJpeg;
    plan.leftOut = reading.broken;
    const std::vector<Group> groups = groupsOf(reading.claims);
    plan.asItStands = asItStands || std::any_of(groups.cbegin(), groups.cend(), [](const Group &group) { return group.disagrees; });
    if (plan.asItStands && !asItStands)
        qCWarning(lcModel, "Pointers after the picture lie over one another: what follows it goes over as it stands, without them");
    std::vector<Piece> parts = plan.partsOf(source, reading, groups);
    findGainMap(reading, parts);
    plan.judgeMotion(reading, groups);

    // A picture left out takes its bytes with it where nothing else may claim them: the claims
    // placed lie on no other part, those not placed may reach anywhere.
    std::vector<const Claim *> unplaced;
    for (const Claim &claim : reading.claims) {
        if (!claim.placed && claim.start < claim.end)
            unplaced.push_back(&claim);
    }
    plan.changed = scene.changed();
    for (Piece &part : parts)
        plan.take(std::move(part), reading, scene, unplaced);
    return plan;
}

std::vector<Piece> PhotoTrailer::Plan::partsOf(const QByteArray &source, const Reading &reading,
                                               const std::vector<Group> &groups)
{
    // Each range that is no part of a disagreement is one part, of its first entry's picture,
    // named by the item or the offset where no entry points there.
    std::vector<Piece> parts;
    for (const Group &group : groups) {
        if (group.disagrees) {
            for (const Claim *claim : group.claims)
                leave(claim->kind);
            continue;
        }
        parts.push_back(pieceOf(source, reading, group));
    }
    return parts;
}

Piece PhotoTrailer::Plan::pieceOf(const QByteArray &source, const Reading &reading, const Group &group)
{
    Piece piece {{.start = group.start, .end = group.end}, {}};
    // A view: a picture is copied only where it is moved, and the rest never.
    piece.bytes = QByteArray::fromRawData(source.constData() + piece.start, piece.end - piece.start);
    for (const Claim *claim : group.claims) {
        if (claim->entry > 0 && piece.entry > 0) {
            // Another entry of the same picture: the index lists it once.
            leave(claim->kind);
        } else if (claim->entry > 0) {
            piece.entry = claim->entry;
            piece.kind = kindOfEntry(reading.index->entries()[size_t(claim->entry)], piece.bytes);
        } else if (claim->microVideo) {
            piece.microVideo = true;
            piece.kind = Kind::Video;
        } else {
            piece.item = claim->item;
            if (piece.entry < 0 && !piece.microVideo)
                piece.kind = claim->kind;
            else if (claim->kind == Kind::GainMap && piece.kind == Kind::OtherPicture)
                piece.kind = Kind::GainMap;
        }
    }
    return piece;
}

void PhotoTrailer::Plan::findGainMap(const Reading &reading, std::vector<Piece> &parts)
{
    // A photo that announces a gain map has it among the pictures of no other kind, where the
    // gain map's own metadata do not say which: the first the index lists.
    if (!reading.gainMapAnnounced()
        || std::any_of(parts.cbegin(), parts.cend(), [](const Piece &piece) { return piece.kind == Kind::GainMap; }))
        return;
    Piece *unknown = nullptr;
    for (Piece &piece : parts) {
        if (piece.kind == Kind::OtherPicture && piece.entry > 0 && reading.index->entries()[size_t(piece.entry)].type() == 0
            && (!unknown || piece.entry < unknown->entry))
            unknown = &piece;
    }
    if (unknown)
        unknown->kind = Kind::GainMap;
}

void PhotoTrailer::Plan::judgeMotion(const Reading &reading, const std::vector<Group> &groups)
{
    // A motion photo is one whole: where any pointer to its video fails, none is kept, and its
    // bytes stay as data.
    for (const Claim &claim : reading.claims) {
        if (!claim.placed) {
            leave(claim.kind);
            motionWhole = motionWhole && claim.kind != Kind::Video;
        }
    }
    for (const Group &group : groups) {
        motionWhole = motionWhole
                      && !(group.disagrees && std::any_of(group.claims.cbegin(), group.claims.cend(), [](const Claim *c) {
                               return c->kind == Kind::Video;
                           }));
    }
    if (reading.motionStated() && !motionWhole)
        leftOut |= Part::MotionVideo;
}

void PhotoTrailer::Plan::take(Piece part, const Reading &reading, Scene &scene, const std::vector<const Claim *> &unplaced)
{
    if (!toJpeg) {
        leave(part.kind);
        dropped.emplace_back(part.start, part.end);
        return;
    }
    if (part.kind == Kind::Video && reading.motionStated() && !motionWhole)
        return;
    const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(part.bytes);
    const bool readable = layout.has_value();
    if (asItStands) {
        if (isPicture(part.kind) && !readable) {
            leave(part.kind);
            return;
        }
    } else if (ofTheScene(part.kind)) {
        part.bytes = scene.moved(part.bytes, layout);
    } else if (isPicture(part.kind)) {
        part.bytes = readable ? withoutOwnIndex(part.bytes) : QByteArray();
    }
    if (part.bytes.isEmpty()) {
        leave(part.kind);
        const bool reachedByOthers = std::any_of(unplaced.cbegin(), unplaced.cend(), [&](const Claim *claim) {
            return claim->start < part.end && part.start < claim->end;
        });
        if (!reachedByOthers)
            dropped.emplace_back(part.start, part.end);
        return;
    }
    if (changed && (!ofTheScene(part.kind) || asItStands))
        keptUnchanged |= partOf(part.kind);
    pieces.push_back(std::move(part));
}

PhotoTrailer::PhotoTrailer(const QByteArray &source, const std::optional<JpegTransform::Layout> &layout,
                           int orientation, QSize shownSize, const std::vector<EditGeometry::Step> &steps,
                           bool toJpeg)
    : m_source(source)
    , m_metadataSource(source)
    , m_metadataHead(source)
{
    const std::optional<Reading> reading = Reading::of(source);
    if (!reading)
        return;
    m_active = true;
    if (reading->iso)
        m_gainMapAnnouncement = reading->iso->bytes(source);
    Scene scene(layout, orientation, shownSize, steps);
    // Pointers that cannot be read cannot be stated anew: what they point at stays where it is.
    if (reading->pointersUnread)
        qCWarning(lcModel, "The XMP that points after the picture does not parse: what follows it goes over as it stands");
    const Plan plan = Plan::of(source, *reading, scene, toJpeg, reading->pointersUnread);
    // What the pictures moved with the photo dropped of their segments, by the photo's rule.
    m_left = scene.left();
    if (write(source, *reading, plan))
        return;
    if (!plan.asItStands) {
        qCWarning(lcModel, "The XMP cannot state anew what follows the picture: it goes over as it stands");
        // Nothing is moved then, and nothing of a picture dropped.
        m_left = {};
        if (write(source, *reading, Plan::of(source, *reading, scene, toJpeg, true)))
            return;
    }
    qCWarning(lcModel, "The XMP cannot state anew what follows the picture: nothing is written");
    m_failed = true;
}

// Where the pieces of a plan lie in the saved trailer, and how long it is.
struct PhotoTrailer::Placed {
    // Where each of the plan's pieces starts, in their order.
    std::vector<qsizetype> places;
    qsizetype size = 0;
    // It holds data between the pieces, other than padding.
    bool dataKept = false;
};

bool PhotoTrailer::write(const QByteArray &source, const Reading &reading, const Plan &plan)
{
    startWriting(source, reading, plan);
    const Placed placed = lay(source, reading, plan);
    nameWhatIsLeft(reading, plan, placed);
    // The XMP states the video's offset and each item's length and padding as they are now, and
    // nothing that is gone.
    if (!reading.pointers || !reading.pointers->any())
        return true;
    const TrailerXmp::Update update = updateOf(reading, plan, placed);
    // The motion photo's properties go where its video is not held, and the save says so.
    if (reading.motionStated() && !update.keepMotionPhoto)
        m_leftOut |= Part::MotionVideo;
    return statesTheSame(reading, update) || restated(source, reading, update);
}

void PhotoTrailer::startWriting(const QByteArray &source, const Reading &reading, const Plan &plan)
{
    m_metadataSource = source;
    m_metadataHead = QByteArray::fromRawData(source.constData(), reading.pictureEnd);
    m_index = reading.index;
    m_trailer.clear();
    m_pictures.clear();
    m_gainMapKept = false;
    m_pointersTooLarge = false;
    m_keptUnchanged = plan.keptUnchanged;
    m_leftOut = plan.leftOut;
}

PhotoTrailer::Placed PhotoTrailer::lay(const QByteArray &source, const Reading &reading, const Plan &plan)
{
    Placed placed;
    const auto keep = [&](const QByteArray &bytes) {
        m_trailer << bytes;
        placed.size += bytes.size();
    };
    // The saved trailer: the pieces in their order, what lies between them as it stands but for
    // the bytes of pictures left out.
    const auto between = [&](qsizetype from, qsizetype to) {
        qsizetype at = from;
        while (at < to) {
            qsizetype next = to;
            bool skipped = false;
            for (const auto &[start, end] : plan.dropped) {
                if (start <= at && at < end) {
                    at = std::min(end, to);
                    skipped = true;
                    break;
                }
                if (start > at)
                    next = std::min(next, start);
            }
            if (skipped)
                continue;
            const QByteArray bytes = QByteArray::fromRawData(source.constData() + at, next - at);
            keep(bytes);
            // Padding (zeros, or the fill bytes of JPEG data) is no data worth a word.
            placed.dataKept = placed.dataKept
                              || std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return c != 0 && c != char(0xff); });
            at = next;
        }
    };
    qsizetype at = reading.pictureEnd;
    for (const Piece &piece : plan.pieces) {
        between(at, piece.start);
        placed.places.push_back(placed.size);
        keep(piece.bytes);
        at = piece.end;
        if (piece.entry > 0)
            m_pictures.push_back({piece.entry, placed.places.back(), piece.bytes.size()});
        if (piece.kind == Kind::GainMap)
            m_gainMapKept = true;
    }
    between(at, reading.fileSize);
    return placed;
}

void PhotoTrailer::nameWhatIsLeft(const Reading &reading, const Plan &plan, const Placed &placed)
{
    if (!plan.toJpeg && placed.dataKept)
        m_leftOut |= Part::Data;
    else if (placed.dataKept && plan.changed)
        m_keptUnchanged |= Part::Data;
    if (!plan.toJpeg)
        m_trailer.clear();
    // An announcement of a gain map the saved file does not hold goes.
    if (reading.gainMapAnnounced() && !m_gainMapKept)
        m_leftOut |= Part::GainMap;
}

TrailerXmp::Update PhotoTrailer::updateOf(const Reading &reading, const Plan &plan, const Placed &placed) const
{
    const bool toJpeg = plan.toJpeg;
    const std::vector<Piece> &pieces = plan.pieces;
    TrailerXmp::Update update;
    update.keepMotionPhoto = toJpeg && plan.motionWhole && std::any_of(pieces.cbegin(), pieces.cend(), [](const Piece &piece) {
                                 return piece.kind == Kind::Video && (piece.microVideo || piece.item >= 0);
                             });
    const auto video = std::find_if(pieces.cbegin(), pieces.cend(), [](const Piece &piece) { return piece.microVideo; });
    update.microVideoOffset = video != pieces.cend() ? placed.size - placed.places[size_t(video - pieces.cbegin())] : 0;
    update.keepGainMap = m_gainMapKept;
    update.items = itemsOf(reading, plan, placed, toJpeg && reading.directoryWhole, update.keepMotionPhoto);
    return update;
}

std::vector<std::optional<TrailerXmp::Item>> PhotoTrailer::itemsOf(const Reading &reading, const Plan &plan,
                                                                  const Placed &placed, bool kept, bool motionKept)
{
    const std::vector<TrailerXmp::Item> &was = reading.pointers->items;
    std::vector<std::optional<TrailerXmp::Item>> items(was.size());
    if (!kept)
        return items;
    const std::vector<Piece> &pieces = plan.pieces;
    items.front() = was.front();
    // Each item kept ends where the next begins, after its padding.
    std::vector<std::optional<size_t>> listed(was.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].item > 0 && (pieces[i].kind != Kind::Video || motionKept))
            listed[size_t(pieces[i].item)] = i;
    }
    qsizetype end = 0;
    std::optional<TrailerXmp::Item> *previous = &items.front();
    for (size_t i = 1; i < listed.size(); ++i) {
        if (!listed[i])
            continue;
        const qsizetype place = placed.places[*listed[i]];
        const qsizetype length = pieces[*listed[i]].bytes.size();
        (*previous)->padding = place - end;
        items[i] = was[i];
        items[i]->length = length;
        end = place + length;
        previous = &items[i];
    }
    return items;
}

bool PhotoTrailer::statesTheSame(const Reading &reading, const TrailerXmp::Update &update)
{
    const TrailerXmp::Pointers &pointers = *reading.pointers;
    const std::vector<std::optional<TrailerXmp::Item>> &items = update.items;
    const bool directorySame
        = pointers.items.empty()
          || (reading.directoryWhole
              && std::equal(items.cbegin(), items.cend(), pointers.items.cbegin(), pointers.items.cend(),
                            [](const std::optional<TrailerXmp::Item> &now, const TrailerXmp::Item &was) {
                                return now && now->length == was.length && now->padding == was.padding;
                            }));
    return (!reading.motionStated() || update.keepMotionPhoto)
           && (!pointers.microVideoOffset || *pointers.microVideoOffset == update.microVideoOffset)
           && (!pointers.gainMap || update.keepGainMap) && directorySame;
}

bool PhotoTrailer::restated(const QByteArray &source, const Reading &reading, const TrailerXmp::Update &update)
{
    const std::optional<QByteArray> rewritten = TrailerXmp::written(reading.packet, *reading.pointers, update);
    const QByteArray data = kXmpSignature.toByteArray() + rewritten.value_or(QByteArray());
    if (!rewritten || data.size() > kMostSegmentData) {
        // Said where no plan can be written: the packet would outgrow its segment.
        m_pointersTooLarge = rewritten.has_value();
        return false;
    }
    // A packet that said nothing else goes whole, but where another packet follows it: readers
    // take the first for the photo's, and would take that one instead. It stays, empty.
    const bool followed = std::any_of(reading.segments.cbegin(), reading.segments.cend(), [&](const Segment &segment) {
        return segment.offset > reading.xmp->offset && segment.marker == JpegSegments::kApp1
               && segment.data(source).startsWith(kXmpSignature);
    });
    m_metadataSource = rewritten->isEmpty() && !followed ? JpegSegments::without(m_metadataHead, {*reading.xmp})
                                                         : JpegSegments::withData(m_metadataHead, *reading.xmp, data);
    m_metadataHead = m_metadataSource;
    return true;
}

QByteArray PhotoTrailer::appendTo(const QByteArray &written, MetadataShortfall &shortfall) const
{
    return appendedTo(written, shortfall).join();
}

QByteArrayList PhotoTrailer::appendedTo(const QByteArray &written, MetadataShortfall &shortfall) const
{
    shortfall.keptUnchanged |= m_keptUnchanged;
    shortfall.leftOut |= m_leftOut;
    shortfall.left |= m_left;
    if (!m_active)
        return {written};
    if (m_failed) {
        shortfall.pointersTooLarge = m_pointersTooLarge;
        return {};
    }
    if (m_keptUnchanged)
        qCWarning(lcModel, "Kept unchanged after the picture: %s", namesOf(m_keptUnchanged).constData());
    if (m_leftOut)
        qCWarning(lcModel, "Left out after the picture: %s", namesOf(m_leftOut).constData());
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(written);
    if (!segments)
        return {written};
    QByteArray head = written.left(JpegPictureEnd::of(written).value_or(written.size()));

    // The segments that point at what followed the source's picture go; those that point at
    // what the saved file holds come back in their place, or after the others at its head.
    std::vector<Segment> gone;
    qsizetype indexAt = -1;
    bool announced = false;
    for (const Segment &segment : *segments) {
        const QByteArray data = segment.data(written);
        if (segment.marker != JpegSegments::kApp2)
            continue;
        if (MpfIndex::isMpf(data)) {
            gone.push_back(segment);
            if (indexAt < 0)
                indexAt = segment.offset;
        } else if (data.startsWith(kIsoGainMapSignature)) {
            if (m_gainMapKept)
                announced = true;
            else
                gone.push_back(segment);
        }
    }
    // The place of the first index, once the segments before it are gone.
    if (indexAt >= 0) {
        for (const Segment &segment : gone) {
            if (segment.offset < indexAt)
                indexAt -= segment.size;
        }
    }
    head = JpegSegments::without(head, gone);
    if (m_gainMapKept && !announced && !m_gainMapAnnouncement.isEmpty()) {
        const std::optional<std::vector<Segment>> now = JpegSegments::list(head);
        const qsizetype at = now ? afterApplicationSegments(*now) : 2;
        head.insert(at, m_gainMapAnnouncement);
        if (indexAt >= at)
            indexAt += m_gainMapAnnouncement.size();
    }
    if (m_index && !m_pictures.empty()) {
        if (indexAt < 0) {
            const std::optional<std::vector<Segment>> now = JpegSegments::list(head);
            indexAt = now ? afterApplicationSegments(*now) : 2;
        }
        // The index's size does not depend on the offsets it states: it is put in first, and
        // the offsets are stated once its place and the picture's size are known.
        std::vector<MpfIndex::Kept> kept {{0, 0, 0}};
        for (const Picture &picture : m_pictures)
            kept.push_back({picture.entry, 0, 0});
        const QByteArray placeholder = JpegSegments::make(JpegSegments::kApp2, m_index->written(kept));
        if (placeholder.isEmpty()) {
            qCWarning(lcModel, "The MPF index does not fit its segment: nothing is written");
            return {};
        }
        head.insert(indexAt, placeholder);
        const qint64 header = indexAt + 4 + MpfIndex::kHeaderAt;
        const qint64 pictureEnd = head.size();
        kept.front().size = quint32(pictureEnd);
        for (size_t i = 0; i < m_pictures.size(); ++i) {
            kept[i + 1].size = quint32(m_pictures[i].size);
            kept[i + 1].offset = quint32(pictureEnd + m_pictures[i].at - header);
        }
        const QByteArray index = JpegSegments::make(JpegSegments::kApp2, m_index->written(kept));
        head.replace(indexAt, index.size(), index);
    }
    return QByteArrayList {head} + m_trailer;
}
