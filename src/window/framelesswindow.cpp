/*
 * Gives a frameless QMainWindow mouse moving and resizing by classifying points with frameHit().
 * An event filter on the native QWindow turns left presses into system moves or resizes and sets
 * edge cursors while hovering. On Windows, nativeEvent answers hit tests with the same
 * classification and adds frame-sized margins while maximized. The base class's margins are the
 * sum of m_requestedMargins, which the caller asked for, and m_frameMargins, which are nonzero
 * only while maximized; the overridden getters take the frame part off again.
 */
#include "window/framelesswindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#ifdef Q_OS_WIN
#include <dwmapi.h>
#include <windows.h>
#endif

namespace {

// setWindowFlags with this set replaces every flag the window had.
constexpr Qt::WindowFlags kResizableFlags = Qt::Window | Qt::FramelessWindowHint
                                            | Qt::WindowSystemMenuHint
                                            | Qt::WindowMinimizeButtonHint
                                            | Qt::WindowMaximizeButtonHint;

// Client and Caption give no edges, which callers test to mean not on a band.
Qt::Edges edgesOf(FrameHit hit)
{
    switch (hit) {
    case FrameHit::Left:
        return Qt::LeftEdge;
    case FrameHit::Right:
        return Qt::RightEdge;
    case FrameHit::Top:
        return Qt::TopEdge;
    case FrameHit::Bottom:
        return Qt::BottomEdge;
    case FrameHit::TopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case FrameHit::TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case FrameHit::BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case FrameHit::BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

// The diagonal cursors pair TopLeft with BottomRight and TopRight with BottomLeft.
Qt::CursorShape cursorOf(FrameHit hit)
{
    switch (hit) {
    case FrameHit::Left:
    case FrameHit::Right:
        return Qt::SizeHorCursor;
    case FrameHit::Top:
    case FrameHit::Bottom:
        return Qt::SizeVerCursor;
    case FrameHit::TopLeft:
    case FrameHit::BottomRight:
        return Qt::SizeFDiagCursor;
    case FrameHit::TopRight:
    case FrameHit::BottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

#ifdef Q_OS_WIN
void extendFrame(HWND hwnd)
{
    const MARGINS margins{1, 1, 1, 1};
    DwmExtendFrameIntoClientArea(hwnd, &margins);
}
#endif

} // namespace

FramelessWindow::FramelessWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setAttribute(Qt::WA_StyledBackground);
    // With the default m_resizable of true, this installs kResizableFlags.
    setResizeByMouse(m_resizable);
    // A change of the screen's resolution leaves the frame stale until the window is resized.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // Only the screen that is primary at construction is watched. The resize to one pixel
        // smaller and back forces two real size changes.
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] {
            const QSize size = this->size();
            resize(size.width() - 1, size.height() - 1);
            resize(size);
        });
    }
}

void FramelessWindow::setResizeByMouse(bool on)
{
    m_resizable = on;
    // Visibility is read before setWindowFlags, because changing the flags hides the window.
    const bool visible = isVisible();
    if (on)
        setWindowFlags(kResizableFlags);
    else
        setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
#ifdef Q_OS_WIN
    const HWND hwnd = HWND(winId());
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    if (on)
        SetWindowLongPtrW(hwnd, GWL_STYLE, style | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX);
    else
        SetWindowLongW(hwnd, GWL_STYLE, style & ~(WS_CAPTION | WS_MAXIMIZEBOX));
    extendFrame(hwnd);
#endif
    // Changing the flags hides a shown window.
    if (visible)
        setVisible(true);
}

void FramelessWindow::setResizeBandWidth(int width)
{
    m_resizeBandWidth = width > 0 ? width : 1;
}

void FramelessWindow::addCaptionWidget(QWidget *widget)
{
    // Duplicates are not checked here; a duplicate only makes isCaptionAt test the same widget
    // twice.
    if (widget)
        m_captionWidgets.append(widget);
}

void FramelessWindow::addCaptionChild(QWidget *widget)
{
    // Children are stored as raw pointers and compared by address only.
    if (widget && !m_captionChildren.contains(widget))
        m_captionChildren.append(widget);
}

void FramelessWindow::setContentsMargins(const QMargins &margins)
{
    // With requested margins of 5 and frame margins of 8, the base class holds 13 and
    // contentsMargins() answers 5.
    QMainWindow::setContentsMargins(margins + m_frameMargins);
    m_requestedMargins = margins;
}

void FramelessWindow::setContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(QMargins(left, top, right, bottom));
}

QMargins FramelessWindow::contentsMargins() const
{
    return QMainWindow::contentsMargins() - m_frameMargins;
}

void FramelessWindow::getContentsMargins(int *left, int *top, int *right, int *bottom) const
{
    QMargins margins = QMainWindow::contentsMargins();
    // m_frameMargins is only nonzero while maximized, so this subtraction matches
    // contentsMargins().
    if (isMaximized())
        margins -= m_frameMargins;
    if (left)
        *left = margins.left();
    if (top)
        *top = margins.top();
    if (right)
        *right = margins.right();
    if (bottom)
        *bottom = margins.bottom();
}

QRect FramelessWindow::contentsRect() const
{
    return QMainWindow::contentsRect().translated(-m_frameMargins.left(), -m_frameMargins.top());
}

void FramelessWindow::showFullScreen()
{
    // Going full screen from maximized drops the frame margins so the content fills the screen.
    if (isMaximized()) {
        QMainWindow::setContentsMargins(m_requestedMargins);
        m_frameMargins = QMargins();
    }
    QMainWindow::showFullScreen();
}

bool FramelessWindow::isCaptionAt(QPoint globalPos) const
{
    for (const QPointer<QWidget> &caption : m_captionWidgets) {
        if (!caption)
            continue;
        const QPoint local = caption->mapFromGlobal(globalPos);
        if (!caption->rect().contains(local))
            continue;
        // childAt returns the deepest child, so a widget nested in a registered child counts only
        // if it is registered itself.
        QWidget *child = caption->childAt(local);
        if (!child || m_captionChildren.contains(child))
            return true;
    }
    return false;
}

FrameHitGeometry FramelessWindow::hitGeometry(QRect window) const
{
    FrameHitGeometry geometry;
    geometry.window = window;
    geometry.bandWidth = m_resizeBandWidth;
    geometry.resizable = m_resizable;
    // An axis with a fixed size gets no bands, and no corners either.
    geometry.horizontal = minimumWidth() != maximumWidth();
    geometry.vertical = minimumHeight() != maximumHeight();
    geometry.devicePixelRatio = devicePixelRatioF();
    return geometry;
}

FrameHit FramelessWindow::hitAt(QPoint globalPos) const
{
    // Physical pixels, as the Windows messages give them.
    const qreal ratio = devicePixelRatioF();
    const QRect logical = frameGeometry();
    // frameGeometry() is in logical pixels; scaling by 1.25 turns x 101 into 126 to match the
    // physical points frameHit expects.
    const QRect window(QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio)),
                       QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    const QPoint point(qRound(globalPos.x() * ratio), qRound(globalPos.y() * ratio));
    return frameHit(hitGeometry(window), point,
                    [this](QPoint logicalPoint) { return isCaptionAt(logicalPoint); });
}

bool FramelessWindow::event(QEvent *event)
{
    // Either event can bring a new native window, so the filter is moved to it.
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
        watchWindow();
    return QMainWindow::event(event);
}

void FramelessWindow::watchWindow()
{
    QWindow *handle = windowHandle();
    // Repeated Show events find the same handle and do not install the filter twice.
    if (handle == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = handle;
    if (handle)
        handle->installEventFilter(this);
}

bool FramelessWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A handled event is consumed, so child widgets never see a press that starts a move or
    // resize.
    if (watched == m_watchedWindow && handleMouse(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool FramelessWindow::handleMouse(QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
        return false;
    // Maximized and full-screen windows get no bands, moves or edge cursors.
    if (isFullScreen() || isMaximized())
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const FrameHit hit = hitAt(mouse->globalPosition().toPoint());
    if (event->type() == QEvent::MouseMove) {
        // The resize cursor on the bands, while no button is held.
        if (mouse->buttons() != Qt::NoButton)
            return false;
        const Qt::Edges edges = edgesOf(hit);
        if (edges) {
            setCursor(cursorOf(hit));
            m_edgeCursor = true;
        } else if (m_edgeCursor) {
            unsetCursor();
            m_edgeCursor = false;
        }
        return false;
    }
    if (mouse->button() != Qt::LeftButton || !m_watchedWindow)
        return false;
    if (hit == FrameHit::Caption)
        return m_watchedWindow->startSystemMove();
    if (const Qt::Edges edges = edgesOf(hit))
        return m_watchedWindow->startSystemResize(edges);
    return false;
}

#ifdef Q_OS_WIN
bool FramelessWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (eventType != "windows_generic_MSG")
        return false;
    MSG *msg = static_cast<MSG *>(message);
    // Messages for other native windows inside this one go to the base class.
    if (QWidget::find(WId(msg->hwnd)) != this)
        return QMainWindow::nativeEvent(eventType, message, result);
    switch (msg->message) {
    case WM_NCCALCSIZE: {
        // The whole window becomes client area.
        auto *rect = reinterpret_cast<RECT *>(msg->lParam);
        if (rect->top != 0)
            rect->top -= 1;
        *result = 0;
        return true;
    }
    case WM_NCHITTEST: {
        *result = 0;
        RECT window;
        GetWindowRect(msg->hwnd, &window);
        // The short casts keep the coordinates negative on monitors left of or above the primary
        // one.
        const QPoint point(short(LOWORD(msg->lParam)), short(HIWORD(msg->lParam)));
        // Without caption widgets no callback is passed, so the answer is never Caption.
        const FrameHit hit = frameHit(
            hitGeometry(QRect(window.left, window.top, window.right - window.left,
                              window.bottom - window.top)),
            point, m_captionWidgets.isEmpty()
                       ? std::function<bool(QPoint)>()
                       : [this](QPoint logicalPoint) { return isCaptionAt(logicalPoint); });
        // Client returns false and lets normal processing handle the point.
        if (hit == FrameHit::Client)
            return false;
        *result = qintptr(hit);
        return true;
    }
    case WM_GETMINMAXINFO:
        if (IsZoomed(msg->hwnd)) {
            RECT frame{0, 0, 0, 0};
            AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
            const double ratio = devicePixelRatioF();
            // A frame value of -12 at a ratio of 1.5 becomes int(8 + 0.5) = 8 logical pixels.
            const auto scaled = [ratio](LONG value) { return int(std::abs(value) / ratio + 0.5); };
            // The top takes the bottom's size: the caption's height is not added.
            m_frameMargins = QMargins(scaled(frame.left), scaled(frame.bottom), scaled(frame.right),
                                      scaled(frame.bottom));
            QMainWindow::setContentsMargins(m_frameMargins + m_requestedMargins);
            m_justMaximized = true;
        } else if (m_justMaximized) {
            QMainWindow::setContentsMargins(m_requestedMargins);
            m_justMaximized = false;
            m_frameMargins = QMargins();
        }
        // Returning false lets default processing fill in the min/max information.
        return false;
    case WM_ERASEBKGND:
        return false;
    default:
        return QMainWindow::nativeEvent(eventType, message, result);
    }
}
#endif
