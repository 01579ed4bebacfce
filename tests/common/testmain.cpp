#include "common/testregistry.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <QThreadPool>

#include <memory>

#include <unistd.h>

namespace TestRegistry {
std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
}
} // namespace TestRegistry

namespace {

// Bounds on the threads a test process and the tools it runs start, unless the caller set its
// own. LibRaw (through OpenMP) and ImageMagick start a thread per core for every picture; on a
// machine busy with other work those teams spend far longer waiting for each other than the
// picture takes, and the software OpenGL renderer does the same for every frame.
struct ThreadBound {
    const char *variable;
    const char *value;
    bool readAtLoad; // read when the library is loaded, before main: a restart applies it
};
constexpr ThreadBound kThreadBounds[] = {
    {"OMP_NUM_THREADS", "1", true},
    {"MAGICK_THREAD_LIMIT", "1", false},
    {"LP_NUM_THREADS", "2", false},
};
// Worker pools that follow the global pool's size (the thumbnailer's) get no more than this.
constexpr int kPoolThreads = 2;

// Sets the bounds the environment lacks; when one of them is read as the program loads, the
// program starts again with them (ctest sets them all, so its runs never restart).
void boundThreads(char *argv[])
{
    bool restart = false;
    for (const ThreadBound &bound : kThreadBounds) {
        if (qEnvironmentVariableIsEmpty(bound.variable)) {
            qputenv(bound.variable, bound.value);
            restart = restart || bound.readAtLoad;
        }
    }
    if (restart)
        execv("/proc/self/exe", argv); // returns only on failure: the tools started are bounded still
}

} // namespace

// Usage: test_<folder> [Class ...] [QtTest options and test functions]
// With no class names every registered class runs.
int main(int argc, char *argv[])
{
    boundThreads(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests never read or write the user's real settings, cache or data folders.
    QStandardPaths::setTestModeEnabled(true);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane Lumeno"));
    QApplication::setApplicationVersion(QStringLiteral(LUMENO_VERSION));
    QThreadPool::globalInstance()->setMaxThreadCount(kPoolThreads);

    QStringList args = app.arguments();
    const QString program = args.takeFirst();
    QStringList chosen;
    while (!args.isEmpty() && !args.first().startsWith(QLatin1Char('-'))) {
        bool known = false;
        for (const auto &entry : TestRegistry::entries())
            known = known || args.first() == QLatin1String(entry.name);
        if (!known)
            break;
        chosen << args.takeFirst();
    }
    args.prepend(program);

    int failures = 0;
    for (const auto &entry : TestRegistry::entries()) {
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(entry.name)))
            continue;
        std::unique_ptr<QObject> test(entry.make());
        failures += QTest::qExec(test.get(), args);
    }
    return failures == 0 ? 0 : 1;
}
