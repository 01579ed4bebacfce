/*
 * Checks that StyledComboBox does not act on navigation or letter keys but hands them to its
 * parent, and that the icon set with setIconPath is painted in the theme's icon colour near the
 * right edge. Each test holds a ScopedSettings for its whole run. The painting test writes a
 * colour scheme through it whose icon colour is a distinctive magenta, so the icon's pixels can be
 * found in a grab.
 */
#include "common/scopedsettings.h"
#include "widgets/styledcombobox.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Where the icon colour shows in what the box paints.
QRect inkOfColour(const QImage &image, QColor colour)
{
    // The empty rect unions into the first matching pixel, so the result is the bounding box of
    // all matches, or empty when none match.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops alpha, so only the RGB value has to match.
            if ((image.pixel(x, y) & 0xffffff) == (colour.rgb() & 0xffffff))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class StyledComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void keysGoToTheParent_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<quint32>("keycode");
        QTest::newRow("Down") << int(Qt::Key_Down) << 116u;
        QTest::newRow("Up") << int(Qt::Key_Up) << 111u;
        QTest::newRow("End") << int(Qt::Key_End) << 115u;
        QTest::newRow("letter") << int(Qt::Key_B) << 56u;
    }
    void keysGoToTheParent()
    {
        QFETCH(int, qtKey);
        QFETCH(quint32, keycode);
        ScopedSettings settings;
        WidgetInput::KeyRecorder parent;
        auto *box = new StyledComboBox(&parent);
        box->addItems({QStringLiteral("Free"), QStringLiteral("Bravo"), QStringLiteral("4:3")});
        box->setCurrentIndex(1);
        WidgetInput::key(box, qtKey, Qt::NoModifier, keycode);
        // The current index is unchanged, and the parent recorded exactly this one key.
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(parent.keys, QList<int>{qtKey});
    }

    void drawsTheTintedIconAtTheRightEdge()
    {
        ScopedSettings settings;
        ThemeColors colours = ThemePresets::colors(1);
        colours.icons = QColor(250, 0, 250);
        settings->setColorScheme(colours);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("arrow.png"));
        QImage picture(8, 6, QImage::Format_ARGB32);
        // A white picture, so any magenta pixels must come from the tint.
        picture.fill(Qt::white);
        QVERIFY(picture.save(path));

        StyledComboBox box;
        box.resize(120, 30);
        QCOMPARE(inkOfColour(box.grab().toImage(), colours.icons), QRect());
        // For the 120x30 box and the 8x6 picture the formula below gives x = 119 - 8 - 7 = 104 and
        // y = (30 - 6) / 2 = 12.
        box.setIconPath(path);
        // x = (width - 1) - pixmap width - 7, y = (height - pixmap height) / 2
        QCOMPARE(inkOfColour(box.grab().toImage(), colours.icons), QRect(104, 12, 8, 6));

        // A path that cannot be loaded draws no icon, replacing the earlier one.
        box.setIconPath(QStringLiteral("/no/such/arrow.png"));
        QCOMPARE(inkOfColour(box.grab().toImage(), colours.icons), QRect());
    }
};

LUMENO_TEST(StyledComboBoxTest)
#include "styledcomboboxtest.moc"
