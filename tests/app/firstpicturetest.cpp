#include "app/core.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagetransforms.h"
#include "browsing/folderviewproxy.h"
#include "viewing/compare/baimageviewerwidget.h"
#include "viewing/compare/comparewindow.h"
#include "viewing/compare/graphicsimageviewer.h"
#include "viewing/imageviewerv2.h"
#include "viewing/viewerwidget.h"
#include "window/mw.h"
#include "window/printdialog.h"
#include "imageformats/formatfixtures.h"
#include "common/deadlines.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QImageReader>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

CompareWindow *compareWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<CompareWindow *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

QImage fullDecode(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

// A big photo opens at the size the window needs and its full picture takes its place in the
// background; whatever is done to the picture right after it shows (edit, save, copy, print)
// works on the full picture (compare reads the files whole), and so does the next file once it
// is current.
class FirstPictureTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Opens file in a fresh controller; the picture on screen is the reduced one.
    static void openReduced(Core &core, const QString &file)
    {
        core.loadPath(file);
        ImageViewerV2 *viewer = core.mainWindow()->viewerWidget()->imageViewer();
        QVERIFY(viewer->isDisplaying());
        QVERIFY(viewer->showsReduced());
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
        REQUIRE_TOOL("exiv2");
        // Much larger than any window the offscreen screen allows.
        QVERIFY(Fixtures::patternImage(3200, 2400).save(path("a.jpg"), "jpg", 90));
        QVERIFY(Fixtures::patternImage(2400, 3200).save(path("b.jpg"), "jpg", 90));
        QVERIFY(Fixtures::patternImage(3200, 2400).save(path("c.jpg"), "jpg", 90));
        QVERIFY(Fixtures::runTool("exiv2", {"-Mset Exif.Image.Orientation 6", path("c.jpg")}));
        // A HEIF file with a thumbnail and a camera file with a preview, each larger than the
        // window and turned by its own boxes or tag.
        const QImage heifPicture = Fixtures::patternImage(1200, 900);
        QVERIFY(Fixtures::writeFile(path("d.heic"),
                                    FormatFixtures::heif({heifPicture}, 6, 0, {heifPicture, 1024})));
        FormatFixtures::DngRecipe camera;
        camera.rawSize = QSize(1200, 900);
        camera.sensor = Fixtures::patternImage(1200, 900);
        camera.preview = Fixtures::patternImage(1024, 768);
        camera.jpegPreview = true;
        camera.orientation = 8;
        QVERIFY(Fixtures::writeFile(path("e.dng"), FormatFixtures::dng(camera)));
    }

    // The full picture replaces the reduced one where it was, at the same scale.
    void fullPictureReplacesTheReducedOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("full");
        QTest::newRow("upright") << "a.jpg" << QSize(3200, 2400);
        QTest::newRow("turned by its orientation") << "c.jpg" << QSize(2400, 3200);
        QTest::newRow("heic from its thumbnail") << "d.heic" << QSize(900, 1200);
        QTest::newRow("camera file from its preview") << "e.dng" << QSize(900, 1200);
    }
    void fullPictureReplacesTheReducedOne()
    {
        QFETCH(QString, name);
        QFETCH(QSize, full);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        openReduced(core, path(name));
        ImageViewerV2 *viewer = core.mainWindow()->viewerWidget()->imageViewer();
        QCOMPARE(viewer->sourceSize(), full);
        const QRect placed = viewer->imageRect();
        const float scale = viewer->currentScale();
        QVERIFY(scale < 1.0f);
        QTRY_VERIFY(!viewer->showsReduced());
        QCOMPARE(viewer->sourceSize(), full);
        QCOMPARE(viewer->imageRect(), placed);
        QCOMPARE(viewer->currentScale(), scale);
        const auto document = std::dynamic_pointer_cast<ImageStatic>(core.model()->fetchImage(path(name)));
        QVERIFY(document && !document->isReduced());
        QCOMPARE(*document->shownImage(), fullDecode(path(name)));
    }

    // A zoom to 1:1 right after the first paint shows the reduced picture enlarged, never an
    // empty view, and the full picture takes its place at that scale and position.
    void zoomBeforeTheFullPictureSharpensInPlace()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        openReduced(core, path("a.jpg"));
        ImageViewerV2 *viewer = core.mainWindow()->viewerWidget()->imageViewer();
        viewer->setFitOriginal();
        QVERIFY(viewer->isDisplaying());
        QCOMPARE(viewer->currentScale(), 1.0f);
        const QRect placed = viewer->imageRect();
        // Laid out at the full picture's size (up to the rounding of the rectangle).
        QVERIFY(qAbs(placed.width() - 3200) <= 1 && qAbs(placed.height() - 2400) <= 1);
        QTRY_VERIFY_WITH_TIMEOUT(!viewer->showsReduced(), Deadlines::kCondition);
        QCOMPARE(viewer->currentScale(), 1.0f);
        QCOMPARE(viewer->imageRect(), placed);
    }

    // Edits, saves and copies made while the reduced picture is still on screen.
    void workRightAfterTheFirstPaintUsesTheFullPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("upright") << "a.jpg";
        QTest::newRow("turned by its orientation") << "c.jpg";
        QTest::newRow("heic from its thumbnail") << "d.heic";
        QTest::newRow("camera file from its preview") << "e.dng";
    }
    void workRightAfterTheFirstPaintUsesTheFullPicture()
    {
        QFETCH(QString, name);
        const QImage full = fullDecode(path(name));
        QVERIFY(!full.isNull());
        {
            // Copy: the clipboard gets the full picture.
            ScopedSettings settings;
            ActionManager actions;
            Core core(&actions);
            openReduced(core, path(name));
            emit actions.copyFileClipboard();
            QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(full.format()), full);
        }
        {
            // Save as: the file written holds the full picture.
            ScopedSettings settings;
            ActionManager actions;
            Core core(&actions);
            openReduced(core, path(name));
            const QString copy = path("copy-" + name + ".png");
            emit core.mainWindow()->saveAsRequested(copy);
            QCOMPARE(QImage(copy).convertToFormat(full.format()), full);
        }
        {
            // An edit turns the full picture, and shows it whole.
            ScopedSettings settings;
            ActionManager actions;
            Core core(&actions);
            openReduced(core, path(name));
            emit actions.rotateRight();
            const auto document = std::dynamic_pointer_cast<ImageStatic>(core.model()->fetchImage(path(name)));
            QVERIFY(document && document->isEdited());
            const std::unique_ptr<QImage> expected(ImageTransforms::rotateImage(full, 90));
            QCOMPARE(*document->currentImage(), *expected);
            ImageViewerV2 *viewer = core.mainWindow()->viewerWidget()->imageViewer();
            QCOMPARE(viewer->sourceSize(), expected->size());
            QVERIFY(!viewer->showsReduced());
        }
        {
            // Compare, from the folder page with the picture just shown and another selected:
            // the pane of the picture holds its full picture.
            ScopedSettings settings;
            ActionManager actions;
            Core core(&actions);
            openReduced(core, path(name));
            emit actions.folderView();
            DirectoryModel *model = core.model();
            core.mainWindow()->getFolderView()->select(
                {model->indexOfFile(path(name)), model->indexOfFile(path("b.jpg"))});
            emit actions.compare();
            QTRY_VERIFY_WITH_TIMEOUT(compareWindow(), Deadlines::kCondition);
            CompareWindow *compare = compareWindow();
            const auto paneImage = [](const GraphicsImageViewer *pane) {
                return pane->shownPixmap().toImage();
            };
            const QImage left = paneImage(compare->viewer()->leftPane()).convertToFormat(full.format());
            const QImage right = paneImage(compare->viewer()->rightPane()).convertToFormat(full.format());
            QVERIFY(left == full || right == full);
            compare->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        {
            // Print: the dialog opens with the full picture made.
            ScopedSettings settings;
            ActionManager actions;
            Core core(&actions);
            openReduced(core, path(name));
            QSizeF printed;
            bool fullWhenShown = false;
            QTimer poll;
            poll.setInterval(5);
            connect(&poll, &QTimer::timeout, &core, [&] {
                auto *dialog = qobject_cast<PrintDialog *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                const auto document = std::dynamic_pointer_cast<ImageStatic>(
                    core.model()->fetchImage(path(name)));
                fullWhenShown = document && !document->isReduced();
                QPrinter page(QPrinter::ScreenResolution);
                page.setOutputFormat(QPrinter::PdfFormat);
                printed = dialog->getImagePrintRect(&page).size();
                dialog->close();
            });
            poll.start();
            emit actions.print();
            QVERIFY(fullWhenShown);
            QVERIFY(!printed.isEmpty());
            QCOMPARE(printed.width() > printed.height(), full.width() > full.height());
        }
    }

    // A neighbour preloaded reduced gets its full picture once it is current.
    void preloadedNeighbourIsMadeFullWhenCurrent()
    {
        ScopedSettings settings;
        QVERIFY(settings->usePreloader());
        ActionManager actions;
        Core core(&actions);
        openReduced(core, path("a.jpg"));
        DirectoryModel *model = core.model();
        QTRY_VERIFY(model->isCached(path("b.jpg")));
        const auto next = std::dynamic_pointer_cast<ImageStatic>(model->fetchImage(path("b.jpg")));
        QVERIFY(next->isReduced());
        ImageViewerV2 *viewer = core.mainWindow()->viewerWidget()->imageViewer();
        QTRY_VERIFY(!viewer->showsReduced());

        emit actions.nextImage();
        QCOMPARE(core.currentFilePath(), path("b.jpg"));
        QCOMPARE(viewer->sourceSize(), QSize(2400, 3200));
        QTRY_VERIFY(!viewer->showsReduced());
        QVERIFY(!next->isReduced());
        QCOMPARE(*next->currentImage(), fullDecode(path("b.jpg")));
        // The file left keeps only its reduced picture.
        const auto previous = std::dynamic_pointer_cast<ImageStatic>(model->fetchImage(path("a.jpg")));
        QVERIFY(previous->isReduced());
    }
};

LUMENO_TEST(FirstPictureTest)
#include "firstpicturetest.moc"
