#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// How the interface writes sizes, numbers and times: by the rules of a locale, by default the
// default locale, which start-up sets to the interface language's (so German reads "101,9 KiB"
// and Arabic "١٠١٫٩ KiB" whatever the system locale is).

// A size in bytes, in steps of 1024 with the units that say so and one decimal: "101.9 KiB",
// "2.0 MiB"; below 1 KiB the locale's word for bytes.
QString dataSizeText(qint64 bytes, const QLocale &locale = QLocale());

// A whole number in the locale's digits, without group separators: "4000", "٤٠٠٠".
QString countText(qint64 value, const QLocale &locale = QLocale());

// A decimal number with at most `significant` significant digits, without group separators:
// "2.8", "2,8", "٢٫٨".
QString decimalText(double value, int significant, const QLocale &locale = QLocale());

// A file time in the locale's short form: "12/15/26 4:03 AM", "15.12.26 04:03".
QString dateTimeText(const QDateTime &time, const QLocale &locale = QLocale());

// The text set apart from the direction of the text around it (a first-strong isolate): inside
// right-to-left text "101.9 KiB" keeps its number before its unit instead of reading
// "KiB 101.9", and a right-to-left file name inside left-to-right text keeps its own order.
QString isolatedText(const QString &text);
