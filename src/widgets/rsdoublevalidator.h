#pragma once

#include <QDoubleValidator>

// Decimal validator that lets partial input through and limits the digits after the locale's
// decimal point; numbers outside the range are invalid, not intermediate.
class RSDoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    RSDoubleValidator(double bottom, double top, int decimals, QObject *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
};
