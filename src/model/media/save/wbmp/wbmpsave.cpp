#include "model/media/save/wbmp/wbmpsave.h"

#include "model/media/save/bitrows.h"

namespace WbmpSave {

namespace {

using Held = MetadataShortfall::Held;

// A side as the format writes numbers: seven bits a byte, the highest first, every byte but the
// last with its top bit set.
QByteArray multiByte(quint32 value)
{
    QByteArray bytes(1, char(value & 0x7f));
    for (value >>= 7; value != 0; value >>= 7)
        bytes.prepend(char(0x80 | (value & 0x7f)));
    return bytes;
}

// A number as the format writes them, read at at; nothing where it runs past the end or takes
// more than four bytes (28 bits), which Qt's reader refuses too.
std::optional<quint32> readMultiByte(const QByteArray &file, qsizetype &at)
{
    quint32 value = 0;
    for (int i = 0; i < 4 && at < file.size(); ++i) {
        const uchar byte = uchar(file[at++]);
        value = value << 7 | (byte & 0x7f);
        if (!(byte & 0x80))
            return value;
    }
    return std::nullopt;
}

} // namespace

FormatKeeping::Holdings holdings(const QByteArray &file)
{
    FormatKeeping::Holdings held;
    held.metadata = false;
    // A bitmap of the one kind there is (type 0) with its fixed header, and its sides.
    qsizetype at = 0;
    const std::optional<quint32> type = readMultiByte(file, at);
    if (type == 0u && at < file.size() && file[at] == 0) {
        ++at;
        const std::optional<quint32> width = readMultiByte(file, at);
        const std::optional<quint32> height = readMultiByte(file, at);
        if (width && height && *width > 0 && *height > 0) {
            held.bitsPerSample = 1;
            // Rows of a bit a pixel, each whole bytes.
            FormatKeeping::addFollowing(held, file, at + (qint64(*width) + 7) / 8 * qint64(*height));
        }
    }
    return held;
}

FormatKeeping::Kept keeps(const FormatKeeping::Request &request)
{
    // One bit a pixel is all it writes.
    return {request.held.bitsPerSample == 1 ? FormatKeeping::Helds(Held::BitDepth) : FormatKeeping::Helds(), {}};
}

FormatKeeping::Written write(const FormatKeeping::Request &request)
{
    FormatKeeping::Written written;
    const QImage &picture = request.picture;
    bool exact = true;
    const QByteArray rows = BitRows::of(FormatKeeping::storedDepth(request), false, exact);
    written.bytes = QByteArray(2, '\0') + multiByte(quint32(picture.width())) + multiByte(quint32(picture.height()))
                    + rows;
    written.exact = exact;
    return written;
}

} // namespace WbmpSave
