/*
 * Checks how a full ThemeColors record is derived from twelve base colours (themeColorsFromBase),
 * the numbered presets from ThemePresets::colors, and the settings store that reads and saves the
 * colours file. The helpers build base arrays in the order of themeBaseColors(): the defaults,
 * optionally with one key replaced. Derived colours depend on whether the widget colour counts as
 * dark. The rows show a value of 114 is dark and 115 light. A dark scheme raises the button colour
 * by 21 and a light scheme lowers it by 42. Tests that change the application palette take their
 * colours and then restore the saved palette before comparing anything.
 */
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "core/themecolors.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QSettings>
#include <QTest>

namespace {

// A neutral grey with equal red, green and blue.
QColor grey(int value)
{
    return QColor(value, value, value);
}

// Element i comes from entry i of themeBaseColors(), so the array follows the file's key order.
std::array<QColor, 12> defaultBase()
{
    std::array<QColor, 12> base;
    for (size_t i = 0; i < base.size(); ++i)
        base[i] = QColor(QLatin1String(themeBaseColors()[i].defaultName));
    return base;
}

// Base colours in file order with one of them replaced.
std::array<QColor, 12> baseWith(const char *key, const QColor &color)
{
    std::array<QColor, 12> base = defaultBase();
    for (size_t i = 0; i < base.size(); ++i) {
        // A key that no entry has leaves every default in place.
        if (qstrcmp(themeBaseColors()[i].key, key) == 0)
            base[i] = color;
    }
    return base;
}

} // namespace

class ThemeColorsTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecordIsInvalid()
    {
        // A default-built record has no colours set; each field is an invalid QColor.
        const ThemeColors colors;
        QVERIFY(!colors.background.isValid());
        QVERIFY(!colors.button.isValid());
        QVERIFY(!colors.input_field_focus.isValid());
    }

    void darkDefaults()
    {
        // #252525 has value 37: a dark scheme.
        const ThemeColors colors = themeColorsFromBase(defaultBase());
        // Compared through name(), so only the RGB hex counts. 58 is the widget's 37 plus 21.
        QCOMPARE(colors.button.name(), grey(58).name());
        // 48 and 61 are 36 + 12 and 36 + 25, the dark-scheme sums the boundary test writes out.
        QCOMPARE(colors.folderview_hc.name(), grey(48).name());
        QCOMPARE(colors.folderview_hc2.name(), grey(61).name());
        // Hover is six above panel_button (62) and pressed five below it (51).
        QCOMPARE(colors.panel_button.name(), grey(56).name());
        QCOMPARE(colors.panel_button_hover.name(), grey(62).name());
        QCOMPARE(colors.panel_button_pressed.name(), grey(51).name());
        // In a dark scheme, hover takes the second high-contrast folder colour and pressed the
        // first; the light scheme swaps them.
        QCOMPARE(colors.input_field_focus, colors.accent);
        QCOMPARE(colors.folderview_button_hover, colors.folderview_hc2);
        QCOMPARE(colors.folderview_button_pressed, colors.folderview_hc);
        QCOMPARE(colors.text, QColor("#a4a4a4"));
        QCOMPARE(colors.overlay, QColor("#1a1a1a"));
    }

    void lighterAndDarkerPerScheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("lighter");
        QTest::addColumn<int>("factor");

        // Each rule names a derived field, its source field, and whether it is lightened or
        // darkened by a percentage factor, once for each scheme. For example, text_lc is darkened
        // by 115 in a dark scheme and lightened by 130 in a light one.
        const struct {
            const char *field, *from;
            bool darkLighter;
            int darkFactor;
            bool lightLighter;
            int lightFactor;
        } rules[] = {
            {"button_hover", "button", true, 112, false, 106},
            {"button_pressed", "button", false, 112, false, 118},
            {"scrollbar_hover", "scrollbar", true, 120, false, 120},
            {"text_hc", "text", true, 110, false, 104},
            {"text_hc2", "text", true, 118, false, 112},
            {"text_lc", "text", false, 115, true, 130},
            {"text_lc2", "text", false, 160, true, 160},
        };
        for (const auto &rule : rules) {
            QTest::addRow("dark %s", rule.field) << true << rule.field << rule.from << rule.darkLighter << rule.darkFactor;
            QTest::addRow("light %s", rule.field)
                << false << rule.field << rule.from << rule.lightLighter << rule.lightFactor;
        }
    }

    void lighterAndDarkerPerScheme()
    {
        QFETCH(bool, dark);
        QFETCH(QString, field);
        QFETCH(QString, from);
        QFETCH(bool, lighter);
        QFETCH(int, factor);

        // A widget value of 37 makes the scheme dark and 240 makes it light. Text and scrollbar
        // get coloured values, so scaling acts on a non-grey source.
        std::array<QColor, 12> base = baseWith("widget", dark ? grey(37) : grey(240));
        // Indices 2 and 9 stand for text and scrollbar in themeBaseColors() order.
        base[2] = QColor("#5a7d9a"); // text
        base[9] = QColor("#6b4f3a"); // scrollbar
        const ThemeColors colors = themeColorsFromBase(base);
        // Any name not listed falls through to text_lc2, which is the last field in the rule
        // table.
        const auto pick = [&colors](const QString &name) {
            if (name == "button") return colors.button;
            if (name == "button_hover") return colors.button_hover;
            if (name == "button_pressed") return colors.button_pressed;
            if (name == "scrollbar") return colors.scrollbar;
            if (name == "scrollbar_hover") return colors.scrollbar_hover;
            if (name == "text") return colors.text;
            if (name == "text_hc") return colors.text_hc;
            if (name == "text_hc2") return colors.text_hc2;
            if (name == "text_lc") return colors.text_lc;
            return colors.text_lc2;
        };
        const QColor source = pick(from);
        // The derived colour must equal Qt's own lighter or darker of the source at the same
        // factor, exactly.
        QCOMPARE(pick(field), lighter ? source.lighter(factor) : source.darker(factor));
    }

    void darkLightBoundary_data()
    {
        QTest::addColumn<int>("widgetValue");
        QTest::addColumn<int>("buttonValue");
        QTest::addColumn<int>("folderviewHcValue");

        // Dark: 114 + 21 = 135 and folder colour 36 + 12 = 48. Light: 115 - 42 = 73 and 36 - 25 =
        // 11.
        QTest::newRow("value 114 is dark") << 114 << 135 << 36 + 12;
        QTest::newRow("value 115 is light") << 115 << 73 << 36 - 25;
    }

    void darkLightBoundary()
    {
        QFETCH(int, widgetValue);
        QFETCH(int, buttonValue);
        QFETCH(int, folderviewHcValue);

        // A coloured widget keeps its hue and saturation in the derived button colour.
        const QColor widget = QColor::fromHsv(200, 120, widgetValue);
        const ThemeColors colors = themeColorsFromBase(baseWith("widget", widget));
        QCOMPARE(colors.button, QColor::fromHsv(200, 120, buttonValue));
        QCOMPARE(colors.folderview_hc.name(), grey(folderviewHcValue).name());
    }

    void valuesAreClamped_data()
    {
        QTest::addColumn<int>("widgetValue");
        QTest::addColumn<int>("topbarValue");
        QTest::addColumn<int>("panelButton");
        QTest::addColumn<int>("panelButtonHover");
        QTest::addColumn<int>("panelButtonPressed");

        // Components are clamped to 0..255. In the "dark, top bar 235" row, panel_button hits 255
        // and pressed sits five below at 250, so pressed is worked out from the clamped value. In
        // the "light, top bar 50" row, panel_button is 20, hover is 15 lower at 5, and pressed
        // floors at 0.
        QTest::newRow("dark, top bar 250") << 37 << 250 << 255 << 255 << 255;
        QTest::newRow("dark, top bar 235") << 37 << 235 << 255 << 255 << 250;
        QTest::newRow("light, top bar 20") << 240 << 20 << 0 << 0 << 0;
        QTest::newRow("light, top bar 50") << 240 << 50 << 20 << 5 << 0;
    }

    void valuesAreClamped()
    {
        QFETCH(int, widgetValue);
        QFETCH(int, topbarValue);
        QFETCH(int, panelButton);
        QFETCH(int, panelButtonHover);
        QFETCH(int, panelButtonPressed);

        std::array<QColor, 12> base = baseWith("widget", grey(widgetValue));
        base[8] = grey(topbarValue); // folderview_topbar
        const ThemeColors colors = themeColorsFromBase(base);
        QCOMPARE(colors.panel_button.value(), panelButton);
        QCOMPARE(colors.panel_button_hover.value(), panelButtonHover);
        QCOMPARE(colors.panel_button_pressed.value(), panelButtonPressed);
        QVERIFY(colors.panel_button.isValid() && colors.panel_button_hover.isValid());
        // Clamping keeps the colours opaque.
        QCOMPARE(colors.panel_button.alpha(), 255);
    }

    void lightSchemeSwapsFolderButtonColours()
    {
        const ThemeColors colors = themeColorsFromBase(baseWith("widget", grey(200)));
        QCOMPARE(colors.folderview_button_hover, colors.folderview_hc);
        QCOMPARE(colors.folderview_button_pressed, colors.folderview_hc2);
        QCOMPARE(colors.folderview_hc.name(), grey(36 - 25).name());
        QCOMPARE(colors.folderview_hc2.name(), grey(0).name()); // 36 - 45, floored at 0
    }

    void invalidBaseColoursDeriveWithoutFailing()
    {
        // An empty initialiser gives twelve invalid base colours, and deriving from them must
        // still return a record.
        const ThemeColors colors = themeColorsFromBase({});
        QVERIFY(!colors.text.isValid());
        // An invalid QColor reports "#000000" as its name.
        QCOMPARE(colors.text.name(), QString("#000000"));
        // An invalid widget colour counts as value 0: dark.
        QCOMPARE(colors.button.value(), 21);
    }

    void presets_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("scrollbar");
        QTest::addColumn<bool>("dark");

        // Preset 1 is the only light one. Its scrollbar hover is darkened by 120, while the dark
        // presets lighten it by 120, matching the scrollbar_hover rule above.
        QTest::newRow("1") << 1 << "#353535" << "#ffffff" << "#aaaaaa" << false;
        QTest::newRow("2") << 2 << "#b0b0b0" << "#080808" << "#222222" << true;
        QTest::newRow("3") << 3 << "#b4b4b4" << "#252525" << "#4b4b4b" << true;
        QTest::newRow("4") << 4 << "#cdd2d7" << "#232629" << "#42484f" << true;
        QTest::newRow("5") << 5 << "#b0b0b0" << "#080808" << "#222222" << true;
    }

    void presets()
    {
        QFETCH(int, preset);
        QFETCH(QString, text);
        QFETCH(QString, widget);
        QFETCH(QString, scrollbar);
        QFETCH(bool, dark);

        const ThemeColors colors = ThemePresets::colors(preset);
        QCOMPARE(colors.text.name(), text);
        QCOMPARE(colors.widget.name(), widget);
        QCOMPARE(colors.scrollbar.name(), scrollbar);
        QCOMPARE(colors.scrollbar_hover, dark ? colors.scrollbar.lighter(120) : colors.scrollbar.darker(120));
    }

    void presetsTwoAndFiveAreEqual()
    {
        const ThemeColors two = ThemePresets::colors(2);
        const ThemeColors five = ThemePresets::colors(5);
        for (const ThemeBaseColor &entry : themeBaseColors())
            QCOMPARE(two.*entry.field, five.*entry.field);
    }

    void unknownPresetGivesInvalidBaseColours_data()
    {
        QTest::addColumn<int>("preset");
        // Presets are numbered 0 to 5 here, so -1 and 6 lie just outside that range on each side.
        QTest::newRow("-1") << -1;
        QTest::newRow("6") << 6;
    }

    void unknownPresetGivesInvalidBaseColours()
    {
        QFETCH(int, preset);
        const ThemeColors colors = ThemePresets::colors(preset);
        for (const ThemeBaseColor &entry : themeBaseColors())
            QVERIFY2(!(colors.*entry.field).isValid(), entry.key);
    }

    void desktopPresetFollowsThePalette()
    {
        // The palette is restored before any QCOMPARE, because a failing comparison returns from
        // the test and would leave the changed palette for later tests.
        const QPalette saved = QApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::Text, QColor("#102030"));
        palette.setColor(QPalette::Window, QColor("#e0e0e0"));
        palette.setColor(QPalette::Base, QColor("#fafafa"));
        palette.setColor(QPalette::Highlight, QColor::fromHsv(210, 250, 250));
        QApplication::setPalette(palette);
        // Preset 0 reads the application palette. Text feeds text and icons; Window feeds widget,
        // its border and the top bar; Base feeds the folder view; Highlight feeds accent.
        const ThemeColors colors = ThemePresets::colors(0);
        QApplication::setPalette(saved);

        QCOMPARE(colors.text, QColor("#102030"));
        QCOMPARE(colors.icons, QColor("#102030"));
        QCOMPARE(colors.widget, QColor("#e0e0e0"));
        QCOMPARE(colors.widget_border, QColor("#e0e0e0"));
        QCOMPARE(colors.folderview_topbar, QColor("#e0e0e0"));
        QCOMPARE(colors.folderview, QColor("#fafafa"));
        QCOMPARE(colors.accent, QColor::fromHsv(210, 250, 250));
        // The scrollbar is the highlight with saturation lowered by 20 and value by 35: 250
        // becomes 230 and 215.
        QCOMPARE(colors.scrollbar, QColor::fromHsv(210, 230, 215));
        // The palette gives no source for these four, so they stay invalid.
        QVERIFY(!colors.background.isValid());
        QVERIFY(!colors.background_fullscreen.isValid());
        QVERIFY(!colors.overlay.isValid());
        QVERIFY(!colors.overlay_text.isValid());
        // #e0e0e0 is a light window.
        QCOMPARE(colors.button.name(), grey(0xe0 - 42).name());
    }

    void desktopPresetScrollbarStaysInRange()
    {
        const QPalette saved = QApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::Highlight, QColor::fromHsv(10, 255, 255));
        QApplication::setPalette(palette);
        const QColor under = ThemePresets::colors(0).scrollbar;
        // 10 - 20 and 20 - 35 are both negative, so saturation and value both floor at 0. The
        // first colour maps 255, 255 to 235, 220.
        palette.setColor(QPalette::Highlight, QColor::fromHsv(10, 10, 20)); // below zero: floored
        QApplication::setPalette(palette);
        const QColor floored = ThemePresets::colors(0).scrollbar;
        QApplication::setPalette(saved);

        QCOMPARE(under, QColor::fromHsv(10, 235, 220));
        QCOMPARE(floored.value(), 0);
        QCOMPARE(floored.hsvSaturation(), 0);
    }
};

class ColorSchemeStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void noColoursFileGivesDefaults()
    {
        ScopedSettings store;
        // With no colours file, every base key takes its default name, and the button derives to
        // 58 as in darkDefaults.
        const ThemeColors &colors = store->colorScheme();
        for (const ThemeBaseColor &entry : themeBaseColors())
            QCOMPARE((colors.*entry.field).name(), QString(entry.defaultName));
        QCOMPARE(colors.button.name(), grey(58).name());
    }

    void readsHandWrittenColoursFile_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected");

        // Each row writes one widget line next to an accent line. Text is left out, so it keeps
        // its default.
        QTest::newRow("hex") << QByteArray("widget=#dcdcdc") << "#dcdcdc";
        QTest::newRow("upper-case hex") << QByteArray("widget=#DCDCDC") << "#dcdcdc";
        QTest::newRow("colour name") << QByteArray("widget=red") << "#ff0000";
        // A name QColor cannot parse and an empty value both end up as an invalid colour, whose
        // name is "#000000". A key missing from the file falls back to its default instead.
        QTest::newRow("unknown name") << QByteArray("widget=not-a-colour") << "#000000";
        QTest::newRow("empty") << QByteArray("widget=") << "#000000";
    }

    void readsHandWrittenColoursFile()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, expected);

        ScopedSettings store;
        QDir().mkpath(store.root() + "/work");
        QVERIFY(Fixtures::writeFile(store.colorsFilePath(), "[Colors]\n" + line + "\naccent=#102030\n"));
        Settings *settings = store.reopen();
        QCOMPARE(settings->colorScheme().widget.name(), expected);
        QCOMPARE(settings->colorScheme().accent.name(), QString("#102030"));
        QCOMPARE(settings->colorScheme().text.name(), QString("#a4a4a4"));
    }

    void saveAndReadRoundTrip()
    {
        ScopedSettings store;
        const ThemeColors scheme = ThemePresets::colors(4);
        store->setColorScheme(scheme);
        QCOMPARE(store->colorScheme().widget, scheme.widget);
        store->saveColorScheme();
        Settings *settings = store.reopen(); // writes the file, then reads it back

        QSettings file(store.colorsFilePath(), QSettings::IniFormat);
        file.beginGroup("Colors");
        // Only the twelve base keys are saved; derived colours are not written.
        QCOMPARE(file.childKeys().size(), 12);
        for (const ThemeBaseColor &entry : themeBaseColors()) {
            QCOMPARE(file.value(entry.key).toString(), (scheme.*entry.field).name());
            QCOMPARE((settings->colorScheme().*entry.field), (scheme.*entry.field));
        }
        // Derived colours are recomputed after reading and match the preset's own.
        QCOMPARE(settings->colorScheme().panel_button, scheme.panel_button);
        QCOMPARE(settings->colorScheme().text_lc2, scheme.text_lc2);
    }

    void systemSchemeReadsPaletteAndSavesNothing()
    {
        ScopedSettings store;
        QDir().mkpath(store.root() + "/work");
        QVERIFY(Fixtures::writeFile(store.colorsFilePath(), "[Colors]\ntext=#ff0000\n"));
        {
            QSettings options(store.optionsFilePath(), QSettings::IniFormat);
            // The options file asks for the system scheme, so colours come from the palette and
            // not from the colours file.
            options.setValue("useSystemColorScheme", true);
        }
        const QPalette saved = QApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::Text, QColor("#123456"));
        QApplication::setPalette(palette);
        Settings *settings = store.reopen();
        QApplication::setPalette(saved);

        QCOMPARE(settings->colorScheme().text, QColor("#123456"));
        QVERIFY(!settings->colorScheme().background.isValid());
        settings->setColorScheme(ThemePresets::colors(1));
        settings->saveColorScheme();
        // The instance is destroyed before the file is read, so anything written on shut-down is
        // already on disk.
        Settings::destroyInstance();
        QSettings file(store.colorsFilePath(), QSettings::IniFormat);
        // The file keeps only its hand-written key: saving under the system scheme wrote nothing
        // over it.
        QCOMPARE(file.allKeys(), QStringList{"Colors/text"});
        QCOMPARE(file.value("Colors/text").toString(), QString("#ff0000"));
    }

    void colorSchemeReferenceStaysValid()
    {
        ScopedSettings store;
        // The reference is held across both calls. It sees the preset set in place and then the
        // defaults that readColorScheme brings back, because no file was saved.
        const ThemeColors &colors = store->colorScheme();
        store->setColorScheme(ThemePresets::colors(1));
        QCOMPARE(colors.widget, QColor("#ffffff"));
        store->readColorScheme();
        QCOMPARE(colors.widget, QColor("#252525"));
    }
};

LUMENO_TEST(ThemeColorsTest)
LUMENO_TEST(ColorSchemeStoreTest)
#include "themecolorstest.moc"
