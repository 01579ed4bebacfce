#pragma once

#include <QString>
#include <QTemporaryDir>

// What the benchmark programs share.
namespace Bench {

// A settings store on a temporary folder for the lifetime of the object, so that the user's
// settings and caches play no part in a measurement.
class ScopedBenchSettings
{
public:
    ScopedBenchSettings();
    ~ScopedBenchSettings();
    ScopedBenchSettings(const ScopedBenchSettings &) = delete;
    ScopedBenchSettings &operator=(const ScopedBenchSettings &) = delete;

private:
    QTemporaryDir m_dir;
};

// Writes a 6000 x 4000 baseline JPEG (quality 90) whose content has the detail and noise of a
// photograph; each seed gives another picture. False, with a message on stderr, when the file
// cannot be written.
bool writePhoto(const QString &path, quint32 seed);

} // namespace Bench
