#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

// What a test of files changed at random runs: how many (the environment variable named, else
// count), and which (the variable named with _SEED after it, else 0), so that a failure found
// in a long run by hand is found again in one.
namespace Mutants {

inline int count(const char *variable, int fallback)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

inline quint32 seed(const char *variable)
{
    return quint32(qEnvironmentVariableIntValue(QByteArray(variable) + "_SEED"));
}

// The program's and Qt's image readers' warnings kept quiet while it lives: thousands of
// damaged files would bury the test's own output.
class QuietReaders
{
public:
    QuietReaders() { QLoggingCategory::setFilterRules(QStringLiteral("lumeno.*=false\nqt.gui.imageio*=false")); }
    ~QuietReaders() { QLoggingCategory::setFilterRules(QString()); }
    QuietReaders(const QuietReaders &) = delete;
    QuietReaders &operator=(const QuietReaders &) = delete;
};

} // namespace Mutants
