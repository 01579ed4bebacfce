#pragma once

#include <QDialog>

namespace Ui {
class IQGuideDialog;
}

// A small modal guide: an empty page area above a "do not show again" check box and a close
// button. The title bar has no close button; the button and Escape are the ways out. The dialog
// stores nothing: whoever opens it may read the check box through dontShowAgain().
class IQGuideDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IQGuideDialog(QWidget *parent);
    ~IQGuideDialog() override;

    // The user ticked "do not show again".
    bool dontShowAgain() const;

private slots:
    void on_okButn_clicked();
    void on_showAgainChckButn_stateChanged(int state);

private:
    Ui::IQGuideDialog *m_ui;
};
