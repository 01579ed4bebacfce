/*
 * Checks the text helpers for sizes, counts, decimals and date-times against fixed locales, with
 * each row listing what one interface language must print. It then checks that isolatedText keeps
 * a left-to-right size in order inside right-to-left text, by asking where each part is drawn.
 */
#include "core/localetexts.h"
#include "common/testregistry.h"
#include "common/textorder.h"

#include <QTest>

class LocaleTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each interface language writes in its own digits and separators, whatever the system's
    // locale; sizes always count in 1024s and say KiB and MiB.
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("kibibytes"); // 104346 bytes
        QTest::addColumn<QString>("mebibytes"); // 2202010 bytes
        QTest::addColumn<QString>("bytes");     // 512 bytes
        QTest::addColumn<QString>("count");     // 4000
        QTest::addColumn<QString>("decimal");   // 2.8
        QTest::addColumn<QString>("time");      // 15 December 2026, 04:03:07

        // Worked values: 104346 / 1024 = 101.9 KiB and 2202010 / 1048576 ≈ 2.1 MiB, while 512
        // stays in bytes. Counts carry no group separator in any row, and dates use the short form
        // without seconds.
        QTest::newRow("English") << QLocale(QLocale::English) << "101.9 KiB" << "2.1 MiB" << "512 bytes"
                                 << "4000" << "2.8" << "12/15/26 4:03 AM";
        QTest::newRow("German") << QLocale(QLocale::German) << "101,9 KiB" << "2,1 MiB" << "512 Bytes"
                                << "4000" << "2,8" << "15.12.26 04:03";
        // Arabic prints Arabic-Indic digits and separators, and its date puts right-to-left marks
        // after the day and the month.
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic) << QStringLiteral("١٠١٫٩ KiB") << QStringLiteral("٢٫١ MiB")
                                << QStringLiteral("٥١٢ بايت") << QStringLiteral("٤٠٠٠") << QStringLiteral("٢٫٨")
                                << QStringLiteral("١٥\u200f/١٢\u200f/٢٠٢٦ ٤:٠٣ ص");
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese) << "101.9 KiB" << "2.1 MiB"
                                  << QStringLiteral("512 バイト") << "4000" << "2.8" << "2026/12/15 4:03";
    }
    void textsFollowTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, kibibytes);
        QFETCH(QString, mebibytes);
        QFETCH(QString, bytes);
        QFETCH(QString, count);
        QFETCH(QString, decimal);
        QFETCH(QString, time);
        QCOMPARE(dataSizeText(104346, locale), kibibytes);
        QCOMPARE(dataSizeText(2202010, locale), mebibytes);
        QCOMPARE(dataSizeText(512, locale), bytes);
        QCOMPARE(countText(4000, locale), count);
        // decimalText shows 2.8 without padding it to more places.
        QCOMPARE(decimalText(2.8, 3, locale), decimal);
        QCOMPARE(dateTimeText(QDateTime(QDate(2026, 12, 15), QTime(4, 3, 7)), locale), time);

        // The default locale is the one the interface set.
        const QLocale old;
        QLocale::setDefault(locale);
        // Called without a locale, the helpers use QLocale's default, so each must match its
        // explicit-locale result.
        const QString byDefault = dataSizeText(104346) + countText(4000) + decimalText(2.8, 3);
        QLocale::setDefault(old);
        QCOMPARE(byDefault, kibibytes + count + decimal);
    }

    // Inside right-to-left text a size keeps its number before its unit, reading left to right.
    void isolatedTextKeepsItsOwnDirection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");  // drawn left of
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("direction");
        // Each row builds its text by concatenation, and first must be drawn left of second in a
        // paragraph of the given direction. The third row holds the isolated size alone.
        QTest::newRow("size in Arabic text")
            << QStringLiteral("مسح ذاكرة التخزين ( ") + isolatedText(dataSizeText(104346, QLocale::c())) + " )"
            << "101" << "KiB" << int(Qt::RightToLeft);
        QTest::newRow("size in Arabic digits")
            << QStringLiteral("الحجم ") + isolatedText(dataSizeText(104346, QLocale(QLocale::Arabic)))
            << QStringLiteral("١٠١") << "KiB" << int(Qt::RightToLeft);
        QTest::newRow("a size alone, right to left") << isolatedText(dataSizeText(2202010, QLocale::c()))
                                                     << "2.1" << "MiB" << int(Qt::RightToLeft);
    }
    void isolatedTextKeepsItsOwnDirection()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, direction);
        const auto dir = Qt::LayoutDirection(direction);
        // On failure the message shows the drawn positions of the first occurrence of each part.
        QVERIFY2(drawnLeftOf(text, first, second, dir),
                 qPrintable(QStringLiteral("%1 at %2, %3 at %4")
                                .arg(first).arg(drawnAt(text, text.indexOf(first), dir))
                                .arg(second).arg(drawnAt(text, text.indexOf(second), dir))));
    }
};

LUMENO_TEST(LocaleTextsTest)
#include "localetextstest.moc"
