// Prints the program's reading of the MPF indexes of each JPEG file named, as JSON, for
// scripts/mpf-exiftool.py to hold against exiftool's. For the file ("Main") and each picture its
// index lists wholly in the file but the first ("Doc2", "Doc3", ...; exiftool's embedded
// documents), the index of the first APP2 "MPF" segment of its head (MpfIndex::read):
//   "reading": its pictures, each with its size and where it starts in the file (the first at 0,
//              the others at the index's header plus their offset, as exiftool states them);
//              null where the head holds no MPF segment; "unreadable head" where the head's
//              segments cannot be listed; "refused: WHY" where the index does not hold together;
//   "at": where that segment starts in the file;
//   "libjpeg": whether libjpeg's read of the picture's headers keeps an APP2 "MPF" segment (null
//              where it cannot read them);
//   "jpegStart": whether the picture starts with a start marker and the 0xFF of a segment, as
//              exiftool asks of a JPEG;
//   "shortLength": whether a segment of its head has a length too short to count itself
//              (libjpeg reads on after it, where exiftool stops reading the head).
// "others" lists every other APP2 "MPF" segment in the file's bytes with its reading, so that a
// disagreement can be told from a reading of another segment (after a scan, in a later picture).
// Usage: fuzz_mpfreading FILE...
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/trailer/mpfindex.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <csetjmp>
#include <map>
#include <cstdio>
#include <cstring>

// jpeglib.h needs the standard I/O declarations first.
#include <jpeglib.h>

namespace {

const QByteArrayView kSignature("MPF\0", 4);

// Why the data of an MPF segment holds no index that reads: the first rule of MpfIndex::read it
// breaks, found by walking the structure the same way.
QString refusalOf(QByteArrayView data)
{
    const QByteArrayView tiff = data.sliced(MpfIndex::kHeaderAt);
    const bool bigEndian = tiff.startsWith(QByteArrayView("MM\0*", 4));
    if (!bigEndian && !tiff.startsWith(QByteArrayView("II*\0", 4)))
        return QStringLiteral("no byte order");
    const auto *bytes = reinterpret_cast<const uchar *>(tiff.data());
    const qint64 size = tiff.size();
    const auto u16 = [&](qint64 at) { return bigEndian ? qFromBigEndian<quint16>(bytes + at) : qFromLittleEndian<quint16>(bytes + at); };
    const auto u32 = [&](qint64 at) { return bigEndian ? qFromBigEndian<quint32>(bytes + at) : qFromLittleEndian<quint32>(bytes + at); };
    const auto unitOf = [](quint16 type) -> qint64 {
        switch (type) {
        case 1: case 2: case 6: case 7: return 1;
        case 3: case 8: return 2;
        case 4: case 9: case 11: return 4;
        case 5: case 10: case 12: return 8;
        default: return 0;
        }
    };
    struct Field {
        quint16 type;
        quint32 count;
        qint64 valueAt;
    };
    // A directory's first field of each tag, or why it does not read.
    const auto directory = [&](const QString &name, qint64 at, std::map<quint16, Field> &fields, qint64 &next) -> QString {
        if (at + 2 > size)
            return name + QStringLiteral(": directory outside the data");
        const quint16 count = u16(at);
        const qint64 fieldsEnd = at + 2 + 12 * qint64(count);
        if (fieldsEnd + 4 > size)
            return name + QStringLiteral(": its %1 fields run out of the data").arg(count);
        for (quint16 i = 0; i < count; ++i) {
            const qint64 entry = at + 2 + 12 * qint64(i);
            const quint16 tag = u16(entry);
            const Field field {u16(entry + 2), u32(entry + 4), entry + 8};
            const QString what = name + QStringLiteral(": field 0x%1").arg(tag, 4, 16, QLatin1Char('0'));
            const qint64 length = unitOf(field.type) * field.count;
            if (unitOf(field.type) == 0)
                return what + QStringLiteral(" of unknown type %1").arg(field.type);
            qint64 valueAt = field.valueAt;
            if (length > 4) {
                valueAt = u32(entry + 8);
                if (valueAt + length > size)
                    return what + QStringLiteral(" has its value outside the data");
                if (valueAt < 8 || (valueAt < fieldsEnd && valueAt + length > at))
                    return what + QStringLiteral(" has its value in the header or over its directory");
            }
            fields.try_emplace(tag, Field {field.type, field.count, valueAt});
        }
        next = u32(fieldsEnd);
        return {};
    };
    if (size < 8)
        return QStringLiteral("index: directory outside the data");
    std::map<quint16, Field> index;
    std::map<quint16, Field> attributes;
    qint64 attributesAt = 0;
    qint64 beyond = 0;
    QString why = directory(QStringLiteral("index"), u32(4), index, attributesAt);
    if (why.isEmpty() && attributesAt != 0)
        why = directory(QStringLiteral("attributes"), attributesAt, attributes, beyond);
    if (!why.isEmpty())
        return why;
    const auto number = index.find(0xb001);
    const auto entries = index.find(0xb002);
    if (number == index.end())
        return QStringLiteral("no number of pictures");
    if (entries == index.end())
        return QStringLiteral("no entries");
    if (number->second.type != 4 || number->second.count != 1)
        return QStringLiteral("number of pictures of type %1, count %2").arg(number->second.type).arg(number->second.count);
    if (entries->second.type != 7)
        return QStringLiteral("entries of type %1").arg(entries->second.type);
    const quint32 pictures = u32(number->second.valueAt);
    if (pictures == 0)
        return QStringLiteral("no picture");
    if (qint64(entries->second.count) != 16 * qint64(pictures))
        return QStringLiteral("%1 pictures in entries of %2 bytes").arg(pictures).arg(entries->second.count);
    const auto ids = index.find(0xb003);
    if (ids != index.end() && (ids->second.type != 7 || qint64(ids->second.count) != 33 * qint64(pictures)))
        return QStringLiteral("picture ids of type %1, %2 bytes for %3 pictures").arg(ids->second.type).arg(ids->second.count).arg(pictures);
    return QStringLiteral("unknown");
}

// The reading of the MPF segment whose data starts at dataAt in file: its pictures, or why it
// is refused.
QJsonValue readingOf(const QByteArray &file, qint64 dataAt, qint64 dataSize)
{
    const QByteArrayView data = QByteArrayView(file).sliced(dataAt, dataSize);
    const std::optional<MpfIndex> index = MpfIndex::read(data);
    if (!index)
        return QStringLiteral("refused: ") + refusalOf(data);
    const qint64 header = dataAt + MpfIndex::kHeaderAt;
    QJsonArray images;
    for (const MpfIndex::Entry &entry : index->entries())
        images.append(QJsonObject {{"size", qint64(entry.size)}, {"start", entry.offset == 0 ? 0 : header + entry.offset}});
    return images;
}

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void errorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors *>(info->err)->jump, 1);
}

void noMessage(j_common_ptr, int) {}

// Whether libjpeg's read of the picture's headers keeps an APP2 segment of MPF data.
QJsonValue libjpegFindsMpf(QByteArrayView picture)
{
    jpeg_decompress_struct info {};
    Errors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = errorExit;
    errors.manager.emit_message = noMessage;
    QJsonValue found = QJsonValue::Null;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(picture.data()), static_cast<unsigned long>(picture.size()));
        jpeg_save_markers(&info, JPEG_APP0 + 2, 0xffff);
        jpeg_read_header(&info, TRUE);
        bool mpf = false;
        for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
            mpf = mpf || (marker->data_length >= 4 && std::memcmp(marker->data, kSignature.data(), 4) == 0);
        found = mpf;
    }
    jpeg_destroy_decompress(&info);
    return found;
}

// The reading of the head of the picture of size bytes (all that follow where size is -1) that
// starts at start in file: exiftool reads a listed picture from the bytes its entry gives it.
QJsonObject documentAt(const QByteArray &file, qint64 start, qint64 size = -1)
{
    const QByteArray picture = file.mid(start, size);
    QJsonObject document {{"reading", QJsonValue::Null},
                          {"at", QJsonValue::Null},
                          {"libjpeg", libjpegFindsMpf(picture)},
                          {"jpegStart", picture.startsWith("\xff\xd8\xff")},
                          {"shortLength", false}};
    const std::optional<std::vector<JpegSegments::Segment>> segments = JpegSegments::list(picture);
    if (!segments) {
        document.insert("reading", QStringLiteral("unreadable head"));
        return document;
    }
    bool found = false;
    for (const JpegSegments::Segment &segment : *segments) {
        if (qFromBigEndian<quint16>(picture.constData() + segment.offset + 2) < 2)
            document.insert("shortLength", true);
        if (found || segment.marker != JpegSegments::kApp2 || !MpfIndex::isMpf(segment.data(picture)))
            continue;
        document.insert("at", start + segment.offset);
        document.insert("reading", readingOf(file, start + segment.offset + 4, segment.size - 4));
        found = true;
    }
    return document;
}

// Every APP2 segment of MPF data in the file's bytes, wherever it lies, with its reading.
QJsonArray mpfSegmentsIn(const QByteArray &file)
{
    QJsonArray found;
    const QByteArray marker("\xff\xe2", 2);
    for (qsizetype at = file.indexOf(marker); at >= 0 && at + 8 <= file.size(); at = file.indexOf(marker, at + 1)) {
        const qint64 length = qFromBigEndian<quint16>(file.constData() + at + 2);
        if (length < 2 || at + 2 + length > file.size() || !MpfIndex::isMpf(QByteArrayView(file).sliced(at + 4, length - 2)))
            continue;
        found.append(QJsonObject {{"at", qint64(at)}, {"reading", readingOf(file, at + 4, length - 2)}});
    }
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    QJsonArray files;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray bytes = file.readAll();
        const QJsonObject main = documentAt(bytes, 0);
        QJsonObject documents {{"Main", main}};
        // exiftool reads a picture the index lists but the first where the index gives it a size
        // and an offset and the file holds it whole.
        if (main.value("reading").isArray()) {
            const QJsonArray images = main.value("reading").toArray();
            for (qsizetype n = 1; n < images.size(); ++n) {
                const QJsonObject image = images[n].toObject();
                const qint64 start = image.value("start").toInteger();
                const qint64 size = image.value("size").toInteger();
                if (start != 0 && size != 0 && start + size <= bytes.size())
                    documents.insert(QStringLiteral("Doc%1").arg(n + 1), documentAt(bytes, start, size));
            }
        }
        files.append(QJsonObject {{"SourceFile", QString::fromLocal8Bit(argv[i])},
                                  {"documents", documents},
                                  {"others", mpfSegmentsIn(bytes)}});
    }
    std::fputs(QJsonDocument(files).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}
