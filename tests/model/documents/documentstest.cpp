/*
 * Tests the documents ImageCreator builds from files in a temporary directory: the kind chosen
 * from content, decoded sizes and formats, failures and their reasons, edits and their discard,
 * PDF pages, video, animation, and refusals of oversized input. initTestCase writes the shared
 * files photo.jpg, picture.png, page.pdf and garbage.jpg that later tests read, and one
 * ScopedSettings lives for the whole run until cleanupTestCase resets it. Tests that reuse
 * huge.png or broken.gif write those files themselves, so they do not depend on test order.
 * RecordingDocument and constructThenLoad check that a constructor does not load and that a
 * subclass's load() override runs.
 */
#include "common/fixtures.h"
#include "model/media/imagebuffer.h"
#include "model/documents/imageanimated.h"
#include "model/documents/imagecreator.h"
#include "model/media/imagereaderlimits.h"
#include "model/documents/imagestatic.h"
#include "model/documents/pdf.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/documents/video.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <QRegularExpression>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// A valid PNG header claiming a w x h RGBA picture, followed by a few bytes of image data.
QByteArray pngClaiming(quint32 w, quint32 h)
{
    // The 13-byte IHDR body holds width and height as big-endian 32-bit values at 0 and 4, then
    // bit depth and colour type; compression, filter and interlace stay 0.
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(w, ihdr.data());
    qToBigEndian<quint32>(h, ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 6; // RGBA
    // The 8-byte PNG signature comes first, then IHDR, one short IDAT with fixed bytes and an
    // empty IEND; a reader can act on the claimed dimensions before decoding any pixels.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Fixtures::pngChunk("IHDR", ihdr)
        + Fixtures::pngChunk("IDAT", QByteArray::fromHex("789c63f8cfc0f01f0005fe02fe")) + Fixtures::pngChunk("IEND", {});
}

// A one-page PDF whose page box is given in points as text, so that fractional sizes survive.
QByteArray pdfWithPage(const QByteArray &width, const QByteArray &height)
{
    // The content stream fills a 100-point square, and its byte count goes into the /Length entry
    // below.
    const QByteArray content = "0 0 1 rg 10 10 100 100 re f";
    // The references 2 0 R to 4 0 R point at the list's entries by position, counted from 1; the
    // page box is spliced in as text, so "595.3" reaches the file unrounded.
    return Fixtures::pdfFromObjects({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + width + " " + height + "] /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
    });
}

// A document class of a given kind whose own load() notes whether it ran on an unloaded
// document, as an override that completes the loading of its base would.
template<typename Base>
class RecordingDocument : public Base
{
public:
    explicit RecordingDocument(const QString &path)
        : Base(path)
    {
    }
    // Notes whether the document was still unloaded when the override ran and counts the calls,
    // then completes loading through the base class.
    void load() override
    {
        // Once set, ranUnloaded stays true even when later calls find the document already loaded.
        ranUnloaded = ranUnloaded || !this->isLoaded();
        ++calls;
        Base::load();
    }
    bool ranUnloaded = false;
    int calls = 0;
};

// Constructs, checks that nothing was loaded yet, loads; answers the loaded document.
template<typename Base>
std::shared_ptr<Image> constructThenLoad(const QString &path)
{
    // The shared_ptr to the derived type converts to shared_ptr<Image> on return.
    auto document = std::make_shared<RecordingDocument<Base>>(path);
    // A document already loaded here means the constructor loaded it; a virtual call made inside a
    // constructor reaches only the base version, so calls would still be 0 while isLoaded is true.
    if (document->isLoaded() || document->calls != 0)
        return {};
    document->load();
    // Exactly one call, made on an unloaded document; any other outcome returns an empty pointer,
    // which the caller's QVERIFY(document) rejects.
    if (document->calls != 1 || !document->ranUnloaded)
        return {};
    return document;
}

} // namespace

class DocumentsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Built in initTestCase and reset in cleanupTestCase, so it is held across every test.
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<ScopedSettings>();
        // Saved by Qt's own writers; kindByContent expects exactly these sizes back.
        QVERIFY(Fixtures::patternImage(64, 48).save(path("photo.jpg"), "jpg", 90));
        QVERIFY(Fixtures::patternImage(40, 30).save(path("picture.png"), "png"));
        // A page of 595.3 x 841.9 points, which pdfFirstPageRoundedToWholePoints expects as 595 x
        // 842.
        QVERIFY(Fixtures::writeFile(path("page.pdf"), pdfWithPage("595.3", "841.9")));
        // It starts with the JPEG start-of-image and APP0 marker bytes followed by 2000 'x' bytes,
        // so it is taken for a JPEG but does not decode.
        QVERIFY(Fixtures::writeFile(path("garbage.jpg"), QByteArray(2000, 'x').prepend("\xff\xd8\xff\xe0")));
    }

    void cleanupTestCase() { m_settings.reset(); }

    void kindByContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("jpeg") << "photo.jpg" << int(DocumentKind::StillImage) << QSize(64, 48);
        QTest::newRow("png") << "picture.png" << int(DocumentKind::StillImage) << QSize(40, 30);
        // A PDF reports a size of 0 x 0, although currentImage still holds a rendered page.
        QTest::newRow("pdf") << "page.pdf" << int(DocumentKind::PdfDocument) << QSize(0, 0);
    }
    void kindByContent()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QSize, size);
        const std::shared_ptr<Image> document = ImageCreator::createImage(path(name));
        QVERIFY(document);
        QCOMPARE(int(document->type()), kind);
        QVERIFY(document->isLoaded());
        QVERIFY(!document->isEdited());
        // filePath is absolute even when the path handed in is not.
        QCOMPARE(document->filePath(), QFileInfo(path(name)).absoluteFilePath());
        QCOMPARE(document->size(), size);
        QVERIFY(document->currentImage());
        QVERIFY(!document->currentImage()->isNull());
        // Pictures are shared, not copied, on every request.
        QCOMPARE(document->currentImage().get(), document->currentImage().get());
    }

    void noDocumentForMissingOrFolder()
    {
        // A missing file, a directory and an empty path each give a null pointer.
        QVERIFY(!ImageCreator::createImage(path("missing.jpg")));
        QVERIFY(!ImageCreator::createImage(m_dir.path()));
        QVERIFY(!ImageCreator::createImage(QString()));
    }

    void undecodableStillImageIsLoadedButEmpty()
    {
        // Unlike a missing file, an undecodable one still yields a loaded document, with size 0 x
        // 0 and a null pixmap.
        const auto document = ImageCreator::createImage(path("garbage.jpg"));
        QVERIFY(document);
        QVERIFY(document->isLoaded());
        QCOMPARE(document->size(), QSize(0, 0));
        QVERIFY(document->createPixmap()->isNull());
    }

    void exifOrientationLoadsUpright()
    {
        REQUIRE_TOOL(QStringLiteral("exiv2"));
        // Left half red, right half blue, stored sideways: orientation 6 turns it clockwise.
        QImage stored(40, 20, QImage::Format_RGB32);
        stored.fill(Qt::blue);
        // The left 20 of 40 columns are red and the rest blue.
        QPainter(&stored).fillRect(0, 0, 20, 20, Qt::red);
        const QString file = path("rotated.jpg");
        QVERIFY(stored.save(file, "jpg", 95));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Orientation 6", file}));
        // Confirms that Qt's reader sees orientation 6 as a 90-degree turn before the document
        // itself is checked.
        QCOMPARE(QImageReader(file).transformation(), QImageIOHandler::TransformationRotate90);

        const auto document = ImageCreator::createImage(file);
        QVERIFY(document);
        // The 40 x 20 stored picture comes out 20 x 40.
        QCOMPARE(document->size(), QSize(20, 40));
        const QImage shown = *document->currentImage();
        // A clockwise quarter turn moves the stored left half to the top, so (10, 5) must be red
        // and (10, 35) blue.
        QVERIFY(qRed(shown.pixel(10, 5)) > 200 && qBlue(shown.pixel(10, 5)) < 60);
        QVERIFY(qBlue(shown.pixel(10, 35)) > 200 && qRed(shown.pixel(10, 35)) < 60);
    }

    void monochromeBecomesGrayscale()
    {
        // With a width of 17, each mono row is not a whole number of bytes, so the last byte of
        // every row carries padding bits.
        QImage mono(17, 9, QImage::Format_Mono);
        mono.fill(0);
        // On row 4 every even x is set to 1 and every odd x stays 0.
        for (int x = 0; x < 17; x += 2)
            mono.setPixel(x, 4, 1);
        QVERIFY(mono.save(path("bits.pbm"), "pbm"));
        // The reader hands back Format_Mono, so the grey result must come from the document's own
        // conversion.
        QCOMPARE(QImageReader(path("bits.pbm")).read().format(), QImage::Format_Mono);

        const auto document = ImageCreator::createImage(path("bits.pbm"));
        QVERIFY(document);
        const auto picture = document->currentImage();
        QCOMPARE(picture->format(), QImage::Format_Grayscale8);
        QCOMPARE(picture->size(), QSize(17, 9));
        // x = 0 is set and x = 1 is not, so both values are checked against the mono source.
        QCOMPARE(qGray(picture->pixel(0, 4)), qGray(mono.pixel(0, 4)));
        QCOMPARE(qGray(picture->pixel(1, 4)), qGray(mono.pixel(1, 4)));
    }

    void iconLoadsLargestPicture()
    {
        REQUIRE_TOOL(QStringLiteral("convert"));
        QVERIFY(Fixtures::patternImage(256, 256).save(path("icon-source.png")));
        // The icon holds 16, 32 and 256 pixel pictures, and the document must report the 256 one.
        QVERIFY(Fixtures::runTool("convert", {path("icon-source.png"), "-define", "icon:auto-resize=16,32,256",
                                              path("app.ico")}));
        const auto document = ImageCreator::createImage(path("app.ico"));
        QVERIFY(document);
        QCOMPARE(int(document->type()), int(DocumentKind::StillImage));
        QCOMPARE(document->size(), QSize(256, 256));
    }

    void bigJpegDecodesLikeTheReader()
    {
        // Large enough to be decoded into memory of its own rather than an ordinary image.
        const QString file = path("big.jpg");
        // 1700 x 1400 pixels.
        QVERIFY(Fixtures::patternImage(1700, 1400).save(file, "jpg", 90));
        const auto document = ImageCreator::createImage(file);
        QVERIFY(document);
        const QImage expected = QImageReader(file).read();
        // Both pixels and row stride must equal QImageReader's own result.
        QCOMPARE(*document->currentImage(), expected);
        QCOMPARE(document->currentImage()->bytesPerLine(), expected.bytesPerLine());
        // The picture outlives the document that decoded it.
        const auto picture = document->currentImage();
        const QImage copy = *picture;
        QCOMPARE(copy.pixel(1699, 1399), expected.pixel(1699, 1399));
    }

    void bufferSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("format");
        QTest::addColumn<qsizetype>("bytesPerLine");
        // 10 pixels of 4 bytes give 40 bytes a row.
        QTest::newRow("small rgb") << QSize(10, 10) << int(QImage::Format_RGB32) << qsizetype(40);
        // 2000 x 4 gives 8000.
        QTest::newRow("big rgb") << QSize(2000, 1500) << int(QImage::Format_RGB32) << qsizetype(8000);
        // 4001 one-byte pixels are padded to 4004, the next multiple of 4.
        QTest::newRow("big grey, padded rows") << QSize(4001, 3000) << int(QImage::Format_Grayscale8)
                                               << qsizetype(4004);
        // 20000 x 20000 x 4 bytes is 1.6 GB; allocate hands back a null image, whose bytesPerLine
        // is 0.
        QTest::newRow("over the limit") << QSize(20000, 20000) << int(QImage::Format_RGB32) << qsizetype(0);
        // A zero width gives a null image too.
        QTest::newRow("empty") << QSize(0, 10) << int(QImage::Format_RGB32) << qsizetype(0);
    }
    void bufferSizes()
    {
        QFETCH(QSize, size);
        QFETCH(int, format);
        QFETCH(qsizetype, bytesPerLine);
        QImage image = ImageBuffer::allocate(size, QImage::Format(format));
        QCOMPARE(image.bytesPerLine(), bytesPerLine);
        // An expected stride of 0 marks the rows where allocation must fail.
        if (bytesPerLine == 0) {
            QVERIFY(image.isNull());
            return;
        }
        QCOMPARE(image.size(), size);
        QCOMPARE(int(image.format()), format);
        // Every row is writable, to the last pixel.
        image.fill(Qt::white);
        QCOMPARE(QColor(image.pixel(size.width() - 1, size.height() - 1)), QColor(Qt::white));
    }

    void hugeDimensionsFailCleanly()
    {
        // 40000 x 40000 RGBA would take 6.4 GB; the header alone must not get that far.
        QVERIFY(Fixtures::writeFile(path("huge.png"), pngClaiming(40000, 40000)));
        const auto document = ImageCreator::createImage(path("huge.png"));
        QVERIFY(document);
        QVERIFY(document->isLoaded());
        // The document is still loaded, but with size 0 x 0 and no pixels.
        QCOMPARE(document->size(), QSize(0, 0));
        // QImageReader's global allocation limit must equal the project's constant, and being
        // positive it is in force.
        QCOMPARE(QImageReader::allocationLimit(), ImageReaderLimits::allocationLimitMiB);
        QVERIFY(QImageReader::allocationLimit() > 0);
    }

    void editAndDiscard()
    {
        // The cast gives access to the editing calls of ImageStatic.
        auto document = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path("photo.jpg")));
        QVERIFY(document);
        const auto original = document->currentImage();

        // A null pointer, a null image and a zero-width image are all refused and leave the
        // document unedited.
        QVERIFY(!document->setEditedImage(nullptr));
        QVERIFY(!document->setEditedImage(std::make_unique<QImage>()));
        QVERIFY(!document->setEditedImage(std::make_unique<QImage>(0, 10, QImage::Format_RGB32)));
        QVERIFY(!document->isEdited());
        // Discarding with no edit made returns false.
        QVERIFY(!document->discardEdits());

        // An accepted edit sets size and pixmap to the edited 10 x 20, while originalImage stays
        // the very object loaded.
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(original->scaled(10, 20))));
        QVERIFY(document->isEdited());
        QCOMPARE(document->size(), QSize(10, 20));
        QCOMPARE(document->originalImage().get(), original.get());
        QCOMPARE(document->createPixmap()->size(), QSize(10, 20));

        // A second edit replaces the first.
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(original->scaled(5, 6))));
        QCOMPARE(document->size(), QSize(5, 6));

        QVERIFY(document->discardEdits());
        QVERIFY(!document->isEdited());
        // After a discard, currentImage is the original object again and not a copy.
        QCOMPARE(document->currentImage().get(), original.get());
        QVERIFY(!document->discardEdits());
    }

    void pdfFirstPageRoundedToWholePoints()
    {
        const auto document = ImageCreator::createImage(path("page.pdf"));
        QVERIFY(document);
        QVERIFY(document->isLoaded());
        // 595.3 x 841.9 points rounds to 595 x 842.
        QCOMPARE(document->currentImage()->size(), QSize(595, 842));
        QCOMPARE(document->createPixmap()->size(), QSize(595, 842));
        // A PDF can be neither saved in place nor copied, and the refused copy leaves no file.
        QVERIFY(!document->save());
        QVERIFY(!document->save(path("copy.pdf")));
        QVERIFY(!QFile::exists(path("copy.pdf")));
    }

    void passwordProtectedPdfIsNotLoaded()
    {
        REQUIRE_TOOL(QStringLiteral("qpdf"));
        // Encrypts the page with user password u and owner password o, 256-bit.
        QVERIFY(Fixtures::runTool("qpdf", {"--encrypt", "u", "o", "256", "--", path("page.pdf"), path("locked.pdf")}));
        const auto document = ImageCreator::createImage(path("locked.pdf"));
        QVERIFY(document);
        QCOMPARE(int(document->type()), int(DocumentKind::PdfDocument));
        // The kind is still PDF, but the document is not loaded, has no image and gives a null
        // pixmap.
        QVERIFY(!document->isLoaded());
        QVERIFY(!document->currentImage());
        QVERIFY(document->createPixmap()->isNull());
    }

    void oversizedPdfPageIsRefused()
    {
        // 100000 x 100000 points would render into 40 GB.
        QVERIFY(Fixtures::writeFile(path("vast.pdf"), pdfWithPage("100000", "100000")));
        const auto document = ImageCreator::createImage(path("vast.pdf"));
        QVERIFY(document);
        // Unlike huge.png, which loads with size 0 x 0, this page leaves the document not loaded
        // at all.
        QVERIFY(!document->isLoaded());
        QVERIFY(!document->currentImage());
    }

    void videoHoldsFirstFrame()
    {
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        // ffmpeg's test source at 64 x 48, 10 frames a second, for half a second.
        QVERIFY(Fixtures::makeVideo(path("clip.mp4"), "testsrc=s=64x48:r=10:d=0.5", {"-pix_fmt", "yuv420p"}));
        const auto document = ImageCreator::createImage(path("clip.mp4"));
        QVERIFY(document);
        QCOMPARE(int(document->type()), int(DocumentKind::VideoFile));
        QVERIFY(document->isLoaded());
        // currentImage holds the first frame at 64 x 48, while size() reports 0 x 0.
        QCOMPARE(document->currentImage()->size(), QSize(64, 48));
        QCOMPARE(document->size(), QSize(0, 0));
        QVERIFY(!document->save(path("copy.mp4")));
    }

    void animationFramesAndMovies()
    {
        REQUIRE_TOOL(QStringLiteral("convert"));
        // A three-frame GIF.
        QVERIFY(Fixtures::makeGif(path("anim.gif"), QSize(32, 24), {"red", "green", "blue"}));
        auto document = std::dynamic_pointer_cast<ImageAnimated>(ImageCreator::createImage(path("anim.gif")));
        QVERIFY(document);
        QVERIFY(document->isLoaded());
        QCOMPARE(document->size(), QSize(32, 24));
        QCOMPARE(document->frameCount(), 3);
        QCOMPARE(document->currentImage()->size(), QSize(32, 24));
        QCOMPARE(document->createPixmap()->size(), QSize(32, 24));

        // Each takeMovie returns a new movie; the second is checked as valid, with three frames
        // and living on the test's thread.
        std::unique_ptr<QMovie> first = document->takeMovie();
        std::unique_ptr<QMovie> second = document->takeMovie();
        QVERIFY(first && second);
        QVERIFY(first.get() != second.get());
        QVERIFY(second->isValid());
        QCOMPARE(second->frameCount(), 3);
        QCOMPARE(second->thread(), QThread::currentThread());

        // Saving an animation copies the file and never replaces one.
        QVERIFY(!document->save());
        // Copying to a new name succeeds; the same name again, now taken, is refused, and so is
        // the source's own path.
        QVERIFY(document->save(path("anim-copy.gif")));
        QVERIFY(!document->save(path("anim-copy.gif")));
        QVERIFY(!document->save(path("anim.gif")));
    }

    // A constructor does not load: a subclass's override of load() would be skipped there.
    void overrideOfLoadRuns_data()
    {
        // kind picks the base class for RecordingDocument, and pictureSize is the currentImage
        // size expected after loading.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("pictureSize");
        QTest::newRow("still") << "still" << "picture.png" << QSize(40, 30);
        // The animated kind is built on a still PNG.
        QTest::newRow("animated") << "animated" << "picture.png" << QSize(40, 30);
        QTest::newRow("pdf") << "pdf" << "page.pdf" << QSize(595, 842);
    }
    void overrideOfLoadRuns()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QSize, pictureSize);
        std::shared_ptr<Image> document;
        if (kind == "still")
            document = constructThenLoad<ImageStatic>(path(name));
        else if (kind == "animated")
            document = constructThenLoad<ImageAnimated>(path(name));
        else
            document = constructThenLoad<Pdf>(path(name));
        QVERIFY(document);
        QVERIFY(document->isLoaded());
        QVERIFY(document->currentImage());
        QCOMPARE(document->currentImage()->size(), pictureSize);
        // A second call changes nothing.
        const auto picture = document->currentImage();
        // A second load keeps the same picture object for the still and PDF kinds; the animated
        // kind is not compared.
        document->load();
        if (kind != "animated")
            QCOMPARE(document->currentImage().get(), picture.get());
    }

    // A load attempt that gives no picture says why, and the creator logs it; the document is
    // still handed out, and its view finds out from the empty picture.
    void loadErrorNamesTheReason_data()
    {
        // error is a regular expression anchored with ^; an empty one means loading must succeed
        // with no error.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("decodes") << "photo.jpg" << "";
        QTest::newRow("does not decode") << "garbage.jpg" << "^decoder error: .+";
        QTest::newRow("too large") << "huge.png" << "^too large \\(40000 x 40000 pixels\\)$";
        QTest::newRow("broken animation") << "broken.gif" << "^decoder error: .+";
    }
    void loadErrorNamesTheReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        // Both files are written here, so this test works whatever ran before it.
        QVERIFY(Fixtures::writeFile(path("huge.png"), pngClaiming(40000, 40000)));
        QVERIFY(Fixtures::writeFile(path("broken.gif"), "GIF89a"));
        if (!error.isEmpty()) {
            // mid(1) drops the leading ^ so the pattern can match after the file name; for
            // huge.png the whole pattern becomes "Could not load .*huge\.png: too large \(40000 x
            // 40000 pixels\)$".
            const QString logged = "Could not load .*" + QRegularExpression::escape(name) + ": " + error.mid(1);
            // ignoreMessage both silences the warning and makes the test fail if it never arrives.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
        }
        const auto document = ImageCreator::createImage(path(name));
        QVERIFY(document);
        if (error.isEmpty())
            QCOMPARE(document->loadError(), QString());
        else
            QVERIFY2(QRegularExpression(error).match(document->loadError()).hasMatch(),
                     qPrintable(document->loadError()));
    }

    // Work on another thread gets the kinds of files to recognise with the request instead of
    // asking the settings: what it is given decides.
    void buildUsesTheKindsItIsGiven()
    {
        // Given an empty MediaKinds, the PDF is built as a still image; the kinds from settings
        // make it a PdfDocument.
        const auto asPicture = ImageCreator::build(path("page.pdf"), MediaKinds{});
        QVERIFY(asPicture);
        QCOMPARE(int(asPicture->type()), int(DocumentKind::StillImage));
        const auto asPdf = ImageCreator::build(path("page.pdf"), MediaKinds::fromSettings());
        QVERIFY(asPdf);
        QCOMPARE(int(asPdf->type()), int(DocumentKind::PdfDocument));
    }

    // isEdited and isLoaded are asked on one thread while another edits the document.
    void flagsReadWhileAnotherThreadEdits()
    {
        auto document =
            std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path("picture.png")));
        QVERIFY(document);
        // Set by the editor thread when it finishes, to end the reading loop.
        std::atomic<bool> done = false;
        std::thread editor([&document, &done] {
            // 2000 edit-and-discard pairs, each edit followed by its discard.
            for (int i = 0; i < 2000; ++i) {
                document->setEditedImage(std::make_unique<QImage>(4, 4, QImage::Format_RGB32));
                document->discardEdits();
            }
            done = true;
        });
        bool alwaysLoaded = true;
        // isLoaded is checked only on reads where isEdited is false; one such read that finds the
        // document unloaded turns alwaysLoaded false for good.
        while (!done)
            alwaysLoaded = document->isEdited() ? alwaysLoaded : alwaysLoaded && document->isLoaded();
        editor.join();
        QVERIFY(alwaysLoaded);
        // Every edit was discarded, so the document ends unedited.
        QVERIFY(!document->isEdited());
    }

    void unreadableAnimationIsEmpty()
    {
        // The GIF signature alone, with no header or frames after it.
        QVERIFY(Fixtures::writeFile(path("broken.gif"), "GIF89a"));
        const auto document = ImageCreator::createImage(path("broken.gif"));
        QVERIFY(document);
        // The content still makes it an animated document: loaded, with size 0 x 0 and 0 frames.
        QCOMPARE(int(document->type()), int(DocumentKind::AnimatedImage));
        QVERIFY(document->isLoaded());
        QCOMPARE(document->size(), QSize(0, 0));
        QCOMPARE(std::dynamic_pointer_cast<ImageAnimated>(document)->frameCount(), 0);
    }
};

LUMENO_TEST(DocumentsTest)
#include "documentstest.moc"
