// The EXIF block reader (model/media/exifblock.h) on hostile TIFF blocks, held against Exiv2,
// which a save hands every block the reader calls whole. Beside the sanitizers' checks (no read
// outside the block, and libFuzzer's -timeout for time) it asserts:
// - withOrientationUpright gives a block of the same size that differs from its input only in
//   the value fields of orientation entries (tag 0x0112, one unsigned short), each now 1, and
//   leaves a block that is not TIFF's as it stands; the changed block is whole exactly when the
//   input is.
// - Where isWhole is true, Exiv2 decodes the block: ExifParser::decode throws nothing and gives
//   a byte order, and it keeps every entry of the first directory whose type TIFF defines (as
//   many Exif.Image datums of those types as the directory has such entries; entries of other
//   types Exiv2 keeps as bytes, which the reader passes over).
// - Where isWhole is true, every Exif.Image.Orientation that Exiv2 reads from the upright block
//   as one unsigned short is 1 (other forms are not the one readers take, and stay).
#include "model/media/exifblock.h"
#include "model/media/exivsetup.h"

#include <QByteArray>
#include <QtEndian>

#include <exiv2/exiv2.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const char *detail = "")
{
    std::fprintf(stderr, "EXIF block: %s%s\n", what, detail);
    std::abort();
}

constexpr uint16_t kOrientation = 0x0112;

bool isTiff(const QByteArray &tiff)
{
    if (tiff.size() < 8)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(tiff.constData());
    if (tiff.startsWith("II"))
        return qFromLittleEndian<quint16>(bytes + 2) == 42;
    if (tiff.startsWith("MM"))
        return qFromBigEndian<quint16>(bytes + 2) == 42;
    return false;
}

quint16 u16(const QByteArray &tiff, qsizetype at)
{
    const auto *bytes = reinterpret_cast<const uchar *>(tiff.constData()) + at;
    return tiff.startsWith("MM") ? qFromBigEndian<quint16>(bytes) : qFromLittleEndian<quint16>(bytes);
}

quint32 u32(const QByteArray &tiff, qsizetype at)
{
    const auto *bytes = reinterpret_cast<const uchar *>(tiff.constData()) + at;
    return tiff.startsWith("MM") ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
}

// Whether an orientation entry of tiff (one unsigned short) starts at at, and upright holds 1 in
// its value field.
bool uprightOrientationAt(const QByteArray &tiff, const QByteArray &upright, qsizetype at)
{
    return at >= 8 && at + 12 <= tiff.size() && u16(tiff, at) == kOrientation && u16(tiff, at + 2) == 3
           && u32(tiff, at + 4) == 1 && u16(upright, at + 8) == 1;
}

void checkUpright(const QByteArray &tiff, const QByteArray &upright)
{
    if (upright.size() != tiff.size())
        fail("the upright block has another size");
    if (!isTiff(tiff) && upright != tiff)
        fail("a block that is not TIFF's was changed");
    for (qsizetype i = 0; i < tiff.size(); ++i) {
        if (tiff[i] == upright[i])
            continue;
        // A changed byte is the first or second of a value field, 8 bytes into its entry.
        if (!uprightOrientationAt(tiff, upright, i - 8) && !uprightOrientationAt(tiff, upright, i - 9))
            fail("a byte outside an orientation value was changed");
    }
    if (ExifBlock::isWhole(upright) != ExifBlock::isWhole(tiff))
        fail("setting the orientation upright changed whether the block is whole");
}

// Exiv2's decode of tiff; a refusal by exception fails the run.
Exiv2::ExifData decodeWithExiv2(const QByteArray &tiff, const char *which)
{
    Exiv2::ExifData exif;
    try {
        const Exiv2::ByteOrder order = Exiv2::ExifParser::decode(
            exif, reinterpret_cast<const Exiv2::byte *>(tiff.constData()), uint32_t(tiff.size()));
        if (order == Exiv2::invalidByteOrder)
            fail("Exiv2 finds no byte order in a whole block", which);
    } catch (const Exiv2::AnyError &error) {
        std::fprintf(stderr, "Exiv2: %s\n", error.what());
        fail("Exiv2 refuses a whole block", which);
    }
    return exif;
}

bool definedType(long type)
{
    return type >= 1 && type <= 13;
}

void checkFirstDirectoryKept(const QByteArray &tiff, const Exiv2::ExifData &exif)
{
    const quint32 offset = u32(tiff, 4);
    const quint16 count = u16(tiff, offset);
    long entries = 0;
    for (quint16 i = 0; i < count; ++i) {
        if (definedType(u16(tiff, qsizetype(offset) + 2 + qsizetype(i) * 12 + 2)))
            ++entries;
    }
    long kept = 0;
    for (const Exiv2::Exifdatum &datum : exif) {
        if (datum.groupName() == "Image" && definedType(long(datum.typeId())))
            ++kept;
    }
    if (kept != entries) {
        char detail[80];
        std::snprintf(detail, sizeof detail, " (%ld of %ld)", kept, entries);
        fail("Exiv2 drops entries of the first directory of a whole block", detail);
    }
}

void checkOrientationUpright(const QByteArray &upright)
{
    const Exiv2::ExifData exif = decodeWithExiv2(upright, " (upright)");
    for (const Exiv2::Exifdatum &datum : exif) {
        if (datum.key() == "Exif.Image.Orientation" && datum.typeId() == Exiv2::unsignedShort
            && datum.count() == 1 && datum.toLong() != 1)
            fail("Exiv2 reads the upright block as turned");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = [] {
        setUpExiv2();
        return true;
    }();
    Q_UNUSED(ready);
    const QByteArray tiff = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool whole = ExifBlock::isWhole(tiff);
    const QByteArray upright = ExifBlock::withOrientationUpright(tiff);
    checkUpright(tiff, upright);
    if (!whole)
        return 0;
    if (!isTiff(tiff))
        fail("a block that is not TIFF's is called whole");
    checkFirstDirectoryKept(tiff, decodeWithExiv2(tiff, ""));
    checkOrientationUpright(upright);
    return 0;
}
