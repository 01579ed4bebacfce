/*
 * Exercises the main window's crop mode from start to finish. The Window helper builds a shown
 * 1200 x 800 window with its full interface and a 1600 x 1200 picture. The tests then drive crop
 * mode through the window's calls, key events and panel buttons. Selections are drawn with the
 * mouse on the overlay through select(), which maps image pixels to overlay coordinates using the
 * overlay's own drawing rectangle and scale. Each test checks the crop state together with the
 * viewer's interaction, the side panel, the overlay and the menu entries, so all of these must
 * agree in every state.
 */
#include "window/mw.h"
#include "window/mainmenu.h"
#include "core/actionmanager.h"
#include "viewing/crop/cropoverlay.h"
#include "viewing/crop/croppanel.h"
#include "viewing/overlays/imageinfooverlayholder.h"
#include "viewing/imageviewerv2.h"
#include "viewing/sidepanel.h"
#include "viewing/viewerwidget.h"
#include "widgets/pushbuttonfocusind.h"
#include "widgets/spinboxinputfix.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QAction>
#include <QMovie>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Builds a solid RGB32 picture of the given size and returns it in a unique_ptr, the form
// showImage takes the pixmap in.
std::unique_ptr<QPixmap> picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return std::make_unique<QPixmap>(QPixmap::fromImage(image));
}

// A shown window with its full interface and a 1600 x 1200 still picture.
struct Window {
    Window()
    {
        window.showDefault();
        window.resize(1200, 800);
        window.setupFullUi();
        window.showImage(picture(1600, 1200));
        // Delivers the events queued by showing, resizing and loading the picture, so geometry
        // read later in a test sees their results without running an event loop.
        QCoreApplication::sendPostedEvents();
    }
    CropOverlay *overlay() const { return window.cropOverlay(); }
    CropPanel *panel() const { return window.cropPanel(); }
    ViewerWidget *viewer() const { return window.viewerWidget(); }
    // Sends a key press straight to the target through sendEvent, synchronously and whatever
    // widget has focus; no key release follows.
    void key(QWidget *target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, qtKey, modifiers);
        QApplication::sendEvent(target, &event);
    }
    // A selection drawn on the overlay from one image pixel to another.
    void select(QPoint from, QPoint to)
    {
        // Image pixel p lands at origin + p * scale in overlay coordinates. For example, with the
        // picture drawn from (100, 40) at scale 0.5, pixel (100, 100) is pressed at (150, 90). A
        // press, move and release at the mapped points draw one selection.
        const QPointF origin(overlay()->imageDrawRect().topLeft());
        const double scale = overlay()->imageScale();
        WidgetInput::press(overlay(), origin + QPointF(from) * scale);
        WidgetInput::move(overlay(), origin + QPointF(to) * scale);
        WidgetInput::release(overlay(), origin + QPointF(to) * scale);
    }

    // Built before the constructor body runs, so the calls there act on a complete MW; the
    // accessors above read from it.
    MW window;
};

// The entries that crop mode disables, and Crop, which stays.
void verifyCropMenu(const MainMenu *menu, bool cropOn)
{
    // Each listed entry must be enabled exactly when crop mode is off; QVERIFY2 names the entry's
    // text when one disagrees.
    for (const QAction *entry : {menu->fitWindowAction, menu->fitOriginalAction, menu->zoomInAction,
                                 menu->zoomOutAction, menu->saveAsAction, menu->printAction, menu->infoAction,
                                 menu->rotateLeftAction, menu->rotateRightAction, menu->flipHAction,
                                 menu->flipVAction})
        QVERIFY2(entry->isEnabled() == !cropOn, qPrintable(entry->text()));
    // Crop must stay enabled whether crop mode is on or off.
    QVERIFY(menu->cropAction->isEnabled());
}

} // namespace

class MainWindowCropTest : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the application running when a test's window closes.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Restores the default action bindings before each test function and each data row, so a
    // binding change cannot carry into the next run.
    void init() { ActionManager::init()->resetDefaults(); }

    // Crop mode switches the viewer's interaction off, lays the overlay over the picture with
    // its real size, place and scale, shows the panel beside the view, and disables the menu's
    // viewing and editing entries.
    void entering()
    {
        ScopedSettings settings;
        Window w;
        // Taken before crop mode starts, so the width the side panel takes from the viewer can be
        // measured.
        const QRect viewBefore = w.viewer()->geometry();
        w.window.triggerCropPanel();
        QVERIFY(w.window.isCropPanelActive());
        QVERIFY(w.window.sidePanel()->isVisible());
        QVERIFY(w.panel()->isVisible());
        QVERIFY(w.overlay()->isVisible());
        QVERIFY(!w.viewer()->interactionEnabled());
        QVERIFY(w.viewer()->imageViewer()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The overlay covers the viewer's whole rectangle, while imageRect is the picture's full
        // size in image pixels and the width box is capped at that width.
        QCOMPARE(w.overlay()->geometry(), w.viewer()->rect());
        QCOMPARE(w.overlay()->imageRect(), QRect(0, 0, 1600, 1200));
        QCOMPARE(w.panel()->widthBox()->maximum(), 1600);
        // The side panel's room is taken before the overlay learns where the picture is.
        QVERIFY(w.viewer()->width() < viewBefore.width());
        // Matching the viewer's drawing rectangle and scale is what lets select() map image pixels
        // to the right on-screen points.
        QCOMPARE(w.overlay()->imageDrawRect(), w.viewer()->imageRect());
        QCOMPARE(w.overlay()->imageScale(), w.viewer()->currentScale());
        QVERIFY(w.viewer()->fitMode() == FitWindow);
        verifyCropMenu(w.window.menu(), true);

        // The view's zoom command does not reach the viewer.
        const float scale = w.viewer()->currentScale();
        emit w.window.zoomIn();
        QCOMPARE(w.viewer()->currentScale(), scale);
        w.window.fitOriginal();
        QCOMPARE(w.viewer()->currentScale(), scale);

        // Nor does the information key, whose entry is off: it opens nothing over the crop
        // tool. One opened before the crop tool can still be closed.
        w.window.toggleImageInfoOverlay();
        // The toggle made in crop mode leaves the overlay hidden. After leaving crop mode, the
        // toggle opens it. Re-entering crop mode with it open and toggling again closes it.
        QVERIFY(w.window.imageInfoOverlay()->isHidden());
        w.window.triggerCropPanel();
        w.window.toggleImageInfoOverlay();
        QVERIFY(!w.window.imageInfoOverlay()->isHidden());
        w.window.triggerCropPanel();
        QVERIFY(w.window.isCropPanelActive());
        w.window.toggleImageInfoOverlay();
        QVERIFY(w.window.imageInfoOverlay()->isHidden());
    }

    // Every way out ends crop mode completely: panel and overlay hidden, interaction and the
    // menu entries back.
    void leaving_data()
    {
        // Each row's name is also the string that leaving() dispatches on.
        QTest::addColumn<QString>("way");
        for (const char *way : {"overlay Escape", "panel Escape", "Cancel button", "Crop button",
                                "overlay Enter", "trigger again", "hideCropPanel", "folder page",
                                "toggled folder page", "PDF shown", "animation shown", "picture closed"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }

    void leaving()
    {
        QFETCH(QString, way);
        ScopedSettings settings;
        // The temporary directory holds the GIF that only the animation row builds; that row needs
        // the convert tool to make a two-frame 16 x 16 GIF.
        QTemporaryDir dir;
        const QString gif = dir.filePath(QStringLiteral("moving.gif"));
        if (way == "animation shown") {
            REQUIRE_TOOL(QStringLiteral("convert"));
            QVERIFY(Fixtures::makeGif(gif, QSize(16, 16), {QStringLiteral("red"), QStringLiteral("blue")}));
        }
        Window w;
        w.window.triggerCropPanel();
        // A real selection is drawn so that every way out can be shown to clear it.
        w.select(QPoint(100, 100), QPoint(500, 400));
        QVERIFY(!w.overlay()->selection().isEmpty());
        // Created after the selection, so only a crop requested by the way out is counted.
        QSignalSpy crops(&w.window, &MW::cropRequested);

        if (way == "overlay Escape")
            w.key(w.overlay(), Qt::Key_Escape);
        else if (way == "panel Escape")
            w.key(w.panel(), Qt::Key_Escape);
        else if (way == "Cancel button")
            w.panel()->cancelButton()->click();
        else if (way == "Crop button")
            w.panel()->cropButton()->click();
        else if (way == "overlay Enter")
            w.key(w.overlay(), Qt::Key_Return);
        else if (way == "trigger again")
            w.window.triggerCropPanel();
        else if (way == "hideCropPanel")
            w.window.hideCropPanel();
        else if (way == "folder page")
            w.window.enableFolderView();
        else if (way == "toggled folder page")
            w.window.toggleFolderView();
        else if (way == "PDF shown")
            w.window.showPdf(QStringLiteral("/nowhere/missing.pdf"));
        else if (way == "animation shown")
            w.window.showAnimation(std::make_unique<QMovie>(gif));
        else if (way == "picture closed")
            w.window.closeImage();

        // These checks hold for every row, including the rows that switch to another page or
        // document.
        QVERIFY(!w.window.isCropPanelActive());
        QVERIFY(w.window.sidePanel()->isHidden());
        QVERIFY(w.overlay()->isHidden());
        QVERIFY(w.overlay()->selection().isEmpty());
        QVERIFY(w.viewer()->interactionEnabled());
        QVERIFY(!w.viewer()->imageViewer()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Only the Crop button and Enter over the overlay request a crop, each exactly once; every
        // other way ends without one.
        QCOMPARE(crops.size(), way == "Crop button" || way == "overlay Enter" ? 1 : 0);
        // The crop menu check applies only when the window stays on the document view (mode 0)
        // with a still picture.
        if (w.window.currentViewMode() == 0 && w.window.documentKind() == DocumentKind::StillImage)
            verifyCropMenu(w.window.menu(), false);
    }

    // A crop leaves crop mode first and then asks for the rectangle in image pixels.
    void cropSignalsCarryImagePixels_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("crop") << false;
        QTest::newRow("crop and save") << true;
    }

    void cropSignalsCarryImagePixels()
    {
        QFETCH(bool, save);
        ScopedSettings settings;
        Window w;
        w.window.triggerCropPanel();
        // Fitting 1600 x 1200 into a 1200 x 800 window, less the side panel, needs a scale below
        // 1, so each image pixel covers less than a screen pixel.
        const double scale = w.overlay()->imageScale();
        QVERIFY(scale < 1.0);
        w.select(QPoint(200, 100), QPoint(1000, 700));
        const QRect selected = w.overlay()->selection();
        // Within a pixel of rounding at this scale, wherever the view placed the picture.
        QVERIFY(qAbs(selected.left() - 200) <= 1 && qAbs(selected.top() - 100) <= 1);
        QVERIFY(qAbs(selected.right() - 1000) <= 2 && qAbs(selected.bottom() - 700) <= 2);

        // Starts true so the final check fails if the recorder never ran.
        bool activeWhenSignalled = true;
        QRect received;
        // Records whether crop mode was still on at the moment a crop signal fired, and the
        // rectangle that signal carried.
        const auto record = [&](QRect rect) {
            activeWhenSignalled = w.window.isCropPanelActive();
            received = rect;
        };
        // Both signals share one recorder; the spies then tell which of the two fired.
        connect(&w.window, &MW::cropRequested, this, record);
        connect(&w.window, &MW::cropAndSaveRequested, this, record);
        QSignalSpy crop(&w.window, &MW::cropRequested);
        QSignalSpy cropAndSave(&w.window, &MW::cropAndSaveRequested);
        // Shift+Return asks for crop and save; plain Return asks for crop only.
        w.key(w.overlay(), Qt::Key_Return, save ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(crop.size(), save ? 0 : 1);
        QCOMPARE(cropAndSave.size(), save ? 1 : 0);
        // The signalled rectangle equals the overlay's selection in image pixels, not its frame on
        // screen.
        QCOMPARE(received, selected);
        QVERIFY(!activeWhenSignalled);
    }

    // A new still picture while the crop tool is open gives it the new size, place and scale;
    // the window's own resizes move the selection's frame with the picture.
    void documentAndWindowChanges()
    {
        ScopedSettings settings;
        Window w;
        w.window.triggerCropPanel();
        w.select(QPoint(100, 100), QPoint(500, 400));
        // Spied after the first selection, so only the change caused by the new picture is
        // counted: the new picture must clear the selection with exactly one selectionChanged.
        QSignalSpy changed(w.overlay(), &CropOverlay::selectionChanged);
        w.window.showImage(picture(400, 300));
        QVERIFY(w.window.isCropPanelActive());
        QCOMPARE(w.overlay()->imageRect(), QRect(0, 0, 400, 300));
        QVERIFY(w.overlay()->selection().isEmpty());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(w.panel()->widthBox()->maximum(), 400);
        QCOMPARE(w.overlay()->imageDrawRect(), w.viewer()->imageRect());
        QCOMPARE(w.overlay()->imageScale(), w.viewer()->currentScale());

        // Back to the large picture with a fresh selection, this time to test a window resize.
        w.window.showImage(picture(1600, 1200));
        w.select(QPoint(100, 100), QPoint(500, 400));
        const QRect selected = w.overlay()->selection();
        const QRect frameBefore = w.overlay()->selectionDrawRect();
        const QSize viewBefore = w.viewer()->size();
        // processEvents lets the resize and layout run, so the viewer's new size and drawing
        // rectangle are in place before the checks.
        w.window.resize(1500, 1000);
        QCoreApplication::processEvents();
        QVERIFY(w.viewer()->size() != viewBefore);
        QCOMPARE(w.overlay()->imageDrawRect(), w.viewer()->imageRect());
        QCOMPARE(w.overlay()->imageScale(), w.viewer()->currentScale());
        // The selection stays fixed in image pixels while its drawn frame moves with the picture.
        QCOMPARE(w.overlay()->selection(), selected);
        QVERIFY(w.overlay()->selectionDrawRect() != frameBefore);
        // The expected frame is the selection mapped to device pixels from the viewer's picture
        // origin and scale, then back to logical pixels at a ratio of 1.0.
        const QRect device = CropGeometry::selectionToDevice(selected, w.viewer()->imageRect().topLeft(),
                                                             w.viewer()->currentScale());
        QCOMPARE(w.overlay()->selectionDrawRect(), CropGeometry::deviceToLogical(device, 1.0));
        QCOMPARE(w.overlay()->geometry(), w.viewer()->rect());
    }

    // Crop mode needs the full interface, the document view and a still picture.
    void refused_data()
    {
        // Each row is a state in which crop mode must be refused.
        QTest::addColumn<QString>("state");
        QTest::newRow("before the full interface") << "early";
        QTest::newRow("folder page") << "folder";
        QTest::newRow("PDF") << "pdf";
        QTest::newRow("nothing shown") << "closed";
    }

    void refused()
    {
        QFETCH(QString, state);
        ScopedSettings settings;
        // MW is built directly because Window always sets up the full interface and shows a
        // picture.
        MW window;
        window.showDefault();
        // Only the early row skips the full interface.
        if (state != "early")
            window.setupFullUi();
        window.showImage(picture(100, 80));
        if (state == "folder")
            window.enableFolderView();
        else if (state == "pdf")
            window.showPdf(QStringLiteral("/nowhere/missing.pdf"));
        else if (state == "closed")
            window.closeImage();
        // Triggering in a refused state must leave the window exactly as it is outside crop mode.
        window.triggerCropPanel();
        QVERIFY(!window.isCropPanelActive());
        QVERIFY(window.sidePanel()->isHidden());
        QVERIFY(window.viewerWidget()->interactionEnabled());
        // The overlay can be absent, for example before the full interface exists, so it is
        // checked only when present.
        if (window.cropOverlay())
            QVERIFY(window.cropOverlay()->isHidden());
    }

    // Opening and closing the crop tool twice leaves the zoom lock toggling exactly once.
    void lockTogglesSurviveCropMode()
    {
        ScopedSettings settings;
        Window w;
        // Two full enter-and-leave cycles, each pair of triggers opening and then closing crop
        // mode.
        for (int i = 0; i < 2; ++i) {
            w.window.triggerCropPanel();
            w.window.triggerCropPanel();
        }
        const bool before = w.viewer()->lockZoomEnabled();
        // If one toggle caused an even number of flips, the value would end as before and this
        // comparison would fail.
        emit w.viewer()->toggleLockZoom();
        QCOMPARE(w.viewer()->lockZoomEnabled(), !before);
        // The zoom indicator is also expected to be on after the toggle.
        QVERIFY(w.viewer()->showZoomIndicator());
    }
};

// The moc include follows because the Q_OBJECT class is declared in this source file.
LUMENO_TEST(MainWindowCropTest)
#include "mainwindowcroptest.moc"
