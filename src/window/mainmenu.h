#pragma once

#include "core/sortingmode.h"
#include "model/media/documentkind.h"

#include <QList>
#include <QObject>
#include <QPointer>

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

// The main window's menu bar. Most entries fire the action manager's signals, so an entry and a
// shortcut bound to the same action end in the same handler; the entries that belong to the
// window report through the signals below. Every entry with a shortcut is also added to the
// window itself: in full screen the menu bar is hidden, and a hidden menu's shortcuts would
// stop working. Shortcuts are fixed key sequences, never translated texts, so that no
// translation can give two entries the same key.
class MainMenu : public QObject
{
    Q_OBJECT

public:
    // The page that the window shows.
    enum Page { DocumentPage = 0, FolderPage = 1 };

    // Builds the menus; window is the widget whose shortcuts the entries become (and the
    // parent of this object and of the language group).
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

    // Every entry that carries a shortcut.
    QList<QAction *> shortcutActions() const;

    // A caption translated in the window's context "MW", or the English one when no
    // translation is loaded: the captions are translation ids ("IDS_FILE"), which must not
    // reach the screen as they stand.
    static QString caption(const char *id, const char *english);

signals:
    void settingsRequested();
    void fitWindowRequested();
    void fitOriginalRequested();
    void zoomInRequested();
    void zoomOutRequested();
    void informationRequested();
    void fullScreenRequested();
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
    QAction *addEntry(QMenu *menu, const QString &text, const QKeySequence &shortcut);
    void onLanguageTriggered(QAction *action);

    QPointer<QWidget> m_window;
    QMenuBar *m_menuBar;
};
