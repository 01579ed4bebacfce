/*
 * Checks that NativeScanCode turns XKB keycodes into set-1 scan codes as the table of rows
 * expects, and that no two keycodes from 0 to 255 give the same non-zero code. Each data row feeds
 * mapsXkbKeycodes, which compares fromXkbKeycode and, off Windows, toSetOne with the same expected
 * value. noTwoKeysShareACode does not use the rows and walks every keycode itself.
 */
#include "platform/nativescancode.h"
#include "common/testregistry.h"

#include <QTest>

class NativeScanCodeTest : public QObject
{
    Q_OBJECT

private slots:
    void mapsXkbKeycodes_data()
    {
        QTest::addColumn<quint32>("xkbKeycode");
        QTest::addColumn<quint32>("setOne");

        // Main block: evdev code + 8, same number as set 1.
        QTest::newRow("Esc") << 9u << 1u;
        QTest::newRow("digit 1") << 10u << 2u;
        // For example, S is keycode 39, and 39 - 8 = 31.
        QTest::newRow("S") << 39u << 31u;
        QTest::newRow("keypad *") << 63u << 55u;
        QTest::newRow("keypad -") << 82u << 74u;
        QTest::newRow("keypad .") << 91u << 83u;
        QTest::newRow("102nd key") << 94u << 86u;
        QTest::newRow("F12") << 96u << 88u;
        // Keys whose set-1 code differs from the evdev code.
        QTest::newRow("NumLock") << 77u << 325u;
        QTest::newRow("keypad Enter") << 104u << 284u;
        QTest::newRow("keypad /") << 106u << 309u;
        QTest::newRow("Home") << 110u << 327u;
        QTest::newRow("Up") << 111u << 328u;
        QTest::newRow("PgUp") << 112u << 329u;
        QTest::newRow("Left") << 113u << 331u;
        QTest::newRow("Right") << 114u << 333u;
        QTest::newRow("End") << 115u << 335u;
        QTest::newRow("Down") << 116u << 336u;
        QTest::newRow("PgDown") << 117u << 337u;
        QTest::newRow("Ins") << 118u << 338u;
        QTest::newRow("Del") << 119u << 339u;
        // Pause is the one row in this group that lands below the main-block formula: 127 - 8
        // would be 119, but 69 is expected.
        QTest::newRow("Pause") << 127u << 69u;
        QTest::newRow("Menu") << 135u << 349u;
        // No code: below the XKB range, reserved, keys without a name, out of range.
        QTest::newRow("zero, as synthetic events carry") << 0u << 0u;
        QTest::newRow("below the XKB range") << 7u << 0u;
        QTest::newRow("evdev reserved") << 8u << 0u;
        QTest::newRow("first code past F12") << 97u << 0u;
        QTest::newRow("right Ctrl") << 105u << 0u;
        QTest::newRow("Print") << 107u << 0u;
        QTest::newRow("left Super") << 133u << 0u;
        QTest::newRow("largest XKB keycode") << 255u << 0u;
        // A value far past 255 must still give 0 and not wrap around into a valid keycode.
        QTest::newRow("largest value") << 0xFFFFFFFFu << 0u;
    }
    void mapsXkbKeycodes()
    {
        QFETCH(quint32, xkbKeycode);
        QFETCH(quint32, setOne);
        QCOMPARE(NativeScanCode::fromXkbKeycode(xkbKeycode), setOne);
#if !defined(Q_OS_WIN)
        // toSetOne is compared only where it is compiled, so on Windows just fromXkbKeycode is
        // checked.
        QCOMPARE(NativeScanCode::toSetOne(xkbKeycode), setOne);
#endif
    }

    void noTwoKeysShareACode()
    {
        // Maps each code already produced to the first keycode that gave it, so a clash message
        // can name both keycodes.
        QHash<quint32, quint32> seen;
        for (quint32 xkb = 0; xkb < 256; ++xkb) {
            const quint32 code = NativeScanCode::fromXkbKeycode(xkb);
            // Keycodes without a code are skipped, because many of them share 0 legitimately.
            if (code == 0)
                continue;
            QVERIFY2(!seen.contains(code),
                     qPrintable(QStringLiteral("%1 and %2 both give %3").arg(seen.value(code)).arg(xkb).arg(code)));
            seen.insert(code, xkb);
        }
    }
};

LUMENO_TEST(NativeScanCodeTest)
#include "nativescancodetest.moc"
