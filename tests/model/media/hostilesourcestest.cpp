#include "common/cputime.h"
#include "common/fixtures.h"
#include "common/specialfiles.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/documents/imageanimated.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/documents/pdf.h"
#include "model/documents/video.h"
#include "model/media/video/firstvideoframe.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/mediafileinfo.h"
#include "model/media/regularfile.h"
#include "model/thumbnails/thumbnail.h"
#include "model/thumbnails/thumbnailmaker.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A thumbnail made afresh, without the disk cache.
std::shared_ptr<Thumbnail> freshThumbnail(const QString &path, int size)
{
    return ThumbnailMaker::makeThumbnail(nullptr, path, size, false, true, 1.0,
        MediaKinds::fromSettings());
}

std::string native(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// Where the segment with the given marker starts in a JPEG (0xc0 baseline frame header, 0xc2
// progressive one, 0xda the first scan), walking the segments from the start; -1 when none.
int segmentAt(const QByteArray &jpeg, quint8 wanted)
{
    int at = 2;
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xff) {
        const quint8 marker = quint8(jpeg[at + 1]);
        if (marker == wanted)
            return at;
        if (marker == 0xda)
            return -1;
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return -1;
}

// A small real JPEG whose frame header is made to declare width x height, cut short a few
// bytes into its first scan: most of the declared picture has no data at all.
QByteArray jpegDeclaring(int width, int height, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(Fixtures::patternImage(32, 32)))
        return {};
    // The frame header: marker, length, sample precision, then height and width.
    const int frame = segmentAt(bytes, progressive ? 0xc2 : 0xc0);
    const int scan = segmentAt(bytes, 0xda);
    if (frame < 0 || scan < 0)
        return {};
    qToBigEndian<quint16>(quint16(height), bytes.data() + frame + 5);
    qToBigEndian<quint16>(quint16(width), bytes.data() + frame + 7);
    return bytes.left(scan + 64);
}

// The ways into the readers that a file named by a user or found in a folder takes.
enum class EntryPoint {
    Document,
    StaticDocument,
    AnimatedDocument,
    PdfDocument,
    VideoDocument,
    FileInfo,
    Thumbnail,
    VideoFrame,
};

// Runs one entry point on path and says what came out when it is not the clean failure value.
QString refusalFault(EntryPoint entry, const QString &path)
{
    switch (entry) {
    case EntryPoint::Document:
        return ImageCreator::createImage(path) ? QStringLiteral("a document was made") : QString();
    case EntryPoint::StaticDocument: {
        ImageStatic document(path);
        document.load();
        const bool empty = document.size().isEmpty() && document.currentImage()->isNull();
        return empty ? QString() : QStringLiteral("a picture");
    }
    case EntryPoint::AnimatedDocument: {
        ImageAnimated document(path);
        document.load();
        if (!document.size().isEmpty() || !document.currentImage()->isNull()
            || !document.createPixmap()->isNull())
            return QStringLiteral("a picture");
        return {};
    }
    case EntryPoint::PdfDocument: {
        Pdf document(path);
        document.load();
        return document.currentImage() ? QStringLiteral("a page") : QString();
    }
    case EntryPoint::VideoDocument: {
        Video document(path);
        document.load();
        return document.currentImage() ? QStringLiteral("a frame") : QString();
    }
    case EntryPoint::FileInfo: {
        MediaFileInfo info(path);
        if (info.type() != DocumentKind::None)
            return QStringLiteral("a kind");
        if (info.exifTransformation() != 0 || info.exifSummary().size() != 4)
            return QStringLiteral("metadata");
        if (MediaFileInfo::isAnimatedPng(path) || MediaFileInfo::isAnimatedWebp(path))
            return QStringLiteral("an animation");
        return {};
    }
    case EntryPoint::Thumbnail: {
        const auto thumbnail = freshThumbnail(path, 128);
        return thumbnail && thumbnail->pixmap()->isNull() ? QString() : QStringLiteral("a thumbnail");
    }
    case EntryPoint::VideoFrame:
        if (!firstVideoFrame(native(path), -1).isNull())
            return QStringLiteral("a frame");
        if (videoFrameSize(native(path)) != QSize(-1, -1))
            return QStringLiteral("a frame size");
        return {};
    }
    return QStringLiteral("unknown entry point");
}

const QList<QPair<const char *, EntryPoint>> kEntryPoints = {
    {"document", EntryPoint::Document},
    {"still document", EntryPoint::StaticDocument},
    {"animated document", EntryPoint::AnimatedDocument},
    {"pdf document", EntryPoint::PdfDocument},
    {"video document", EntryPoint::VideoDocument},
    {"file info", EntryPoint::FileInfo},
    {"thumbnail", EntryPoint::Thumbnail},
    {"video frame", EntryPoint::VideoFrame},
};

} // namespace

class HostileSourcesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<ScopedSettings>();
        QVERIFY((*m_settings)->videoPlayback());
        QVERIFY((*m_settings)->pdfSupport());
        ImageReaderLimits::apply();
    }

    void cleanupTestCase() { m_settings.reset(); }

    // A FIFO waits in open() until a writer comes, and a device may never end: whatever its
    // name, every reader refuses it, promptly and with the clean failure value, and says so.
    void nonRegularSourcesAreRefusedPromptly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("linkTarget");
        QTest::addColumn<int>("entry");
        struct Source {
            const char *name;
            const char *linkTarget; // empty: the FIFO itself; "fifo": a link to a FIFO
        };
        const QList<Source> sources = {
            {"x.jpg", ""}, {"x.png", ""}, {"x.mp4", ""}, {"x.pdf", ""},
            {"linked.jpg", "fifo"}, {"device.jpg", "/dev/zero"},
        };
        for (const Source &source : sources) {
            for (const auto &[entryName, entry] : kEntryPoints)
                QTest::addRow("%s, %s", source.name, entryName)
                    << QString::fromLatin1(source.name) << QString::fromLatin1(source.linkTarget)
                    << int(entry);
        }
    }
    void nonRegularSourcesAreRefusedPromptly()
    {
        QFETCH(QString, name);
        QFETCH(QString, linkTarget);
        QFETCH(int, entry);
        const QString source = path(name);
        QFile::remove(source);
        QStringList fifos;
        if (linkTarget.isEmpty()) {
            QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
            fifos << source;
        } else if (linkTarget == QLatin1String("fifo")) {
            const QString fifo = path(QStringLiteral("target.fifo"));
            QFile::remove(fifo);
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            QVERIFY(QFile::link(fifo, source));
            fifos << fifo;
        } else {
            QVERIFY(QFile::link(linkTarget, source));
        }
        // Each refusal is said, with the name the reader was given.
        const QRegularExpression said(QRegularExpression::escape(name) + ".*not a regular file");
        QTest::ignoreMessage(QtWarningMsg, said);
        QString fault;
        QVERIFY2(finishesPromptly([&] { fault = refusalFault(EntryPoint(entry), source); }, fifos),
                 "a reader waited on the source");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The refusal comes from the file's type, not its name or the way to it: regular files
    // reached through a link still read.
    void linksToRegularFilesStillRead()
    {
        const QString target = path("real.jpg");
        QVERIFY(Fixtures::patternImage(64, 48).save(target, "jpg", 90));
        const QString link = path("link-to-real.jpg");
        QFile::remove(link);
        QVERIFY(QFile::link(target, link));
        QVERIFY(isRegularFile(link));
        const int fd = openRegularFile(link);
        QVERIFY(fd >= 0);
        ::close(fd);
        const auto document = ImageCreator::createImage(link);
        QVERIFY(document);
        QCOMPARE(document->size(), QSize(64, 48));
        const auto thumbnail = freshThumbnail(link, 32);
        QCOMPARE(thumbnail->pixmap()->size(), QSize(32, 24));
    }

    void regularFileHelpers_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("regular");
        QTest::newRow("folder") << QStringLiteral(".") << false;
        QTest::newRow("missing") << QStringLiteral("missing.jpg") << false;
        QTest::newRow("empty name") << QString() << false;
        QTest::newRow("device") << QStringLiteral("/dev/null") << false;
        QTest::newRow("regular") << QStringLiteral("plain.bin") << true;
    }
    void regularFileHelpers()
    {
        QFETCH(QString, target);
        QFETCH(bool, regular);
        QVERIFY(Fixtures::writeFile(path("plain.bin"), "bytes"));
        const bool asGiven = target.isEmpty() || target.startsWith(QLatin1Char('/'));
        const QString full = asGiven ? target : path(target);
        QCOMPARE(isRegularFile(full), regular);
        const int fd = openRegularFile(full);
        QCOMPARE(fd >= 0, regular);
        if (fd >= 0) {
            QCOMPARE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
            ::close(fd);
        }
    }

    // One rule for every reader: a picture whose 32-bit form would pass the allocation limit.
    void declaredSizeLimit_data()
    {
        QTest::addColumn<QSize>("declared");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("24 megapixel photo") << QSize(6000, 4000) << true;
        QTest::newRow("exactly at the limit") << QSize(16384, 16384) << true;
        QTest::newRow("one column over") << QSize(16385, 16384) << false;
        QTest::newRow("65000 square") << QSize(65000, 65000) << false;
        QTest::newRow("long strip") << QSize(65535, 1) << true;
        QTest::newRow("not declared") << QSize() << true;
        QTest::newRow("empty") << QSize(0, 0) << true;
    }
    void declaredSizeLimit()
    {
        QFETCH(QSize, declared);
        QFETCH(bool, allowed);
        QCOMPARE(ImageReaderLimits::allowsDeclaredSize(declared), allowed);
    }

    // A few bytes declaring 65000 x 65000 would keep the decoder walking rows that do not exist
    // for seconds (baseline) to minutes (progressive), even for a reduced read: every reader
    // refuses such a source before decoding, and says so.
    void hugeDeclaredPicturesAreRefusedUnread_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<int>("entry");
        for (const bool progressive : {false, true}) {
            for (const EntryPoint entry :
                 {EntryPoint::Document, EntryPoint::FileInfo, EntryPoint::Thumbnail})
                QTest::addRow("%s, %s", progressive ? "progressive" : "baseline",
                              entry == EntryPoint::Document   ? "document"
                              : entry == EntryPoint::FileInfo ? "orientation"
                                                              : "thumbnail")
                    << progressive << int(entry);
        }
    }
    void hugeDeclaredPicturesAreRefusedUnread()
    {
        QFETCH(bool, progressive);
        QFETCH(int, entry);
        const QByteArray bytes = jpegDeclaring(65000, 65000, progressive);
        QVERIFY(!bytes.isEmpty());
        const QString source = path(progressive ? "huge-progressive.jpg" : "huge-baseline.jpg");
        QVERIFY(Fixtures::writeFile(source, bytes));
        QCOMPARE(QImageReader(source).size(), QSize(65000, 65000));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("huge-.*\\.jpg.*65000 x 65000"));
        const qint64 cpuBefore = processCpuMs();
        switch (EntryPoint(entry)) {
        case EntryPoint::Document: {
            const auto document = ImageCreator::createImage(source);
            QVERIFY(document);
            QCOMPARE(int(document->type()), int(DocumentKind::StillImage));
            QCOMPARE(document->size(), QSize(0, 0));
            break;
        }
        case EntryPoint::FileInfo: {
            const MediaFileInfo info(source);
            QCOMPARE(info.type(), DocumentKind::StillImage);
            QCOMPARE(info.exifTransformation(), 0);
            break;
        }
        default: {
            const auto thumbnail = freshThumbnail(source, 128);
            QVERIFY(thumbnail);
            QVERIFY(thumbnail->pixmap()->isNull());
            break;
        }
        }
        // Refused from the header alone: no time spent on the declared rows.
        const qint64 cpuSpent = processCpuMs() - cpuBefore;
        QVERIFY2(cpuSpent < 3000, qPrintable(QString::number(cpuSpent) + " ms of CPU"));
    }

    // The limit leaves real photos alone, in every reader, the huge-page JPEG path included.
    void bigPhotosStillRead()
    {
        const QString source = path("photo-6000x4000.jpg");
        QVERIFY(Fixtures::solidImage(6000, 4000, Qt::darkCyan).save(source, "jpg", 80));
        const auto document = ImageCreator::createImage(source);
        QVERIFY(document);
        QCOMPARE(document->size(), QSize(6000, 4000));
        const QColor corner = document->currentImage()->pixel(5999, 3999);
        QVERIFY(qAbs(corner.green() - QColor(Qt::darkCyan).green()) <= 4);
        const auto thumbnail = freshThumbnail(source, 300);
        QCOMPARE(thumbnail->pixmap()->size(), QSize(300, 200));
        QCOMPARE(thumbnail->label(), QStringLiteral("6000x4000"));
    }
};

LUMENO_TEST(HostileSourcesTest)

#include "hostilesourcestest.moc"
