#include "clickablelabel.h"
#include "testregistry.h"

#include <QApplication>
#include <QMouseEvent>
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
        QTest::newRow("left after leaving") << Qt::LeftButton << QPoint(-40, 300);
    }

    void everyButtonReleaseClicks()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releaseAt);
        ClickableLabel label(QStringLiteral("Bookmarks"), nullptr);
        label.resize(100, 20);
        QSignalSpy clicked(&label, &ClickableLabel::clicked);

        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), label.mapToGlobal(QPointF(5, 5)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(&label, &press);
        QCOMPARE(clicked.count(), 0);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(releaseAt), label.mapToGlobal(QPointF(releaseAt)),
                            button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &release);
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
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(180, 50));
        QCOMPARE(clicked.count(), 1);
    }
};

LUMENO_TEST(ClickableLabelTest)
#include "clickablelabeltest.moc"
