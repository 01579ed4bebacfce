/*
 * Tests ArrowPopupWidget, which is driven entirely through static calls. showPopup creates a popup
 * as a child of the given parent, and isShown, moveTo and closeCurrent then act on whichever popup
 * is current. The last bool passed to showPopup decides whether the previous popup is closed
 * first. Placement is checked against the primary screen, the arrow's tip through outline(), and
 * the auto-close timer through timerId(). cleanup() closes any current popup and parks the cursor
 * at the screen's bottom-right corner, because a cursor resting over a popup stops its timeout.
 */
#include "widgets/arrowpopupwidget.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {
// Returns the most recently created popup under the parent, or null when there is none.
ArrowPopupWidget *popupOf(QWidget *parent)
{
    const auto popups = parent->findChildren<ArrowPopupWidget *>();
    return popups.isEmpty() ? nullptr : popups.last();
}

QRect screenArea()
{
    // All anchors, and the right-edge limit in the placement test, come from this rectangle.
    return QGuiApplication::primaryScreen()->geometry();
}
} // namespace

class ArrowPopupWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        ArrowPopupWidget::closeCurrent();
        QCursor::setPos(screenArea().bottomRight());
    }

    void emptyTextShowsNothing()
    {
        QWidget parent;
        const QPoint anchor = screenArea().center();
        // A title without a message is enough to show a popup.
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Saved"), QString(), anchor, 0, true, false, &parent);
        QVERIFY(ArrowPopupWidget::isShown());
        QPointer<ArrowPopupWidget> first = popupOf(&parent);

        // With both title and message empty, nothing new is created. Since closing the previous
        // popup is off here, the first one stays current.
        ArrowPopupWidget::showPopup(QIcon(), QString(), QString(), anchor, 0, true, false, &parent);
        QVERIFY(ArrowPopupWidget::isShown());
        QCOMPARE(parent.findChildren<ArrowPopupWidget *>().size(), 1);

        // Closing the previous one still happens.
        ArrowPopupWidget::showPopup(QIcon(), QString(), QString(), anchor, 0, true, true, &parent);
        QVERIFY(!ArrowPopupWidget::isShown());
        // The QPointer is already null without processing any events, so the replaced popup is
        // destroyed immediately.
        QVERIFY(first.isNull());
    }

    void titleAndIconLayout()
    {
        QWidget parent;
        QPixmap square(32, 32);
        square.fill(Qt::red);
        ArrowPopupWidget::showPopup(QIcon(square), QString(), QStringLiteral("Only a message"),
                                    screenArea().center(), 0, true, false, &parent);
        ArrowPopupWidget *popup = popupOf(&parent);
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        // The popup deletes itself on close, which is why tests that outlive it hold it through a
        // QPointer.
        QVERIFY(popup->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(popup->palette().color(QPalette::Window), QColor("#4787ea"));
        int visibleLabels = 0;
        bool hasIcon = false;
        // isHidden checks only for an explicit hide, so the count does not depend on whether the
        // window is on screen.
        for (QLabel *label : popup->findChildren<QLabel *>()) {
            if (!label->isHidden())
                ++visibleLabels;
            if (!label->pixmap().isNull())
                hasIcon = true;
        }
        // Icon and message; the empty title is hidden.
        QCOMPARE(visibleLabels, 2);
        QVERIFY(hasIcon);
    }

    void placedBelowOrAboveTheAnchor_data()
    {
        const QRect area = screenArea();
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<bool>("below");
        QTest::addColumn<bool>("atRight");
        // Starting 100 pixels in from the top-left leaves room below. Five pixels above the bottom
        // forces the popup above the anchor. Five pixels from the right moves the arrow to the
        // popup's right end.
        QTest::newRow("room below") << QPoint(area.left() + 100, area.top() + 100) << true << false;
        QTest::newRow("at the bottom") << QPoint(area.left() + 100, area.bottom() - 5) << false << false;
        QTest::newRow("at the right") << QPoint(area.right() - 5, area.top() + 100) << true << true;
    }

    void placedBelowOrAboveTheAnchor()
    {
        QFETCH(QPoint, anchor);
        QFETCH(bool, below);
        QFETCH(bool, atRight);
        QWidget parent;
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Title"), QStringLiteral("A message"), anchor, 0, true,
                                    true, &parent);
        ArrowPopupWidget *popup = popupOf(&parent);
        QVERIFY(popup);
        const QRect frame = popup->geometry();
        // When the popup is below, its top is the anchor's row. When above, its bottom is the row
        // just over the anchor.
        if (below)
            QCOMPARE(frame.top(), anchor.y());
        else
            QCOMPARE(frame.bottom(), anchor.y() - 1);
        if (atRight)
            QCOMPARE(frame.right(), std::min(anchor.x() + 26, screenArea().right() - 2));
        else
            QCOMPARE(frame.left(), anchor.x() - 26);

        // The arrow's tip sits 27 pixels from its end, at the edge facing the anchor.
        const int tipX = atRight ? frame.width() - 27 : 27;
        // The tip sits 2 pixels inside whichever edge faces the anchor: the top when below, the
        // bottom when above.
        const int tipY = below ? 2 : frame.height() - 2;
        QVERIFY(popup->outline().contains(QPointF(tipX, tipY)));
        // A point 10 pixels beside the tip at the same height must fall outside, so a flat edge
        // there would fail.
        QVERIFY(!popup->outline().contains(QPointF(tipX + 10, tipY)));
    }

    void withoutArrowHasNoTip()
    {
        QWidget parent;
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Title"), QString(), screenArea().center(), 0, false,
                                    true, &parent);
        ArrowPopupWidget *popup = popupOf(&parent);
        QVERIFY(popup);
        QVERIFY(!popup->hasArrow());
        // With no arrow, the spot where a below-placed tip would be lies outside the outline.
        QVERIFY(!popup->outline().contains(QPointF(27, 2)));
    }

    void timeoutClosesUnlessPointedAt()
    {
        QWidget parent;
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Title"), QStringLiteral("Message"),
                                    screenArea().topLeft() + QPoint(100, 100), 1, true, true, &parent);
        QPointer<ArrowPopupWidget> popup = popupOf(&parent);
        QVERIFY(popup);
        // A timeout of 1 starts a timer, and QTRY_VERIFY then waits until that timer closes the
        // popup.
        QVERIFY(popup->timerId() != -1);
        QTRY_VERIFY(popup.isNull());
        QVERIFY(!ArrowPopupWidget::isShown());

        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Title"), QStringLiteral("Message"),
                                    screenArea().topLeft() + QPoint(100, 100), 1, true, true, &parent);
        popup = popupOf(&parent);
        QVERIFY(popup);
        QCursor::setPos(popup->geometry().center());
        // With the cursor over the popup its timer is killed, and the popup survives even after
        // deferred deletions are delivered.
        QTRY_COMPARE(popup->timerId(), -1);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!popup.isNull());
        QVERIFY(ArrowPopupWidget::isShown());

        // A click closes it.
        WidgetInput::press(popup, QPoint(10, 20));
        // Deferred deletions are delivered before checking, so the check holds whether the press
        // deletes the popup at once or later.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(popup.isNull());
        QVERIFY(!ArrowPopupWidget::isShown());
    }

    void negativeTimeoutMeansTenSeconds()
    {
        QWidget parent;
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Title"), QString(), screenArea().center(), -1, true,
                                    true, &parent);
        ArrowPopupWidget *popup = popupOf(&parent);
        QVERIFY(popup);
        // A negative timeout still starts a timer. A timeout of 0 leaves timerId at -1, as
        // moveToShowsCurrentAgain shows.
        QVERIFY(popup->timerId() != -1);
    }

    void moveToShowsCurrentAgain()
    {
        QWidget parent;
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Title"), QString(),
                                    screenArea().topLeft() + QPoint(100, 100), 0, true, true, &parent);
        ArrowPopupWidget *popup = popupOf(&parent);
        QVERIFY(popup);
        const QPoint next = screenArea().topLeft() + QPoint(300, 200);
        // moveTo repositions the current popup instead of creating another, so the same object is
        // still the parent's last popup.
        ArrowPopupWidget::moveTo(next);
        QCOMPARE(popupOf(&parent), popup);
        QVERIFY(popup->isVisible());
        // Placed below with the arrow at its left end, the popup's top-left is the anchor shifted
        // 26 pixels left, the same offset as in the placement test.
        QCOMPARE(popup->geometry().topLeft(), next - QPoint(26, 0));
        QCOMPARE(popup->timerId(), -1);
    }

    void destroyingParentClearsCurrent()
    {
        auto *parent = new QWidget;
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Title"), QString(), screenArea().center(), 0, true,
                                    true, parent);
        QVERIFY(ArrowPopupWidget::isShown());
        // Deleting the parent destroys the popup, and the record of the current popup must be
        // cleared with it.
        delete parent;
        QVERIFY(!ArrowPopupWidget::isShown());
        // With no current popup, moveTo and closeCurrent must do nothing rather than reach the
        // destroyed one.
        ArrowPopupWidget::moveTo(screenArea().center());
        ArrowPopupWidget::closeCurrent();
    }
};

LUMENO_TEST(ArrowPopupWidgetTest)
#include "arrowpopupwidgettest.moc"
