/*
 * Checks QToast, a widget that shows one content widget, fades in through an opacity graphics
 * effect, waits, and then fades out or hides at once. The helpers reach the two named
 * QPropertyAnimation children of the effect and read the effect's opacity. This lets the tests
 * step animations by hand instead of waiting for them. Placement comes from relative x and y
 * fractions of the parent, with -1 meaning unset. Hiding can delete the toast, and replaced
 * content is detached and deleted later.
 */
#include "widgets/qtoast.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTest>

namespace {
QPropertyAnimation *animation(QToast &toast, const char *name)
{
    // findChild by name relies on the animations being named showAnimation and hideAnimation and
    // being children of the effect.
    return toast.graphicsEffect()->findChild<QPropertyAnimation *>(QLatin1String(name));
}

double opacity(QToast &toast)
{
    // The static cast assumes the effect is a QGraphicsOpacityEffect, which every opacity check
    // relies on.
    return static_cast<QGraphicsOpacityEffect *>(toast.graphicsEffect())->opacity();
}

QWidget *fixedContent(QSize size)
{
    auto *label = new QLabel(QStringLiteral("Copied"));
    label->setFixedSize(size);
    return label;
}
} // namespace

class QToastTest : public QObject
{
    Q_OBJECT

private slots:
    void relativePositionIsBounded_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("storedX");
        QTest::addColumn<double>("storedY");
        // 1.5 is clamped to 1.0, but -0.2 becomes -1.0, the unset marker that relativeX starts
        // with.
        QTest::newRow("above one, below zero") << 1.5 << -0.2 << 1.0 << -1.0;
        QTest::newRow("inside") << 0.25 << 0.75 << 0.25 << 0.75;
        QTest::newRow("edges") << 0.0 << 1.0 << 0.0 << 1.0;
    }

    void relativePositionIsBounded()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, storedX);
        QFETCH(double, storedY);
        QToast toast(nullptr);
        QCOMPARE(toast.relativeX(), -1.0);
        toast.setRelativePosition(x, y);
        QCOMPARE(toast.relativeX(), storedX);
        QCOMPARE(toast.relativeY(), storedY);
        // resetPosition centres the toast by setting both fractions to 0.5.
        toast.resetPosition();
        QCOMPARE(toast.relativeX(), 0.5);
        QCOMPARE(toast.relativeY(), 0.5);
    }

    void windowKindFollowsParent()
    {
        QToast loose(nullptr);
        QVERIFY(loose.isWindow());
        QVERIFY(loose.windowFlags().testFlag(Qt::FramelessWindowHint));
        QWidget parent;
        QToast inside(&parent);
        QVERIFY(!inside.isWindow());
        QVERIFY(inside.testAttribute(Qt::WA_TranslucentBackground));
    }

    void placedAtFractionOfParent()
    {
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        auto *toast = new QToast(&parent);
        toast->setContent(fixedContent(QSize(100, 40)));
        toast->setRelativePosition(0.5, 0.25);
        toast->StartShowAnimation();
        QCOMPARE(toast->size(), QSize(100, 40));
        // The fractions place the toast's centre: 0.5 * 400 - 100 / 2 is 150, and 0.25 * 300 - 40
        // / 2 is 55.
        QCOMPARE(toast->pos(), QPoint(150, 55));

        // With one fraction unset the toast stays where it was put.
        auto *unplaced = new QToast(&parent);
        unplaced->setContent(fixedContent(QSize(100, 40)));
        // A y of -0.2 leaves the vertical fraction unset, so showing keeps the manual move to (7,
        // 9).
        unplaced->setRelativePosition(1.5, -0.2);
        unplaced->move(7, 9);
        unplaced->show();
        QCOMPARE(unplaced->pos(), QPoint(7, 9));
    }

    void showFadesIn()
    {
        QWidget parent;
        parent.show();
        QToast toast(&parent);
        toast.setContent(fixedContent(QSize(50, 20)));
        // Opacity is 0 before any animation runs.
        QCOMPARE(opacity(toast), 0.0);
        toast.StartShowAnimation();
        QVERIFY(toast.isVisible());
        QPropertyAnimation *show = animation(toast, "showAnimation");
        QVERIFY(show);
        QCOMPARE(show->state(), QAbstractAnimation::Running);
        QCOMPARE(show->duration(), 200);
        show->setCurrentTime(100);
        // The fade is linear, so 100 of 200 ms gives 0.5.
        QCOMPARE(opacity(toast), 0.5);
        show->setCurrentTime(200);
        QCOMPARE(opacity(toast), 1.0);
    }

    void durationThenFadeOutThenHide()
    {
        QWidget parent;
        parent.show();
        QToast toast(&parent);
        toast.setContent(fixedContent(QSize(50, 20)));
        toast.setDuration(1);
        toast.StartShowAnimation();
        // This ends the fade-in by hand. QTRY_COMPARE then waits for the hide animation to start
        // on its own.
        animation(toast, "showAnimation")->setCurrentTime(200);

        QPropertyAnimation *hide = animation(toast, "hideAnimation");
        QTRY_COMPARE(hide->state(), QAbstractAnimation::Running);
        QCOMPARE(hide->duration(), 1000);
        hide->setCurrentTime(500);
        QCOMPARE(opacity(toast), 0.5);
        QVERIFY(toast.isVisible());
        hide->setCurrentTime(1000);
        QCOMPARE(opacity(toast), 0.0);
        // The toast hides itself once the 1000 ms fade-out reaches zero opacity.
        QVERIFY(!toast.isVisible());
    }

    void withoutFadeOutHidesAtOnce()
    {
        QWidget parent;
        parent.show();
        QToast toast(&parent);
        toast.setContent(fixedContent(QSize(50, 20)));
        toast.setFadeOut(false);
        toast.setDuration(1);
        toast.show();
        QTRY_VERIFY(!toast.isVisible());
        // With fade-out off, hiding skips the hide animation entirely.
        QCOMPARE(animation(toast, "hideAnimation")->state(), QAbstractAnimation::Stopped);
    }

    void hideTimerIgnoresNonPositive()
    {
        QWidget parent;
        parent.show();
        QToast toast(&parent);
        toast.setFadeOut(false);
        toast.show();
        toast.startHideTimer(0);
        toast.startHideTimer(-5);
        // A zero-delay timer would be a posted call: delivering them all would hide the toast.
        QCoreApplication::sendPostedEvents();
        // Delays of 0 and -5 start no timer, so draining posted events leaves the toast shown. The
        // 1 ms delay below does hide it.
        QVERIFY(toast.isVisible());
        toast.startHideTimer(1);
        QTRY_VERIFY(!toast.isVisible());
    }

    void deleteOnHide()
    {
        QWidget parent;
        parent.show();
        QPointer<QToast> toast = new QToast(&parent);
        QPointer<QWidget> content = fixedContent(QSize(50, 20));
        toast->setContent(content);
        toast->setDeleteOnHide(true);
        toast->show();
        toast->hide();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The toast goes in the first deferred-delete pass. Its content is deleted in a later one,
        // hence the second pass.
        QVERIFY(toast.isNull());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(content.isNull());
    }

    void replacedContentIsDeleted()
    {
        QWidget parent;
        parent.show();
        QToast toast(&parent);
        QPointer<QWidget> first = fixedContent(QSize(50, 20));
        toast.setContent(first);
        toast.setContent(nullptr);
        // setContent(nullptr) is ignored and keeps the current content.
        QCOMPARE(toast.content(), first.data());
        QPointer<QWidget> second = fixedContent(QSize(60, 20));
        toast.setContent(second);
        // Replaced content is unparented at once and deleted later through deferred delete, while
        // the layout holds only the new content.
        QCOMPARE(first->parent(), nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(second->parentWidget(), &toast);
        QCOMPARE(toast.layout()->count(), 1);
    }

    void destroyedWhileFading()
    {
        QWidget parent;
        parent.show();
        auto *toast = new QToast(&parent);
        QPointer<QWidget> content = fixedContent(QSize(50, 20));
        toast->setContent(content);
        toast->StartShowAnimation();
        // Starting the hide while the show is running leaves the hide animation running when the
        // toast is deleted.
        toast->StartHideAnimation();
        QPointer<QPropertyAnimation> show = animation(*toast, "showAnimation");
        QPointer<QPropertyAnimation> hide = animation(*toast, "hideAnimation");
        QCOMPARE(hide->state(), QAbstractAnimation::Running);
        delete toast;
        // The animations outlive the toast only until the event loop comes round, and no longer
        // run: a frame would write to the deleted effect.
        QVERIFY(!show.isNull() && !hide.isNull());
        QCOMPARE(show->state(), QAbstractAnimation::Stopped);
        QCOMPARE(hide->state(), QAbstractAnimation::Stopped);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(show.isNull());
        QVERIFY(hide.isNull());
        // By then the content is gone as well.
        QVERIFY(content.isNull());
    }
};

LUMENO_TEST(QToastTest)
#include "qtoasttest.moc"
