#pragma once

#include <QObject>
#include <QTimer>

// Starts the update check once per run, a moment after the main window is first shown, when the
// user's options turn it on ("checkupdate/enabled", off by default). The feed address comes
// from the options only. A downloaded package is then shown in its folder, never opened.
class UpdateCheckStarter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDelayMs = 10;

    explicit UpdateCheckStarter(QObject *parent = nullptr);

    // Called whenever the window is shown; only the first call counts.
    void windowShown();
    bool isScheduled() const { return m_timer.isActive(); }
    int delayMs() const { return m_timer.interval(); }

signals:
    // The check was handed to the update manager for this feed address.
    void checkStarted(const QString &url);

private:
    void start();

    QTimer m_timer;
    bool m_windowShown = false;
};
