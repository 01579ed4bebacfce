#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QWaitingDialog;
class QWidget;

// The long work of a command (the save of a large picture: tens of seconds for a 48 MP HEIC) run
// on a thread of its own while the window waits for it. For showDelay() the window just waits,
// as it does for any short command; once the work takes longer, the waiting sign (a
// QWaitingDialog's spinner) shows over the window until the work ends, so that the window never
// sits frozen with nothing said. All that time the window takes no input (keys, clicks, the
// wheel, its shortcuts, a request to close it), so that no other command starts in the middle of
// this one; what the program does by itself (pictures loaded, the folder watched, the window
// painted) goes on. Input that came in before the sign showed goes where the sign showed: nowhere.
class BusyWait : public QObject
{
    Q_OBJECT

public:
    // window: the one that waits, and over which the sign shows; without one the sign shows on
    // its own and no input is held back.
    explicit BusyWait(QWidget *window);
    ~BusyWait() override;

    // How long the work runs before the sign shows (ms).
    int showDelay() const { return m_showDelay; }
    // Runs work on a thread of its own and returns once it has ended; an exception it throws is
    // thrown on here.
    void run(const std::function<void()> &work);
    // The sign while it shows; null otherwise.
    QWaitingDialog *sign() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSign();
    void placeSign();
    // Whether object is the window, a widget in it, or something of it an input goes to (its
    // actions, its platform window).
    bool ofTheWindow(QObject *object) const;

    QPointer<QWidget> m_window;
    QPointer<QWaitingDialog> m_sign;
    int m_showDelay = 1000;
};
