// Prints the program's reading of the MPF index of each JPEG file named, as JSON, for
// scripts/mpf-exiftool.py to hold against exiftool's: the index of the file's first APP2 "MPF"
// segment (MpfIndex::read), and of each picture it lists that lies in the file, that picture's
// own, each with its pictures' sizes and where they start in the file (the first at 0, the
// others at the index's header plus their offset, as exiftool states them). Where the two
// disagree on whether there is an MPF segment, libjpeg tells: "libjpeg" says whether libjpeg's
// read of the file's headers keeps an APP2 "MPF" segment (null where it cannot read them).
// Usage: fuzz_mpfreading FILE...
#include "model/media/jpegsegments.h"
#include "model/media/mpfindex.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs the standard I/O declarations first.
#include <jpeglib.h>

namespace {

// Why the data of an MPF segment holds no index that reads: its attributes (the directory after
// the index) do not hold together where it reads without them, else its index.
QString refusalOf(const QByteArray &data)
{
    const QByteArray tiff = data.mid(MpfIndex::kHeaderAt);
    const bool bigEndian = tiff.startsWith("MM");
    const auto u32 = [&](qsizetype at) {
        const auto *bytes = reinterpret_cast<const uchar *>(tiff.constData()) + at;
        return bigEndian ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
    };
    if (tiff.size() < 8)
        return QStringLiteral("index");
    const quint32 index = u32(4);
    if (qint64(index) + 2 > tiff.size())
        return QStringLiteral("index");
    const auto *count = reinterpret_cast<const uchar *>(tiff.constData()) + index;
    const qint64 link = qint64(index) + 2 + 12 * qint64(bigEndian ? qFromBigEndian<quint16>(count) : qFromLittleEndian<quint16>(count));
    if (link + 4 > tiff.size())
        return QStringLiteral("index");
    QByteArray alone = data;
    std::memset(alone.data() + MpfIndex::kHeaderAt + link, 0, 4);
    return MpfIndex::read(alone) ? QStringLiteral("attributes") : QStringLiteral("index");
}

// The reading of the index of the JPEG that starts at start in file: null where it has no MPF
// segment, what does not hold together where the first one holds no index that reads, else its
// pictures.
QJsonValue indexAt(const QByteArray &file, qint64 start, QJsonObject &documents, int document)
{
    const QByteArray picture = file.mid(start);
    const std::optional<std::vector<JpegSegments::Segment>> segments = JpegSegments::list(picture);
    for (const JpegSegments::Segment &segment : segments.value_or(std::vector<JpegSegments::Segment>())) {
        const QByteArray data = segment.data(picture);
        if (segment.marker != JpegSegments::kApp2 || !MpfIndex::isMpf(data))
            continue;
        const std::optional<MpfIndex> index = MpfIndex::read(data);
        if (!index)
            return refusalOf(data);
        const qint64 header = start + segment.offset + 4 + MpfIndex::kHeaderAt;
        QJsonArray images;
        for (size_t i = 0; i < index->entries().size(); ++i) {
            const MpfIndex::Entry &entry = index->entries()[i];
            const qint64 at = entry.offset == 0 ? 0 : header + entry.offset;
            images.append(QJsonObject{{"size", qint64(entry.size)}, {"start", at}});
            // A picture this index lists, but the first: its own index, as exiftool reads the
            // documents it holds.
            if (document == 1 && i > 0 && entry.offset != 0 && at < file.size())
                documents.insert(QStringLiteral("Doc%1").arg(i + 1), indexAt(file, at, documents, int(i) + 1));
        }
        return images;
    }
    return QJsonValue::Null;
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

// Whether libjpeg's read of the file's headers keeps an APP2 segment of MPF data.
QJsonValue libjpegFindsMpf(const QByteArray &file)
{
    jpeg_decompress_struct info {};
    Errors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = errorExit;
    errors.manager.emit_message = noMessage;
    QJsonValue found = QJsonValue::Null;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(file.constData()), static_cast<unsigned long>(file.size()));
        jpeg_save_markers(&info, JPEG_APP0 + 2, 0xffff);
        jpeg_read_header(&info, TRUE);
        bool mpf = false;
        for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
            mpf = mpf || (marker->data_length >= 4 && std::memcmp(marker->data, "MPF\0", 4) == 0);
        found = mpf;
    }
    jpeg_destroy_decompress(&info);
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
        QJsonObject documents;
        documents.insert(QStringLiteral("Main"), indexAt(bytes, 0, documents, 1));
        files.append(QJsonObject{{"SourceFile", QString::fromLocal8Bit(argv[i])}, {"documents", documents},
                                 {"libjpeg", libjpegFindsMpf(bytes)}});
    }
    std::fputs(QJsonDocument(files).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}
