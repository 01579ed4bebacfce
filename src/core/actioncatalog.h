#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

// The closed list of action names, each with the program version that introduced it. The action
// manager runs and binds only names listed here; names compare case-sensitively.
class ActionCatalog
{
public:
    // The process-wide catalogue, filled on the first call.
    static ActionCatalog *instance();

    ActionCatalog();

    bool contains(const QString &name) const { return m_actions.contains(name); }
    // The version of a catalogued name; an empty version for any other name.
    QVersionNumber version(const QString &name) const { return m_actions.value(name); }
    // Every name, in ordinal order.
    QStringList actionNames() const { return m_actions.keys(); }

private:
    void init();

    QMap<QString, QVersionNumber> m_actions;
};
