#pragma once

#include "window/framehit.h"

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>

class QWindow;

// A main window without the system title bar and frame that still moves and resizes like a
// framed one: dragging the band along an edge or a corner resizes it, dragging a caption widget
// (ordinary widgets named with addCaptionWidget) moves it. On Linux a press there hands the drag
// to the window manager (QWindow::startSystemMove / startSystemResize); on Windows the frame
// messages are answered. Which part a point lies on is decided by frameHit().
class FramelessWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit FramelessWindow(QWidget *parent = nullptr);

    void setResizeByMouse(bool on);
    bool resizeByMouse() const { return m_resizable; }
    // Width in physical pixels of the resize band along each edge; 1 for 0 or less.
    void setResizeBandWidth(int width);
    int resizeBandWidth() const { return m_resizeBandWidth; }
    // The widget's empty area moves the window; its children do not, unless added with
    // addCaptionChild. A null or destroyed widget is ignored.
    void addCaptionWidget(QWidget *widget);
    void addCaptionChild(QWidget *widget);

    // The contents margins asked for; while maximized on Windows the window adds the size of a
    // standard frame to them.
    void setContentsMargins(const QMargins &margins);
    void setContentsMargins(int left, int top, int right, int bottom);
    QMargins contentsMargins() const;
    void getContentsMargins(int *left, int *top, int *right, int *bottom) const;
    QRect contentsRect() const;

    // What a press at the global position (logical pixels) would do.
    FrameHit hitAt(QPoint globalPos) const;
    // Whether the point (logical screen pixels) lies on a caption area.
    bool isCaptionAt(QPoint globalPos) const;

public slots:
    void showFullScreen();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    // The window's mouse events pass through here before any child widget sees them.
    void watchWindow();
    bool handleMouse(QEvent *event);
    FrameHitGeometry hitGeometry(QRect window) const;

    int m_resizeBandWidth = 8;
    QMargins m_requestedMargins;
    QMargins m_frameMargins;
    bool m_justMaximized = false;
    bool m_resizable = true;
    bool m_edgeCursor = false;
    QList<QPointer<QWidget>> m_captionWidgets;
    QList<QWidget *> m_captionChildren;
    QPointer<QWindow> m_watchedWindow;
};
