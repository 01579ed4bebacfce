#include "app/comparecontroller.h"
#include "app/editcontroller.h"
#include "app/filecommands.h"
#include "app/printcontroller.h"
#include "core/settings.h"
#include "model/directorymodel.h"
#include "model/documents/imagestatic.h"
#include "model/files/fileactions.h"
#include "model/files/savedfile.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/save/formatkeeping.h"
#include "viewing/overlays/renameoverlay.h"
#include "window/resizesizes.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/scopedtrashhome.h"
#include "common/testregistry.h"
#include "common/trailerfixtures.h"
#include "controllers.h"
#include "controllerfakes.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPdfWriter>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool samePixels(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Every entry of a folder with its bytes, to show that nothing on disk changed.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        contents.insert(entry.fileName(), Fixtures::readFile(entry.filePath()));
    return contents;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Records the URLs the desktop would open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// The controllers of edits, file commands, print and compare on their own, against a fake of
// the current document and selection and a fake of the window's messages and questions: which
// commands are refused and how, what is asked before anything is written over or removed, and
// what the user is told afterwards.
class ControllersTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_kinds;
    QImage m_pattern = Fixtures::patternImage(40, 30);
    int m_serial = 0;

    // A fresh folder holding the named 40 x 30 pictures.
    QString makeFolder(const QStringList &files)
    {
        const QString folder = m_dir.filePath(QStringLiteral("f%1").arg(++m_serial));
        if (!QDir().mkpath(folder))
            return {};
        for (const QString &file : files)
            if (!m_pattern.save(folder + QLatin1Char('/') + file))
                return {};
        return folder;
    }

    // A fresh folder holding name, a 64 x 48 noisy picture (a JPEG for a ".jpg" name), and,
    // with twoLinks, a second link to it that lives outside the folder, so that the listing is
    // the file alone and a save writes the file in place. The file's path, or empty.
    QString makeNoisyFile(const QString &name, bool twoLinks)
    {
        const QString folder = makeFolder({});
        const QString file = folder + QLatin1Char('/') + name;
        const QImage picture = Fixtures::noisyImage(64, 48);
        const bool made = name.endsWith(QLatin1String(".jpg"))
                              ? Fixtures::writeFile(file, Fixtures::encoded(picture, "jpg", 90))
                              : picture.save(file);
        if (!made || (twoLinks && ::link(QFile::encodeName(file).constData(), QFile::encodeName(secondLink()).constData()) != 0))
            return {};
        return file;
    }
    // Where makeNoisyFile puts the second link of the folder made last.
    QString secondLink() const { return m_dir.filePath(QStringLiteral("second%1").arg(m_serial)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_kinds = makeFolder({QStringLiteral("still.png"), QStringLiteral("other.png")});
        QVERIFY(!m_kinds.isEmpty());
        REQUIRE_TOOL(QStringLiteral("convert"));
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        QVERIFY(Fixtures::makeGif(m_kinds + QStringLiteral("/moving.gif"), QSize(16, 16),
                                  {QStringLiteral("red"), QStringLiteral("green")}));
        QVERIFY(Fixtures::makeVideo(m_kinds + QStringLiteral("/clip.mp4"),
                                    QStringLiteral("testsrc=s=64x48:r=10:d=0.5"),
                                    {QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")}));
        QPdfWriter pdf(m_kinds + QStringLiteral("/page.pdf"));
        QPainter painter(&pdf);
        painter.drawText(100, 100, QStringLiteral("page"));
        QVERIFY(painter.end());
        // A PNG signature, then nothing a decoder can use.
        QVERIFY(Fixtures::writeFile(m_kinds + QStringLiteral("/broken.png"),
                                    QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, '\x55')));
        // An interrupted download: 60 % of a JPEG.
        const QByteArray jpeg = Fixtures::encoded(Fixtures::noisyImage(64, 48), "jpg", 90);
        QVERIFY(Fixtures::writeFile(m_kinds + QStringLiteral("/cut.jpg"), jpeg.left(jpeg.size() * 6 / 10)));
    }

    // A command that cannot act on what is in front says why (or, where there is nothing to act
    // on, says nothing), asks nothing, opens no dialog or tool and changes no file or document.
    void refusedCommands_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("messages");

        const auto error = [](const QString &text) { return QStringList{QStringLiteral("error: ") + text}; };
        const QStringList rotate = error(QStringLiteral("Can only rotate static images"));
        const QStringList flip = error(QStringLiteral("Can only flip static images"));
        const QStringList printOnly = error(QStringLiteral("Can only print static images"));
        // Only still pictures are edited: the others stay as they are, with the message of the
        // command; a size or a crop that reaches the controller anyway says nothing.
        for (const char *file : {"moving.gif", "clip.mp4", "page.pdf"}) {
            const QString open = QStringLiteral("open:") + QLatin1String(file);
            QTest::addRow("%s: turn right", file) << open << "rotateRight" << rotate;
            QTest::addRow("%s: turn left", file) << open << "rotateLeft" << rotate;
            QTest::addRow("%s: mirror", file) << open << "flipH" << flip;
            QTest::addRow("%s: flip", file) << open << "flipV" << flip;
            QTest::addRow("%s: crop tool", file) << open << "crop tool"
                                                 << error(QStringLiteral("Can only crop static images"));
            QTest::addRow("%s: resize dialog", file) << open << "resize dialog"
                                                     << error(QStringLiteral("Can only resize static images"));
            QTest::addRow("%s: resize", file) << open << "resize:20x10" << QStringList();
            QTest::addRow("%s: crop", file) << open << "crop:0,0,8,8" << QStringList();
            QTest::addRow("%s: print", file) << open << "print" << printOnly;
        }
        // Nothing of it may be written anywhere: no name is asked for.
        QTest::newRow("save as of a damaged picture")
            << "open:cut.jpg" << "save as dialog"
            << error(QStringLiteral("Nothing to save: the file could not be read whole."));
        QTest::newRow("save as of an undecodable picture")
            << "open:broken.png" << "save as dialog"
            << error(QStringLiteral("Nothing to save: the file could not be read whole."));
        QTest::newRow("turn an undecodable picture")
            << "open:broken.png" << "rotateRight"
            << error(QStringLiteral("Cannot edit broken.png: the file could not be read as a picture."));
        QTest::newRow("resize past the allocation limit")
            << "open:still.png" << "resize:60000x60000"
            << error(QStringLiteral("Cannot resize to 60000 x 60000: the picture would be larger than \u2068%1\u2069.")
                         .arg(QLocale().formattedDataSize(qint64(ResizeSizes::allocationLimitMiB()) << 20, 1,
                                                          QLocale::DataSizeIecFormat)));
        QTest::newRow("resize to no size") << "open:still.png" << "resize:0x10" << QStringList();
        QTest::newRow("turn in the folder page") << "page:still.png" << "rotateRight" << QStringList();
        QTest::newRow("crop in the folder page") << "page:still.png" << "crop:0,0,8,8" << QStringList();
        QTest::newRow("crop tool before any document") << "none" << "crop tool" << QStringList();
        QTest::newRow("print in the folder page") << "page:still.png" << "print" << QStringList();
        QTest::newRow("print with no document") << "none" << "print" << error(QStringLiteral("Could not open image"));
        // A document that is not held in memory has nothing to save.
        QTest::newRow("save a picture not loaded") << "page:other.png" << "save"
                                                   << error(QStringLiteral("Could not save file."));
        QTest::newRow("compare one picture") << "page:still.png" << "compare" << QStringList();
        QTest::newRow("compare a picture and a video")
            << "page:still.png,clip.mp4" << "compare"
            << error(QStringLiteral("Comparison mode only supports two static images."));
        QTest::newRow("delete with nothing selected") << "page:" << "delete" << QStringList();
        QTest::newRow("trash with nothing selected") << "page:" << "trash" << QStringList();
        QTest::newRow("rename to a path")
            << "open:still.png" << "rename:x/y.png" << error(RenameOverlay::refusalReason(QStringLiteral("x/y.png")));
        QTest::newRow("rename to dot dot")
            << "open:still.png" << "rename:.." << error(RenameOverlay::refusalReason(QStringLiteral("..")));
    }
    void refusedCommands()
    {
        QFETCH(QString, setup);
        QFETCH(QString, command);
        QFETCH(QStringList, messages);
        ScopedSettings settings;
        Controllers controllers;
        const auto before = contentsOf(m_kinds);
        QVERIFY(controllers.show(m_kinds, setup));

        controllers.run(command);
        QTRY_COMPARE(controllers.compare.pendingCount(), 0);

        const FakePrompts &prompts = controllers.prompts;
        QCOMPARE(prompts.messages, messages);
        QCOMPARE(prompts.asked, QStringList());
        QVERIFY(!prompts.cropPanel);
        QCOMPARE(prompts.previews, 0);
        QCOMPARE(controllers.document.loaded, QStringList());
        QCOMPARE(controllers.document.closes, 0);
        QCOMPARE(controllers.model.editedFiles(), QStringList());
        QCOMPARE(contentsOf(m_kinds), before);
    }

    // The commands that lead on to a dialog or tool open it for a still picture, with what it
    // starts from; in the document view a turn shows at once and ends its preview.
    void commandsOpenTheirTools_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("cropTool");
        QTest::addColumn<int>("previews");
        const QString still = m_kinds + QStringLiteral("/still.png");
        QTest::newRow("resize dialog") << "open:still.png" << "resize dialog" << QStringList{"resize: 40x30"}
                                       << false << 0;
        QTest::newRow("resize dialog from the last selected")
            << "page:moving.gif,still.png" << "resize dialog" << QStringList{"resize: 40x30"} << false << 0;
        QTest::newRow("save as dialog") << "open:still.png" << "save as dialog"
                                        << QStringList{"save as: " + still} << false << 0;
        QTest::newRow("crop tool") << "open:still.png" << "crop tool" << QStringList() << true << 0;
        QTest::newRow("rename box") << "open:still.png" << "rename box" << QStringList{"rename box"} << false << 0;
        QTest::newRow("turn") << "open:still.png" << "rotateRight" << QStringList() << false << 1;
    }
    void commandsOpenTheirTools()
    {
        QFETCH(QString, setup);
        QFETCH(QString, command);
        QFETCH(QStringList, asked);
        QFETCH(bool, cropTool);
        QFETCH(int, previews);
        ScopedSettings settings;
        Controllers controllers;
        QVERIFY(controllers.show(m_kinds, setup));
        controllers.run(command);
        const FakePrompts &prompts = controllers.prompts;
        QCOMPARE(prompts.asked, asked);
        QCOMPARE(prompts.cropPanel, cropTool);
        QCOMPARE(prompts.previews, previews);
        QCOMPARE(prompts.previewEnds, previews);
        QCOMPARE(prompts.messages, QStringList());
        // Opening the crop tool again closes it.
        if (cropTool) {
            controllers.run(command);
            QVERIFY(!prompts.cropPanel);
        }
    }

    // An edit with the crop tool open would no longer fit its selection: turns and mirrors wait.
    void noTurnsWhileTheCropToolIsOpen()
    {
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({QStringLiteral("a.png")});
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));
        controllers.prompts.cropPanel = true;
        for (const char *command : {"rotateLeft", "rotateRight", "flipH", "flipV"})
            controllers.run(QString::fromLatin1(command));
        QCOMPARE(controllers.prompts.previews, 0);
        QVERIFY(!controllers.stillOf(folder + QStringLiteral("/a.png"))->isEdited());
        // The tool's own crop is carried out.
        controllers.run(QStringLiteral("crop:5,5,20,10"));
        QVERIFY(samePixels(*controllers.stillOf(folder + QStringLiteral("/a.png"))->currentImage(),
                           m_pattern.copy(5, 5, 20, 10)));
    }

    // Only so many edited pictures are held; beyond that a new edit is refused with a message,
    // held edits can still be edited further, and saving one makes room again.
    void heldEditsAreBounded()
    {
        ScopedSettings settings;
        Controllers controllers;
        const int bound = EditController::maxUnsavedDocuments;
        QStringList names;
        for (int i = 0; i < bound + 2; ++i)
            names << QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'));
        const QString folder = makeFolder(names);
        const QString first = folder + QStringLiteral("/p00.png");
        const QString last = folder + QLatin1Char('/') + names.constLast();
        QVERIFY(controllers.show(folder, QStringLiteral("page:") + names.join(QLatin1Char(','))));
        controllers.run(QStringLiteral("resize:10x10"));
        QCOMPARE(controllers.model.editedFiles().size(), bound);
        QCOMPARE(controllers.prompts.errors(),
                 QStringList{QStringLiteral("%1 pictures have unsaved edits: save or discard some of them first.")
                                 .arg(bound)});
        controllers.run(QStringLiteral("resize:5x5"));
        QCOMPARE(controllers.stillOf(first)->size(), QSize(5, 5));
        QVERIFY(!controllers.stillOf(last)->isEdited());

        controllers.document.selection = {first};
        controllers.run(QStringLiteral("save"));
        QCOMPARE(controllers.model.editedFiles().size(), bound - 1);
        controllers.document.selection = {last};
        controllers.run(QStringLiteral("resize:5x5"));
        QCOMPARE(controllers.stillOf(last)->size(), QSize(5, 5));
        QCOMPARE(controllers.model.editedFiles().size(), bound);
    }

    // Saving tells the user and brings the window up to date; a copy saved into the open folder
    // in the document view is opened, the original goes back to what is on disk.
    void saveOutcomes_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("destination"); // "" saves over the file; "open" or "other" folder
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("copyOpened");
        QTest::addColumn<bool>("originalEdited");
        const QStringList saved{"success: File saved."};
        QTest::newRow("over the file") << "open:a.png" << "" << saved << false << false;
        QTest::newRow("as, into the open folder") << "open:a.png" << "open" << saved << true << false;
        QTest::newRow("as, into another folder") << "open:a.png" << "other" << saved << false << true;
        QTest::newRow("as, from the folder page into the open folder")
            << "page:a.png" << "open" << saved << false << false;
    }
    void saveOutcomes()
    {
        QFETCH(QString, setup);
        QFETCH(QString, destination);
        QFETCH(QStringList, messages);
        QFETCH(bool, copyOpened);
        QFETCH(bool, originalEdited);
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({QStringLiteral("a.png"), QStringLiteral("b.png")});
        const QString other = makeFolder({});
        const QString file = folder + QStringLiteral("/a.png");
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));
        controllers.run(QStringLiteral("resize:20x15"));
        QVERIFY(controllers.stillOf(file)->isEdited());
        QVERIFY(controllers.show(folder, setup));
        const int updatesBefore = controllers.document.infoUpdates;

        const QString copy = (destination == QLatin1String("other") ? other : folder) + QStringLiteral("/copy.png");
        const QString target = destination.isEmpty() ? file : copy;
        controllers.edits.saveCurrentFileAs(target);

        QCOMPARE(controllers.prompts.messages, messages);
        QCOMPARE(QImage(target).size(), QSize(20, 15));
        QCOMPARE(controllers.document.loaded, copyOpened ? QStringList{copy} : QStringList());
        QVERIFY(controllers.document.infoUpdates > updatesBefore);
        QVERIFY(controllers.prompts.saveOverlayHides > 0);
        QCOMPARE(controllers.stillOf(file)->isEdited(), originalEdited);
        if (!destination.isEmpty())
            QCOMPARE(QImage(file).size(), QSize(40, 30));
    }

    // A save that could not carry all of the file's metadata over says which, and one refused for
    // an orientation it could not bring up to date says so and writes nothing; a crop saved at
    // once says so too, and the refusal names the metadata that hold the orientation. Here the
    // JPEG's EXIF is cut short after its byte order, or goes on in a second segment that holds
    // the orientation, or its XMP states the orientation as a list, or it holds a JFIF thumbnail,
    // made for the picture as it was. The 40 x 30 picture is not whole blocks: turned, it is
    // encoded again whole, and the save says that too.
    void saveSaysWhatMetadataItCouldNotCarry_data()
    {
        // "cut", "split"; or none, and "xmp", an XMP orientation as a list, or "thumbnail", a JFIF thumbnail
        QTest::addColumn<QString>("exif");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("written");
        const QStringList unread{"error: File saved. Metadata copied unchanged, as it could not be read: EXIF."};
        QTest::newRow("turn, save")
            << "cut" << QStringList{"rotateRight", "save"}
            << QStringList{"error: File saved. The picture was encoded again. Metadata copied unchanged, as it could "
                           "not be read: EXIF."}
            << true;
        QTest::newRow("crop and save") << "cut" << QStringList{"crop and save:3,3,20,20"} << unread << true;
        QTest::newRow("resize, save as PNG")
            << "cut" << QStringList{"resize:20x15", "save as:b.png"}
            << QStringList{"error: File saved. Metadata not carried over: EXIF."} << true;
        QTest::newRow("turn, orientation that cannot be reset")
            << "split" << QStringList{"rotateRight", "save"}
            << QStringList{"error: Cannot save a.jpg: the orientation in its EXIF data cannot be brought up to date."}
            << false;
        QTest::newRow("turn, JFIF thumbnail")
            << "thumbnail" << QStringList{"rotateRight", "save"}
            << QStringList{"error: File saved. The picture was encoded again. Metadata not carried over: data made for the "
                           "picture before the edit."}
            << true;
        QTest::newRow("turn, XMP orientation that cannot be reset")
            << "xmp" << QStringList{"rotateRight", "save"}
            << QStringList{"error: Cannot save a.jpg: the orientation in its XMP data cannot be brought up to date."}
            << false;
    }
    void saveSaysWhatMetadataItCouldNotCarry()
    {
        QFETCH(QString, exif);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, messages);
        QFETCH(bool, written);
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({QStringLiteral("a.jpg")});
        const QString file = folder + QStringLiteral("/a.jpg");
        qsizetype end = 0;
        const QByteArray block = Fixtures::exifBlock(6, &end);
        const QByteArray header("Exif\0\0", 6);
        // A packet that does not parse (a bare ampersand), its orientation a list.
        const QByteArray xmp = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)
                               + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                                 "<rdf:Description xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                                 "<tiff:Orientation><rdf:Seq><rdf:li>6</rdf:li></rdf:Seq></tiff:Orientation><dc:title>Salt & pepper</dc:title>"
                                 "</rdf:Description></rdf:RDF></x:xmpmeta>";
        const QByteArray segments
            = exif == QLatin1String("cut")   ? JpegSegments::make(JpegSegments::kApp1, header + block.left(4))
              : exif == QLatin1String("xmp") ? JpegSegments::make(JpegSegments::kApp1, xmp)
              : exif == QLatin1String("thumbnail")
                  ? JpegSegments::make(JpegSegments::kApp0, QByteArray("JFXX\0\x10", 6) + Fixtures::encoded(Fixtures::solidImage(8, 8, Qt::green), "jpg"))
                                             : JpegSegments::make(JpegSegments::kApp1, header + block.left(end - 12))
                                                   + JpegSegments::make(JpegSegments::kApp1, block.mid(end - 12));
        QVERIFY(Fixtures::writeFile(file, JpegSegments::withSegmentsAtHead(Fixtures::readFile(file), segments)));
        const QByteArray before = Fixtures::readFile(file);
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.jpg")));
        for (const QString &command : std::as_const(commands))
            controllers.runSave(command, folder);
        QCOMPARE(controllers.prompts.messages, messages);
        // Saved as a copy into the open folder, the original goes back to what is on disk.
        const bool copied = commands.last().startsWith(QLatin1String("save as"));
        QCOMPARE(Fixtures::readFile(file) != before, written && !copied);
        QCOMPARE(controllers.stillOf(file)->isEdited(), !written);
    }

    // Plain "File saved." means lossless where the edit allows it and all metadata carried: a
    // JPEG turned or mirrored that had to be encoded again says so on every path that saves it
    // (here one smaller than a block of its sampling in the direction the trim takes, or one
    // whose picture another program changed on disk since); one whose metadata alone changed
    // still turns without loss and says nothing more. A crop alone off the blocks, a rescale or
    // a save into another format is an encode whatever the file, and says nothing of it.
    void saveSaysThePictureWasEncodedAgain_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("commands"); // "change:metadata", "change:picture" change the file on disk
        QTest::addColumn<QStringList>("messages");
        const QSize tiny(200, 10);
        const QSize wide(64, 48);
        const QStringList again{"error: File saved. The picture was encoded again."};
        const QStringList saved{"success: File saved."};
        QTest::newRow("turn, save") << tiny << QStringList{"rotateRight", "save"} << again;
        QTest::newRow("mirror, save as a JPEG") << tiny << QStringList{"flipV", "save as:b.jpg"} << again;
        QTest::newRow("turn, crop and save") << tiny << QStringList{"rotateRight", "crop and save:0,0,8,100"} << again;
        // Crop and save says nothing of a save with nothing to say.
        QTest::newRow("crop off the blocks and save") << tiny << QStringList{"crop and save:3,1,50,5"} << QStringList();
        QTest::newRow("resize, save") << tiny << QStringList{"resize:100x5", "save"} << saved;
        QTest::newRow("turn, save as PNG") << tiny << QStringList{"rotateRight", "save as:b.png"} << saved;
        QTest::newRow("turn without loss, save") << wide << QStringList{"rotateRight", "save"} << saved;
        QTest::newRow("turn, metadata changed on disk, save")
            << wide << QStringList{"rotateRight", "change:metadata", "save"} << saved;
        QTest::newRow("turn, picture changed on disk, save")
            << wide << QStringList{"rotateRight", "change:picture", "save"}
            << QStringList{"error: File saved. The picture was encoded again. Metadata not carried over."};
        QTest::newRow("turn, picture changed on disk, save as")
            << wide << QStringList{"rotateRight", "change:picture", "save as:b.jpg"}
            << QStringList{"error: File saved. The picture was encoded again. Metadata not carried over."};
    }
    void saveSaysThePictureWasEncodedAgain()
    {
        QFETCH(QSize, size);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, messages);
        REQUIRE_TOOL(QStringLiteral("exiv2"));
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({});
        const QString file = folder + QStringLiteral("/a.jpg");
        QVERIFY(Fixtures::patternImage(size.width(), size.height()).save(file, "jpg", 90));
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.jpg")));
        controllers.prompts.confirmAnswer = true;
        for (const QString &command : std::as_const(commands)) {
            if (command == QLatin1String("change:metadata"))
                QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Artist x", file}));
            else if (command == QLatin1String("change:picture"))
                QVERIFY(Fixtures::patternImage(size.width(), size.height()).mirrored(true, true).save(file, "jpg", 90));
            else
                controllers.runSave(command, folder);
        }
        QCOMPARE(controllers.prompts.messages, messages);
        const bool changed = commands.contains(QStringLiteral("change:metadata"))
                             || commands.contains(QStringLiteral("change:picture"));
        QCOMPARE(controllers.prompts.asked.size(), changed && commands.last() == QLatin1String("save") ? 1 : 0);
    }

    // A save says what of the data after a JPEG's picture it kept unchanged while the picture
    // turned, and what it left out: a maker's trailer stays, saved as PNG it goes, a rescale
    // has nothing to say of it, and a motion video whose offset does not fit the file loses
    // its pointers while its bytes stay. Where the XMP stating that would grow past its segment
    // (a text of many lines, each line break written as a character reference), the save is
    // refused with that reason, and the file stays as it was.
    void saveNamesWhatFollowsThePicture_data()
    {
        // "data", "video offset past the file", or that and "with many lines"
        QTest::addColumn<QString>("trailer");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("turn, save") << "data" << QStringList{"rotateRight", "save"}
                                    << QStringList{"error: File saved. Kept unchanged: data after the picture."};
        QTest::newRow("turn, save as PNG") << "data" << QStringList{"rotateRight", "save as:b.png"}
                                           << QStringList{"error: File saved. Left out: data after the picture."};
        QTest::newRow("resize, save") << "data" << QStringList{"resize:32x24", "save"} << QStringList{"success: File saved."};
        QTest::newRow("video offset past the file, turn, save")
            << "video offset past the file" << QStringList{"rotateRight", "save"}
            << QStringList{"error: File saved. Kept unchanged: data after the picture. Left out: the motion video."};
        QTest::newRow("video offset past the file, XMP past its segment, turn, save")
            << "video offset past the file, with many lines" << QStringList{"rotateRight", "save"}
            << QStringList{"error: Cannot save a.jpg: the XMP data that points at what follows the picture would grow "
                           "past the 64 KB a JPEG segment holds."};
    }
    void saveNamesWhatFollowsThePicture()
    {
        QFETCH(QString, trailer);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, messages);
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({});
        const QString file = folder + QStringLiteral("/a.jpg");
        QByteArray bytes = Fixtures::encoded(Fixtures::patternImage(64, 48), "jpg", 90);
        const QByteArray lines = trailer.endsWith(QLatin1String("with many lines"))
                                     ? "<xmp:Label>" + QByteArray("a\n").repeated(12000) + "</xmp:Label>"
                                     : QByteArray();
        if (trailer != QLatin1String("data"))
            bytes = TrailerFixtures::withXmp(
                bytes, TrailerFixtures::xmpPacket("GCamera:MicroVideo=\"1\" GCamera:MicroVideoOffset=\"99999\" "
                                                  "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"",
                                                  lines));
        QVERIFY(Fixtures::writeFile(file, bytes + QByteArray(400, 'd')));
        const QByteArray before = Fixtures::readFile(file);
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.jpg")));
        for (const QString &command : std::as_const(commands))
            controllers.runSave(command, folder);
        QCOMPARE(controllers.prompts.messages, messages);
        if (messages.value(0).startsWith(QLatin1String("error: Cannot save")))
            QCOMPARE(Fixtures::readFile(file), before);
    }

    // A save that cannot write back what the file holds says what, and writes nothing over it; a
    // copy in another format says what the new file lacks. Here a scan of three pages saved as a
    // PNG, a photo too large to be read back (a hole after its picture, as a long video), a PNG's
    // chunk not safe to copy, a PNG of 16 bits with alpha saved as a JPEG, a PBM (which has no
    // metadata to lose), a rescaled cursor and an Apple icon with a size in JPEG 2000.
    void saveNamesWhatTheFileHoldsThatCannotBeKept_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("written");
        QTest::newRow("three pages, turn, save as PNG")
            << "a.tif" << QStringList{"rotateRight", "save as:b.png"}
            << QStringList{"error: File saved. Not kept in the new format: 3 pages."} << false;
        QTest::newRow("too large to read back, turn, save")
            << "a.jpg" << QStringList{"rotateRight", "save"}
            << QStringList{"error: Cannot save a.jpg: the file is too large to be read back whole, and what it holds "
                           "beside its picture could not be kept. Save As can write a copy in another format."}
            << false;
        // What the formats of few holdings hold, named in the window's words.
        QTest::newRow("PNG with a chunk not safe to copy, turn, save")
            << "chunk.png" << QStringList{"rotateRight", "save"} << QStringList{"error: File saved. Left out: the chunk prVT."}
            << true;
        // Of a file's many parts the first ten are named, the others counted.
        QTest::newRow("PNG with twelve chunks not safe to copy, turn, save")
            << "chunks.png" << QStringList{"rotateRight", "save"}
            << QStringList{"error: File saved. Left out: the chunk prAT, the chunk prBT, the chunk prCT, the chunk prDT, "
                           "the chunk prET, the chunk prFT, the chunk prGT, the chunk prHT, the chunk prIT, the chunk "
                           "prJT, and 2 more."}
            << true;
        QTest::newRow("PNG with data after its end, turn, save")
            << "after.png" << QStringList{"rotateRight", "save"}
            << QStringList{"error: File saved. Left out: data after the picture."} << true;
        QTest::newRow("PNG of 16 bits with alpha, save as JPEG")
            << "deep.png" << QStringList{"rotateRight", "save as:b.jpg"}
            << QStringList{"error: File saved. Not kept in the new format: 16 bits per sample, transparency."} << false;
        QTest::newRow("PBM, turn, save") << "a.pbm" << QStringList{"rotateRight", "save"}
                                         << QStringList{"success: File saved."} << true;
        QTest::newRow("cursor, rescale, save")
            << "a.cur" << QStringList{"resize:20x15", "save"}
            << QStringList{"error: Cannot save a.cur: the cursor's hotspot cannot be placed after a rescale."} << false;
        QTest::newRow("Apple icon with a size in JPEG 2000, turn, save")
            << "a.icns" << QStringList{"rotateRight", "save"}
            << QStringList{"error: Cannot save a.icns: its icon entry ic08 (JPEG 2000) cannot be written back."} << false;
    }
    void saveNamesWhatTheFileHoldsThatCannotBeKept()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, messages);
        QFETCH(bool, written);
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({});
        const QString path = folder + QLatin1Char('/') + file;
        const QString page = folder + QStringLiteral("/page.png");
        if (file.endsWith(QLatin1String(".tif"))) {
            QVERIFY(Fixtures::patternImage(40, 30).save(page));
            QVERIFY(Fixtures::runTool("convert", {page, page, page, "-compress", "none", path}));
            QVERIFY(QFile::remove(page));
        } else if (file == QLatin1String("chunk.png")) {
            const QByteArray png = Fixtures::encoded(Fixtures::patternImage(40, 30), "png");
            const qsizetype data = png.indexOf("IDAT") - 4;
            QVERIFY(Fixtures::writeFile(path, png.left(data) + Fixtures::pngChunk("prVT", "mine") + png.mid(data)));
        } else if (file == QLatin1String("chunks.png")) {
            const QByteArray png = Fixtures::encoded(Fixtures::patternImage(40, 30), "png");
            const qsizetype data = png.indexOf("IDAT") - 4;
            QByteArray chunks;
            for (char letter = 'A'; letter < 'A' + 12; ++letter)
                chunks += Fixtures::pngChunk(QByteArray("pr") + letter + 'T', "mine");
            QVERIFY(Fixtures::writeFile(path, png.left(data) + chunks + png.mid(data)));
        } else if (file == QLatin1String("after.png")) {
            QVERIFY(Fixtures::writeFile(path, Fixtures::encoded(Fixtures::patternImage(40, 30), "png") + "more data"));
        } else if (file == QLatin1String("deep.png")) {
            QVERIFY(Fixtures::patternImage(40, 30, QImage::Format_RGBA64).save(path));
        } else if (file.endsWith(QLatin1String(".pbm"))) {
            QVERIFY(Fixtures::patternImage(40, 30).save(page));
            QVERIFY(Fixtures::runTool("convert", {page, "-monochrome", path}));
            QVERIFY(QFile::remove(page));
        } else if (file.endsWith(QLatin1String(".cur"))) {
            QVERIFY(Fixtures::patternImage(32, 32, QImage::Format_ARGB32).save(page));
            QVERIFY(Fixtures::runTool("icotool", {"-c", "--cursor", "--hotspot-x=3", "--hotspot-y=5", "-o", path, page}));
            QVERIFY(QFile::remove(page));
        } else if (file.endsWith(QLatin1String(".icns"))) {
            // png2icns writes a size of 256 in JPEG 2000, which the picture shown is not.
            const QString small = folder + QStringLiteral("/small.png");
            QVERIFY(Fixtures::patternImage(256, 256, QImage::Format_ARGB32).save(page));
            QVERIFY(Fixtures::patternImage(32, 32, QImage::Format_ARGB32).save(small));
            QVERIFY(Fixtures::runTool("png2icns", {path, small, page}));
            QVERIFY(QFile::remove(page) && QFile::remove(small));
        } else {
            QVERIFY(Fixtures::patternImage(40, 30).save(path, "jpg", 90));
            QFile grown(path);
            QVERIFY(grown.open(QIODevice::ReadWrite));
            QVERIFY(grown.resize((qint64(1) << 30) + 1));
        }
        QFile read(path);
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QByteArray before = read.read(1 << 20);
        read.close();
        QVERIFY(controllers.show(folder, QStringLiteral("open:") + file));
        for (const QString &command : std::as_const(commands))
            controllers.runSave(command, folder);
        QCOMPARE(controllers.prompts.messages, messages);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.read(1 << 20) != before, written);
    }

    // A writer whose file does not read back as the picture (here one that writes another
    // picture) writes nothing, and the window says why in the words the log uses.
    void writtenFileThatDoesNotReadBackIsNamed()
    {
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({});
        const QString path = folder + QStringLiteral("/a.png");
        QVERIFY(Fixtures::patternImage(40, 30).save(path));
        const QByteArray before = Fixtures::readFile(path);
        FormatKeeping::setStandInWriter("png", [](const FormatKeeping::Request &request) {
            QImage other = request.picture.convertToFormat(QImage::Format_RGB32);
            other.invertPixels();
            return FormatKeeping::Written::of(FormatKeeping::encode(other, "png", 30));
        });
        const auto restore = qScopeGuard([] { FormatKeeping::setStandInWriter("png", nullptr); });
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));
        controllers.runSave(QStringLiteral("rotateRight"), folder);
        controllers.runSave(QStringLiteral("save"), folder);
        QCOMPARE(controllers.prompts.messages,
                 QStringList{"error: Cannot save a.png: the written file did not read back as the picture. The file is "
                             "left as it was."});
        QCOMPARE(Fixtures::readFile(path), before);
    }

    // A name in a format no writer takes (a PSD's) is said before anything is tried, whether
    // Save As was given it or the file itself holds that format, and nothing is written; a 3D
    // photo named .mpo is the JPEG it holds (listed by its contents) and saves as one, over
    // itself or as a copy.
    void saveInFormatsByTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("entries"); // the folder's, after
        const auto cannot = [](const char *name) {
            return QStringList{QStringLiteral("error: Cannot save %1: files in the PSD format cannot be written. Choose "
                                              "another format, such as JPEG or PNG.")
                                   .arg(QLatin1String(name))};
        };
        const QStringList saved{"success: File saved."};
        QTest::newRow("turn, save as a PSD") << "a.png" << QStringList{"rotateRight", "save as:b.psd"} << cannot("b.psd")
                                             << QStringList{"a.png"};
        QTest::newRow("save as a PSD, upper case") << "a.png" << QStringList{"rotateRight", "save as:b.PSD"}
                                                   << cannot("b.PSD") << QStringList{"a.png"};
        QTest::newRow("turn a PSD, save") << "a.psd" << QStringList{"rotateRight", "save"} << cannot("a.psd")
                                          << QStringList{"a.psd"};
        QTest::newRow("turn a PSD, save as PNG") << "a.psd" << QStringList{"rotateRight", "save as:b.png"} << saved
                                                 << QStringList{"a.psd", "b.png"};
        QTest::newRow("turn a 3D photo, save") << "a.mpo" << QStringList{"rotateRight", "save"} << saved
                                               << QStringList{"a.mpo"};
        QTest::newRow("turn, save as a 3D photo") << "a.png" << QStringList{"rotateRight", "save as:b.mpo"} << saved
                                                  << QStringList{"a.png", "b.mpo"};
        // What is not encoded needs no writer: a copy of the file as it stands.
        QTest::newRow("save as a PSD without an edit") << "a.png" << QStringList{"save as:b.psd"} << cannot("b.psd")
                                                       << QStringList{"a.png"};
        QTest::newRow("copy a PSD without an edit") << "a.psd" << QStringList{"save as:b.psd"} << saved
                                                    << QStringList{"a.psd", "b.psd"};
        QTest::newRow("save a PSD without an edit") << "a.psd" << QStringList{"save"} << saved << QStringList{"a.psd"};
        QTest::newRow("copy a moving GIF") << "a.gif" << QStringList{"save as:b.gif"} << saved
                                           << QStringList{"a.gif", "b.gif"};
    }
    void saveInFormatsByTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, entries);
        REQUIRE_TOOL(QStringLiteral("convert"));
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({});
        const QString file = folder + QLatin1Char('/') + name;
        const QImage picture = Fixtures::patternImage(64, 48);
        if (name.endsWith(QLatin1String(".gif"))) {
            QVERIFY(Fixtures::makeGif(file, QSize(16, 16), {QStringLiteral("red"), QStringLiteral("green")}));
        } else if (name.endsWith(QLatin1String(".psd"))) {
            QVERIFY(picture.save(folder + QStringLiteral("/base.png")));
            QVERIFY(Fixtures::runTool("convert", {folder + QStringLiteral("/base.png"), file}));
            QVERIFY(QFile::remove(folder + QStringLiteral("/base.png")));
        } else {
            QVERIFY(Fixtures::writeFile(file, Fixtures::encoded(picture, name.endsWith(QLatin1String(".png")) ? "png" : "jpg", 90)));
        }
        const QByteArray before = Fixtures::readFile(file);
        QVERIFY(controllers.model.openDirectory(folder));
        if (!controllers.model.containsFile(file))
            QVERIFY(controllers.model.addFile(file));
        QVERIFY(controllers.show(folder, QStringLiteral("open:") + name));
        for (const QString &command : std::as_const(commands))
            controllers.runSave(command, folder);
        QCOMPARE(controllers.prompts.messages, messages);
        QCOMPARE(entriesOf(folder), entries);
        const bool turned = commands.contains(QStringLiteral("rotateRight"));
        const bool savedOver = turned && messages == QStringList{"success: File saved."} && commands.last() == QLatin1String("save");
        QCOMPARE(Fixtures::readFile(file) != before, savedOver);
        for (const QString &entry : std::as_const(entries)) {
            QImageReader written(folder + QLatin1Char('/') + entry);
            QVERIFY2(written.canRead(), qPrintable(entry));
            if (turned && (entry != name || savedOver))
                QCOMPARE(written.size(), QSize(48, 64));
            if (entry.endsWith(QLatin1String(".mpo")))
                QCOMPARE(written.format(), QByteArray("jpeg"));
        }
    }

    // The saves before the window closes say what they have to say in a note the user dismisses
    // before the window goes, once for several files; before another folder opens they say it as
    // a message over the window, and a save with nothing to say holds nothing up.
    void notesOfTheSavesBeforeClosing_data()
    {
        QTest::addColumn<QList<QSize>>("sizes"); // of a.jpg, b.jpg, ..., each turned
        QTest::addColumn<bool>("closing");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("messages");
        const QSize tiny(200, 10);
        const QSize wide(64, 48);
        const QString note = QStringLiteral("File saved. The picture was encoded again.");
        QTest::newRow("encoded again, closing")
            << QList<QSize>{tiny} << true << QStringList{"unsaved: a.jpg", "note: " + note} << QStringList();
        QTest::newRow("two encoded again, closing")
            << QList<QSize>{tiny, tiny} << true << QStringList{"unsaved: a.jpg,b.jpg", "note: " + note}
            << QStringList();
        QTest::newRow("encoded again, another folder")
            << QList<QSize>{tiny} << false << QStringList{"unsaved: a.jpg"} << QStringList{"error: " + note};
        QTest::newRow("without loss, closing") << QList<QSize>{wide} << true << QStringList{"unsaved: a.jpg"}
                                               << QStringList();
    }
    void notesOfTheSavesBeforeClosing()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(bool, closing);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, messages);
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({});
        QStringList files;
        for (const QSize &size : std::as_const(sizes)) {
            files << folder + QLatin1Char('/') + QChar(char16_t(u'a' + files.size())) + QStringLiteral(".jpg");
            QVERIFY(Fixtures::patternImage(size.width(), size.height()).save(files.last(), "jpg", 90));
        }
        for (const QString &file : std::as_const(files)) {
            QVERIFY(controllers.document.open(file));
            controllers.run(QStringLiteral("rotateRight"));
        }
        QCOMPARE(controllers.model.editedFiles().size(), files.size());
        controllers.prompts.unsavedAnswer = UnsavedEditsAnswer::Save;
        QVERIFY(closing ? controllers.edits.settleEditsBeforeClosing() : controllers.edits.settleEdits());
        QCOMPARE(controllers.prompts.asked, asked);
        QCOMPARE(controllers.prompts.messages, messages);
        for (qsizetype i = 0; i < files.size(); ++i)
            QCOMPARE(QImageReader(files.at(i)).size(), sizes.at(i).transposed());
    }

    // A file another program changed after it was loaded is written over only when the user
    // says so; meanwhile the change on disk does not throw the edit away. "Changed" is decided
    // by the file's identity: another file of the same size and time put in its place, or a link
    // to one, or a FIFO, asks too, and "No" leaves every file as it is.
    void changedFileAsksFirst_data()
    {
        QTest::addColumn<bool>("savedBefore"); // saved once by the program before the change
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("unchanged") << false << "none" << false;
        QTest::newRow("unchanged since the last save") << true << "none" << false;
        QTest::newRow("changed, overwrite") << false << "rewritten" << true;
        QTest::newRow("changed, keep") << false << "rewritten" << false;
        QTest::newRow("changed after a save, keep") << true << "rewritten" << false;
        QTest::newRow("same size and time, keep") << false << "replaced" << false;
        QTest::newRow("same size and time, overwrite") << false << "replaced" << true;
        QTest::newRow("link to a file of the same size and time, keep") << false << "link" << false;
        QTest::newRow("FIFO, keep") << false << "fifo" << false;
    }
    void changedFileAsksFirst()
    {
        QFETCH(bool, savedBefore);
        QFETCH(QString, change);
        QFETCH(bool, overwrite);
        ScopedSettings settings;
        Controllers controllers;
        FakePrompts &prompts = controllers.prompts;
        const QString folder = makeFolder({QStringLiteral("a.png"), QStringLiteral("b.png")});
        const QString file = folder + QStringLiteral("/a.png");
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));
        if (savedBefore) {
            controllers.run(QStringLiteral("flipV"));
            controllers.run(QStringLiteral("save"));
            QCOMPARE(prompts.asked, QStringList());
            controllers.run(QStringLiteral("flipV"));
        }
        controllers.run(QStringLiteral("flipH"));
        const QImage other = Fixtures::solidImage(12, 12, Qt::red);
        // Another file of the same size and modification time: one byte differs.
        const auto lookalike = [&file](const QString &at) {
            QByteArray bytes = Fixtures::readFile(file);
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
            struct stat status {};
            if (::stat(QFile::encodeName(file).constData(), &status) != 0 || !Fixtures::writeFile(at, bytes))
                return false;
            const struct timespec times[2] = {{0, UTIME_OMIT}, status.st_mtim};
            return ::utimensat(AT_FDCWD, QFile::encodeName(at).constData(), times, 0) == 0;
        };
        const QString elsewhere = folder + QStringLiteral("/elsewhere.dat");
        if (change == QLatin1String("rewritten")) {
            QSignalSpy modified(&controllers.model, &DirectoryModel::fileModified);
            QVERIFY(other.save(file));
            QVERIFY(Fixtures::setModificationTime(file, QDateTime::currentDateTime().addSecs(5)));
            // The change as a folder watcher reports it: the edit must survive it.
            QVERIFY(QMetaObject::invokeMethod(&controllers.model, "onFileModified", Q_ARG(QString, file)));
            QVERIFY(!modified.isEmpty());
            QVERIFY(controllers.stillOf(file)->isEdited());
        } else if (change == QLatin1String("replaced")) {
            QVERIFY(lookalike(elsewhere));
            QCOMPARE(::rename(QFile::encodeName(elsewhere).constData(), QFile::encodeName(file).constData()), 0);
        } else if (change == QLatin1String("link")) {
            QVERIFY(lookalike(elsewhere));
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::link(elsewhere, file));
        } else if (change == QLatin1String("fifo")) {
            QVERIFY(QFile::remove(file));
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        }
        const QByteArray there = change == QLatin1String("fifo") ? QByteArray() : Fixtures::readFile(file);
        const QByteArray otherFile = Fixtures::readFile(elsewhere);
        prompts.messages.clear();
        prompts.confirmAnswer = overwrite;
        const int hidesBefore = prompts.saveOverlayHides;
        controllers.run(QStringLiteral("save"));

        const bool changed = change != QLatin1String("none");
        // A link in the file's place leads the save elsewhere, and the question names where.
        const QString question = change == QLatin1String("link")
                                     ? QStringLiteral("confirm: File changed: a.png was replaced by a link to %1 after "
                                                      "it was opened. Overwrite %1 with the edited picture?")
                                           .arg(QFileInfo(elsewhere).canonicalFilePath())
                                     : QStringLiteral("confirm: File changed: a.png was changed by another program "
                                                      "after it was opened. Overwrite it with the edited picture?");
        QCOMPARE(prompts.asked, changed ? QStringList{question} : QStringList());
        if (!changed || overwrite) {
            // Another picture in the file's place: nothing of that file is carried, and what the
            // file that was read held beside its picture is not known.
            QCOMPARE(prompts.messages, QStringList{changed ? QStringLiteral("error: File saved. Metadata not carried over.")
                                                           : QStringLiteral("success: File saved.")});
            QVERIFY(samePixels(QImage(file), m_pattern.mirrored(true, false)));
            QVERIFY(!controllers.stillOf(file)->isEdited());
            return;
        }
        // Declined: nothing said, nothing written, and the edit is still held and offered.
        QCOMPARE(prompts.messages, QStringList());
        if (change == QLatin1String("fifo")) {
            struct stat status {};
            QCOMPARE(::lstat(QFile::encodeName(file).constData(), &status), 0);
            QVERIFY(S_ISFIFO(status.st_mode));
        } else {
            QCOMPARE(Fixtures::readFile(file), there);
        }
        QCOMPARE(QFileInfo(file).isSymLink(), change == QLatin1String("link"));
        QCOMPARE(Fixtures::readFile(elsewhere), otherFile);
        QVERIFY(controllers.stillOf(file)->isEdited());
        QCOMPARE(prompts.saveOverlayHides, hidesBefore);
    }

    // Another program that writes to the file while a save reads, encodes and writes it (seconds
    // for a large photo), renames another file over it or removes it, is not undone: the save
    // leaves the file as that program left it (or leaves no file), puts nothing of its own back
    // and leaves nothing beside it, and asks again, as for a file changed before the save. A yes
    // saves again.
    void changeDuringTheSaveAsksAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("overwrite");
        for (const QString name : {"a.png", "a.jpg"}) {
            // A JPEG is turned on its blocks.
            const QByteArray kind = name == "a.png" ? "png, " : "jpeg, ";
            for (const QString event : {"written once read", "renamed over after the backup",
                                        "removed after the backup", "written at the last moment"}) {
                QTest::newRow(kind + event.toUtf8() + ", overwrite") << name << event << true;
                QTest::newRow(kind + event.toUtf8() + ", keep") << name << event << false;
            }
        }
        // Written over in place: the file has a second link.
        QTest::newRow("png with two links, written at the last moment, overwrite")
            << "a.png" << "written at the last moment, two links" << true;
        QTest::newRow("png with two links, removed after the backup, keep")
            << "a.png" << "removed after the backup, two links" << false;
    }
    void changeDuringTheSaveAsksAgain()
    {
        QFETCH(QString, name);
        QFETCH(QString, event);
        QFETCH(bool, overwrite);
        ScopedSettings settings;
        Controllers controllers;
        FakePrompts &prompts = controllers.prompts;
        const bool jpeg = name.endsWith(QLatin1String(".jpg"));
        const bool twoLinks = event.endsWith(QLatin1String(", two links"));
        const QString file = makeNoisyFile(name, twoLinks);
        QVERIFY(!file.isEmpty());
        const QString folder = QFileInfo(file).path();
        const QString second = secondLink();
        const QByteArray before = Fixtures::readFile(file);
        QVERIFY(controllers.show(folder, QStringLiteral("open:") + name));
        const QImage shown = QImage(file);
        controllers.run(QStringLiteral("rotateRight"));

        // The other program acts once, at its moment of the first save.
        const QImage other = Fixtures::solidImage(12, 12, Qt::red);
        const bool removes = event.startsWith(QLatin1String("removed"));
        const bool renames = event.startsWith(QLatin1String("renamed"));
        QByteArray written;
        bool done = false;
        const auto act = [&](const QString &path) {
            if (done)
                return;
            done = true;
            if (removes) {
                QVERIFY(QFile::remove(path));
                return;
            }
            const QString target = renames ? folder + QStringLiteral("/.other.tmp") : path;
            QVERIFY(other.save(target, jpeg ? "jpg" : "png"));
            QVERIFY(Fixtures::setModificationTime(target, QDateTime::currentDateTime().addSecs(5)));
            written = Fixtures::readFile(target);
            if (renames)
                QCOMPARE(::rename(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
        };
        const SavedFile::Moment moment = event.startsWith(QLatin1String("written at the last moment"))
                                             ? SavedFile::Moment::BeforeCommit
                                             : SavedFile::Moment::BackupMade;
        int saves = 0;
        ImageStatic::setBeforeWriting([&](const QString &path) {
            ++saves;
            QCOMPARE(path, file);
            if (event == QLatin1String("written once read"))
                act(path);
        });
        SavedFile::setHook([&](SavedFile::Moment at, const QString &target) {
            if (at == moment && event != QLatin1String("written once read"))
                act(target);
        });
        const auto noHooks = qScopeGuard([] {
            ImageStatic::setBeforeWriting({});
            SavedFile::setHook({});
        });
        prompts.confirmAnswer = overwrite;
        controllers.run(QStringLiteral("save"));

        QVERIFY(done);
        QCOMPARE(saves, overwrite ? 2 : 1);
        QCOMPARE(prompts.asked, QStringList{QStringLiteral("confirm: File changed: %1 was changed by another "
                                                           "program after it was opened. Overwrite it with the "
                                                           "edited picture?").arg(name)});
        if (!overwrite) {
            // Nothing said, nothing written: the other program's file stands (or no file), the
            // edit is held, and nothing is left beside it.
            QCOMPARE(prompts.messages, QStringList());
            QCOMPARE(QFileInfo::exists(file), !removes);
            QCOMPARE(Fixtures::readFile(file), removes ? QByteArray() : written);
            QVERIFY(controllers.stillOf(file)->isEdited());
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), removes ? QStringList() : QStringList{name});
            // Nothing of the save reached a file another name still leads to.
            if (twoLinks)
                QCOMPARE(Fixtures::readFile(second), removes ? before : written);
            return;
        }
        // Another picture now in the file's place, or none: nothing of that file is carried, and
        // the save writes what the file held when the first save read it, with all it held
        // beside its picture.
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("success: File saved.")});
        const QImage saved(file);
        QCOMPARE(saved.size(), QSize(48, 64));
        if (!jpeg)
            QVERIFY(samePixels(saved, shown.transformed(QTransform().rotate(90))));
        QVERIFY(!controllers.stillOf(file)->isEdited());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        if (twoLinks)
            QCOMPARE(Fixtures::readFile(second), Fixtures::readFile(file));
    }

    // A motion photo removed by another program while it was saved, and saved again on the
    // user's yes: the new file carries the video and the metadata of the file the first save
    // read, which the picture edited came from, and says so.
    void motionPhotoRemovedDuringTheSaveKeepsItsVideo()
    {
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        ScopedSettings settings;
        Controllers controllers;
        FakePrompts &prompts = controllers.prompts;
        const QString folder = makeFolder({});
        const QString file = folder + QStringLiteral("/a.jpg");
        const QByteArray video = TrailerFixtures::motionVideo(m_dir.path());
        QVERIFY(!video.isEmpty());
        const QByteArray photo = TrailerFixtures::withXmp(
            Fixtures::encoded(Fixtures::patternImage(64, 48), "jpg", 90),
            TrailerFixtures::xmpPacket("GCamera:MicroVideo=\"1\" GCamera:MicroVideoOffset=\""
                                       + QByteArray::number(video.size()) + "\""));
        QVERIFY(Fixtures::writeFile(file, photo + video));
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.jpg")));
        controllers.run(QStringLiteral("rotateRight"));
        bool removed = false;
        SavedFile::setHook([&](SavedFile::Moment at, const QString &target) {
            if (at == SavedFile::Moment::BackupMade && !removed)
                removed = QFile::remove(target);
        });
        const auto noHook = qScopeGuard([] { SavedFile::setHook({}); });
        prompts.confirmAnswer = true;
        controllers.run(QStringLiteral("save"));

        QVERIFY(removed);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(!prompts.messages.front().contains(QStringLiteral("not carried")), qPrintable(prompts.messages.front()));
        QVERIFY2(prompts.messages.front().contains(QStringLiteral("the motion video")), qPrintable(prompts.messages.front()));
        QVERIFY(Fixtures::readFile(file).endsWith(video));
        QCOMPARE(QImage(file).size(), QSize(48, 64));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.jpg")});
    }

    // The file replaced by a link while it is saved: the save leaves the link alone, and the
    // question asked again names the file the link leads to, which a yes would write over; a
    // no leaves both as they are.
    void linkPutInPlaceDuringTheSaveIsNamed()
    {
        ScopedSettings settings;
        Controllers controllers;
        FakePrompts &prompts = controllers.prompts;
        const QString folder = makeFolder({QStringLiteral("a.png"), QStringLiteral("other.png")});
        const QString file = folder + QStringLiteral("/a.png");
        const QString other = folder + QStringLiteral("/other.png");
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));
        controllers.run(QStringLiteral("rotateRight"));
        const QByteArray otherBefore = Fixtures::readFile(other);
        bool linked = false;
        SavedFile::setHook([&](SavedFile::Moment at, const QString &target) {
            if (at == SavedFile::Moment::BackupMade && !linked)
                linked = QFile::remove(target) && QFile::link(other, target);
        });
        const auto noHook = qScopeGuard([] { SavedFile::setHook({}); });
        prompts.confirmAnswer = false;
        controllers.run(QStringLiteral("save"));

        QVERIFY(linked);
        QCOMPARE(prompts.asked, QStringList{QStringLiteral("confirm: File changed: a.png was replaced by a link to %1 "
                                                           "after it was opened. Overwrite %1 with the edited picture?")
                                                .arg(QFileInfo(other).canonicalFilePath())});
        QVERIFY(QFileInfo(file).isSymLink());
        QCOMPARE(Fixtures::readFile(other), otherBefore);
        QVERIFY(controllers.stillOf(file)->isEdited());
    }

    // A save under a new name where another program puts a file while it is saved leaves that
    // file, and says why nothing was saved.
    void saveAsOverAFileMadeMeanwhileSaysWhy()
    {
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({QStringLiteral("a.png")});
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));
        controllers.run(QStringLiteral("rotateRight"));
        const QString dest = folder + QStringLiteral("/b.png");
        SavedFile::setHook([&](SavedFile::Moment at, const QString &target) {
            if (at == SavedFile::Moment::BeforeCommit)
                QVERIFY(Fixtures::writeFile(target, "theirs"));
        });
        const auto noHook = qScopeGuard([] { SavedFile::setHook({}); });
        controllers.runSave(QStringLiteral("save as:b.png"), folder);
        QCOMPARE(controllers.prompts.messages,
                 QStringList{QStringLiteral("error: Could not save b.png: another program changed what stands there "
                                            "while it was being saved.")});
        QCOMPARE(Fixtures::readFile(dest), QByteArray("theirs"));
        QCOMPARE(controllers.prompts.asked, QStringList());
    }

    // A save that finds every name its copy could take beside the file taken says so, and
    // writes nothing.
    void everyBackupNameTakenIsSaid()
    {
        ScopedSettings settings;
        Controllers controllers;
        const QString file = makeNoisyFile(QStringLiteral("a.png"), false);
        QVERIFY(!file.isEmpty());
        const QString folder = QFileInfo(file).path();
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));
        controllers.run(QStringLiteral("rotateRight"));
        for (int attempt = 0; attempt < 1000; ++attempt)
            QVERIFY(Fixtures::writeFile(FileActions::asideName(file, attempt), {}));
        const QByteArray before = Fixtures::readFile(file);
        controllers.run(QStringLiteral("save"));
        QCOMPARE(controllers.prompts.messages,
                 QStringList{QStringLiteral("error: Could not save a.png: every name for the copy a save keeps "
                                            "beside it is taken.")});
        QCOMPARE(Fixtures::readFile(file), before);
        QVERIFY(controllers.stillOf(file)->isEdited());
    }

    // What the user agreed to write over is the file as it was when asked: another program that
    // changes it again between the answer and the save is asked about again, and a yes to that
    // writes.
    void changeAfterTheAnswerAsksAgain()
    {
        ScopedSettings settings;
        Controllers controllers;
        FakePrompts &prompts = controllers.prompts;
        const QString folder = makeFolder({});
        const QString file = folder + QStringLiteral("/a.png");
        QVERIFY(Fixtures::noisyImage(64, 48).save(file));
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));
        const QImage shown(file);
        controllers.run(QStringLiteral("rotateRight"));
        QVERIFY(Fixtures::solidImage(12, 12, Qt::red).save(file));
        QVERIFY(Fixtures::setModificationTime(file, QDateTime::currentDateTime().addSecs(5)));

        int answers = 0;
        QByteArray secondChange;
        prompts.afterConfirm = [&] {
            if (answers++ > 0)
                return;
            QVERIFY(Fixtures::solidImage(10, 10, Qt::blue).save(file));
            secondChange = Fixtures::readFile(file);
        };
        prompts.confirmAnswer = true;
        int saves = 0;
        QByteArray foundBySave;
        ImageStatic::setBeforeWriting([&](const QString &) {
            if (saves++ == 0)
                foundBySave = Fixtures::readFile(file);
        });
        const auto noHook = qScopeGuard([] { ImageStatic::setBeforeWriting({}); });
        controllers.run(QStringLiteral("save"));

        // The first save found the second change, which it had not been asked about.
        QCOMPARE(foundBySave, secondChange);
        const QString question = QStringLiteral("confirm: File changed: a.png was changed by another program "
                                                "after it was opened. Overwrite it with the edited picture?");
        QCOMPARE(prompts.asked, (QStringList{question, question}));
        QCOMPARE(saves, 2);
        QVERIFY(samePixels(QImage(file), shown.transformed(QTransform().rotate(90))));
        QVERIFY(!controllers.stillOf(file)->isEdited());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.png")});
    }

    // A save that writes nothing says why: no room on the disk, a size limit, a read-only file
    // system, a file the user may not change, a format nothing writes. Where the file was being
    // written in place and could not be put back, the message names the copy that holds what it
    // held. The edit is held, and the next save writes without asking about the change the
    // failed one made: that change was the program's own.
    void failedSaveSaysWhy_data()
    {
        QTest::addColumn<bool>("twoLinks"); // written in place
        QTest::addColumn<int>("error");     // the write fails with it; 0 for none
        QTest::addColumn<bool>("putBackFails");
        QTest::addColumn<QString>("saveAs"); // the name saved to, or "" to save over the file
        QTest::addColumn<QString>("message"); // "@" stands for the copy kept
        for (const bool twoLinks : {false, true}) {
            const QByteArray layout = twoLinks ? "in place: " : "replaced: ";
            QTest::newRow(layout + "no room") << twoLinks << ENOSPC << false << ""
                                              << "Could not save a.png: the disk is full.";
            QTest::newRow(layout + "size limit")
                << twoLinks << EFBIG << false << ""
                << "Could not save a.png: the file would be larger than its disk or the system allows.";
            QTest::newRow(layout + "read-only file system") << twoLinks << EROFS << false << ""
                                                            << "Could not save a.png: its folder is read-only.";
            QTest::newRow(layout + "refused") << twoLinks << EACCES << false << ""
                                              << "Could not save a.png: you are not permitted to change it.";
            QTest::newRow(layout + "not permitted") << twoLinks << EPERM << false << ""
                                                    << "Could not save a.png: you are not permitted to change it.";
            QTest::newRow(layout + "input or output error") << twoLinks << EIO << false << ""
                                                            << "Could not save file.";
        }
        QTest::newRow("in place: no room, nothing put back")
            << true << ENOSPC << true << ""
            << "Could not save a.png: the disk is full. What a.png held could not be put back; it is kept in @.";
        QTest::newRow("in place: input or output error, nothing put back")
            << true << EIO << true << ""
            << "Could not save file. What a.png held could not be put back; it is kept in @.";
        // Refused before the save is tried, by the name's format.
        QTest::newRow("as PSD") << false << 0 << false << "b.psd"
                                << "Cannot save b.psd: files in the PSD format cannot be written. Choose another "
                                   "format, such as JPEG or PNG.";
        QTest::newRow("as a name without a suffix")
            << false << 0 << false << "b" << "Could not save b: its name has no suffix to say which format to write.";
    }
    void failedSaveSaysWhy()
    {
        QFETCH(bool, twoLinks);
        QFETCH(int, error);
        QFETCH(bool, putBackFails);
        QFETCH(QString, saveAs);
        QFETCH(QString, message);
        ScopedSettings settings;
        Controllers controllers;
        FakePrompts &prompts = controllers.prompts;
        const QString file = makeNoisyFile(QStringLiteral("a.png"), twoLinks);
        QVERIFY(!file.isEmpty());
        const QString folder = QFileInfo(file).path();
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));
        controllers.run(QStringLiteral("resize:20x15"));
        const QByteArray before = Fixtures::readFile(file);
        const QString kept = SavedFile::backupPathFor(file);
        SavedFile::setFailureInjector(
            [&](SavedFile::Step step, const QString &) {
                return error != 0
                       && (step == SavedFile::Step::Write || (putBackFails && step == SavedFile::Step::PutBack));
            },
            error);
        const auto noInjector = qScopeGuard([] { SavedFile::setFailureInjector({}); });
        if (saveAs.isEmpty())
            controllers.run(QStringLiteral("save"));
        else
            controllers.runSave(QStringLiteral("save as:") + saveAs, folder);

        QCOMPARE(prompts.messages, QStringList{QStringLiteral("error: ") + message.replace(QLatin1Char('@'), kept)});
        QCOMPARE(prompts.asked, QStringList());
        QVERIFY(controllers.stillOf(file)->isEdited());
        // A write in place that could not be put back left what it wrote, not known to be on the
        // disk: the copy holds the content the file had.
        if (putBackFails)
            QVERIFY(Fixtures::readFile(file) != before);
        else
            QCOMPARE(Fixtures::readFile(file), before);
        QStringList names{QStringLiteral("a.png")};
        if (putBackFails) {
            QCOMPARE(Fixtures::readFile(kept), before);
            names << QFileInfo(kept).fileName();
        }
        QCOMPARE(entriesOf(folder), names);
        if (!saveAs.isEmpty())
            return;

        // Once the write can go through, the next save writes, and asks nothing.
        SavedFile::setFailureInjector({});
        prompts.messages.clear();
        controllers.run(QStringLiteral("save"));
        QCOMPARE(prompts.asked, QStringList());
        // The file as the failed write left it holds another picture: no metadata is carried from it.
        QCOMPARE(prompts.messages, QStringList{putBackFails ? QStringLiteral("error: File saved. Metadata not carried over.")
                                                            : QStringLiteral("success: File saved.")});
        QCOMPARE(QImage(file).size(), QSize(20, 15));
        QVERIFY(!controllers.stillOf(file)->isEdited());
        // The copy kept is the user's to deal with: no save removes it.
        QCOMPARE(entriesOf(folder), names);
    }

    // Another program that writes to the file right after a save put it in place changed it:
    // the next save of a new edit asks first, as for any change by another program, and "No"
    // leaves that program's file.
    void changeRightAfterTheSaveAsks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("twoLinks");
        QTest::addColumn<bool>("written"); // by another program right after the first save
        for (const bool written : {false, true}) {
            const QByteArray then = written ? ", written right after" : ", left alone";
            QTest::newRow("png" + then) << "a.png" << false << written;
            QTest::newRow("png in place" + then) << "a.png" << true << written;
            QTest::newRow("jpeg" + then) << "a.jpg" << false << written;
        }
    }
    void changeRightAfterTheSaveAsks()
    {
        QFETCH(QString, name);
        QFETCH(bool, twoLinks);
        QFETCH(bool, written);
        ScopedSettings settings;
        Controllers controllers;
        FakePrompts &prompts = controllers.prompts;
        const bool jpeg = name.endsWith(QLatin1String(".jpg"));
        const QString file = makeNoisyFile(name, twoLinks);
        QVERIFY(!file.isEmpty());
        const QString folder = QFileInfo(file).path();
        QVERIFY(controllers.show(folder, QStringLiteral("open:") + name));
        controllers.run(QStringLiteral("rotateRight"));
        QByteArray theirs;
        int calls = 0;
        SavedFile::setHook([&](SavedFile::Moment at, const QString &target) {
            if (at != SavedFile::Moment::Committed || !written || calls++ > 0)
                return;
            QVERIFY(Fixtures::solidImage(12, 12, Qt::red).save(target, jpeg ? "jpg" : "png"));
            theirs = Fixtures::readFile(target);
        });
        const auto noHook = qScopeGuard([] { SavedFile::setHook({}); });
        controllers.run(QStringLiteral("save"));
        QCOMPARE(prompts.asked, QStringList());
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("success: File saved.")});
        QCOMPARE(calls, written ? 1 : 0);

        prompts.messages.clear();
        prompts.confirmAnswer = false;
        controllers.run(QStringLiteral("rotateRight"));
        controllers.run(QStringLiteral("save"));
        QCOMPARE(prompts.asked, written ? QStringList{QStringLiteral("confirm: File changed: %1 was changed by another "
                                                                     "program after it was opened. Overwrite it with the "
                                                                     "edited picture?")
                                                          .arg(name)}
                                        : QStringList());
        if (written) {
            QCOMPARE(Fixtures::readFile(file), theirs);
            QVERIFY(controllers.stillOf(file)->isEdited());
        } else {
            QCOMPARE(prompts.messages, QStringList{QStringLiteral("success: File saved.")});
            QCOMPARE(QImageReader(file).size(), QSize(64, 48));
        }
    }

    // Before held edits would be dropped the user is asked once about all of them, by name:
    // Save writes each, Discard drops each, Cancel or a failed save keeps everything, and the
    // answer tells the caller whether it may go on.
    void unsavedEditsQuestion_data()
    {
        QTest::addColumn<QStringList>("edited");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QStringList>("messages");
        const QStringList both{"b.png", "a.png"};
        QTest::newRow("nothing edited") << QStringList() << "save" << true << QStringList();
        QTest::newRow("save") << both << "save" << true << QStringList();
        QTest::newRow("discard") << both << "discard" << true << QStringList();
        QTest::newRow("cancel") << both << "cancel" << false << QStringList();
        QTest::newRow("save fails") << QStringList{"a.png"} << "save fails" << false
                                    << QStringList{"error: Could not save file."};
    }
    void unsavedEditsQuestion()
    {
        QFETCH(QStringList, edited);
        QFETCH(QString, answer);
        QFETCH(bool, goesOn);
        QFETCH(QStringList, messages);
        ScopedSettings settings;
        Controllers controllers;
        FakePrompts &prompts = controllers.prompts;
        const QString folder = makeFolder({QStringLiteral("a.png"), QStringLiteral("b.png")});
        QStringList paths;
        for (const QString &name : edited)
            paths << folder + QLatin1Char('/') + name;
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));
        QVERIFY(controllers.document.select(folder, paths));
        controllers.run(QStringLiteral("resize:20x15"));
        QCOMPARE(controllers.model.editedFiles().size(), edited.size());
        const auto before = contentsOf(folder);

        prompts.unsavedAnswer = answer == QLatin1String("discard") ? UnsavedEditsAnswer::Discard
                                : answer == QLatin1String("cancel") ? UnsavedEditsAnswer::Cancel
                                                                    : UnsavedEditsAnswer::Save;
        if (answer == QLatin1String("save fails"))
            ImageStatic::setWriter([](const QImage &, const QString &, const QByteArray &, int) { return false; });
        const auto restore = qScopeGuard([] { ImageStatic::setWriter({}); });
        QCOMPARE(controllers.edits.settleEdits(), goesOn);

        QStringList names = edited;
        names.sort();
        QCOMPARE(prompts.asked, edited.isEmpty() ? QStringList()
                                                 : QStringList{QStringLiteral("unsaved: ") + names.join(QLatin1Char(','))});
        QCOMPARE(prompts.messages, messages);
        const bool written = answer == QLatin1String("save") && !edited.isEmpty();
        for (const QString &path : std::as_const(paths)) {
            QCOMPARE(QImage(path).size(), written ? QSize(20, 15) : QSize(40, 30));
            QCOMPARE(controllers.stillOf(path)->isEdited(), !goesOn);
        }
        if (!written)
            QCOMPARE(contentsOf(folder), before);
    }

    // Delete and trash ask first and then say what really happened: one item by its message,
    // several by their count, the ones that stayed named with the reason.
    void deleteAndTrashAskAndReport_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("trash");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("failing"); // a file whose removal fails
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("messages"); // exact; a failure line is its first part
        QTest::addColumn<QStringList>("remaining");
        const QString deleteOne = QStringLiteral("confirm: Delete permanently: Delete item permanently?");
        const QString deleteTwo = QStringLiteral("confirm: Delete permanently: Delete 2 items permanently?");
        const QString trashAny = QStringLiteral("confirm: Move to trash: Move item(s) to trash?");
        const QStringList all{"a.png", "b.png", "c.png"};
        QTest::newRow("delete current") << "open:a.png" << false << true << "" << deleteOne
                                        << QStringList{"success: File removed."} << QStringList{"b.png", "c.png"};
        QTest::newRow("delete current, declined") << "open:a.png" << false << false << "" << deleteOne
                                                  << QStringList() << all;
        QTest::newRow("delete current, fails") << "open:a.png" << false << true << "a.png" << deleteOne
                                               << QStringList{"error: a.png: "} << all;
        QTest::newRow("delete two") << "page:a.png,c.png" << false << true << "" << deleteTwo
                                    << QStringList{"success: Removed: 2 files"} << QStringList{"b.png"};
        QTest::newRow("delete two, one fails") << "page:a.png,c.png" << false << true << "c.png" << deleteTwo
                                               << QStringList{"error: Removed: 1 files\nc.png: "}
                                               << QStringList{"b.png", "c.png"};
        QTest::newRow("trash current") << "open:a.png" << true << true << "" << trashAny
                                       << QStringList{"success: Moved to trash."} << QStringList{"b.png", "c.png"};
        QTest::newRow("trash two") << "page:a.png,b.png" << true << true << "" << trashAny
                                   << QStringList{"success: Moved to trash: 2 files"} << QStringList{"c.png"};
        QTest::newRow("trash two, declined") << "page:a.png,b.png" << true << false << "" << trashAny
                                             << QStringList() << all;
    }
    void deleteAndTrashAskAndReport()
    {
        QFETCH(QString, setup);
        QFETCH(bool, trash);
        QFETCH(bool, yes);
        QFETCH(QString, failing);
        QFETCH(QString, question);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, remaining);
        ScopedSettings settings;
        ScopedTrashHome trashHome(m_dir.filePath(QStringLiteral("home%1").arg(m_serial)));
        Controllers controllers;
        const QString folder = makeFolder({QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")});
        QVERIFY(controllers.show(folder, setup));
        if (!failing.isEmpty())
            FileActions::setFailureInjector([&](FileActions::Step, const QString &from, const QString &) {
                return QFileInfo(from).fileName() == failing;
            });
        const auto reset = qScopeGuard([] { FileActions::setFailureInjector({}); });
        controllers.prompts.confirmAnswer = yes;
        controllers.run(trash ? QStringLiteral("trash") : QStringLiteral("delete"));

        QCOMPARE(controllers.prompts.asked, QStringList{question});
        QCOMPARE(entriesOf(folder), remaining);
        const QStringList shown = controllers.prompts.messages;
        QCOMPARE(shown.size(), messages.size());
        for (int i = 0; i < messages.size(); ++i)
            QVERIFY2(shown.at(i).startsWith(messages.at(i)), qPrintable(shown.at(i)));
    }

    // A document that holds its file open (a player, a PDF view) is closed before the file goes
    // and shown again when the file stays; a still picture is neither closed nor shown again.
    void openDocumentLetsGoBeforeRemoval_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("closes");
        QTest::addColumn<int>("shownAgain");
        for (const char *kind : {"moving.gif", "clip.mp4", "page.pdf"}) {
            QTest::addRow("%s removed", kind) << QString::fromLatin1(kind) << false << 1 << 0;
            QTest::addRow("%s stays", kind) << QString::fromLatin1(kind) << true << 1 << 1;
        }
        QTest::newRow("still picture stays") << "still.png" << true << 0 << 0;
    }
    void openDocumentLetsGoBeforeRemoval()
    {
        QFETCH(QString, file);
        QFETCH(bool, fails);
        QFETCH(int, closes);
        QFETCH(int, shownAgain);
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = m_dir.filePath(QStringLiteral("removal%1").arg(++m_serial));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(m_kinds + QLatin1Char('/') + file, folder + QLatin1Char('/') + file));
        const QString path = folder + QLatin1Char('/') + file;
        QVERIFY(controllers.show(folder, QStringLiteral("open:") + file));
        QTRY_VERIFY(controllers.model.isCached(path));
        FileActions::setFailureInjector([fails](FileActions::Step step, const QString &, const QString &) {
            return fails && step == FileActions::Step::Remove;
        });
        const auto reset = qScopeGuard([] { FileActions::setFailureInjector({}); });

        QCOMPARE(controllers.files.removeFile(path, false),
                 fails ? FileOpResult::OtherError : FileOpResult::Success);
        QCOMPARE(QFileInfo::exists(path), fails);
        QCOMPARE(controllers.document.closes, closes);
        QCOMPARE(controllers.document.displayed.size(), shownAgain);
        if (shownAgain)
            QCOMPARE(controllers.document.displayed.constFirst()->filePath(), path);
    }

    // A copy or move into a folder asks before an item there is replaced, and says what arrived.
    void transferAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<QString>("answer"); // "yes", "no" or "cancel"
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("message");
        QTest::newRow("copy, yes") << false << "yes" << true << "success: Copied: 1 items";
        QTest::newRow("copy, no") << false << "no" << false << "info: Copied: 0 items";
        QTest::newRow("move, yes") << true << "yes" << true << "success: Moved: 1 items";
        QTest::newRow("move, cancel") << true << "cancel" << false << "info: Moved: 0 items (cancelled)";
    }
    void transferAsksBeforeReplacing()
    {
        QFETCH(bool, move);
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        QFETCH(QString, message);
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({QStringLiteral("a.png")});
        const QString dest = makeFolder({});
        QVERIFY(Fixtures::writeFile(dest + QStringLiteral("/a.png"), "kept"));
        QVERIFY(controllers.show(folder, QStringLiteral("page:a.png")));
        FakePrompts &prompts = controllers.prompts;
        prompts.replaceAnswer.yes = answer == QLatin1String("yes");
        prompts.replaceAnswer.cancel = answer == QLatin1String("cancel");
        const QString source = folder + QStringLiteral("/a.png");
        const QByteArray content = Fixtures::readFile(source);
        if (move)
            controllers.files.interactiveMove({source}, dest);
        else
            controllers.files.interactiveCopy({source}, dest);
        QTRY_VERIFY(!controllers.files.isTransferring());

        QCOMPARE(prompts.asked, QStringList{QStringLiteral("replace: ") + source + QStringLiteral(" -> ")
                                            + dest + QStringLiteral("/a.png")});
        QCOMPARE(Fixtures::readFile(dest + QStringLiteral("/a.png")), replaced ? content : QByteArray("kept"));
        QCOMPARE(QFileInfo::exists(source), !(move && replaced));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(prompts.messages.constFirst().startsWith(message), qPrintable(prompts.messages.constFirst()));
    }

    // A drop from another program opens its first local file; the program's own drag dropped
    // back on its window, or a drop that names no local file, opens nothing. The drag is known
    // only while it lives.
    void dropIn()
    {
        ScopedSettings settings;
        Controllers controllers;
        FileCommands &files = controllers.files;
        const QString folder = makeFolder({QStringLiteral("a.png"), QStringLiteral("b.png")});
        const QString other = makeFolder({QStringLiteral("x.png"), QStringLiteral("y.png")});
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));

        // Our own drag of b.png, dropped on our window.
        bool ran = false;
        QPointer<QDrag> started;
        files.setDragRunner([&](QDrag *drag) {
            ran = true;
            started = drag;
            files.onDropIn(drag->mimeData(), drag->source());
            // Qt deletes a drag once it is over.
            delete drag;
        });
        files.onDraggedOut({folder + QStringLiteral("/b.png")});
        QVERIFY(ran);
        QVERIFY(started.isNull());
        QVERIFY(!files.drag());
        QCOMPARE(controllers.document.loaded, QStringList());

        QMimeData text;
        text.setText(QStringLiteral("hello"));
        files.onDropIn(&text, nullptr);
        QCOMPARE(controllers.document.loaded, QStringList());

        // Another program's drop of two files, a web address first: the first file opens.
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("https://example.org/p.png")),
                      QUrl::fromLocalFile(other + QStringLiteral("/y.png")),
                      QUrl::fromLocalFile(other + QStringLiteral("/x.png"))});
        files.onDropIn(&data, nullptr);
        QCOMPARE(controllers.document.loaded, QStringList{other + QStringLiteral("/y.png")});
    }

    // What a drag out carries: two files as two URLs and no picture; one edited picture as
    // "image.png" in the cache folder, holding the edit, written in place of a link there
    // without following it.
    void dragOut()
    {
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({QStringLiteral("a.png"), QStringLiteral("b.png")});
        const QString file = folder + QStringLiteral("/a.png");
        QVERIFY(controllers.show(folder, QStringLiteral("open:a.png")));
        QList<QUrl> urls;
        bool image = true;
        QObject *source = nullptr;
        controllers.files.setDragRunner([&](QDrag *drag) {
            urls = drag->mimeData()->urls();
            image = drag->mimeData()->hasImage();
            source = drag->source();
        });
        controllers.files.onDraggedOut({file, folder + QStringLiteral("/b.png")});
        QCOMPARE(urls, (QList<QUrl>{QUrl::fromLocalFile(file), QUrl::fromLocalFile(folder + QStringLiteral("/b.png"))}));
        QVERIFY(!image);
        QCOMPARE(source, &controllers.owner);

        // One unedited file, the current one: its own URL.
        controllers.files.onDraggedOut();
        QCOMPARE(urls, QList<QUrl>{QUrl::fromLocalFile(file)});

        // Edited: the edit, as image.png; a link standing there is replaced, its target kept.
        const QString cached = Settings::instance()->cacheDir() + QStringLiteral("image.png");
        QVERIFY(QDir().mkpath(Settings::instance()->cacheDir()));
        const QString outside = m_dir.filePath(QStringLiteral("outside.txt"));
        QVERIFY(Fixtures::writeFile(outside, "not a picture"));
        QVERIFY(QFile::link(outside, cached));
        controllers.run(QStringLiteral("rotateRight"));
        controllers.files.onDraggedOut();
        QCOMPARE(urls, QList<QUrl>{QUrl::fromLocalFile(cached)});
        QVERIFY(!image);
        QVERIFY(!QFileInfo(cached).isSymLink());
        QCOMPARE(Fixtures::readFile(outside), QByteArray("not a picture"));
        QCOMPARE(QImage(cached).size(), QSize(30, 40));
        QCOMPARE(QImage(file).size(), QSize(40, 30));
    }

    // The clipboard as chat and mail programs and file managers read it: the URL, the picture,
    // and the file managers' own "copy" formats; an edited picture as image.png.
    void clipboardContents()
    {
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({QStringLiteral("a b.png")});
        const QString file = folder + QStringLiteral("/a b.png");
        QVERIFY(controllers.show(folder, QStringLiteral("open:a b.png")));
        controllers.files.copyFileClipboard();
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->urls(), QList<QUrl>{QUrl::fromLocalFile(file)});
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(40, 30));
        QCOMPARE(data->data(QStringLiteral("x-special/gnome-copied-files")),
                 QByteArray("copy\n") + QUrl::fromLocalFile(file).toEncoded(QUrl::FullyEncoded));
        QVERIFY(data->data(QStringLiteral("x-special/gnome-copied-files")).contains("a%20b.png"));
        QCOMPARE(data->data(QStringLiteral("application/x-kde-cutselection")), QByteArray("0"));
        QCOMPARE(controllers.prompts.messages, QStringList{QStringLiteral("info: File Copied")});

        controllers.run(QStringLiteral("rotateRight"));
        controllers.files.copyFileClipboard();
        data = QGuiApplication::clipboard()->mimeData();
        const QString cached = Settings::instance()->cacheDir() + QStringLiteral("image.png");
        QCOMPARE(data->urls(), QList<QUrl>{QUrl::fromLocalFile(cached)});
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(30, 40));
        QCOMPARE(QImage(cached).size(), QSize(30, 40));
        QCOMPARE(QImage(file).size(), QSize(40, 30));
    }

    // Show in folder without a current file (the folder page, nothing selected) opens the open
    // folder itself.
    void showFolderWithoutCurrentFile()
    {
        ScopedSettings settings;
        Controllers controllers;
        const QString folder = makeFolder({QStringLiteral("a.png")});
        QVERIFY(controllers.show(folder, QStringLiteral("page:")));
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        controllers.files.showInDirectory();
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
        QCOMPARE(controllers.prompts.messages, QStringList());
    }
};

LUMENO_TEST(ControllersTest)
#include "controllerstest.moc"
