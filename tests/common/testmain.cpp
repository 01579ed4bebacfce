#include "common/testregistry.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace TestRegistry {
std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
}
} // namespace TestRegistry

// Usage: test_<folder> [Class ...] [QtTest options and test functions]
// With no class names every registered class runs.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests never read or write the user's real settings, cache or data folders.
    QStandardPaths::setTestModeEnabled(true);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane Lumeno"));
    QApplication::setApplicationVersion(QStringLiteral(LUMENO_VERSION));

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
