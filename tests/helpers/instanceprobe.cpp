// A program that uses the single-instance guard the way the viewer does, for the tests that
// start it as primary and secondaries. Usage: lumeno_instanceprobe KEYDATA [path ...]
//
// The primary prints "primary PID SOCKETPATH" and, for a single path, "open PATH" (the path it
// shows) or "refused PATH" (a name it cannot open); then "started" for every announced secondary
// and "message ID PATH" for every message (the path it names, or the name it cannot open). Bytes
// that are not UTF-8 are printed as \xHH.
// It quits when its standard input closes, printing "quit" as the quit goes ahead.
// A secondary sends its path (one argument) as the viewer does and prints "secondary INDEX SENT";
// a sent path ends it with code 0. A path that was not taken the start shows itself, as the
// viewer does: it goes on as a primary (if it took over) or prints "alone PID", then "open PATH".
//
// Environment, to stand for a slow viewer:
// LUMENO_PROBE_OPEN_MS    the primary spends this long on each message after printing it
//                         (a large picture being opened);
// LUMENO_PROBE_LINGER_MS  the primary lives this long after its event loop ended, its
//                         application object still there (the viewer's shut-down);
// LUMENO_PROBE_HOLD       a secondary prints "announced INDEX" and sends only after a line on
//                         its standard input;
// LUMENO_PROBE_KEY        the start prints "key KEY" (its instance key) first.
#include "app/singleinstanceapp.h"
#include "app/startpaths.h"

#include <QDir>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMENO_VERSION));
    const QString keyData = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    SingleInstanceApp app(argc, argv, true, PerUser | NotifyOnSecondary, 1000, keyData);
    QTextStream out(stdout);
    if (qEnvironmentVariableIsSet("LUMENO_PROBE_KEY"))
        out << "key " << app.instanceKey() << Qt::endl;
    const int openMs = qEnvironmentVariableIntValue("LUMENO_PROBE_OPEN_MS");
    const int lingerMs = qEnvironmentVariableIntValue("LUMENO_PROBE_LINGER_MS");

    // The key data is the probe's own; the rest is a command line as the viewer gets it.
    QList<char *> arguments(argv, argv + argc);
    if (arguments.size() > 1)
        arguments.removeAt(1);
    const QByteArray message = startMessage(startArgument(int(arguments.size()), arguments.data()),
                                            workingFolderBytes());
    if (app.isSecondaryProcess()) {
        if (qEnvironmentVariableIsSet("LUMENO_PROBE_HOLD")) {
            out << "announced " << app.instanceIndex() << Qt::endl;
            char line[256];
            if (!std::fgets(line, sizeof(line), stdin))
                return 2;
        }
        const quint32 index = app.instanceIndex();
        const bool sent = app.sendToPrimary(message, 1000);
        out << "secondary " << index << " " << (sent ? 1 : 0) << Qt::endl;
        if (sent)
            return 0;
    }

    QObject::connect(&app, &SingleInstanceApp::instanceStarted, &app,
                     [&out]() { out << "started" << Qt::endl; });
    QObject::connect(&app, &SingleInstanceApp::receivedMessage, &app,
                     [&out, openMs](uint id, const QByteArray &received) {
                         // The path the viewer would open, or the name it would refuse.
                         const StartPath opened = startPath(received);
                         out << "message " << id << " "
                             << (opened.refused ? opened.visible : opened.path) << Qt::endl;
                         QThread::msleep(ulong(openMs));
                     });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app,
                     [&out]() { out << "quit" << Qt::endl; });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input]() {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    if (app.isPrimaryProcess())
        out << "primary " << QCoreApplication::applicationPid() << " " << app.serverPath() << Qt::endl;
    else
        out << "alone " << QCoreApplication::applicationPid() << Qt::endl;
    const StartPath path = startPath(message);
    if (path.refused)
        out << "refused " << path.visible << Qt::endl;
    else if (!path.path.isEmpty())
        out << "open " << path.path << Qt::endl;
    const int result = app.exec();
    QThread::msleep(ulong(lingerMs));
    return result;
}
