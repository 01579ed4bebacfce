#pragma once

#include <QSlider>

// Integer slider that jumps straight to a click instead of paging, leaves the mouse wheel to its
// parent and reports dragging (valueChanging) apart from settled values (valueChanged).
class QContinuesSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QContinuesSlider(QWidget *parent = nullptr);

signals:
    void valueChanging(int value);

public slots:
    // Sets the value quietly, then reports it once through valueChanged unless BlockSignals is
    // set, even when the value did not change. The caller's blocking state is kept.
    void setValue(int Value, bool BlockSignals = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The current press landed off the handle and has already reported its value.
    bool m_jumped = false;
};
