#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

#include <functional>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

// What the whole-program tests share: they start the real program under X and drive it with
// real input.
namespace ProgramRun {

// The environment for the real program: a private home under root (its config, cache and data
// folders, a 0700 runtime folder and a working folder "work"), so that nothing of the user's is
// read or written and no other instance is found. Empty when a folder cannot be made.
inline QProcessEnvironment privateEnvironment(const QString &root)
{
    const QDir base(root);
    for (const char *name : {"home", "config", "cache", "data", "runtime", "work"}) {
        if (!base.mkpath(QString::fromLatin1(name)))
            return {};
    }
    if (::chmod(QFile::encodeName(base.filePath(QStringLiteral("runtime"))).constData(), 0700) != 0)
        return {};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), base.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), base.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), base.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), base.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), base.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    // As under ctest (tests/CMakeLists.txt explains it), for a test program run by hand: no bus
    // unless the test started a private one.
    if (!env.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")))
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return env;
}

// Runs xdotool with arguments; its answer, trimmed, or empty when it did not finish in time.
inline QString xdotool(const QStringList &arguments, int timeoutMs = 10000)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(timeoutMs))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Makes the program that process starts the leader of a process group of its own, so that
// whatever it starts in turn (a helper, a bus launcher a library forks) can be stopped with it.
inline void startsOwnProcessGroup(QProcess &process)
{
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

// Stops every process left in the group led by the program process started (see
// startsOwnProcessGroup), the program too when it still runs. group is the program's process id,
// kept from its start: QProcess forgets it once the program has ended, while what the program
// started may live on.
inline void stopProcessGroup(QProcess &process, qint64 group)
{
    if (group > 0)
        ::kill(-pid_t(group), SIGKILL);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
}

// The processes other than its leader in the process group led by group (see
// startsOwnProcessGroup): what the program started and that still runs.
inline QList<qint64> othersInProcessGroup(qint64 group)
{
    QList<qint64> others;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric || pid == group)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid pgrp ...": the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(2).toLongLong() == group)
            others.append(pid);
    }
    return others;
}

// The real program, started with its output kept apart in a process group of its own; it and
// everything it started are killed when this goes.
class RunningProgram
{
public:
    RunningProgram()
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        startsOwnProcessGroup(m_process);
    }
    ~RunningProgram() { stopProcessGroup(m_process, m_group); }
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    // Starts program in env, working in workDir; whether it started within timeoutMs.
    bool start(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
               const QString &workDir, int timeoutMs)
    {
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(workDir);
        m_process.start(program, arguments);
        const bool started = m_process.waitForStarted(timeoutMs);
        m_group = m_process.processId();
        return started;
    }
    QProcess &process() { return m_process; }
    // The process group the program leads.
    qint64 group() const { return m_group; }

private:
    QProcess m_process;
    qint64 m_group = 0;
};

// Polls until check holds or timeoutMs have gone, letting events run between polls; answers
// whether it held.
inline bool waitUntil(const std::function<bool()> &check, int timeoutMs, int pollMs = 50)
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        if (check())
            return true;
        QTest::qWait(pollMs);
    } while (!deadline.hasExpired());
    return check();
}

// The id of the first visible window whose name matches pattern (a regular expression), once
// there is one; empty when none came within timeoutMs.
inline QString waitForWindow(const QString &pattern, int timeoutMs)
{
    QString window;
    waitUntil(
        [&] {
            window = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
                         .section(QLatin1Char('\n'), 0, 0);
            return !window.isEmpty();
        },
        timeoutMs);
    return window;
}

// Whether the program's error output is free of sanitizer reports.
inline bool noSanitizerReport(const QByteArray &errors)
{
    return !errors.contains("AddressSanitizer") && !errors.contains("runtime error");
}

} // namespace ProgramRun
