#pragma once

#include <QObject>
#include <QString>

#include <memory>

class DirectoryWatcherPrivate;

// Reports files that other programs create, delete, modify or rename in one folder; the names
// it reports are relative to that folder. Observing runs on a thread of the watcher's own, which
// is ended and joined when the watcher is destroyed.
class DirectoryWatcher : public QObject
{
    Q_OBJECT

public:
    ~DirectoryWatcher() override;

    virtual void setWatchPath(const QString &path);
    virtual QString watchPath() const;
    // The watcher's thread runs.
    bool isObserving() const;

public slots:
    void observe();
    void stopObserving();

signals:
    void fileCreated(const QString &filePath);
    void fileDeleted(const QString &filePath);
    void fileRenamed(const QString &oldName, const QString &newName);
    void fileModified(const QString &filePath);
    void observingStarted();
    void observingStopped();

protected:
    explicit DirectoryWatcher(QObject *parent = nullptr);
    // Every concrete watcher installs its private part in its constructor.
    void setPrivate(std::unique_ptr<DirectoryWatcherPrivate> d);
    DirectoryWatcherPrivate *d() const { return m_d.get(); }

private:
    std::unique_ptr<DirectoryWatcherPrivate> m_d;
};
