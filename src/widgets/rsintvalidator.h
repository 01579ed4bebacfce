#pragma once

#include <QIntValidator>

// Integer validator that replaces any input outside its range by the lower bound.
class RSIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    // The bounds are truncated toward zero.
    RSIntValidator(double bottom, double top, QObject *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
