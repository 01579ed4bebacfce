#include "common/fixtures.h"
#include "common/testregistry.h"
#include "model/documents/image.h"
#include "model/documents/imagecreator.h"
#include "model/media/video/firstvideoframe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Whether FFmpeg's decoding library is mapped into this process.
bool videoDecoderMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/libavcodec.so");
}

// Taken before main(), when only the libraries the program links are there.
const bool mappedAtStart = videoDecoderMapped();

} // namespace

// FFmpeg and its codecs are loaded by the first video that is read, not at start: opening
// pictures never loads them.
class VideoDecoderLoadingTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Linked, the library would be there from the start, before any test ran.
        QVERIFY2(!mappedAtStart, "FFmpeg is loaded with the program, not on first use");
        if (videoDecoderMapped())
            QSKIP("another test in this process has loaded FFmpeg already");
    }

    void picturesLeaveTheDecoderUnloaded()
    {
        const QString path = m_dir.filePath(QStringLiteral("still.png"));
        QVERIFY(Fixtures::solidImage(64, 48, Qt::darkGreen).save(path));
        const std::shared_ptr<Image> image = ImageCreator::createImage(path);
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(64, 48));
        QVERIFY(!videoDecoderMapped());
    }

    void firstVideoLoadsTheDecoder()
    {
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        const QString path = m_dir.filePath(QStringLiteral("clip.mkv"));
        QVERIFY(Fixtures::makeVideo(path, QStringLiteral("testsrc=s=64x48:r=10:d=0.3"),
                                    {"-c:v", "ffv1", "-pix_fmt", "yuv420p"}));
        QCOMPARE(videoFrameSize(path.toStdString()), QSize(64, 48));
        QVERIFY(videoDecoderMapped());
        QCOMPARE(firstVideoFrame(path.toStdString(), 0).size(), QSize(64, 48));
    }
};

LUMENO_TEST(VideoDecoderLoadingTest)
#include "videolibraryloadingtest.moc"
