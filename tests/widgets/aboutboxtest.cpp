#include "common/testregistry.h"
#include "widgets/aboutbox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QTest>

// The About box: what it says for the About command's fields and for missing ones, its icon
// and its Close button, and that it frees itself.
using AboutFields = QMap<int, QString>;

class AboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void standardFieldsSayProductVersionLinksAndYear()
    {
        QWidget parent;
        const QMap<int, QString> fields = standardAboutFields();
        QPointer<AboutBox> box = showAboutBox(&parent, fields, false);
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &parent);
        // The window title is the name field; missingFieldsShrinkTheBox checks the same rule with
        // key 0.
        QCOMPARE(box->windowTitle(), QStringLiteral("Korvane Lumeno"));
        const QString version = QStringLiteral("Version: ") + QCoreApplication::applicationVersion();
        // An empty version would let the comparison pass without checking a version at all, so
        // this must be non-empty.
        QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
        const QString link = QStringLiteral(
            "<a style=\"color: #3399FF;\" href=\"https://www.korvane.example\">"
            "https://www.korvane.example</a>");
        const QString supportLink = QStringLiteral(
            "<a style=\"color: #3399FF;\" href=\"https://www.korvane.example/support\">"
            "https://www.korvane.example/support</a>");
        const QString expected = QStringLiteral("<h3>Korvane Lumeno</h3>") + version
                                 + QStringLiteral("<br><p><b>HomePage</b><br>") + link
                                 + QStringLiteral("</p><p><b>Support</b><br>") + supportLink
                                 + QStringLiteral("</p><br><p>") + fields.value(AboutBox::Copyright)
                                 + QStringLiteral("</p>");
        QCOMPARE(box->text(), expected);
        QVERIFY(box->text().contains(QString::number(QDate::currentDate().year())));
        QVERIFY(!box->iconLabel()->pixmap().isNull());
        QCOMPARE(box->iconLabel()->pixmap().width(), 192);
        QVERIFY(box->isVisible());
        // With a window frame, the Close button stays hidden. isVisibleTo judges this relative to
        // the box, not the screen.
        QVERIFY(!box->closeButton()->isVisibleTo(box));

        box->close();
        // close() only schedules deletion. Delivering the posted DeferredDelete events frees the
        // box, after which the QPointer reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
    }

    void missingFieldsShrinkTheBox_data()
    {
        QTest::addColumn<AboutFields>("fields");
        QTest::addColumn<QString>("text");
        // With no name, the heading falls back to "About". The two breaks around the link section
        // stay even when it is empty.
        QTest::newRow("empty") << AboutFields() << "<h3>About</h3><br><br>";
        QTest::newRow("name only") << AboutFields{{0, "N"}} << "<h3>N</h3><br><br>";
        QTest::newRow("support only") << AboutFields{{3, "S"}}
                                      << "<h3>About</h3><br><p><b>Support</b><br>S</p><br>";
        QTest::newRow("copyright only") << AboutFields{{4, "C"}}
                                        << "<h3>About</h3><br><br><p>C</p>";
    }
    void missingFieldsShrinkTheBox()
    {
        QFETCH(AboutFields, fields);
        QFETCH(QString, text);
        AboutBox box(fields, false, nullptr);
        QCOMPARE(box.text(), text);
        // The title is the raw name field. So an absent name gives an empty title, while the
        // heading still reads "About".
        QCOMPARE(box.windowTitle(), fields.value(0));
    }

    void emptyBoxHasNoIconAndHiddenClose()
    {
        AboutBox box({}, false, nullptr);
        box.show();
        // An empty field map gives no icon, and with a frame the Close button is hidden.
        QVERIFY(!box.iconLabel()->isVisible());
        QVERIFY(!box.closeButton()->isVisible());
        QAbstractButton *close = box.closeButton();
        QVERIFY(close);
    }

    void framelessKeepsItsCloseButton()
    {
        AboutBox box({{0, "N"}}, true, nullptr);
        // The box deletes itself on close by default, which would destroy this stack object when
        // the click closes it.
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.show();
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(box.closeButton()->isVisible());
        // Without a frame the Close button is shown, and clicking it hides the box.
        QTest::mouseClick(box.closeButton(), Qt::LeftButton);
        QVERIFY(!box.isVisible());
    }

    void captionsReplaceTheParagraphHeadings()
    {
        QWidget parent;
        // The third map replaces headings key by key. Key 2 gets "Web". Key 3 has no entry and
        // gets an empty bold heading instead of the default "Support".
        QPointer<AboutBox> box = showAboutBoxWithLabels(&parent, {{2, "H"}, {3, "S"}},
                                                        {{2, "Web"}});
        QCOMPARE(box->text(),
                 QStringLiteral("<h3>About</h3><br><p><b>Web</b><br>H</p><p><b></b><br>S</p><br>"));
        QVERIFY(!box->closeButton()->isVisibleTo(box));
    }
};

LUMENO_TEST(AboutBoxTest)
#include "aboutboxtest.moc"
