#pragma once

#include <QAtomicInt>
#include <QObject>
#include <QString>

// The part of a watcher that runs on the watcher's thread. Its loop runs while the running flag
// is set; the flag may be changed from any thread.
class WatcherWorker : public QObject
{
    Q_OBJECT

public:
    explicit WatcherWorker(QObject *parent = nullptr);

    bool isRunning() const;

public slots:
    void setRunning(bool running);
    virtual void run() = 0;

signals:
    void error(const QString &errorMessage);
    void started();
    void finished();

private:
    QAtomicInt m_running;
};
