/*
 * Checks that ClickableLabel emits clicked once on the release of any mouse button, with nothing
 * on the press. It also checks that a real click through a window reaches the label once, while a
 * click elsewhere in the window does not.
 */
#include "widgets/clickablelabel.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QSignalSpy>
#include <QTest>

class ClickableLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void everyButtonReleaseClicks_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::newRow("left inside") << Qt::LeftButton << QPoint(5, 5);
        QTest::newRow("right inside") << Qt::RightButton << QPoint(5, 5);
        QTest::newRow("middle inside") << Qt::MiddleButton << QPoint(5, 5);
        // Released far outside the 100 by 20 label, yet the row still expects a click.
        QTest::newRow("left after leaving") << Qt::LeftButton << QPoint(-40, 300);
    }

    void everyButtonReleaseClicks()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releaseAt);
        ClickableLabel label(QStringLiteral("Bookmarks"), nullptr);
        label.resize(100, 20);
        QSignalSpy clicked(&label, &ClickableLabel::clicked);

        WidgetInput::press(&label, QPoint(5, 5), button);
        QCOMPARE(clicked.count(), 0);
        WidgetInput::release(&label, releaseAt, button);
        // Only the release emits; the press alone leaves the count at zero.
        QCOMPARE(clicked.count(), 1);
    }

    void clickThroughWindowClicksOnce()
    {
        QWidget window;
        auto *label = new ClickableLabel(QStringLiteral("Folders"), &window);
        label->setGeometry(10, 10, 120, 24);
        window.resize(200, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(label, &ClickableLabel::clicked);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
        QCOMPARE(clicked.count(), 1);
        // The point (180, 50) lies outside the label's 10,10,120,24 geometry, so the count stays
        // at one.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(180, 50));
        QCOMPARE(clicked.count(), 1);
    }
};

LUMENO_TEST(ClickableLabelTest)
#include "clickablelabeltest.moc"
