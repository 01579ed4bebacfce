/*
 * Thin wrappers that format sizes, counts, decimals and times through a QLocale, plus a helper
 * that wraps text in Unicode directional isolates.
 */
#include "core/localetexts.h"

namespace {

// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE, which isolatedText puts around
// the text.
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

QLocale withoutGroupSeparators(const QLocale &locale)
{
    QLocale plain = locale;
    // The OR keeps the locale's other number options and only adds the omission of group
    // separators.
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain;
}

} // namespace

QString dataSizeText(qint64 bytes, const QLocale &locale)
{
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

QString countText(qint64 value, const QLocale &locale)
{
    return withoutGroupSeparators(locale).toString(value);
}

QString decimalText(double value, int significant, const QLocale &locale)
{
    return withoutGroupSeparators(locale).toString(value, 'g', significant);
}

QString dateTimeText(const QDateTime &time, const QLocale &locale)
{
    return locale.toString(time, QLocale::ShortFormat);
}

QString isolatedText(const QString &text)
{
    return kFirstStrongIsolate + text + kPopDirectionalIsolate;
}
