#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>

class QMenuBar;
class QWidget;

// Remembers and restores the main window's normal geometry, maximized state and screen through
// the state file, and switches the window between windowed and full-screen display.
//
// Every move or resize restarts a 30 ms timer; at its timeout the last normal geometry and the
// maximized flag are written, so a burst of moves writes once. The geometry is taken only in
// the normal state: maximized and full-screen sizes are never stored as the window's own. A
// stored geometry is placed into the nearest current screen, so a window last seen on a monitor
// that is gone does not open out of sight. It is placed at the size the window really takes
// (never below its minimum) with room for the window manager's frame, and a minimum size larger
// than that screen shrinks to it, so that the window opens whole on the screen it opens on.
class WindowStateKeeper : public QObject
{
    Q_OBJECT

public:
    // Watches the window's events; the keeper belongs to the window.
    explicit WindowStateKeeper(QWidget *window);

    // The bar hidden in full screen and shown when windowed; may be null.
    void setMenuBar(QMenuBar *menuBar);
    // Where the screens' available areas come from: the application's screens unless set
    // (tests describe screens that the test machine does not have).
    void setScreenAreaSource(std::function<QList<QRect>()> source);

    QRect windowedGeometry() const { return m_windowedGeometry; }
    bool maximized() const { return m_maximized; }
    int currentDisplay() const { return m_currentDisplay; }
    const QTimer &geometryTimer() const { return m_geometryTimer; }

    // The stored geometry, grown to the window's minimum size and placed into the nearest
    // screen, becomes the window's; a stored maximized state maximizes it again.
    void restoreWindowGeometry();
    // Takes the geometry when the window is in the normal state, then writes the geometry and
    // the maximized flag in any state.
    void saveWindowState();
    // Writes the primary screen's index among the screens.
    void saveDisplayIndex();
    void updateCurrentDisplay();

    // Full screen when the "openInFullscreen" option is on, windowed otherwise; nothing when the
    // window is already visible.
    void showDefault();
    void showFullScreen();
    void showWindowed();

    // The geometry (the frame's position, the client's size) moved and, when it is larger,
    // shrunk so that the client with the frame around it lies in the available area of the
    // screen it overlaps most, or, overlapping none, of the screen nearest to it. Unchanged
    // without screens or for an empty geometry.
    static QRect clampToScreens(const QRect &geometry, const QList<QRect> &availableAreas,
                                const QMargins &frame = QMargins());
    // The index of that screen among the available areas; -1 without screens.
    static int screenIndexFor(const QRect &frameGeometry, const QList<QRect> &availableAreas);
    // The room taken around a window that has no frame yet (not yet shown, or back from full
    // screen): a title bar and thin borders, as most window managers draw them.
    static constexpr QMargins kAssumedFrame{4, 32, 4, 4};
    // The primary screen's index in the application's screen list, -1 when it is not listed.
    static int primaryScreenIndex();
    // The available areas of the application's screens, in screen-list order.
    static QList<QRect> applicationScreenAreas();

signals:
    void fullscreenStateChanged(bool fullscreen);
    // The state was written to the state file.
    void stateSaved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onGeometryTimer();
    // The window's frame margins once it is framed, kAssumedFrame before.
    QMargins frameMargins() const;
    // The size the window takes at the least: its minimum size, or its layout's.
    QSize effectiveMinimumSize() const;

    QPointer<QWidget> m_window;
    QPointer<QMenuBar> m_menuBar;
    std::function<QList<QRect>()> m_screenAreas = &WindowStateKeeper::applicationScreenAreas;
    QTimer m_geometryTimer;
    QRect m_windowedGeometry;
    bool m_maximized = false;
    int m_currentDisplay = 0;
    // The minimum size the window had when the keeper was made; empty for none.
    QSize m_askedMinimum;
};
