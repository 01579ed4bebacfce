/*
 * Tests the unsaved-edits question the main window asks: the text built from the file names, the
 * mapping from each message-box button (or Escape) to an answer, a prompt set on the window that
 * stands in for the box until it is cleared, and the close guard that decides whether the window
 * closes. The box is modal and blocks, so `askAndAnswer` queues its reply on a zero-delay timer
 * before asking, and the reply runs inside the box's own event loop.
 */
#include "window/mw.h"
#include "window/unsavededitsquestion.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Lets `UnsavedEditsAnswer` be a `QTest` data column and be read back with `QFETCH`.
Q_DECLARE_METATYPE(UnsavedEditsAnswer)

// The question asked before unsaved edits would be dropped: what it says, and what each of its
// answers means to the caller.
class UnsavedEditsQuestionTest : public QObject
{
    Q_OBJECT

    // Answers the message box the window opens, once its loop runs, with the given button (none:
    // Escape).
    static UnsavedEditsAnswer askAndAnswer(MW &window, const QStringList &names,
                                           QMessageBox::StandardButton button, QString *text)
    {
        // Queued before the blocking call, so it fires only once the modal box's loop is running;
        // tying it to `window` drops it if the window goes first.
        QTimer::singleShot(0, &window, [button, text] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // With no modal box up, nothing is clicked and `text` stays empty, so the caller's
            // `contains` check fails.
            if (!box)
                return;
            *text = box->text();
            // `NoButton` stands for pressing Escape rather than clicking a button.
            if (button == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(button)->click();
        });
        return window.askAboutUnsavedEdits(names);
    }

private slots:
    void texts_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << QStringList{"a.png"}
                             << "a.png has unsaved edits. Save them before going on?";
        QTest::newRow("two") << QStringList{"a.png", "b.jpg"}
                             << "2 pictures have unsaved edits: a.png, b.jpg. Save them before going on?";
        // Five names are listed and the other 7 - 5 = 2 are counted as "and 2 more".
        QTest::newRow("seven") << QStringList{"1", "2", "3", "4", "5", "6", "7"}
                               << "7 pictures have unsaved edits: 1, 2, 3, 4, 5, and 2 more. Save "
                                  "them before going on?";
    }
    void texts()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        QCOMPARE(UnsavedEditsQuestion::text(names), text);
    }

    // The window's message box: Save, Discard and Cancel, Escape cancels.
    void dialogAnswers_data()
    {
        // The button is stored as an int and turned back into a `StandardButton` when it is passed
        // to `askAndAnswer`.
        QTest::addColumn<int>("button");
        QTest::addColumn<UnsavedEditsAnswer>("answer");
        QTest::newRow("save") << int(QMessageBox::Save) << UnsavedEditsAnswer::Save;
        QTest::newRow("discard") << int(QMessageBox::Discard) << UnsavedEditsAnswer::Discard;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << UnsavedEditsAnswer::Cancel;
        QTest::newRow("escape") << int(QMessageBox::NoButton) << UnsavedEditsAnswer::Cancel;
    }
    void dialogAnswers()
    {
        QFETCH(int, button);
        QFETCH(UnsavedEditsAnswer, answer);
        ScopedSettings settings;
        MW window;
        QString text;
        QCOMPARE(askAndAnswer(window, {"photo.jpg"}, QMessageBox::StandardButton(button), &text),
                 answer);
        QVERIFY2(text.contains(QStringLiteral("photo.jpg")), qPrintable(text));
    }

    // A prompt given to the window answers instead of the message box, until it is taken back.
    void promptReplacesTheDialog()
    {
        ScopedSettings settings;
        MW window;
        QStringList asked;
        // The prompt records the names it gets, so the check below proves it received the list
        // unchanged.
        window.setUnsavedEditsPrompt([&asked](QWidget *, const QStringList &names) {
            asked = names;
            return UnsavedEditsAnswer::Discard;
        });
        QCOMPARE(window.askAboutUnsavedEdits({"x.png", "y.png"}), UnsavedEditsAnswer::Discard);
        QCOMPARE(asked, (QStringList{"x.png", "y.png"}));
        // An empty function takes the prompt back, so the next question opens the real box again.
        window.setUnsavedEditsPrompt({});
        QString text;
        QCOMPARE(askAndAnswer(window, {"z.png"}, QMessageBox::Cancel, &text),
                 UnsavedEditsAnswer::Cancel);
        QVERIFY(text.contains(QStringLiteral("z.png")));
    }

    // The close guard decides whether the window closes.
    void closeGuardKeepsTheWindowOpen()
    {
        ScopedSettings settings;
        MW window;
        window.showDefault();
        int asked = 0;
        bool allow = false;
        window.setCloseGuard([&] {
            ++asked;
            return allow;
        });
        // Cast so the call goes through `QWidget::close`, which returns false when the close is
        // refused; the guard runs once per attempt, hence the counts 1 and 2.
        QVERIFY(!static_cast<QWidget &>(window).close());
        QVERIFY(window.isVisible());
        QCOMPARE(asked, 1);
        allow = true;
        QVERIFY(static_cast<QWidget &>(window).close());
        QVERIFY(!window.isVisible());
        QCOMPARE(asked, 2);
    }
};

LUMENO_TEST(UnsavedEditsQuestionTest)
#include "unsavededitsquestiontest.moc"
