/*
 * Checks how damaged and unreadable pictures are opened, edited and saved. initTestCase writes all
 * the input files once into a temporary directory: truncated PNG and JPEG copies of noisy images,
 * JPEGs cut off where their scan data starts, and a text file named as a JPEG. Each data row then
 * builds its own Core with scoped settings and opens one file through open(). It checks either the
 * partial display with its message and the refused rotation, a save that leaves the file's bytes
 * untouched, or the placeholder shown for a JPEG with no picture data.
 */
#include "app/core.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "viewing/imageviewerv2.h"
#include "viewing/viewerwidget.h"
#include "window/mw.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "shownmessages.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// A damaged picture shows what decoded of it, with a message that says so, and refuses edits; a
// save of a file that could not be read, whole or at all, never reports success.
class DamagedFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Files are addressed by name only, always inside m_dir.
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // Waits first for the model's loader to go idle, then for the core to report this file as
    // current. Both are retried, so callers can inspect the viewer straight after.
    static void open(Core &core, const QString &file)
    {
        core.loadPath(file);
        QTRY_VERIFY(!core.model()->isLoaderBusy());
        QTRY_COMPARE(core.currentFilePath(), file);
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
        const auto encoded = [](QSize size, const char *format) {
            // JPEGs are encoded at quality 90; every other format gets -1.
            return Fixtures::encoded(Fixtures::noisyImage(size.width(), size.height()), format,
                                     qstrcmp(format, "jpg") == 0 ? 90 : -1);
        };
        // Interrupted downloads: the first half or 60 % of the file, or a JPEG's headers alone.
        const QByteArray png = encoded(QSize(400, 300), "png");
        // For a PNG of, say, 10000 bytes, only the first 5000 are written.
        QVERIFY(Fixtures::writeFile(path("cut.png"), png.left(png.size() / 2)));
        const QByteArray jpeg = encoded(QSize(400, 300), "jpg");
        QVERIFY(Fixtures::writeFile(path("cut.jpg"), jpeg.left(jpeg.size() * 6 / 10)));
        // Keeps every byte before the position jpegScanDataStart returns, so headers remain and no
        // scan data does.
        QVERIFY(Fixtures::writeFile(path("headers.jpg"), jpeg.left(Fixtures::jpegScanDataStart(jpeg))));
        // Shown reduced, decoded by the threaded decoder where cores are idle.
        const QByteArray big = encoded(QSize(3000, 2000), "jpg");
        QVERIFY(Fixtures::writeFile(path("big-cut.jpg"), big.left(big.size() * 6 / 10)));
        QVERIFY(Fixtures::writeFile(path("big-headers.jpg"), big.left(Fixtures::jpegScanDataStart(big))));
        // Six bytes of text under a .jpg name, so nothing in it decodes as a picture.
        QVERIFY(Fixtures::writeFile(path("notimage.jpg"), "hello\n"));
    }

    void partShownWithAMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("png") << "cut.png" << QSize(400, 300);
        QTest::newRow("jpeg") << "cut.jpg" << QSize(400, 300);
        QTest::newRow("big jpeg") << "big-cut.jpg" << QSize(3000, 2000);
    }
    void partShownWithAMessage()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString file = m_dir.filePath(name);
        open(core, file);
        MW *window = core.mainWindow();
        // The expected size is the full encoded size, not a smaller one matching the truncated
        // data.
        QTRY_COMPARE(window->viewerWidget()->imageViewer()->sourceSize(), size);
        // An empty placeholder means a picture is shown rather than the sign for one that cannot
        // be read.
        QVERIFY(window->viewerWidget()->placeholderText().isEmpty());
        QString shown = shownMessages(*window);
        QVERIFY2(shown.contains(name + QStringLiteral(" is damaged")), qPrintable(shown));

        // The rotation stands for any edit; it must be refused with the message checked next.
        emit actions.rotateRight();
        shown = shownMessages(*window);
        QVERIFY2(shown.contains(QStringLiteral("Cannot edit %1: the file is damaged.").arg(name)),
                 qPrintable(shown));
        // Neither the image nor the model's list of edited files may record the refused rotation.
        QVERIFY(!core.model()->fetchImage(file)->isEdited());
        QVERIFY(core.model()->editedFiles().isEmpty());
    }

    void saveNeverReportsSuccessForAnUnreadFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("undecodable") << "notimage.jpg";
        QTest::newRow("damaged") << "cut.png";
        QTest::newRow("damaged jpeg") << "cut.jpg";
        QTest::newRow("jpeg without picture data") << "headers.jpg";
        QTest::newRow("big damaged jpeg") << "big-cut.jpg";
        QTest::newRow("big jpeg without picture data") << "big-headers.jpg";
    }
    void saveNeverReportsSuccessForAnUnreadFile()
    {
        QFETCH(QString, name);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString file = m_dir.filePath(name);
        // Read before opening, so the final comparison proves the save wrote nothing.
        const QByteArray before = Fixtures::readFile(file);
        open(core, file);
        // A turn first: refused, so that the save has no edit to write either.
        emit actions.rotateRight();
        emit actions.save();
        const QString shown = shownMessages(*core.mainWindow());
        QVERIFY2(!shown.contains(QStringLiteral("File saved.")), qPrintable(shown));
        // Besides avoiding the success message, the save must say there is nothing to save.
        QVERIFY2(shown.contains(QStringLiteral("Nothing to save")), qPrintable(shown));
        QCOMPARE(Fixtures::readFile(file), before);
    }

    // A JPEG with no picture data shows the sign of a picture that cannot be read.
    void noPictureDataShowsTheBrokenSign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("small") << "headers.jpg";
        QTest::newRow("big") << "big-headers.jpg";
    }
    void noPictureDataShowsTheBrokenSign()
    {
        QFETCH(QString, name);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        open(core, m_dir.filePath(name));
        // Retried until the decode has run and the viewer has put up its placeholder text.
        QTRY_VERIFY(!core.mainWindow()->viewerWidget()->placeholderText().isEmpty());
    }
};

LUMENO_TEST(DamagedFilesTest)
#include "damagedfilestest.moc"
