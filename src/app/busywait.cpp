/*
 * Runs work on a std::thread while the GUI thread waits for it. The GUI thread first blocks on a
 * condition variable for up to m_showDelay ms. If the work is still running after that, it turns
 * the Qt event loop with the sign shown and an application-wide event filter in place. The worker
 * sets done under the mutex, notifies the condition variable and posts an empty queued call to
 * wake the loop. eventFilter swallows the input that ofTheWindow and isInput pick out, and it
 * recentres the sign when the window is resized. An exception from the work crosses back through
 * an exception_ptr and is rethrown after the join.
 */
#include "app/busywait.h"

#include "widgets/qwaitingdialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// What a person does to a window: each could start a command.
bool isInput(QEvent::Type type)
{
    // Only the types listed here are swallowed; paints, timers and events the program posts itself
    // still reach the window.
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

BusyWait::BusyWait(QWidget *window)
    : m_window(window)
{
}

BusyWait::~BusyWait()
{
    delete m_sign;
}

void BusyWait::run(const std::function<void()> &work)
{
    std::mutex mutex;
    std::condition_variable ended;
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    // The lambda holds the locals by reference; the join below keeps them alive until the thread
    // has ended.
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            // Set under the mutex so that it cannot change between the waiter's check of the
            // predicate and its sleep, which would lose the notify.
            const std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        ended.notify_all();
        // Wakes the event loop below where it waits for events.
        QMetaObject::invokeMethod(this, [] {}, Qt::QueuedConnection);
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Work that ends within the delay (1000 ms by default) never shows the sign or turns the
        // event loop.
        ended.wait_for(lock, std::chrono::milliseconds(m_showDelay), [&] { return done.load(); });
    }
    if (!done) {
        showSign();
        QCoreApplication::instance()->installEventFilter(this);
        // Each pass blocks until an event arrives; the worker's queued call makes sure one comes
        // after done is set.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::instance()->removeEventFilter(this);
        delete m_sign;
    }
    // Reached on both paths: a std::thread that is still joinable when it is destroyed ends the
    // program.
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

QWaitingDialog *BusyWait::sign() const
{
    return m_sign;
}

void BusyWait::showSign()
{
    m_sign = new QWaitingDialog(m_window);
    m_sign->setObjectName(QStringLiteral("busySign"));
    placeSign();
    m_sign->show();
    m_sign->raise();
}

void BusyWait::placeSign()
{
    // In the middle of the window, over whatever it shows.
    if (m_sign && m_window)
        m_sign->move((m_window->width() - m_sign->width()) / 2, (m_window->height() - m_sign->height()) / 2);
}

bool BusyWait::ofTheWindow(QObject *object) const
{
    if (!m_window)
        return false;
    if (object->isWidgetType())
        return static_cast<QWidget *>(object)->window() == m_window;
    if (object->isWindowType())
        return object == m_window->windowHandle();
    // An action or shortcut of the window, or of one of its menus.
    for (QObject *owner = object->parent(); owner; owner = owner->parent()) {
        if (owner->isWidgetType() && static_cast<QWidget *>(owner)->window() == m_window)
            return true;
    }
    return false;
}

bool BusyWait::eventFilter(QObject *watched, QEvent *event)
{
    // Handled before the ownership test and never swallowed, so the sign stays centred as the
    // window is resized.
    if (watched == m_window && event->type() == QEvent::Resize)
        placeSign();
    if (!ofTheWindow(watched))
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken by the window itself: no shortcut fires for the key, which then goes nowhere.
        event->accept();
        return true;
    case QEvent::Close:
        event->ignore();
        return true;
    default:
        return isInput(event->type());
    }
}
