#pragma once

#include "model/loading/loader.h"

#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>

#include <map>
#include <memory>

// A build function for background loads whose builds wait at a gate per path until the test
// opens it, so that the test decides which builds run, which wait in the queue and when each one
// ends. Once its gate is open a build hands the path to the given builder.
class GatedBuilds
{
public:
    explicit GatedBuilds(Loader::BuildFunction builder);
    // A builder that needs neither the kinds nor a reason (fake documents).
    explicit GatedBuilds(std::shared_ptr<Image> (*builder)(const QString &path));

    Loader::BuildFunction function();

    // Blocks until count more builds have started.
    void waitForStarts(int count);
    void open(const QString &path);
    // Lets every build through, also those that have not asked yet (a test that failed half-way
    // leaves its gates closed).
    void openAll();
    // Paths whose build yields no document, with reason as the reason.
    void failOn(const QString &path, const QString &reason = QStringLiteral("refused by the test"));

    // The paths in the order their builds started.
    QStringList order() const;
    QList<std::weak_ptr<Image>> built() const;

private:
    std::shared_ptr<QSemaphore> gate(const QString &path);
    std::shared_ptr<Image> build(const QString &path, const MediaKinds &kinds, QSize box,
                                 QString *reason);

    const Loader::BuildFunction m_builder;
    mutable QMutex m_mutex;
    QSemaphore m_started;
    std::map<QString, std::shared_ptr<QSemaphore>> m_gates;
    QStringList m_order;
    std::map<QString, QString> m_failing;
    QList<std::weak_ptr<Image>> m_built;
    bool m_allOpen = false;
};
