/*
 * Tests the dialog that asks whether to replace or merge an existing destination. It checks the
 * title and question for each mode, the result that each button, Escape or closing the window
 * gives with one item or several, and the tab order of the buttons. The answering tests run the
 * dialog modally through runModal, read back getResult(), and compare its yes, all and cancel
 * fields one by one.
 */
#include "window/filereplacedialog.h"
#include "common/testregistry.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Lets FileReplaceResult serve as a column type for QFETCH.
Q_DECLARE_METATYPE(FileReplaceResult)

namespace {

// Runs the dialog modally and lets the action answer it once the dialog's loop runs.
template <typename Action>
FileReplaceResult runModal(FileReplaceDialog &dialog, Action action)
{
    // A zero-delay timer fires only after exec() has started its event loop, so the action answers
    // the dialog while it is shown; with the dialog as context, the call is dropped if the dialog
    // is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, action] { action(dialog); });
    // Blocks until the action accepts, rejects or closes the dialog.
    dialog.exec();
    return dialog.getResult();
}

// The widget that Tab moves to: the next one in the focus chain that takes Tab focus.
QWidget *nextTabStop(QWidget *from)
{
    QWidget *next = from->nextInFocusChain();
    // The loop stops on coming back to the start, so a chain with no other Tab stop returns the
    // start widget instead of looping forever.
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

class FileReplaceDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void modeTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::newRow("0 file exists") << 0 << "File already exists" << "Replace destination file?";
        // Mode 1 is a folder meeting a folder, so the question asks about merging.
        QTest::newRow("1 folder exists") << 1 << "Directory already exists" << "Merge directories?";
        QTest::newRow("2 folder in the way") << 2 << "Destination already exists"
                                             << "There is a folder with that name. Replace?";
        QTest::newRow("3 file in the way") << 3 << "Destination already exists"
                                           << "There is a file with that name. Replace?";
        // Values outside 0..3 get the same texts as mode 2, the folder in the way.
        QTest::newRow("4 unknown") << 4 << "Destination already exists"
                                   << "There is a folder with that name. Replace?";
        QTest::newRow("-1 unknown") << -1 << "Destination already exists"
                                    << "There is a folder with that name. Replace?";
    }
    void modeTexts()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, question);
        FileReplaceDialog dialog;
        dialog.setSource(QStringLiteral("/a/photo.jpg"));
        dialog.setDestination(QStringLiteral("/b/photo.jpg"));
        dialog.setMode(mode);
        QCOMPARE(dialog.windowTitle(), title);
        // The labels are found by object name, so these lookups depend on the names set in the
        // dialog.
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), question);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("srcLabel"))->text(), QStringLiteral("/a/photo.jpg"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("dstLabel"))->text(), QStringLiteral("/b/photo.jpg"));
    }

    // Every button with and without several items and with the box ticked or not.
    void answers_data()
    {
        QTest::addColumn<QString>("button"); // empty: Escape
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<FileReplaceResult>("result");

        for (bool multiple : {false, true}) {
            for (bool ticked : {false, true}) {
                const QByteArray suffix = QByteArray(multiple ? ", several" : ", one")
                                          + (ticked ? ", ticked" : "");
                // A hidden box cannot be ticked by the user: one item never applies to all.
                const bool all = multiple && ticked;
                // Yes and No both carry the all flag, and only their yes field differs.
                QTest::newRow("Yes" + suffix) << "yesButton" << multiple << ticked << FileReplaceResult{true, all, false};
                QTest::newRow("No" + suffix) << "noButton" << multiple << ticked << FileReplaceResult{false, all, false};
                QTest::newRow("Cancel" + suffix) << "cancelButton" << multiple << ticked
                                                 << FileReplaceResult{false, false, true};
                // Escape sets no field at all, which sets it apart from Cancel.
                QTest::newRow("Escape" + suffix) << "" << multiple << ticked << FileReplaceResult{false, false, false};
            }
        }
    }
    void answers()
    {
        QFETCH(QString, button);
        QFETCH(bool, multiple);
        QFETCH(bool, ticked);
        QFETCH(FileReplaceResult, result);

        FileReplaceDialog dialog;
        dialog.setModal(true);
        dialog.setMode(0);
        dialog.setMulti(multiple);
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("applyAllCheckBox"));
        // The apply-to-all box is shown only when several items are being handled.
        QCOMPARE(box->isHidden(), !multiple);
        box->setChecked(ticked);

        const FileReplaceResult got = runModal(dialog, [button](FileReplaceDialog &shown) {
            if (button.isEmpty())
                QTest::keyClick(&shown, Qt::Key_Escape);
            else
                shown.findChild<QPushButton *>(button)->click();
        });
        // Every answer closes the dialog.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(got.yes, result.yes);
        QCOMPARE(got.all, result.all);
        QCOMPARE(got.cancel, result.cancel);
    }

    void closingTheWindowSetsNothing()
    {
        FileReplaceDialog dialog;
        dialog.setMulti(true);
        dialog.findChild<QCheckBox *>(QStringLiteral("applyAllCheckBox"))->setChecked(true);
        // Closing the window, like Escape, leaves all three fields false, even with several items
        // and the box ticked.
        const FileReplaceResult got = runModal(dialog, [](FileReplaceDialog &shown) { shown.close(); });
        QVERIFY(!got.yes);
        QVERIFY(!got.all);
        QVERIFY(!got.cancel);
    }

    void tabOrderStartsWithYes()
    {
        FileReplaceDialog dialog;
        auto *yes = dialog.findChild<QPushButton *>(QStringLiteral("yesButton"));
        auto *no = dialog.findChild<QPushButton *>(QStringLiteral("noButton"));
        auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"));
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("applyAllCheckBox"));
        // Yes comes first and the box comes last, and Tab from the box wraps back to Yes.
        QCOMPARE(nextTabStop(yes), no);
        QCOMPARE(nextTabStop(no), cancel);
        QCOMPARE(nextTabStop(cancel), box);
        QCOMPARE(nextTabStop(box), yes);
    }
};

LUMENO_TEST(FileReplaceDialogTest)
#include "filereplacedialogtest.moc"
