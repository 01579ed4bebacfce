#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

// The index of the pictures a JPEG holds one after another in the Multi-Picture Format (CIPA
// DC-007): the data of an APP2 segment of the first picture, "MPF" and a TIFF structure whose
// index directory lists each picture with its kind, its size and its offset from that
// structure's start (the first picture, the file's own, at 0). A second directory may follow,
// with the first picture's own attributes. A camera's large preview and the gain map of a photo
// with a high dynamic range are pictures of this index.
class MpfIndex
{
public:
    // The kinds of picture an entry names (its type, the low 24 bits of its attributes).
    static constexpr quint32 kPrimary = 0x030000;
    static constexpr quint32 kLargeThumbnail = 0x010001;
    static constexpr quint32 kLargeThumbnailFullHd = 0x010002;
    static constexpr quint32 kPanoramaFrame = 0x020001;
    static constexpr quint32 kDisparity = 0x020002;
    static constexpr quint32 kMultiAngle = 0x020003;

    struct Entry {
        quint32 attributes = 0;
        quint32 size = 0;
        // From the start of the TIFF structure, 4 bytes into the segment's data.
        quint32 offset = 0;
        // Entries of the pictures this one depends on, counted from 1; 0 for none.
        quint16 dependent1 = 0;
        quint16 dependent2 = 0;

        quint32 type() const { return attributes & 0xffffff; }
    };

    // Where the TIFF structure that offsets count from starts in the segment's data.
    static constexpr qsizetype kHeaderAt = 4;

    // Whether the data of an APP2 segment is MPF data: an index, or a picture's attributes alone.
    static bool isMpf(QByteArrayView data);

    // The index the data of an APP2 segment holds. Nothing where it is no MPF data, holds no
    // index, or does not hold together: a directory or value outside the data, a value in the
    // structure's header or over its own directory's fields, a type of value the format does
    // not know, a number of pictures that the entries (16 bytes each) or the list of picture
    // ids (33 bytes each) do not match, no picture at all. The work is bounded by the data:
    // each directory is read once, and no chain of directories is followed beyond the
    // attributes that follow the index.
    static std::optional<MpfIndex> read(QByteArrayView data);

    const std::vector<Entry> &entries() const { return m_entries; }

    // A picture the written index lists: which entry of this one it was, and where it is now.
    struct Kept {
        int entry = 0;
        quint32 size = 0;
        quint32 offset = 0;
    };

    // The data of an APP2 segment holding this index with the pictures of kept alone, in that
    // order, each at its size and offset: the number of pictures, the entries and the list of
    // picture ids follow them, an entry's dependent pictures are counted anew (those left out
    // become none), and every other field of the index and of the attributes goes over as it
    // stands, in the byte order read. Its size does not depend on the sizes and offsets given.
    QByteArray written(const std::vector<Kept> &kept) const;

private:
    struct Field {
        quint16 tag = 0;
        quint16 type = 0;
        quint32 count = 0;
        QByteArray value;
    };

    bool m_bigEndian = true;
    std::vector<Field> m_index;
    std::vector<Field> m_attributes;
    std::vector<Entry> m_entries;
    // 33 bytes for each entry; empty when the index lists none.
    QByteArray m_ids;
};
