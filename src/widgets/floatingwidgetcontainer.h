#pragma once

#include <QSize>
#include <QWidget>

// A widget over which floating widgets are placed. It announces every change of its size, so
// that its floating children can place themselves again, and passes keyboard focus on to the
// first visible floating child that wants it.
class FloatingWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    explicit FloatingWidgetContainer(QWidget *parent = nullptr);

signals:
    void resized(QSize size);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};
