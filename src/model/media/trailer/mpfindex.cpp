#include "model/media/trailer/mpfindex.h"

#include <QtEndian>

namespace {

constexpr quint16 kNumberOfImages = 0xb001;
constexpr quint16 kEntries = 0xb002;
constexpr quint16 kImageIds = 0xb003;
constexpr qsizetype kEntrySize = 16;
constexpr qsizetype kIdSize = 33;
constexpr quint16 kLongType = 4;
constexpr quint16 kUndefinedType = 7;
// The byte order, the number 42 and the offset of the first directory.
constexpr quint32 kTiffHeaderSize = 8;

const QByteArrayView kSignature("MPF\0", 4);

// The bytes a value of type takes; 0 for a type TIFF does not know.
qsizetype unitOf(quint16 type)
{
    switch (type) {
    case 1: case 2: case 6: case 7:
        return 1;
    case 3: case 8:
        return 2;
    case 4: case 9: case 11:
        return 4;
    case 5: case 10: case 12:
        return 8;
    default:
        return 0;
    }
}

// Reads numbers of the structure's byte order.
class Reader
{
public:
    Reader(QByteArrayView tiff, bool bigEndian)
        : m_data(reinterpret_cast<const uchar *>(tiff.data()))
        , m_size(tiff.size())
        , m_bigEndian(bigEndian)
    {
    }

    bool holds(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at <= m_size && count <= m_size - at; }
    quint16 u16(qsizetype at) const
    {
        return m_bigEndian ? qFromBigEndian<quint16>(m_data + at) : qFromLittleEndian<quint16>(m_data + at);
    }
    quint32 u32(qsizetype at) const
    {
        return m_bigEndian ? qFromBigEndian<quint32>(m_data + at) : qFromLittleEndian<quint32>(m_data + at);
    }
    QByteArray bytes(qsizetype at, qsizetype count) const
    {
        return QByteArray(reinterpret_cast<const char *>(m_data + at), count);
    }

private:
    const uchar *m_data;
    qsizetype m_size;
    bool m_bigEndian;
};

// Writes numbers in the structure's byte order.
class Writer
{
public:
    explicit Writer(bool bigEndian)
        : m_bigEndian(bigEndian)
    {
    }

    QByteArray u16(quint16 value) const { return number(value); }
    QByteArray u32(quint32 value) const { return number(value); }

private:
    template <typename T>
    QByteArray number(T value) const
    {
        QByteArray bytes(sizeof(T), '\0');
        if (m_bigEndian)
            qToBigEndian(value, bytes.data());
        else
            qToLittleEndian(value, bytes.data());
        return bytes;
    }

    bool m_bigEndian;
};

} // namespace

bool MpfIndex::isMpf(QByteArrayView data)
{
    return data.size() >= kHeaderAt + 8 && data.first(kHeaderAt) == kSignature;
}

std::optional<MpfIndex> MpfIndex::read(QByteArrayView data)
{
    if (!isMpf(data))
        return std::nullopt;
    const QByteArrayView tiff = data.sliced(kHeaderAt);
    MpfIndex index;
    if (tiff.first(4) == QByteArrayView("MM\0*", 4))
        index.m_bigEndian = true;
    else if (tiff.first(4) == QByteArrayView("II*\0", 4))
        index.m_bigEndian = false;
    else
        return std::nullopt;
    const Reader in(tiff, index.m_bigEndian);

    // A directory's fields with their values, and the offset of the directory after it; false
    // where any of it lies outside the data or names a type of value TIFF does not know, or
    // where a value lies in the structure's header or over the fields of its own directory (no
    // value of a sound structure does, and Exif readers take such a value for none).
    const auto readDirectory = [&in](quint32 at, std::vector<Field> &fields, quint32 &next) {
        if (!in.holds(at, 2))
            return false;
        const quint16 count = in.u16(at);
        if (!in.holds(qint64(at) + 2, qint64(count) * 12 + 4))
            return false;
        const qint64 fieldsEnd = qint64(at) + 2 + 12 * qint64(count);
        for (quint16 i = 0; i < count; ++i) {
            const qsizetype entry = qsizetype(at) + 2 + 12 * qsizetype(i);
            Field field {in.u16(entry), in.u16(entry + 2), in.u32(entry + 4), {}};
            const qsizetype unit = unitOf(field.type);
            const qint64 length = qint64(unit) * field.count;
            if (unit == 0)
                return false;
            if (length <= 4) {
                field.value = in.bytes(entry + 8, qsizetype(length));
            } else {
                const quint32 valueAt = in.u32(entry + 8);
                if (!in.holds(valueAt, length) || valueAt < kTiffHeaderSize || (valueAt < fieldsEnd && valueAt + length > at))
                    return false;
                field.value = in.bytes(qsizetype(valueAt), qsizetype(length));
            }
            fields.push_back(std::move(field));
        }
        next = in.u32(qsizetype(at) + 2 + 12 * qsizetype(count));
        return true;
    };

    quint32 attributesAt = 0;
    if (!readDirectory(in.u32(4), index.m_index, attributesAt))
        return std::nullopt;
    quint32 beyond = 0;
    if (attributesAt != 0 && !readDirectory(attributesAt, index.m_attributes, beyond))
        return std::nullopt;

    const auto field = [&index](quint16 tag) -> const Field * {
        for (const Field &each : index.m_index) {
            if (each.tag == tag)
                return &each;
        }
        return nullptr;
    };
    const Field *number = field(kNumberOfImages);
    const Field *entries = field(kEntries);
    if (!number || !entries || number->type != kLongType || number->count != 1 || entries->type != kUndefinedType)
        return std::nullopt;
    const Reader values(number->value, index.m_bigEndian);
    const quint32 count = values.u32(0);
    if (count == 0 || qint64(entries->count) != qint64(count) * kEntrySize)
        return std::nullopt;
    const Reader list(entries->value, index.m_bigEndian);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype at = qsizetype(i) * kEntrySize;
        index.m_entries.push_back({list.u32(at), list.u32(at + 4), list.u32(at + 8), list.u16(at + 12), list.u16(at + 14)});
    }
    if (const Field *ids = field(kImageIds)) {
        if (ids->type != kUndefinedType || qint64(ids->count) != qint64(count) * kIdSize)
            return std::nullopt;
        index.m_ids = ids->value;
    }
    return index;
}

QByteArray MpfIndex::written(const std::vector<Kept> &kept) const
{
    const Writer out(m_bigEndian);
    // The entries counted anew, from 1: an old entry's number in the written index.
    std::vector<quint16> renumbered(m_entries.size() + 1, 0);
    for (size_t i = 0; i < kept.size(); ++i)
        renumbered[size_t(kept[i].entry) + 1] = quint16(i + 1);
    const auto dependent = [&renumbered](quint16 number) {
        return number < renumbered.size() ? renumbered[number] : quint16(0);
    };
    QByteArray entries;
    QByteArray ids;
    for (const Kept &each : kept) {
        const Entry &entry = m_entries[size_t(each.entry)];
        entries += out.u32(entry.attributes) + out.u32(each.size) + out.u32(each.offset)
                   + out.u16(dependent(entry.dependent1)) + out.u16(dependent(entry.dependent2));
        if (!m_ids.isEmpty())
            ids += m_ids.mid(qsizetype(each.entry) * kIdSize, kIdSize);
    }

    // A directory at offset with the values of more than four bytes right after it, each at an
    // even offset; linked to the directory at next.
    const auto directory = [&out](const std::vector<Field> &fields, quint32 at, quint32 next) {
        QByteArray table = out.u16(quint16(fields.size()));
        QByteArray values;
        const quint32 valuesAt = at + 2 + 12 * quint32(fields.size()) + 4;
        for (const Field &field : fields) {
            table += out.u16(field.tag) + out.u16(field.type) + out.u32(field.count);
            if (field.value.size() <= 4) {
                table += field.value.leftJustified(4, '\0');
            } else {
                table += out.u32(valuesAt + quint32(values.size()));
                values += field.value;
                if (values.size() % 2)
                    values += '\0';
            }
        }
        return table + out.u32(next) + values;
    };

    std::vector<Field> index = m_index;
    for (Field &field : index) {
        if (field.tag == kNumberOfImages) {
            field.value = out.u32(quint32(kept.size()));
        } else if (field.tag == kEntries) {
            field.count = quint32(entries.size());
            field.value = entries;
        } else if (field.tag == kImageIds) {
            field.count = quint32(ids.size());
            field.value = ids;
        }
    }
    constexpr quint32 kIndexAt = 8;
    // The attributes' place follows from the index's size, whatever the offsets in it.
    const quint32 attributesAt = m_attributes.empty() ? 0 : kIndexAt + quint32(directory(index, kIndexAt, 0).size());
    QByteArray tiff = QByteArray(m_bigEndian ? "MM\0*" : "II*\0", 4) + out.u32(kIndexAt);
    tiff += directory(index, kIndexAt, attributesAt);
    if (!m_attributes.empty())
        tiff += directory(m_attributes, attributesAt, 0);
    return kSignature.toByteArray() + tiff;
}
