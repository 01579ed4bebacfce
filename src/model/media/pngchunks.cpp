/*
 * Walks a PNG's chunks by their length fields, from the signature to the end chunk, keeping each
 * one's type, offset and data size so that a save can copy chunks as they lie or build new ones
 * with make().
 */
#include "model/media/pngchunks.h"

#include <QtEndian>

#include <zlib.h>

namespace PngChunks {

namespace {

const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr qsizetype kMaxKeyword = 79;

} // namespace

QByteArray Chunk::keyword(const QByteArray &file) const
{
    const QByteArray content = data(file);
    const qsizetype end = content.indexOf('\0');
    return end < 0 ? content : content.left(end);
}

bool isPng(const QByteArray &file)
{
    return file.startsWith(kSignature);
}

std::optional<std::vector<Chunk>> list(const QByteArray &file)
{
    if (!isPng(file))
        return std::nullopt;
    std::vector<Chunk> chunks;
    qsizetype at = kSignature.size();
    // Each chunk takes 12 bytes besides its data: length, type and check sum. A file that runs out
    // before its end chunk gives nothing.
    while (at + 12 <= file.size()) {
        const quint32 length = qFromBigEndian<quint32>(file.constData() + at);
        // The test by subtraction keeps at + 12 + length from overflowing. For example, in a
        // 100-byte file a chunk at 8 may hold at most 100 - 8 - 12 = 80 bytes of data.
        if (length > quint32(0x7fffffff) || qsizetype(length) > file.size() - at - 12)
            return std::nullopt;
        Chunk chunk {file.mid(at + 4, 4), at, qsizetype(length)};
        // The check sum is skipped here, not checked.
        at += chunk.size();
        const bool last = chunk.type == "IEND";
        chunks.push_back(std::move(chunk));
        // Whatever follows the end chunk is not listed.
        if (last)
            return chunks;
    }
    return std::nullopt;
}

QByteArray make(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += type + data;
    // The check sum covers the type and the data but not the length field, hence the 4 bytes
    // skipped.
    const uLong sum = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(chunk.constData() + 4),
                            uInt(chunk.size() - 4));
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(sum), crc.data());
    return chunk + crc;
}

bool isValidKeyword(const QByteArray &keyword)
{
    if (keyword.isEmpty() || keyword.size() > kMaxKeyword || keyword.startsWith(' ')
        || keyword.endsWith(' ') || keyword.contains("  ")) {
        return false;
    }
    for (const char c : keyword) {
        const uchar u = uchar(c);
        // Refuses control characters and bytes 127 to 160; bytes 161 to 255 pass.
        if (u < 32 || (u > 126 && u < 161))
            return false;
    }
    return true;
}

} // namespace PngChunks
