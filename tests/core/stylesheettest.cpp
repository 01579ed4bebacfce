/*
 * Tests the StyleSheet code that turns a .qss template with %name% placeholders into the
 * application style sheet. decodeTemplate reads the template bytes as Latin-1 up to the first NUL.
 * fill substitutes colours from a ThemeColors scheme and a window colour, and tintedWindowColor
 * derives a shade from that window colour. The tests expect qApp's sheet to change once a
 * ScopedSettings store is created or given a scheme. The real template is then parsed by Qt while
 * warnings are caught, and a widget tree whose names and properties match the selectors is
 * polished so its palettes can be compared with the scheme. The template path and qApp's sheet are
 * global, so cleanup resets both after each test.
 */
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "core/stylesheet.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace {

QString sourceTemplatePath()
{
    // QFINDTESTDATA resolves the path relative to the test sources, so these tests read the
    // repository template rather than the resource copy that cleanup restores.
    return QFINDTESTDATA("../../src/resources/styles/style-template.qss");
}

// The scheme read when the colours file has no entries.
ThemeColors defaultScheme()
{
    // Builds the 12 base colours from their default names, and themeColorsFromBase derives the
    // full scheme from them. The expected values in fillReplacesEachPlaceholder_data come from
    // this scheme.
    std::array<QColor, 12> base;
    for (size_t i = 0; i < base.size(); ++i)
        base[i] = QColor(QLatin1String(themeBaseColors()[i].defaultName));
    return themeColorsFromBase(base);
}

QSet<QString> placeholdersIn(const QString &text)
{
    QSet<QString> names;
    // Matches a percent sign, an identifier that starts with a letter or underscore, and a closing
    // percent sign. Percent values such as "62%)" in a filled sheet therefore do not count. The
    // expression is static, so it is compiled once.
    static const QRegularExpression placeholder(QStringLiteral("%[A-Za-z_][A-Za-z0-9_]*%"));
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        names.insert(match.captured());
    return names;
}

// Collects the warnings Qt prints while a style sheet is parsed and applied.
class WarningCatcher
{
public:
    // Qt's message handler is a plain function pointer with no context, so the state lives in
    // static members. The previous handler is kept so messages still reach it and the destructor
    // can put it back.
    WarningCatcher() { s_previous = qInstallMessageHandler(&WarningCatcher::handle); }
    ~WarningCatcher()
    {
        qInstallMessageHandler(s_previous);
        // The static list outlives the object, so it is cleared here and the next catcher starts
        // empty.
        s_messages.clear();
    }
    QStringList messages() const { return s_messages; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Only warnings and critical messages are kept; the style test scans them for "Could not
        // parse".
        if (type == QtWarningMsg || type == QtCriticalMsg)
            s_messages << message;
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_messages;
};

template<typename T>
T *add(QLayout *layout, const QString &accessibleName = {})
{
    // Adding the widget to a layout already installed on a widget reparents it there, so the
    // tree's root ends up owning it.
    auto *widget = new T;
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    layout->addWidget(widget);
    return widget;
}

// Widgets of the kinds the program uses, carrying the accessible names and properties that the
// style sheet selects.
struct StyledTree {
    // Every widget is parented, directly or through layouts, under root. Destroying root frees the
    // whole tree, and the raw pointers below are valid only while it lives.
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    QPushButton *button = nullptr;
    QPushButton *pressedButton = nullptr;
    QLabel *messageLabel = nullptr;
    QLabel *shortcutLabel = nullptr;
    QFrame *optionsGroup = nullptr;
    QWidget *topbar = nullptr;

    StyledTree()
    {
        auto *layout = new QVBoxLayout(root.get());
        auto *menuBar = new QMenuBar(root.get());
        QMenu *menu = menuBar->addMenu(QStringLiteral("File"));
        menu->addAction(QStringLiteral("Open"));
        menu->addSeparator();
        // A separator and a disabled action give the menu those states to be styled and painted.
        menu->addAction(QStringLiteral("Quit"))->setEnabled(false);
        layout->setMenuBar(menuBar);

        button = add<QPushButton>(layout, QStringLiteral("Button"));
        button->setText(QStringLiteral("OK"));
        pressedButton = add<QPushButton>(layout, QStringLiteral("ButtonSetLeft"));
        // The pressed, checked and highlighted properties exercise the property selectors
        // alongside the accessible-name selectors.
        pressedButton->setProperty("pressed", true);
        add<QPushButton>(layout, QStringLiteral("ButtonSetRight"))->setProperty("checked", true);
        add<QWidget>(layout, QStringLiteral("PanelButton"))->setProperty("pressed", false);
        add<QWidget>(layout, QStringLiteral("ButtonSmall"));
        add<QWidget>(layout, QStringLiteral("PlacesPanelButton"))->setProperty("checked", true);
        add<QWidget>(layout, QStringLiteral("BookmarksItem"))->setProperty("highlighted", true);
        topbar = add<QWidget>(layout, QStringLiteral("FolderViewPanel"));
        add<QWidget>(layout, QStringLiteral("FolderViewContents"));

        auto *message = add<QWidget>(layout, QStringLiteral("FloatingMessage"));
        // The label sits inside the FloatingMessage widget, so rules written for that name reach
        // it. The test checks its text colour and bold font.
        messageLabel = new QLabel(QStringLiteral("Saved"), message);
        (new QVBoxLayout(message))->addWidget(messageLabel);

        auto *menuItem = add<QWidget>(layout, QStringLiteral("MenuItem"));
        auto *rowLayout = new QHBoxLayout(menuItem);
        add<QLabel>(rowLayout, QStringLiteral("MenuItemText"))->setText(QStringLiteral("Rotate"));
        // A shortcut label inside a MenuItem row. The test expects the text colour with an alpha
        // of about 158.
        shortcutLabel = add<QLabel>(rowLayout, QStringLiteral("MenuItemShortcutLabel"));
        shortcutLabel->setText(QStringLiteral("Ctrl+R"));

        optionsGroup = add<QFrame>(layout, QStringLiteral("StyledOptionsGroup"));
        auto *groupLayout = new QVBoxLayout(optionsGroup);
        // One checked and one disabled check box inside StyledOptionsGroup, so both indicator
        // states get styled and painted.
        add<QCheckBox>(groupLayout)->setChecked(true);
        add<QCheckBox>(groupLayout)->setEnabled(false);
        add<QWidget>(layout, QStringLiteral("SettingsBottomWidget"));

        add<QLineEdit>(layout)->setText(QStringLiteral("name"));
        add<QSpinBox>(layout);
        add<QDoubleSpinBox>(layout);
        add<QComboBox>(layout)->addItems({QStringLiteral("1:1"), QStringLiteral("4:3")});
        add<QSlider>(layout, QStringLiteral("FolderViewSlider"))->setOrientation(Qt::Horizontal);
        add<QGroupBox>(layout)->setTitle(QStringLiteral("Crop"));

        auto *splitter = add<QSplitter>(layout, QStringLiteral("FolderViewSplitter"));
        splitter->addWidget(new QLabel(QStringLiteral("left")));
        splitter->addWidget(new QLabel(QStringLiteral("right")));

        auto *model = new QStandardItemModel(root.get());
        auto *parent = new QStandardItem(QStringLiteral("home"));
        parent->appendRow(new QStandardItem(QStringLiteral("pictures")));
        model->appendRow(parent);
        model->appendRow(new QStandardItem(QStringLiteral("media")));
        auto *tree = add<QTreeView>(layout);
        tree->setModel(model);
        // Expanding the tree makes branch indicators paint during grab, so the branch images named
        // in the sheet are loaded.
        tree->expandAll();

        auto *table = add<QTableWidget>(layout);
        table->setRowCount(2);
        table->setColumnCount(2);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Width")));

        auto *scroll = add<QScrollArea>(layout);
        auto *big = new QWidget;
        // Content of 2000×2000 inside a fixed 100×100 area forces both scroll bars to appear, so
        // the QScrollBar rules are applied.
        big->setMinimumSize(2000, 2000);
        scroll->setWidget(big);
        scroll->setFixedSize(100, 100);
    }
};

void polishAll(QWidget *root)
{
    // Style sheet rules take effect when a widget is polished. The widget is shown first, each
    // descendant is polished explicitly, and pending events are delivered before grab paints the
    // tree.
    root->show();
    root->ensurePolished();
    for (QWidget *child : root->findChildren<QWidget *>())
        child->ensurePolished();
    QCoreApplication::processEvents();
    root->grab(); // paints everything once, branch images and indicators included
}

} // namespace

class StyleSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Puts back the resource template and clears the application sheet, so a path or sheet set
        // by one test does not reach the next.
        StyleSheet::setTemplatePath(QStringLiteral(":/res/styles/style-template.qss"));
        qApp->setStyleSheet(QString());
    }

    void templateUsesTheExpectedPlaceholders()
    {
        QFile file(sourceTemplatePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QSet<QString> expected = {
            "%icontheme%", "%button%", "%button_hover%", "%button_pressed%", "%panel_button%",
            "%panel_button_hover%", "%panel_button_pressed%", "%widget%", "%widget_border%", "%folderview%",
            "%folderview_topbar%", "%folderview_hc%", "%folderview_hc2%", "%accent%", "%text_hc2%",
            "%text_hc%", "%text%", "%text_secondary_rgba%", "%overlay_text%", "%system_window_tinted%",
            "%folderview_button_hover%", "%folderview_button_pressed%", "%accent_hover_rgba%",
            "%overlay_rgba%", "%topbar_border_rgba%", "%contextmenu_border_radius%"};
        // The template is decoded first, so only the text before any NUL counts. Set equality
        // fails on a placeholder that was added as well as on one that was removed.
        QCOMPARE(placeholdersIn(StyleSheet::decodeTemplate(file.readAll())), expected);
    }

    void fillReplacesEachPlaceholder_data()
    {
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("expected");

        // Default scheme (dark, #252525 widgets) on a desktop window of #303030.
        QTest::newRow("icontheme") << "%icontheme%" << "light";
        QTest::newRow("button") << "%button%" << "#3a3a3a";
        QTest::newRow("panel_button_hover") << "%panel_button_hover%" << "#3e3e3e";
        QTest::newRow("widget") << "%widget%" << "#252525";
        QTest::newRow("widget_border") << "%widget_border%" << "#272727";
        QTest::newRow("folderview_hc2") << "%folderview_hc2%" << "#3d3d3d";
        QTest::newRow("accent") << "%accent%" << "#4f6a91";
        // fill also knows names the template does not use, such as input_field_focus, overlay,
        // icons and scrollbar.
        QTest::newRow("input_field_focus") << "%input_field_focus%" << "#4f6a91";
        QTest::newRow("overlay") << "%overlay%" << "#1a1a1a";
        QTest::newRow("icons") << "%icons%" << "#a4a4a4";
        QTest::newRow("text") << "%text%" << "#a4a4a4";
        // The rgba forms write the alpha as a percentage after the three colour channels.
        QTest::newRow("text_secondary_rgba") << "%text_secondary_rgba%" << "rgba(164,164,164,62%)";
        QTest::newRow("overlay_text") << "%overlay_text%" << "#d2d2d2";
        QTest::newRow("scrollbar") << "%scrollbar%" << "#5e5e5e";
        // Derived from the window colour #303030 passed to fill, not from the scheme. Its value of
        // 48 is below the threshold, so it rises by 16 to 64, giving #404040.
        QTest::newRow("system_window_tinted") << "%system_window_tinted%" << "#404040";
        QTest::newRow("folderview_button_hover") << "%folderview_button_hover%" << "#3d3d3d";
        QTest::newRow("folderview_button_pressed") << "%folderview_button_pressed%" << "#303030";
        QTest::newRow("accent_hover_rgba") << "%accent_hover_rgba%" << "rgba(79,106,145,65%)";
        QTest::newRow("overlay_rgba") << "%overlay_rgba%" << "rgba(26,26,26,90%)";
        // When the top bar and widget colours match, a solid colour is written. When they differ
        // (next test), translucent black is written instead.
        QTest::newRow("topbar border, same colours") << "%topbar_border_rgba%" << "#242424";
        QTest::newRow("contextmenu_border_radius") << "%contextmenu_border_radius%" << "0px";
        // Matching is case-sensitive, and an unknown name is left verbatim in the output.
        QTest::newRow("names are case-sensitive") << "%Button%" << "%Button%";
        QTest::newRow("unknown name stays") << "%shadow%" << "%shadow%";
    }

    void fillReplacesEachPlaceholder()
    {
        QFETCH(QString, placeholder);
        QFETCH(QString, expected);

        const ThemeColors colors = defaultScheme();
        // Wrapping the placeholder in a rule also checks that the text around it is left
        // untouched.
        const QString text = "a{b:" + placeholder + ";}";
        QCOMPARE(StyleSheet::fill(text, colors, QColor("#303030")), "a{b:" + expected + ";}");
    }

    void topbarBorderWhenColoursDiffer()
    {
        const ThemeColors colors = ThemePresets::colors(3); // #262626 below a #373737 top bar
        QCOMPARE(StyleSheet::fill("%topbar_border_rgba%", colors, Qt::black), QString("rgba(0,0,0,14%)"));
    }

    void invalidColoursAreWrittenAsBlack()
    {
        // Per the test's name, preset 0 leaves these colours invalid. fill writes them as #000000,
        // while the rgba form keeps its own 90% alpha.
        const ThemeColors colors = ThemePresets::colors(0);
        QCOMPARE(StyleSheet::fill("%overlay_text%|%overlay_rgba%", colors, Qt::black),
                 QString("#000000|rgba(0,0,0,90%)"));
    }

    void tintedWindowColour_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("expected");

        // The threshold lies between HSV values 114 and 115. At 114 or below, the value rises by
        // 16 (114→130, 0→16). From 115 up, it falls by 16 (115→99, 255→239). Hue and saturation
        // are kept: value 200 becomes 184.
        QTest::newRow("dark grey, value 114") << QColor(114, 114, 114) << QColor(130, 130, 130);
        QTest::newRow("light grey, value 115") << QColor(115, 115, 115) << QColor(99, 99, 99);
        QTest::newRow("white") << QColor(Qt::white) << QColor(239, 239, 239);
        QTest::newRow("black") << QColor(Qt::black) << QColor(16, 16, 16);
        QTest::newRow("blue keeps its hue") << QColor::fromHsv(220, 100, 200) << QColor::fromHsv(220, 100, 184);
    }

    void tintedWindowColour()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, expected);
        const QColor tinted = StyleSheet::tintedWindowColor(window);
        // name() ignores alpha, so the next check separately requires a fully opaque result.
        QCOMPARE(tinted.name(), expected.name());
        QCOMPARE(tinted.alpha(), 255);
    }

    void decodeStopsAtNulAndReadsLatin1()
    {
        // \xe9 is é in Latin-1, which the expected UTF-8 literal spells out. Everything after the
        // embedded NUL, including %text%, must be dropped.
        static const char bytes[] = "QLabel { color: red; } /* caf\xe9 */\0QLabel { color: %text%; }";
        // Subtracting 1 removes only the terminating NUL and keeps the embedded one. A QByteArray
        // built from the bare pointer would stop at the embedded NUL.
        const QByteArray data(bytes, sizeof(bytes) - 1);
        const QString text = StyleSheet::decodeTemplate(data);
        QCOMPARE(text, QString::fromUtf8("QLabel { color: red; } /* caf\xc3\xa9 */"));
        // Input without a NUL is decoded whole.
        QCOMPARE(StyleSheet::decodeTemplate(QByteArray("a{}")), QString("a{}"));
    }

    void filledTemplateParsesAndStylesWidgets_data()
    {
        QTest::addColumn<int>("preset");
        // -2 loads the scheme from the colours file instead of setting a preset. 99 gives a scheme
        // with no valid colours, so the sheet must still parse with invalid values written out.
        QTest::newRow("colours file defaults") << -2;
        QTest::newRow("desktop palette") << 0;
        QTest::newRow("light preset") << 1;
        QTest::newRow("dark preset") << 4;
        QTest::newRow("no valid colours") << 99;
    }

    void filledTemplateParsesAndStylesWidgets()
    {
        QFETCH(int, preset);

        // Uses the real template so Qt parses every rule in it.
        StyleSheet::setTemplatePath(sourceTemplatePath());
        ScopedSettings store;
        if (preset != -2)
            store->setColorScheme(ThemePresets::colors(preset));
        else
            store->loadStylesheet();
        // A reference into the store's scheme, valid only while the store lives.
        const ThemeColors &colors = store->colorScheme();

        const QString sheet = qApp->styleSheet();
        QVERIFY(sheet.contains(QLatin1String("QScrollBar")));
        // No placeholder may survive filling; on failure, the message lists the leftovers.
        QVERIFY2(placeholdersIn(sheet).isEmpty(), qPrintable(placeholdersIn(sheet).values().join(' ')));
        // Every row, light preset included, expects the light icon set path.
        QVERIFY(sheet.contains(QLatin1String(":/res/icons/light/other/collapsed.png")));

        // Created before the widgets are built, because Qt parses and applies the sheet as they
        // are polished. A fill value that breaks the syntax shows up as a "Could not parse"
        // warning.
        WarningCatcher catcher;
        StyledTree tree;
        polishAll(tree.root.get());
        for (const QString &message : catcher.messages())
            QVERIFY2(!message.contains(QLatin1String("Could not parse")), qPrintable(message));

        // The selectors reach the widgets that carry the names and properties.
        QCOMPARE(tree.button->palette().color(QPalette::ButtonText).name(), colors.text_hc.name());
        QCOMPARE(tree.pressedButton->palette().color(QPalette::ButtonText).name(), colors.text.name());
        QCOMPARE(tree.messageLabel->palette().color(QPalette::WindowText).name(), colors.text_hc.name());
        QCOMPARE(tree.messageLabel->font().bold(), true);
        const QColor secondary = tree.shortcutLabel->palette().color(QPalette::WindowText);
        QCOMPARE(secondary.name(), colors.text.name());
        // Allows a difference of 1 for rounding when a percentage alpha becomes an 8-bit channel.
        QVERIFY2(qAbs(secondary.alpha() - 158) <= 1, qPrintable(QString::number(secondary.alpha())));
        // This colour comes from the default palette's window colour through tintedWindowColor,
        // not from the scheme.
        QCOMPARE(tree.optionsGroup->palette().color(QPalette::Window).name(),
                 StyleSheet::tintedWindowColor(QPalette().color(QPalette::Window)).name());
        QCOMPARE(tree.topbar->palette().color(QPalette::Window).name(), colors.folderview_topbar.name());
    }

    void missingTemplateKeepsTheCurrentSheet()
    {
        QTemporaryDir dir;
        // A path inside a fresh empty directory, so the template file does not exist.
        StyleSheet::setTemplatePath(dir.filePath("absent.qss"));
        qApp->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        ScopedSettings store;
        store->setColorScheme(ThemePresets::colors(1));
        // With the template missing, reading the scheme leaves the red sheet in place, and apply
        // reports failure.
        store->readColorScheme();
        QCOMPARE(qApp->styleSheet(), QString("QLabel { color: red; }"));
        QVERIFY(!StyleSheet::apply(store->colorScheme()));
    }

    void templateIsReadUpToTheFirstNul()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("template.qss");
        static const char bytes[] = "QLabel { color: %text%; }\0QLabel { color: %accent%; }";
        // The file holds an embedded NUL, so only the first rule is kept. Creating the store alone
        // applies the default scheme, whose text colour #a4a4a4 matches the text row of
        // fillReplacesEachPlaceholder_data.
        QVERIFY(Fixtures::writeFile(path, QByteArray(bytes, sizeof(bytes) - 1)));
        StyleSheet::setTemplatePath(path);
        ScopedSettings store;
        QCOMPARE(qApp->styleSheet(), QString("QLabel { color: #a4a4a4; }"));
    }
};

LUMENO_TEST(StyleSheetTest)
#include "stylesheettest.moc"
