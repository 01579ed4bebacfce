#include "app/singleinstanceapp.h"

#include "app/instancesender.h"
#include "app/singleinstanceappprivate.h"
#include "platform/privateruntimedir.h"

#include <QEvent>

SingleInstanceApp::SingleInstanceApp(int &argc, char *argv[], bool allowSecondary,
                                     InstanceOptions options, int timeout, const QString &keyData)
    : QApplication(argc, argv)
    , d(new SingleInstanceAppPrivate(this))
{
    d->options = options;
    if (!keyData.isEmpty())
        d->keyData.append(keyData);
    d->openRuntimeFolder(privateRuntimeDir());
    d->start(allowSecondary, timeout);
    // Also for an exit() that does not pass through a quit event.
    connect(this, &QCoreApplication::aboutToQuit, d, &SingleInstanceAppPrivate::stopServing);
}

SingleInstanceApp::~SingleInstanceApp()
{
    delete d;
    d = nullptr;
}

bool SingleInstanceApp::isPrimaryProcess() const
{
    return d->primary;
}

bool SingleInstanceApp::isSecondaryProcess() const
{
    return !d->primary;
}

quint32 SingleInstanceApp::instanceIndex() const
{
    return d->instanceIndex;
}

qint64 SingleInstanceApp::primaryProcessId() const
{
    return d->recordedPrimaryPid();
}

QString SingleInstanceApp::primaryUserName() const
{
    return d->recordedPrimaryUser();
}

QString SingleInstanceApp::currentUserName() const
{
    return SingleInstanceAppPrivate::localUserName();
}

QStringList SingleInstanceApp::keyDataList() const
{
    return d->keyData;
}

QString SingleInstanceApp::instanceKey() const
{
    return d->instanceKey;
}

QString SingleInstanceApp::serverPath() const
{
    return d->serverPath;
}

bool SingleInstanceApp::sendToPrimary(const QByteArray &message, int timeout)
{
    if (d->primary || !d->socket)
        return false;
    if (d->socket->sendMessage(message, timeout, d->instanceIndex))
        return true;
    if (d->socket->primaryAbsent() || d->socket->primaryClosed())
        d->takeOverFromGonePrimary();
    return false;
}

bool SingleInstanceApp::event(QEvent *event)
{
    const bool result = QApplication::event(event);
    // A quit that goes ahead ends the event loop: from here on no path handed over would be
    // shown. Stopping now, not when the loop has ended, leaves no moment in which one is taken.
    if (event->type() == QEvent::Quit && event->isAccepted())
        d->stopServing();
    return result;
}
