#pragma once

#include <QSpinBox>
#include <QStringList>

// A number field that takes only digits and editing keys, recognised by physical key whatever
// the keyboard layout and modifiers; every other key goes on to the parent. While the user types,
// any run of digits stands in the field, inside the range or not; the range applies when the
// text is taken (Enter, leaving the field), which clamps it to the nearest bound.
class SpinBoxInputFix : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinBoxInputFix(QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    const QStringList m_allowedKeys;
};
