#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

// The chunks of a PNG file: where each lies, so that a save can carry or mend one (a text, the
// colour profile's name) without decoding the picture.
namespace PngChunks {

struct Chunk {
    QByteArray type;
    // From the chunk's length field to the end of its check sum.
    qsizetype offset = 0;
    qsizetype dataSize = 0;

    qsizetype size() const { return dataSize + 12; }
    QByteArray data(const QByteArray &file) const { return file.mid(offset + 8, dataSize); }
    QByteArray bytes(const QByteArray &file) const { return file.mid(offset, size()); }
    // The keyword a text or profile chunk starts with, up to its zero byte.
    QByteArray keyword(const QByteArray &file) const;
};

// Whether file starts as a PNG does.
bool isPng(const QByteArray &file);

// Every chunk up to and with the end chunk; nothing when the file is not a PNG or a chunk runs
// past its end.
std::optional<std::vector<Chunk>> list(const QByteArray &file);

// A whole chunk of type holding data, with its check sum.
QByteArray make(const QByteArray &type, const QByteArray &data);

// Whether keyword may name a text or a profile: 1 to 79 printable Latin-1 characters, no
// leading, trailing or double spaces.
bool isValidKeyword(const QByteArray &keyword);

} // namespace PngChunks
