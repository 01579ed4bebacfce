#include "common/fixtures.h"
#include "common/programrun.h"
#include "common/runningwindowmanager.h"
#include "common/testregistry.h"
#include "common/trailerfixtures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

#include <sys/stat.h>

// The whole program under a real X server and window manager, with the built-in keys, edited with
// real keys and the mouse: a picture turned and saved over its file (Ctrl+S), then cropped with a
// drawn selection and saved under a new name through the File menu's Save As entry.
class ProgramEditTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    std::unique_ptr<RunningWindowManager> m_manager;

    static QString runXdotool(const QStringList &arguments)
    {
        return ProgramRun::xdotool(arguments);
    }

    static bool waitUntil(const std::function<bool()> &check)
    {
        return ProgramRun::waitUntil(check, 30000);
    }

    static bool samePixels(const QImage &a, const QImage &b)
    {
        return !a.isNull()
               && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
    }

    // The same picture up to what an encode loses: the colour values differ by 6 on average at
    // the most.
    static bool closeTo(const QImage &a, const QImage &b)
    {
        if (a.isNull() || a.size() != b.size())
            return false;
        const QImage x = a.convertToFormat(QImage::Format_RGB32);
        const QImage y = b.convertToFormat(QImage::Format_RGB32);
        double sum = 0;
        for (int row = 0; row < x.height(); ++row) {
            const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
            const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
            for (int column = 0; column < x.width(); ++column)
                sum += std::abs(qRed(p[column]) - qRed(q[column])) + std::abs(qGreen(p[column]) - qGreen(q[column]))
                       + std::abs(qBlue(p[column]) - qBlue(q[column]));
        }
        return sum / (3.0 * x.width() * x.height()) <= 6;
    }

    // Starts the program on file in a private home (nothing of the user's is read or written, and
    // no other instance found) and gives its window the keyboard; the window's id, whose name
    // matches namePattern, or empty when none showed.
    QString start(ProgramRun::RunningProgram &run, const QString &file, const QString &namePattern)
    {
        const QProcessEnvironment env = ProgramRun::privateEnvironment(m_root.path());
        if (env.isEmpty())
            return {};
        if (!run.start(QCoreApplication::applicationDirPath() + QStringLiteral("/korvanelumeno"), {file}, env,
                       m_root.filePath("work"), 10000))
            return {};
        QString window;
        waitUntil([&] {
            window = runXdotool({"search", "--onlyvisible", "--name", namePattern})
                         .section(QLatin1Char('\n'), 0, 0);
            return !window.isEmpty();
        });
        if (!window.isEmpty()) {
            runXdotool({"windowactivate", "--sync", window});
            runXdotool({"mousemove", "--window", window, "40", "40"});
        }
        return window;
    }

    // Turns the shown picture with Ctrl+R once it is loaded and saves it with Ctrl+S: empty once
    // the file holds a picture of the size turned and the title no longer marks an edit, else
    // what went wrong.
    QString turnAndSave(const QString &window, const QString &file, QSize turned)
    {
        const auto title = [&] { return runXdotool({"getwindowname", window}); };
        if (!waitUntil([&] { return title().contains(QLatin1String(" x ")); }))
            return QStringLiteral("no picture shown: ") + title();
        runXdotool({"key", "ctrl+r"});
        if (!waitUntil([&] { return title().startsWith(QLatin1String("* ")); }))
            return QStringLiteral("no edit marked: ") + title();
        runXdotool({"key", "ctrl+s"});
        if (!waitUntil([&] { return QImageReader(file).size() == turned; }))
            return QStringLiteral("the file was not turned");
        if (!waitUntil([&] { return !title().startsWith(QLatin1String("* ")); }))
            return QStringLiteral("still marked as edited: ") + title();
        return {};
    }

    // Quits with the key: empty where the program ended with exit code 0 and no word from the
    // sanitizers, else what went wrong.
    static QByteArray quitCleanly(QProcess &run)
    {
        runXdotool({"key", "ctrl+q"});
        if (!run.waitForFinished(30000))
            return "the program did not quit";
        const QByteArray errors = run.readAllStandardError();
        if (errors.contains("AddressSanitizer") || errors.contains("runtime error"))
            return errors;
        return run.exitCode() == 0 ? QByteArray() : "exit code " + QByteArray::number(run.exitCode());
    }

private slots:
    void initTestCase()
    {
        START_WINDOW_MANAGER(m_manager);
    }

    void cleanupTestCase() { m_manager.reset(); }

    void rotateSaveCropSaveAs()
    {
        QVERIFY(m_root.isValid());
        const QString program = QCoreApplication::applicationDirPath()
                                + QStringLiteral("/korvanelumeno");
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));

        const QString pictures = m_root.filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(pictures));
        const QString photo = pictures + QStringLiteral("/photo.png");
        const QImage pattern = Fixtures::patternImage(300, 200);
        QVERIFY(pattern.save(photo));
        QVERIFY(Fixtures::patternImage(120, 80).save(pictures + QStringLiteral("/other.png")));
        QVERIFY(::chmod(QFile::encodeName(photo).constData(), 0640) == 0);
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(photo).constData(), &before) == 0);

        ProgramRun::RunningProgram started;
        QProcess &run = started.process();
        const QString window = start(started, photo, QStringLiteral("photo\\.png"));
        QVERIFY(!window.isEmpty());
        const auto title = [&] { return runXdotool({"getwindowname", window}); };

        // Turned, the title marks the edit; saved, the file holds the turned picture and is still
        // the same user's file with the same permissions.
        runXdotool({"key", "ctrl+r"});
        QVERIFY2(waitUntil([&] { return title().startsWith(QLatin1String("* ")); }),
                 qPrintable(title()));
        runXdotool({"key", "ctrl+s"});
        const QImage turned = pattern.transformed(QTransform().rotate(90));
        QVERIFY(waitUntil([&] { return samePixels(QImage(photo), turned); }));
        QVERIFY2(waitUntil([&] { return !title().startsWith(QLatin1String("* ")); }),
                 qPrintable(title()));
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(photo).constData(), &after) == 0);
        QCOMPARE(after.st_mode & 07777, mode_t(0640));
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);

        // Crop mode, a selection drawn across the middle of the picture, Enter: the picture is
        // cut in memory.
        // X events arrive in order: the crop tool is open before the pointer moves.
        runXdotool({"key", "x"});
        const QString geometry = runXdotool({"getwindowgeometry", "--shell", window});
        int width = 0;
        int height = 0;
        for (const QString &line : geometry.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("WIDTH=")))
                width = line.mid(6).toInt();
            if (line.startsWith(QLatin1String("HEIGHT=")))
                height = line.mid(7).toInt();
        }
        QVERIFY(width > 200 && height > 200);
        const int cx = width / 2;
        const int cy = height / 2;
        runXdotool({"mousemove", "--window", window, QString::number(cx - 40), QString::number(cy - 60)});
        runXdotool({"mousedown", "1"});
        for (int step = 1; step <= 4; ++step)
            runXdotool({"mousemove", "--window", window, QString::number(cx - 40 + 20 * step),
                        QString::number(cy - 60 + 30 * step)});
        runXdotool({"mouseup", "1"});
        runXdotool({"key", "Return"});
        QVERIFY2(waitUntil([&] { return title().startsWith(QLatin1String("* ")); }),
                 qPrintable(title()));

        // Saved as a new name in the folder: Save As has no key of its own, its File menu entry
        // opens the dialog (the bar's first title, its second entry); the file appears, is listed
        // and becomes current.
        runXdotool({"mousemove", "--window", window, "16", "10"});
        runXdotool({"click", "1"});
        runXdotool({"key", "Down", "Down", "Return"});
        QString dialog;
        QVERIFY(waitUntil([&] {
            dialog = runXdotool({"search", "--onlyvisible", "--name", "Save File"})
                         .section(QLatin1Char('\n'), 0, 0);
            return !dialog.isEmpty();
        }));
        // The dialog's name field has the focus as it opens; the keys go to the dialog only once
        // it has the keyboard (before, they would reach the window's shortcuts).
        runXdotool({"mousemove", "--window", dialog, "20", "20"});
        runXdotool({"windowfocus", "--sync", dialog});
        runXdotool({"type", "--delay", "30", "cropped.png"});
        runXdotool({"key", "Return"});
        const QString cropped = pictures + QStringLiteral("/cropped.png");
        QVERIFY(waitUntil([&] { return !QImage(cropped).isNull(); }));
        const QImage cut = QImage(cropped);
        QVERIFY2(cut.width() < turned.width() && cut.height() < turned.height()
                     && cut.width() > 10 && cut.height() > 10,
                 qPrintable(QStringLiteral("%1 x %2").arg(cut.width()).arg(cut.height())));
        // The cut is a piece of the turned picture, pixel for pixel.
        bool found = false;
        for (int y = 0; y + cut.height() <= turned.height() && !found; ++y)
            for (int x = 0; x + cut.width() <= turned.width() && !found; ++x)
                found = samePixels(turned.copy(x, y, cut.width(), cut.height()), cut);
        QVERIFY(found);
        QVERIFY(samePixels(QImage(photo), turned));
        runXdotool({"mousemove", "--window", window, "40", "40"});
        QVERIFY2(waitUntil([&] {
                     const QString now = title();
                     return now.contains(QLatin1String("cropped.png"))
                            && now.contains(QLatin1String("/3 ]"))
                            && !now.startsWith(QLatin1String("* "));
                 }),
                 qPrintable(title()));

        // Quitting with an unsaved edit asks first: Escape keeps the program and the edit, Enter
        // (Save) writes the edit and quits.
        const QImage cutTurned = cut.transformed(QTransform().rotate(90));
        runXdotool({"key", "ctrl+r"});
        QVERIFY2(waitUntil([&] { return title().startsWith(QLatin1String("* ")); }),
                 qPrintable(title()));
        const auto question = [&] {
            QString box;
            waitUntil([&] {
                box = runXdotool({"search", "--onlyvisible", "--name", "Unsaved edits"})
                          .section(QLatin1Char('\n'), 0, 0);
                return !box.isEmpty();
            });
            return box;
        };
        runXdotool({"key", "ctrl+q"});
        QString box = question();
        QVERIFY(!box.isEmpty());
        runXdotool({"mousemove", "--window", box, "20", "20"});
        runXdotool({"windowfocus", "--sync", box});
        runXdotool({"key", "Escape"});
        QVERIFY(waitUntil([&] {
            return runXdotool({"search", "--onlyvisible", "--name", "Unsaved edits"}).isEmpty();
        }));
        QVERIFY(!run.waitForFinished(500));
        QVERIFY(title().startsWith(QLatin1String("* ")));
        QVERIFY(samePixels(QImage(cropped), cut));
        runXdotool({"mousemove", "--window", window, "40", "40"});
        runXdotool({"key", "ctrl+q"});
        box = question();
        QVERIFY(!box.isEmpty());
        runXdotool({"mousemove", "--window", box, "20", "20"});
        runXdotool({"windowfocus", "--sync", box});
        runXdotool({"key", "Return"});
        QVERIFY(run.waitForFinished(30000));
        QVERIFY(samePixels(QImage(cropped), cutTurned));
        const QByteArray errors = run.readAllStandardError();
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error"),
                 errors.constData());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
    }

    // A camera JPEG turned with the key and saved keeps its metadata and every pixel. A picture
    // of whole blocks turns without loss: the file's pixels are those of jpegtran's turn, and
    // the save has nothing to say. One that is not (203 x 131) is encoded again whole, and the
    // save says so (as the program's log shows it; the message is drawn inside the window).
    void turnedJpegKeepsItsMetadata_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("lossless");
        QTest::newRow("whole blocks") << QSize(320, 240) << true;
        QTest::newRow("203x131") << QSize(203, 131) << false;
    }
    void turnedJpegKeepsItsMetadata()
    {
        QFETCH(QSize, size);
        QFETCH(bool, lossless);
        REQUIRE_TOOL(QStringLiteral("convert"));
        REQUIRE_TOOL(QStringLiteral("exiv2"));
        REQUIRE_TOOL(QStringLiteral("jpegtran"));
        QVERIFY(m_root.isValid());
        const QString pictures = m_root.filePath(QStringLiteral("camera-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(pictures));
        const QString base = m_root.filePath(QStringLiteral("base.png"));
        const QString photo = pictures + QStringLiteral("/camera.jpg");
        const QString peer = m_root.filePath(QStringLiteral("peer.jpg"));
        const QImage pattern = Fixtures::patternImage(size.width(), size.height());
        QVERIFY(pattern.save(base));
        QVERIFY(Fixtures::runTool("convert", {base, "-sampling-factor", "2x2", "-quality", "90", photo}));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", "-M",
                                            "set Iptc.Application2.Caption A harbour at dawn", photo}));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-copy", "all", "-outfile", peer, photo}));

        ProgramRun::RunningProgram started;
        QProcess &run = started.process();
        const QString window = start(started, photo, QStringLiteral("camera\\.jpg"));
        QVERIFY(!window.isEmpty());
        const QString saved = turnAndSave(window, photo, size.transposed());
        QVERIFY2(saved.isEmpty(), qPrintable(saved));
        QProcess exiv2;
        exiv2.start(QStringLiteral("exiv2"), {QStringLiteral("-PEIkt"), photo});
        QVERIFY(exiv2.waitForFinished(30000));
        const QString fields = QString::fromUtf8(exiv2.readAllStandardOutput());
        QVERIFY2(fields.contains(QRegularExpression("Exif.Image.Make +Korvane Test")), qPrintable(fields));
        QVERIFY2(fields.contains(QRegularExpression("Iptc.Application2.Caption +A harbour at dawn")),
                 qPrintable(fields));
        if (lossless)
            QVERIFY(samePixels(QImage(photo), QImage(peer)));
        else
            QVERIFY(closeTo(QImage(photo), pattern.transformed(QTransform().rotate(90))));

        // X events arrive in order: once the program has quit, everything it had to say of the
        // save is in its log.
        runXdotool({"key", "ctrl+q"});
        QVERIFY(run.waitForFinished(30000));
        const QByteArray errors = run.readAllStandardError();
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error"), errors.constData());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QVERIFY2(errors.contains("camera.jpg is encoded again") != lossless, errors.constData());
    }

    // A photo whose quantisation table begins with 0, which the viewer shows without a word, and
    // whose sides are not whole blocks: turned with Ctrl+R and saved with Ctrl+S, it is encoded
    // again whole, with tables libjpeg's encoder can take, and the program lives on (the table
    // once went to the encoder, which divided by zero and took the program down with the
    // unsaved edits of every other picture).
    void zeroQuantisationValueSaves()
    {
        REQUIRE_TOOL(QStringLiteral("cjpeg"));
        REQUIRE_TOOL(QStringLiteral("djpeg"));
        QVERIFY(m_root.isValid());
        const QString pictures = m_root.filePath(QStringLiteral("zero-table"));
        QVERIFY(QDir().mkpath(pictures));
        const QString base = m_root.filePath(QStringLiteral("zero-table.ppm"));
        const QString photo = pictures + QStringLiteral("/table.jpg");
        const QImage noisy = Fixtures::noisyImage(101, 75);
        QVERIFY(noisy.save(base));
        QVERIFY(Fixtures::runTool("cjpeg", {"-quality", "90", "-sample", "2x2", "-outfile", photo, base}));
        // cjpeg writes each table in a segment of its own, the luminance one first.
        QByteArray bytes = Fixtures::readFile(photo);
        const qsizetype table = bytes.indexOf(QByteArray("\xff\xdb", 2));
        QVERIFY(table > 0);
        bytes[table + 5] = 0;
        QVERIFY(Fixtures::writeFile(photo, bytes));
        QVERIFY(Fixtures::runTool("djpeg", {"-outfile", m_root.filePath(QStringLiteral("zero-table-read.ppm")), photo}));

        ProgramRun::RunningProgram started;
        QProcess &run = started.process();
        const QString window = start(started, photo, QStringLiteral("table\\.jpg"));
        QVERIFY(!window.isEmpty());
        const QString saved = turnAndSave(window, photo, QSize(75, 101));
        QVERIFY2(saved.isEmpty(), qPrintable(saved));
        QVERIFY(Fixtures::runTool("djpeg", {"-outfile", m_root.filePath(QStringLiteral("zero-table-saved.ppm")), photo}));

        const QByteArray quit = quitCleanly(run);
        QVERIFY2(quit.isEmpty(), quit.constData());
        QVERIFY(QDir(pictures).entryList(QDir::Files) == QStringList{QStringLiteral("table.jpg")});
    }

    // A motion photo (its video after the picture, found by the offset in its XMP) turned with
    // the key and saved: the video is still at the end of the file, byte for byte, where its
    // offset finds it, and the save names it as kept unchanged (as the program's log shows it;
    // the message is drawn inside the window).
    void motionPhotoKeepsItsVideo()
    {
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        QVERIFY(m_root.isValid());
        const QString pictures = m_root.filePath(QStringLiteral("motion"));
        QVERIFY(QDir().mkpath(pictures));
        const QString photo = pictures + QStringLiteral("/motion.jpg");
        QVERIFY(Fixtures::patternImage(320, 240).save(photo, "jpg", 90));
        const QByteArray video = TrailerFixtures::motionVideo(m_root.path());
        QVERIFY(!video.isEmpty());
        QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-XMP-GCamera:MicroVideo=1",
                                               "-XMP-GCamera:MicroVideoVersion=1",
                                               "-XMP-GCamera:MicroVideoOffset=" + QString::number(video.size()), photo}));
        QVERIFY(Fixtures::writeFile(photo, Fixtures::readFile(photo) + video));

        ProgramRun::RunningProgram started;
        QProcess &run = started.process();
        const QString window = start(started, photo, QStringLiteral("motion\\.jpg"));
        QVERIFY(!window.isEmpty());
        const QString turned = turnAndSave(window, photo, QSize(240, 320));
        QVERIFY2(turned.isEmpty(), qPrintable(turned));
        const QByteArray saved = Fixtures::readFile(photo);
        QVERIFY(saved.endsWith(video));
        QProcess exiftool;
        exiftool.start(QStringLiteral("exiftool"), {"-s3", "-XMP-GCamera:MicroVideoOffset", photo});
        QVERIFY(exiftool.waitForFinished(30000));
        QCOMPARE(exiftool.readAllStandardOutput().trimmed(), QByteArray::number(video.size()));

        // X events arrive in order: once the program has quit, everything it had to say of the
        // save is in its log.
        runXdotool({"key", "ctrl+q"});
        QVERIFY(run.waitForFinished(30000));
        const QByteArray errors = run.readAllStandardError();
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error"), errors.constData());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QVERIFY2(errors.contains("Kept unchanged after the picture: the motion video"), errors.constData());
    }

    // A scan of three pages in LZW: Ctrl+R, Ctrl+S turns the page shown and keeps the others as
    // they stand, every page in the file's own compression, and libtiff reads the file whole.
    void threePageTiffKeepsItsPages()
    {
        REQUIRE_TOOL(QStringLiteral("convert"));
        REQUIRE_TOOL(QStringLiteral("tiffinfo"));
        QVERIFY(m_root.isValid());
        const QString pictures = m_root.filePath(QStringLiteral("scan"));
        QVERIFY(QDir().mkpath(pictures));
        QStringList pages;
        for (int page = 0; page < 3; ++page) {
            const QString path = pictures + QStringLiteral("/page%1.png").arg(page);
            QVERIFY(Fixtures::patternImage(96 + 8 * page, 64).save(path));
            pages << path;
        }
        const QString scan = pictures + QStringLiteral("/scan.tif");
        QVERIFY(Fixtures::runTool("convert", QStringList(pages) << "-compress" << "lzw" << scan));
        for (const QString &page : std::as_const(pages))
            QVERIFY(QFile::remove(page));
        const auto readPages = [&] {
            QList<QImage> read;
            QImageReader reader(scan);
            for (int page = 0; page < reader.imageCount(); ++page) {
                if (page > 0 && !reader.jumpToImage(page))
                    break;
                read << reader.read().convertToFormat(QImage::Format_RGB32);
            }
            return read;
        };
        const QList<QImage> before = readPages();
        QCOMPARE(before.size(), 3);

        ProgramRun::RunningProgram started;
        QProcess &run = started.process();
        const QString window = start(started, scan, QStringLiteral("scan\\.tif"));
        QVERIFY(!window.isEmpty());
        const QString turned = turnAndSave(window, scan, QSize(64, 96));
        QVERIFY2(turned.isEmpty(), qPrintable(turned));
        const QByteArray quit = quitCleanly(run);
        QVERIFY2(quit.isEmpty(), quit.constData());

        const QList<QImage> after = readPages();
        QCOMPARE(after.size(), 3);
        QCOMPARE(after.at(0), before.at(0).transformed(QTransform().rotate(90)));
        QCOMPARE(after.at(1), before.at(1));
        QCOMPARE(after.at(2), before.at(2));
        QProcess tiffinfo;
        tiffinfo.start(QStringLiteral("tiffinfo"), {scan});
        QVERIFY(tiffinfo.waitForFinished(30000));
        QCOMPARE(tiffinfo.exitCode(), 0);
        const QByteArray info = tiffinfo.readAllStandardOutput();
        QCOMPARE(info.count("TIFF Directory at offset"), 3);
        QCOMPARE(info.count("Compression Scheme: LZW"), 3);
    }

    // A photo whose metadata another program changed while it was shown turned (a tag added
    // with exiftool): Ctrl+S asks whether to write over the changed file, and Yes writes
    // jpegtran's turn of it with all of its metadata, the new tag included.
    void changedOnDiskPhotoTurnsLosslessly()
    {
        REQUIRE_TOOL(QStringLiteral("convert"));
        REQUIRE_TOOL(QStringLiteral("exiv2"));
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        REQUIRE_TOOL(QStringLiteral("jpegtran"));
        QVERIFY(m_root.isValid());
        const QString pictures = m_root.filePath(QStringLiteral("changed"));
        QVERIFY(QDir().mkpath(pictures));
        const QString base = m_root.filePath(QStringLiteral("changed-base.png"));
        const QString photo = pictures + QStringLiteral("/a.jpg");
        const QString peer = m_root.filePath(QStringLiteral("changed-peer.jpg"));
        QVERIFY(Fixtures::noisyImage(640, 480).save(base));
        QVERIFY(Fixtures::runTool("convert", {base, "-sampling-factor", "2x2", "-quality", "90", photo}));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", "-M", "set Xmp.dc.title A title",
                                            "-M", "set Iptc.Application2.Keywords harbour", photo}));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-outfile", peer, photo}));

        ProgramRun::RunningProgram started;
        QProcess &run = started.process();
        const QString window = start(started, photo, QStringLiteral("a\\.jpg"));
        QVERIFY(!window.isEmpty());
        const auto title = [&] { return runXdotool({"getwindowname", window}); };
        runXdotool({"key", "ctrl+r"});
        QVERIFY2(waitUntil([&] { return title().startsWith(QLatin1String("* ")); }), qPrintable(title()));
        QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-Artist=x", photo}));
        runXdotool({"key", "ctrl+s"});
        QString box;
        QVERIFY(waitUntil([&] {
            box = runXdotool({"search", "--onlyvisible", "--name", "File changed"}).section(QLatin1Char('\n'), 0, 0);
            return !box.isEmpty();
        }));
        runXdotool({"mousemove", "--window", box, "20", "20"});
        runXdotool({"windowfocus", "--sync", box});
        // Yes is the default answer.
        runXdotool({"key", "Return"});
        QVERIFY(waitUntil([&] { return QImageReader(photo).size() == QSize(480, 640); }));
        QVERIFY2(waitUntil([&] { return !title().startsWith(QLatin1String("* ")); }), qPrintable(title()));
        QVERIFY(samePixels(QImage(photo), QImage(peer)));
        QProcess exiv2;
        exiv2.start(QStringLiteral("exiv2"), {QStringLiteral("-PEIXkt"), photo});
        QVERIFY(exiv2.waitForFinished(30000));
        const QString fields = QString::fromUtf8(exiv2.readAllStandardOutput());
        for (const char *field : {"Exif.Image.Make +Korvane Test", "Exif.Image.Artist +x\n", "Xmp.dc.title +.*A title",
                                  "Iptc.Application2.Keywords +harbour"})
            QVERIFY2(fields.contains(QRegularExpression(QString::fromLatin1(field))), qPrintable(field + fields));

        const QByteArray quit = quitCleanly(run);
        QVERIFY2(quit.isEmpty(), quit.constData());
    }

    // Ctrl+Q, or the window closed by the window manager (Alt+F4, as its close button), with an
    // edit whose save has something to say (a picture smaller than one block of its sampling,
    // turned, is encoded again): Save in the unsaved-edits question writes it, and the note stays
    // over the window, which is still there, until the user dismisses it; then the program ends.
    void quitNoteIsReadBeforeTheWindowGoes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Ctrl+Q") << "ctrl+q";
        QTest::newRow("closed by the window manager") << "alt+F4";
    }
    void quitNoteIsReadBeforeTheWindowGoes()
    {
        QFETCH(QString, key);
        QVERIFY(m_root.isValid());
        const QString pictures = m_root.filePath(QStringLiteral("note"));
        QVERIFY(QDir().mkpath(pictures));
        const QString photo = pictures + QStringLiteral("/strip.jpg");
        QVERIFY(Fixtures::patternImage(200, 10).save(photo, "jpg", 90));

        ProgramRun::RunningProgram started;
        QProcess &run = started.process();
        const QString window = start(started, photo, QStringLiteral("strip\\.jpg"));
        QVERIFY(!window.isEmpty());
        const auto title = [&] { return runXdotool({"getwindowname", window}); };
        runXdotool({"key", "ctrl+r"});
        QVERIFY2(waitUntil([&] { return title().startsWith(QLatin1String("* ")); }), qPrintable(title()));
        runXdotool({"key", key});
        const auto boxNamed = [&](const QString &name) {
            QString box;
            waitUntil([&] {
                box = runXdotool({"search", "--onlyvisible", "--name", name}).section(QLatin1Char('\n'), 0, 0);
                return !box.isEmpty();
            });
            return box;
        };
        const QString question = boxNamed(QStringLiteral("Unsaved edits"));
        QVERIFY(!question.isEmpty());
        runXdotool({"mousemove", "--window", question, "20", "20"});
        runXdotool({"windowfocus", "--sync", question});
        runXdotool({"key", "Return"});
        // The note's box bears the program's name alone.
        const QString note = boxNamed(QStringLiteral("^Korvane Lumeno$"));
        QVERIFY(!note.isEmpty());
        QVERIFY(waitUntil([&] { return QImageReader(photo).size() == QSize(10, 200); }));
        QVERIFY(run.state() == QProcess::Running);
        QVERIFY(runXdotool({"search", "--onlyvisible", "--name", "strip\\.jpg"}).contains(window));
        runXdotool({"mousemove", "--window", note, "20", "20"});
        runXdotool({"windowfocus", "--sync", note});
        runXdotool({"key", "Return"});
        QVERIFY(run.waitForFinished(30000));
        const QByteArray errors = run.readAllStandardError();
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error"), errors.constData());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
    }

    // An interrupted download or a damaged file, turned and saved with the keys as a user would:
    // the turn is refused, the save writes nothing, and the file stays as it was, byte for byte.
    // A progressive picture cut between two scans and an arithmetic-coded one whose data ends
    // before its end marker are damaged too, though libjpeg meets no bad data in them, and so are
    // a picture with a component in no scan and one with bytes before its restart markers.
    void damagedJpegIsNeverWritten_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut at 60 %") << QSize(400, 300) << "baseline" << "cut at 60 %";
        QTest::newRow("cut after its headers") << QSize(400, 300) << "baseline" << "cut after its headers";
        QTest::newRow("big, cut at 60 %") << QSize(3000, 2000) << "baseline" << "cut at 60 %";
        QTest::newRow("big, cut after its headers") << QSize(3000, 2000) << "baseline" << "cut after its headers";
        QTest::newRow("a marker in its data") << QSize(1600, 1200) << "baseline" << "a marker in its data";
        QTest::newRow("a damaged restart interval") << QSize(1600, 1200) << "baseline" << "a damaged restart interval";
        QTest::newRow("padded before its restart markers")
            << QSize(1600, 1200) << "baseline" << "padded before its restart markers";
        QTest::newRow("progressive, cut between two scans") << QSize(1280, 960) << "progressive" << "cut between two scans";
        QTest::newRow("arithmetic, cut at 60 %") << QSize(1280, 960) << "arithmetic" << "cut at 60 %";
        QTest::newRow("arithmetic, cut after its headers") << QSize(1280, 960) << "arithmetic" << "cut after its headers";
        QTest::newRow("arithmetic progressive, cut inside its last scan")
            << QSize(1280, 960) << "arithmetic progressive" << "cut inside its last scan";
        QTest::newRow("non-interleaved, its last scan left out")
            << QSize(1280, 960) << "non-interleaved" << "its last scan left out";
    }
    void damagedJpegIsNeverWritten()
    {
        QFETCH(QSize, size);
        QFETCH(QString, kind);
        QFETCH(QString, damage);
        QVERIFY(m_root.isValid());
        const QString pictures = m_root.filePath(QStringLiteral("damaged"));
        QVERIFY(QDir().mkpath(pictures));
        const QString photo = pictures + QStringLiteral("/download.jpg");
        const QByteArray jpeg = Fixtures::encodedJpeg(Fixtures::noisyImage(size.width(), size.height()), kind);
        const QByteArray cut = Fixtures::alteredJpeg(jpeg, damage);
        QVERIFY(!cut.isEmpty());
        QVERIFY(Fixtures::writeFile(photo, cut));
        const bool headersOnly = damage == QLatin1String("cut after its headers");

        ProgramRun::RunningProgram started;
        QProcess &run = started.process();
        const QString window = start(started, photo, QStringLiteral("download\\.jpg"));
        QVERIFY(!window.isEmpty());
        // The part that decoded is in place once the title gives the picture's size; a file
        // without picture data has none to give.
        const auto title = [&] { return runXdotool({"getwindowname", window}); };
        QVERIFY2(waitUntil([&] {
                     return title().contains(QLatin1String("[ 1/1 ]"))
                            && (headersOnly || title().contains(QLatin1String(" x ")));
                 }),
                 qPrintable(title()));
        runXdotool({"key", "ctrl+r"});
        runXdotool({"key", "ctrl+s"});
        QVERIFY2(!title().startsWith(QLatin1String("* ")), qPrintable(title()));
        // X events arrive in order: once the program has quit, both keys were handled.
        runXdotool({"key", "ctrl+q"});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(Fixtures::readFile(photo), cut);
        const QByteArray errors = run.readAllStandardError();
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error"),
                 errors.constData());
        QVERIFY2(!errors.contains("Could not save"), errors.constData());
        // What decoded is shown as damaged; a file without picture data shows none, and says why.
        QVERIFY2(errors.contains(headersOnly ? "download.jpg\" - \"damaged data:" : "download.jpg is damaged"),
                 errors.constData());
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(QDir(pictures).entryList(QDir::Files) == QStringList{QStringLiteral("download.jpg")});
    }

    // A whole photo with stray bytes that libjpeg skips between the segments before its first
    // scan, zero bytes of padding before its end marker, or no end marker, opens whole and turns
    // with the keys exactly as jpegtran turns it.
    void wholeJpegTurnsLosslessly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("alteration");
        for (const char *alteration : {"a byte before a table marker", "a segment longer than its length",
                                       "padded before its end", "data after its end", "no end marker"})
            QTest::addRow("%s", alteration) << "baseline" << alteration;
        QTest::newRow("progressive, padded before its end") << "progressive" << "padded before its end";
        QTest::newRow("arithmetic, padded before its end") << "arithmetic" << "padded before its end";
    }
    void wholeJpegTurnsLosslessly()
    {
        QFETCH(QString, kind);
        QFETCH(QString, alteration);
        REQUIRE_TOOL(QStringLiteral("jpegtran"));
        QVERIFY(m_root.isValid());
        const QString pictures = m_root.filePath(QStringLiteral("whole"));
        QVERIFY(QDir().mkpath(pictures));
        const QString photo = pictures + QStringLiteral("/stray.jpg");
        const QString peer = m_root.filePath(QStringLiteral("stray-peer.jpg"));
        // Whole blocks of 4:2:0, so that jpegtran turns every one.
        const QByteArray jpeg = Fixtures::encodedJpeg(Fixtures::noisyImage(1600, 1200), kind);
        const QByteArray bytes = Fixtures::alteredJpeg(jpeg, alteration);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(Fixtures::writeFile(photo, bytes));
        // jpegtran's turn of the file as written, with the same blocks (jpegtran warns of the
        // stray bytes with a failing exit code, though it turns the file all the same).
        const QString clean = m_root.filePath(QStringLiteral("stray-clean.jpg"));
        QVERIFY(Fixtures::writeFile(clean, jpeg));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-outfile", peer, clean}));

        ProgramRun::RunningProgram started;
        QProcess &run = started.process();
        const QString window = start(started, photo, QStringLiteral("stray\\.jpg"));
        QVERIFY(!window.isEmpty());
        const QString saved = turnAndSave(window, photo, QSize(1200, 1600));
        QVERIFY2(saved.isEmpty(), qPrintable(saved));
        QVERIFY(samePixels(QImage(photo), QImage(peer)));

        const QByteArray quit = quitCleanly(run);
        QVERIFY2(quit.isEmpty(), quit.constData());
        QVERIFY(QDir(pictures).entryList(QDir::Files) == QStringList{QStringLiteral("stray.jpg")});
    }
};

LUMENO_TEST_XVFB(ProgramEditTest)
#include "programedittest.moc"
