/*
 * Tests frameHit(), which tells whether a point of a window drawn without a system frame lies on a
 * resize edge or corner, on the caption, or in the client area. The geometry is in physical
 * pixels, and the band width counts physical pixels at any device pixel ratio, while the caption
 * callback receives the point in logical pixels. Rows give offsets from an edge, which
 * physicalPoint turns into absolute points. Each row is checked at ratios 1 and 2, and a second
 * table checks restricted resizing.
 */
#include "window/framehit.h"
#include "common/testregistry.h"

#include <QTest>

Q_DECLARE_METATYPE(FrameHit)

namespace {

// The window in logical pixels, with a caption strip along its top.
const QRect kWindow(100, 50, 400, 300);
// The top 30 logical pixels of kWindow, which onCaption tests against in logical coordinates.
const QRect kCaption(100, 50, 400, 30);

// A point given in physical pixels from the window's left or top edge (0 and up) or from its
// right or bottom edge (-1 is the last pixel).
QPoint physicalPoint(const QRect &window, int x, int y)
{
    // For kWindow at ratio 1, x = -1 gives 100 + 400 - 1 = 499, the last column, and x = 7 gives
    // 107.
    return QPoint(x >= 0 ? window.x() + x : window.x() + window.width() + x,
                  y >= 0 ? window.y() + y : window.y() + window.height() + y);
}

QRect scaled(const QRect &logical, int ratio)
{
    // Scales the origin as well as the size, so kWindow at ratio 2 becomes (200, 100, 800, 600).
    return QRect(logical.topLeft() * ratio, logical.size() * ratio);
}

bool onCaption(QPoint logical)
{
    // Receives logical coordinates: at ratio 2 the physical point must be halved before it can
    // match kCaption.
    return kCaption.contains(logical);
}

} // namespace

// Which edge, corner or caption a point of a window without a system frame lies on.
class FrameHitTest : public QObject
{
    Q_OBJECT

private slots:
    // Each edge, corner and the caption, at device pixel ratios 1 and 2: the bands are physical
    // pixels, the caption is found in logical ones.
    void edgesCornersAndCaption_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<FrameHit>("atRatio1");
        QTest::addColumn<FrameHit>("atRatio2");
        QTest::newRow("left edge") << 0 << 150 << FrameHit::Left << FrameHit::Left;
        QTest::newRow("left band's inner pixel") << 7 << 150 << FrameHit::Left << FrameHit::Left;
        // The band is 8 pixels wide at both ratios, so offsets 0 to 7 lie on it and 8 does not.
        QTest::newRow("past the left band") << 8 << 150 << FrameHit::Client << FrameHit::Client;
        QTest::newRow("right edge") << -1 << 150 << FrameHit::Right << FrameHit::Right;
        QTest::newRow("right band's inner pixel") << -8 << 150 << FrameHit::Right << FrameHit::Right;
        QTest::newRow("past the right band") << -9 << 150 << FrameHit::Client << FrameHit::Client;
        QTest::newRow("top edge") << 200 << 0 << FrameHit::Top << FrameHit::Top;
        // The top band wins over the caption beneath it, so row 7 is Top, not Caption.
        QTest::newRow("top band over the caption") << 200 << 7 << FrameHit::Top << FrameHit::Top;
        QTest::newRow("bottom edge") << 200 << -1 << FrameHit::Bottom << FrameHit::Bottom;
        QTest::newRow("bottom band's inner pixel") << 200 << -8 << FrameHit::Bottom << FrameHit::Bottom;
        QTest::newRow("past the bottom band") << 200 << -9 << FrameHit::Client << FrameHit::Client;
        QTest::newRow("top left") << 0 << 0 << FrameHit::TopLeft << FrameHit::TopLeft;
        QTest::newRow("top left, inner") << 7 << 7 << FrameHit::TopLeft << FrameHit::TopLeft;
        // A corner needs both bands: one column past the left band, row 7 is plain Top.
        QTest::newRow("top, beside the corner") << 8 << 7 << FrameHit::Top << FrameHit::Top;
        QTest::newRow("top right") << -1 << 0 << FrameHit::TopRight << FrameHit::TopRight;
        QTest::newRow("bottom left") << 0 << -1 << FrameHit::BottomLeft << FrameHit::BottomLeft;
        QTest::newRow("bottom right") << -1 << -1 << FrameHit::BottomRight << FrameHit::BottomRight;
        QTest::newRow("bottom right, inner") << -8 << -8 << FrameHit::BottomRight << FrameHit::BottomRight;
        QTest::newRow("caption") << 200 << 20 << FrameHit::Caption << FrameHit::Caption;
        // Just past the left band, the caption applies again.
        QTest::newRow("caption beside the left band") << 8 << 20 << FrameHit::Caption << FrameHit::Caption;
        // 40 physical pixels down is 40 logical ones at ratio 1 (below the 30 of the caption),
        // 20 at ratio 2.
        QTest::newRow("below the caption at ratio 1") << 200 << 40 << FrameHit::Client << FrameHit::Caption;
        // 59 physical pixels at ratio 2 is 29.5 logical: truncated into the caption.
        QTest::newRow("last caption row at ratio 2") << 200 << 59 << FrameHit::Client << FrameHit::Caption;
        // 70 physical rows down is 70 logical rows at ratio 1 and 35 at ratio 2, below the 30-row
        // caption either way.
        QTest::newRow("below the caption") << 200 << 70 << FrameHit::Client << FrameHit::Client;
        QTest::newRow("middle") << 200 << 150 << FrameHit::Client << FrameHit::Client;
    }

    void edgesCornersAndCaption()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(FrameHit, atRatio1);
        QFETCH(FrameHit, atRatio2);
        // Both ratios run inside one data row, and the message names the ratio that failed and
        // prints the hits as numbers.
        for (int ratio : {1, 2}) {
            FrameHitGeometry geometry;
            geometry.window = scaled(kWindow, ratio);
            geometry.bandWidth = 8;
            // frameHit divides by this ratio to get logical points for onCaption; resizable,
            // horizontal and vertical keep their defaults, which these rows expect to allow
            // resizing both ways.
            geometry.devicePixelRatio = ratio;
            const FrameHit expected = ratio == 1 ? atRatio1 : atRatio2;
            const FrameHit hit = frameHit(geometry, physicalPoint(geometry.window, x, y), onCaption);
            QVERIFY2(hit == expected, qPrintable(QStringLiteral("ratio %1: %2 instead of %3")
                                                     .arg(ratio)
                                                     .arg(int(hit))
                                                     .arg(int(expected))));
        }
    }

    // Fixed sides, a narrow window, resizing off and odd band widths.
    void restrictions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<FrameHit>("expected");
        const QSize size(400, 300);
        // With horizontal resizing off, corners fall back to the top or bottom edge and the side
        // edges become client area.
        QTest::newRow("fixed width: corner is top") << size << true << false << true << 8 << 0 << 0 << FrameHit::Top;
        QTest::newRow("fixed width: corner is bottom") << size << true << false << true << 8 << -1 << -1 << FrameHit::Bottom;
        QTest::newRow("fixed width: left edge is client") << size << true << false << true << 8 << 0 << 150 << FrameHit::Client;
        // With vertical resizing off, the bottom-left corner becomes the left edge and the bottom
        // edge becomes client area.
        QTest::newRow("fixed height: corner is left") << size << true << true << false << 8 << 0 << -1 << FrameHit::Left;
        QTest::newRow("fixed height: bottom edge is client") << size << true << true << false << 8 << 200 << -1 << FrameHit::Client;
        // At 10 pixels wide, x 5 lies in both the left band 0..7 and the right band 2..9, and the
        // right edge is chosen.
        QTest::newRow("narrow: both side bands, right wins") << QSize(10, 300) << true << true << true << 8 << 5 << 150 << FrameHit::Right;
        QTest::newRow("not resizable: edge is client") << size << false << true << true << 8 << 0 << 150 << FrameHit::Client;
        // With resizing off, the top-left pixel falls through to the caption, since kCaption
        // starts at the window's origin.
        QTest::newRow("not resizable: corner on caption") << size << false << true << true << 8 << 0 << 0 << FrameHit::Caption;
        // A band width of 0 or below is treated as 1, so only the outermost pixel column resizes.
        QTest::newRow("band 0 becomes 1: edge") << size << true << true << true << 0 << 0 << 150 << FrameHit::Left;
        QTest::newRow("band 0 becomes 1: next pixel") << size << true << true << true << 0 << 1 << 150 << FrameHit::Client;
        QTest::newRow("negative band becomes 1") << size << true << true << true << -5 << -1 << 150 << FrameHit::Right;
        // A 20-pixel band reaches offset 19.
        QTest::newRow("wide band") << size << true << true << true << 20 << 19 << 150 << FrameHit::Left;
    }

    void restrictions()
    {
        QFETCH(QSize, size);
        QFETCH(bool, resizable);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        QFETCH(int, band);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(FrameHit, expected);
        FrameHitGeometry geometry;
        geometry.window = QRect(kWindow.topLeft(), size);
        geometry.bandWidth = band;
        geometry.resizable = resizable;
        geometry.horizontal = horizontal;
        geometry.vertical = vertical;
        QCOMPARE(int(frameHit(geometry, physicalPoint(geometry.window, x, y), onCaption)),
                 int(expected));
    }

    void withoutCaptionEverythingElseIsClient()
    {
        FrameHitGeometry geometry;
        geometry.window = kWindow;
        // An empty callback means no caption: a point inside the caption strip is client area,
        // while the top-left corner still resizes.
        QCOMPARE(int(frameHit(geometry, kWindow.topLeft() + QPoint(200, 10), {})),
                 int(FrameHit::Client));
        QCOMPARE(int(frameHit(geometry, kWindow.topLeft(), {})), int(FrameHit::TopLeft));
    }
};

LUMENO_TEST(FrameHitTest)

#include "framehittest.moc"
