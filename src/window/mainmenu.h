#pragma once

#include "core/sortingmode.h"
#include "model/media/documentkind.h"

#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

// One entry of the Language menu: a QLocale::Language value and the language's own name.
struct MenuLanguage {
    int language = 0;
    QString nativeName;
};

// The main window's menu bar. An entry that stands for a command runs it by name through the
// action manager and shows, beside its caption, the key bound to that command now (the built-in
// bindings or the stored ones): the entries own no key, so an entry and its key can never
// disagree. The entries that belong to the window alone (sort order, language, help pages) report
// through the signals below and have no key.
class MainMenu : public QObject
{
    Q_OBJECT

public:
    // The page that the window shows.
    enum Page { DocumentPage = 0, FolderPage = 1 };

    // Builds the menus; window is the parent of this object and of the language group.
    explicit MainMenu(QWidget *window);
    ~MainMenu() override;

    // The bar, made without parent: the window's layout takes it over.
    QMenuBar *menuBar() const;

    // Fills the Language submenu (made once; later calls replace its entries) in ascending
    // order of the language value; the current language's entry is checked.
    void setLanguages(QList<MenuLanguage> languages, int currentLanguage);

    // Enables the entries that fit the page, the shown document and crop mode, and checks the
    // Sort entry of the given order. A page other than the two leaves everything unchanged.
    void updateActions(int page, DocumentKind kind, bool cropActive, SortingMode sorting);

    QAction *openAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *printAction = nullptr;
    QAction *settingsAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *rotateLeftAction = nullptr;
    QAction *rotateRightAction = nullptr;
    QAction *flipHAction = nullptr;
    QAction *flipVAction = nullptr;
    QAction *cropAction = nullptr;
    QAction *fitWindowAction = nullptr;
    QAction *fitOriginalAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QList<QAction *> sortActions; // in SortingMode order
    QAction *infoAction = nullptr;
    QAction *fullScreenAction = nullptr;
    QAction *onlineHelpAction = nullptr;
    QAction *faqAction = nullptr;
    QAction *ccsAction = nullptr;
    QActionGroup *languageGroup = nullptr;
    QMenu *languageMenu = nullptr;

    // The entries that run a command, and the command's name for any of them (empty for the
    // window's own entries).
    QList<QAction *> commandEntries() const;
    QString commandOf(const QAction *entry) const;
    // The key an entry shows beside its caption; empty when it shows none.
    static QString shownKey(const QAction *entry);

    // A caption translated in the window's context "MW", or the English one when no
    // translation is loaded: the captions are translation ids ("IDS_FILE"), which must not
    // reach the screen as they stand.
    static QString caption(const char *id, const char *english);

signals:
    void onlineHelpRequested();
    void faqRequested();
    void ccsRequested();
    // A Sort entry was chosen; sortEntryChosen follows, once the order has been passed on, so
    // that the window refreshes the check marks from the order now in force.
    void sortingSelected(SortingMode mode);
    void sortEntryChosen();
    // A language entry was chosen and stored; it applies at the next start.
    void languageChosen(int language);

private:
    struct CommandEntry {
        QAction *entry;
        QString command;
        QString caption;
    };

    // An entry that runs the catalogued command through the action manager.
    QAction *addCommand(QMenu *menu, const QString &caption, const char *command);
    // Each command entry shows the key bound to its command now.
    void showBoundKeys();
    void onLanguageTriggered(QAction *action);

    QMenuBar *m_menuBar;
    QList<CommandEntry> m_commands;
};
