#pragma once

#include <QColor>
#include <QDialog>

namespace Ui {
class QWaitingDialog;
}
class BusySpinner;

// Small frameless, translucent, modal dialog with a busy indicator on a dark rounded
// background; Escape does not dismiss it.
class QWaitingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QWaitingDialog(QWidget *parent = nullptr);
    QWaitingDialog(const QColor &background, const QColor &spinnerColor, QWidget *parent = nullptr);
    ~QWaitingDialog() override;

    BusySpinner *spinner() const;
    QColor background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void init(const QColor &spinnerColor);

    Ui::QWaitingDialog *m_ui;
    QColor m_background;
};
