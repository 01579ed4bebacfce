#pragma once

#include <QPainterPath>
#include <QWidget>

class QIcon;

// Blue balloon with a title, a message and an optional icon whose arrow points at a screen
// position. It closes on a click or when its time runs out while the pointer is elsewhere, and
// deletes itself when closed. One popup at a time is the current one.
class ArrowPopupWidget : public QWidget
{
    Q_OBJECT

public:
    ~ArrowPopupWidget() override;

    // Shows a new popup at a global position; a timeout below 0 means 10 s, 0 means no timeout.
    // Nothing is shown when both title and message are empty.
    static void showPopup(const QIcon &icon, const QString &title, const QString &message, const QPoint &anchor,
                          int timeoutMs, bool withArrow, bool closePrevious, QWidget *parent = nullptr);
    static void closeCurrent();
    static bool isShown();
    // Shows the current popup again at another anchor, with its timeout and arrow setting.
    static void moveTo(const QPoint &anchor);

    QPainterPath outline() const { return m_path; }
    bool hasArrow() const { return m_arrow; }
    // Id of the running close timer, -1 when none runs.
    int timerId() const { return m_timerId; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    ArrowPopupWidget(const QIcon &icon, const QString &title, const QString &message, QWidget *parent);
    void showAt(const QPoint &anchor, int timeoutMs, bool withArrow);
    void stopTimer();

    QPainterPath m_path;
    int m_timerId = -1;
    bool m_arrow = true;
    int m_timeoutMs = 0;
};
