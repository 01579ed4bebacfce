#pragma once

#include "settings.h"

#include <QTemporaryDir>

// Creates the settings store on fresh temporary folders for the lifetime of the object, so a
// test never reads or writes the user's files, and removes it afterwards.
class ScopedSettings
{
public:
    ScopedSettings()
    {
        const QString root = m_dir.path();
        m_settings = Settings::createInstance({root + "/appdata", root + "/cachelocation", root + "/work"});
    }
    ~ScopedSettings() { Settings::destroyInstance(); }
    ScopedSettings(const ScopedSettings &) = delete;
    ScopedSettings &operator=(const ScopedSettings &) = delete;

    Settings *operator->() const { return m_settings; }
    Settings *get() const { return m_settings; }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    Settings *m_settings = nullptr;
};
