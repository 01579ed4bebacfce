/*
 * Exercises the image viewer through Qt Test's data-driven slots: each test builds a fresh host
 * widget with the viewer as its child, feeds it synthetic pixmaps, generated GIF or WebP
 * animations or decoded documents, and then checks scale, fit mode, on-screen placement, pixels
 * grabbed from the viewport, and the signals it emits. Settings live in a scoped object that is
 * created before every test and dropped after it, so a test changes settings before it builds its
 * viewer. Rescale requests are either left unanswered or answered at once by a test's own slot
 * through setScaledPixmap, which is how fast and smooth drawing, previews and reduced pictures are
 * driven. Input goes in as synthesised mouse and wheel events, and the host counts what the viewer
 * lets through. Animation tests call the timer slot by name instead of waiting, and a named timer
 * or time line found with findChild stands for the viewer's internal state.
 */
#include "viewing/imageviewerv2.h"

#include "model/documents/imagecreator.h"

#include "common/fixtures.h"
#include "common/pendingevents.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImageReader>
#include <QMovie>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeLine>
#include <QTimer>
#include <QTransform>

#include <memory>

namespace {

// Every host and viewer gets this size, so an expected centre is (799 / 2, 599 / 2) = (399, 299)
// in integer pixels, which is what QRect::center gives for a rect of this size at the origin.
constexpr QSize viewSize(800, 600);

// Returns an owned pixmap because the viewer's show and rescale methods take a std::unique_ptr;
// each call makes a new one, so no two tests share pixels.
std::unique_ptr<QPixmap> pixmapOf(QSize size)
{
    // Geometry is what these tests look at; a plain fill keeps big pictures cheap to make.
    auto pixmap = std::make_unique<QPixmap>(size);
    pixmap->fill(Qt::darkCyan);
    return pixmap;
}

// The item that holds the image: the first one added to the scene.
QGraphicsPixmapItem *imageItem(ImageViewerV2 &viewer)
{
    // items() in ascending stacking order; first() assumes the scene is not empty, which holds
    // only after the viewer has built its items.
    return static_cast<QGraphicsPixmapItem *>(viewer.scene()->items(Qt::AscendingOrder).first());
}

// The topmost item in stacking order, which the tests treat as the rescaled copy drawn over the
// full image; like imageItem it depends on the viewer keeping this stacking and a non-empty scene.
QGraphicsPixmapItem *scaledItem(ImageViewerV2 &viewer)
{
    return static_cast<QGraphicsPixmapItem *>(viewer.scene()->items(Qt::AscendingOrder).last());
}

// A wheel turn as a mouse or a touchpad delivers it.
bool sendWheel(QWidget *widget, QPoint pos, QPoint angleDelta, QPoint pixelDelta = QPoint(),
               Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QPointingDevice *device = nullptr,
               Qt::MouseButtons buttons = Qt::NoButton)
{
    // The global position is mapped from the widget position so both agree, the event is marked
    // not inverted and not synthesized, and without a device it comes from the primary pointing
    // device, so it reads as a plain mouse wheel unless a touchpad is passed.
    QWheelEvent event(QPointF(pos), widget->mapToGlobal(QPointF(pos)), pixelDelta, angleDelta, buttons, modifiers,
                      Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized,
                      device ? device : QPointingDevice::primaryPointingDevice());
    // sendEvent delivers synchronously, so once it returns the accepted flag holds the viewer's
    // own decision about the event.
    QApplication::sendEvent(widget, &event);
    // False means the viewer ignored the event, which is how the tests tell that a wheel turn was
    // left for the parent.
    return event.isAccepted();
}

// Whether the delay of the animation frame on screen is the declared one: shown is the delay the
// frame stays up (the declared one, floored), declared the file's own. The movie reports the
// declared delay less its reading time and the viewer adds back its own measure of that read,
// never shorter than the movie's: what a loaded machine adds stays within that measure.
bool delayIsDeclared(const ImageViewerV2 &viewer, qint64 shown, qint64 declared)
{
    // Read from the viewer, never timed by the test, so a slow machine cannot make the check
    // flaky.
    const qint64 delay = viewer.frameDelay();
    // Allowed range is [shown, max(shown, declared + read)]; with shown 20, declared 10 and a 3 ms
    // read the upper bound is max(20, 13) = 20, so the delay must be exactly 20; with 100, 100 and
    // 5 ms it may lie anywhere in 100..105.
    const bool ok = delay >= shown && delay <= qMax(shown, declared + viewer.frameReadMs());
    if (!ok)
        qWarning("frame delay %lld ms (read in %lld ms), expected %lld ms", delay,
                 viewer.frameReadMs(), shown);
    // The warning above has already printed the numbers, so callers only need the flag inside
    // QVERIFY.
    return ok;
}

// The document view under the viewer: records the input the viewer passes on.
class InputHost : public QWidget
{
public:
    // Counts the mouse releases that arrive at the host; the right-button tests use it to tell a
    // plain click from a zoom gesture.
    int releases = 0;
    // Counts mouse moves that arrive at the host; the drag test expects exactly one per
    // synthesised move.
    int moves = 0;

protected:
    // Only counts; the event is not otherwise handled.
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
};

} // namespace

// Registers the fit mode enum with the meta-type system so it can be a QTest column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(IVImageFitMode)

class ImageViewerV2Test : public QObject
{
    Q_OBJECT

private:
    // Recreated in init and reset in cleanup, so every test function and data row starts from its
    // own settings.
    std::unique_ptr<ScopedSettings> m_settings;
    // Owns the viewer through Qt's parent-child ownership; resetting it deletes the viewer as
    // well.
    std::unique_ptr<InputHost> m_host;
    // Non-owning; it dangles once m_host is reset, which is why cleanup nulls it.
    ImageViewerV2 *m_viewer = nullptr;
    // One temporary directory for the lifetime of the test object; generated files from different
    // tests share it, so each test uses its own file names.
    QTemporaryDir m_dir;

    // Replacing m_host deletes any previous host and the viewer under it. The device pixel ratio
    // is set before the resize, and the host is shown so the viewer has a real on-screen geometry
    // when the test opens an image. The returned reference is valid until the next call or
    // cleanup.
    ImageViewerV2 &makeViewer(qreal dpr = 1.0)
    {
        // The host has the same size as the viewer, so the viewer covers it exactly.
        m_host = std::make_unique<InputHost>();
        m_host->resize(viewSize);
        m_viewer = new ImageViewerV2(m_host.get());
        m_viewer->setDevicePixelRatioUsed(dpr);
        m_viewer->resize(viewSize);
        m_host->show();
        return *m_viewer;
    }

    // Builds an ImageMagick command line: the delay in centiseconds, the canvas size, one solid
    // colour per frame and an endlessly looping GIF. Three frames, for example, give red, green
    // and blue. An empty result means the tool failed, and callers check for it with QVERIFY.
    QString makeAnimation(const QString &name, QSize size, int frames, int delayCs)
    {
        const QString path = m_dir.filePath(name);
        QStringList arguments{"-delay", QString::number(delayCs), "-size",
                              QStringLiteral("%1x%2").arg(size.width()).arg(size.height())};
        // Colours cycle every five frames, so neighbouring frames always differ.
        const QStringList colours{"red", "green", "blue", "yellow", "white"};
        for (int i = 0; i < frames; ++i)
            arguments << "xc:" + colours.at(i % colours.size());
        // -loop 0 asks for endless looping in the GIF.
        arguments << "-loop" << "0" << "gif:" + path;
        return Fixtures::runTool("convert", arguments) ? path : QString();
    }

    // An animated WebP whose frames all last durationMs: ImageMagick writes the frames, then
    // each frame's duration field (three bytes, 12 bytes into its ANMF chunk) is set directly,
    // since the writer replaces a duration of 0 by its default.
    QString makeWebp(const QString &name, int frames, int durationMs)
    {
        // The 10 cs GIF delay is only a placeholder; the loop below overwrites every frame's
        // duration.
        const QString path = makeAnimation(name + ".gif", QSize(32, 32), frames, 10);
        const QString webp = m_dir.filePath(name + ".webp");
        // Either step failing yields an empty path, and the caller's QVERIFY reports that.
        if (path.isEmpty() || !Fixtures::runTool("convert", {path, "-loop", "0", "webp:" + webp}))
            return QString();
        QByteArray bytes = Fixtures::readFile(webp);
        int found = 0;
        // Each search resumes four bytes past the last match, so every chunk tag is visited once.
        // The offset 8 skips the chunk's tag and 32-bit size, and 12 more reach the duration
        // field. Its three bytes are written lowest first: 50 ms becomes 0x32, 0x00, 0x00 and 20
        // ms becomes 0x14, 0x00, 0x00.
        for (qsizetype i = bytes.indexOf("ANMF"); i >= 0; i = bytes.indexOf("ANMF", i + 4)) {
            for (int b = 0; b < 3; ++b)
                bytes[i + 8 + 12 + b] = char((durationMs >> (8 * b)) & 0xff);
            ++found;
        }
        // Every frame must have had its duration written; any other count rejects the file rather
        // than testing with a wrong delay.
        return found == frames && Fixtures::writeFile(webp, bytes) ? webp : QString();
    }

    // A QMovie is built even for a missing or unreadable file, so failures show up only when the
    // viewer is given it.
    std::unique_ptr<QMovie> movieOf(const QString &path)
    {
        return std::make_unique<QMovie>(path);
    }

private slots:
    // Runs before every test function and every data row.
    void init()
    {
        // A fresh settings scope per run, so one test's settings never leak into the next.
        m_settings = std::make_unique<ScopedSettings>();
        // Checked on every run, because every generated file lives in this directory.
        QVERIFY(m_dir.isValid());
    }

    // Runs after every test function and data row.
    void cleanup()
    {
        // The host goes first and takes the viewer with it, so the viewer is destroyed while the
        // scoped settings still exist.
        m_host.reset();
        m_viewer = nullptr;
        m_settings.reset();
    }

    // The rows work out as follows. 4000x3000 in 800x600 gives 800/4000 = 600/3000 = 0.2 and asks
    // for an 800x600 copy. Expanding 400x300 up to limit 2 gives 2.0 and 800x600. With limit 0,
    // 200x300 grows until the height fits, 600/300 = 2.0, giving 400x600. At ratio 2, 1600x1200
    // device pixels are 800x600 logical and fit at 1.0 with no request, while 3200x2400 fits at
    // 0.5 and asks for 1600x1200 device pixels.
    void fitOnOpen_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("expand");
        QTest::addColumn<int>("limit");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("onScreen");
        QTest::addColumn<QSize>("request"); // invalid: no request

        QTest::newRow("small image stays 1:1") << QSize(400, 300) << 1.0 << false << 2 << 1.0f << QSize(400, 300)
                                               << QSize();
        QTest::newRow("expanded to its limit") << QSize(400, 300) << 1.0 << true << 2 << 2.0f << QSize(800, 600)
                                               << QSize();
        QTest::newRow("expanded, limit below 1 means no limit")
            << QSize(200, 300) << 1.0 << true << 0 << 2.0f << QSize(400, 600) << QSize();
        QTest::newRow("large image fits the window") << QSize(4000, 3000) << 1.0 << false << 2 << 0.2f
                                                     << QSize(800, 600) << QSize(800, 600);
        QTest::newRow("dpr 2: fits at 1:1 in logical pixels")
            << QSize(1600, 1200) << 2.0 << false << 2 << 1.0f << QSize(800, 600) << QSize();
        QTest::newRow("dpr 2: rescale asked in device pixels")
            << QSize(3200, 2400) << 2.0 << false << 2 << 0.5f << QSize(800, 600) << QSize(1600, 1200);
    }

    // Settings are written before makeViewer, and the spy exists before showImage, so the request
    // made while opening is counted.
    void fitOnOpen()
    {
        QFETCH(QSize, image);
        QFETCH(qreal, dpr);
        QFETCH(bool, expand);
        QFETCH(int, limit);
        QFETCH(float, scale);
        QFETCH(QSize, onScreen);
        QFETCH(QSize, request);

        (*m_settings)->setExpandImage(expand);
        (*m_settings)->setExpandLimit(limit);
        // The dpr changes how a scale maps to logical pixels, which the ratio-2 rows check.
        ImageViewerV2 &viewer = makeViewer(dpr);
        QSignalSpy requests(&viewer, &ImageViewerV2::scalingRequested);
        viewer.showImage(pixmapOf(image));

        QCOMPARE(viewer.currentScale(), scale);
        QCOMPARE(viewer.fitMode(), FitWindow);
        const QRect shown = viewer.imageRect();
        // A one-pixel tolerance absorbs rounding of the scaled size.
        QVERIFY2(qAbs(shown.width() - onScreen.width()) <= 1 && qAbs(shown.height() - onScreen.height()) <= 1,
                 qPrintable(QStringLiteral("shown %1x%2").arg(shown.width()).arg(shown.height())));
        // Centred.
        QVERIFY(qAbs(shown.center().x() - (viewSize.width() - 1) / 2) <= 1);
        // The same integer centre as for the width: (600 - 1) / 2 = 299.
        QVERIFY(qAbs(shown.center().y() - (viewSize.height() - 1) / 2) <= 1);
        // Only the latest request is compared, since the viewer may ask more than once while it
        // opens.
        if (request.isValid()) {
            QVERIFY(!requests.isEmpty());
            QCOMPARE(requests.last().at(0).toSize(), request);
        } else {
            // Images shown at 1.0 or above need no rescaled copy, so no request may be emitted at
            // all.
            QCOMPARE(requests.count(), 0);
        }
    }

    // The document view may hand over the first image before the window is on screen.
    void openedBeforeTheViewIsShown_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<IVImageFitMode>("mode");
        QTest::addColumn<float>("scale");

        // 800/4000 = 600/3000 = 0.2; 3200 wide at fit width gives 800/3200 = 0.25; 400x300 already
        // fits, so it stays at 1.0.
        QTest::newRow("fit window") << QSize(4000, 3000) << FitWindow << 0.2f;
        QTest::newRow("fit width") << QSize(3200, 1200) << FitWidth << 0.25f;
        QTest::newRow("small image") << QSize(400, 300) << FitWindow << 1.0f;
    }

    // Builds the viewer by hand instead of through makeViewer: it reads the settings explicitly
    // with keep-fit-mode on, shows a first image and sets the mode while the host is hidden and
    // unsized, and opens the tested image before either widget has its final size. The scale must
    // still come out against 800x600 once the host is resized and shown.
    void openedBeforeTheViewIsShown()
    {
        QFETCH(QSize, image);
        QFETCH(IVImageFitMode, mode);
        QFETCH(float, scale);

        (*m_settings)->setKeepFitMode(true);
        m_host = std::make_unique<InputHost>();
        m_viewer = new ImageViewerV2(m_host.get());
        m_viewer->setDevicePixelRatioUsed(1.0);
        // readSettings is called here because this viewer is built before the test's keep-fit-mode
        // setting could reach it any other way.
        m_viewer->readSettings();
        // A first image gives the viewer something to keep the fit mode from before the tested
        // image arrives.
        m_viewer->showImage(pixmapOf(QSize(64, 64)));
        m_viewer->show();
        m_viewer->setFitMode(mode);
        m_viewer->showImage(pixmapOf(image));
        m_host->resize(viewSize);
        m_viewer->resize(viewSize);
        m_host->show();
        // Checked only after the resize and show, so the scale must have been worked out again for
        // the final geometry.
        QCOMPARE(m_viewer->currentScale(), scale);
        const QRect shown = m_viewer->imageRect();
        QVERIFY(qAbs(shown.center().x() - (viewSize.width() - 1) / 2) <= 1);
        QVERIFY(qAbs(shown.center().y() - (viewSize.height() - 1) / 2) <= 1);
    }

    void zoomStepsAndLimits_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("steps"); // > 0 zoom in, < 0 zoom out
        QTest::addColumn<float>("scale");
        QTest::addColumn<IVImageFitMode>("fitMode");

        // From the 0.2 fit one step in reaches 0.21 and leaves fit mode for FitFree; three steps
        // out cannot go below the fitted 0.2 and stay FitWindow; 200 steps in stop at 10.0; a
        // 400x300 image starts at 1.0 and cannot be zoomed below it.
        QTest::newRow("one step in from 0.2") << QSize(4000, 3000) << 1 << 0.21f << FitFree;
        QTest::newRow("zooming out stops at the whole image") << QSize(4000, 3000) << -3 << 0.2f << FitWindow;
        QTest::newRow("zooming in stops at 10") << QSize(4000, 3000) << 200 << 10.0f << FitFree;
        QTest::newRow("a fitting image never goes below 1:1") << QSize(400, 300) << -2 << 1.0f << FitFree;
    }

    // Steps are applied one call at a time, so clamping is checked after each one, not just at the
    // end.
    void zoomStepsAndLimits()
    {
        QFETCH(QSize, image);
        QFETCH(int, steps);
        QFETCH(float, scale);
        QFETCH(IVImageFitMode, fitMode);

        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(image));
        // The sign of steps chooses zooming in or out; its magnitude is the number of calls.
        for (int i = 0; i < qAbs(steps); ++i)
            steps > 0 ? viewer.zoomIn() : viewer.zoomOut();
        QCOMPARE(viewer.currentScale(), scale);
        QCOMPARE(viewer.fitMode(), fitMode);
    }

    // Zooming by hand to exactly the fit-window scale must switch the mode back to FitWindow, not
    // leave it in FitFree.
    void zoomBackToTheWholeImageIsFitWindow()
    {
        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        viewer.zoomIn();
        QCOMPARE(viewer.fitMode(), FitFree);
        viewer.zoom(viewer.fitWindowScale());
        QCOMPARE(viewer.fitMode(), FitWindow);

        // A resize in FitWindow follows the window; one in FitFree keeps the scale.
        viewer.resize(400, 300);
        // In FitWindow the scale follows the window: 400/4000 = 0.1.
        QCOMPARE(viewer.currentScale(), 0.1f);
        viewer.zoomIn();
        const float zoomed = viewer.currentScale();
        viewer.resize(viewSize);
        // In FitFree a resize keeps whatever scale the user chose.
        QCOMPARE(viewer.currentScale(), zoomed);
        viewer.setFitWindow();
        // Back in fit-window mode, 800/4000 = 0.2.
        QCOMPARE(viewer.currentScale(), 0.2f);
    }

    void fixedScalesPlaceTheImage_data()
    {
        QTest::addColumn<QSize>("image");
        // The focus enum is carried as an int, since no meta-type is declared for it.
        QTest::addColumn<int>("focus"); // FocusPointMode
        QTest::addColumn<IVImageFitMode>("mode");
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("topEdge"); // else centred vertically

        // 400x3000 at fit width stays at 1.0 because it is narrower than the view and taller than
        // it, so its top edge is shown; 3200x1200 at 0.25 is 800x300 and centred vertically; at
        // 1:1, 1600x3000 overflows both ways and the focus setting alone decides whether the top
        // or the middle is shown.
        QTest::newRow("fit width of a tall image shows its top") << QSize(400, 3000) << int(FocusCenter) << FitWidth
                                                                 << 1.0f << true;
        QTest::newRow("fit width of a wide image") << QSize(3200, 1200) << int(FocusCenter) << FitWidth << 0.25f
                                                   << false;
        QTest::newRow("1:1 with top focus shows the top") << QSize(1600, 3000) << int(FocusTop) << FitOriginal << 1.0f
                                                          << true;
        QTest::newRow("1:1 with centre focus") << QSize(1600, 3000) << int(FocusCenter) << FitOriginal << 1.0f
                                               << false;
    }

    // The focus setting is written before the viewer is made, so it applies to the first
    // placement.
    void fixedScalesPlaceTheImage()
    {
        QFETCH(QSize, image);
        QFETCH(int, focus);
        QFETCH(IVImageFitMode, mode);
        QFETCH(float, scale);
        QFETCH(bool, topEdge);

        (*m_settings)->setFocusPointIn1to1Mode(FocusPointMode(focus));
        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(image));
        viewer.setFitMode(mode);
        QCOMPARE(viewer.fitMode(), mode);
        QCOMPARE(viewer.currentScale(), scale);
        const QRect shown = viewer.imageRect();
        // An image at least as wide as the view must cover it from edge to edge, with a pixel of
        // slack at the right; a narrower one must be centred.
        if (shown.width() >= viewSize.width())
            QVERIFY(shown.left() <= 0 && shown.right() >= viewSize.width() - 2);
        else
            QVERIFY(qAbs(shown.center().x() - (viewSize.width() - 1) / 2) <= 1);
        if (topEdge)
            QCOMPARE(shown.top(), 0);
        else
            QVERIFY2(qAbs(shown.center().y() - (viewSize.height() - 1) / 2) <= 1,
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width())
                                    .arg(shown.height())));
    }

    // At 1:1 the 4000x3000 image is dragged up and left by 5000 px in both axes, far more than the
    // 3200 and 2400 px of overflow, so panning clamps at the bottom-right corner. The view is then
    // locked and a second image opened; it must keep the scale and the corner.
    void lockViewKeepsThePlaceForTheNextImage()
    {
        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        viewer.setFitOriginal();
        // Pan to the bottom right corner, then lock.
        WidgetInput::press(viewer.viewport(), QPoint(700, 500));
        // Fifty steps of 100 px end at (-4300, -4500), which is where the release is sent.
        for (int i = 1; i <= 50; ++i)
            WidgetInput::move(viewer.viewport(), QPoint(700 - 100 * i, 500 - 100 * i));
        WidgetInput::release(viewer.viewport(), QPoint(-4300, -4500));
        // Flush: the image's outer corner lands on the view's outer corner.
        const QPoint corner(viewSize.width(), viewSize.height());
        QCOMPARE(viewer.imageRect().bottomRight(), corner);
        viewer.toggleLockView();
        QVERIFY(viewer.lockViewEnabled());
        // A smaller image that still overflows the view, so the locked place is meaningful for it
        // too.
        viewer.showImage(pixmapOf(QSize(3000, 2000)));
        QCOMPARE(viewer.currentScale(), 1.0f);
        // Up to two pixels of Manhattan slack for rounding in the carried-over position.
        QVERIFY((viewer.imageRect().bottomRight() - corner).manhattanLength() <= 2);
        viewer.toggleLockView();
        // Toggling again clears the lock completely.
        QCOMPARE(viewer.lockMode(), LockNone);
    }

    void zoomAtTheCursorKeepsThePointUnderIt_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("turns");

        // Positive deltas are notches in, negative ones out; several turns check that the pinned
        // point holds through repeated steps.
        QTest::newRow("in, top left") << QPoint(100, 100) << 120 << 1;
        QTest::newRow("in, bottom right") << QPoint(700, 500) << 120 << 1;
        QTest::newRow("in, several turns") << QPoint(250, 420) << 120 << 6;
        QTest::newRow("out, centre") << QPoint(400, 300) << -120 << 1;
        QTest::newRow("out, off centre") << QPoint(200, 450) << -120 << 2;
    }

    // Maps the view point under the cursor into item coordinates before wheeling, then maps that
    // same image point back to the view afterwards; zooming at the cursor must leave it within one
    // pixel of the cursor.
    void zoomAtTheCursorKeepsThePointUnderIt()
    {
        QFETCH(QPoint, cursor);
        QFETCH(int, delta);
        QFETCH(int, turns);

        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        // At 0.5 the image is 2000x1500 on screen, larger than 800x600 both ways, so no edge
        // clamping can move the image after a step.
        viewer.zoom(0.5f); // far larger than the view: no edge rule moves it
        QGraphicsPixmapItem *item = imageItem(viewer);
        const QPointF imagePoint = item->mapFromScene(viewer.mapToScene(cursor));
        const float before = viewer.currentScale();
        for (int i = 0; i < turns; ++i)
            QVERIFY(sendWheel(viewer.viewport(), cursor, QPoint(0, delta)));
        // Guards against the point staying put only because nothing happened.
        QVERIFY(viewer.currentScale() != before);
        const QPoint after = viewer.mapFromScene(item->mapToScene(imagePoint));
        QVERIFY2(qAbs(after.x() - cursor.x()) <= 1 && qAbs(after.y() - cursor.y()) <= 1,
                 qPrintable(QStringLiteral("moved to %1,%2").arg(after.x()).arg(after.y())));
    }

    void rescaledPixmapIsTakenOnlyWhenItMatches_data()
    {
        QTest::addColumn<QSize>("pixmap");
        QTest::addColumn<bool>("taken");

        // At the fitted 0.2 the shown size is 800x600. Only that exact size is taken; one pixel
        // off either way, or the 840x630 that belongs to scale 0.21, is refused.
        QTest::newRow("the shown size") << QSize(800, 600) << true;
        QTest::newRow("one pixel wider") << QSize(801, 600) << false;
        QTest::newRow("one pixel lower") << QSize(800, 599) << false;
        QTest::newRow("an older size") << QSize(840, 630) << false;
    }

    // Visibility of the two items tells which one draws: the rescaled copy when it was taken, the
    // full image otherwise.
    void rescaledPixmapIsTakenOnlyWhenItMatches()
    {
        QFETCH(QSize, pixmap);
        QFETCH(bool, taken);

        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        viewer.setScaledPixmap(pixmapOf(pixmap));
        QCOMPARE(scaledItem(viewer)->isVisible(), taken);
        QCOMPARE(imageItem(viewer)->isVisible(), !taken);
        // Any zoom removes the rescaled copy again.
        viewer.zoomIn();
        QVERIFY(!scaledItem(viewer)->isVisible());
        QVERIFY(imageItem(viewer)->isVisible());
    }

    void fitCommandsAskTheScalerOnce_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("requests");
        // Commands that land below 1:1 ask for one rescale each, setFitWindow included even though
        // the image is already fitted; 1:1 needs none.
        QTest::newRow("fit width") << QByteArray("setFitWidth") << 1;
        QTest::newRow("fit window") << QByteArray("setFitWindow") << 1;
        QTest::newRow("1:1 needs no rescale") << QByteArray("setFitOriginal") << 0;
    }
    // The spy is attached after opening, so the request from showImage is not counted;
    // invokeMethod calls the command by name, which needs it to be a slot or invokable.
    void fitCommandsAskTheScalerOnce()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, requests);

        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        QSignalSpy asked(&viewer, &ImageViewerV2::scalingRequested);
        QVERIFY(QMetaObject::invokeMethod(&viewer, command.constData()));
        QCOMPARE(asked.count(), requests);
    }

    // One spy runs over both halves, so neither the animation nor the still at 1:1 and above may
    // emit a single request.
    void noRescaleForAnimationsOrFromOneToOne()
    {
        REQUIRE_TOOL("convert");
        ImageViewerV2 &viewer = makeViewer();
        QSignalSpy requests(&viewer, &ImageViewerV2::scalingRequested);

        // A big animation is fitted below 1:1 but never rescaled: a pixmap of its shown size
        // must not cover the frames.
        const QString gif = makeAnimation("big.gif", QSize(1600, 1200), 2, 10);
        QVERIFY(!gif.isEmpty());
        QVERIFY(viewer.showAnimation(movieOf(gif)));
        // 1600x1200 fitted into 800x600 gives 0.5.
        QCOMPARE(viewer.currentScale(), 0.5f);
        // Matches the shown 800x600 exactly, yet it must still be refused for an animation.
        viewer.setScaledPixmap(pixmapOf(QSize(800, 600)));
        QVERIFY(!scaledItem(viewer)->isVisible());
        QVERIFY(imageItem(viewer)->isVisible());
        viewer.zoomOut();
        viewer.zoomIn();
        // Zooming away from the fit and back does not ask for a rescale while an animation is
        // shown.
        QCOMPARE(requests.count(), 0);

        // At 1:1 and above a still is drawn by the item itself.
        viewer.showImage(pixmapOf(QSize(400, 300)));
        // A 400x300 still starts at 1.0, so these commands keep it at 1:1 or above.
        viewer.zoomIn();
        viewer.setFitOriginal();
        viewer.zoom(3.0f);
        QCOMPARE(requests.count(), 0);
    }

    // A turn or mirror of a fitted picture shows at once from its rescaled copy, in the place
    // and at the size the turned picture takes; the turned picture then keeps that copy until
    // its own rescale comes. A view that cannot tell the turned picture's place shows nothing
    // ahead.
    void transformPreview_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QTransform>("turn");
        // Empty means fitted with every rescale request answered; "unanswered" keeps the answering
        // slot from replying; any other value names a slot invoked before the turn.
        QTest::addColumn<QByteArray>("state"); // the view before the key
        QTest::addColumn<bool>("previewed");
        const QSize large(4000, 3000);
        QTest::newRow("rotate right") << large << QTransform().rotate(90) << QByteArray() << true;
        QTest::newRow("rotate left") << large << QTransform().rotate(-90) << QByteArray() << true;
        QTest::newRow("mirror") << large << QTransform::fromScale(-1, 1) << QByteArray() << true;
        QTest::newRow("flip") << large << QTransform::fromScale(1, -1) << QByteArray() << true;
        // 1000x3000 fits at 0.2 as 200x600; turned it is 3000x1000, so the preview must also
        // change size and place.
        QTest::newRow("tall") << QSize(1000, 3000) << QTransform().rotate(90) << QByteArray() << true;
        // Shown at an odd number of pixels, the turned picture's corner falls between pixels.
        QTest::newRow("tall, left") << QSize(1000, 3000) << QTransform().rotate(-90) << QByteArray() << true;
        // At 0.2 these fitted sizes have an odd pixel count: 201 px wide, or 401 px high.
        QTest::newRow("odd width, mirror") << QSize(1005, 3000) << QTransform::fromScale(-1, 1) << QByteArray()
                                           << true;
        QTest::newRow("odd height, flip") << QSize(4000, 2005) << QTransform::fromScale(1, -1) << QByteArray()
                                          << true;
        QTest::newRow("odd width, right") << QSize(3000, 1005) << QTransform().rotate(90) << QByteArray()
                                          << true;
        // With no rescaled copy taken, there is nothing to preview from.
        QTest::newRow("no rescaled copy yet") << large << QTransform().rotate(90)
                                              << QByteArray("unanswered") << false;
        // Zoomed or at 1:1 the view is not fitted, so no preview is made.
        QTest::newRow("zoomed") << large << QTransform().rotate(90) << QByteArray("zoomIn") << false;
        QTest::newRow("1:1") << large << QTransform().rotate(90) << QByteArray("setFitOriginal")
                             << false;
        // 300x200 is shown at 1:1 without a rescaled copy, so no preview is made for it either.
        QTest::newRow("small picture") << QSize(300, 200) << QTransform().rotate(90) << QByteArray()
                                       << false;
    }
    // The slot below answers each request synchronously from whatever picture source points to,
    // and only while answer is true; both are captured by reference, so the test switches them
    // later to play the turned picture's arrival. Views are compared by grabbing the viewport
    // before the preview, during it, after it is taken back, and after the turned picture's own
    // rescale is in.
    void transformPreview()
    {
        QFETCH(QSize, image);
        QFETCH(QTransform, turn);
        QFETCH(QByteArray, state);
        QFETCH(bool, previewed);

        // Left half red, right half blue, a dark line along the top: any turn shows.
        QImage picture(image, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                picture.setPixel(x, y, qRgb(255, 0, 0));
        for (int y = 0; y < image.height() / 10; ++y)
            for (int x = 0; x < image.width(); ++x)
                picture.setPixel(x, y, qRgb(0, 0, 0));
        // The reference result of the turn, used later as the picture the viewer receives.
        const QImage turned = picture.transformed(turn);

        ImageViewerV2 &viewer = makeViewer();
        // Reassigned later in the test; the slot reads the current value on every request.
        bool answer = state != "unanswered";
        QList<QSize> asked;
        const QImage *source = &picture;
        connect(&viewer, &ImageViewerV2::scalingRequested, this, [&](QSize size) {
            asked << size;
            if (answer)
                viewer.setScaledPixmap(std::make_unique<QPixmap>(QPixmap::fromImage(
                    source->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
        });
        // Opening the picture fires a request that the slot answers at once, so a fitted row
        // starts with its rescaled copy on screen.
        viewer.showImage(std::make_unique<QPixmap>(QPixmap::fromImage(picture)));
        // "unanswered" is a marker, not a slot, so it is never invoked.
        if (!state.isEmpty() && state != "unanswered")
            QVERIFY(QMetaObject::invokeMethod(&viewer, state.constData()));
        const QImage before = viewer.viewport()->grab().toImage();

        QCOMPARE(viewer.previewTransform(turn), previewed);
        const QImage preview = viewer.viewport()->grab().toImage();
        if (!previewed) {
            // A refused preview must not change a single pixel.
            QCOMPARE(preview, before);
            return;
        }
        QVERIFY(scaledItem(viewer)->isVisible());
        // Taken back, the view is as it was.
        viewer.endTransformPreview();
        // Pixel-identical to the view before the preview, so ending it restores everything.
        QCOMPARE(viewer.viewport()->grab().toImage(), before);

        // The preview is shown again, since the next step needs it on screen when the turned
        // picture arrives.
        QVERIFY(viewer.previewTransform(turn));
        // The turned picture arrives; its rescale is not answered yet: the preview stands in.
        answer = false;
        asked.clear();
        source = &turned;
        viewer.showImage(std::make_unique<QPixmap>(QPixmap::fromImage(turned)));
        // The turned picture asks for its own rescale exactly once.
        QCOMPARE(asked.size(), 1);
        QVERIFY(scaledItem(viewer)->isVisible());
        QVERIFY(!imageItem(viewer)->isVisible());
        // The previewed copy is drawn at the size the turned picture asked for, which the
        // assertion below ties to the earlier preview.
        QCOMPARE(scaledItem(viewer)->pixmap().size(), asked.last());
        const QImage shown = viewer.viewport()->grab().toImage();
        // While the rescale is awaited the view must not change at all from the preview.
        QCOMPARE(shown, preview);

        // What the view shows once the turned picture's own rescale is in: the same picture in
        // the same place, up to the smoothing at the colour edges.
        viewer.setScaledPixmap(std::make_unique<QPixmap>(QPixmap::fromImage(
            turned.scaled(asked.last(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
        // The turned picture's own copy replaces the preview; the check below allows for smoothing
        // at the colour edges.
        const QImage final = viewer.viewport()->grab().toImage();
        QCOMPARE(final.size(), preview.size());
        int differing = 0;
        for (int y = 0; y < final.height(); ++y)
            for (int x = 0; x < final.width(); ++x) {
                const QRgb a = final.pixel(x, y);
                const QRgb b = preview.pixel(x, y);
                // Only the red and blue channels are compared, since the picture holds red, blue
                // and black; 40 levels of slack absorb smoothing across the colour edges.
                if (qAbs(qRed(a) - qRed(b)) > 40 || qAbs(qBlue(a) - qBlue(b)) > 40)
                    ++differing;
            }
        // Fewer than one pixel in a hundred may differ: under 4800 on an 800x600 view.
        QVERIFY2(differing < final.width() * final.height() / 100,
                 qPrintable(QString::number(differing)));
    }

    // With no receiver connected to the request signal, nobody will answer it, so the item draws
    // smoothly at once; once a receiver exists, the item draws fast until the copy arrives.
    void fastFirstPaintUntilTheRescaledPixmapArrives()
    {
        ImageViewerV2 &viewer = makeViewer();
        // Nobody to answer: the item draws smoothly itself.
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        QCOMPARE(imageItem(viewer)->transformationMode(), Qt::SmoothTransformation);

        QList<QSize> asked;
        // The connection lives as long as the viewer, so every later request in this test is
        // recorded.
        connect(&viewer, &ImageViewerV2::scalingRequested, this, [&asked](QSize size) { asked << size; });
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        QCOMPARE(imageItem(viewer)->transformationMode(), Qt::FastTransformation);
        QVERIFY(!asked.isEmpty());
        // Answered with exactly the requested size, so the copy is taken.
        viewer.setScaledPixmap(pixmapOf(asked.last()));
        QVERIFY(scaledItem(viewer)->isVisible());
        // At 1:1 nothing is pending and the item draws smoothly again.
        viewer.setFitOriginal();
        QCOMPARE(imageItem(viewer)->transformationMode(), Qt::SmoothTransformation);

        // A pixmap that never comes is not waited for for ever.
        viewer.setFitWindow();
        QCOMPARE(imageItem(viewer)->transformationMode(), Qt::FastTransformation);
        // QTRY_COMPARE polls, within its default timeout, until the viewer gives up waiting and
        // draws smoothly again.
        QTRY_COMPARE(imageItem(viewer)->transformationMode(), Qt::SmoothTransformation);
    }

    // A reduced picture stands in for its full picture at every scale, laid out at the full
    // picture's size: at 1:1 (the key 2, right after a big photo opens) the view shows it
    // enlarged, never an empty view; the full picture then takes its place at that scale.
    void reducedPictureFillsItsPlaceAtEveryScale_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<IVImageFitMode>("mode");
        QTest::addColumn<float>("scale");
        // Fitted, 4000x3000 becomes 0.2 and 800x600; at 1:1 with ratio 2 it is 2000x1500 logical;
        // zoomed to 2.0 it is 8000x6000, far larger than the view.
        QTest::newRow("fitted") << 1.0 << FitWindow << 0.2f;
        QTest::newRow("1:1") << 1.0 << FitOriginal << 1.0f;
        QTest::newRow("1:1 at ratio 2") << 2.0 << FitOriginal << 1.0f;
        QTest::newRow("zoomed in") << 1.0 << FitFree << 2.0f;
    }
    void reducedPictureFillsItsPlaceAtEveryScale()
    {
        QFETCH(qreal, dpr);
        QFETCH(IVImageFitMode, mode);
        QFETCH(float, scale);
        ImageViewerV2 &viewer = makeViewer(dpr);
        const QSize full(4000, 3000);
        auto reduced = std::make_unique<QPixmap>(1000, 750);
        reduced->fill(QColor(200, 40, 40));
        viewer.showImage(std::move(reduced), full);
        QVERIFY(viewer.showsReduced());
        // FitFree has no command of its own, so it is reached by zooming to the row's scale.
        if (mode == FitFree)
            viewer.zoom(scale);
        else
            viewer.setFitMode(mode);
        QCOMPARE(viewer.currentScale(), scale);
        const QRect placed = viewer.imageRect();
        // Full size times scale over dpr: at 1:1 with ratio 2, 4000x3000 gives 2000x1500 logical
        // pixels.
        const QSize laidOut = (QSizeF(full) * double(scale) / dpr).toSize();
        QVERIFY2(qAbs(placed.width() - laidOut.width()) <= 1 && qAbs(placed.height() - laidOut.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(placed.width()).arg(placed.height())));
        // Samples the centre and the four corners of the visible part of the picture, inset by two
        // pixels to avoid edge blending; grab pixels are scaled by the grab's ratio, so at ratio 2
        // logical (10, 10) reads pixel (20, 20).
        const auto covered = [&viewer](const QColor &colour) {
            const QImage shown = viewer.viewport()->grab().toImage();
            const QRect area = viewer.imageRect().intersected(viewer.viewport()->rect());
            const QRect inner = area.adjusted(2, 2, -2, -2);
            for (const QPoint point : {inner.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(),
                                       inner.bottomRight()}) {
                const QColor seen = shown.pixelColor(point * shown.devicePixelRatio());
                if (qAbs(seen.red() - colour.red()) > 8 || qAbs(seen.green() - colour.green()) > 8) {
                    qWarning() << "at" << point << "the view shows" << seen.name() << "not" << colour.name();
                    return false;
                }
            }
            return true;
        };
        QVERIFY(covered(QColor(200, 40, 40)));

        auto picture = std::make_unique<QPixmap>(full);
        picture->fill(QColor(40, 200, 40));
        QVERIFY(viewer.replaceReduced(std::move(picture)));
        QVERIFY(!viewer.showsReduced());
        QCOMPARE(viewer.currentScale(), scale);
        QCOMPARE(viewer.imageRect(), placed);
        QVERIFY(covered(QColor(40, 200, 40)));
    }

    // While its rescaled copy is awaited, a reduced picture (about the view's pixels) is drawn
    // smoothly, not pixel for pixel: a fine pattern shows no moire.
    void reducedPictureIsDrawnSmoothlyWhileItsCopyIsAwaited()
    {
        ImageViewerV2 &viewer = makeViewer();
        QList<QSize> asked;
        connect(&viewer, &ImageViewerV2::scalingRequested, this, [&asked](QSize size) { asked << size; });
        // Fitted at 0.2, the reduced picture is drawn at 0.8 of its pixels.
        viewer.showImage(std::make_unique<QPixmap>(QPixmap::fromImage(Fixtures::blackAndWhiteNoise(QSize(1000, 750)))),
                         QSize(4000, 3000));
        QVERIFY(viewer.showsReduced());
        QCOMPARE(viewer.currentScale(), 0.2f);
        QVERIFY(!asked.isEmpty());
        QVERIFY(!scaledItem(viewer)->isVisible());
        QCOMPARE(imageItem(viewer)->transformationMode(), Qt::SmoothTransformation);
        const QImage shown = viewer.viewport()->grab().toImage();
        // A low grey deviation over a 200x200 patch in the middle shows that the noise was
        // averaged, not drawn pixel for pixel.
        const double rough = Fixtures::greyDeviation(shown, QRect(300, 200, 200, 200));
        QVERIFY2(rough < 110, qPrintable(QString::number(rough)));

        // The full picture, much larger than the view, is drawn fast until its copy comes.
        QVERIFY(viewer.replaceReduced(std::make_unique<QPixmap>(QPixmap::fromImage(
            Fixtures::blackAndWhiteNoise(QSize(4000, 3000))))));
        // Once the full 4000x3000 picture is in and the request still has no answer, the item
        // switches to fast drawing.
        QCOMPARE(imageItem(viewer)->transformationMode(), Qt::FastTransformation);
    }

    void wheelZoomDrawsFastUntilTheWheelRests()
    {
        // At 1:1 nothing is pending, so the item starts in smooth mode.
        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        viewer.setFitOriginal();
        QCOMPARE(imageItem(viewer)->transformationMode(), Qt::SmoothTransformation);
        QVERIFY(sendWheel(viewer.viewport(), QPoint(300, 200), QPoint(0, 120)));
        // One notch from 1:1 gives 1.05.
        QCOMPARE(viewer.currentScale(), 1.05f);
        QCOMPARE(imageItem(viewer)->transformationMode(), Qt::FastTransformation);
        // Smooth drawing returns by itself once the wheel stops, without any further input.
        QTRY_COMPARE(imageItem(viewer)->transformationMode(), Qt::SmoothTransformation);
    }

    // An 800x6000 image at 1:1 can only scroll vertically. The time line is found by object name,
    // and its start and end frames show the scroll target without waiting for the animation. A
    // second step in the same direction extends the pending target rather than starting from the
    // current position, while reversing restarts from where the view is now.
    void smoothScrollTargets()
    {
        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(800, 6000)));
        viewer.setFitOriginal();
        QCOMPARE(viewer.currentScale(), 1.0f);
        auto *timeLine = viewer.findChild<QTimeLine *>("scrollTimeLineY");
        QVERIFY(timeLine);
        // Read before any step, so the targets below are relative to it.
        const int start = viewer.verticalScrollBar()->value();

        viewer.scrollDown();
        QCOMPARE(timeLine->endFrame(), start + 220);
        viewer.scrollDown();
        QCOMPARE(timeLine->endFrame(), start + 220 + 286);
        // Turning round starts a plain step from where the view is now.
        viewer.scrollUp();
        // Read after the reversal, when the time line has just been restarted from here.
        const int now = viewer.verticalScrollBar()->value();
        QCOMPARE(timeLine->startFrame(), now);
        QCOMPARE(timeLine->endFrame(), now - 220);
    }

    void scrollStepsAndShowingNeverProcessEvents_data()
    {
        QTest::addColumn<QByteArray>("step");
        QTest::newRow("horizontal scroll frame") << QByteArray("x");
        QTest::newRow("vertical scroll frame") << QByteArray("y");
        QTest::newRow("showing at 1:1") << QByteArray("show");
    }

    // Posts one user event to a counting receiver, then runs the step. If the viewer ran the event
    // loop during the step, the event would be delivered early, so a count of 0 shows it did not.
    // sendPostedEvents then delivers the event, and the count of 1 proves it had really been
    // queued.
    void scrollStepsAndShowingNeverProcessEvents()
    {
        QFETCH(QByteArray, step);

        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        viewer.setFitOriginal();
        PendingEvents counter;
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        if (step == "show") {
            viewer.hide();
            viewer.show();
        } else {
            // Both scroll-frame slots take an int and are called by name with Q_ARG.
            const char *slot = step == "x" ? "scrollToX" : "scrollToY";
            QVERIFY(QMetaObject::invokeMethod(&viewer, slot, Q_ARG(int, 100)));
        }
        QCOMPARE(counter.delivered, 0);
        QCoreApplication::sendPostedEvents(&counter, QEvent::User);
        QCOMPARE(counter.delivered, 1);
    }

    void wheelRouting_data()
    {
        QTest::addColumn<bool>("wheelZoom");
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<QPoint>("pixelDelta");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("touchpad");
        QTest::addColumn<bool>("passedOn");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<int>("scrolledBy");

        // Rows: with wheel zoom on, a notch zooms but a touchpad pixel delta still scrolls; with
        // it off, a whole notch is left for the window, a finer wheel delta or a pixel delta
        // scrolls, and Ctrl always goes to the window.
        QTest::newRow("wheel zoom: a notch zooms") << true << QPoint(0, 120) << QPoint() << false << false << false
                                                   << true << 0;
        QTest::newRow("wheel zoom: a touchpad still scrolls")
            << true << QPoint(0, 40) << QPoint(0, 40) << false << true << false << false << -28;
        QTest::newRow("a single notch goes to the window") << false << QPoint(0, 120) << QPoint() << false << false
                                                           << true << false << 0;
        QTest::newRow("a fine wheel delta scrolls") << false << QPoint(0, 40) << QPoint() << false << false << false
                                                    << false << -28;
        QTest::newRow("pixel delta scrolls") << false << QPoint(0, -40) << QPoint(0, -40) << false << false << false
                                             << false << 28;
        QTest::newRow("Ctrl goes to the window") << false << QPoint(0, 40) << QPoint() << true << false << true
                                                 << false << 0;
    }

    // The wheel setting is written before the viewer is made; all rows start at 1:1 so any scale
    // change counts as a zoom, and the scroll bar difference measures scrolling.
    void wheelRouting()
    {
        QFETCH(bool, wheelZoom);
        QFETCH(QPoint, angleDelta);
        QFETCH(QPoint, pixelDelta);
        QFETCH(bool, control);
        QFETCH(bool, touchpad);
        QFETCH(bool, passedOn);
        QFETCH(bool, zoomed);
        QFETCH(int, scrolledBy);

        (*m_settings)->setWheelZoom(wheelZoom);
        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        viewer.setFitOriginal();
        // A touchpad device with position and scroll capabilities, passed only in the touchpad
        // row, so that row's event is recognised as coming from a touchpad.
        const QPointingDevice pad("test touchpad", 9001, QInputDevice::DeviceType::TouchPad,
                                  QPointingDevice::PointerType::Finger,
                                  QInputDevice::Capability::Position | QInputDevice::Capability::Scroll, 1, 0);
        const int before = viewer.verticalScrollBar()->value();
        // A wheel event that the viewer leaves unaccepted goes on to the document view (only
        // spontaneous wheel events travel up, so the flag is what a test can see).
        const bool accepted = sendWheel(viewer.viewport(), QPoint(400, 300), angleDelta, pixelDelta,
                                        control ? Qt::ControlModifier : Qt::NoModifier, touchpad ? &pad : nullptr);
        QCOMPARE(!accepted, passedOn);
        // All rows start at exactly 1.0, so any change shows a zoom.
        QCOMPARE(viewer.currentScale() != 1.0f, zoomed);
        QCOMPARE(viewer.verticalScrollBar()->value() - before, scrolledBy);
    }

    // With wheel zoom off, turning the wheel while the right button is held still zooms from 0.2
    // to 0.21, and the right release that ends the gesture is kept from the host.
    void rightButtonWheelZoomsEvenWithWheelZoomOff()
    {
        (*m_settings)->setWheelZoom(false);
        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        // The press puts the viewer into the right-button state the wheel event relies on.
        WidgetInput::press(viewer.viewport(), QPoint(400, 300), Qt::RightButton);
        QVERIFY(sendWheel(viewer.viewport(), QPoint(400, 300), QPoint(0, 120), QPoint(), Qt::NoModifier, nullptr,
                          Qt::RightButton));
        QCOMPARE(viewer.currentScale(), 0.21f);
        // The release ends the gesture and opens no context menu.
        WidgetInput::release(viewer.viewport(), QPoint(400, 300), Qt::RightButton);
        // No release reached the host, so its context menu would not open.
        QCOMPARE(m_host->releases, 0);
    }

    void dragOutAfterTenPixels_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("draggedOut");

        // Only a move of more than 10 px along an axis starts the drag-out, in either direction.
        QTest::newRow("10 px right") << QPoint(410, 300) << false;
        QTest::newRow("11 px right") << QPoint(411, 300) << true;
        QTest::newRow("10 px up") << QPoint(400, 290) << false;
        QTest::newRow("11 px up") << QPoint(400, 289) << true;
        QTest::newRow("11 px left") << QPoint(389, 300) << true;
    }

    // A 400x300 image at 1:1 lies inside the view, so pressing in the middle and moving either
    // drags the image out or does nothing; it never pans.
    void dragOutAfterTenPixels()
    {
        QFETCH(QPoint, to);
        QFETCH(bool, draggedOut);

        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(400, 300)));
        QSignalSpy spy(&viewer, &ImageViewerV2::draggedOut);
        WidgetInput::press(viewer.viewport(), QPoint(400, 300));
        WidgetInput::move(viewer.viewport(), to);
        QCOMPARE(spy.count(), draggedOut ? 1 : 0);
        // Moves always go on to the document view as well (its panels follow the cursor).
        QCOMPARE(m_host->moves, 1);
        WidgetInput::release(viewer.viewport(), to);
        // The release must always bring the mouse state back to idle, whether or not a drag
        // started.
        QCOMPARE(viewer.mouseState(), MouseNone);
    }

    void panningStopsAtTheEdges_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<float>("scale");

        // A 4000x3000 photo at 1:1 overflows the view in both axes.
        QTest::newRow("photo at 1:1") << QSize(4000, 3000) << 1.0f;
        // Zoomed to 250000 scene units wide: far beyond any fixed scene size.
        QTest::newRow("panorama zoomed in") << QSize(25000, 100) << 10.0f;
    }

    // Drags far past each horizontal edge and checks that panning clamps flush at that edge; an
    // image larger than the view pans instead of being dragged out, so no drag-out is reported.
    void panningStopsAtTheEdges()
    {
        QFETCH(QSize, image);
        QFETCH(float, scale);

        ImageViewerV2 &viewer = makeViewer();
        QSignalSpy dragged(&viewer, &ImageViewerV2::draggedOut);
        viewer.showImage(pixmapOf(image));
        viewer.zoom(scale);
        QCOMPARE(viewer.currentScale(), scale);
        QWidget *port = viewer.viewport();

        // A thousand steps of 300 px is far more than either image's width on screen, so the drag
        // always reaches the clamp.
        auto drag = [port](int dx, int times) {
            WidgetInput::press(port, QPoint(400, 300));
            for (int i = 1; i <= times; ++i)
                WidgetInput::move(port, QPoint(400 + dx * i, 300));
            WidgetInput::release(port, QPoint(400 + dx * times, 300));
        };
        // Dragging right far enough shows the left edge flush with the view, and no further.
        drag(300, 1000);
        QCOMPARE(viewer.imageRect().left(), 0);
        // Dragging left shows the right edge flush with the view.
        drag(-300, 1000);
        // One pixel of slack at the right edge, 799 being the last column of the view.
        QVERIFY2(qAbs(viewer.imageRect().right() - (viewSize.width() - 1)) <= 1,
                 qPrintable(QString::number(viewer.imageRect().right())));
        QCOMPARE(dragged.count(), 0);
    }

    void rightDragZooms_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<int>("moveTo");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("releasePassedOn");

        // The rows agree with a factor of one plus 0.003 per device pixel moved up: 100 px up
        // gives 1.3, 100 px down gives 0.7, and 100 logical px at ratio 1.5 are 150 device px,
        // giving 1.45. Moving 4 px up stays under the threshold and is a plain click.
        QTest::newRow("within the threshold: a plain right click") << 1.0 << 296 << 1.0 << true;
        QTest::newRow("100 px up") << 1.0 << 200 << 1.3 << false;
        QTest::newRow("100 px down") << 1.0 << 400 << 0.7 << false;
        QTest::newRow("dpr 1.5: within 4 logical px") << 1.5 << 296 << 1.0 << true;
        QTest::newRow("dpr 1.5: 100 px up") << 1.5 << 200 << 1.45 << false;
    }

    // Starts from 0.5 so the expected scale is before times factor, checked to 1e-4.
    void rightDragZooms()
    {
        QFETCH(qreal, dpr);
        QFETCH(int, moveTo);
        QFETCH(double, factor);
        QFETCH(bool, releasePassedOn);

        ImageViewerV2 &viewer = makeViewer(dpr);
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        viewer.zoom(0.5f);
        const float before = viewer.currentScale();
        WidgetInput::press(viewer.viewport(), QPoint(400, 300), Qt::RightButton);
        // The move carries the right button so the viewer sees a right-button drag.
        WidgetInput::move(viewer.viewport(), QPoint(400, moveTo), Qt::RightButton);
        QVERIFY(qAbs(viewer.currentScale() - before * factor) < 1e-4);
        // A plain right click reaches the document view (its context menu); a zoom drag does not.
        WidgetInput::release(viewer.viewport(), QPoint(400, moveTo), Qt::RightButton);
        // Only a plain click lets the release through to the host.
        QCOMPARE(m_host->releases, releasePassedOn ? 1 : 0);
        QCOMPARE(viewer.mouseState(), MouseNone);
    }

    void lockZoomKeepsTheScaleForTheNextImage()
    {
        ImageViewerV2 &viewer = makeViewer();
        // With nothing shown there is no scale to lock, so the mode stays off.
        viewer.toggleLockZoom(); // nothing shown: no lock
        QCOMPARE(viewer.lockMode(), LockNone);
        viewer.showImage(pixmapOf(QSize(4000, 3000)));
        viewer.zoom(0.5f);
        viewer.toggleLockZoom();
        QVERIFY(viewer.lockZoomEnabled());
        viewer.showImage(pixmapOf(QSize(400, 300)));
        // The 400x300 image would otherwise open at 1:1; the lock keeps 0.5.
        QCOMPARE(viewer.currentScale(), 0.5f);
        // The lower scale bound must allow the locked scale, even though a fitting image otherwise
        // never goes below 1:1.
        QVERIFY(viewer.minScale() <= 0.5f);
        QCOMPARE(viewer.fitMode(), FitFree);
    }

    // A three-frame GIF with 10 cs frames. Frame steps are driven by calling the timer slot by
    // name rather than waiting for the timer, and the spies record frame numbers, the frame count
    // that durationChanged reports, and the end of playback.
    void animationPlayback()
    {
        REQUIRE_TOOL("convert");
        ImageViewerV2 &viewer = makeViewer();
        const QString path = makeAnimation("three.gif", QSize(64, 48), 3, 10);
        QVERIFY(!path.isEmpty());
        QSignalSpy frames(&viewer, &ImageViewerV2::frameChanged);
        QSignalSpy durations(&viewer, &ImageViewerV2::durationChanged);
        QSignalSpy finished(&viewer, &ImageViewerV2::playbackFinished);
        QVERIFY(viewer.showAnimation(movieOf(path)));
        QCOMPARE(durations.count(), 1);
        // durationChanged reports the number of frames here: three.
        QCOMPARE(durations.first().first().toInt(), 3);
        // Found by object name; its active state shows whether playback runs.
        auto *timer = viewer.findChild<QTimer *>("animationTimer");
        QVERIFY(timer && timer->isActive());
        // The declared 100 ms: the time the movie spent reading the first frame is not taken
        // off. The viewer adds back its own measure of that read, which covers the movie's and
        // grows on a loaded machine: the delay is read from the viewer, never timed.
        QVERIFY(delayIsDeclared(viewer, 100, 100));
        // A starting run waits the whole delay.
        QCOMPARE(timer->interval(), int(viewer.frameDelay()));

        // Stepping back from the first frame wraps to the last.
        viewer.stopAnimation();
        viewer.prevFrame();
        QCOMPARE(frames.last().first().toInt(), 2);
        // Frame 3 does not exist: the call fails and no new frame is reported.
        QVERIFY(!viewer.showAnimationFrame(3));
        QCOMPARE(frames.last().first().toInt(), 2);
        viewer.nextFrame();
        // Stepping forward from the last frame wraps to frame 0.
        QCOMPARE(frames.last().first().toInt(), 0);

        // Without looping the last frame stays and the end is reported once.
        viewer.setLoopPlayback(false);
        QVERIFY(viewer.showAnimationFrame(2));
        const QImage lastFrame = imageItem(viewer)->pixmap().toImage();
        // A manual tick on the last frame with looping off ends playback instead of wrapping.
        QVERIFY(QMetaObject::invokeMethod(&viewer, "onAnimationTimer"));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!timer->isActive());
        QCOMPARE(imageItem(viewer)->pixmap().toImage(), lastFrame);

        // Looping again resumes playback.
        viewer.setLoopPlayback(true);
        QVERIFY(timer->isActive());
        QVERIFY(QMetaObject::invokeMethod(&viewer, "onAnimationTimer"));
        // The first tick after looping resumes wraps to frame 0.
        QCOMPARE(frames.last().first().toInt(), 0);

        // Closing emits no pause.
        QSignalSpy paused(&viewer, &ImageViewerV2::animationPaused);
        viewer.closeImage();
        QCOMPARE(paused.count(), 0);
        QVERIFY(!timer->isActive());
        // Closing ends display as well as playback.
        QVERIFY(!viewer.isDisplaying());
    }

    void frameDelays_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");

        // "shortest" is the delay shown; "longest" the declared one, which can stand above it
        // by the frame's reading time (measured around the movie's own).
        QTest::newRow("one frame never starts the timer") << 1 << 100 << false << 0 << 0;
        // A requested 0 or 10 ms delay is raised to 20 ms; 50 ms is kept. A single frame has
        // nothing to step to, so the timer never starts.
        QTest::newRow("0 ms delay is floored to 20 ms") << 3 << 0 << true << 20 << 0;
        QTest::newRow("10 ms delay is floored to 20 ms") << 3 << 10 << true << 20 << 10;
        QTest::newRow("50 ms delay is kept") << 3 << 50 << true << 50 << 50;
    }

    // A single frame uses a GIF with delay/10 centiseconds; several frames use the WebP writer,
    // whose durations are set to the exact millisecond, so 0 and 10 ms can be tested.
    void frameDelays()
    {
        QFETCH(int, frames);
        QFETCH(int, delayMs);
        QFETCH(bool, running);
        QFETCH(int, shortest);
        QFETCH(int, longest);

        REQUIRE_TOOL("convert");
        ImageViewerV2 &viewer = makeViewer();
        const QString path = frames == 1 ? makeAnimation("single.gif", QSize(32, 32), 1, delayMs / 10)
                                         : makeWebp("delay", frames, delayMs);
        QVERIFY(!path.isEmpty());
        QVERIFY(viewer.showAnimation(movieOf(path)));
        QVERIFY(viewer.isDisplaying());
        auto *timer = viewer.findChild<QTimer *>("animationTimer");
        // With only one frame the timer must stay idle.
        QCOMPARE(timer->isActive(), running);
        if (running) {
            // Checks the delay against the row's range before any tick.
            QVERIFY(delayIsDeclared(viewer, shortest, longest));
            QCOMPARE(timer->interval(), int(viewer.frameDelay()));
            // The next frame is due one delay after this one was; a slow test only shortens
            // the wait.
            QVERIFY(QMetaObject::invokeMethod(&viewer, "onAnimationTimer"));
            // The delay stays in range after a tick.
            QVERIFY(delayIsDeclared(viewer, shortest, longest));
            // After a tick the wait may be shortened by time already spent, but never lengthened
            // past the delay.
            QVERIFY2(timer->interval() >= 0 && timer->interval() <= viewer.frameDelay(),
                     qPrintable(QString::number(timer->interval())));
        }
    }

    void refusedAnimationReportsFailure_data()
    {
        // Three rows: a null movie, a file that does not exist, and a file with a GIF header
        // followed by text.
        QTest::addColumn<QString>("content"); // empty: no movie at all
        QTest::newRow("no movie") << QString();
        QTest::newRow("missing file") << QStringLiteral("missing");
        QTest::newRow("not an animation") << QStringLiteral("garbage");
    }

    // A still is shown first so the test can check that a refused animation leaves it in place.
    void refusedAnimationReportsFailure()
    {
        QFETCH(QString, content);

        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(pixmapOf(QSize(400, 300)));
        // Stays null for the "no movie" row.
        std::unique_ptr<QMovie> movie;
        if (content == "missing") {
            movie = movieOf(m_dir.filePath("none.gif"));
        } else if (content == "garbage") {
            const QString path = m_dir.filePath("garbage.gif");
            QVERIFY(Fixtures::writeFile(path, QByteArray("GIF89a but nothing else")));
            movie = movieOf(path);
        }
        // Qt Test fails the row if this warning is not emitted, so every refusal path must log it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Refusing an animation"));
        // Passed by move, so the viewer receives the movie or the null pointer.
        QVERIFY(!viewer.showAnimation(std::move(movie)));
        // What was shown stays.
        QVERIFY(viewer.isDisplaying());
        QVERIFY(!viewer.hasAnimation());
        // The source size is still that of the 400x300 still.
        QCOMPARE(viewer.sourceSize(), QSize(400, 300));
    }

    // A picture with a two-entry palette, stored as a PNG, is shown in its own colours through
    // the document that decodes it (1-bit palettes used to come out as grey levels).
    void twoColourPalettePicturesKeepTheirColours_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QRgb>("left");
        QTest::addColumn<QRgb>("right");
        // Two pairs of colours, plus an 8-bit image with only two entries; in each, index 0 holds
        // the left colour and index 1 the right one.
        QTest::newRow("1-bit red and blue") << int(QImage::Format_Mono) << qRgb(220, 20, 30)
                                            << qRgb(20, 40, 230);
        QTest::newRow("8-bit with two entries") << int(QImage::Format_Indexed8)
                                                << qRgb(220, 20, 30) << qRgb(20, 40, 230);
        QTest::newRow("1-bit black and white") << int(QImage::Format_Mono) << qRgb(0, 0, 0)
                                               << qRgb(255, 255, 255);
    }
    // The picture is checked three times: in the saved PNG read back with QImageReader, through
    // the document made by ImageCreator, and on screen.
    void twoColourPalettePicturesKeepTheirColours()
    {
        QFETCH(int, format);
        QFETCH(QRgb, left);
        QFETCH(QRgb, right);
        // The format is carried as an int column and cast back here.
        QImage stored(40, 20, QImage::Format(format));
        stored.setColorTable({left, right});
        for (int y = 0; y < stored.height(); ++y) {
            for (int x = 0; x < stored.width(); ++x)
                stored.setPixel(x, y, x < 20 ? 0 : 1);
        }
        const QString file = m_dir.filePath(QStringLiteral("palette-%1.png").arg(format));
        QVERIFY(stored.save(file, "png"));
        const QImage read = QImageReader(file).read();
        QCOMPARE(read.pixel(5, 5), left);
        // Proves the file itself holds the colours before the document and the viewer are tested.
        QCOMPARE(read.pixel(35, 5), right);

        // Decodes the file through the same document path the program uses.
        const auto document = ImageCreator::createImage(file);
        QVERIFY(document);
        QCOMPARE(document->currentImage()->pixel(5, 5), left);
        QCOMPARE(document->currentImage()->pixel(35, 5), right);

        ImageViewerV2 &viewer = makeViewer();
        viewer.showImage(document->createPixmap());
        // Shown at 1:1 in the middle of the view: the halves lie left and right of its centre.
        const QPoint centre = viewer.imageRect().center();
        const QImage screen = viewer.viewport()->grab().toImage();
        // The 40x20 image is centred at 1:1, so 10 px either side of its centre lands in each
        // half.
        QCOMPARE(screen.pixel(centre + QPoint(-10, 0)), left);
        QCOMPARE(screen.pixel(centre + QPoint(10, 0)), right);
    }

    // Destroys a viewer while a rescaled copy, a smooth scroll, a pending scale timer and, in the
    // second round, a running animation are all alive. Nothing is checked after the reset; the
    // test passes if destruction finishes without a crash.
    void destroyingWithEverythingAliveIsClean()
    {
        REQUIRE_TOOL("convert");
        // A 2 cs frame delay keeps the animation timer busy when the host is destroyed.
        const QString path = makeAnimation("alive.gif", QSize(64, 48), 3, 2);
        QVERIFY(!path.isEmpty());
        for (int round = 0; round < 2; ++round) {
            // A plain QWidget host, separate from m_host, so destruction happens inside the test.
            auto host = std::make_unique<QWidget>();
            host->resize(viewSize);
            auto *viewer = new ImageViewerV2(host.get());
            viewer->resize(viewSize);
            host->show();
            QSignalSpy requests(viewer, &ImageViewerV2::scalingRequested);
            viewer->showImage(pixmapOf(QSize(4000, 3000)));
            // Answers the last request from opening; this assumes opening the 4000x3000 image
            // emitted at least one.
            viewer->setScaledPixmap(pixmapOf(requests.last().first().toSize()));
            // Leaving the fit at 1:1 and then scrolling starts the scroll animation.
            viewer->zoom(1.0f);
            viewer->scrollDown();
            viewer->resize(700, 500); // scale timer pending
            if (round == 1)
                QVERIFY(viewer->showAnimation(movieOf(path)));
            // The host deletes the viewer as its child: scene, items, timers and the movie go
            // exactly once.
            host.reset();
        }
    }
};

LUMENO_TEST(ImageViewerV2Test)
#include "imageviewerv2test.moc"
