/*
 * Checks where the triangle popup places itself around an anchor point, how it lays out the
 * widgets added to it, and what it paints. placement() is a static calculation, and the
 * constructor is expected to reach the same geometry, so both are checked against one table. The
 * layout test shows that the row layout appears only when the first real widget is added, and that
 * it keeps extra room at the bottom for the triangle. The paint test reads single pixels back from
 * a rendered image.
 */
#include "common/fixtures.h"
#include "common/testregistry.h"
#include "widgets/trianglepopupwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>

class TrianglePopupWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QRect>("expected");
        // Bounds 0..799 x 0..599, content 200 x 100: the panel ends on the row above the anchor.
        QTest::newRow("centred") << QPoint(400, 300) << QRect(300, 190, 200, 110);
        // Centring would start the panel at 50 - 100 = -50, so it is held 10 pixels inside the
        // left bound instead.
        QTest::newRow("kept inside the left edge") << QPoint(50, 300) << QRect(10, 190, 200, 110);
        // With the anchor 15 pixels from the edge, the expected x of 3 lies past that 10-pixel
        // margin.
        QTest::newRow("triangle off the left corner") << QPoint(15, 300) << QRect(3, 190, 200, 110);
        // Centring would give 700 - 100 = 600 and end at 800, so the panel moves to 800 - 10 - 200
        // = 590 to keep the margin.
        QTest::newRow("kept inside the right edge") << QPoint(700, 300) << QRect(590, 190, 200, 110);
        // At 780 the expected x of 602 puts the panel's right side at 802.
        QTest::newRow("triangle off the right corner") << QPoint(780, 300) << QRect(602, 190, 200, 110);
    }

    void placement()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QRect, expected);
        const QRect bounds(0, 0, 800, 600);
        QCOMPARE(TrianglePopupWidget::placement(anchor, QSize(200, 100), bounds, QSize(15, 10)), expected);
        // The constructor takes no triangle size, so these rows also expect its own triangle to
        // produce the same rect as 15 x 10 does.
        TrianglePopupWidget popup(anchor, QSize(200, 100), bounds, nullptr);
        QCOMPARE(popup.geometry(), expected);
    }

    void widgetsGoInARowWithRoomForTheTriangle()
    {
        TrianglePopupWidget popup(QPoint(400, 300), QSize(200, 100), QRect(0, 0, 800, 600), nullptr);
        popup.setContentsMargins(1, 2, 3, 4);
        QVERIFY(!popup.layout());
        // A null widget is ignored, and no layout is created for it.
        popup.addWidget(nullptr);
        QVERIFY(!popup.layout());

        auto *label = new QLabel(QStringLiteral("Size"));
        popup.addWidget(label);
        popup.addWidget(new QLabel(QStringLiteral("Ratio")));
        auto *row = qobject_cast<QHBoxLayout *>(popup.layout());
        QVERIFY(row);
        QCOMPARE(row->count(), 2);
        QCOMPARE(row->spacing(), 10);
        // The margins set before any layout existed are not carried over: the row starts at 10 on
        // each side, plus 10 more at the bottom for the triangle's height.
        QCOMPARE(row->contentsMargins(), QMargins(10, 10, 10, 20));
        QCOMPARE(label->parentWidget(), &popup);

        popup.setContentsMargins(1, 2, 3, 4);
        // Margins set after the layout exists reach the row, with 10 added to the bottom: 4 + 10 =
        // 14.
        QCOMPARE(row->contentsMargins(), QMargins(1, 2, 3, 14));
    }

    void paintsPanelAndTriangle()
    {
        TrianglePopupWidget popup(QPoint(400, 300), QSize(200, 100), QRect(0, 0, 800, 600), nullptr);
        popup.setColor(Qt::red);
        QCOMPARE(popup.color(), QColor(Qt::red));
        // The format has an alpha channel, so the transparent corners and triangle sides can be
        // read back as alpha 0.
        const QImage image = Fixtures::rendered(popup, QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image.pixelColor(100, 50), QColor(Qt::red));
        // The triangle narrows towards the anchor at local (100, 110).
        QCOMPARE(image.pixelColor(100, 106), QColor(Qt::red));
        // Ten pixels left of the tip, row 106 lies outside the narrowing triangle.
        QCOMPARE(image.pixelColor(90, 106).alpha(), 0);
        // Rounded corners.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

LUMENO_TEST(TrianglePopupWidgetTest)
#include "trianglepopupwidgettest.moc"
