/*
 * Checks the static selection arithmetic in CropGeometry, using tables of worked rectangles.
 * resizeFree moves the dragged edges and clips them to the picture, and it also rewrites the drag
 * mode passed to it when an edge crosses the opposite one. resizeKeepingAspectRatio takes a fixed
 * corner from anchorForMode and grows the selection at a given ratio until the picture's border
 * stops it. moveRectInside, mapToImage and the device and logical conversions map rectangles
 * between image, device and logical pixels; the conversions round halves away from zero through
 * roundAway. Rectangles are written as inclusive corners, so corners(20, 20, 59, 49) is 40 x 30.
 */
#include "viewing/crop/cropgeometry.h"
#include "common/testregistry.h"

#include <QTest>

// The data columns hold the drag mode as int, and each test casts it back to CropDragMode.
Q_DECLARE_METATYPE(CropDragMode)

namespace {
// QRect from two QPoints takes both corners as inclusive, so the last pixel of the selection is
// written directly.
QRect corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}
} // namespace

// The selection arithmetic of the crop tool: free and aspect-locked resizing from every handle,
// keeping a selection inside the picture, and the mapping between screen and image pixels.
class CropGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void freeResize_data()
    {
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<int>("expectedMode");

        // A 40 x 30 selection inside the 100 x 80 picture used by freeResize. A side handle uses
        // only the component of the delta along its own axis, so "left" ignores the y of 3.
        const QRect s = corners(20, 20, 59, 49);
        QTest::newRow("left") << s << int(DragLeft) << QPoint(-5, 3) << corners(15, 20, 59, 49) << int(DragLeft);
        QTest::newRow("right") << s << int(DragRight) << QPoint(7, 3) << corners(20, 20, 66, 49) << int(DragRight);
        QTest::newRow("top") << s << int(DragTop) << QPoint(2, -4) << corners(20, 16, 59, 49) << int(DragTop);
        QTest::newRow("bottom") << s << int(DragBottom) << QPoint(0, 10) << corners(20, 20, 59, 59)
                                << int(DragBottom);
        QTest::newRow("top-left") << s << int(DragTopLeft) << QPoint(-3, -2) << corners(17, 18, 59, 49)
                                  << int(DragTopLeft);
        QTest::newRow("top-right") << s << int(DragTopRight) << QPoint(4, -2) << corners(20, 18, 63, 49)
                                   << int(DragTopRight);
        QTest::newRow("bottom-left") << s << int(DragBottomLeft) << QPoint(-3, 5) << corners(17, 20, 59, 54)
                                     << int(DragBottomLeft);
        QTest::newRow("bottom-right") << s << int(DragBottomRight) << QPoint(4, 5) << corners(20, 20, 63, 54)
                                      << int(DragBottomRight);
        // Moving left by 50 would give left 20 - 50 = -30, which is clipped to column 0. Below, 59
        // + 100 and 49 + 100 are clipped to the last column 99 and the last row 79.
        QTest::newRow("clipped left") << s << int(DragLeft) << QPoint(-50, 0) << corners(0, 20, 59, 49)
                                      << int(DragLeft);
        QTest::newRow("clipped bottom-right") << s << int(DragBottomRight) << QPoint(100, 100)
                                              << corners(20, 20, 99, 79) << int(DragBottomRight);
        // The left edge moves to 20 + 50 = 70, past the right edge at 59. The rectangle becomes
        // 59..70, and the mode turns into DragRight so the next move keeps pulling the edge that
        // is now on the right.
        QTest::newRow("left past right") << s << int(DragLeft) << QPoint(50, 0) << corners(59, 20, 70, 49)
                                         << int(DragRight);
        QTest::newRow("right past left") << s << int(DragRight) << QPoint(-50, 0) << corners(9, 20, 20, 49)
                                         << int(DragLeft);
        QTest::newRow("top past bottom") << s << int(DragTop) << QPoint(0, 40) << corners(20, 49, 59, 60)
                                         << int(DragBottom);
        QTest::newRow("bottom past top") << s << int(DragBottom) << QPoint(0, -40) << corners(20, 9, 59, 20)
                                         << int(DragTop);
        // A corner crossing both sides flips on both axes: x goes to 70 and y to 60 past (59, 49),
        // so DragTopLeft becomes DragBottomRight.
        QTest::newRow("top-left past both") << s << int(DragTopLeft) << QPoint(50, 40) << corners(59, 49, 70, 60)
                                            << int(DragBottomRight);
        QTest::newRow("bottom-right past both") << s << int(DragBottomRight) << QPoint(-50, -40)
                                                << corners(9, 9, 20, 20) << int(DragTopLeft);
        // A corner handle that crosses on one axis only flips on that axis: the right side goes to
        // 59 - 50 = 9, which is before left 20, so DragTopRight becomes DragTopLeft and the top is
        // unchanged.
        QTest::newRow("top-right past left") << s << int(DragTopRight) << QPoint(-50, 0)
                                             << corners(9, 20, 20, 49) << int(DragTopLeft);
        QTest::newRow("bottom-left past top") << s << int(DragBottomLeft) << QPoint(0, -40)
                                              << corners(20, 9, 59, 20) << int(DragTopLeft);
        // Width 0 is allowed (no selection) and keeps its place...
        QTest::newRow("collapsed to width 0") << s << int(DragLeft) << QPoint(40, 0) << corners(60, 20, 59, 49)
                                              << int(DragLeft);
        // ...so a drag that goes on turns around the old right edge, not the image's corner.
        QTest::newRow("going on from width 0") << corners(60, 20, 59, 49) << int(DragLeft) << QPoint(5, 0)
                                               << corners(59, 20, 65, 49) << int(DragRight);
        // DragMove is not handled by resizeFree: the selection and the mode come back as they
        // were.
        QTest::newRow("move is not a resize") << s << int(DragMove) << QPoint(5, 5) << s << int(DragMove);
    }

    void freeResize()
    {
        QFETCH(QRect, selection);
        QFETCH(int, mode);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QFETCH(int, expectedMode);
        // dragMode is read again after the call, which is how a crossing edge reports its new
        // role.
        CropDragMode dragMode = CropDragMode(mode);
        const QRect image(0, 0, 100, 80);
        const QRect result = CropGeometry::resizeFree(selection, delta, dragMode, image);
        QCOMPARE(result, expected);
        QCOMPARE(int(dragMode), expectedMode);
        // A zero-width result is left out of the containment check; any other result must lie
        // inside the picture.
        QVERIFY(result.isEmpty() || image.contains(result));
    }

    void aspectLockedResize_data()
    {
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QPointF>("ratio");
        QTest::addColumn<QRect>("expected");

        // Worked case: pulling the right edge by 32 gives width 192, and height 192 x 9 / 16 =
        // 108. The rectangle stays anchored at the top-left (100, 100), so it ends at (291, 207).
        const QRect s = corners(100, 100, 259, 189); // 160 x 90, exactly 16:9
        const QPointF wide(16, 9);
        QTest::newRow("right") << s << int(DragRight) << QPoint(32, 0) << wide << corners(100, 100, 291, 207);
        // The vertical part of the delta, 999, is ignored: a corner handle with a locked ratio is
        // driven by x alone.
        QTest::newRow("bottom-right follows x only") << s << int(DragBottomRight) << QPoint(32, 999) << wide
                                                     << corners(100, 100, 291, 207);
        QTest::newRow("left") << s << int(DragLeft) << QPoint(-32, 0) << wide << corners(68, 100, 259, 207);
        QTest::newRow("bottom-left") << s << int(DragBottomLeft) << QPoint(-32, 40) << wide
                                     << corners(68, 100, 259, 207);
        // A top-edge drag is driven by y: height 108 gives width 192. The anchor is the
        // bottom-left corner, so the top moves to 189 - 107 = 82 and the right edge grows to 291.
        QTest::newRow("top") << s << int(DragTop) << QPoint(0, -18) << wide << corners(100, 82, 291, 189);
        QTest::newRow("bottom") << s << int(DragBottom) << QPoint(0, 18) << wide << corners(100, 100, 291, 207);
        QTest::newRow("top-left") << s << int(DragTopLeft) << QPoint(-32, 0) << wide << corners(68, 82, 259, 189);
        QTest::newRow("top-right") << s << int(DragTopRight) << QPoint(32, 0) << wide
                                   << corners(100, 82, 291, 189);
        // The width stops at the picture's last column: 900 columns give 900 x 9 / 16 = 506.25,
        // about 506 rows, so the bottom is 100 + 505 = 605.
        QTest::newRow("stopped by the right border") << s << int(DragRight) << QPoint(2000, 0) << wide
                                                     << corners(100, 100, 999, 605);
        // Only 100 rows remain below a top of 900, so the height caps at 100 and the width becomes
        // 100 x 16 / 9 = 177.8, about 178, which ends at column 277.
        QTest::newRow("stopped by the room below") << corners(100, 900, 259, 989) << int(DragRight)
                                                   << QPoint(100, 0) << wide << corners(100, 900, 277, 999);
        // With DragNone the selection is refitted to the ratio with its width kept: 100 x 9 / 16 =
        // 56.25, about 56 rows, which ends at row 55.
        QTest::newRow("refit of a square to 16:9") << corners(0, 0, 99, 99) << int(DragNone) << QPoint(0, 0)
                                                   << wide << corners(0, 0, 99, 55);
        QTest::newRow("refit to 1:1") << s << int(DragNone) << QPoint(0, 0) << QPointF(1, 1)
                                      << corners(100, 100, 259, 259);
        // Past the opposite side the selection stops at its smallest size, at the fixed corner.
        QTest::newRow("right past left") << s << int(DragRight) << QPoint(-500, 0) << wide
                                         << corners(100, 100, 100, 100);
        QTest::newRow("left past right") << s << int(DragLeft) << QPoint(500, 0) << wide
                                         << corners(259, 100, 259, 100);
        // For a top-edge drag the fixed side is the bottom edge at row 189, so the collapsed
        // selection sits on that row. At 16:9 it is 2 columns wide.
        QTest::newRow("top past bottom") << s << int(DragTop) << QPoint(0, 500) << wide
                                         << corners(100, 189, 101, 189);
        // A ratio with a zero or negative term returns the selection unchanged.
        QTest::newRow("zero ratio term refused") << s << int(DragRight) << QPoint(32, 0) << QPointF(0, 9) << s;
        QTest::newRow("negative ratio refused") << s << int(DragRight) << QPoint(32, 0) << QPointF(16, -9) << s;
    }

    void aspectLockedResize()
    {
        QFETCH(QRect, selection);
        QFETCH(int, mode);
        QFETCH(QPoint, delta);
        QFETCH(QPointF, ratio);
        QFETCH(QRect, expected);
        const QRect image(0, 0, 1000, 1000);
        // The fixed corner is worked out from the selection before the resize and passed in
        // separately.
        const QPoint anchor = CropGeometry::anchorForMode(selection, CropDragMode(mode));
        const QRect result =
            CropGeometry::resizeKeepingAspectRatio(selection, delta, CropDragMode(mode), anchor, ratio, image);
        QCOMPARE(result, expected);
        QVERIFY(image.contains(result));
    }

    void moveInside_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("expected");
        // Worked cases in a 100 x 80 picture. A rectangle that fits is only shifted, for example x
        // 90 with width 20 moves to 80. A rectangle larger than the picture on an axis is cut to
        // the picture on that axis.
        QTest::newRow("inside") << QRect(10, 10, 20, 10) << QRect(10, 10, 20, 10);
        QTest::newRow("past the right") << QRect(90, 10, 20, 10) << QRect(80, 10, 20, 10);
        QTest::newRow("before the top-left") << QRect(-5, -5, 20, 10) << QRect(0, 0, 20, 10);
        QTest::newRow("past the bottom") << QRect(10, 75, 20, 10) << QRect(10, 70, 20, 10);
        QTest::newRow("wider than the picture") << QRect(10, 10, 150, 10) << QRect(0, 10, 100, 10);
        QTest::newRow("larger on both axes") << QRect(-7, 30, 300, 200) << QRect(0, 0, 100, 80);
    }

    void moveInside()
    {
        QFETCH(QRect, rect);
        QFETCH(QRect, expected);
        QCOMPARE(CropGeometry::moveRectInside(rect, QRect(0, 0, 100, 80)), expected);
    }

    void screenMapping_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("device");
        QTest::addColumn<QPoint>("pixel");
        // The picture's top-left sits at device (10, 20). At scale 0.5 each device pixel covers 2
        // image pixels, so (11, 21) maps to (2, 2). Points before the picture or beyond it are
        // clamped to the first or last pixel.
        QTest::newRow("origin") << 0.5 << QPoint(10, 20) << QPoint(0, 0);
        QTest::newRow("left of and above the picture") << 0.5 << QPoint(2, 3) << QPoint(0, 0);
        QTest::newRow("zoomed out") << 0.5 << QPoint(11, 21) << QPoint(2, 2);
        QTest::newRow("past the last pixel") << 0.5 << QPoint(900, 900) << QPoint(999, 799);
        // At scale 2.0, device x 13 is 3 device pixels in, which is 1.5 image pixels, and rounds
        // away from zero to 2.
        QTest::newRow("zoomed in, half away from zero") << 2.0 << QPoint(13, 20) << QPoint(2, 0);
        QTest::newRow("1:1") << 1.0 << QPoint(110, 45) << QPoint(100, 25);
        QTest::newRow("scale 0 taken as 1") << 0.0 << QPoint(110, 45) << QPoint(100, 25);
    }

    void screenMapping()
    {
        QFETCH(double, scale);
        QFETCH(QPoint, device);
        QFETCH(QPoint, pixel);
        QCOMPARE(CropGeometry::mapToImage(device, QPoint(10, 20), scale, QRect(0, 0, 1000, 800)), pixel);
    }

    // The frame encloses every selected pixel at any zoom, and converts to logical coordinates
    // with halves rounded away from zero.
    void selectionOnScreen()
    {
        // At scale 2, 10 image pixels cover 20 device pixels, so pixels 0..9 drawn from (10, 20)
        // span devices 10..29 and 20..39.
        QCOMPARE(CropGeometry::selectionToDevice(corners(0, 0, 9, 9), QPoint(10, 20), 2.0),
                 corners(10, 20, 29, 39));
        QCOMPARE(CropGeometry::selectionToDevice(corners(0, 0, 9, 9), QPoint(10, 20), 8.0),
                 corners(10, 20, 89, 99));
        QCOMPARE(CropGeometry::selectionToDevice(corners(1, 1, 4, 4), QPoint(10, 20), 0.5),
                 corners(11, 21, 12, 22));
        // Dividing by a ratio of 2: left 11 / 2 = 5.5 rounds away to 6, and right 30 / 2 = 15.
        QCOMPARE(CropGeometry::deviceToLogical(corners(11, 21, 30, 40), 2.0), corners(6, 11, 15, 20));
        // At ratio 1.25, 10 / 1.25 = 8 and 29 / 1.25 = 23.2, which gives 23.
        QCOMPARE(CropGeometry::deviceToLogical(corners(10, 10, 29, 29), 1.25), corners(8, 8, 23, 23));
        // Every corner here lands on a half before rounding: 3 x 1.5 = 4.5 gives 5, 5 x 1.5 = 7.5
        // gives 8, and 101 x 1.5 = 151.5 gives 152.
        QCOMPARE(CropGeometry::logicalToDevice(corners(3, 5, 101, 201), 1.5), corners(5, 8, 152, 302));
        QCOMPARE(CropGeometry::roundAway(-0.5), -1);
        QCOMPARE(CropGeometry::roundAway(2.5), 3);
    }
};

LUMENO_TEST(CropGeometryTest)
#include "cropgeometrytest.moc"
