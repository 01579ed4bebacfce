/*
 * Data-driven QTest cases fix the expected results of ViewGeometry's static helpers and of
 * instances built from a picture size, viewport, device pixel ratio, enlarge flag and enlargement
 * limit. Each _data slot adds named rows, and the slot of the same name reads the columns back
 * with QFETCH, in the same types, before comparing them with one ViewGeometry call. Three helpers
 * in the anonymous namespace chain anchoredCentre, centredIfSmaller and edgeShift on a picture
 * centred on the scene origin. That lets the zoom rows check where the picture lands on the
 * viewport rather than each step alone. Most rows use the shared 800 x 600 viewport.
 */
#include "viewing/viewgeometry.h"

#include "common/testregistry.h"

#include <QTest>

#include <cmath>
#include <limits>

// QTest columns store their values through QMetaType, so the enum, the optional scale and the
// Drawing struct are declared here before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(IVImageFitMode)
Q_DECLARE_METATYPE(std::optional<float>)
Q_DECLARE_METATYPE(ViewGeometry::Drawing)

namespace {

// Its float centre is (400, 300) and its centre pixel is (399, 299), as centres() checks.
constexpr QSize view(800, 600);

// The picture's edges in viewport pixels as the viewers take them (imageRect): each corner of
// its scene rectangle mapped to the nearest viewport pixel.
QRect onViewport(QRectF scenePicture, QPointF viewCentre, QSize viewport)
{
    // The scene point at the viewport's top-left corner; a view centre of (0, 0) on 800 x 600
    // gives (-400, -300).
    const QPointF origin = viewCentre - ViewGeometry::viewportCentre(viewport);
    // toPoint rounds each corner on its own, so the rectangle's corner difference can be a pixel
    // off the scaled size; the zoom checks allow for that. E.g. a 4000 x 3000 picture at 1.0
    // centred in view puts its top-left at (-2000, -1500) - (-400, -300) = (-1600, -1200).
    return QRect(scenePicture.topLeft().toPoint() - origin.toPoint(),
                 scenePicture.bottomRight().toPoint() - origin.toPoint());
}

// A picture of that pixel size centred on the scene origin, shown at that scale (dpr 1).
QRectF pictureAt(QSize picture, double scale)
{
    // Scene size is picture pixels times the scale, so 4000 x 3000 at 0.5 is 2000 x 1500.
    const QSizeF shown = QSizeF(picture) * scale;
    // Half the size to the negative side centres it on (0, 0): (-1000, -750, 2000, 1500) for that
    // example.
    return QRectF(QPointF(-shown.width() / 2, -shown.height() / 2), shown);
}

// The view centre after a zoom about a viewport point and the two rules that keep the picture in
// view, as both viewers run them: anchored, centred when smaller, then flush with the edges.
QPointF zoomAbout(QSize picture, double from, QPointF viewCentre, QPointF under, double to, QSize viewport)
{
    // Same viewport-origin arithmetic as onViewport, taken before the zoom.
    const QPointF origin = viewCentre - ViewGeometry::viewportCentre(viewport);
    // The picture point under `under`, in picture pixels from its centre.
    const QPointF picturePoint = (origin + under) / from;
    // Scaling the old picture point by the new scale gives where it sits in the new scene. E.g.
    // view centre (-600, -450), under (0, 0), from 0.5: origin (-1000, -750), point (-2000,
    // -1500), at 0.25 (-500, -375), and the anchored centre becomes (-100, -75).
    QPointF centre = ViewGeometry::anchoredCentre(picturePoint * to, under, viewport);
    const QRectF shown = pictureAt(picture, to);
    // The scene centre passed is (0, 0) because pictureAt always centres the picture on the
    // origin; on axes where the rounded shown size fits the viewport, the centre snaps there.
    centre = ViewGeometry::centredIfSmaller(centre, ViewGeometry::shownSize(shown.size()), viewport, QPointF(0, 0));
    // The shift is measured on the viewport after centring and added to the centre, so a gap of
    // 200 px at the left moves the view 200 px right and the picture flush with that edge.
    return centre + QPointF(ViewGeometry::edgeShift(onViewport(shown, centre, viewport), viewport));
}

} // namespace

// The arithmetic both picture viewers share: fit scales, zoom limits and steps, sizes in logical
// and device pixels, where the view goes to keep a picture centred or flush with the edges, the
// view lock's fractions and smooth-scroll targets.
class ViewGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the expected float from scaleFor; QCOMPARE on floats is fuzzy, so the
    // odd-size quotients are written as their exact double ratio cast to float.
    void scaleForFitMode_data()
    {
        QTest::addColumn<IVImageFitMode>("mode");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("expand");
        QTest::addColumn<double>("limit");
        QTest::addColumn<float>("scale");

        const auto row = [](const char *name, IVImageFitMode mode, QSize picture, QSize viewport, qreal dpr,
                            bool expand, double limit, float scale) {
            QTest::newRow(name) << mode << picture << viewport << dpr << expand << limit << scale;
        };
        // Whole picture: the smaller of 800 / 4000 and 600 / 3000, so 0.2.
        row("window: larger landscape", FitWindow, {4000, 3000}, view, 1, false, 2, 0.2f);
        // Height decides here: 300 / 1200 = 0.25 is below 400 / 400 = 1.
        row("window: larger tall", FitWindow, {400, 1200}, {400, 300}, 1, false, 4, 0.25f);
        row("window: smaller stays 1:1", FitWindow, {400, 300}, view, 1, false, 2, 1.0f);
        row("window: the same size", FitWindow, view, view, 1, true, 2, 1.0f);
        // Enlarging on: min(800 / 200, 600 / 300) = 2, under the limit 10.
        row("window: smaller enlarged", FitWindow, {200, 300}, view, 1, true, 10, 2.0f);
        // min(400 / 50, 300 / 30) = 8 would apply, but the limit caps it at 4.
        row("window: enlarged up to the limit", FitWindow, {50, 30}, {400, 300}, 1, true, 4, 4.0f);
        row("window: one pixel too wide", FitWindow, {801, 600}, view, 1, false, 2, float(800.0 / 801.0));
        row("window: odd sizes", FitWindow, {1001, 777}, {333, 257}, 1, false, 2, float(257.0 / 777.0));
        // The rows measure the picture against the viewport in device pixels: 800 x 600 at dpr 2
        // is 1600 x 1200, so this picture fits exactly and 3200 x 2400 needs 0.5.
        row("window: dpr 2 fits at 1:1", FitWindow, {1600, 1200}, view, 2, false, 2, 1.0f);
        row("window: dpr 2 larger", FitWindow, {3200, 2400}, view, 2, false, 2, 0.5f);
        // At dpr 1.5 the viewport is 1200 x 900 device pixels, so 2400 x 1800 gives 0.5.
        row("window: dpr 1.5", FitWindow, {2400, 1800}, view, 1.5, false, 2, 0.5f);
        row("window: huge picture", FitWindow, {100000, 100000}, {10, 10}, 1, false, 2, 1e-4f);
        // Pictures with a zero side fall back to 1.0 instead of dividing by zero; an empty
        // viewport gives 0.0, still finite.
        row("window: picture without pixels", FitWindow, {0, 0}, view, 1, true, 2, 1.0f);
        row("window: picture without width", FitWindow, {0, 300}, view, 1, true, 2, 1.0f);
        row("window: viewport without pixels", FitWindow, {400, 300}, {0, 0}, 1, false, 2, 0.0f);
        // Width fit ignores height: 400 fits in 800 and enlarging is off, so 1:1 even for a very
        // tall picture.
        row("width: tall picture at 1:1", FitWidth, {400, 3000}, view, 1, false, 2, 1.0f);
        // 800 / 3200 = 0.25; at dpr 2 the same width needs 1600 / 3200 = 0.5.
        row("width: wide picture", FitWidth, {3200, 1200}, view, 1, false, 2, 0.25f);
        row("width: narrow, enlarged", FitWidth, {100, 100}, view, 1, true, 4, 4.0f);
        row("width: narrow, not enlarged", FitWidth, {100, 100}, view, 1, false, 4, 1.0f);
        row("width: dpr 2", FitWidth, {3200, 100}, view, 2, false, 2, 0.5f);
        row("width: picture without width", FitWidth, {0, 100}, view, 1, true, 2, 1.0f);
        // FitOriginal stays at 1.0 whatever the sizes, dpr or enlarge flag.
        row("original: larger", FitOriginal, {4000, 3000}, view, 1, false, 2, 1.0f);
        row("original: smaller, enlarging on", FitOriginal, {40, 30}, view, 2, true, 4, 1.0f);
        // 0.37 is the current scale handed to scaleFor below, which FitFree returns unchanged.
        row("free: keeps the current scale", FitFree, {4000, 3000}, view, 1, false, 2, 0.37f);
    }

    void scaleForFitMode()
    {
        QFETCH(IVImageFitMode, mode);
        QFETCH(QSize, picture);
        QFETCH(QSize, viewport);
        QFETCH(qreal, dpr);
        QFETCH(bool, expand);
        QFETCH(double, limit);
        QFETCH(float, scale);

        const ViewGeometry geometry(picture, viewport, dpr, expand, limit);
        // The current scale only matters for FitFree; other modes must ignore it.
        const float result = geometry.scaleFor(mode, 0.37f);
        // Checked before the comparison so a NaN or infinite result is printed rather than failing
        // a fuzzy compare.
        QVERIFY2(std::isfinite(result), qPrintable(QString::number(double(result))));
        QCOMPARE(result, scale);
        // The whole-picture scale is what a zoom compares with to say "fitted again".
        if (mode == FitWindow && !(geometry.fitsAtOneToOne() && !expand))
            QCOMPARE(ViewGeometry::fitModeAfterZoom(result, geometry.fitWindowScale()), FitWindow);
    }

    // The rows agree with a minimum of the smaller of a floor and the lock, where the floor is 1.0
    // for a picture that fits and the whole-picture scale otherwise.
    void zoomLimits_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<std::optional<float>>("lock");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<float>("minimum");

        QTest::newRow("fits: never below 1:1") << QSize(400, 300) << 1.0 << std::optional<float>() << true << 1.0f;
        // The lock 0.5 is below the floor 1.0, so it wins.
        QTest::newRow("fits, zoom locked lower") << QSize(400, 300) << 1.0 << std::optional(0.5f) << true << 0.5f;
        QTest::newRow("larger: the whole picture") << QSize(4000, 3000) << 1.0 << std::optional<float>() << false
                                                   << 0.2f;
        QTest::newRow("larger, locked below it") << QSize(4000, 3000) << 1.0 << std::optional(0.1f) << false << 0.1f;
        // A lock of 0.5 above the whole-picture scale 0.2 is ignored, so the full picture can
        // still be reached.
        QTest::newRow("larger, locked above it") << QSize(4000, 3000) << 1.0 << std::optional(0.5f) << false << 0.2f;
        QTest::newRow("dpr 2: fits in device pixels") << QSize(1600, 1200) << 2.0 << std::optional<float>() << true
                                                      << 1.0f;
        // One row too many: 600 / 601 becomes the floor.
        QTest::newRow("one device pixel too tall") << QSize(800, 601) << 1.0 << std::optional<float>() << false
                                                   << float(600.0 / 601.0);
        // An empty QSize counts as fitting, giving the 1.0 floor.
        QTest::newRow("nothing to show") << QSize() << 1.0 << std::optional<float>() << true << 1.0f;
    }

    void zoomLimits()
    {
        QFETCH(QSize, picture);
        QFETCH(qreal, dpr);
        QFETCH(std::optional<float>, lock);
        QFETCH(bool, fits);
        QFETCH(float, minimum);

        // Enlarging stays off with limit 2; only picture, dpr and lock vary.
        const ViewGeometry geometry(picture, view, dpr, false, 2);
        QCOMPARE(geometry.fitsAtOneToOne(), fits);
        QCOMPARE(geometry.minimumScale(lock), minimum);
    }

    void clampScale_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("result");

        // The rows expect the scale clamped into [minimum, maximumScale], with the minimum taking
        // precedence when it lies above maximumScale.
        QTest::newRow("inside") << 0.5f << 0.2f << 0.5f;
        QTest::newRow("above the maximum") << 100.0f << 0.2f << ViewGeometry::maximumScale;
        QTest::newRow("below the minimum") << 0.01f << 0.2f << 0.2f;
        // Zero is raised to the minimum rather than kept.
        QTest::newRow("zero") << 0.0f << 1.0f << 1.0f;
        QTest::newRow("minimum above the maximum wins") << 20.0f << 12.0f << 12.0f;
        // Infinity is clamped to maximumScale instead of propagating.
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 0.2f << ViewGeometry::maximumScale;
    }

    void clampScale()
    {
        QFETCH(float, scale);
        QFETCH(float, minimum);
        QFETCH(float, result);
        QCOMPARE(ViewGeometry::clampScale(scale, minimum), result);
    }

    void zoomSteps_data()
    {
        QTest::addColumn<QString>("gesture"); // "in", "out" or "drag"
        QTest::addColumn<float>("from");
        QTest::addColumn<double>("amount"); // the zoom step, or the drag in logical pixels
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<double>("factor");

        // Stepped zoom multiplies by 1 + step going in and 1 - step going out: 0.2 x 1.05 and 0.2
        // x 0.95.
        QTest::newRow("in by 5 %") << "in" << 0.2f << 0.05 << 1.0 << 1.05;
        QTest::newRow("out by 5 %") << "out" << 0.2f << 0.05 << 1.0 << 0.95;
        QTest::newRow("in by 20 %") << "in" << 0.25f << 0.2 << 1.0 << 1.2;
        // The drag rows agree with a factor of 1 + 0.003 per device pixel: 100 logical px is 0.3
        // at dpr 1, 150 device px gives 1.45 at dpr 1.5, 200 gives 1.6 at dpr 2; a downward drag
        // lowers it.
        QTest::newRow("drag 100 px up") << "drag" << 0.5f << 100.0 << 1.0 << 1.3;
        QTest::newRow("drag 100 px down") << "drag" << 0.5f << -100.0 << 1.0 << 0.7;
        QTest::newRow("drag 100 px up at dpr 1.5") << "drag" << 0.5f << 100.0 << 1.5 << 1.45;
        QTest::newRow("drag 100 px up at dpr 2") << "drag" << 1.0f << 100.0 << 2.0 << 1.6;
        QTest::newRow("no drag") << "drag" << 0.5f << 0.0 << 1.0 << 1.0;
    }

    void zoomSteps()
    {
        QFETCH(QString, gesture);
        QFETCH(float, from);
        QFETCH(double, amount);
        QFETCH(qreal, dpr);
        QFETCH(double, factor);

        // The drag amount is passed as whole logical pixels, the step as a fraction.
        const float scale = gesture == "drag" ? ViewGeometry::dragZoomScale(from, int(amount), dpr)
                                              : ViewGeometry::steppedScale(from, amount, gesture == "in");
        // The float result is compared with the double product within 1e-5, since float rounding
        // keeps an exact match out of reach.
        QVERIFY2(std::abs(double(scale) - double(from) * factor) < 1e-5, qPrintable(QString::number(double(scale))));
    }

    // A zoom is "fitted" again only when it lands exactly on the whole-picture scale.
    void fitModeAfterZoom()
    {
        // 0.2 for this picture in the shared viewport.
        const float fit = ViewGeometry(QSize(4000, 3000), view, 1, false, 2).fitWindowScale();
        QCOMPARE(ViewGeometry::fitModeAfterZoom(fit, fit), FitWindow);
        // One float step above the fit scale already counts as free: the match is exact, not
        // fuzzy.
        QCOMPARE(ViewGeometry::fitModeAfterZoom(std::nextafter(fit, 1.0f), fit), FitFree);
        // A 5 % step away from the fit likewise leaves FitWindow.
        QCOMPARE(ViewGeometry::fitModeAfterZoom(ViewGeometry::steppedScale(fit, 0.05, true), fit), FitFree);
    }

    void nextPictureFitMode_data()
    {
        QTest::addColumn<IVImageFitMode>("current");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<IVImageFitMode>("next");

        // FitWidth is the default mode passed at the call below; rows show a kept mode is carried
        // over, FitFree is never carried, and a lock always forces FitFree.
        QTest::newRow("not kept: the default") << FitOriginal << false << false << FitWidth;
        QTest::newRow("kept") << FitOriginal << true << false << FitOriginal;
        QTest::newRow("a free zoom is never kept") << FitFree << true << false << FitWidth;
        QTest::newRow("locked: free at the locked scale") << FitWindow << true << true << FitFree;
        QTest::newRow("locked, not kept") << FitOriginal << false << true << FitFree;
    }

    void nextPictureFitMode()
    {
        QFETCH(IVImageFitMode, current);
        QFETCH(bool, keep);
        QFETCH(bool, locked);
        QFETCH(IVImageFitMode, next);
        QCOMPARE(ViewGeometry::nextPictureFitMode(current, FitWidth, keep, locked), next);
    }

    void transformationMode_data()
    {
        QTest::addColumn<ViewGeometry::Drawing>("drawing");
        QTest::addColumn<bool>("smooth");

        // Only the scale is set; every other Drawing field keeps its default.
        const auto drawing = [](float scale) {
            ViewGeometry::Drawing d;
            d.scale = scale;
            return d;
        };
        auto d = drawing(0.5f);
        QTest::newRow("still, downscaled") << d << true;
        // Row data is copied when streamed, so changing d afterwards builds the next row on top of
        // the previous one without altering it.
        d.fastNow = true;
        QTest::newRow("during a gesture") << d << false;
        d = drawing(0.5f);
        d.rescalePending = true;
        // A downscaled picture waiting for its rescaled copy is drawn fast, but an upscaled one
        // with a copy pending stays smooth.
        QTest::newRow("downscaled, waiting for its rescaled copy") << d << false;
        d = drawing(2.0f);
        d.rescalePending = true;
        QTest::newRow("upscaled: no copy to wait for") << d << true;
        d = drawing(2.0f);
        d.smoothUpscaling = false;
        // Upscaling follows the smooth-upscaling setting even with the default filter.
        QTest::newRow("upscaled, smooth upscaling off") << d << false;
        d = drawing(1.0f);
        // A nearest filter at 1:1 turns smoothing off.
        d.filter = FilterNearest;
        QTest::newRow("nearest filter") << d << false;
        d = drawing(2.0f);
        d.animation = true;
        d.filter = FilterNearest;
        // For animation frames the nearest filter makes no difference, yet the smooth-upscaling
        // and smooth-animation settings still do.
        QTest::newRow("animation ignores the filter") << d << true;
        // Still carries animation, nearest filter and scale 2 from the row above.
        d.smoothUpscaling = false;
        QTest::newRow("animation upscaled, smooth upscaling off") << d << false;
        d = drawing(0.5f);
        d.animation = true;
        d.smoothAnimations = false;
        QTest::newRow("animation, smooth animations off") << d << false;
    }

    void transformationMode()
    {
        QFETCH(ViewGeometry::Drawing, drawing);
        QFETCH(bool, smooth);
        QCOMPARE(ViewGeometry::transformationMode(drawing),
                 smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    }

    void sizes_data()
    {
        QTest::addColumn<QSizeF>("scene");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("device");

        QTest::newRow("exact") << QSizeF(800, 600) << 1.0 << QSize(800, 600) << QSize(800, 600);
        // Logical sizes round to nearest: 800.4 and 600.49 drop to 800 x 600.
        QTest::newRow("below a half") << QSizeF(800.4, 600.49) << 1.0 << QSize(800, 600) << QSize(800, 600);
        // Halves go up: 800.5 to 801 and 599.5 to 600.
        QTest::newRow("halves away from zero") << QSizeF(800.5, 599.5) << 1.0 << QSize(801, 600) << QSize(801, 600);
        // Device size comes from the already rounded logical size: 400.2 becomes 400, then 800 at
        // dpr 2.
        QTest::newRow("dpr 2") << QSizeF(400.2, 300) << 2.0 << QSize(400, 300) << QSize(800, 600);
        // 401 x 1.5 = 601.5 and 301 x 1.5 = 451.5 round to 602 and 452.
        QTest::newRow("dpr 1.5, odd size") << QSizeF(401, 301) << 1.5 << QSize(401, 301) << QSize(602, 452);
        QTest::newRow("empty") << QSizeF(0, 0) << 2.0 << QSize(0, 0) << QSize(0, 0);
        // Far beyond any screen: saturated, never an overflow.
        const int most = std::numeric_limits<int>::max() / 2;
        QTest::newRow("huge") << QSizeF(1e12, 1e15) << 2.0 << QSize(most, most) << QSize(most, most);
        // A NaN side becomes 0 while the other side is kept.
        QTest::newRow("not a number") << QSizeF(std::nan(""), 10) << 1.0 << QSize(0, 10) << QSize(0, 10);
    }

    void sizes()
    {
        QFETCH(QSizeF, scene);
        QFETCH(qreal, dpr);
        QFETCH(QSize, shown);
        QFETCH(QSize, device);

        const QSize logical = ViewGeometry::shownSize(scene);
        QCOMPARE(logical, shown);
        QCOMPARE(ViewGeometry::deviceSize(logical, dpr), device);
    }

    void shownWhole_data()
    {
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<bool>("whole");

        // A size counts as whole while each side is at most the viewport's; one extra pixel on
        // either axis fails, and an empty size passes.
        QTest::newRow("smaller") << QSize(400, 300) << true;
        QTest::newRow("the viewport's size") << view << true;
        QTest::newRow("one pixel wider") << QSize(801, 300) << false;
        QTest::newRow("one pixel taller") << QSize(400, 601) << false;
        QTest::newRow("nothing") << QSize(0, 0) << true;
    }

    void shownWhole()
    {
        QFETCH(QSize, shown);
        QFETCH(bool, whole);
        QCOMPARE(ViewGeometry::shownWhole(shown, view), whole);
    }

    void centredAt_data()
    {
        QTest::addColumn<QSize>("pixmap");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QPointF>("offset");

        // The offset is the centre minus half the device-independent size: (-200, -150) for 400 x
        // 300.
        QTest::newRow("on the origin") << QSize(400, 300) << 1.0 << QPointF(0, 0) << QPointF(-200, -150);
        // At dpr 2 the pixmap covers 200 x 150 logical pixels, hence (-100, -75).
        QTest::newRow("dpr 2: half the logical size") << QSize(400, 300) << 2.0 << QPointF(0, 0) << QPointF(-100, -75);
        // Odd sizes keep the half pixel: 401 / 2 = 200.5.
        QTest::newRow("odd size") << QSize(401, 301) << 1.0 << QPointF(0, 0) << QPointF(-200.5, -150.5);
        QTest::newRow("on a scene centre") << QSize(400, 300) << 1.0 << QPointF(100000, 100000)
                                           << QPointF(99800, 99850);
        // A picture decoded at a quarter of its size lays out where the full one would.
        QTest::newRow("reduced picture") << QSize(1000, 750) << 0.25 << QPointF(0, 0) << QPointF(-2000, -1500);
    }

    void centredAt()
    {
        QFETCH(QSize, pixmap);
        QFETCH(qreal, dpr);
        QFETCH(QPointF, centre);
        QFETCH(QPointF, offset);
        // Setting the device pixel ratio makes deviceIndependentSize() return the pixel size
        // divided by it, which is what centredAt receives.
        QPixmap laidOut(pixmap);
        laidOut.setDevicePixelRatio(dpr);
        QCOMPARE(ViewGeometry::centredAt(laidOut.deviceIndependentSize(), centre), offset);
    }

    // The scene reaches one viewport beyond the picture on every side, at any zoom.
    void sceneAround()
    {
        // 25000 x 100 at scale 10 is 250000 x 1000 centred on the origin, so its top-left is
        // (-125000, -500).
        const QRectF picture = pictureAt(QSize(25000, 100), 10.0);
        const QRectF scene = ViewGeometry::sceneAround(picture, view);
        // One viewport width is added on the left and on the right, one height above and below.
        QCOMPARE(scene, QRectF(-125000 - 800, -500 - 600, 250000 + 1600, 1000 + 1200));
        // An empty picture still gets a scene of one viewport on each side of the origin.
        QCOMPARE(ViewGeometry::sceneAround(QRectF(), view), QRectF(-800, -600, 1600, 1200));
    }

    void centredIfSmaller_data()
    {
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QPointF>("centre");

        const QPointF off(350, -420); // the view centre before
        // Each axis whose shown size is at most the viewport's moves to the given scene centre (0,
        // 0); a larger axis keeps the old centre's coordinate.
        QTest::newRow("smaller both ways: centred") << QSize(400, 300) << QPointF(0, 0);
        QTest::newRow("as large as the viewport: centred") << view << QPointF(0, 0);
        QTest::newRow("wider: only centred vertically") << QSize(1000, 300) << QPointF(off.x(), 0);
        QTest::newRow("taller: only centred horizontally") << QSize(400, 3000) << QPointF(0, off.y());
        QTest::newRow("larger both ways: left alone") << QSize(4000, 3000) << off;
        // 801 > 800, so only y is centred.
        QTest::newRow("one pixel wider") << QSize(801, 600) << QPointF(off.x(), 0);
    }

    void centredIfSmaller()
    {
        QFETCH(QSize, shown);
        QFETCH(QPointF, centre);
        QCOMPARE(ViewGeometry::centredIfSmaller(QPointF(350, -420), shown, view, QPointF(0, 0)), centre);
    }

    void edgeShift_data()
    {
        QTest::addColumn<QRect>("picture"); // its edges on the viewport, as imageRect() gives them
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<QPoint>("shift");

        // QRect built from two corners includes both, so right() - left() is one less than
        // width(); the rows treat that span as the picture's extent on the viewport.
        const auto edges = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
        QTest::newRow("covers the viewport") << edges(-100, -50, 1000, 700) << view << QPoint(0, 0);
        // A left gap of 30 gives a shift of +30; a right edge at 700 in an 800-wide viewport gives
        // 700 - 800 = -100.
        QTest::newRow("gap at the left") << edges(30, -50, 1130, 700) << view << QPoint(30, 0);
        QTest::newRow("gap at the right") << edges(-400, -50, 700, 700) << view << QPoint(-100, 0);
        QTest::newRow("gap at the top") << edges(-100, 20, 1000, 900) << view << QPoint(0, 20);
        QTest::newRow("gap at the bottom") << edges(-100, -500, 1000, 500) << view << QPoint(0, -100);
        QTest::newRow("gaps at the top and left") << edges(10, 5, 1010, 805) << view << QPoint(10, 5);
        // Both axes at once: 790 - 800 and 590 - 600 give (-10, -10).
        QTest::newRow("gaps at the bottom and right") << edges(-300, -400, 790, 590) << view << QPoint(-10, -10);
        // A right edge at 800 counts as flush: the comparison is with the viewport width, not its
        // last column.
        QTest::newRow("flush with the right edge") << edges(-400, -50, 800, 700) << view << QPoint(0, 0);
        // Where the span is smaller than the viewport, no shift is made on that axis and
        // centredIfSmaller decides instead.
        QTest::newRow("narrower: left to centring") << edges(200, 150, 600, 450) << view << QPoint(0, 0);
        // The span 809 - 10 = 799 is below 800, so no shift; in the next row the span is 800 and
        // the gaps are closed.
        QTest::newRow("one pixel narrower, moved") << edges(10, 0, 809, 599) << view << QPoint(0, 0);
        QTest::newRow("the viewport's size, moved") << edges(10, -3, 810, 597) << view << QPoint(10, -3);
        // On a 333-wide viewport: 300 - 333 = -33.
        QTest::newRow("odd viewport, gap at the right") << edges(-500, 0, 300, 400) << QSize(333, 257)
                                                        << QPoint(-33, 0);
        // The span here is 4e9, beyond the int range; the rows expect no shift here and just the
        // 40 px left gap in the next row.
        QTest::newRow("zoomed far beyond the screen") << edges(-2000000000, -2000000000, 2000000000, 2000000000)
                                                      << view << QPoint(0, 0);
        QTest::newRow("far beyond, gap at the left") << edges(40, -2000000000, 2100000000, 2000000000) << view
                                                     << QPoint(40, 0);
        // An empty viewport gives no shift.
        QTest::newRow("empty viewport") << edges(-100, -50, 1000, 700) << QSize(0, 0) << QPoint(0, 0);
    }

    void edgeShift()
    {
        QFETCH(QRect, picture);
        QFETCH(QSize, viewport);
        QFETCH(QPoint, shift);
        QCOMPARE(ViewGeometry::edgeShift(picture, viewport), shift);
    }

    void anchoredCentre_data()
    {
        QTest::addColumn<QPointF>("under");
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<QPointF>("centre");

        // The rows agree with centre = anchor + viewport centre - under, so the anchor sits
        // exactly under the given point.
        const QPointF anchor(1234.25, -50.5);
        QTest::newRow("at the viewport centre") << QPointF(400, 300) << view << anchor;
        QTest::newRow("at the top-left corner") << QPointF(0, 0) << view << anchor + QPointF(400, 300);
        QTest::newRow("at the bottom-right corner") << QPointF(800, 600) << view << anchor - QPointF(400, 300);
        // An 801 x 601 viewport centres at (400.5, 300.5), so the offset keeps the half pixel.
        QTest::newRow("odd viewport centre") << QPointF(0, 0) << QSize(801, 601) << anchor + QPointF(400.5, 300.5);
        // (400 - 100.5, 300 - 0.25) = (299.5, 299.75).
        QTest::newRow("between pixels") << QPointF(100.5, 0.25) << view << anchor + QPointF(299.5, 299.75);
    }

    void anchoredCentre()
    {
        QFETCH(QPointF, under);
        QFETCH(QSize, viewport);
        QFETCH(QPointF, centre);
        const QPointF result = ViewGeometry::anchoredCentre(QPointF(1234.25, -50.5), under, viewport);
        QCOMPARE(result, centre);
        // The anchor lands exactly under the point: nothing gathers over repeated zooms.
        QCOMPARE(QPointF(1234.25, -50.5) - (result - ViewGeometry::viewportCentre(viewport)), under);
    }

    void centres()
    {
        QCOMPARE(ViewGeometry::viewportCentre(view), QPointF(400, 300));
        // The float centre is half the size, halves kept.
        QCOMPARE(ViewGeometry::viewportCentre(QSize(333, 257)), QPointF(166.5, 128.5));
        // The centre pixel is one below the float centre on even sides: the rows agree with (size
        // - 1) / 2 in integer division, and 0 for an empty viewport.
        QCOMPARE(ViewGeometry::centrePixel(view), QPoint(399, 299));
        QCOMPARE(ViewGeometry::centrePixel(QSize(333, 257)), QPoint(166, 128));
        QCOMPARE(ViewGeometry::centrePixel(QSize(0, 0)), QPoint(0, 0));
    }

    // Zooming about a point near an edge: the point stays under the cursor while the picture
    // covers the viewport, never leaves a gap at an edge, and is centred once it is smaller.
    void zoomAboutAPoint_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("from");
        QTest::addColumn<QPointF>("viewCentre");
        QTest::addColumn<QPointF>("under");
        QTest::addColumn<double>("to");
        QTest::addColumn<QRect>("expected"); // the picture on the viewport afterwards

        const QSize photo(4000, 3000);
        // At 0.5 the photo is 2000 x 1500; flush top-left its centre is at (600, 450) in the view.
        const QPointF topLeft(-600, -450);
        const QPointF bottomRight(600, 450);
        // A centred 4000 x 3000 at 1.0 starts at (-2000, -1500) - (-400, -300) = (-1600, -1200).
        QTest::newRow("in about the centre") << photo << 0.5 << QPointF(0, 0) << QPointF(400, 300) << 1.0
                                             << QRect(-1600, -1200, 4000, 3000);
        QTest::newRow("in about the top-left corner, flush there") << photo << 0.5 << topLeft << QPointF(0, 0)
                                                                   << 1.0 << QRect(0, 0, 4000, 3000);
        // Traced through zoomAbout, the top-left corner stays under (0, 0) and the picture is 1000
        // x 750.
        QTest::newRow("out about the top-left corner stays flush") << photo << 0.5 << topLeft << QPointF(0, 0)
                                                                   << 0.25 << QRect(0, 0, 1000, 750);
        // Anchored alone the picture would start at (200, 150); since 1000 x 750 still covers 800
        // x 600, edgeShift moves the centre by (200, 150) and the picture back to (0, 0).
        QTest::newRow("out about the centre while flush top-left: no gap")
            << photo << 0.5 << topLeft << QPointF(400, 300) << 0.25 << QRect(0, 0, 1000, 750);
        // The bottom-right stays flush: 1000 - 800 = 200 and 750 - 600 = 150 are left off the
        // top-left.
        QTest::newRow("out about the bottom-right corner stays flush")
            << photo << 0.5 << bottomRight << QPointF(800, 600) << 0.25 << QRect(-200, -150, 1000, 750);
        // At 0.1 the photo is 400 x 300, smaller than the viewport, so it is centred at (200,
        // 150).
        QTest::newRow("out until smaller: centred") << photo << 0.5 << topLeft << QPointF(100, 100) << 0.1
                                                    << QRect(200, 150, 400, 300);
        // Zooming 3x about the picture's top-left pixel keeps it at (0, 0), so 1200 x 900 covers
        // the viewport.
        QTest::newRow("small picture, in at its corner: no gap")
            << QSize(400, 300) << 1.0 << QPointF(0, 0) << QPointF(200, 150) << 3.0 << QRect(0, 0, 1200, 900);
        // At 0.25 the picture is 1000 x 25: only 25 high, so it is centred vertically near 300 -
        // 12.5, and wide enough to be pushed flush left.
        QTest::newRow("wide picture: centred vertically, flush left")
            << QSize(4000, 100) << 0.5 << QPointF(-600, 0) << QPointF(0, 300) << 0.25 << QRect(0, 287, 1000, 25);
    }

    void zoomAboutAPoint()
    {
        QFETCH(QSize, picture);
        QFETCH(double, from);
        QFETCH(QPointF, viewCentre);
        QFETCH(QPointF, under);
        QFETCH(double, to);
        QFETCH(QRect, expected);

        const QPointF centre = zoomAbout(picture, from, viewCentre, under, to, view);
        const QRect result = onViewport(pictureAt(picture, to), centre, view);
        // Measured as the corner difference because onViewport builds its QRect from two corners,
        // one pixel larger than the expected QRect's width and height.
        const QPoint size = result.bottomRight() - result.topLeft();
        // One pixel of slack covers corners rounded separately in onViewport.
        QVERIFY2((result.topLeft() - expected.topLeft()).manhattanLength() <= 1
                     && qAbs(size.x() - expected.width()) <= 1 && qAbs(size.y() - expected.height()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(result.left()).arg(result.top()).arg(size.x())
                                .arg(size.y())));
    }

    void viewFractions_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QRectF>("picture");
        QTest::addColumn<QPointF>("fractions");

        // The rows agree with fractions = (point + (1, 1) - top-left) / size, clamped into [0, 1]:
        // (-1, -1) gives 1000 / 2000 = 0.5.
        const QRectF picture(-1000, -500, 2000, 1000);
        QTest::newRow("centre") << QPointF(-1, -1) << picture << QPointF(0.5, 0.5);
        QTest::newRow("top-left corner") << QPointF(-1001, -501) << picture << QPointF(0, 0);
        // Points outside the picture clamp to 1 rather than exceed it.
        QTest::newRow("beyond the bottom right") << QPointF(5000, 5000) << picture << QPointF(1, 1);
        QTest::newRow("a quarter in") << QPointF(-501, -251) << picture << QPointF(0.25, 0.25);
    }

    void viewFractions()
    {
        QFETCH(QPointF, point);
        QFETCH(QRectF, picture);
        QFETCH(QPointF, fractions);
        const std::optional<QPointF> result = ViewGeometry::fractionsAt(point, picture);
        QVERIFY(result);
        QCOMPARE(*result, fractions);
        // The same fractions over another picture land on the same relative place.
        const QRectF other(0, 0, 4000, 2000);
        // The other rectangle starts at the origin, so mapping back is just size times fraction.
        QCOMPARE(ViewGeometry::pointAtFractions(other, *result),
                 QPointF(other.width() * fractions.x(), other.height() * fractions.y()));
    }

    // A picture without area has no fractions (nothing to divide by): the lock keeps the last.
    void viewFractionsOfNothing()
    {
        // A null rectangle, a zero width and a NaN height each give no fractions.
        QVERIFY(!ViewGeometry::fractionsAt(QPointF(1, 1), QRectF()));
        QVERIFY(!ViewGeometry::fractionsAt(QPointF(1, 1), QRectF(0, 0, 0, 100)));
        QVERIFY(!ViewGeometry::fractionsAt(QPointF(1, 1), QRectF(0, 0, 100, std::nan(""))));
    }

    void scrollTarget_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("lastEnd");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("target");

        // 220 px per step with a glide factor of 1.3 (both passed below): a fresh step moves 220
        // from the current value.
        QTest::newRow("first step down") << 1000 << 0 << false << 1 << 1220;
        QTest::newRow("first step up") << 1000 << 0 << false << -1 << 780;
        // A step in the same direction while gliding starts from the last end and goes 220 x 1.3 =
        // 286 further: 1220 + 286 = 1506.
        QTest::newRow("again while gliding: from its end, longer") << 1100 << 1220 << true << 1 << 1506;
        QTest::newRow("again while gliding up") << 900 << 780 << true << -1 << 494;
        // Turning round while gliding starts from the current value: 1100 - 220 = 880.
        QTest::newRow("turned round while gliding: from here") << 1100 << 1220 << true << -1 << 880;
        // Once the glide has stopped, steps again start from the value with the plain 220.
        QTest::newRow("after the glide ended: from here") << 1220 << 1220 << false << 1 << 1440;
        // Zero delta returns the current value.
        QTest::newRow("no direction") << 1000 << 1220 << true << 0 << 1000;
        // 220 past INT_MAX - 10 saturates at INT_MAX instead of overflowing.
        QTest::newRow("at the end of the range") << std::numeric_limits<int>::max() - 10 << 0 << false << 1
                                                 << std::numeric_limits<int>::max();
    }

    void scrollTarget()
    {
        QFETCH(int, value);
        QFETCH(int, lastEnd);
        QFETCH(bool, running);
        QFETCH(int, delta);
        QFETCH(int, target);
        QCOMPARE(ViewGeometry::scrollTarget(value, lastEnd, running, delta, 220, 1.3), target);
    }
};

LUMENO_TEST(ViewGeometryTest)
#include "viewgeometrytest.moc"
