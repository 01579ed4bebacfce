/*
 * Turns input events and shortcut texts into action names, and runs an action by emitting the
 * signal of the same name through the meta-object system. Two maps keyed by shortcut text hold the
 * bindings: the built-in ones, fixed by the constructor, and the ones in force, which start as a
 * copy of them. init creates the shared manager and then loads the stored bindings. Only
 * saveShortcuts writes the bindings in force back to the settings. Stored bindings, those added by
 * addShortcut and every invocation are checked against the action catalogue.
 */
#include "core/actionmanager.h"

#include "core/actioncatalog.h"
#include "core/scancodekeymap.h"
#include "core/settings.h"
#include "core/shortcutformatter.h"

#include <QMetaObject>

namespace {
ActionManager *g_actionManager = nullptr;
using Bindings = QMap<QString, QString>;
}

ActionManager *ActionManager::init()
{
    if (!g_actionManager) {
        g_actionManager = new ActionManager();
        g_actionManager->loadShortcuts();
    }
    return g_actionManager;
}

ActionManager::ActionManager(QObject *parent)
    : QObject(parent)
{
    initDefaults();
    m_shortcuts = m_defaults;
}

void ActionManager::initDefaults()
{
    // The texts must match what ShortcutFormatter::fromEvent produces, because processEvent looks
    // them up exactly. One action may have several texts, as zoomIn has "Up" and "=", but each
    // text holds one action.
    const std::pair<const char *, const char *> bindings[] = {
        {"Right", "nextImage"},
        {"Left", "prevImage"},
        {"Up", "zoomIn"},
        {"Down", "zoomOut"},
        {"WheelUp", "nextImage"},
        {"WheelDown", "prevImage"},
        {"F", "toggleFullscreen"},
        {"LMB_DoubleClick", "toggleFullscreen"},
        {"Space", "toggleFitMode"},
        {"1", "fitWindow"},
        {"2", "fitNormal"},
        {"R", "resize"},
        {"H", "flipH"},
        {"V", "flipV"},
        {"Ctrl+R", "rotateRight"},
        {"Ctrl+L", "rotateLeft"},
        {"Ctrl+WheelDown", "zoomInCursor"},
        {"Ctrl+WheelUp", "zoomOutCursor"},
        {"=", "zoomIn"},
        {"-", "zoomOut"},
        {"Ctrl+O", "open"},
        {"Ctrl+S", "save"},
        {"X", "crop"},
        {"Ctrl+P", "print"},
        {"Esc", "closeFullScreenOrBackFolderView"},
        {"Del", "moveToTrash"},
        {"Shift+Del", "removeFile"},
        {"Home", "jumpToFirst"},
        {"End", "jumpToLast"},
        {"Ctrl+Right", "seekVideoForward"},
        {"Ctrl+Left", "seekVideoBackward"},
        {",", "frameStepBack"},
        {".", "frameStep"},
        {"F5", "reloadImage"},
        {"Ctrl+C", "copyFileClipboard"},
        {"RMB", "contextMenu"},
        {"Menu", "contextMenu"},
        {"I", "toggleImageInfo"},
        {"Ctrl+D", "showInDirectory"},
        {"Ctrl+Z", "discardEdits"},
        {"Ctrl+Q", "exit"},
        {"P", "openSettings"},
    };
    for (const auto &[shortcut, action] : bindings)
        m_defaults.insert(QString::fromLatin1(shortcut), QString::fromLatin1(action));
}

bool ActionManager::processEvent(QInputEvent *event)
{
    const QString shortcut = ShortcutFormatter::fromEvent(event);
    if (shortcut.isEmpty())
        return false;
    const auto it = m_shortcuts.constFind(shortcut);
    if (it == m_shortcuts.cend())
        return false;
    return invokeAction(it.value());
}

bool ActionManager::invokeAction(const QString &actionName)
{
    // Only catalogued names reach the meta-object lookup, so no other method of the manager can
    // be called by name.
    if (!ActionCatalog::instance()->contains(actionName))
        return false;
    // DirectConnection emits the signal in the calling thread before returning. The result of
    // invokeMethod is not used, so true means only that the name was catalogued.
    QMetaObject::invokeMethod(this, actionName.toLatin1().constData(), Qt::DirectConnection);
    return true;
}

QString ActionManager::shortcutForAction(const QString &action) const
{
    // QMap iterates keys in ascending order, so the smallest text wins. With zoomIn bound to "Up"
    // and "=", "=" (U+003D) sorts before "U" (U+0055) and is returned.
    for (auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it) {
        if (it.value() == action)
            return it.key();
    }
    return QString();
}

QString ActionManager::keyForNativeScanCode(quint32 nativeScanCode)
{
    return ScanCodeKeyMap::instance()->keyNameForNativeScanCode(nativeScanCode);
}

void ActionManager::resetDefaults()
{
    m_shortcuts = m_defaults;
    emit bindingsChanged();
}

void ActionManager::loadShortcuts()
{
    readStoredShortcuts();
    // The fallback also applies when the stored set is empty on purpose, so removing every binding
    // and saving brings the built-in bindings back at the next load.
    if (m_shortcuts.isEmpty())
        m_shortcuts = m_defaults;
    emit bindingsChanged();
}

void ActionManager::readShortcuts()
{
    readStoredShortcuts();
    emit bindingsChanged();
}

void ActionManager::readStoredShortcuts()
{
    m_shortcuts = Settings::instance()->readShortcuts();
    validateShortcuts();
}

void ActionManager::validateShortcuts()
{
    const ActionCatalog *catalog = ActionCatalog::instance();
    // Drops any binding whose action name the catalogue does not list; the shortcut text itself is
    // not checked.
    m_shortcuts.removeIf([catalog](Bindings::iterator it) { return !catalog->contains(it.value()); });
}

void ActionManager::saveShortcuts()
{
    Settings::instance()->saveShortcuts(m_shortcuts);
}

QStringList ActionManager::actionList() const
{
    return ActionCatalog::instance()->actionNames();
}

void ActionManager::removeAllShortcuts()
{
    m_shortcuts.clear();
    emit bindingsChanged();
}

QString ActionManager::actionForShortcut(const QString &shortcut) const
{
    return m_shortcuts.value(shortcut);
}

bool ActionManager::invokeActionForShortcut(const QString &shortcut)
{
    if (shortcut.isEmpty() || !m_shortcuts.contains(shortcut))
        return false;
    return invokeAction(m_shortcuts.value(shortcut));
}

void ActionManager::addShortcut(const QString &shortcut, const QString &action)
{
    if (!ActionCatalog::instance()->contains(action))
        return;
    // insert replaces whatever action the text held, so binding a taken text moves it to the new
    // action.
    m_shortcuts.insert(shortcut, action);
    emit bindingsChanged();
}

void ActionManager::removeShortcut(const QString &shortcut)
{
    if (m_shortcuts.remove(shortcut) > 0)
        emit bindingsChanged();
}

void ActionManager::removeAllActionShortcuts(const QString &action)
{
    if (!ActionCatalog::instance()->contains(action))
        return;
    if (m_shortcuts.removeIf([&action](Bindings::iterator it) { return it.value() == action; }) > 0)
        emit bindingsChanged();
}

void ActionManager::resetDefaultsForAction(const QString &action)
{
    removeAllActionShortcuts(action);
    // Reinserting the built-in texts can take a text from another action. If the user bound "F" to
    // crop, resetting toggleFullscreen moves "F" back and crop loses it. bindingsChanged may be
    // emitted twice.
    for (auto it = m_defaults.cbegin(); it != m_defaults.cend(); ++it) {
        if (it.value() == action)
            m_shortcuts.insert(it.key(), it.value());
    }
    emit bindingsChanged();
}

void ActionManager::addDefaultsNewerThan(const QVersionNumber &version)
{
    const ActionCatalog *catalog = ActionCatalog::instance();
    for (auto it = m_defaults.cbegin(); it != m_defaults.cend(); ++it) {
        // Only texts not bound at all are added. Example: with version 0.6.3, frameStep (0.6.85)
        // is newer, so "." is bound to it unless taken; flipH (0.6.3) is not newer, so "H" is left
        // alone.
        if (catalog->version(it.value()) > version && !m_shortcuts.contains(it.key()))
            m_shortcuts.insert(it.key(), it.value());
    }
    emit bindingsChanged();
}
