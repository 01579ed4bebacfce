#include "common/testregistry.h"
#include "widgets/messageboxtitlefit.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

// A message box shown while the filter is installed is wide enough for its title beside a title
// bar's icon and buttons, however short its text; a box with a long text keeps its own width.
class MessageBoxTitleFitTest : public QObject
{
    Q_OBJECT

private slots:
    void boxesAreAsWideAsTheirTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("short question under a longer title") << "Delete permanently" << "Delete item permanently?";
        QTest::newRow("German") << "Endgültig löschen" << "Element endgültig löschen?";
        QTest::newRow("title changed while open") << "Unsaved edits" << "Save?";
        QTest::newRow("long text") << "Go to" << QString(QStringLiteral("a very long line of text ").repeated(6));
    }
    void boxesAreAsWideAsTheirTitles()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        MessageBoxTitleFit fit;
        qApp->installEventFilter(&fit);
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const int wanted = MessageBoxTitleFit::widthForTitle(&box);
        QFontMetrics bold(box.font());
        QVERIFY(wanted > bold.horizontalAdvance(title));
        QVERIFY2(box.width() >= wanted, qPrintable(QStringLiteral("%1 < %2").arg(box.width()).arg(wanted)));
        if (QTest::currentDataTag() == QLatin1String("title changed while open")) {
            box.hide();
            box.setWindowTitle(QStringLiteral("A much longer title than the first one was"));
            box.show();
            QVERIFY(box.width() >= MessageBoxTitleFit::widthForTitle(&box));
        }
        qApp->removeEventFilter(&fit);
    }

    // Without it Qt makes the same box narrower than its title needs: the fault it mends.
    void qtAloneLeavesTheTitleNoRoom()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Delete permanently"),
                        QStringLiteral("Delete item permanently?"), QMessageBox::Yes | QMessageBox::No);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.width() < MessageBoxTitleFit::widthForTitle(&box));
    }
};

LUMENO_TEST(MessageBoxTitleFitTest)
#include "messageboxtitlefittest.moc"
