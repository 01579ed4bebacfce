/*
 * Tests HighDensityPixmap in two parts. twinPath derives the name of the double-resolution
 * picture. load picks between a picture and its twin by the screen's ratio, and reports which one
 * it took and the device pixel ratio set on the pixmap. The file cases write real PNGs into a
 * temporary folder, and the last case loads a picture compiled into the resources.
 */
#include "core/highdensitypixmap.h"
#include "common/testregistry.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes an opaque white square of the given side as PNG. It returns false when saving fails,
// which every caller checks with QVERIFY.
bool writePicture(const QString &path, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image.save(path, "png");
}

} // namespace

class HighDensityPixmapTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin down that @2x goes before the last dot of the file name only. A dot in a folder
    // is ignored, and the leading dot of a hidden file is not a suffix. A name without a dot, even
    // an empty one, just gets @2x appended.
    void twinPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("resource") << ":/res/icons/common/other/loading72.png"
                                  << ":/res/icons/common/other/loading72@2x.png";
        QTest::newRow("dotted folder") << "/tmp/icons.v2/loading.png" << "/tmp/icons.v2/loading@2x.png";
        QTest::newRow("two suffixes") << "/tmp/loading.tar.png" << "/tmp/loading.tar@2x.png";
        QTest::newRow("no suffix in a dotted folder") << "/tmp/icons.v2/loading" << "/tmp/icons.v2/loading@2x";
        QTest::newRow("hidden file") << "/tmp/.loading" << "/tmp/.loading@2x";
        QTest::newRow("hidden file with suffix") << "/tmp/.loading.png" << "/tmp/.loading@2x.png";
        QTest::newRow("bare name") << "edit16.png" << "edit16@2x.png";
        QTest::newRow("empty") << "" << "@2x";
    }
    void twinPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(HighDensityPixmap::twinPath(path), expected);
    }

    // Worked values: up to 1.0009 the 16-pixel picture is kept with ratio 1.0. From 1.001 the
    // 32-pixel twin is taken, marked 2.0 up to 1.998. At 1.999 and 3.0 it carries the screen ratio
    // itself.
    void screenRatioChoosesThePicture_data()
    {
        QTest::addColumn<qreal>("screenRatio");
        QTest::addColumn<bool>("twin");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<qreal>("marked");
        QTest::newRow("0.75") << 0.75 << false << 16 << 1.0;
        QTest::newRow("1.0") << 1.0 << false << 16 << 1.0;
        QTest::newRow("1.0009") << 1.0009 << false << 16 << 1.0;
        QTest::newRow("1.001") << 1.001 << true << 32 << 2.0;
        QTest::newRow("1.5") << 1.5 << true << 32 << 2.0;
        QTest::newRow("1.998") << 1.998 << true << 32 << 2.0;
        QTest::newRow("1.999") << 1.999 << true << 32 << 1.999;
        QTest::newRow("3.0") << 3.0 << true << 32 << 3.0;
    }
    void screenRatioChoosesThePicture()
    {
        QFETCH(qreal, screenRatio);
        QFETCH(bool, twin);
        QFETCH(int, pixels);
        QFETCH(qreal, marked);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A dotted folder, so that a twin named at the wrong dot would not be found.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("icons.v2")));
        const QString path = dir.filePath(QStringLiteral("icons.v2/edit.png"));
        QVERIFY(writePicture(path, 16));
        QVERIFY(writePicture(dir.filePath(QStringLiteral("icons.v2/edit@2x.png")), 32));

        const HighDensityPixmap::Loaded loaded = HighDensityPixmap::load(path, screenRatio);
        QCOMPARE(loaded.twin, twin);
        QCOMPARE(loaded.pixmap.width(), pixels);
        QCOMPARE(loaded.pixmap.devicePixelRatio(), marked);
    }

    void missingTwinFallsBackToThePicture_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("picture only") << true;
        QTest::newRow("neither") << false;
    }
    void missingTwinFallsBackToThePicture()
    {
        QFETCH(bool, withPicture);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("only.one.png"));
        if (withPicture)
            QVERIFY(writePicture(path, 16));

        const HighDensityPixmap::Loaded loaded = HighDensityPixmap::load(path, 2.0);
        QVERIFY(!loaded.twin);
        QCOMPARE(loaded.pixmap.isNull(), !withPicture);
        if (withPicture) {
            QCOMPARE(loaded.pixmap.width(), 16);
            QCOMPARE(loaded.pixmap.devicePixelRatio(), 1.0);
        }
    }

    void compiledInPicturePerRatio_data()
    {
        QTest::addColumn<qreal>("screenRatio");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<qreal>("marked");
        QTest::newRow("1.0") << 1.0 << 72 << 1.0;
        // 1.0005 stays below the point where the twin is taken, like 1.0009 in the file case.
        QTest::newRow("just above 1") << 1.0005 << 72 << 1.0;
        QTest::newRow("1.25") << 1.25 << 144 << 2.0;
        QTest::newRow("2.0") << 2.0 << 144 << 2.0;
        QTest::newRow("2.5") << 2.5 << 144 << 2.5;
    }
    void compiledInPicturePerRatio()
    {
        QFETCH(qreal, screenRatio);
        QFETCH(int, pixels);
        QFETCH(qreal, marked);
        const QString path = QStringLiteral(":/res/icons/common/other/loading72.png");
        const HighDensityPixmap::Loaded loaded = HighDensityPixmap::load(path, screenRatio);
        QCOMPARE(loaded.twin, pixels == 144);
        QCOMPARE(loaded.pixmap.width(), pixels);
        QCOMPARE(loaded.pixmap.devicePixelRatio(), marked);
        if (loaded.twin) {
            // The logical side is the twin's 144 pixels over the mark. That gives 72 at a mark of
            // 2.0, and 57.6 at 2.5, where the picture is drawn smaller.
            const qreal side = 72 * 2.0 / marked;
            QCOMPARE(loaded.pixmap.deviceIndependentSize(), QSizeF(side, side));
        }
    }
};

LUMENO_TEST(HighDensityPixmapTest)
#include "highdensitypixmaptest.moc"
