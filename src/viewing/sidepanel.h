#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;
class SidePanelWidget;

// The plain column beside the document view in which the main window shows a panel (the crop
// panel); it holds one SidePanelWidget at a time and does not own it beyond Qt parenting.
class SidePanel : public QWidget
{
    Q_OBJECT

public:
    explicit SidePanel(QWidget *parent = nullptr);

    void setWidget(SidePanelWidget *widget);
    SidePanelWidget *widget() const { return m_widget; }

public slots:
    void show();
    void hide();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout = nullptr;
    QPointer<SidePanelWidget> m_widget;
};
