#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// On/off switch: a pill-shaped track with a round knob that slides right when switched on,
// optionally with a text on the free side of the track. A mouse press flips it.
class IQSwitchButton : public QWidget
{
    Q_OBJECT

public:
    explicit IQSwitchButton(QWidget *parent = nullptr);

    int space() const { return m_space; }
    int radius() const { return m_radius; }
    bool isChecked() const { return m_checked; }
    bool showText() const { return m_showText; }
    bool showCircle() const { return m_showCircle; }
    bool animation() const { return m_animation; }
    QColor bgColorOn() const { return m_bgColorOn; }
    QColor bgColorOff() const { return m_bgColorOff; }
    QColor sliderColorOn() const { return m_sliderColorOn; }
    QColor sliderColorOff() const { return m_sliderColorOff; }
    QColor textColor() const { return m_textColor; }
    QString textOn() const { return m_textOn; }
    QString textOff() const { return m_textOff; }
    QTimer *timer() const { return m_timer; }
    int step() const { return m_step; }
    // Current and target offset of the knob from the track's left end.
    int startX() const { return m_startX; }
    int endX() const { return m_endX; }

signals:
    void stateChanged(bool checked);

public slots:
    void updateValue();
    void setSpace(int space);
    void setRadius(int radius);
    // Moves the knob to the new state (sliding when animated) without emitting stateChanged.
    void setChecked(bool checked);
    void setShowText(bool show);
    void setShowCircle(bool show);
    void setAnimation(bool ok);
    void setBgColorOn(const QColor &color);
    void setBgColorOff(const QColor &color);
    void setSliderColorOn(const QColor &color);
    void setSliderColorOff(const QColor &color);
    void setTextColor(const QColor &color);
    void setTextOn(const QString &text);
    void setTextOff(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Aims the knob at the end that matches the state, sliding there or jumping.
    void moveKnob();
    int knobTarget() const;

    int m_space = 2;
    int m_radius = 5;
    bool m_checked = false;
    bool m_showText = false;
    bool m_showCircle = false;
    bool m_animation = false;
    QColor m_bgColorOn = QColor(0x41, 0x77, 0xea);
    QColor m_bgColorOff = QColor(0xe1, 0xe1, 0xe1);
    QColor m_sliderColorOn = Qt::white;
    QColor m_sliderColorOff = Qt::white;
    QColor m_textColor = Qt::white;
    QString m_textOn;
    QString m_textOff;
    QTimer *m_timer = nullptr;
    int m_step = 0;
    int m_startX = 0;
    int m_endX = 0;
};
