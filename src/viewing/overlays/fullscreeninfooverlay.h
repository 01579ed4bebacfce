#pragma once

#include "widgets/overlaywidget.h"

namespace Ui {
class FullscreenInfoOverlay;
}

// The full-screen information line at the top-left corner: the position in the folder, the file
// name and the picture's size, which the window title carries when windowed.
class FullscreenInfoOverlay : public OverlayWidget
{
    Q_OBJECT

public:
    explicit FullscreenInfoOverlay(FloatingWidgetContainer *parent);
    ~FullscreenInfoOverlay() override;

    void setInfo(const QString &pos, const QString &name, const QString &info);

    QString positionText() const;
    QString nameText() const;
    QString infoText() const;

private:
    Ui::FullscreenInfoOverlay *m_ui;
};
