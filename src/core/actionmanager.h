#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

class QInputEvent;

// The one registry that turns input into named commands, and the only place where a command's
// keys live: the menus, buttons and context menu show and run commands by name through it. It
// keeps the built-in bindings and the bindings in force (shortcut text -> action name) and has
// one parameterless signal per action name; invoking an action emits the signal of that name
// synchronously.
class ActionManager : public QObject
{
    Q_OBJECT

public:
    // The process-wide manager. The first call creates it with the built-in bindings and then
    // loads the bindings stored in the settings, so the settings store must exist by then.
    static ActionManager *init();

    // A manager with the built-in bindings in force; it does not read the stored ones.
    explicit ActionManager(QObject *parent = nullptr);

    // Formats the event as a shortcut text and runs the bound action; true when an action ran.
    bool processEvent(QInputEvent *event);
    // The first shortcut text bound to the action, in text order, or an empty string.
    QString shortcutForAction(const QString &action) const;
    // The key name of a key event's native scan code, or an empty string.
    static QString keyForNativeScanCode(quint32 nativeScanCode);
    // The built-in bindings replace the ones in force.
    void resetDefaults();

    // Reads the stored bindings, drops those of unknown actions and falls back to the built-in
    // bindings when none is left. Stored bindings replace the built-in ones, never merge.
    void loadShortcuts();
    // Reads the stored bindings and drops those of unknown actions, without any fallback.
    void readShortcuts();
    // Writes the bindings in force to the settings.
    void saveShortcuts();

    QStringList actionList() const;
    QMap<QString, QString> allShortcuts() const { return m_shortcuts; }
    void removeAllShortcuts();
    QString actionForShortcut(const QString &shortcut) const;
    bool invokeActionForShortcut(const QString &shortcut);
    void addShortcut(const QString &shortcut, const QString &action);
    void removeShortcut(const QString &shortcut);
    void removeAllActionShortcuts(const QString &action);
    void resetDefaultsForAction(const QString &action);
    // Adds the built-in bindings of actions newer than the version, leaving texts already bound.
    void addDefaultsNewerThan(const QVersionNumber &version);

public slots:
    // Emits the signal named after a catalogued action; false, emitting nothing, for any other
    // name. Every slot connected directly or automatically has run when this returns.
    bool invokeAction(const QString &actionName);

signals:
    // The bindings in force changed: whatever shows a command's key reads it again.
    void bindingsChanged();

    void open();
    void save();
    void saveAs();
    void openSettings();
    void crop();
    void setWallpaper();
    void nextImage();
    void prevImage();
    void fitWindow();
    void fitWidth();
    void fitNormal();
    void flipH();
    void flipV();
    void toggleFitMode();
    void toggleFullscreen();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void resize();
    void rotateLeft();
    void rotateRight();
    void exit();
    void removeFile();
    void closeFullScreenOrBackFolderView();
    void jumpToFirst();
    void jumpToLast();
    void folderView();
    void documentView();
    void pauseVideo();
    void seekVideoForward();
    void seekVideoBackward();
    void frameStep();
    void frameStepBack();
    void toggleFolderView();
    void moveToTrash();
    void reloadImage();
    void copyFileClipboard();
    void renameFile();
    void contextMenu();
    void toggleTransparencyGrid();
    void sortByName();
    void sortByTime();
    void sortBySize();
    void toggleImageInfo();
    void toggleShuffle();
    void toggleScalingFilter();
    void showInDirectory();
    void toggleMute();
    void volumeUp();
    void volumeDown();
    void toggleSlideshow();
    void discardEdits();
    void goUp();
    void lockZoom();
    void lockView();
    void print();
    void compare();

private:
    void initDefaults();
    // The stored bindings of catalogued actions become the ones in force, without any fallback.
    void readStoredShortcuts();
    void validateShortcuts();

    QMap<QString, QString> m_defaults;
    QMap<QString, QString> m_shortcuts;
};
