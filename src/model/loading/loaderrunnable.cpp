/*
 * Runs one document build on a pool thread and hands the result to the loader as a queued call.
 * The call carries the document, the path and the state shared with the loader.
 */
#include "model/loading/loaderrunnable.h"

#include "model/loading/loader.h"

#include <QMetaObject>

LoaderRunnable::LoaderRunnable(Loader *loader, const QString &path, BuildFunction build)
    : m_loader(loader)
    , m_path(path)
    , m_build(std::move(build))
    , m_state(std::make_shared<State>())
{
    setAutoDelete(true);
}

LoaderRunnable::~LoaderRunnable() = default;

void LoaderRunnable::run()
{
    // This is set before the build starts, so the loader can see through the shared state that the
    // task has begun.
    m_state->started = true;
    // An empty build function gives a null document, and that is still reported.
    std::shared_ptr<Image> document = m_build ? m_build(m_path) : nullptr;
    // The loader outlives every task: its destructor waits for the pool.
    Loader *loader = m_loader;
    QMetaObject::invokeMethod(
        loader,
        [loader, document = std::move(document), path = m_path, state = m_state]() mutable {
            loader->onLoadFinished(std::move(document), path, state);
        },
        Qt::QueuedConnection);
}
