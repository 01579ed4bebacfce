#include "window/mainmenu.h"
#include "core/actionmanager.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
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

// Turns "Ctrl+9" into "Ctrl+0": what a careless translation of the shortcut texts does.
class ClashingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(sourceText) == "Ctrl+9")
            return QStringLiteral("Ctrl+0");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// Gives two of the window's texts German captions, in the window's context only.
class GermanFileMenu : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) != "MW")
            return QString();
        if (QByteArray(sourceText) == "IDS_FILE")
            return QStringLiteral("Datei");
        if (QByteArray(sourceText) == "Open")
            return QStringLiteral("\u00d6ffnen");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class MainMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ActionManager::init()->resetDefaults(); }

    void entryStates_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<DocumentKind>("kind");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<QStringList>("enabled");

        const QStringList edits = {"rotateL", "rotateR", "flipH", "flipV"};
        const QStringList all = QStringList{"fit", "actual", "zoomIn", "zoomOut", "saveAs", "print", "info"} + edits
                                + QStringList{"crop"};
        using K = DocumentKind;
        QTest::newRow("still image") << 0 << K::StillImage << false << all;
        QTest::newRow("still image, crop mode") << 0 << K::StillImage << true << QStringList{"crop"};
        QTest::newRow("animation") << 0 << K::AnimatedImage << false
                                   << QStringList{"fit", "actual", "zoomIn", "zoomOut", "info"};
        QTest::newRow("video") << 0 << K::VideoFile << false << QStringList{"info"};
        QTest::newRow("pdf") << 0 << K::PdfDocument << false << QStringList{"fit", "actual", "info"};
        QTest::newRow("pdf, crop mode") << 0 << K::PdfDocument << true << QStringList{};
        QTest::newRow("nothing shown") << 0 << K::None << false
                                       << QStringList{"fit", "actual", "zoomIn", "zoomOut", "info"};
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

    void unknownPageChangesNothing()
    {
        ScopedSettings settings;
        MenuWindow w;
        w.menu->updateActions(1, DocumentKind::None, false, SortingMode::NameAscending);
        const QStringList before = enabledEntries(*w.menu);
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
        connect(w.menu, &MainMenu::sortingSelected, this, [&](SortingMode mode) {
            order << 1;
            QCOMPARE(mode, SortingMode::TimeDescending);
            if (taken)
                held = mode;
        });
        connect(w.menu, &MainMenu::sortEntryChosen, this, [&] {
            order << 2;
            w.menu->updateActions(1, DocumentKind::None, false, held);
        });
        w.menu->sortActions.at(5)->trigger();
        QCOMPARE(order, QList<int>({1, 2}));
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
        w.menu->languageGroup->checkedAction()->trigger();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(settings->language(), int(QLocale::German));
        w.menu->languageMenu->actions().at(0)->trigger();
        QCOMPARE(settings->language(), int(QLocale::Arabic));
        QCOMPARE(chosen.last().first().toInt(), int(QLocale::Arabic));

        // A language outside the table checks nothing; a second fill replaces the entries.
        w.menu->setLanguages(languages, QLocale::Zulu);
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
            for (QAction *entry : top->menu()->actions())
                texts << entry->text();
        }
        QCOMPARE(texts.filter(QStringLiteral("IDS_")), QStringList());
        QVERIFY(texts.contains(QStringLiteral("File")));
        QVERIFY(texts.contains(QStringLiteral("Actual Size")));
        QVERIFY(texts.contains(QStringLiteral("Quit")));
    }

    void captionsAreTranslatedInTheWindowContext()
    {
        ScopedSettings settings;
        GermanFileMenu translator;
        QCoreApplication::installTranslator(&translator);
        MenuWindow w;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(w.menu->menuBar()->actions().first()->text(), QStringLiteral("Datei"));
        QCOMPARE(w.menu->openAction->text(), QStringLiteral("\u00d6ffnen"));
    }

    // No two entries share a key, whatever a translation does with shortcut texts.
    void noShortcutTwice()
    {
        ScopedSettings settings;
        ClashingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        MenuWindow w;
        QCoreApplication::removeTranslator(&translator);
        QSet<QKeySequence> seen;
        for (QAction *action : w.menu->shortcutActions()) {
            for (const QKeySequence &key : action->shortcuts()) {
                QVERIFY2(!seen.contains(key), qPrintable(key.toString()));
                seen.insert(key);
            }
        }
        QCOMPARE(w.menu->fitWindowAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
        QCOMPARE(w.menu->fitOriginalAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+9")));
    }

    // In full screen the menu bar is hidden; its shortcuts keep working through the window.
    void shortcutsFireInFullScreen_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("signal"); // an ActionManager signal, or a MainMenu one
        QTest::newRow("Ctrl+L") << QKeySequence(Qt::CTRL | Qt::Key_L) << "rotateLeft";
        QTest::newRow("Ctrl+R") << QKeySequence(Qt::CTRL | Qt::Key_R) << "rotateRight";
        QTest::newRow("H") << QKeySequence(Qt::Key_H) << "flipH";
        QTest::newRow("V") << QKeySequence(Qt::Key_V) << "flipV";
        QTest::newRow("X") << QKeySequence(Qt::Key_X) << "crop";
        QTest::newRow("Ctrl+O") << QKeySequence(QKeySequence::Open) << "open";
        QTest::newRow("P") << QKeySequence(Qt::Key_P) << "menu:settingsRequested";
        QTest::newRow("I") << QKeySequence(Qt::Key_I) << "menu:informationRequested";
        QTest::newRow("Ctrl+0") << QKeySequence(Qt::CTRL | Qt::Key_0) << "menu:fitWindowRequested";
        QTest::newRow("Ctrl+9") << QKeySequence(Qt::CTRL | Qt::Key_9) << "menu:fitOriginalRequested";
        QTest::newRow("zoom in") << QKeySequence(QKeySequence::ZoomIn) << "menu:zoomInRequested";
        QTest::newRow("zoom out") << QKeySequence(QKeySequence::ZoomOut) << "menu:zoomOutRequested";
        QTest::newRow("full screen") << QKeySequence(QKeySequence::FullScreen) << "menu:fullScreenRequested";
    }
    void shortcutsFireInFullScreen()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, signal);
        ScopedSettings settings;
        MenuWindow w;
        w.menu->updateActions(0, DocumentKind::StillImage, false, SortingMode::NameAscending);
        w.menu->menuBar()->hide();
        w.window.showFullScreen();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(!w.menu->menuBar()->isVisible());

        QObject *sender = ActionManager::init();
        QString name = signal;
        if (signal.startsWith(QLatin1String("menu:"))) {
            sender = w.menu;
            name = signal.mid(5);
        }
        const QMetaObject *meta = sender->metaObject();
        const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(qPrintable(name + "()")));
        QVERIFY(index >= 0);
        QSignalSpy fired(sender, meta->method(index));
        QVERIFY(!keys.isEmpty());
        QTest::keySequence(&w.window, keys);
        QCOMPARE(fired.size(), 1);
    }

    // "E&xit" closes the window through QWidget's own close, once.
    void exitClosesTheWindowOnce()
    {
        ScopedSettings settings;
        struct CountingWindow : QWidget {
            int closes = 0;
            void closeEvent(QCloseEvent *event) override
            {
                ++closes;
                QWidget::closeEvent(event);
            }
        } window;
        auto *menu = new MainMenu(&window);
        window.show();
        menu->exitAction->trigger();
        QCOMPARE(window.closes, 1);
        QVERIFY(!window.isVisible());
    }
};

LUMENO_TEST(MainMenuTest)
#include "mainmenutest.moc"
