#pragma once

#include "app/instancekey.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>

class SingleInstanceAppPrivate;

// The program's application object: only one primary runs per user and executable. The first
// start becomes the primary: it holds a lock in the user's private runtime folder and listens on
// a local socket there. A later start becomes a secondary, announces itself and can send a
// message (the path it was started with) before it exits. Nothing is kept in places other users
// reach. A killed primary's lock goes with its process, so the next start becomes the primary;
// a primary that quits lets go at once, so that a start during its shut-down becomes the primary.
class SingleInstanceApp : public QApplication
{
    Q_OBJECT

public:
    // timeout bounds a secondary's announcement (milliseconds). The instance key is made here,
    // so the application version must be set before. Without a private runtime folder the start
    // runs on its own, as a primary without a server.
    SingleInstanceApp(int &argc, char *argv[], bool allowSecondary, InstanceOptions options,
                      int timeout, const QString &keyData = QString());
    ~SingleInstanceApp() override;

    bool isPrimaryProcess() const;
    bool isSecondaryProcess() const;
    quint32 instanceIndex() const;
    // The primary's process id and user name as it recorded them in the runtime folder; -1 and
    // empty when no primary runs.
    qint64 primaryProcessId() const;
    QString primaryUserName() const;
    QString currentUserName() const;
    QStringList keyDataList() const;
    // The instance key and the primary's socket path (for diagnostics and tests).
    QString instanceKey() const;
    QString serverPath() const;

    // Delivers message to the primary within timeout; false in the primary or on failure. True
    // means the primary took the message and will act on it. When the primary went away
    // meanwhile (it quit or was killed), this start becomes the primary (isPrimaryProcess())
    // unless another start already did; either way the caller shows the message itself.
    bool sendToPrimary(const QByteArray &message, int timeout);

signals:
    void instanceStarted();
    void receivedMessage(uint instanceId, const QByteArray &message);

protected:
    // A primary stops taking paths as soon as a quit goes ahead (see SingleInstanceAppPrivate).
    bool event(QEvent *event) override;

private:
    friend class SingleInstanceAppPrivate;
    SingleInstanceAppPrivate *d;
};
