/*
 * Checks typed text against a range and against a limit on the digits after the locale's decimal
 * point. Only empty text or a lone minus sign is Intermediate.
 */
#include "widgets/rsdoublevalidator.h"

#include <cmath>

RSDoubleValidator::RSDoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State RSDoubleValidator::validate(QString &input, int &) const
{
    if (input.isEmpty() || input == QLatin1String("-"))
        return QValidator::Intermediate;

    const QString point = locale().decimalPoint();
    const qsizetype at = input.indexOf(point);
    // Counts the characters after the point: with 2 decimals, "3.141" has its point at index 1 and
    // 3 characters after it, so it is invalid.
    if (at >= 0 && input.size() - (at + point.size()) > decimals())
        return QValidator::Invalid;

    bool ok = false;
    const double value = locale().toDouble(input, &ok);
    // The locale also reads "nan" and "inf", which are no amounts.
    if (!ok || !std::isfinite(value) || value < bottom() || value > top())
        return QValidator::Invalid;
    return QValidator::Acceptable;
}
