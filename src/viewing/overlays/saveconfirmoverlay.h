#pragma once

#include "widgets/overlaywidget.h"

namespace Ui {
class SaveConfirmOverlay;
}

// The box at the bottom centre that offers to save, save under another name or discard the
// edits of the shown picture. Its buttons only report; the window hides it.
class SaveConfirmOverlay : public OverlayWidget
{
    Q_OBJECT

public:
    explicit SaveConfirmOverlay(FloatingWidgetContainer *parent);
    ~SaveConfirmOverlay() override;

signals:
    void saveClicked();
    void saveAsClicked();
    void discardClicked();

private slots:
    void readSettings();

private:
    Ui::SaveConfirmOverlay *m_ui;
};
