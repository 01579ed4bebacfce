/*
 * Builds the inputs the tests feed the program: files written, read and dated, images drawn from
 * fixed formulas or fixed pseudo-random seeds, and JPEG, PNG, PDF, EXIF and ICC bytes assembled by
 * hand or made by external tools through runTool. alteredJpeg damages a JPEG in named ways and
 * applies several names in order when they are joined by "; ". Failures come back as false, -1 or
 * an empty result rather than ending the test, so callers can check and skip.
 */
#include "common/fixtures.h"

#include <QBuffer>

#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <zlib.h>

namespace Fixtures {

// Looks the program up on PATH only; it is not run.
bool haveTool(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// timeoutMs bounds the start and the run separately, so the whole call can take up to twice as
// long.
bool runTool(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    // Merged channels let a failure report show the tool's error output along with its ordinary
    // output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        qWarning("could not start %s", qPrintable(program));
        return false;
    }
    if (!process.waitForFinished(timeoutMs)) {
        // The process is killed and then waited for, so it is reaped before the QProcess goes out
        // of scope.
        process.kill();
        process.waitForFinished();
        qWarning("%s timed out", qPrintable(program));
        return false;
    }
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        qWarning("%s %s failed:\n%s", qPrintable(program), qPrintable(arguments.join(' ')),
                 process.readAll().constData());
    return ok;
}

bool makeVideo(const QString &path, const QString &graph, const QStringList &outputOptions)
{
    // -y overwrites an existing file at path; the lavfi input makes the video from the filter
    // graph alone, without an input file.
    return runTool(QStringLiteral("ffmpeg"),
                   QStringList{"-v", "error", "-y", "-f", "lavfi", "-i", graph} + outputOptions + QStringList{path});
}

bool makeGif(const QString &path, QSize size, const QStringList &colours)
{
    // One frame per colour, each a solid size-sized canvas, two hundredths of a second apart.
    QStringList arguments{"-delay", "2", "-size", QStringLiteral("%1x%2").arg(size.width()).arg(size.height())};
    for (const QString &colour : colours)
        arguments << "xc:" + colour;
    // The "gif:" prefix makes convert write a GIF whatever path's extension; loop 0 makes it
    // repeat forever.
    arguments << "-loop" << "0" << "gif:" + path;
    return runTool(QStringLiteral("convert"), arguments);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool setModificationTime(const QString &path, const QDateTime &time)
{
    const qint64 msecs = time.toMSecsSinceEpoch();
    // The first timespec, the access time, is left as it is by UTIME_OMIT; the second sets the
    // modification time, with milliseconds turned into nanoseconds (1500 ms gives 1 s and
    // 500000000 ns).
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(msecs / 1000), long(msecs % 1000) * 1000000}};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage solidImage(int w, int h, const QColor &colour, QImage::Format format)
{
    QImage image(w, h, format);
    image.fill(colour);
    return image;
}

QImage patternImage(int w, int h, QImage::Format format)
{
    // Drawn in ARGB32 and only converted at the end, since QPainter cannot paint on every format a
    // caller might ask for.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Red rises from 0 at the left edge to 255 at the right, green from top to bottom, blue
        // stays 128; a one-pixel-wide or one-pixel-high image gets 0 instead of dividing by zero.
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(w > 1 ? x * 255 / (w - 1) : 0, h > 1 ? y * 255 / (h - 1) : 0, 128);
    }
    QPainter painter(&image);
    // A red square in the top-left quarter and a blue one in the bottom-right, each at least one
    // pixel even for images narrower or shorter than four.
    painter.fillRect(QRect(0, 0, qMax(1, w / 4), qMax(1, h / 4)), Qt::red);
    painter.fillRect(QRect(w - qMax(1, w / 4), h - qMax(1, h / 4), qMax(1, w / 4), qMax(1, h / 4)),
                     Qt::blue);
    painter.end();
    return image.convertToFormat(format);
}

QImage rendered(QWidget &widget, QImage::Format format)
{
    QImage image(widget.size(), format);
    // Cleared first so that whatever the widget leaves unpainted stays transparent in formats with
    // alpha.
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground: children are drawn but the widget's background is
    // not.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray length(4, '\0');
    // The length counts only the data, not the type or the CRC.
    qToBigEndian<quint32>(quint32(data.size()), length.data());
    const QByteArray body = type + data;
    QByteArray crc(4, '\0');
    // The CRC, from zlib with a zero start value, covers the type and the data together.
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
                          crc.data());
    return length + body + crc;
}

QByteArray encoded(const QImage &image, const char *format, int quality, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Quality and progressive scan are set before writing; a buffer that cannot open or a failed
    // write gives an empty array.
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!buffer.open(QIODevice::WriteOnly) || !writer.write(image))
        return {};
    return bytes;
}

QByteArray encodedJpeg(const QImage &image, const QString &kind, int quality)
{
    // Baseline and progressive come from Qt's writer; the other kinds are made with cjpeg, and any
    // unknown kind returns empty before a temporary directory is made.
    if (kind == QLatin1String("baseline") || kind == QLatin1String("progressive"))
        return encoded(image, "jpg", quality, kind == QLatin1String("progressive"));
    QStringList options{QStringLiteral("-quality"), QString::number(quality)};
    if (kind == QLatin1String("arithmetic"))
        options << QStringLiteral("-arithmetic");
    else if (kind == QLatin1String("arithmetic progressive"))
        options << QStringLiteral("-arithmetic") << QStringLiteral("-progressive");
    else if (kind != QLatin1String("non-interleaved"))
        return {};
    const QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.ppm"));
    const QString out = dir.filePath(QStringLiteral("out.jpg"));
    if (kind == QLatin1String("non-interleaved")) {
        const QString scans = dir.filePath(QStringLiteral("scans.txt"));
        // One scan for each component, each whole.
        if (!writeFile(scans, "0;\n1;\n2;\n"))
            return {};
        options << QStringLiteral("-scans") << scans;
    }
    options << QStringLiteral("-outfile") << out << in;
    // The picture goes to cjpeg as PPM, through RGB32 so any source format can be saved that way;
    // the temporary directory and its files go away on return.
    if (!dir.isValid() || !image.convertToFormat(QImage::Format_RGB32).save(in, "ppm")
        || !runTool(QStringLiteral("cjpeg"), options))
        return {};
    return readFile(out);
}

// Little-endian TIFF with one directory at offset 8; orientationEnd, if given, receives the offset
// just past the orientation entry.
QByteArray exifBlock(int orientation, qsizetype *orientationEnd)
{
    struct Entry {
        quint16 tag;
        quint16 type;
        quint32 count;
        QByteArray value;
    };
    const auto le16 = [](quint16 value) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const auto le32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    // Make and model as ASCII, the orientation and unit as a short, the resolutions as rationals.
    QList<Entry> entries{{0x010f, 2, 13, QByteArray("Korvane Test", 13)}, {0x0110, 2, 8, QByteArray("Model 7", 8)}};
    if (orientation > 0)
        entries.append({0x0112, 3, 1, le16(quint16(orientation)) + QByteArray(2, '\0')});
    entries.append({0x011a, 5, 1, le32(72) + le32(1)});
    entries.append({0x011b, 5, 1, le32(72) + le32(1)});
    entries.append({0x0128, 3, 1, le16(2) + QByteArray(2, '\0')});
    entries.append({0x0132, 2, 20, QByteArray("2021:05:06 07:08:09", 20)});
    // Values too long for an entry follow the directory and its four-byte next link; with an
    // orientation there are 7 entries, so values start at 8 + 2 + 84 + 4 = 98, where the 13-byte
    // make goes, then the model at 111.
    const quint32 valuesAt = 8 + 2 + 12 * quint32(entries.size()) + 4;
    QByteArray directory = le16(quint16(entries.size()));
    QByteArray values;
    for (const Entry &entry : entries) {
        directory += le16(entry.tag) + le16(entry.type) + le32(entry.count);
        // A value of at most four bytes sits in the entry itself, padded with zeros; a longer one
        // is replaced by its offset and appended to values, in entry order.
        if (entry.value.size() <= 4) {
            directory += entry.value.leftJustified(4, '\0');
        } else {
            directory += le32(valuesAt + quint32(values.size()));
            values += entry.value;
        }
    }
    directory += le32(0);
    if (orientationEnd)
        *orientationEnd = 8 + 2 + 12 * (orientation > 0 ? 3 : 1);
    return QByteArray("II*\0", 4) + le32(8) + directory + values;
}

QByteArray exifBlockWithThumbnail(int pictureOrientation, int thumbnailOrientation)
{
    QByteArray block = exifBlock(pictureOrientation);
    // The first directory's link to the next follows its entries.
    const qsizetype linkAt = 8 + 2 + 12 * qFromLittleEndian<quint16>(block.constData() + 8);
    // Padded to an even length so the second directory starts on an even offset.
    if (block.size() % 2)
        block += '\0';
    // The link written into the first directory points at the block's padded end, where the second
    // directory is appended.
    qToLittleEndian<quint32>(quint32(block.size()), block.data() + linkAt);
    // Two entries of 12 bytes after the count, each tag, type, count and value at offsets +0, +2,
    // +4 and +8 from its start (the first entry starts at 2, the second at 14), then four zero
    // bytes as the next link.
    QByteArray directory(2 + 2 * 12 + 4, '\0');
    char *at = directory.data();
    qToLittleEndian<quint16>(2, at);
    // Compression 6 (JPEG), then the orientation, each a short; no directory after it.
    qToLittleEndian<quint16>(0x0103, at + 2);
    qToLittleEndian<quint16>(3, at + 4);
    qToLittleEndian<quint32>(1, at + 6);
    qToLittleEndian<quint16>(6, at + 10);
    qToLittleEndian<quint16>(0x0112, at + 14);
    qToLittleEndian<quint16>(3, at + 16);
    qToLittleEndian<quint32>(1, at + 18);
    qToLittleEndian<quint16>(quint16(thumbnailOrientation), at + 22);
    return block + directory;
}

// The explicit length keeps both trailing NULs, which a plain C string would stop at.
const QByteArray kExifSignature("Exif\0\0", 6);

QByteArray xmpSegmentData()
{
    // The namespace string and its NUL, kept by the explicit length 29, come before the packet,
    // which only declares a CreatorTool.
    return QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)
           + "<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
             "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
             "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:CreatorTool=\"Korvane Test\"/></rdf:RDF>"
             "</x:xmpmeta><?xpacket end=\"w\"?>";
}

QByteArray withApp1Segments(const QByteArray &jpeg, const QList<QByteArray> &data)
{
    // The file must begin with SOI and a JFIF APP0 segment; the new segments go after that APP0
    // and before everything else.
    if (!jpeg.startsWith("\xff\xd8\xff\xe0") || jpeg.size() < 6)
        return {};
    QByteArray segments;
    for (const QByteArray &each : data) {
        QByteArray length(2, '\0');
        // A segment's length field counts itself, so it is the data size plus 2.
        qToBigEndian<quint16>(quint16(each.size() + 2), length.data());
        segments += QByteArray("\xff\xe1", 2) + length + each;
    }
    // The APP0 length is read big-endian at offset 4; a length of 16 puts the insertion point at
    // 20.
    const qsizetype afterJfif = 4 + qFromBigEndian<quint16>(jpeg.constData() + 4);
    return jpeg.left(afterJfif) + segments + jpeg.mid(afterJfif);
}

qsizetype jpegScanDataStart(const QByteArray &jpeg)
{
    // Finds the first SOS marker and skips its header to the first byte of scan data; -1 if there
    // is no marker or no room for its length.
    const qsizetype sos = jpeg.indexOf(QByteArray("\xff\xda", 2));
    if (sos < 0 || sos + 4 > jpeg.size())
        return -1;
    // An SOS at 600 whose big-endian length field reads 12 gives 600 + 2 + 12 = 614.
    return sos + 2 + ((uchar(jpeg[sos + 2]) << 8) | uchar(jpeg[sos + 3]));
}

namespace {

// jpeg with restart markers after every row of blocks (jpegtran), and where each marker stands.
QByteArray withRestartMarkers(const QByteArray &jpeg, QList<qsizetype> &markers)
{
    const QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.jpg"));
    const QString out = dir.filePath(QStringLiteral("out.jpg"));
    // jpegtran with -restart 1 inserts a marker after every row of blocks into a copy written in a
    // temporary directory.
    if (!dir.isValid() || !writeFile(in, jpeg)
        || !runTool(QStringLiteral("jpegtran"), {QStringLiteral("-restart"), QStringLiteral("1"),
                                                  QStringLiteral("-outfile"), out, in}))
        return {};
    const QByteArray marked = readFile(out);
    const qsizetype data = jpegScanDataStart(marked);
    markers.clear();
    // Markers are searched for only from the first scan's data on, so the headers before it are
    // not scanned.
    for (qsizetype at = std::max<qsizetype>(data, 0); at + 1 < marked.size(); ++at) {
        // The mask accepts the eight restart markers, 0xFF 0xD0 to 0xFF 0xD7.
        if (uchar(marked.at(at)) == 0xff && (uchar(marked.at(at + 1)) & 0xf8) == 0xd0)
            markers << at;
    }
    // Callers pick markers around the middle, so a result with fewer than three, or with no scan
    // data found, counts as a failure.
    return data > 0 && markers.size() >= 3 ? marked : QByteArray();
}

} // namespace

QByteArray alteredJpeg(const QByteArray &jpeg, const QString &alteration)
{
    // Each part is applied to the previous part's result; an empty result fails the checks of the
    // next part, so any failing part empties the whole.
    if (alteration.contains(QLatin1String("; "))) {
        QByteArray bytes = jpeg;
        for (const QString &each : alteration.split(QStringLiteral("; ")))
            bytes = alteredJpeg(bytes, each);
        return bytes;
    }
    QByteArray bytes = jpeg;
    // Qt's writer puts its quantisation tables right after the JFIF segment.
    const qsizetype tables = jpeg.indexOf(QByteArray("\xff\xdb", 2));
    // The input must start with SOI, end with EOI and hold a quantisation table marker, the
    // insertion point for several alterations below.
    if (!jpeg.startsWith("\xff\xd8") || !jpeg.endsWith("\xff\xd9") || tables < 0)
        return {};
    if (alteration == QLatin1String("cut at 60 %")) {
        bytes.truncate(jpeg.size() * 6 / 10);
    } else if (alteration == QLatin1String("cut after its headers")) {
        bytes.truncate(jpegScanDataStart(jpeg));
    } else if (alteration == QLatin1String("cut between two scans")) {
        // A scan's data holds no 0xFF 0xDA: each stands where a scan begins.
        qsizetype at = 0;
        // Eight searches land on the eighth scan's marker, so the cut keeps seven whole scans; a
        // JPEG with fewer scans gives empty.
        for (int scan = 0; scan < 8 && at >= 0; ++scan)
            at = jpeg.indexOf(QByteArray("\xff\xda", 2), at + 1);
        if (at < 0)
            return {};
        bytes.truncate(at);
    } else if (alteration == QLatin1String("cut inside its last scan")) {
        const qsizetype last = jpeg.lastIndexOf(QByteArray("\xff\xda", 2));
        // The last scan's data start is found in the tail from its marker and shifted back by that
        // marker's offset; the cut falls halfway between there and the byte before EOI, and at
        // least 20 bytes of data are required.
        const qsizetype data = jpegScanDataStart(jpeg.mid(std::max<qsizetype>(last, 0))) + last;
        if (last < 0 || jpeg.size() - 2 - data < 20)
            return {};
        bytes.truncate((data + jpeg.size() - 2) / 2);
    } else if (alteration == QLatin1String("its last scan left out")) {
        const qsizetype last = jpeg.lastIndexOf(QByteArray("\xff\xda", 2));
        // When the last SOS is not past the first scan's data there is only one scan, and leaving
        // it out is refused.
        if (last <= jpegScanDataStart(jpeg))
            return {};
        bytes = jpeg.left(last) + QByteArray("\xff\xd9", 2);
    } else if (const QRegularExpressionMatch bogus
               = QRegularExpression(QStringLiteral("^an? (APP1|comment|line count) segment of length ([01])$"))
                     .match(alteration);
               bogus.hasMatch()) {
        // APP1 is 0xE1, a comment 0xFE, a line count segment 0xDC.
        const char marker = bogus.captured(1) == QLatin1String("APP1") ? '\xe1'
                            : bogus.captured(1) == QLatin1String("comment") ? '\xfe'
                                                                             : '\xdc';
        // The segment is put before the tables with a length of 0 or 1, shorter than the two bytes
        // of the length field itself.
        bytes.insert(tables, QByteArray("\xff", 1) + marker + '\0' + char(bogus.captured(2).toInt()));
    } else if (alteration == QLatin1String("a marker in its data")) {
        // A restart marker where none is due: the data segment ends there for libjpeg.
        bytes.replace(jpeg.size() / 2, 2, QByteArray("\xff\xd3", 2));
    } else if (alteration == QLatin1String("a damaged restart interval")) {
        QList<qsizetype> markers;
        bytes = withRestartMarkers(jpeg, markers);
        // value() turns a missing index into 0, and an empty result is refused just below.
        const qsizetype middle = markers.value(markers.size() / 2);
        const qsizetype before = markers.value(markers.size() / 2 - 1);
        if (bytes.isEmpty() || middle - before < 40)
            return {};
        // Thirty bytes just before the middle marker are taken out, so only that interval is
        // short; a gap under 40 bytes is refused.
        bytes.remove(middle - 30, 30);
    } else if (alteration == QLatin1String("a byte before a table marker")) {
        bytes.insert(tables, '\0');
    } else if (alteration == QLatin1String("bytes between two segments")) {
        bytes.insert(tables, QByteArray(2, '\0'));
    } else if (alteration == QLatin1String("a segment longer than its length")) {
        // The comment segment declares 22 bytes, 20 of data, while the 3000 bytes of 'c' go on
        // past it, before the tables marker.
        bytes.insert(tables, QByteArray("\xff\xfe\x00\x16", 4) + QByteArray(3000, 'c'));
    } else if (alteration == QLatin1String("padded before its end")) {
        // The zeros go just before the EOI marker.
        bytes.insert(bytes.size() - 2, QByteArray(8, '\0'));
    } else if (alteration == QLatin1String("padded before its restart markers")) {
        QList<qsizetype> markers;
        bytes = withRestartMarkers(jpeg, markers);
        // Inserting from the last marker back keeps the earlier recorded offsets valid.
        for (auto at = markers.crbegin(); at != markers.crend() && !bytes.isEmpty(); ++at)
            bytes.insert(*at, QByteArray(2, '\0'));
    } else if (alteration == QLatin1String("data after its end")) {
        bytes += QByteArray(1024, '\x5a');
    } else if (alteration == QLatin1String("no end marker")) {
        bytes.chop(2);
    } else if (alteration == QLatin1String("JFIF revision 2") && jpeg.mid(6, 5) == QByteArray("JFIF\0", 5)) {
        // Byte 11 is the major version right after "JFIF\0"; without a JFIF segment at offset 6
        // this name falls through to empty.
        bytes[11] = 2;
    } else {
        return {};
    }
    return bytes;
}

QByteArray pngDeclaring(quint32 side)
{
    QByteArray header(13, '\0');
    // IHDR holds the width and the height, both side, before the bit depth and colour type;
    // compression, filter and interlace stay 0.
    qToBigEndian(side, header.data());
    qToBigEndian(side, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 6; // RGBA
    // The IDAT holds only sixteen zero bytes whatever the side.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", QByteArray(16, '\0'))
           + pngChunk("IEND", {});
}

QByteArray pdfFromObjects(const QList<QByteArray> &objects)
{
    // Object i of the list becomes object i + 1, with its byte offset recorded before it is
    // written.
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The first cross-reference entry is the free object 0; each later entry is a 20-byte line
    // with a ten-digit offset.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // The trailer names object 1 as the root, so the first object must be the catalogue; startxref
    // gives the offset of the xref keyword.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

bool writeCountingWrapper(const QString &script, const QString &program, const QString &runsFile,
                          const QString &gate)
{
    // Paths are put in single quotes in the script.
    const auto quoted = [](const QString &path) { return "'" + QFile::encodeName(path) + "'"; };
    // Each run appends one line to runsFile before anything else, so lineCount of it counts runs.
    QByteArray text = "#!/bin/sh\necho run >> " + quoted(runsFile) + "\n";
    // With a gate, each run waits, polling every 20 ms, until the gate file exists.
    if (!gate.isEmpty())
        text += "while [ ! -e " + quoted(gate) + " ]; do sleep 0.02; done\n";
    // exec replaces the shell with the program, passing every argument as given.
    text += "exec " + quoted(program) + " \"$@\"\n";
    return writeFile(script, text)
        && QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

int lineCount(const QString &file)
{
    // A missing file counts as 0 lines.
    return int(readFile(file).count('\n'));
}

QByteArray cmykProfile()
{
    // A 164-byte profile: its size at offset 0, then the byte-order-free four-character fields
    // from 12 on.
    QByteArray profile(164, '\0');
    qToBigEndian<quint32>(quint32(profile.size()), profile.data());
    qToBigEndian<quint32>(0x02100000, profile.data() + 8);
    profile.replace(12, 4, "prtr");
    profile.replace(16, 4, "CMYK");
    profile.replace(20, 4, "Lab ");
    profile.replace(36, 4, "acsp");
    // The D50 illuminant, as the header's and the white point's value.
    for (const qsizetype at : {68, 152}) {
        qToBigEndian<quint32>(0x0000f6d6, profile.data() + at);
        qToBigEndian<quint32>(0x00010000, profile.data() + at + 4);
        qToBigEndian<quint32>(0x0000d32d, profile.data() + at + 8);
    }
    // A tag table of one tag, "wtpt", whose 20 bytes of data start at 144, with the type "XYZ "
    // there and the white point at 152.
    qToBigEndian<quint32>(1, profile.data() + 128);
    profile.replace(132, 4, "wtpt");
    qToBigEndian<quint32>(144, profile.data() + 136);
    qToBigEndian<quint32>(20, profile.data() + 140);
    profile.replace(144, 4, "XYZ ");
    return profile;
}

QImage noisyImage(int w, int h, bool grey)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A linear congruential generator with a fixed seed, so every call with the same size gives
    // the same pixels.
    quint32 seed = 12345;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top six bits less 32 give noise from -32 to 31, added to red, taken from green
            // and halved for blue, each clamped to 0 to 255.
            const int noise = int(seed >> 26) - 32;
            const int r = qBound(0, x * 255 / std::max(1, w - 1) + noise, 255);
            const int g = qBound(0, y * 255 / std::max(1, h - 1) - noise, 255);
            const int b = qBound(0, (x + y) % 256 + noise / 2, 255);
            // Grey copies the red value into all three channels.
            line[x] = grey ? qRgb(r, r, r) : qRgb(r, g, b);
        }
    }
    return image;
}

QImage blackAndWhiteNoise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 seed = 4242;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top bit of each step picks white or black; the fixed seed repeats the pattern on
            // every call.
            line[x] = (seed >> 31) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    }
    return image;
}

double greyDeviation(const QImage &picture, QRect area)
{
    double sum = 0;
    double squares = 0;
    qint64 count = 0;
    // The bounds are inclusive, as QRect's bottom() and right() are.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double grey = qGray(picture.pixel(x, y));
            sum += grey;
            squares += grey * grey;
            ++count;
        }
    if (count == 0)
        return 0;
    const double mean = sum / double(count);
    // The population standard deviation, with max() keeping rounding from making the variance
    // negative; pixels of grey 0 and 255 give a mean of 127.5 and a deviation of 127.5.
    return std::sqrt(std::max(0.0, squares / double(count) - mean * mean));
}

} // namespace Fixtures
