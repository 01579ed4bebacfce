#include "window/iqguidedialog.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The guide dialog: its ways out, its title bar, and a "do not show again" choice that the
// opener reads and the dialog itself keeps nowhere.
class IQGuideDialogTest : public QObject
{
    Q_OBJECT

    // Every file under the store's folders with its size, to see that nothing was written.
    static QStringList filesUnder(const QString &root)
    {
        QStringList found;
        const QFileInfoList entries = QDir(root).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (entry.isDir())
                found += filesUnder(entry.filePath());
            else
                found += entry.filePath() + QLatin1Char(':') + QString::number(entry.size());
        }
        return found;
    }

private slots:
    void formAndTitleBar()
    {
        IQGuideDialog dialog(nullptr);
        QCOMPARE(dialog.windowFlags(),
                 Qt::WindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint));
        QCOMPARE(dialog.windowTitle(), QString());
        auto *check = dialog.findChild<QCheckBox *>(QStringLiteral("showAgainChckButn"));
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("okButn"));
        QVERIFY(check && button);
        // Without a catalogue the translation ids show.
        QCOMPARE(check->text(), QStringLiteral("IDS_AC_DONTSHOWAGAIN"));
        QCOMPARE(button->text(), QStringLiteral("IDS_AC_CLOSE"));
        // The page area is empty and sits above the button row.
        auto *page = dialog.findChild<QLayout *>(QStringLiteral("webLayout"));
        QVERIFY(page);
        QCOMPARE(page->count(), 0);
        QCOMPARE(dialog.layout()->indexOf(page), 0);
    }

    void waysOut_data()
    {
        QTest::addColumn<bool>("pressButton");
        QTest::addColumn<int>("result");
        QTest::newRow("close button accepts") << true << int(QDialog::Accepted);
        QTest::newRow("Escape rejects") << false << int(QDialog::Rejected);
    }

    void waysOut()
    {
        QFETCH(bool, pressButton);
        QFETCH(int, result);
        IQGuideDialog dialog(nullptr);
        QTimer::singleShot(0, &dialog, [&dialog, pressButton] {
            if (pressButton)
                dialog.findChild<QPushButton *>(QStringLiteral("okButn"))->click();
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(dialog.exec(), result);
    }

    // The choice is read back by the opener, whichever way the dialog was left, and ticking it
    // writes nothing anywhere.
    void dontShowAgainChoice_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::newRow("ticked") << true;
        QTest::newRow("left alone") << false;
    }

    void dontShowAgainChoice()
    {
        QFETCH(bool, tick);
        ScopedSettings settings;
        settings->sync();
        const QStringList before = filesUnder(settings.root());
        IQGuideDialog dialog(nullptr);
        QVERIFY(!dialog.dontShowAgain());
        QTimer::singleShot(0, &dialog, [&dialog, tick] {
            if (tick)
                dialog.findChild<QCheckBox *>(QStringLiteral("showAgainChckButn"))->click();
            dialog.findChild<QPushButton *>(QStringLiteral("okButn"))->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.dontShowAgain(), tick);
        settings->sync();
        QCOMPARE(filesUnder(settings.root()), before);
    }
};

LUMENO_TEST(IQGuideDialogTest)

#include "iqguidedialogtest.moc"
