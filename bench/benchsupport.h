#pragma once

#include <QString>
#include <QTemporaryDir>

#include <functional>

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

// Writes count such photographs into dir (made if missing), four at a time: file i (from 0) is
// named nameOf(i) and made from seed firstSeed + i. 0 when all were written, else 1 (the
// benchmark programs' exit code).
int writePhotos(const QString &dir, int count, quint32 firstSeed,
                const std::function<QString(int)> &nameOf);

} // namespace Bench
