#include "model/media/phototrailer.h"

#include "model/logging.h"
#include "model/media/exivsetup.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/jpegorientation.h"
#include "model/media/jpegpictureend.h"
#include "model/media/jpegsegments.h"
#include "model/media/jpegtransform.h"
#include "model/media/jpegwarnings.h"
#include "model/media/trailerxmp.h"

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

// A part of what follows the picture: where it lies in the source, what it is, what points at
// it, and what the saved file holds of it.
struct Piece {
    qsizetype start = 0;
    qsizetype end = 0;
    Kind kind = Kind::Data;
    // Its entry in the MPF index, its item in the XMP directory; -1 for none.
    int entry = -1;
    int item = -1;
    // GCamera:MicroVideoOffset points at it.
    bool microVideo = false;
    QByteArray bytes;
    // In the saved trailer.
    qsizetype at = 0;
};

bool overlaps(const Piece &piece, qsizetype start, qsizetype end)
{
    return start < piece.end && piece.start < end;
}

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

// The stored pixels of a JPEG, or a null picture where libjpeg had to patch over its data.
QImage storedPixels(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    const JpegWarnings watch;
    QImageReader reader(&buffer, "jpeg");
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

// The picture encoded again as the JPEG of bytes was, where its own blocks cannot be moved; at
// the quality its tables are nearest to where its colours cannot be made from a picture.
QByteArray encodedLike(const QByteArray &bytes, const QImage &picture, const EditGeometry &geometry, int quality)
{
    QByteArray encoded = JpegTransform::encodeLike(bytes, picture, geometry);
    if (!encoded.isEmpty())
        return encoded;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality > 0 ? quality : 90);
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

// The edit of the photo and what it asks of the pictures of its scene.
class Scene
{
public:
    Scene(const QByteArray &source, int orientation, QSize shownSize, const std::vector<Step> &steps)
        : m_orientation(orientation)
        , m_steps(steps)
    {
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(source);
        m_stored = layout ? layout->size : QSize();
        EditGeometry geometry(m_stored, orientation);
        m_cropsMap = layout.has_value() && geometry.size() == shownSize;
        bool rescaled = false;
        for (const Step &step : steps) {
            if (step.kind == Step::Kind::Other) {
                rescaled = true;
                continue;
            }
            // A crop of the rescaled picture is of a size the edit does not record.
            if (step.kind == Step::Kind::Crop && rescaled)
                m_cropsMap = false;
            if (step.kind == Step::Kind::Crop)
                m_cropped = true;
            geometry.apply(step);
        }
        m_changed = !layout || (m_cropped && !m_cropsMap) || geometry.turn() != Turn::None
                    || geometry.region() != QRect(QPoint(0, 0), geometry.turnedSize());
        m_pixelBudget = 2 * qint64(m_stored.width()) * m_stored.height();
    }

    // The picture is turned, mirrored or cropped where it is stored.
    bool changed() const { return m_changed; }

    // What the pictures moved so far lack of their sources' metadata: the data made for their
    // pictures as they were.
    MetadataShortfall::Parts left() const { return m_left; }

    // The picture of the scene in bytes, moved as the photo is; empty where it cannot be read,
    // has another shape under a crop, goes beyond the pixels allowed, or would still be read
    // as turned.
    QByteArray moved(const QByteArray &bytes)
    {
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(bytes);
        if (!layout || !ImageReaderLimits::allowsDeclaredSize(layout->size)) {
            qCInfo(lcModel, "A picture after the photo's own cannot be read");
            return {};
        }
        const std::optional<EditGeometry> geometry = geometryFor(layout->size, bytes);
        if (!geometry) {
            qCInfo(lcModel, "A picture of the photo's scene has another shape: the crop does not tell its part");
            return {};
        }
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
                written = encodedLike(bytes, picture, *geometry, layout->quality);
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
    // whichever shows the photo's shape; nothing where none does and the edit crops.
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
        if (m_cropped && (!shaped || !m_cropsMap))
            return std::nullopt;
        EditGeometry edited(m_stored, m_orientation);
        EditGeometry geometry(size, chosen);
        for (const Step &step : m_steps) {
            if (step.kind == Step::Kind::Other)
                continue;
            if (step.kind == Step::Kind::Crop)
                geometry.apply(Step::crop(scaledRect(step.rect, edited.size(), geometry.size())));
            else
                geometry.apply(step);
            edited.apply(step);
        }
        return geometry;
    }

    QSize m_stored;
    int m_orientation = 0;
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

PhotoTrailer::PhotoTrailer(const QByteArray &source, int orientation, QSize shownSize,
                           const std::vector<EditGeometry::Step> &steps, bool toJpeg)
    : m_metadataSource(source)
{
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(source);
    if (!segments)
        return;
    const qsizetype fileSize = source.size();
    // A picture without an end marker runs to the file's end: nothing follows it.
    const qsizetype pictureEnd = JpegPictureEnd::of(source).value_or(fileSize);
    const std::optional<Segment> mpf = firstSegment(source, *segments, JpegSegments::kApp2, [](QByteArrayView data) {
        return MpfIndex::isMpf(data);
    });
    const std::optional<Segment> xmp = firstSegment(source, *segments, JpegSegments::kApp1, [](QByteArrayView data) {
        return data.startsWith(kXmpSignature);
    });
    const std::optional<Segment> iso = firstSegment(source, *segments, JpegSegments::kApp2, [](QByteArrayView data) {
        return data.startsWith(kIsoGainMapSignature);
    });
    const QByteArray packet = xmp ? xmp->data(source).mid(kXmpSignature.size()) : QByteArray();
    std::optional<TrailerXmp::Pointers> pointers;
    if (std::any_of(std::cbegin(kPointerWords), std::cend(kPointerWords),
                    [&packet](QByteArrayView word) { return packet.contains(word); })) {
        setUpExiv2();
        pointers = TrailerXmp::read(packet);
    }
    if (pictureEnd == fileSize && !mpf && !iso && !(pointers && pointers->any()))
        return;
    m_active = true;
    if (iso)
        m_gainMapAnnouncement = iso->bytes(source);

    std::vector<Piece> pieces;
    // Ranges the saved file leaves out with a picture that could not be carried.
    std::vector<std::pair<qsizetype, qsizetype>> dropped;
    const auto claimed = [&pieces](qsizetype start, qsizetype end) {
        return std::any_of(pieces.cbegin(), pieces.cend(), [&](const Piece &piece) { return overlaps(piece, start, end); });
    };
    const auto inTrailer = [&](qint64 start, qint64 end) { return start >= pictureEnd && start < end && end <= fileSize; };

    // The MPF index: each entry is judged in its order, the first (the photo itself) at offset 0.
    if (mpf) {
        m_index = MpfIndex::read(mpf->data(source));
        if (!m_index || m_index->entries().front().offset != 0) {
            qCWarning(lcModel, "The MPF index does not hold together: it is left out");
            m_leftOut |= Part::PictureIndex;
            m_index.reset();
        }
    }
    if (m_index) {
        const qint64 header = mpf->offset + 4 + MpfIndex::kHeaderAt;
        const std::vector<MpfIndex::Entry> &entries = m_index->entries();
        size_t misplaced = 0;
        for (size_t i = 1; i < entries.size(); ++i) {
            const MpfIndex::Entry &entry = entries[i];
            const qint64 start = header + entry.offset;
            const qint64 end = start + entry.size;
            // Judged before a byte is copied: entries laid over one another are not read again
            // and again.
            if (entry.offset == 0 || !inTrailer(start, end) || claimed(start, end)) {
                m_leftOut |= partOf(kindOfEntry(entry, {}));
                ++misplaced;
                continue;
            }
            const QByteArray bytes = source.mid(start, end - start);
            pieces.push_back({qsizetype(start), qsizetype(end), kindOfEntry(entry, bytes), int(i), -1, false, bytes, 0});
        }
        if (misplaced > 0)
            qCWarning(lcModel, "%zu entries of the MPF index point outside the data after the picture, or at another "
                      "entry's picture: they are left out", misplaced);
    }
    // A photo that announces a gain map has it among the pictures of no other kind, where the
    // gain map's own metadata do not say which.
    if ((iso || (pointers && pointers->gainMap))
        && std::none_of(pieces.cbegin(), pieces.cend(), [](const Piece &piece) { return piece.kind == Kind::GainMap; })) {
        const auto unknown = std::find_if(pieces.begin(), pieces.end(), [&](const Piece &piece) {
            return piece.kind == Kind::OtherPicture && piece.entry > 0 && m_index
                   && m_index->entries()[size_t(piece.entry)].type() == 0;
        });
        if (unknown != pieces.end())
            unknown->kind = Kind::GainMap;
    }

    // The motion video, counted back from the file's end.
    const bool motionStated = pointers && (pointers->motionPhoto || pointers->microVideoOffset);
    bool motionWhole = true;
    if (pointers && pointers->microVideoOffset) {
        const qint64 offset = *pointers->microVideoOffset;
        const qint64 start = fileSize - offset;
        if (offset > 0 && inTrailer(start, fileSize) && !claimed(start, fileSize)) {
            pieces.push_back({qsizetype(start), fileSize, Kind::Video, -1, -1, true, source.mid(start), 0});
        } else {
            qCWarning(lcModel, "The motion video's offset does not fit the file: it is left out");
            motionWhole = false;
        }
    }

    // The directory's items, one after another from the picture's end.
    std::vector<std::optional<TrailerXmp::Item>> items;
    const bool directoryWhole = pointers && !pointers->items.empty() && !pointers->directoryBroken
                          && pointers->items.front().semantic == QLatin1String("Primary");
    if (pointers && !pointers->items.empty() && !directoryWhole) {
        qCWarning(lcModel, "The directory of the items after the picture does not hold together: it is left out");
        for (size_t i = 1; i < pointers->items.size(); ++i) {
            const Kind kind = kindOfItem(pointers->items[i]);
            m_leftOut |= partOf(kind);
            if (kind == Kind::Video)
                motionWhole = false;
        }
    }
    if (pointers)
        items.assign(pointers->items.size(), std::nullopt);
    if (directoryWhole) {
        qint64 at = pictureEnd + pointers->items.front().padding;
        bool placed = true;
        for (size_t i = 1; i < pointers->items.size(); ++i) {
            const TrailerXmp::Item &item = pointers->items[i];
            const Kind kind = kindOfItem(item);
            const qint64 start = at;
            const qint64 end = start + item.length;
            placed = placed && item.length >= 0 && end <= fileSize;
            at = end + item.padding;
            const auto same = std::find_if(pieces.begin(), pieces.end(), [&](const Piece &piece) {
                return piece.start == start && piece.end == end && piece.item < 0;
            });
            if (placed && same != pieces.end()) {
                same->item = int(i);
                if (kind == Kind::GainMap && same->kind == Kind::OtherPicture)
                    same->kind = Kind::GainMap;
            } else if (placed && start < end && !claimed(start, end)) {
                pieces.push_back({qsizetype(start), qsizetype(end), kind, -1, int(i), false, source.mid(start, end - start), 0});
            } else {
                qCWarning(lcModel, "An item after the picture is not where its directory puts it: it is left out");
                m_leftOut |= partOf(kind);
                if (kind == Kind::Video)
                    motionWhole = false;
            }
        }
    }

    Scene scene(source, orientation, shownSize, steps);
    const bool changed = scene.changed();
    for (auto it = pieces.begin(); it != pieces.end();) {
        QByteArray &bytes = it->bytes;
        if (!toJpeg) {
            bytes.clear();
        } else if (ofTheScene(it->kind)) {
            bytes = scene.moved(bytes);
        } else if (isPicture(it->kind)) {
            if (bytes.startsWith("\xff\xd8") && JpegTransform::inspect(bytes))
                bytes = withoutOwnIndex(bytes);
            else
                bytes.clear();
        }
        if (bytes.isEmpty()) {
            m_leftOut |= partOf(it->kind);
            if (it->kind == Kind::Video)
                motionWhole = false;
            dropped.emplace_back(it->start, it->end);
            it = pieces.erase(it);
            continue;
        }
        ++it;
    }
    m_left = scene.left();
    // A motion photo is one whole: where any pointer to its video fails, none is kept, and its
    // bytes stay as data.
    if (motionStated && !motionWhole) {
        m_leftOut |= Part::MotionVideo;
        pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const Piece &piece) { return piece.kind == Kind::Video; }),
                     pieces.end());
    }
    for (const Piece &piece : pieces) {
        if (changed && !ofTheScene(piece.kind))
            m_keptUnchanged |= partOf(piece.kind);
    }

    // The saved trailer: the pieces in their order, what lies between them as it stands but for
    // the bytes of pictures left out.
    std::sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) { return a.start < b.start; });
    bool dataKept = false;
    const auto between = [&](qsizetype from, qsizetype to) {
        qsizetype at = from;
        while (at < to) {
            qsizetype next = to;
            bool skipped = false;
            for (const auto &[start, end] : dropped) {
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
            const QByteArrayView bytes = QByteArrayView(source).sliced(at, next - at);
            m_trailer += bytes;
            // Padding (zeros, or the fill bytes of JPEG data) is no data worth a word.
            dataKept = dataKept || std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return c != 0 && c != char(0xff); });
            at = next;
        }
    };
    qsizetype at = pictureEnd;
    for (Piece &piece : pieces) {
        between(at, piece.start);
        piece.at = m_trailer.size();
        m_trailer += piece.bytes;
        at = piece.end;
        if (piece.entry > 0)
            m_pictures.push_back({piece.entry, piece.at, piece.bytes.size()});
        if (piece.kind == Kind::GainMap)
            m_gainMapKept = true;
    }
    between(at, fileSize);
    if (!toJpeg && dataKept)
        m_leftOut |= Part::Data;
    else if (dataKept && changed)
        m_keptUnchanged |= Part::Data;
    if (!toJpeg)
        m_trailer.clear();
    // An announcement of a gain map the saved file does not hold goes.
    if ((iso || (pointers && pointers->gainMap)) && !m_gainMapKept)
        m_leftOut |= Part::GainMap;

    // The XMP states the video's offset and each item's length and padding as they are now, and
    // nothing that is gone.
    if (!pointers || !pointers->any())
        return;
    TrailerXmp::Update update;
    const auto video = std::find_if(pieces.cbegin(), pieces.cend(), [](const Piece &piece) { return piece.microVideo; });
    update.keepMotionPhoto = toJpeg && motionWhole
                             && std::any_of(pieces.cbegin(), pieces.cend(), [](const Piece &piece) {
                                    return piece.kind == Kind::Video && (piece.microVideo || piece.item >= 0);
                                });
    update.microVideoOffset = video != pieces.cend() ? m_trailer.size() - video->at : 0;
    update.keepGainMap = m_gainMapKept;
    if (directoryWhole && toJpeg) {
        items.front() = pointers->items.front();
        // Each item kept ends where the next begins, after its padding.
        std::vector<const Piece *> listed(pointers->items.size(), nullptr);
        for (const Piece &piece : pieces) {
            if (piece.item > 0 && (piece.kind != Kind::Video || update.keepMotionPhoto))
                listed[size_t(piece.item)] = &piece;
        }
        qsizetype end = 0;
        std::optional<TrailerXmp::Item> *previous = &items.front();
        for (size_t i = 1; i < listed.size(); ++i) {
            if (!listed[i])
                continue;
            (*previous)->padding = listed[i]->at - end;
            items[i] = pointers->items[i];
            items[i]->length = listed[i]->bytes.size();
            end = listed[i]->at + listed[i]->bytes.size();
            previous = &items[i];
        }
    }
    update.items = items;
    const bool directorySame
        = pointers->items.empty()
          || (directoryWhole && std::equal(items.cbegin(), items.cend(), pointers->items.cbegin(), pointers->items.cend(),
                                           [](const std::optional<TrailerXmp::Item> &now, const TrailerXmp::Item &was) {
                                               return now && now->length == was.length && now->padding == was.padding;
                                           }));
    const bool same = (!motionStated || update.keepMotionPhoto)
                      && (!pointers->microVideoOffset || *pointers->microVideoOffset == update.microVideoOffset)
                      && (!pointers->gainMap || update.keepGainMap) && directorySame;
    if (same)
        return;
    const std::optional<QByteArray> rewritten = TrailerXmp::written(packet, *pointers, update);
    const QByteArray data = kXmpSignature.toByteArray() + rewritten.value_or(QByteArray());
    if (!rewritten || data.size() > kMostSegmentData) {
        qCWarning(lcModel, "The XMP cannot state anew what follows the picture: nothing is written");
        m_failed = true;
        m_pointersTooLarge = rewritten.has_value();
        return;
    }
    // A packet that said nothing else goes whole, but where another packet follows it: readers
    // take the first for the photo's, and would take that one instead. It stays, empty.
    const bool followed = std::any_of(segments->cbegin(), segments->cend(), [&](const Segment &segment) {
        return segment.offset > xmp->offset && segment.marker == JpegSegments::kApp1
               && segment.data(source).startsWith(kXmpSignature);
    });
    m_metadataSource = rewritten->isEmpty() && !followed ? JpegSegments::without(source, {*xmp})
                                                         : JpegSegments::withData(source, *xmp, data);
}

QByteArray PhotoTrailer::appendTo(const QByteArray &written, MetadataShortfall &shortfall) const
{
    shortfall.keptUnchanged |= m_keptUnchanged;
    shortfall.leftOut |= m_leftOut;
    shortfall.left |= m_left;
    if (!m_active)
        return written;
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
        return written;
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
    return head + m_trailer;
}
