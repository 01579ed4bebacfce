#pragma once

#include "common/fixtures.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <memory>

// openbox managing the test's X screen, for the tests of what a real window manager does with
// our windows. Stopped with the object.
class RunningWindowManager
{
public:
    RunningWindowManager() = default;
    RunningWindowManager(const RunningWindowManager &) = delete;
    RunningWindowManager &operator=(const RunningWindowManager &) = delete;
    ~RunningWindowManager()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    // Starts openbox and waits until it manages the screen (its start-up command runs then: a
    // window mapped before would not be framed the way the tests expect). False with what it
    // printed in output() when it does not get there within 30 s.
    bool start()
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("openbox"),
                        {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                         QStringLiteral("echo window-manager-ready")});
        if (!m_process.waitForStarted(10000)) {
            m_output = "openbox does not start";
            return false;
        }
        QDeadlineTimer deadline(30000);
        while (!m_output.contains("window-manager-ready") && !deadline.hasExpired()
               && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            m_output += m_process.readAll();
        }
        return m_output.contains("window-manager-ready");
    }
    QByteArray output() const { return m_output; }

private:
    QProcess m_process;
    QByteArray m_output;
};

// Starts openbox for a test that runs under it (in initTestCase, or in the test itself): fails the
// test when openbox or xdotool (the tests' input) is missing or openbox does not come to manage
// the screen. manager is a std::unique_ptr<RunningWindowManager>; openbox stops when it is reset.
#define START_WINDOW_MANAGER(manager)                                                              \
    do {                                                                                           \
        REQUIRE_TOOL(QStringLiteral("openbox"));                                                   \
        REQUIRE_TOOL(QStringLiteral("xdotool"));                                                   \
        (manager) = std::make_unique<RunningWindowManager>();                                      \
        QVERIFY2((manager)->start(), (manager)->output().constData());                             \
    } while (false)
