/*
 * Checks the file-path helpers: HEIF and camera-RAW suffix detection, agreement between
 * isRawSuffix and the media classification's rawCameraSuffixes list, the supported-image check on
 * real files, and uniqueFileName's numbering. Each slot ending in _data builds a table, and QTest
 * runs the slot of the same name once per row, reading the columns with QFETCH. The file checks
 * build their inputs inside a QTemporaryDir, which is removed when the test ends.
 */
#include "model/files/fileutils.h"
#include "model/media/mediafileinfo.h"
#include "common/fixtures.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class FileUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void suffixTests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("heif");
        QTest::addColumn<bool>("raw");
        // Matching ignores letter case and looks only at the last suffix of the file name, so
        // "c.tar.cr3" counts as RAW.
        QTest::newRow("heic") << "/a/b.heic" << true << false;
        QTest::newRow("HEIF upper") << "b.HEIF" << true << false;
        QTest::newRow("heics") << "b.heics" << true << false;
        QTest::newRow("heifs") << "b.heifs" << true << false;
        QTest::newRow("hif") << "b.hif" << true << false;
        QTest::newRow("NEF upper") << "/x/DSC_1.NEF" << false << true;
        QTest::newRow("cr3") << "c.tar.cr3" << false << true;
        QTest::newRow("mrw") << "c.mrw" << false << true;
        QTest::newRow("x3f") << "c.x3f" << false << true;
        QTest::newRow("dng") << "c.Dng" << false << true;
        QTest::newRow("tif") << "c.tif" << false << false;
        // A suffix on a folder does not count, and a bare name equal to a suffix ("heic") has no
        // suffix at all.
        QTest::newRow("suffix only in folder") << "/raw.nef/file" << false << false;
        QTest::newRow("name without suffix") << "heic" << false << false;
    }
    void suffixTests()
    {
        QFETCH(QString, path);
        QFETCH(bool, heif);
        QFETCH(bool, raw);
        QCOMPARE(isHeifSuffix(path), heif);
        QCOMPARE(isRawSuffix(path), raw);
    }

    // The file helpers and the file classification answer from the same list: every camera-RAW
    // suffix the classification knows is one here too, in any letter case.
    void rawSuffixesMatchTheClassification_data()
    {
        QTest::addColumn<QString>("suffix");
        // One row per known RAW suffix, named after the suffix itself.
        for (const QString &suffix : rawCameraSuffixes)
            QTest::newRow(qPrintable(suffix)) << suffix;
    }
    void rawSuffixesMatchTheClassification()
    {
        QFETCH(QString, suffix);
        // Each suffix must pass in lower and upper case, and isRawCameraFile must agree on the
        // upper-case form.
        QVERIFY(isRawSuffix("/photos/a." + suffix));
        QVERIFY(isRawSuffix("/photos/a." + suffix.toUpper()));
        QVERIFY(isRawCameraFile("/photos/a." + suffix.toUpper()));
    }

    void supportedImageFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // PNG data under a ".dat" name must be accepted, so this file cannot pass on its name.
        const QString png = dir.filePath(QStringLiteral("picture.dat"));
        QVERIFY(Fixtures::patternImage(8, 8).save(png, "PNG"));
        const QString text = dir.filePath(QStringLiteral("notes.txt"));
        QVERIFY(Fixtures::writeFile(text, "just words\n"));
        const QString raw = dir.filePath(QStringLiteral("DSC_0001.NEF"));
        // The RAW and HEIF files hold only 64 'x' bytes, so they must be accepted by suffix
        // without any readable image data.
        QVERIFY(Fixtures::writeFile(raw, QByteArray(64, 'x')));
        const QString heif = dir.filePath(QStringLiteral("photo.hif"));
        QVERIFY(Fixtures::writeFile(heif, QByteArray(64, 'x')));

        QVERIFY(isSupportedImageFile(png));
        QVERIFY(isSupportedImageFile(raw));
        QVERIFY(isSupportedImageFile(heif));
        // A text file, a path that does not exist and a folder must all be rejected.
        QVERIFY(!isSupportedImageFile(text));
        QVERIFY(!isSupportedImageFile(dir.filePath(QStringLiteral("missing.txt"))));
        QVERIFY(!isSupportedImageFile(dir.path()));
    }

    void uniqueFileNameCounts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << "a.jpg" << QStringList{"b.jpg"} << "a.jpg";
        // "_N" goes before the last dot and N is the lowest free number from 1: with a.jpg and
        // a_2.jpg present, "gap" expects a_1.jpg. A name with no dot gets "_N" at its end.
        QTest::newRow("taken") << "a.jpg" << QStringList{"a.jpg"} << "a_1.jpg";
        QTest::newRow("taken twice") << "a.jpg" << QStringList{"a.jpg", "a_1.jpg"} << "a_2.jpg";
        QTest::newRow("gap") << "a.jpg" << QStringList{"a.jpg", "a_2.jpg"} << "a_1.jpg";
        QTest::newRow("last dot") << "a.b.png" << QStringList{"a.b.png"} << "a.b_1.png";
        QTest::newRow("no dot free") << "notes" << QStringList{} << "notes";
        QTest::newRow("no dot taken") << "notes" << QStringList{"notes"} << "notes_1";
        // A folder with the wanted name counts as taken, just like a file.
        QTest::newRow("folder of that name") << "shots" << QStringList{"shots/"} << "shots_1";
    }
    void uniqueFileNameCounts()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        // Percent signs in the folder name must come through unchanged.
        const QString folder = tmp.filePath(QStringLiteral("in %1 %2"));
        QVERIFY(QDir().mkpath(folder));
        for (const QString &entry : existing) {
            // A trailing slash marks an entry to create as a folder rather than a file.
            if (entry.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(folder).mkdir(entry.chopped(1)));
            else
                QVERIFY(Fixtures::writeFile(folder + QLatin1Char('/') + entry, "x"));
        }
        // The result must be the folder path, a slash and the free name.
        QCOMPARE(uniqueFileName(name, folder), folder + QLatin1Char('/') + expected);
    }
};

LUMENO_TEST(FileUtilsTest)
#include "fileutilstest.moc"
