/*
 * Checks that CheckBoxWordWrap keeps its text in a child QLabel rather than in the button itself,
 * that a click on either the label or the indicator toggles it exactly once, and that its size
 * hint grows taller when a narrow width forces the text to wrap. Each test builds its own box. The
 * click and wrap tests place it in a shown window so that real geometry and mouse routing apply.
 */
#include "widgets/checkboxwordwrap.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Long enough to fit on one line only at a large width, so narrowing the box must break it into
// several lines.
const QString longText = QStringLiteral(
    "Show the folders of the current folder in the grid before its files, so that whole trees can be browsed "
    "from one page without opening the tree at the side");
}

class CheckBoxWordWrapTest : public QObject
{
    Q_OBJECT

private slots:
    void textLivesInTheLabel()
    {
        CheckBoxWordWrap box(QStringLiteral("Short"), nullptr);
        QCOMPARE(box.text(), QStringLiteral("Short"));
        QCOMPARE(box.property("text").toString(), QStringLiteral("Short"));
        // The QAbstractButton text stays empty, so only the label carries the text, whether it is
        // read through text() or through the "text" property.
        QVERIFY(box.QAbstractButton::text().isEmpty());
        QVERIFY(box.property("wordwrap").toBool());

        box.setProperty("text", QStringLiteral("Other"));
        box.setProperty("wordwrap", false);
        auto *label = box.findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Other"));
        QVERIFY(!label->wordWrap());
        QVERIFY(!box.wordWrap());

        QStyleOptionButton option;
        option.initFrom(&box);
        // The label is indented by the style's indicator width plus five pixels, so its text
        // starts to the right of the check indicator.
        QCOMPARE(label->indent(), box.style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, &box) + 5);
        QCOMPARE(box.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(box.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    }

    void clickingTextOrIndicatorTogglesOnce()
    {
        QWidget window;
        auto *box = new CheckBoxWordWrap(QStringLiteral("Loop at the end of the folder"), &window);
        box->setGeometry(0, 0, 300, 30);
        window.resize(300, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy toggled(box, &QAbstractButton::toggled);

        // The text, well right of the indicator.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
        // The spy count shows that the click on the label toggled the box once, not zero times or
        // twice.
        QVERIFY(box->isChecked());
        QCOMPARE(toggled.count(), 1);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
        QVERIFY(!box->isChecked());
        QCOMPARE(toggled.count(), 2);

        // The indicator.
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, indicator.center());
        QVERIFY(box->isChecked());
        QCOMPARE(toggled.count(), 3);
        // After the release the button must not be left in its pressed state.
        QVERIFY(!box->isDown());
    }

    void narrowingWrapsAndGrowsHint()
    {
        QWidget window;
        auto *box = new CheckBoxWordWrap(longText, &window);
        window.resize(1700, 400);
        box->setGeometry(0, 0, 1600, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int wide = box->sizeHint().height();
        // At 1600 pixels the text fits on one line, so the hint is exactly one font line high.
        QCOMPARE(wide, box->fontMetrics().height());

        box->setGeometry(0, 0, 160, 30);
        const int narrow = box->sizeHint().height();
        // At 160 pixels the text wraps into more than two lines; on failure the message prints
        // both heights.
        QVERIFY2(narrow > 2 * wide, qPrintable(QStringLiteral("%1 vs %2").arg(narrow).arg(wide)));
    }
};

LUMENO_TEST(CheckBoxWordWrapTest)
#include "checkboxwordwraptest.moc"
