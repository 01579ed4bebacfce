// Crafted JPEGs against the threaded reduced decoder, one decode per process so that peak memory
// can be measured from outside (bench/jpegfloods.sh runs djpeg and Qt's reader beside it).
// Usage: bench_jpegfloods make DIR          writes the crafted files into DIR
//        bench_jpegfloods ours FILE EIGHTHS the program's own path (the still-picture reader asked
//                                           for the picture reduced to EIGHTHS/8, threaded decode
//                                           allowed: the threaded decoder where it takes the
//                                           file, Qt's reader otherwise); prints "outcome <o>"
//                                           (shown or none) and "seconds <s>"
//        bench_jpegfloods qt FILE EIGHTHS   Qt's reader alone at the same size

#include "model/media/mediafileinfo.h"
#include "model/media/jpeg/paralleljpegdecoder.h"
#include "model/media/stillreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray segment(uchar marker, const QByteArray &payload)
{
    const int length = int(payload.size()) + 2;
    return QByteArray{"\xff"} + char(marker) + char(length >> 8) + char(length & 0xff) + payload;
}

// The headers of a grey baseline picture of width x height whose tables have one 1-bit code
// each (a DC difference of 0, the end of a block): any run of zero bits decodes, two bits a
// block. With everyBlock, a restart marker after every block.
QByteArray greyHeaders(int width, int height, bool everyBlock)
{
    const QByteArray oneCode = QByteArray(1, 1) + QByteArray(15, 0) + QByteArray(1, 0);
    return QByteArray("\xff\xd8", 2) + segment(0xdb, QByteArray(1, 0) + QByteArray(64, 1))
           + segment(0xc0, QByteArray{"\x08"} + char(height >> 8) + char(height & 0xff)
                               + char(width >> 8) + char(width & 0xff)
                               + QByteArray("\x01\x01\x11\x00", 4))
           + segment(0xc4, QByteArray(1, 0x00) + oneCode + QByteArray(1, 0x10) + oneCode)
           + (everyBlock ? segment(0xdd, QByteArray("\x00\x01", 2)) : QByteArray())
           + segment(0xda, QByteArray("\x01\x01\x00\x00\x3f\x00", 6));
}

bool write(const QString &path, const QByteArray &headers, qint64 dataSize,
           const std::function<QByteArray(qint64)> &dataAt)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(headers);
    constexpr qint64 kChunk = qint64(1) << 20;
    for (qint64 at = 0; at < dataSize; at += kChunk) {
        const QByteArray data = dataAt(at).left(std::min(kChunk, dataSize - at));
        if (file.write(data) != data.size())
            return false;
    }
    return file.write("\xff\xd9", 2) == 2;
}

// The largest grey picture the readers' limit allows: 4,194,304 blocks.
constexpr int kSide = 16384;

int make(const QString &dir)
{
    // Markers RST0..RST7 over and over, 1 MiB at a time (a whole number of cycles).
    QByteArray markers;
    for (int n = 0; markers.size() < (1 << 20); ++n)
        markers += QByteArray(1, '\xff') + char(0xd0 + n % 8);
    const auto restartFlood = [&](qint64) { return markers; };
    const QByteArray zeros(1 << 20, '\0');
    // 4 MiB of data of which the picture's blocks take the first MiB; the rest runs on past its
    // last block, decodable from any bit.
    const auto runOn = [&](qint64) { return zeros; };
    QByteArray damaged = zeros;
    damaged[0] = '\x80';
    const bool ok
        = write(dir + "/restart-flood-60MB.jpg", greyHeaders(kSide, kSide, true), 60'000'000, restartFlood)
          && write(dir + "/restart-flood-200MB.jpg", greyHeaders(kSide, kSide, true), 200'000'000, restartFlood)
          && write(dir + "/mark-flood-4MB.jpg", greyHeaders(kSide, kSide, false), 4 << 20, runOn)
          && write(dir + "/damaged-at-start.jpg", greyHeaders(kSide, kSide, false), 4 << 20,
                   [&](qint64 at) { return at == 0 ? damaged : zeros; });
    if (!ok)
        std::fprintf(stderr, "cannot write into %s\n", qPrintable(dir));
    return ok ? 0 : 1;
}

QImage qtRead(const QString &path, int eighths)
{
    QImageReader reader(path, "jpeg");
    reader.setScaledSize(ParallelJpegDecoder::scaledSize(reader.size(), eighths));
    return reader.read();
}

int ours(const QString &path, int eighths)
{
    QElapsedTimer timer;
    timer.start();
    // A box the size of the scale's output: the reader picks that scale for it.
    const QSize box = ParallelJpegDecoder::scaledSize(QImageReader(path, "jpeg").size(), eighths);
    StillReader::Request request;
    request.reduction = StillReader::Reduction::Cover;
    request.box = box;
    request.threaded = true;
    const StillReader::Picture picture = StillReader::read(path, MediaFileInfo(path), request);
    std::printf("outcome %s\nseconds %.4f\n", picture.image.isNull() ? "none" : "shown",
                double(timer.nsecsElapsed()) / 1e9);
    return picture.image.isNull() ? 3 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "make" && argc == 3)
        return make(QString::fromLocal8Bit(argv[2]));
    if ((mode == "ours" || mode == "qt") && argc == 4) {
        const QString path = QString::fromLocal8Bit(argv[2]);
        const int eighths = std::atoi(argv[3]);
        if (mode == "ours")
            return ours(path, eighths);
        return qtRead(path, eighths).isNull() ? 3 : 0;
    }
    std::fprintf(stderr, "usage: %s make DIR | ours FILE EIGHTHS | qt FILE EIGHTHS\n", argv[0]);
    return 2;
}
