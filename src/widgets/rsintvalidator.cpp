#include "widgets/rsintvalidator.h"

#include "widgets/widgetmath.h"

RSIntValidator::RSIntValidator(double bottom, double top, QObject *parent)
    : QIntValidator(truncatedToInt(bottom), truncatedToInt(top), parent)
{
}

QValidator::State RSIntValidator::validate(QString &input, int &) const
{
    // Text that is no number, or none that fits an int, reads as 0.
    const int value = input.toInt(nullptr, 10);
    if (value >= bottom() && value <= top())
        return QValidator::Acceptable;
    input = QString::number(bottom());
    return QValidator::Invalid;
}

void RSIntValidator::fixup(QString &input) const
{
    input = QString::number(bottom());
}
