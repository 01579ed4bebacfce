#include "window/transferprogressdialog.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// The window of a running copy or move: it waits for its delay and for any question to close
// before it shows, says what was done and which name is in hand, and its Cancel asks once for
// the transfer to stop while the window stays.
class TransferProgressDialogTest : public QObject
{
    Q_OBJECT

    static QString labelText(const QDialog &dialog, const char *name)
    {
        const auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("(no label %1)").arg(QLatin1String(name));
    }

private slots:
    void texts_data()
    {
        QTest::addColumn<TransferProgressDialog::Kind>("kind");
        QTest::addColumn<int>("items");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("done");
        QTest::newRow("copy, at the start")
            << TransferProgressDialog::Kind::Copy << 0 << qint64(0) << "/a/b/first.png" << "Copying"
            << "Copying first.png" << QStringLiteral("0 items done (\u20680 bytes\u2069)");
        QTest::newRow("move, part-way")
            << TransferProgressDialog::Kind::Move << 12 << qint64(3) * 1024 * 1024 << "/a/2023.05 Trip/x.jpg"
            << "Moving" << "Moving x.jpg" << QStringLiteral("12 items done (\u20683.0 MiB\u2069)");
    }
    void texts()
    {
        QFETCH(TransferProgressDialog::Kind, kind);
        QFETCH(int, items);
        QFETCH(qint64, bytes);
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(QString, current);
        QFETCH(QString, done);
        QLocale::setDefault(QLocale::c());
        TransferProgressDialog dialog(kind, nullptr);
        dialog.setProgress(items, bytes, path);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(labelText(dialog, "currentLabel"), current);
        QCOMPARE(labelText(dialog, "doneLabel"), done);
    }

    // Reports that come faster than the refresh interval change the texts once per interval,
    // and the last one always reaches the window.
    void textsFollowAtMostOncePerInterval()
    {
        QLocale::setDefault(QLocale::c());
        TransferProgressDialog dialog(TransferProgressDialog::Kind::Copy, nullptr);
        auto *timer = dialog.findChild<QTimer *>(QStringLiteral("refreshTimer"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), dialog.refreshInterval());
        QVERIFY(dialog.refreshInterval() >= 20 && dialog.refreshInterval() <= 250);
        QVERIFY(!timer->isActive());
        dialog.setProgress(1, 10, QStringLiteral("/a/first.png"));
        QCOMPARE(labelText(dialog, "currentLabel"), QStringLiteral("Copying first.png"));
        for (int i = 2; i <= 50; ++i)
            dialog.setProgress(i, 10 * i, QStringLiteral("/a/%1.png").arg(i));
        QCOMPARE(labelText(dialog, "currentLabel"), QStringLiteral("Copying first.png"));
        QCOMPARE(labelText(dialog, "doneLabel"), QStringLiteral("1 items done (\u206810 bytes\u2069)"));
        QVERIFY(timer->isActive());
        QSignalSpy refreshes(timer, &QTimer::timeout);
        QTRY_COMPARE(labelText(dialog, "currentLabel"), QStringLiteral("Copying 50.png"));
        QCOMPARE(labelText(dialog, "doneLabel"), QStringLiteral("50 items done (\u2068500 bytes\u2069)"));
        QCOMPARE(refreshes.count(), 1);
        // With nothing new, the timer comes to rest.
        QTRY_VERIFY(!timer->isActive());
    }

    // A name too long for the window is shortened in its middle, keeping its start and its
    // end; the whole name stays in the tooltip.
    void longNameIsShortened()
    {
        TransferProgressDialog dialog(TransferProgressDialog::Kind::Copy, nullptr);
        const QString name = QStringLiteral("start-") + QString(400, QLatin1Char('m')) + QStringLiteral("-end.png");
        dialog.setProgress(1, 10, QStringLiteral("/x/") + name);
        dialog.show();
        const auto *label = dialog.findChild<QLabel *>(QStringLiteral("currentLabel"));
        QTRY_VERIFY(label->isVisible());
        QVERIFY(label->text().contains(QStringLiteral("start-")));
        QVERIFY(label->text().endsWith(QStringLiteral("-end.png")));
        QVERIFY(label->text().size() < name.size());
        QVERIFY(dialog.width() < 2000);
        QCOMPARE(label->toolTip(), name);
    }

    // The window shows only after its delay, and not while a question is up.
    void showsAfterTheDelayAndNotOverAQuestion()
    {
        QWidget parent;
        parent.show();
        TransferProgressDialog dialog(TransferProgressDialog::Kind::Copy, &parent);
        QVERIFY(dialog.showDelay() >= 300 && dialog.showDelay() <= 1000);
        QVERIFY(!dialog.isModal());
        auto question = std::make_unique<QDialog>(&parent);
        question->setModal(true);
        question->show();
        QCOMPARE(QApplication::activeModalWidget(), question.get());

        auto *timer = dialog.findChild<QTimer *>(QStringLiteral("showTimer"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), dialog.showDelay());
        QSignalSpy delays(timer, &QTimer::timeout);
        dialog.start();
        QVERIFY(dialog.isShowPending());
        QVERIFY(!dialog.isVisible());
        QTRY_VERIFY(delays.count() >= 1);
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.isShowPending());

        question.reset();
        QTRY_VERIFY(dialog.isVisible());
    }

    // Cancel, Escape and closing the window ask once for the transfer to stop; the window says
    // it is stopping and stays until its owner closes it.
    void cancelAsksOnceAndStays_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close") << "close";
    }
    void cancelAsksOnceAndStays()
    {
        QFETCH(QString, how);
        TransferProgressDialog dialog(TransferProgressDialog::Kind::Move, nullptr);
        QSignalSpy cancels(&dialog, &TransferProgressDialog::cancelRequested);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"));
        const auto *stopping = dialog.findChild<QLabel *>(QStringLiteral("stoppingLabel"));
        QVERIFY(!stopping->isVisible());
        for (int i = 0; i < 2; ++i) {
            if (how == QLatin1String("button"))
                button->click();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        }
        QCOMPARE(cancels.count(), 1);
        QVERIFY(dialog.isCancelRequested());
        QVERIFY(dialog.isVisible());
        QVERIFY(!button->isEnabled());
        QVERIFY(stopping->isVisible());
        QCOMPARE(stopping->text(), TransferProgressDialog::stoppingText());
    }
};

LUMENO_TEST(TransferProgressDialogTest)
#include "transferprogressdialogtest.moc"
