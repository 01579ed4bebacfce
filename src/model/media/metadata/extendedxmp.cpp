/*
 * Finds the chunks of each XMP extension in a JPEG, groups them by the GUID they state and joins
 * them in the order of their offsets. Both public functions read the file through extensionsOf.
 * withOrientationUpright sets the joined text upright, writes it back into the same chunk
 * segments, and gives the main packet a new GUID where it named a renamed extension, all in one
 * JpegSegments::withChanges call.
 */
#include "model/media/metadata/extendedxmp.h"

#include "model/media/jpeg/jpegsegments.h"
#include "model/media/metadata/xmptext.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ExtendedXmp {

namespace {

using Segment = JpegSegments::Segment;

constexpr QByteArrayView kSignature = JpegSegments::kExtendedXmpSignature;
constexpr qsizetype kGuidSize = 32;
// The signature, the GUID, the extension's length and the chunk's offset.
constexpr qsizetype kHeaderSize = kSignature.size() + kGuidSize + 8;

struct Chunk {
    Segment segment;
    quint32 length = 0;
    quint32 offset = 0;
    // What the chunk holds of the extension.
    QByteArray text;
};

struct Extension {
    QByteArray guid;
    // In the order of their offsets.
    std::vector<Chunk> chunks;
    // The chunks join into the whole extension, each where the one before ends.
    bool whole = false;
    // The chunks' text, joined in the order of their offsets.
    QByteArray text;
};

// Extensions come in the order their first chunk appears in the file. A GUID seen again is sent to
// its existing extension through indices. A file that is not a listable JPEG gives none.
std::vector<Extension> extensionsOf(const QByteArray &file)
{
    std::vector<Extension> extensions;
    std::unordered_map<QByteArray, size_t> indices; // of the extensions, by GUID
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(file);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        // The segment's size less the 4 bytes of marker and length must hold the whole header, so
        // that the GUID and number reads below stay inside the data.
        if (segment.marker != JpegSegments::kApp1 || segment.size - 4 < kHeaderSize)
            continue;
        const QByteArray data = segment.data(file);
        if (!data.startsWith(kSignature))
            continue;
        const QByteArray guid = data.mid(kSignature.size(), kGuidSize);
        const auto *numbers = data.constData() + kSignature.size() + kGuidSize;
        const Chunk chunk{segment, qFromBigEndian<quint32>(numbers), qFromBigEndian<quint32>(numbers + 4),
                          data.mid(kHeaderSize)};
        const auto [it, added] = indices.try_emplace(guid, extensions.size());
        if (added)
            extensions.push_back(Extension{guid, {}, false, {}});
        extensions[it->second].chunks.push_back(chunk);
    }
    for (Extension &extension : extensions) {
        // The sort is stable, so chunks stating the same offset keep their file order; such a pair
        // fails the check below.
        std::stable_sort(extension.chunks.begin(), extension.chunks.end(),
                         [](const Chunk &a, const Chunk &b) { return a.offset < b.offset; });
        qint64 end = 0;
        extension.whole = true;
        for (const Chunk &chunk : extension.chunks) {
            // An extension is whole only where each chunk starts where the text so far ends and
            // every chunk states the first chunk's length. For example, texts of 65000 and 100
            // bytes at offsets 0 and 65000, each stating 65100, are whole.
            extension.whole = extension.whole && chunk.offset == end && chunk.length == extension.chunks.front().length;
            end += chunk.text.size();
            extension.text += chunk.text;
        }
        // The joined text must also add up to exactly the stated length, so an extension missing
        // its last chunk is not whole.
        extension.whole = extension.whole && end == extension.chunks.front().length;
    }
    return extensions;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

} // namespace

QByteArray withOrientationUpright(const QByteArray &file)
{
    std::vector<JpegSegments::Change> changes;
    std::vector<std::pair<QByteArray, QByteArray>> renamed; // an extension's GUID, then its new one
    for (const Extension &extension : extensionsOf(file)) {
        const QByteArray upright = XmpText::withOrientationUpright(extension.text);
        // A value set upright is never written longer.
        if (upright == extension.text || upright.size() > extension.text.size()
            || (!extension.whole && upright.size() != extension.text.size()))
            continue;
        // A whole extension is renamed to the upper-case hexadecimal MD5 digest of its new text.
        // One that is not whole keeps its GUID, and below its chunks keep their stated length and
        // offsets.
        const QByteArray guid = extension.whole
                                    ? QCryptographicHash::hash(upright, QCryptographicHash::Md5).toHex().toUpper()
                                    : extension.guid;
        if (guid != extension.guid)
            renamed.emplace_back(extension.guid, guid);
        // The chunks as long as they were; the last give up what the extension lost.
        qsizetype at = 0;
        for (const Chunk &chunk : extension.chunks) {
            // Each chunk takes at most its old size from what is left. With old sizes of 65000 and
            // 100 and an upright text of 65090 bytes, the chunks get 65000 and 90; with 64990
            // bytes, the second gets 0.
            const qsizetype size = std::min(chunk.text.size(), upright.size() - at);
            // A chunk left with nothing is removed from the file.
            if (size == 0) {
                changes.emplace_back(chunk.segment, std::nullopt);
                continue;
            }
            const quint32 length = extension.whole ? quint32(upright.size()) : chunk.length;
            const quint32 offset = extension.whole ? quint32(at) : chunk.offset;
            changes.emplace_back(chunk.segment, kSignature.toByteArray() + guid + bigEndian32(length) + bigEndian32(offset)
                                                    + upright.mid(at, size));
            at += size;
        }
    }
    if (changes.empty())
        return file;
    const std::vector<Segment> segments = JpegSegments::list(file).value_or(std::vector<Segment>());
    // The main packet gets the new GUID only where it named an extension that was renamed.
    if (const std::optional<Segment> main = JpegSegments::mainXmp(file, segments)) {
        const QByteArray data = main->data(file);
        const QByteArray named = XmpText::extendedXmpGuid(data);
        for (const auto &[old, guid] : renamed) {
            if (named == old) {
                changes.emplace_back(*main, XmpText::withExtendedXmpGuid(data, guid));
                break;
            }
        }
    }
    return JpegSegments::withChanges(file, std::move(changes));
}

// True if any extension's text reads turned, whether its chunks join whole or not.
bool readsTurned(const QByteArray &file)
{
    const std::vector<Extension> extensions = extensionsOf(file);
    return std::any_of(extensions.cbegin(), extensions.cend(),
                       [](const Extension &extension) { return XmpText::readsTurned(extension.text); });
}

} // namespace ExtendedXmp
