#include "window/windowstatekeeper.h"

#include "core/settings.h"
#include "window/logging.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindowStateChangeEvent>
#include <QWidget>
#include <QWindow>

#include <limits>

WindowStateKeeper::WindowStateKeeper(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    if (window)
        m_askedMinimum = window->minimumSize();
    m_geometryTimer.setSingleShot(true);
    m_geometryTimer.setInterval(30);
    connect(&m_geometryTimer, &QTimer::timeout, this, &WindowStateKeeper::onGeometryTimer);
    m_currentDisplay = Settings::instance()->lastDisplay();
    m_maximized = Settings::instance()->maximizedWindow();
    if (window)
        window->installEventFilter(this);
}

void WindowStateKeeper::setMenuBar(QMenuBar *menuBar)
{
    m_menuBar = menuBar;
}

void WindowStateKeeper::setScreenAreaSource(std::function<QList<QRect>()> source)
{
    m_screenAreas = std::move(source);
}

QList<QRect> WindowStateKeeper::applicationScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

namespace {

QSize frameExtra(const QMargins &frame)
{
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

// The available area of the screen a window of this client geometry, extra added by its frame,
// lies most on (areas not empty).
const QRect &screenAreaOf(const QRect &geometry, const QList<QRect> &areas, QSize extra)
{
    return areas.at(WindowStateKeeper::screenIndexFor(QRect(geometry.topLeft(), geometry.size() + extra), areas));
}

// The largest client size whose frame fits the area; at least one pixel each way.
QSize roomIn(const QRect &area, QSize extra)
{
    return (area.size() - extra).expandedTo(QSize(1, 1));
}

} // namespace

int WindowStateKeeper::screenIndexFor(const QRect &frameGeometry, const QList<QRect> &availableAreas)
{
    int best = -1;
    qint64 bestOverlap = 0;
    for (int i = 0; i < availableAreas.size(); ++i) {
        const QRect overlap = frameGeometry.intersected(availableAreas.at(i));
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (!overlap.isEmpty() && area > bestOverlap) {
            best = i;
            bestOverlap = area;
        }
    }
    if (best >= 0)
        return best;
    // On no screen at all: the screen whose area is nearest to the window's centre.
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    const QPoint centre = frameGeometry.center();
    for (int i = 0; i < availableAreas.size(); ++i) {
        const QRect &area = availableAreas.at(i);
        const qint64 dx = centre.x() - qBound(area.left(), centre.x(), area.right());
        const qint64 dy = centre.y() - qBound(area.top(), centre.y(), area.bottom());
        const qint64 distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QRect WindowStateKeeper::clampToScreens(const QRect &geometry, const QList<QRect> &availableAreas,
                                        const QMargins &frame)
{
    if (availableAreas.isEmpty() || geometry.isEmpty())
        return geometry;
    const QSize extra = frameExtra(frame);
    const QRect &area = screenAreaOf(geometry, availableAreas, extra);
    const QSize size = geometry.size().boundedTo(roomIn(area, extra));
    const QSize outer = size + extra;
    const int x = qBound(area.left(), geometry.x(), area.left() + area.width() - outer.width());
    const int y = qBound(area.top(), geometry.y(), area.top() + area.height() - outer.height());
    return QRect(QPoint(x, y), size);
}

int WindowStateKeeper::primaryScreenIndex()
{
    return QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
}

QMargins WindowStateKeeper::frameMargins() const
{
    const QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
    if (handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    return kAssumedFrame;
}

QSize WindowStateKeeper::effectiveMinimumSize() const
{
    // A window's layout sets its minimum size only once it is laid out, and only when it has
    // none of its own; where both are there, the larger one is the safe guess.
    return m_window->minimumSize().expandedTo(m_window->minimumSizeHint());
}

void WindowStateKeeper::restoreWindowGeometry()
{
    if (!m_window)
        return;
    Settings *settings = Settings::instance();
    const QRect stored = settings->windowGeometry();
    const QList<QRect> areas = m_screenAreas();
    const QMargins frame = frameMargins();
    // A minimum larger than the screen the window opens on would push it past the screen's
    // edges, whatever its place: there it shrinks to what the screen holds.
    if (!m_askedMinimum.isEmpty() && !areas.isEmpty() && !stored.isEmpty()) {
        const QSize extra = frameExtra(frame);
        m_window->setMinimumSize(m_askedMinimum.boundedTo(roomIn(screenAreaOf(stored, areas, extra), extra)));
    }
    // The window never takes a size below its minimum: it is placed at the size it will have.
    QRect wanted = stored;
    if (!stored.isEmpty())
        wanted.setSize(stored.size().expandedTo(effectiveMinimumSize()).boundedTo(m_window->maximumSize()));
    m_windowedGeometry = clampToScreens(wanted, areas, frame);
    if (m_windowedGeometry != wanted)
        qCInfo(lcWindow) << "Stored window geometry" << stored << "does not fit the screens; using"
                         << m_windowedGeometry;
    m_window->resize(m_windowedGeometry.size());
    // The stored position is the frame's. A window not yet on screen takes move() as the frame's
    // position. One on screen takes it by the frame margins Qt knows at this moment, and back
    // from full screen (no frame) or before the manager has framed it again they are none: the
    // client area would land where the frame was, a title bar too high. The window system is
    // asked to place the frame itself instead.
    if (m_window->testAttribute(Qt::WA_WState_Created) && m_window->windowHandle())
        m_window->windowHandle()->setFramePosition(m_windowedGeometry.topLeft());
    else
        m_window->move(m_windowedGeometry.topLeft());
    if (settings->maximizedWindow())
        m_window->setWindowState(Qt::WindowMaximized);
    updateCurrentDisplay();
}

void WindowStateKeeper::saveWindowState()
{
    if (!m_window)
        return;
    // A normal state while the window is still taken as maximized is one it passes through on
    // the way into full screen, still at the maximized size: not its normal geometry.
    // Nor is a normal state at the size of the whole screen: a window manager may report it on
    // the way from full screen back to the maximized state.
    const QScreen *screen = m_window->screen();
    const bool wholeScreen = screen && m_window->size() == screen->geometry().size();
    if (m_window->windowState() == Qt::WindowNoState && !m_maximized && !wholeScreen)
        m_windowedGeometry = QRect(m_window->pos(), m_window->size());
    Settings::instance()->setWindowGeometry(m_windowedGeometry);
    Settings::instance()->setMaximizedWindow(m_maximized);
    emit stateSaved();
}

void WindowStateKeeper::saveDisplayIndex()
{
    Settings::instance()->setLastDisplay(primaryScreenIndex());
}

void WindowStateKeeper::updateCurrentDisplay()
{
    m_currentDisplay = primaryScreenIndex();
}

void WindowStateKeeper::onGeometryTimer()
{
    saveWindowState();
    updateCurrentDisplay();
}

void WindowStateKeeper::showDefault()
{
    if (!m_window || m_window->isVisible())
        return;
    if (Settings::instance()->openInFullscreen())
        showFullScreen();
    else
        showWindowed();
}

void WindowStateKeeper::showFullScreen()
{
    if (!m_window)
        return;
    if (!m_window->isHidden())
        saveWindowState();
    const QList<QScreen *> screens = QGuiApplication::screens();
    const bool otherScreen = m_currentDisplay >= 0 && m_currentDisplay < screens.size()
                             && m_currentDisplay != primaryScreenIndex();
    if (otherScreen)
        m_window->move(screens.at(m_currentDisplay)->geometry().topLeft());
    if (m_menuBar)
        m_menuBar->hide();
    m_window->showFullScreen();
    // The window's state is set at once (isFullScreen() is true here), so the slots see it
    // without running the event loop, which would let user input in half-way through.
    emit fullscreenStateChanged(true);
}

void WindowStateKeeper::showWindowed()
{
    if (!m_window)
        return;
    if (m_window->isFullScreen() && Settings::instance()->maximizedWindow()) {
        // Straight from full screen to the maximized state in one change. Leaving full screen,
        // then placing the window and maximizing it sends a window manager a series of
        // requests that it takes one at a time: it may maximize the window from a place it
        // passes through on the way, and later un-maximize it to that place rather than its
        // normal one. Its place of before full screen is its normal place (the window left the
        // maximized state on the way in), which the manager restores by itself.
        m_window->setWindowState(Qt::WindowMaximized);
        updateCurrentDisplay();
    } else {
        if (m_window->isFullScreen())
            m_window->showNormal();
        restoreWindowGeometry();
    }
    m_window->show();
    if (m_menuBar)
        m_menuBar->show();
    emit fullscreenStateChanged(false);
}

bool WindowStateKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            // A change out of full screen is not the user's choice: on the way into full
            // screen a window manager may report the normal state in between (the maximized
            // state dropped before full screen is added), which is not leaving the maximized
            // state.
            if (m_window->isVisible() && !m_window->isFullScreen()
                && !(static_cast<QWindowStateChangeEvent *>(event)->oldState()
                     & Qt::WindowFullScreen))
                m_maximized = m_window->isMaximized();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            m_geometryTimer.start();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
