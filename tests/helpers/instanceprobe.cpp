// A program that uses the single-instance guard the way the viewer does, for the tests that
// start it as primary and secondaries. Usage: lumeno_instanceprobe KEYDATA [path ...]
//
// The primary prints "primary PID", then "started" for every announced secondary and
// "message ID TEXT" for every message, and quits when its standard input closes. A secondary
// sends its path (one argument) as the viewer does, prints "secondary INDEX SENT" and exits 0.
#include "app/singleinstanceapp.h"
#include "app/startpaths.h"

#include <QDir>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMENO_VERSION));
    const QString keyData = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    SingleInstanceApp app(argc, argv, true, PerUser | NotifyOnSecondary, 1000, keyData);
    QTextStream out(stdout);

    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        arguments.removeAt(1); // the key data is the probe's own
    if (app.isSecondaryProcess()) {
        const bool sent = app.sendToPrimary(startMessage(arguments, QDir::currentPath()), 1000);
        out << "secondary " << app.instanceIndex() << " " << (sent ? 1 : 0) << Qt::endl;
        return 0;
    }

    QObject::connect(&app, &SingleInstanceApp::instanceStarted, &app,
                     [&out]() { out << "started" << Qt::endl; });
    QObject::connect(&app, &SingleInstanceApp::receivedMessage, &app,
                     [&out](uint id, const QByteArray &message) {
                         out << "message " << id << " " << QString::fromUtf8(message) << Qt::endl;
                     });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input]() {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    out << "primary " << QCoreApplication::applicationPid() << " " << app.serverPath() << Qt::endl;
    return app.exec();
}
