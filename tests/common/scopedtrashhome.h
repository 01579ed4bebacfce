/*
 * Points HOME and XDG_DATA_HOME at a given folder while the object lives, so the trash goes under
 * home/.local/share. On destruction it restores both. Copying is deleted so that the environment
 * is restored only once.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// Points the freedesktop trash at a temporary home for the lifetime of the object.
class ScopedTrashHome
{
public:
    explicit ScopedTrashHome(const QString &home)
        : m_home(qgetenv("HOME"))
        , m_dataHome(qgetenv("XDG_DATA_HOME"))
        , m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
    }
    ~ScopedTrashHome()
    {
        qputenv("HOME", m_home);
        if (m_hadDataHome)
            qputenv("XDG_DATA_HOME", m_dataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    ScopedTrashHome(const ScopedTrashHome &) = delete;
    ScopedTrashHome &operator=(const ScopedTrashHome &) = delete;

private:
    QByteArray m_home;
    QByteArray m_dataHome;
    bool m_hadDataHome;
};
