#pragma once

#include "widgets/overlaywidget.h"

namespace Ui {
class RenameOverlay;
}
class QLineEdit;

// The centred rename box: a line edit prefilled with the current file name, Rename and Cancel.
// Enter renames, Escape cancels. A name that cannot name a file in the current folder is refused
// in the box, with the reason, and never reported.
class RenameOverlay : public OverlayWidget
{
    Q_OBJECT

public:
    explicit RenameOverlay(FloatingWidgetContainer *parent);
    ~RenameOverlay() override;

    // Why the name cannot be used as a new name in the same folder; empty when it can.
    static QString refusalReason(const QString &name);

    // Showing selects the base name and gives the line edit the focus once the event loop turns.
    void setVisible(bool visible) override;

    QLineEdit *lineEdit() const;
    // The reason shown for the last refused name; empty when none is shown.
    QString refusalText() const;

signals:
    void renameRequested(const QString &name);

public slots:
    void setName(const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void rename();
    void onCancel();

private:
    void selectBaseName();
    void showRefusal(const QString &reason);

    Ui::RenameOverlay *m_ui;
    QString m_currentName;
};
