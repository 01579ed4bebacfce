/*
 * Checks the main window's menu through a MainMenu built inside a plain widget: which entries
 * updateActions enables for each page, document kind and crop state, how Sort and language entries
 * report a choice and set their check marks, and how captions and shown keys follow the translator
 * and the ActionManager registry. Each test builds its own MenuWindow under ScopedSettings. The
 * ActionManager bindings persist between tests, so init resets them to the built-in ones before
 * each test.
 */
#include "window/mainmenu.h"
#include "core/actioncatalog.h"
#include "core/actionmanager.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// A window with the menu bar in its layout, as the main window has it.
struct MenuWindow {
    QWidget window;
    MainMenu *menu;
    // The menu is parented to the window and its bar is placed in the layout, so the window owns
    // and deletes both when the struct goes out of scope.
    MenuWindow()
        : menu(new MainMenu(&window))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setMenuBar(menu->menuBar());
        window.resize(960, 540);
    }
};

// The entries whose state depends on the page, the document and crop mode, by short name.
QStringList enabledEntries(const MainMenu &menu)
{
    // Fixed order, so a test's expected list compares entry by entry; only the first Sort entry
    // stands for all six, since entryStates checks the rest separately.
    const QList<QPair<QString, QAction *>> entries = {
        {"fit", menu.fitWindowAction}, {"actual", menu.fitOriginalAction}, {"zoomIn", menu.zoomInAction},
        {"zoomOut", menu.zoomOutAction}, {"saveAs", menu.saveAsAction}, {"print", menu.printAction},
        {"info", menu.infoAction}, {"rotateL", menu.rotateLeftAction}, {"rotateR", menu.rotateRightAction},
        {"flipH", menu.flipHAction}, {"flipV", menu.flipVAction}, {"crop", menu.cropAction},
        {"sort", menu.sortActions.at(0)}};
    QStringList result;
    for (const auto &[name, action] : entries) {
        if (action->isEnabled())
            result << name;
    }
    return result;
}

// Gives two of the window's texts German captions, in the window's context only.
class GermanFileMenu : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Any other context or text gets an empty string, which leaves the untranslated caption in
        // place; this keeps the test proving that the menu asks in the "MW" context.
        if (QByteArray(context) != "MW")
            return QString();
        if (QByteArray(sourceText) == "IDS_FILE")
            return QStringLiteral("Datei");
        if (QByteArray(sourceText) == "Open")
            return QStringLiteral("\u00d6ffnen");
        return QString();
    }
    // No catalogue is ever loaded into this translator, and a default QTranslator in that state
    // reports itself empty.
    bool isEmpty() const override { return false; }
};

} // namespace

class MainMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // Bindings changed by one test, as in storedBindingsShowBesideTheEntries, would otherwise
    // change the keys shown in the next.
    void init() { ActionManager::init()->resetDefaults(); }

    void entryStates_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<DocumentKind>("kind");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<QStringList>("enabled");

        // Rows name pages by number: 0 is the viewer page and 1 the folder page, where only
        // sorting is on, whatever the kind and crop mode.
        const QStringList edits = {"rotateL", "rotateR", "flipH", "flipV"};
        const QStringList all = QStringList{"fit", "actual", "zoomIn", "zoomOut", "saveAs", "print", "info"} + edits
                                + QStringList{"crop"};
        using K = DocumentKind;
        QTest::newRow("still image") << 0 << K::StillImage << false << all;
        // Crop mode on a still image leaves only the crop entry on, so the user can leave crop
        // mode; on a PDF, where crop is never offered, nothing stays on.
        QTest::newRow("still image, crop mode") << 0 << K::StillImage << true << QStringList{"crop"};
        QTest::newRow("animation") << 0 << K::AnimatedImage << false
                                   << QStringList{"fit", "actual", "zoomIn", "zoomOut", "info"};
        QTest::newRow("video") << 0 << K::VideoFile << false << QStringList{"info"};
        QTest::newRow("pdf") << 0 << K::PdfDocument << false << QStringList{"fit", "actual", "info"};
        QTest::newRow("pdf, crop mode") << 0 << K::PdfDocument << true << QStringList{};
        QTest::newRow("nothing shown") << 0 << K::None << false
                                       << QStringList{"fit", "actual", "zoomIn", "zoomOut", "info"};
        // addRow builds each name from the kind's integer, so three kinds give six distinct rows.
        for (K kind : {K::None, K::StillImage, K::VideoFile}) {
            QTest::addRow("folder page, kind %d", int(kind)) << 1 << kind << false << QStringList{"sort"};
            QTest::addRow("folder page, kind %d, crop", int(kind)) << 1 << kind << true << QStringList{"sort"};
        }
    }
    void entryStates()
    {
        QFETCH(int, page);
        QFETCH(DocumentKind, kind);
        QFETCH(bool, crop);
        QFETCH(QStringList, enabled);
        ScopedSettings settings;
        MenuWindow w;
        // SizeDescending is passed in every row, and is expected to check Sort entry 3 on both
        // pages, including the viewer page where the Sort entries are disabled.
        w.menu->updateActions(page, kind, crop, SortingMode::SizeDescending);
        QCOMPARE(enabledEntries(*w.menu), enabled);
        for (QAction *sort : w.menu->sortActions)
            QCOMPARE(sort->isEnabled(), page == 1);
        // Never disabled.
        for (QAction *always : {w.menu->openAction, w.menu->settingsAction, w.menu->exitAction, w.menu->copyAction,
                                w.menu->fullScreenAction, w.menu->onlineHelpAction, w.menu->faqAction,
                                w.menu->ccsAction})
            QVERIFY(always->isEnabled());
        // The order is checked in both pages.
        for (int mode = 0; mode < 6; ++mode)
            QCOMPARE(w.menu->sortActions.at(mode)->isChecked(), mode == 3);
    }

    // A page number other than 0 or 1 must leave every state as the previous call set it.
    void unknownPageChangesNothing()
    {
        ScopedSettings settings;
        MenuWindow w;
        w.menu->updateActions(1, DocumentKind::None, false, SortingMode::NameAscending);
        const QStringList before = enabledEntries(*w.menu);
        // The earlier call set NameAscending, so entry 0 stays checked even though this call names
        // TimeAscending.
        w.menu->updateActions(2, DocumentKind::StillImage, false, SortingMode::TimeAscending);
        QCOMPARE(enabledEntries(*w.menu), before);
        QVERIFY(w.menu->sortActions.at(0)->isChecked());
    }

    // A Sort entry reports the order first; the check marks follow the order in force after
    // that, also when the order was not taken.
    void sortEntriesEmitThenCheck_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("order taken") << true;
        QTest::newRow("order refused") << false;
    }
    void sortEntriesEmitThenCheck()
    {
        QFETCH(bool, taken);
        ScopedSettings settings;
        MenuWindow w;
        SortingMode held = SortingMode::NameAscending;
        w.menu->updateActions(1, DocumentKind::None, false, held);
        QList<int> order;
        // Records the order the two signals arrive in; only when the order is taken does the held
        // order become TimeDescending, the mode of Sort entry 5.
        connect(w.menu, &MainMenu::sortingSelected, this, [&](SortingMode mode) {
            order << 1;
            QCOMPARE(mode, SortingMode::TimeDescending);
            if (taken)
                held = mode;
        });
        // Acts as the owner that answers the chosen entry by passing back the order in force; the
        // check marks therefore come from updateActions, not from the triggered action itself.
        connect(w.menu, &MainMenu::sortEntryChosen, this, [&] {
            order << 2;
            w.menu->updateActions(1, DocumentKind::None, false, held);
        });
        w.menu->sortActions.at(5)->trigger();
        QCOMPARE(order, QList<int>({1, 2}));
        // Taken: entry 5 alone is checked. Refused: entry 0 (NameAscending) stays checked, so the
        // triggered entry must not keep its own check.
        for (int mode = 0; mode < 6; ++mode)
            QCOMPARE(w.menu->sortActions.at(mode)->isChecked(), mode == (taken ? 5 : 0));
    }

    void languageEntriesInOrder()
    {
        ScopedSettings settings;
        MenuWindow w;
        // Given in any order; listed by language value.
        const QList<MenuLanguage> languages = {
            {QLocale::Turkish, QString::fromUtf8("Türkçe")}, {QLocale::Arabic, QString::fromUtf8("العربية")},
            {QLocale::English, "English"}, {QLocale::German, "Deutsch"}, {QLocale::Chinese, QString::fromUtf8("中文")},
            {QLocale::Danish, "Dansk"}};
        // Entries are ordered by QLocale::Language value, not by text or input order: Arabic,
        // Chinese, Danish, English, German, Turkish.
        w.menu->setLanguages(languages, QLocale::German);
        QStringList texts;
        QList<int> values;
        for (QAction *action : w.menu->languageMenu->actions()) {
            texts << action->text();
            values << action->data().toInt();
        }
        QCOMPARE(texts, QStringList({QString::fromUtf8("العربية"), QString::fromUtf8("中文"), "Dansk", "English",
                                     "Deutsch", QString::fromUtf8("Türkçe")}));
        QVERIFY(std::is_sorted(values.cbegin(), values.cend()));
        QCOMPARE(w.menu->languageGroup->checkedAction()->text(), QStringLiteral("Deutsch"));
        QVERIFY(w.menu->languageGroup->isExclusive());

        // Choosing stores at once, also the language already checked.
        QSignalSpy chosen(w.menu, &MainMenu::languageChosen);
        // Triggering the entry that is already checked still emits once and writes the setting, so
        // choosing must not depend on a change of check state.
        w.menu->languageGroup->checkedAction()->trigger();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(settings->language(), int(QLocale::German));
        // Entry 0 is Arabic after sorting, and the signal's first argument carries its QLocale
        // value.
        w.menu->languageMenu->actions().at(0)->trigger();
        QCOMPARE(settings->language(), int(QLocale::Arabic));
        QCOMPARE(chosen.last().first().toInt(), int(QLocale::Arabic));

        // A language outside the table checks nothing; a second fill replaces the entries.
        w.menu->setLanguages(languages, QLocale::Zulu);
        // Both counts equal the table's six, so a second setLanguages removes the old entries and
        // group members instead of adding to them.
        QCOMPARE(w.menu->languageMenu->actions().size(), languages.size());
        QCOMPARE(w.menu->languageGroup->actions().size(), languages.size());
        QVERIFY(!w.menu->languageGroup->checkedAction());
    }

    void captionsNeverShowTranslationIds()
    {
        ScopedSettings settings;
        MenuWindow w;
        QStringList texts;
        for (QAction *top : w.menu->menuBar()->actions()) {
            texts << top->text();
            // Entry texts carry the shortcut after a tab; only the caption before it is checked
            // for ids.
            for (QAction *entry : top->menu()->actions())
                texts << entry->text().section(QLatin1Char('\t'), 0, 0);
        }
        // With no translator installed the menu must still show readable English captions, never
        // the raw ids.
        QCOMPARE(texts.filter(QStringLiteral("IDS_")), QStringList());
        QVERIFY(texts.contains(QStringLiteral("File")));
        QVERIFY(texts.contains(QStringLiteral("Actual Size")));
        QVERIFY(texts.contains(QStringLiteral("Quit")));
    }

    void captionsAreTranslatedInTheWindowContext()
    {
        ScopedSettings settings;
        GermanFileMenu translator;
        // The translator is removed before any caption is read, so the German texts prove that
        // captions are set while the menu is built.
        QCoreApplication::installTranslator(&translator);
        MenuWindow w;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(w.menu->menuBar()->actions().first()->text(), QStringLiteral("Datei"));
        // The bound key is appended after a tab to the translated caption.
        QCOMPARE(w.menu->openAction->text(), QStringLiteral("\u00d6ffnen\tCtrl+O"));
    }

    // Each command entry shows the key the registry holds for its command with the built-in
    // bindings. Where the menu once carried keys of its own, the key table holds: Save As has no
    // key, the fit entries show 1 and 2, Full Screen shows F.
    void entriesShowTheBoundKey_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("key");
        // Seventeen commands; the minimum count in everyCommandEntryFollowsTheRegistry matches
        // this table. An empty key means the command has no built-in binding.
        const std::pair<const char *, const char *> rows[] = {
            {"open", "Ctrl+O"},        {"saveAs", ""},         {"print", "Ctrl+P"},
            {"openSettings", "P"},     {"exit", "Ctrl+Q"},     {"copyFileClipboard", "Ctrl+C"},
            {"rotateLeft", "Ctrl+L"},  {"rotateRight", "Ctrl+R"}, {"flipH", "H"},
            {"flipV", "V"},            {"crop", "X"},          {"fitWindow", "1"},
            {"fitNormal", "2"},        {"zoomIn", "="},        {"zoomOut", "-"},
            {"toggleImageInfo", "I"},  {"toggleFullscreen", "F"}};
        for (const auto &[command, key] : rows)
            QTest::newRow(command) << QString::fromLatin1(command) << QString::fromLatin1(key);
    }
    void entriesShowTheBoundKey()
    {
        QFETCH(QString, command);
        QFETCH(QString, key);
        ScopedSettings settings;
        MenuWindow w;
        QAction *entry = nullptr;
        // commandOf maps an entry back to its command name; a command with no entry leaves entry
        // null and fails the check below.
        for (QAction *candidate : w.menu->commandEntries()) {
            if (w.menu->commandOf(candidate) == command)
                entry = candidate;
        }
        QVERIFY(entry);
        QCOMPARE(MainMenu::shownKey(entry), key);
        // The shown key must equal the registry's, which ties this table to the built-in bindings
        // as well as to the menu.
        QCOMPARE(ActionManager::init()->shortcutForAction(command), key);
    }

    // Over the whole menu: every entry that runs a command is a catalogued command, shows the
    // key the registry holds for it and owns no key of its own; no key shows on two entries.
    void everyCommandEntryFollowsTheRegistry()
    {
        ScopedSettings settings;
        MenuWindow w;
        const ActionManager *actions = ActionManager::init();
        QMap<QString, QString> owners;
        QSet<QString> commands;
        for (QMenu *menu : w.menu->menuBar()->findChildren<QMenu *>()) {
            // Keys are only shown in the text; an entry owning a QAction shortcut would clash with
            // the registry's own handling of the same key.
            for (QAction *entry : menu->actions())
                QVERIFY2(entry->shortcuts().isEmpty(), qPrintable(entry->text()));
        }
        QVERIFY(w.menu->commandEntries().size() >= 17);
        for (QAction *entry : w.menu->commandEntries()) {
            const QString command = w.menu->commandOf(entry);
            QVERIFY2(ActionCatalog::instance()->contains(command), qPrintable(command));
            // Each command may back one entry only.
            QVERIFY2(!commands.contains(command), qPrintable(command));
            commands.insert(command);
            const QString key = MainMenu::shownKey(entry);
            QCOMPARE(key, actions->shortcutForAction(command));
            if (key.isEmpty())
                continue;
            // owners maps each shown key to the command that showed it first, so a second command
            // with that key names both in the failure message.
            QVERIFY2(!owners.contains(key), qPrintable(key + " on " + owners.value(key) + " and " + command));
            owners.insert(key, command);
            // The reverse lookup must agree: the key finds back the same command.
            QCOMPARE(actions->actionForShortcut(key), command);
        }
    }

    // Choosing an entry runs its command once, through the action manager: the same signal as
    // its key. The window's own entries run no command.
    void entriesRunTheirCommand()
    {
        ScopedSettings settings;
        MenuWindow w;
        ActionManager *actions = ActionManager::init();
        const QMetaObject *meta = actions->metaObject();
        for (QAction *entry : w.menu->commandEntries()) {
            const QString command = w.menu->commandOf(entry);
            // The signal is found by name, so each command needs a parameterless ActionManager
            // signal of the same name.
            const int index = meta->indexOfSignal(qPrintable(command + "()"));
            QVERIFY2(index >= 0, qPrintable(command));
            QSignalSpy fired(actions, meta->method(index));
            // Enabling first keeps each entry's initial state from deciding whether triggering
            // reaches the command.
            entry->setEnabled(true);
            entry->trigger();
            QVERIFY2(fired.size() == 1, qPrintable(command));
        }
        // Help, FAQ, the entry after them and the Sort entries belong to the window, so they map
        // to no command.
        for (QAction *own : {w.menu->onlineHelpAction, w.menu->faqAction, w.menu->ccsAction,
                             w.menu->sortActions.first()})
            QVERIFY(w.menu->commandOf(own).isEmpty());
    }

    // Bindings read from "Controls/shortcuts" replace the built-in ones, and the menu shows them:
    // at once when the bindings change, also while the menu exists.
    void storedBindingsShowBesideTheEntries()
    {
        ScopedSettings settings;
        // Stored bindings map a key to a command: H now runs toggleShuffle, so flipH keeps only
        // Ctrl+H, and flipV, absent from the set, shows no key at all.
        settings->saveShortcuts({{"H", "toggleShuffle"}, {"Ctrl+H", "flipH"}, {"&", "crop"}});
        ActionManager *actions = ActionManager::init();
        actions->loadShortcuts();
        // Restores the shared bindings even when a comparison below ends the test early.
        const auto restore = qScopeGuard([actions] { actions->resetDefaults(); });
        MenuWindow w;
        QCOMPARE(MainMenu::shownKey(w.menu->flipHAction), QStringLiteral("Ctrl+H"));
        QCOMPARE(w.menu->flipHAction->text(), QStringLiteral("Flip H\tCtrl+H"));
        QCOMPARE(MainMenu::shownKey(w.menu->flipVAction), QString());
        QCOMPARE(w.menu->flipVAction->text(), QStringLiteral("Flip V"));
        // An ampersand in a key is shown as such, not taken for a mnemonic.
        QCOMPARE(w.menu->cropAction->text(), QStringLiteral("Crop\t&&"));
        QCOMPARE(MainMenu::shownKey(w.menu->cropAction), QStringLiteral("&"));

        // The menu is not rebuilt here; its captions must change as soon as the registry does,
        // both on reset and on an added binding.
        actions->resetDefaults();
        QCOMPARE(MainMenu::shownKey(w.menu->flipHAction), QStringLiteral("H"));
        QCOMPARE(MainMenu::shownKey(w.menu->flipVAction), QStringLiteral("V"));
        actions->addShortcut(QStringLiteral("Ctrl+Shift+S"), QStringLiteral("saveAs"));
        QCOMPARE(MainMenu::shownKey(w.menu->saveAsAction), QStringLiteral("Ctrl+Shift+S"));
    }
};

LUMENO_TEST(MainMenuTest)
#include "mainmenutest.moc"
