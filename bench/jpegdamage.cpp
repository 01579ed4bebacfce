// Judges JPEG files as the program does and beside djpeg, for bench/jpegdamage.sh.
// Usage: bench_jpegdamage mutants DIR COUNT FILE...  makes COUNT one-byte changes of the
//                                                     entropy-coded data of each FILE (the same
//                                                     changes on every run), one at a time in
//                                                     DIR, and prints how the program's verdict
//                                                     on each agrees with djpeg's warnings
//        bench_jpegdamage corpus FILE...              prints every FILE the program calls
//                                                     damaged or cannot read, and how many
//        bench_jpegdamage zerotails DIR FILE...        makes of each FILE copies whose picture
//                                                     data ends in zeros (its last bytes set to
//                                                     zero, or cut and filled with zeros to its
//                                                     length, the end marker kept) and copies
//                                                     with zero padding before the end marker,
//                                                     one at a time in DIR, and prints how the
//                                                     program's verdict agrees with djpeg's and
//                                                     with the blocks djpeg's picture lost
//
// The program's verdict is the still-picture reader's on the whole file (Qt's reader under the
// libjpeg watch). Beside it: the threaded decoder must never decode a file that verdict calls
// damaged, nor the lossless turn write one; each breach is counted.
#include "common/jpegtails.h"
#include "model/media/editgeometry.h"
#include "model/media/jpeg/jpegtransform.h"
#include "model/media/mediafileinfo.h"
#include "model/media/mediakinds.h"
#include "model/media/jpeg/paralleljpegdecoder.h"
#include "model/media/stillreader.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

struct Verdict {
    // "whole", "damaged" or "refused" (no picture, or one djpeg will not decode).
    QString outcome;
    // The words for the damage or the refusal.
    QString reason;
};

// Numbers in a message stand for any: the reasons are counted by kind.
QString kindOf(QString message)
{
    message = message.trimmed();
    message.remove(QRegularExpression(QStringLiteral("^(damaged data|decoder error): ")));
    message.replace(QRegularExpression(QStringLiteral("\\b\\d+ extraneous")), QStringLiteral("N extraneous"));
    message.replace(QRegularExpression(QStringLiteral("\\b0x[0-9a-f]{2}\\b")), QStringLiteral("<marker>"));
    return message;
}

// What djpeg says of file: its first warning (it prints no more) with exit code 2, its error
// with 1.
Verdict djpeg(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), file});
    if (!process.waitForFinished(60000))
        return {QStringLiteral("refused"), QStringLiteral("djpeg did not finish")};
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).section(QLatin1Char('\n'), 0, 0);
    switch (process.exitCode()) {
    case 0:
        return {QStringLiteral("whole"), {}};
    case 2:
        return {QStringLiteral("damaged"), said};
    default:
        return {QStringLiteral("refused"), said};
    }
}

Verdict ours(const QString &file)
{
    const StillReader::Picture picture = StillReader::read(file, MediaFileInfo(file, MediaKinds()), {});
    if (picture.image.isNull())
        return {QStringLiteral("refused"), picture.error};
    if (picture.damaged)
        return {QStringLiteral("damaged"), picture.error};
    return {QStringLiteral("whole"), {}};
}

struct Breaches {
    // Files called whole that the threaded decoder handles and refuses for their data: bytes left
    // over that libjpeg's read-ahead hides from its count, and so from the watch.
    int threadedStricter = 0;
    int threaded = 0;
    int turned = 0;
    int turns = 0;
};

// The threaded decoder and the lossless turn on bytes that verdict calls damaged or refuses.
void holdOthersTo(const QByteArray &bytes, const Verdict &verdict, const QString &name, Breaches &breaches)
{
    // At an eighth every block is one pixel, which the decoder never leaves to libjpeg for its
    // arithmetic: only the data fails it there.
    const ParallelJpegDecoder::Outcome eighth = ParallelJpegDecoder::decode(bytes, 1, 2).outcome;
    const ParallelJpegDecoder::Outcome half = ParallelJpegDecoder::decode(bytes, 4, 2).outcome;
    if (verdict.outcome == QLatin1String("whole")) {
        if (eighth == ParallelJpegDecoder::Outcome::Failed)
            ++breaches.threadedStricter;
        return;
    }
    if (eighth == ParallelJpegDecoder::Outcome::Decoded || half == ParallelJpegDecoder::Outcome::Decoded) {
        ++breaches.threaded;
        std::printf("  the threaded decoder decoded %s\n", qPrintable(name));
    }
    const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(bytes);
    if (!layout)
        return;
    EditGeometry geometry(layout->size, 0);
    geometry.apply({EditGeometry::Step::Kind::RotateRight, {}});
    const std::optional<JpegTransform::Plan> plan = JpegTransform::plan(*layout, geometry);
    if (!plan)
        return;
    ++breaches.turns;
    if (!JpegTransform::apply(bytes, *layout, *plan).isEmpty()) {
        ++breaches.turned;
        std::printf("  the lossless turn wrote %s\n", qPrintable(name));
    }
}

// Each count of counts, by the words counted, under title.
void printByWords(const char *title, const QMap<QString, int> &counts)
{
    std::printf("%s:\n", title);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        std::printf("  %5d  %s\n", it.value(), qPrintable(it.key()));
}

void printBreaches(const Breaches &breaches)
{
    std::printf("the threaded decoder decoded a file ours does not call whole: %d\n", breaches.threaded);
    std::printf("the threaded decoder refused a file ours calls whole: %d\n", breaches.threadedStricter);
    std::printf("the lossless turn wrote a file ours does not call whole: %d (of %d planned)\n", breaches.turned,
                breaches.turns);
}

// Where the entropy-coded data of each scan of jpeg lies, marker bytes (restart markers and
// stuffed zeros' 0xFF included) left out.
std::vector<qsizetype> scanDataBytes(const QByteArray &jpeg)
{
    std::vector<qsizetype> bytes;
    const auto *data = reinterpret_cast<const uchar *>(jpeg.constData());
    const qsizetype size = jpeg.size();
    qsizetype at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xff) {
            ++at;
            continue;
        }
        const uchar marker = data[at + 1];
        if (marker == 0xd9)
            break;
        const qsizetype length = (data[at + 2] << 8) | data[at + 3];
        at += 2 + length;
        if (marker != 0xda)
            continue;
        // The scan's data, to the first marker that is neither a stuffed zero nor a restart.
        while (at + 1 < size) {
            if (data[at] == 0xff && data[at + 1] != 0 && !(data[at + 1] >= 0xd0 && data[at + 1] <= 0xd7))
                break;
            if (data[at] == 0xff) {
                at += 2;
                continue;
            }
            bytes.push_back(at++);
        }
    }
    return bytes;
}

int mutants(const QString &dir, int count, const QStringList &files)
{
    // djpeg's verdict beside ours, with the reasons where they differ.
    QMap<QString, int> table;
    QMap<QString, int> onlyDjpeg;
    QMap<QString, int> onlyOurs;
    QMap<QString, int> djpegRefuses;
    Breaches breaches;
    int made = 0;
    const QString path = dir + QStringLiteral("/mutant.jpg");
    for (int f = 0; f < files.size(); ++f) {
        QFile in(files.at(f));
        if (!in.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray source = in.readAll();
        const std::vector<qsizetype> positions = scanDataBytes(source);
        if (positions.empty())
            return 1;
        std::mt19937 random(1000u + unsigned(f));
        QMap<QString, int> fileTable;
        for (int i = 0; i < count; ++i) {
            const qsizetype at = positions[std::uniform_int_distribution<size_t>(0, positions.size() - 1)(random)];
            QByteArray bytes = source;
            const auto old = uchar(bytes[at]);
            bytes[at] = char(uchar(old + std::uniform_int_distribution<int>(1, 255)(random)));
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
                return 1;
            out.close();
            ++made;
            const Verdict theirs = djpeg(path);
            const Verdict mine = ours(path);
            const QString name = QStringLiteral("%1 at %2 = 0x%3").arg(files.at(f)).arg(at).arg(uchar(bytes[at]), 2, 16, QLatin1Char('0'));
            holdOthersTo(bytes, mine, name, breaches);
            QString row;
            if (theirs.outcome == QLatin1String("refused")) {
                row = QStringLiteral("djpeg refuses");
                ++djpegRefuses[QStringLiteral("ours %1").arg(mine.outcome)];
            } else if (theirs.outcome == QLatin1String("damaged")) {
                row = mine.outcome == QLatin1String("whole") ? QStringLiteral("only djpeg warned") : QStringLiteral("both warned");
                if (mine.outcome == QLatin1String("whole"))
                    ++onlyDjpeg[kindOf(theirs.reason)];
            } else {
                row = mine.outcome == QLatin1String("whole") ? QStringLiteral("both silent") : QStringLiteral("only ours warned");
                if (mine.outcome != QLatin1String("whole"))
                    ++onlyOurs[kindOf(mine.reason)];
            }
            ++table[row];
            ++fileTable[row];
        }
        std::printf("%s:", qPrintable(files.at(f)));
        for (auto it = fileTable.cbegin(); it != fileTable.cend(); ++it)
            std::printf(" %s %d;", qPrintable(it.key()), it.value());
        std::printf("\n");
    }
    std::printf("%d one-byte changes of the entropy-coded data of %lld files\n", made, qlonglong(files.size()));
    for (const char *row : {"both warned", "both silent", "only djpeg warned", "only ours warned", "djpeg refuses"})
        std::printf("  %-18s %5d\n", row, table.value(QString::fromLatin1(row)));
    printByWords("only djpeg warned, by djpeg's words", onlyDjpeg);
    printByWords("only ours warned, by our words", onlyOurs);
    printByWords("djpeg refuses, and ours", djpegRefuses);
    printBreaches(breaches);
    return breaches.threaded == 0 && breaches.turned == 0 ? 0 : 1;
}

int corpus(const QStringList &files)
{
    int damaged = 0;
    int djpegWarned = 0;
    Breaches breaches;
    for (const QString &file : files) {
        const Verdict mine = ours(file);
        const Verdict theirs = djpeg(file);
        if (theirs.outcome != QLatin1String("whole")) {
            ++djpegWarned;
            std::printf("  djpeg: %s: %s\n", qPrintable(file), qPrintable(theirs.reason));
        }
        QFile in(file);
        if (in.open(QIODevice::ReadOnly))
            holdOthersTo(in.readAll(), mine, file, breaches);
        if (mine.outcome == QLatin1String("whole"))
            continue;
        ++damaged;
        std::printf("  ours: %s: %s %s\n", qPrintable(file), qPrintable(mine.outcome), qPrintable(mine.reason));
    }
    std::printf("%lld encoders' files: ours calls %d damaged or unreadable (djpeg warns on %d); the threaded "
                "decoder refuses %d\n",
                qlonglong(files.size()), damaged, djpegWarned, breaches.threadedStricter);
    return damaged == 0 && breaches.threadedStricter == 0 ? 0 : 1;
}

// djpeg's picture of file, decoded into ppm; null where it refuses it.
QImage djpegPicture(const QString &file, const QString &ppm)
{
    QFile::remove(ppm);
    QProcess process;
    process.start(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), ppm, file});
    if (!process.waitForFinished(60000) || process.exitCode() == 1)
        return {};
    return QImage(ppm, "ppm");
}

int zeroTails(const QString &dir, const QStringList &files)
{
    const QString path = dir + QStringLiteral("/tail.jpg");
    const QString ppm = dir + QStringLiteral("/tail.ppm");
    QMap<QString, int> table;
    QMap<QString, int> onlyDjpeg;
    QMap<QString, int> onlyOurs;
    // Called whole though djpeg's picture lost 8 blocks or more, by how many.
    QStringList wholeButLost;
    QStringList paddingDamaged;
    Breaches breaches;
    int tails = 0;
    int paddings = 0;
    int worstLost = 0;
    for (const QString &file : files) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray source = in.readAll();
        const qsizetype data = lastScanData(source);
        if (data < 0 || !source.endsWith("\xff\xd9"))
            return 1;
        const QImage whole = djpegPicture(file, ppm);
        const qsizetype end = source.size() - 2;
        const qsizetype scan = end - data;
        // The changes: the last bytes of the last scan's data set to zero, a count or a share of
        // it; the file cut at a share of its length and filled with zeros to it; padding.
        QList<std::pair<QString, QByteArray>> changes;
        const auto zeroedFrom = [&](qsizetype from) {
            QByteArray bytes = source;
            std::fill(bytes.begin() + from, bytes.begin() + end, '\0');
            return bytes;
        };
        for (const qsizetype count : {1, 4, 16, 64, 256, 1024, 4096, 16384}) {
            if (count < scan)
                changes.append({QStringLiteral("last %1 bytes zero").arg(count), zeroedFrom(end - count)});
        }
        for (const int share : {1, 5, 25, 60})
            changes.append({QStringLiteral("last %1 % of the data zero").arg(share), zeroedFrom(end - scan * share / 100)});
        for (const int share : {30, 50, 70, 90, 99})
            changes.append({QStringLiteral("cut at %1 % and filled with zeros").arg(share), zeroedFrom(source.size() * share / 100)});
        for (const qsizetype zeros : {1, 7, 8, 64, 4096, 1 << 20})
            changes.append({QStringLiteral("padding %1").arg(zeros), source.left(end) + QByteArray(zeros, '\0') + "\xff\xd9"});
        for (const auto &[change, bytes] : changes) {
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
                return 1;
            out.close();
            const QString name = QStringLiteral("%1, %2").arg(file, change);
            const Verdict mine = ours(path);
            holdOthersTo(bytes, mine, name, breaches);
            if (change.startsWith(QLatin1String("padding"))) {
                ++paddings;
                if (mine.outcome != QLatin1String("whole"))
                    paddingDamaged << QStringLiteral("%1: %2").arg(name, mine.reason);
                continue;
            }
            ++tails;
            const Verdict theirs = djpeg(path);
            const int lost = lostBlocks(whole, djpegPicture(path, ppm));
            worstLost = std::max(worstLost, mine.outcome == QLatin1String("whole") ? lost : 0);
            if (mine.outcome == QLatin1String("whole") && (lost >= 8 || lost < 0))
                wholeButLost << QStringLiteral("%1: %2 blocks lost").arg(name).arg(lost);
            const bool djpegWarned = theirs.outcome != QLatin1String("whole");
            const bool oursWarned = mine.outcome != QLatin1String("whole");
            const QString row = djpegWarned ? (oursWarned ? QStringLiteral("both") : QStringLiteral("only djpeg"))
                                            : (oursWarned ? QStringLiteral("only ours") : QStringLiteral("neither"));
            ++table[row];
            if (djpegWarned && !oursWarned)
                ++onlyDjpeg[kindOf(theirs.reason)];
            if (oursWarned && !djpegWarned)
                ++onlyOurs[kindOf(mine.reason)];
        }
    }
    std::printf("%d files whose picture data ends in zeros, made of %lld encoders' files\n", tails, qlonglong(files.size()));
    for (const char *row : {"both", "only djpeg", "only ours", "neither"})
        std::printf("  %-12s %5d\n", row, table.value(QString::fromLatin1(row)));
    printByWords("only djpeg warned, by djpeg's words", onlyDjpeg);
    printByWords("only ours warned, by our words", onlyOurs);
    std::printf("called whole though djpeg's picture lost 8 blocks or more: %lld (goal 0); the most blocks lost "
                "by a file called whole: %d\n",
                qlonglong(wholeButLost.size()), worstLost);
    for (const QString &each : wholeButLost)
        std::printf("  %s\n", qPrintable(each));
    std::printf("%d files padded with zeros before the end marker (1 byte to 1 MiB): ours calls %lld damaged "
                "(goal 0)\n",
                paddings, qlonglong(paddingDamaged.size()));
    for (const QString &each : paddingDamaged)
        std::printf("  %s\n", qPrintable(each));
    printBreaches(breaches);
    return wholeButLost.isEmpty() && paddingDamaged.isEmpty() && breaches.threaded == 0 && breaches.turned == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() >= 4 && arguments.at(0) == QLatin1String("mutants"))
        return mutants(arguments.at(1), arguments.at(2).toInt(), arguments.mid(3));
    if (arguments.size() >= 2 && arguments.at(0) == QLatin1String("corpus"))
        return corpus(arguments.mid(1));
    if (arguments.size() >= 3 && arguments.at(0) == QLatin1String("zerotails"))
        return zeroTails(arguments.at(1), arguments.mid(2));
    std::fprintf(stderr, "usage: bench_jpegdamage mutants DIR COUNT FILE... | corpus FILE... | zerotails DIR FILE...\n");
    return 2;
}
