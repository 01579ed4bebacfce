/*
 * Builds the main window's menu bar and keeps its entries in step with the action manager and the
 * window. Command entries are made through addCommand. It records each entry with its command name
 * and plain caption in m_commands, and a triggered entry runs its command by name. showBoundKeys
 * rewrites every recorded entry's text from that caption plus the key the action manager reports
 * now, once at construction and again on each bindingsChanged. The window's own entries (Sort,
 * Language, help pages) emit signals instead. The window calls updateActions when its page,
 * document kind, crop state or sort order changes, and setLanguages once to fill the Language
 * submenu.
 */
#include "window/mainmenu.h"

#include "core/actionmanager.h"
#include "core/settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {
// The menu's texts are translated in the window's context, where the translation files keep them;
// QT_TRANSLATE_NOOP marks each one for lupdate.
QString mwText(const char *text)
{
    // When no loaded catalogue has the text, Qt returns the source text unchanged; caption()
    // compares against that to spot an id left untranslated.
    return QCoreApplication::translate("MW", text);
}
} // namespace

// The bar starts without a parent so that the window's layout can adopt it; this object is a child
// of window and dies with it. Every menu is built before showBoundKeys runs, so each command entry
// already exists when the keys are first written.
MainMenu::MainMenu(QWidget *window)
    : QObject(window)
    , m_menuBar(new QMenuBar())
{
    // The window keeps its frame left to right in every language, but the bar reads in the
    // language's direction: right to left, File first on the right, in Arabic.
    m_menuBar->setLayoutDirection(QGuiApplication::layoutDirection());

    // Captions that are ids go through caption() to fall back to English; captions that are
    // already English go straight through mwText.
    QMenu *file = m_menuBar->addMenu(caption(QT_TRANSLATE_NOOP("MW", "IDS_FILE"), "File"));
    openAction = addCommand(file, mwText(QT_TRANSLATE_NOOP("MW", "Open")), "open");
    saveAsAction = addCommand(file, caption(QT_TRANSLATE_NOOP("MW", "IDS_SAVEAS"), "Save As..."), "saveAs");
    file->addSeparator();
    printAction = addCommand(file, mwText(QT_TRANSLATE_NOOP("MW", "Print")), "print");
    file->addSeparator();
    settingsAction = addCommand(file, mwText(QT_TRANSLATE_NOOP("MW", "Preferences")), "openSettings");
    // With this role, Qt moves the entry into the application menu on macOS; other platforms leave
    // it in place.
    settingsAction->setMenuRole(QAction::PreferencesRole);
    file->addSeparator();
    // The same command as the window's close button: unsaved edits are asked about, the window
    // state is kept and the program ends.
    exitAction = addCommand(file, caption(QT_TRANSLATE_NOOP("MW", "E&xit"), "Quit"), "exit");
    exitAction->setMenuRole(QAction::QuitRole);

    QMenu *edit = m_menuBar->addMenu(caption(QT_TRANSLATE_NOOP("MW", "IDS_EDIT"), "Edit"));
    copyAction = addCommand(edit, mwText(QT_TRANSLATE_NOOP("MW", "Copy")), "copyFileClipboard");
    edit->addSeparator();
    rotateLeftAction = addCommand(edit, mwText(QT_TRANSLATE_NOOP("MW", "Rotate Left")), "rotateLeft");
    rotateRightAction = addCommand(edit, mwText(QT_TRANSLATE_NOOP("MW", "Rotate Right")), "rotateRight");
    // The ids keep their old spelling so that the translation files still find them.
    flipHAction = addCommand(edit, caption(QT_TRANSLATE_NOOP("MW", "Filp H"), "Flip H"), "flipH");
    flipVAction = addCommand(edit, caption(QT_TRANSLATE_NOOP("MW", "Filp V"), "Flip V"), "flipV");
    edit->addSeparator();
    cropAction = addCommand(edit, mwText(QT_TRANSLATE_NOOP("MW", "Crop")), "crop");

    QMenu *view = m_menuBar->addMenu(caption(QT_TRANSLATE_NOOP("MW", "IDS_VIEW"), "View"));
    fitWindowAction = addCommand(view, caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_FITIN"), "Fit In"), "fitWindow");
    fitOriginalAction = addCommand(view, caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_ACTUALSIZE"), "Actual Size"),
                                   "fitNormal");
    zoomInAction = addCommand(view, caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_ZOOMIN"), "Zoom In"), "zoomIn");
    zoomOutAction = addCommand(view, caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_ZOOMOUT"), "Zoom Out"), "zoomOut");
    view->addSeparator();
    QMenu *sort = view->addMenu(mwText(QT_TRANSLATE_NOOP("MW", "Sort")));
    // The index of each text is cast to SortingMode, so the order here must follow that enum:
    // index 3, "By Size (DESC)", becomes SortingMode(3).
    const char *sortTexts[] = {
        QT_TRANSLATE_NOOP("MW", "By Name"), QT_TRANSLATE_NOOP("MW", "By Name (DESC)"),
        QT_TRANSLATE_NOOP("MW", "By Size"), QT_TRANSLATE_NOOP("MW", "By Size (DESC)"),
        QT_TRANSLATE_NOOP("MW", "By Time"), QT_TRANSLATE_NOOP("MW", "By Time (DESC)")};
    // The bound 6 matches the array's length. Entries are appended to sortActions in the same
    // order, so updateActions can turn a list index back into a mode.
    for (int mode = 0; mode < 6; ++mode) {
        QAction *entry = sort->addAction(mwText(sortTexts[mode]));
        entry->setCheckable(true);
        // mode is captured by value, so each entry emits its own order. sortingSelected goes
        // first, so the new order is passed on before sortEntryChosen makes the window reread it.
        connect(entry, &QAction::triggered, this, [this, mode] {
            emit sortingSelected(SortingMode(mode));
            emit sortEntryChosen();
        });
        sortActions << entry;
    }
    view->addSeparator();
    infoAction = addCommand(view, mwText(QT_TRANSLATE_NOOP("MW", "Information")), "toggleImageInfo");
    view->addSeparator();
    fullScreenAction = addCommand(view, mwText(QT_TRANSLATE_NOOP("MW", "Full Screen")), "toggleFullscreen");

    QMenu *help = m_menuBar->addMenu(caption(QT_TRANSLATE_NOOP("MW", "IDS_HELP"), "Help"));
    // Exclusive, so checking one language unchecks the previous one. It is parented to the window
    // rather than to the bar.
    languageGroup = new QActionGroup(window);
    languageGroup->setExclusive(true);
    connect(languageGroup, &QActionGroup::triggered, this, &MainMenu::onLanguageTriggered);
    // Made once, here; setLanguages only swaps its entries. The bar is its parent, so it goes with
    // the bar.
    languageMenu = new QMenu(mwText(QT_TRANSLATE_NOOP("MW", "Language")), m_menuBar);
    help->addMenu(languageMenu);
    help->addSeparator();
    // The help entries are added directly rather than through addCommand. They are not in
    // m_commands, so showBoundKeys never touches their text and commandOf returns an empty name
    // for them.
    onlineHelpAction = help->addAction(caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_ONLINE_HELP"), "Online Help"));
    connect(onlineHelpAction, &QAction::triggered, this, &MainMenu::onlineHelpRequested);
    faqAction = help->addAction(caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_FAQ"), "Product FAQ"));
    connect(faqAction, &QAction::triggered, this, &MainMenu::faqRequested);
    ccsAction = help->addAction(caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_CCS"), "Contact Customer Service"));
    connect(ccsAction, &QAction::triggered, this, &MainMenu::ccsRequested);

    // The first call writes the keys as bound at start; the connection repeats it after every
    // change of bindings.
    showBoundKeys();
    connect(ActionManager::init(), &ActionManager::bindingsChanged, this, &MainMenu::showBoundKeys);
}

MainMenu::~MainMenu()
{
    // The window's layout owns the bar once it took it; a bar never handed over is ours.
    if (m_menuBar && !m_menuBar->parent())
        delete m_menuBar;
}

QMenuBar *MainMenu::menuBar() const
{
    return m_menuBar;
}

// With no catalogue, mwText("IDS_FILE") returns "IDS_FILE", which equals the id, so the result is
// mwText("File"): "File", or its translation if one exists. With a catalogue that maps IDS_FILE to
// "Datei", the result is "Datei".
QString MainMenu::caption(const char *id, const char *english)
{
    const QString translated = mwText(id);
    return translated == QLatin1String(id) ? mwText(english) : translated;
}

// The caption is stored without any key so that showBoundKeys can rebuild the text from scratch.
// The lambda copies the name and asks the action manager for it at trigger time, so a command
// added to the manager later still runs.
QAction *MainMenu::addCommand(QMenu *menu, const QString &caption, const char *command)
{
    QAction *entry = menu->addAction(caption);
    const QString name = QString::fromLatin1(command);
    m_commands.append({entry, name, caption});
    connect(entry, &QAction::triggered, this, [name] { ActionManager::init()->invokeAction(name); });
    return entry;
}

// Text is always rebuilt from the stored caption, never from the current text, so repeated calls
// do not pile up keys. For example, "Open" with "Ctrl+O" bound becomes "Open\tCtrl+O", and with
// nothing bound it becomes just "Open".
void MainMenu::showBoundKeys()
{
    const ActionManager *actions = ActionManager::init();
    for (const CommandEntry &command : std::as_const(m_commands)) {
        QString key = actions->shortcutForAction(command.command);
        // A menu reads the text after the tab as the entry's key; an ampersand there is shown,
        // never taken for a mnemonic.
        key.replace(QLatin1Char('&'), QLatin1String("&&"));
        command.entry->setText(key.isEmpty() ? command.caption : command.caption + QLatin1Char('\t') + key);
    }
}

// The list follows the order in which addCommand was called.
QList<QAction *> MainMenu::commandEntries() const
{
    QList<QAction *> entries;
    for (const CommandEntry &command : m_commands)
        entries << command.entry;
    return entries;
}

// This is a linear search by pointer. A null entry, or one not made by addCommand, gives an empty
// string.
QString MainMenu::commandOf(const QAction *entry) const
{
    for (const CommandEntry &command : m_commands) {
        if (command.entry == entry)
            return command.command;
    }
    return QString();
}

// This undoes what showBoundKeys wrote. For "Open\tCtrl+O" it gives "Ctrl+O", and "Shift+&&" after
// the tab comes back as "Shift+&". Text without a tab has no section 1, so the result is empty.
QString MainMenu::shownKey(const QAction *entry)
{
    return entry->text().section(QLatin1Char('\t'), 1).replace(QLatin1String("&&"), QLatin1String("&"));
}

// deleteLater leaves each old action alive until control returns to the event loop, so an action
// that is still being triggered is not destroyed under its caller.
void MainMenu::setLanguages(QList<MenuLanguage> languages, int currentLanguage)
{
    for (QAction *old : languageGroup->actions()) {
        languageGroup->removeAction(old);
        languageMenu->removeAction(old);
        old->deleteLater();
    }
    // The list arrives by value, so sorting it leaves the caller's copy alone. A stable sort keeps
    // the given order among equal values.
    const auto byValue = [](const MenuLanguage &a, const MenuLanguage &b) { return a.language < b.language; };
    std::stable_sort(languages.begin(), languages.end(), byValue);
    for (const MenuLanguage &entry : languages) {
        QAction *action = languageMenu->addAction(entry.nativeName);
        action->setCheckable(true);
        // onLanguageTriggered reads the language back from the entry's data.
        action->setData(entry.language);
        // If currentLanguage matches no entry, none is checked.
        action->setChecked(entry.language == currentLanguage);
        languageGroup->addAction(action);
    }
}

// The choice is stored before the signal goes out, so a receiver of languageChosen already finds
// it in Settings.
void MainMenu::onLanguageTriggered(QAction *action)
{
    const int language = action->data().toInt();
    Settings::instance()->setLanguage(language);
    emit languageChosen(language);
}

// For example, a PDF on the document page with crop mode off enables Fit In, Actual Size and
// Information, and disables Zoom, Save As, Print, the edits and Sort. On the folder page, every
// document entry is off and every Sort entry is on.
void MainMenu::updateActions(int page, DocumentKind kind, bool cropActive, SortingMode sorting)
{
    if (page != DocumentPage && page != FolderPage)
        return;
    const bool document = page == DocumentPage;
    const bool still = kind == DocumentKind::StillImage;
    const bool video = kind == DocumentKind::VideoFile;
    const bool pdf = kind == DocumentKind::PdfDocument;
    const bool cropOff = !cropActive;

    fitWindowAction->setEnabled(document && !video && cropOff);
    fitOriginalAction->setEnabled(document && !video && cropOff);
    zoomInAction->setEnabled(document && !video && !pdf && cropOff);
    zoomOutAction->setEnabled(document && !video && !pdf && cropOff);
    saveAsAction->setEnabled(document && still && cropOff);
    printAction->setEnabled(document && still && cropOff);
    infoAction->setEnabled(document && cropOff);
    for (QAction *edit : {rotateLeftAction, rotateRightAction, flipHAction, flipVAction})
        edit->setEnabled(document && still && cropOff);
    // Crop is the only entry that ignores crop mode, so it stays available while crop mode is on.
    cropAction->setEnabled(document && still);
    for (int mode = 0; mode < sortActions.size(); ++mode) {
        QAction *entry = sortActions.at(mode);
        // Sort entries work only on the folder page.
        entry->setEnabled(!document);
        entry->setCheckable(true);
        // The list index is the mode, as in the constructor, so exactly the entry of the order in
        // force ends up checked.
        entry->setChecked(SortingMode(mode) == sorting);
    }
}
