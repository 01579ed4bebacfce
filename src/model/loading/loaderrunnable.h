#pragma once

#include "model/documents/image.h"

#include <QRunnable>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class Loader;

// One background build on the loader's pool. The pool deletes it when run() returns; the
// result travels to the loader as a queued call, so nothing the GUI thread does with the
// result can touch the task while it is still running.
class LoaderRunnable : public QRunnable
{
public:
    using BuildFunction = std::function<std::shared_ptr<Image>(const QString &path)>;

    // Shared with the loader, which may no longer touch the runnable once it has started.
    struct State {
        std::atomic<bool> started = false;
    };

    LoaderRunnable(Loader *loader, const QString &path, BuildFunction build);
    ~LoaderRunnable() override;

    void run() override;
    std::shared_ptr<State> state() const { return m_state; }

private:
    Loader *m_loader;
    QString m_path;
    BuildFunction m_build;
    std::shared_ptr<State> m_state;
};
