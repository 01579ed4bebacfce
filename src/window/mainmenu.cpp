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

namespace {
// The menu's texts are translated in the window's context, where the translation files keep them;
// QT_TRANSLATE_NOOP marks each one for lupdate.
QString mwText(const char *text)
{
    return QCoreApplication::translate("MW", text);
}
} // namespace

MainMenu::MainMenu(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_menuBar(new QMenuBar())
{
    ActionManager *actions = ActionManager::init();
    // The window keeps its frame left to right in every language, but the bar reads in the
    // language's direction: right to left, File first on the right, in Arabic.
    m_menuBar->setLayoutDirection(QGuiApplication::layoutDirection());

    QMenu *file = m_menuBar->addMenu(caption(QT_TRANSLATE_NOOP("MW", "IDS_FILE"), "File"));
    openAction = addEntry(file, mwText(QT_TRANSLATE_NOOP("MW", "Open")), QKeySequence::Open);
    connect(openAction, &QAction::triggered, actions, &ActionManager::open);
    saveAsAction = addEntry(file, caption(QT_TRANSLATE_NOOP("MW", "IDS_SAVEAS"), "Save As..."),
                            QKeySequence::Save);
    connect(saveAsAction, &QAction::triggered, actions, &ActionManager::saveAs);
    file->addSeparator();
    printAction = addEntry(file, mwText(QT_TRANSLATE_NOOP("MW", "Print")), QKeySequence::Print);
    connect(printAction, &QAction::triggered, actions, &ActionManager::print);
    file->addSeparator();
    settingsAction = addEntry(file, mwText(QT_TRANSLATE_NOOP("MW", "Preferences")),
                              QKeySequence(Qt::Key_P));
    settingsAction->setMenuRole(QAction::PreferencesRole);
    connect(settingsAction, &QAction::triggered, this, &MainMenu::settingsRequested);
    file->addSeparator();
    exitAction = addEntry(file, caption(QT_TRANSLATE_NOOP("MW", "E&xit"), "Quit"),
                          QKeySequence::Quit);
    exitAction->setMenuRole(QAction::QuitRole);
    // QWidget's own close: the window's close event fires "exit", whose handler saves the state
    // and closes. Calling the window's state-saving close from here would close twice.
    connect(exitAction, &QAction::triggered, this, [this] {
        if (m_window)
            m_window->QWidget::close();
    });

    QMenu *edit = m_menuBar->addMenu(caption(QT_TRANSLATE_NOOP("MW", "IDS_EDIT"), "Edit"));
    copyAction = addEntry(edit, mwText(QT_TRANSLATE_NOOP("MW", "Copy")), QKeySequence::Copy);
    connect(copyAction, &QAction::triggered, actions, &ActionManager::copyFileClipboard);
    edit->addSeparator();
    rotateLeftAction = addEntry(edit, mwText(QT_TRANSLATE_NOOP("MW", "Rotate Left")),
                                QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(rotateLeftAction, &QAction::triggered, actions, &ActionManager::rotateLeft);
    rotateRightAction = addEntry(edit, mwText(QT_TRANSLATE_NOOP("MW", "Rotate Right")),
                                 QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(rotateRightAction, &QAction::triggered, actions, &ActionManager::rotateRight);
    // The ids keep their old spelling so that the translation files still find them.
    flipHAction = addEntry(edit, caption(QT_TRANSLATE_NOOP("MW", "Filp H"), "Flip H"),
                           QKeySequence(Qt::Key_H));
    connect(flipHAction, &QAction::triggered, actions, &ActionManager::flipH);
    flipVAction = addEntry(edit, caption(QT_TRANSLATE_NOOP("MW", "Filp V"), "Flip V"),
                           QKeySequence(Qt::Key_V));
    connect(flipVAction, &QAction::triggered, actions, &ActionManager::flipV);
    edit->addSeparator();
    cropAction = addEntry(edit, mwText(QT_TRANSLATE_NOOP("MW", "Crop")), QKeySequence(Qt::Key_X));
    connect(cropAction, &QAction::triggered, actions, &ActionManager::crop);

    QMenu *view = m_menuBar->addMenu(caption(QT_TRANSLATE_NOOP("MW", "IDS_VIEW"), "View"));
    fitWindowAction =
        addEntry(view, caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_FITIN"), "Fit In"),
                 QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(fitWindowAction, &QAction::triggered, this, &MainMenu::fitWindowRequested);
    fitOriginalAction = addEntry(view,
                                 caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_ACTUALSIZE"), "Actual Size"),
                                 QKeySequence(Qt::CTRL | Qt::Key_9));
    connect(fitOriginalAction, &QAction::triggered, this, &MainMenu::fitOriginalRequested);
    zoomInAction = addEntry(view, caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_ZOOMIN"), "Zoom In"),
                            QKeySequence::ZoomIn);
    zoomInAction->setAutoRepeat(true);
    connect(zoomInAction, &QAction::triggered, this, &MainMenu::zoomInRequested);
    zoomOutAction = addEntry(view, caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_ZOOMOUT"),
                             "Zoom Out"), QKeySequence::ZoomOut);
    zoomOutAction->setAutoRepeat(true);
    connect(zoomOutAction, &QAction::triggered, this, &MainMenu::zoomOutRequested);
    view->addSeparator();
    QMenu *sort = view->addMenu(mwText(QT_TRANSLATE_NOOP("MW", "Sort")));
    const char *sortTexts[] = {
        QT_TRANSLATE_NOOP("MW", "By Name"), QT_TRANSLATE_NOOP("MW", "By Name (DESC)"),
        QT_TRANSLATE_NOOP("MW", "By Size"), QT_TRANSLATE_NOOP("MW", "By Size (DESC)"),
        QT_TRANSLATE_NOOP("MW", "By Time"), QT_TRANSLATE_NOOP("MW", "By Time (DESC)")};
    for (int mode = 0; mode < 6; ++mode) {
        QAction *entry = addEntry(sort, mwText(sortTexts[mode]), QKeySequence());
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, mode] {
            emit sortingSelected(SortingMode(mode));
            emit sortEntryChosen();
        });
        sortActions << entry;
    }
    view->addSeparator();
    infoAction = addEntry(view, mwText(QT_TRANSLATE_NOOP("MW", "Information")),
                          QKeySequence(Qt::Key_I));
    connect(infoAction, &QAction::triggered, this, &MainMenu::informationRequested);
    view->addSeparator();
    fullScreenAction = addEntry(view, mwText(QT_TRANSLATE_NOOP("MW", "Full Screen")),
                                QKeySequence::FullScreen);
    connect(fullScreenAction, &QAction::triggered, this, &MainMenu::fullScreenRequested);

    QMenu *help = m_menuBar->addMenu(caption(QT_TRANSLATE_NOOP("MW", "IDS_HELP"), "Help"));
    languageGroup = new QActionGroup(window);
    languageGroup->setExclusive(true);
    connect(languageGroup, &QActionGroup::triggered, this, &MainMenu::onLanguageTriggered);
    languageMenu = new QMenu(mwText(QT_TRANSLATE_NOOP("MW", "Language")), m_menuBar);
    help->addMenu(languageMenu);
    help->addSeparator();
    onlineHelpAction =
        addEntry(help, caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_ONLINE_HELP"), "Online Help"),
                 QKeySequence::HelpContents);
    connect(onlineHelpAction, &QAction::triggered, this, &MainMenu::onlineHelpRequested);
    faqAction = addEntry(help, caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_FAQ"), "Product FAQ"),
                         QKeySequence());
    connect(faqAction, &QAction::triggered, this, &MainMenu::faqRequested);
    ccsAction = addEntry(help, caption(QT_TRANSLATE_NOOP("MW", "IDS_MENU_CCS"),
                         "Contact Customer Service"), QKeySequence());
    connect(ccsAction, &QAction::triggered, this, &MainMenu::ccsRequested);

    if (m_window)
        m_window->addActions(shortcutActions());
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

QString MainMenu::caption(const char *id, const char *english)
{
    const QString translated = mwText(id);
    return translated == QLatin1String(id) ? mwText(english) : translated;
}

QAction *MainMenu::addEntry(QMenu *menu, const QString &text, const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(text);
    action->setShortcut(shortcut);
    return action;
}

QList<QAction *> MainMenu::shortcutActions() const
{
    QList<QAction *> result;
    for (QMenu *menu : m_menuBar->findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            if (!action->shortcut().isEmpty() && !result.contains(action))
                result << action;
        }
    }
    return result;
}

void MainMenu::setLanguages(QList<MenuLanguage> languages, int currentLanguage)
{
    for (QAction *old : languageGroup->actions()) {
        languageGroup->removeAction(old);
        languageMenu->removeAction(old);
        old->deleteLater();
    }
    const auto byValue = [](const MenuLanguage &a, const MenuLanguage &b) { return a.language < b.language; };
    std::stable_sort(languages.begin(), languages.end(), byValue);
    for (const MenuLanguage &entry : languages) {
        QAction *action = languageMenu->addAction(entry.nativeName);
        action->setCheckable(true);
        action->setData(entry.language);
        action->setChecked(entry.language == currentLanguage);
        languageGroup->addAction(action);
    }
}

void MainMenu::onLanguageTriggered(QAction *action)
{
    const int language = action->data().toInt();
    Settings::instance()->setLanguage(language);
    emit languageChosen(language);
}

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
    cropAction->setEnabled(document && still);
    for (int mode = 0; mode < sortActions.size(); ++mode) {
        QAction *entry = sortActions.at(mode);
        entry->setEnabled(!document);
        entry->setCheckable(true);
        entry->setChecked(SortingMode(mode) == sorting);
    }
}
