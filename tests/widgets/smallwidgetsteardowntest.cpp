/*
 * Builds a window full of small custom widgets, starts their animations, timers, dialogs and
 * popups, then deletes the window mid-flight and checks that nothing is left behind. The first
 * test counts QApplication::allWidgets before and after, flushing DeferredDelete both times, so
 * widgets the event loop deletes later are counted too. The second covers top-level popups with no
 * parent and a toast that deletes itself once its time runs out.
 */
#include "widgets/arrowpopupwidget.h"
#include "widgets/busyspinner.h"
#include "widgets/checkboxwordwrap.h"
#include "widgets/clickablelabel.h"
#include "widgets/iqswitchbutton.h"
#include "widgets/qcontinuesslider.h"
#include "widgets/qdoubleslider.h"
#include "widgets/qhistogramwidget.h"
#include "widgets/qtoast.h"
#include "widgets/qwaitingdialog.h"
#include "widgets/rsdoublevalidator.h"
#include "widgets/rsintvalidator.h"
#include "common/testregistry.h"
#include "widgets/trianglepopupwidget.h"
#include "common/widgetinput.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

// Windows are destroyed while their small widgets are busy: animating, timing out, fading.
class SmallWidgetsTeardownTest : public QObject
{
    Q_OBJECT

private slots:
    void windowWithEveryWidgetDestroysCleanly()
    {
        // Flushes deferred deletes left by earlier tests, so the baseline counts only live
        // widgets.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype widgetsBefore = QApplication::allWidgets().size();
        auto *window = new QWidget;
        window->resize(640, 480);
        auto *layout = new QVBoxLayout(window);

        auto *intSlider = new QContinuesSlider(window);
        intSlider->setRange(0, 100);
        layout->addWidget(intSlider);
        auto *doubleSlider = new QDoubleSlider(window);
        doubleSlider->setRange(0.25, 4.0);
        layout->addWidget(doubleSlider);
        auto *histogram = new QHistogramWidget(window);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        histogram->setImage(picture);
        layout->addWidget(histogram);
        layout->addWidget(new ClickableLabel(QStringLiteral("Bookmarks"), window));
        layout->addWidget(new CheckBoxWordWrap(QStringLiteral("A long text that wraps"), window));
        auto *switchButton = new IQSwitchButton(window);
        switchButton->setFixedSize(60, 30);
        switchButton->setAnimation(true);
        layout->addWidget(switchButton);
        auto *spinner = new BusySpinner(window);
        spinner->startAnimation();
        layout->addWidget(spinner);
        auto *edit = new QLineEdit(window);
        edit->setValidator(new RSIntValidator(1, 100, edit));
        layout->addWidget(edit);
        auto *decimal = new QLineEdit(window);
        // This validator is parented to the window rather than to its edit; it goes with the
        // window either way.
        decimal->setValidator(new RSDoubleValidator(0.0, 10.0, 2, window));
        layout->addWidget(decimal);

        auto *waiting = new QWaitingDialog(window);
        auto *toast = new QToast(window);
        toast->setContent(new QLabel(QStringLiteral("Copied")));
        toast->setDuration(5);
        toast->resetPosition();
        auto *triangle = new TrianglePopupWidget(QPoint(300, 300), QSize(120, 40), QRect(0, 0, 640, 480), window);
        triangle->addWidget(new QLabel(QStringLiteral("Ratio")));

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        waiting->show();
        toast->StartShowAnimation();
        triangle->show();
        // Pressing the switch starts its animation, set on just above, so the teardown meets it
        // running.
        WidgetInput::press(switchButton, QPoint(5, 5));
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Title"), QStringLiteral("Message"),
                                    window->mapToGlobal(QPoint(100, 100)), 20, true, true, window);
        QVERIFY(ArrowPopupWidget::isShown());
        // The widgets are torn down in the middle of their animations and timers.
        QTest::qWait(40);

        // QPointer observes the toast's destruction without keeping it alive.
        QPointer<QToast> toastAlive = toast;
        delete window;
        // The popup, shown with the window as its parent, must no longer be shown once the window
        // is deleted.
        QVERIFY(!ArrowPopupWidget::isShown());
        QVERIFY(toastAlive.isNull());
        // What the widgets handed to the event loop to delete goes now; after that no widget of
        // the window is left, so no timer or animation of one can fire later.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
        // Called while no popup is shown; it must cope with that.
        ArrowPopupWidget::closeCurrent();
    }

    void loosePopupsAndToastDestroyCleanly()
    {
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("First"), QString(), centre, 0, true, false, nullptr);
        // The second popup becomes the current one; the first stays open until it is closed below.
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Second"), QString(), centre, 1, true, false, nullptr);
        auto *toast = new QToast(nullptr);
        // With deleteOnHide and no fade-out, the toast deletes itself once its duration ends,
        // which QTRY_VERIFY waits for.
        toast->setDeleteOnHide(true);
        toast->setContent(new QLabel(QStringLiteral("Done")));
        toast->setDuration(1);
        toast->setFadeOut(false);
        QPointer<QToast> alive = toast;
        toast->show();
        QTRY_VERIFY(alive.isNull());
        ArrowPopupWidget::closeCurrent();
        // The first popup is no longer current; it goes with a close like any window.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<ArrowPopupWidget *>(widget))
                widget->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Taken after the deletions are flushed; no ArrowPopupWidget may remain among the
        // top-level widgets.
        const auto remaining = QApplication::topLevelWidgets();
        for (QWidget *widget : remaining)
            QVERIFY(!qobject_cast<ArrowPopupWidget *>(widget));
    }
};

LUMENO_TEST(SmallWidgetsTeardownTest)
#include "smallwidgetsteardowntest.moc"
