#pragma once

#include <QSpinBox>
#include <QStringList>

// A number field that takes only digits and editing keys, recognised by physical key whatever
// the keyboard layout and modifiers; every other key goes on to the parent.
class SpinBoxInputFix : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinBoxInputFix(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    const QStringList m_allowedKeys;
};
