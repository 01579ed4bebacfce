#pragma once

#include <QWidget>

// The base of what the main window's side panel shows; each content knows how to show itself.
class SidePanelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SidePanelWidget(QWidget *parent = nullptr);

public slots:
    virtual void show() = 0;
};
