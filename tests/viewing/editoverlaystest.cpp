/*
 * Checks the rename box and the save confirmation box that float over a FloatingWidgetContainer.
 * Each test builds its own ScopedSettings, a container usually sized 800 by 600 and the overlay as
 * the container's child, then drives the overlay with key events sent straight to it, with
 * QPushButtons found by object name, or with a WidgetInput click on the close IconButton. For the
 * rename box the tests check which part of a name is selected, which names Return refuses and how
 * the reason clears, what Escape, Cancel and close leave in the box, that keys it does not handle
 * stay unaccepted, and that showing centres the box and gives it the focus. For the save box they
 * check that each button emits only its own signal without hiding, and that the box keeps to the
 * bottom centre.
 */
#include "viewing/overlays/renameoverlay.h"
#include "viewing/overlays/saveconfirmoverlay.h"
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/iconbutton.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Sends a key press with no modifier at once, without the event loop, and returns whether the
// event came back accepted; the tests read false as the key being left to the view.
bool sendKey(QWidget *widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

} // namespace

class EditOverlaysTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected selection is everything before the last dot, so only the final extension is
    // left out; with no dot, or with the only dot at the start, nothing is selected.
    void baseNameIsSelected_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("selected");
        QTest::newRow("one dot") << "photo.jpg" << "photo";
        QTest::newRow("two dots") << "photo.final.jpg" << "photo.final";
        QTest::newRow("archive") << "archive.tar.gz" << "archive.tar";
        QTest::newRow("no dot") << "README" << "";
        QTest::newRow("hidden file") << ".bashrc" << "";
    }
    void baseNameIsSelected()
    {
        QFETCH(QString, name);
        QFETCH(QString, selected);
        // Declared before the widgets, so it is destroyed after them.
        ScopedSettings settings;
        FloatingWidgetContainer view;
        view.resize(800, 600);
        RenameOverlay overlay(&view);
        overlay.setName(name);
        // setName alone already selects the base name, before the box is shown.
        QCOMPARE(overlay.lineEdit()->selectedText(), selected);
        // Showing selects the base name again, whatever the user left selected.
        overlay.lineEdit()->selectAll();
        overlay.show();
        QCOMPARE(overlay.lineEdit()->selectedText(), selected);
        // selectAll leaves the caret at the end, so with an empty selection the caret must also
        // have been put back at the start.
        if (selected.isEmpty())
            QCOMPARE(overlay.lineEdit()->cursorPosition(), 0);
    }

    // Names that cannot name a file in the same folder stay in the box with the reason.
    void refusedNames_data()
    {
        // refused tells whether refusalReason should give a non-empty reason for the name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << "new name.jpg" << false;
        // Non-ASCII letters are accepted like any others.
        QTest::newRow("unicode") << QString::fromUtf8("fötö 写真.jpg") << false;
        QTest::newRow("leading dot") << ".hidden.jpg" << false;
        // Three dots is neither . nor .. and so names a file.
        QTest::newRow("three dots") << "..." << false;
        // 251 ASCII letters and the four of .jpg make 255 bytes, the longest accepted.
        QTest::newRow("255 bytes") << QString(251, 'a') + ".jpg" << false;
        QTest::newRow("parent folder") << "../x.jpg" << true;
        QTest::newRow("absolute path") << "/tmp/x.jpg" << true;
        QTest::newRow("sub folder") << "sub/x.jpg" << true;
        QTest::newRow("trailing slash") << "x/" << true;
        QTest::newRow("dot") << "." << true;
        QTest::newRow("dot dot") << ".." << true;
        // QChar(0) is joined in by concatenation, since a string literal would end at the NUL.
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b.jpg") << true;
        // One letter more, 256 bytes, is refused.
        QTest::newRow("256 bytes") << QString(252, 'a') + ".jpg" << true;
        // 86 characters of three bytes each: 258 bytes in 86 characters.
        QTest::newRow("long in bytes only") << QString(86, QChar(0x5199)) << true;
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        ScopedSettings settings;
        FloatingWidgetContainer view;
        view.resize(800, 600);
        RenameOverlay overlay(&view);
        // The box starts from a valid name and is shown before the spy is made, so only the Return
        // below can be counted.
        overlay.setName(QStringLiteral("photo.jpg"));
        overlay.show();
        QSignalSpy requested(&overlay, &RenameOverlay::renameRequested);
        overlay.lineEdit()->setText(name);
        // Return must be accepted whether the name is refused or not.
        QVERIFY(sendKey(&overlay, Qt::Key_Return));

        // The static refusalReason is the same check Return applies: an empty reason means the
        // name passes.
        QCOMPARE(RenameOverlay::refusalReason(name).isEmpty(), !refused);
        if (refused) {
            QCOMPARE(requested.size(), 0);
            QVERIFY(!overlay.isHidden());
            // The box shows exactly the text refusalReason gives for the typed name.
            QCOMPARE(overlay.refusalText(), RenameOverlay::refusalReason(name));
            QVERIFY(!overlay.refusalText().isEmpty());
            // Typing again takes the reason away.
            QTest::keyClick(overlay.lineEdit(), Qt::Key_Backspace);
            QVERIFY(overlay.refusalText().isEmpty());
        } else {
            QCOMPARE(requested.size(), 1);
            // The signal's first argument carries the typed name unchanged.
            QCOMPARE(requested.first().first().toString(), name);
            QVERIFY(overlay.isHidden());
        }
    }

    // An empty name is neither renamed nor refused: Enter and the OK button both leave the box
    // open with no reason shown.
    void enterWithAnEmptyNameDoesNothing()
    {
        ScopedSettings settings;
        FloatingWidgetContainer view;
        view.resize(800, 600);
        RenameOverlay overlay(&view);
        overlay.setName(QStringLiteral("photo.jpg"));
        overlay.show();
        QSignalSpy requested(&overlay, &RenameOverlay::renameRequested);
        overlay.lineEdit()->clear();
        // The keypad Enter is sent here, and its acceptance is not checked.
        sendKey(&overlay, Qt::Key_Enter);
        overlay.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        QCOMPARE(requested.size(), 0);
        QVERIFY(!overlay.isHidden());
        QVERIFY(overlay.refusalText().isEmpty());
    }

    // Escape and Cancel put back the name last given; the close button only hides the box.
    void cancelPutsBackTheCurrentName_data()
    {
        // how picks the way out of the box; textAfter is what the line edit holds once it is
        // hidden.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("Escape") << "escape" << "photo.jpg";
        QTest::newRow("Cancel button") << "cancel" << "photo.jpg";
        QTest::newRow("close button") << "close" << "edited.jpg";
    }
    void cancelPutsBackTheCurrentName()
    {
        QFETCH(QString, how);
        QFETCH(QString, textAfter);
        ScopedSettings settings;
        FloatingWidgetContainer view;
        view.resize(800, 600);
        RenameOverlay overlay(&view);
        // Two names are given so that Escape or Cancel must restore the later one, photo.jpg, and
        // not the first.
        overlay.setName(QStringLiteral("first.jpg"));
        overlay.setName(QStringLiteral("photo.jpg"));
        overlay.show();
        QSignalSpy requested(&overlay, &RenameOverlay::renameRequested);
        overlay.lineEdit()->setText(QStringLiteral("edited.jpg"));
        // The close button is an IconButton rather than a QPushButton, so it is clicked through
        // WidgetInput at a point inside it.
        if (how == "escape")
            QVERIFY(sendKey(&overlay, Qt::Key_Escape));
        else if (how == "cancel")
            overlay.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        else
            WidgetInput::click(overlay.findChild<IconButton *>(QStringLiteral("closeButton")), QPointF(16, 16));
        QVERIFY(overlay.isHidden());
        // None of the three ways out emits renameRequested, not even with the text edited.
        QCOMPARE(requested.size(), 0);
        QCOMPARE(overlay.lineEdit()->text(), textAfter);
    }

    // The view keeps its default size and the box is never shown; Right and A must still come back
    // unaccepted.
    void otherKeysGoOnToTheView()
    {
        ScopedSettings settings;
        FloatingWidgetContainer view;
        RenameOverlay overlay(&view);
        QVERIFY(!sendKey(&overlay, Qt::Key_Right));
        QVERIFY(!sendKey(&overlay, Qt::Key_A));
    }

    void renameBoxTakesTheFocusFromTheView()
    {
        ScopedSettings settings;
        FloatingWidgetContainer view;
        view.resize(800, 600);
        RenameOverlay overlay(&view);
        overlay.setName(QStringLiteral("photo.jpg"));
        // The view must be the active window before the box is shown, or the focus could not move
        // into it.
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        overlay.show();
        // Showing centres the box in the 800 by 600 view, each half of the spare room rounded down
        // by integer division.
        QCOMPARE(overlay.pos(), QPoint((800 - overlay.width()) / 2, (600 - overlay.height()) / 2));
        // The focus moves once the event loop turns.
        QCoreApplication::sendPostedEvents();
        // QTRY_COMPARE keeps polling with the event loop running, in case the focus arrives later
        // still.
        QTRY_COMPARE(QApplication::focusWidget(), overlay.lineEdit());
        overlay.hide();
        // Once hidden, the focus must be outside the box; a null focus widget passes as well.
        QVERIFY(!overlay.isAncestorOf(QApplication::focusWidget()));
    }

    void saveBoxButtonsReportAndStay_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("signal"); // 0 save, 1 save as, 2 discard
        QTest::newRow("Save") << "saveButton" << 0;
        QTest::newRow("Save as") << "saveAsButton" << 1;
        QTest::newRow("Discard") << "discardButton" << 2;
    }
    // The row's signal number picks which of the three spies must count exactly one; the other two
    // must stay at zero.
    void saveBoxButtonsReportAndStay()
    {
        QFETCH(QString, button);
        QFETCH(int, signal);
        ScopedSettings settings;
        FloatingWidgetContainer view;
        view.resize(800, 600);
        SaveConfirmOverlay overlay(&view);
        // A new save box starts hidden.
        QVERIFY(overlay.isHidden());
        overlay.show();
        QSignalSpy save(&overlay, &SaveConfirmOverlay::saveClicked);
        QSignalSpy saveAs(&overlay, &SaveConfirmOverlay::saveAsClicked);
        QSignalSpy discard(&overlay, &SaveConfirmOverlay::discardClicked);
        overlay.findChild<QPushButton *>(button)->click();
        QCOMPARE(save.size(), signal == 0 ? 1 : 0);
        QCOMPARE(saveAs.size(), signal == 1 ? 1 : 0);
        QCOMPARE(discard.size(), signal == 2 ? 1 : 0);
        // Clicking a button reports it but does not hide the box.
        QVERIFY(!overlay.isHidden());
    }

    void saveBoxStaysAtTheBottomCentre()
    {
        ScopedSettings settings;
        FloatingWidgetContainer view;
        view.resize(800, 600);
        SaveConfirmOverlay overlay(&view);
        // 35 pixels is the gap between the bottom of the box and that of the view; a box 300 by 50
        // in 800 by 600 goes to (250, 515).
        const auto bottomCentre = [&] {
            return QPoint((view.width() - overlay.width()) / 2, view.height() - overlay.height() - 35);
        };
        // The box is placed as soon as it is made, before it is shown.
        QCOMPARE(overlay.pos(), bottomCentre());
        // A settings change notification must leave it where it is.
        settings->sendChangeNotification();
        QCOMPARE(overlay.pos(), bottomCentre());
        view.show();
        // Resizing the view once it is shown moves the box to the new bottom centre.
        view.resize(640, 480);
        QCOMPARE(overlay.pos(), bottomCentre());

        overlay.show();
        // The close button hides the save box as well.
        WidgetInput::click(overlay.findChild<IconButton *>(QStringLiteral("closeButton")), QPointF(16, 16));
        QVERIFY(overlay.isHidden());
    }
};

LUMENO_TEST(EditOverlaysTest)
#include "editoverlaystest.moc"
