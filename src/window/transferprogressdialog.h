#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

class BusySpinner;
class QLabel;
class QPushButton;

// The window of a copy or move of files and folders at work: what arrived so far (the number
// of items and their size), the name in hand, and Cancel. It shows itself only once the
// transfer has taken longer than showDelay(), so that a quick transfer flashes nothing on the
// screen, and never over a question that is being asked. Its texts follow the progress at most
// once per refreshInterval(): a copy of many small files reports a thousand times a second,
// and laying out and painting the window each time would take the window's time for nothing.
//
// Cancel (the button, Escape or closing the window) only asks for the transfer to stop; the
// window stays, saying so, until its owner closes it once the transfer has ended.
class TransferProgressDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Copy, Move };

    TransferProgressDialog(Kind kind, QWidget *parent);

    // How long after start() the window shows (ms).
    int showDelay() const { return m_showTimer->interval(); }
    bool isShowPending() const { return m_showTimer->isActive(); }
    // The shortest time between two changes of the texts (ms).
    int refreshInterval() const { return m_refreshTimer->interval(); }
    // Starts waiting for the moment to show.
    void start();
    // What has been done so far, and the entry in hand (a path; the window shows its name).
    void setProgress(int items, qint64 bytes, const QString &path);
    bool isCancelRequested() const { return m_cancelRequested; }

    // The texts the window shows.
    static QString titleText(Kind kind);
    static QString doneText(int items, qint64 bytes);
    static QString currentText(Kind kind, const QString &name);
    static QString stoppingText();

signals:
    void cancelRequested();

public slots:
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showWhenFree();
    void showCurrent();
    void showProgress();
    void showTexts();

    Kind m_kind;
    QLabel *m_current;
    QLabel *m_done;
    QLabel *m_stopping;
    QPushButton *m_cancel;
    BusySpinner *m_spinner;
    QTimer *m_showTimer;
    QTimer *m_refreshTimer;
    QString m_currentName;
    // The progress last reported, and whether the texts still show an older one.
    int m_items = 0;
    qint64 m_bytes = 0;
    QString m_path;
    bool m_progressPending = false;
    bool m_cancelRequested = false;
};
