#pragma once

#include "core/settings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

// Creates the settings store on fresh temporary folders for the lifetime of the object, so a
// test never reads or writes the user's files, and removes it afterwards.
class ScopedSettings
{
public:
    ScopedSettings()
        : m_settings(Settings::createInstance(locations()))
    {
    }
    ~ScopedSettings() { Settings::destroyInstance(); }
    ScopedSettings(const ScopedSettings &) = delete;
    ScopedSettings &operator=(const ScopedSettings &) = delete;

    Settings *operator->() const { return m_settings; }
    Settings *get() const { return m_settings; }
    QString root() const { return m_dir.path(); }

    // The store's files under the temporary folders.
    QString optionsFilePath() const { return root() + "/config/" + QCoreApplication::applicationName() + ".ini"; }
    QString stateFilePath() const { return root() + "/config/savedState.ini"; }
    QString colorsFilePath() const { return root() + "/work/" + QCoreApplication::applicationName(); }

    // Re-creates the store on the same folders, so that it reads what is on disk now.
    Settings *reopen()
    {
        m_settings = Settings::createInstance(locations());
        return m_settings;
    }

private:
    SettingsLocations locations() const
    {
        const QString folder = root();
        return {folder + "/config", folder + "/cachelocation", folder + "/work"};
    }

    QTemporaryDir m_dir;
    Settings *m_settings = nullptr;
};
