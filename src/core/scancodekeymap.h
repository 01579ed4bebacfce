#pragma once

#include <QMap>
#include <QString>
#include <Qt>

// The names that shortcut texts use for keys, by the key's physical position: the set-1 make
// code, with 256 added for extended keys. Keys of the numeric pad carry the names of the
// corresponding main keys. Also the names of the modifiers that prefix a shortcut text.
class ScanCodeKeyMap
{
public:
    // The process-wide table, built on the first call.
    static ScanCodeKeyMap *instance();

    ScanCodeKeyMap();

    // The name of a set-1 code, or an empty string.
    QString keyName(quint32 scanCode) const;
    // The name of the key of a key event's native scan code on this platform, or an empty string.
    QString keyNameForNativeScanCode(quint32 nativeScanCode) const;

    const QMap<quint32, QString> &keys() const { return m_keys; }
    // "Alt", "Ctrl", "Shift" with their modifier flags, in that (name) order.
    const QMap<QString, Qt::KeyboardModifier> &modifiers() const { return m_modifiers; }

private:
    void initKeys();
    void initModifiers();

    QMap<quint32, QString> m_keys;
    QMap<QString, Qt::KeyboardModifier> m_modifiers;
};
