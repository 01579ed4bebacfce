/*
 * Checks QWaitingDialog, a modal, frameless sub-window that paints a rounded, translucent
 * background around a BusySpinner. The parent-only constructor uses a white spinner and a
 * half-transparent dark grey background; the other constructor takes both colours. Escape is
 * swallowed, so the dialog cannot be dismissed from the keyboard.
 */
#include "widgets/busyspinner.h"
#include "common/fixtures.h"
#include "widgets/qwaitingdialog.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

class QWaitingDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsRunningIndicator()
    {
        QWidget parent;
        QWaitingDialog dialog(&parent);
        BusySpinner *spinner = dialog.spinner();
        QVERIFY(spinner);
        QCOMPARE(spinner->objectName(), QStringLiteral("progressIndictor"));
        QVERIFY(spinner->isAnimated());
        QCOMPARE(spinner->color(), QColor(Qt::white));
        QCOMPARE(spinner->minimumSize(), QSize(80, 80));
        QCOMPARE(spinner->maximumSize(), QSize(80, 80));
        QCOMPARE(dialog.background(), QColor(34, 34, 34, 128));
        QVERIFY(dialog.isModal());
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(dialog.windowType(), Qt::SubWindow);
        // The 104 x 104 dialog leaves 24 pixels around the fixed 80 x 80 spinner.
        QCOMPARE(dialog.size(), QSize(104, 104));
    }

    void takesGivenColours()
    {
        QWaitingDialog dialog(QColor(10, 20, 30), Qt::red, nullptr);
        QCOMPARE(dialog.background(), QColor(10, 20, 30));
        QCOMPARE(dialog.spinner()->color(), QColor(Qt::red));
    }

    void escapeDoesNotDismiss()
    {
        QWidget parent;
        parent.resize(300, 300);
        auto *dialog = new QWaitingDialog(&parent);
        parent.show();
        dialog->show();
        // Waiting until the parent is exposed makes the visibility check after the key press
        // meaningful.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QSignalSpy rejected(dialog, &QDialog::rejected);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &escape);
        QCOMPARE(rejected.count(), 0);
        QVERIFY(dialog->isVisible());

        // An ordinary dialog would have closed.
        QDialog plain(&parent);
        plain.show();
        QSignalSpy plainRejected(&plain, &QDialog::rejected);
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&plain, &again);
        // A plain QDialog under the same parent does reject on Escape, which shows the key press
        // reaches dialogs.
        QCOMPARE(plainRejected.count(), 1);
    }

    void paintsRoundedBackground()
    {
        QWaitingDialog dialog(QColor(200, 0, 0), Qt::white, nullptr);
        const QImage image = Fixtures::rendered(dialog);
        // The corner pixel is fully transparent because the background is rounded. Pixel (52, 3),
        // near the top middle, already carries the background colour.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(52, 3), QColor(200, 0, 0));
    }
};

LUMENO_TEST(QWaitingDialogTest)
#include "qwaitingdialogtest.moc"
