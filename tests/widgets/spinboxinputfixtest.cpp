/*
 * Tests SpinBoxInputFix, a spin box that decides how to treat a key by its native X keycode rather
 * than by the Qt key or the text. WidgetInput::key delivers a key carrying all three. A
 * KeyRecorder parent records which Qt keys the field passed on. Digits, arrows, Backspace and
 * Enter on their usual physical keys are handled in the field. A digit on another key, or with no
 * keycode, goes to the parent, as do minus, Ctrl+A and Esc. The validator lets any run of digits
 * stand while typing, and the range clamps only when Enter or interpretText takes the number.
 */
#include "widgets/spinboxinputfix.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QLineEdit>
#include <QTest>

class SpinBoxInputFixTest : public QObject
{
    Q_OBJECT

private slots:
    // X keycodes: digit row 10-19, keypad 1 = 87, keypad Enter 104, Up 111, Backspace 22,
    // "-" 20, A 38, Esc 9, Q 24.
    void keysByPhysicalKey_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("keycode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // after the key, starting from 5 with the text selected
        QTest::addColumn<bool>("passedOn");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("digit 1") << int(Qt::Key_1) << none << 10u << "1" << 1 << false;
        // The 0 replaces the selected 5, giving 0 at the bottom of the 0..100 range.
        QTest::newRow("digit 0 after selection") << int(Qt::Key_0) << none << 19u << "0" << 0 << false;
        QTest::newRow("keypad 1") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 87u << "1" << 1 << false;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << 111u << "" << 6 << false;
        // Plain Up gives 6, while Up with Control held gives 15, a step of 10 from 5.
        QTest::newRow("Ctrl+Up still Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier) << 111u << ""
                                          << 15 << false;
        // Backspace clears the selected text; interpretText on empty text leaves the value at 5.
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 22u << "" << 5 << false;
        // A layout that puts "1" on another key: the physical key decides.
        QTest::newRow("1 on the Q key") << int(Qt::Key_1) << none << 24u << "1" << 5 << true;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << 20u << "-" << 5 << true;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << 38u << "\x01" << 5
                                << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << 9u << "\x1b" << 5 << true;
        // The right Qt key and text but keycode 0: with no physical key the field passes the key
        // on.
        QTest::newRow("no scan code") << int(Qt::Key_1) << none << 0u << "1" << 5 << true;
    }
    void keysByPhysicalKey()
    {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, keycode);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, passedOn);

        WidgetInput::KeyRecorder parent;
        auto *field = new SpinBoxInputFix(&parent);
        field->setRange(0, 100);
        field->setValue(5);
        field->selectAll();
        WidgetInput::key(field, qtKey, modifiers, keycode, text);
        // Takes the typed text at once, so the value reflects the key without Enter.
        field->interpretText();
        QCOMPARE(field->value(), value);
        QCOMPARE(parent.keys.contains(qtKey), passedOn);
    }

    // Typed over a selected 5 in a 10 .. 100 field: every digit stands while typing, whatever
    // number it makes; Enter takes the number, clamped to the range.
    void typedNumbersAreClampedWhenTaken_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("inside") << "42" << 42;
        QTest::newRow("above") << "250" << 100;
        QTest::newRow("below") << "7" << 10;
        QTest::newRow("far too many digits") << "99999999999999999999999" << 100;
        QTest::newRow("leading zeros") << "0042" << 42;
    }
    void typedNumbersAreClampedWhenTaken()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        WidgetInput::KeyRecorder parent;
        auto *field = new SpinBoxInputFix(&parent);
        field->setRange(10, 100);
        // With keyboard tracking off, the value stays at 50 until Enter, which the test checks
        // before pressing it.
        field->setKeyboardTracking(false);
        field->setValue(50);
        field->selectAll();
        for (const QChar digit : typed) {
            const int n = digit.digitValue();
            // X keycodes of the digit row: 1 is 10 ... 9 is 18, 0 is 19.
            const quint32 keycode = n == 0 ? 19 : 9 + n;
            WidgetInput::key(field, Qt::Key_0 + n, Qt::NoModifier, keycode, QString(digit));
        }
        auto *edit = field->findChild<QLineEdit *>();
        QVERIFY(edit);
        // The text keeps every digit as typed, including leading zeros and the 23-digit row.
        QCOMPARE(edit->text(), typed);
        QCOMPARE(field->value(), 50);
        WidgetInput::key(field, Qt::Key_Return, Qt::NoModifier, 36, QStringLiteral("\r"));
        QCOMPARE(field->value(), value);
        // The text is rewritten to the clamped number: 250 shows as 100, 7 as 10, and 0042 as 42.
        QCOMPARE(edit->text(), QString::number(value));
    }

    // Text no key of the field can type stays refused.
    void onlyDigitsStand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        // 250 lies outside 10..100, yet it is Intermediate rather than Invalid, so it can still be
        // typed and clamped later.
        QTest::newRow("digits beyond the range") << "250" << int(QValidator::Intermediate);
        QTest::newRow("digits inside") << "42" << int(QValidator::Acceptable);
        QTest::newRow("letters") << "4x" << int(QValidator::Invalid);
        QTest::newRow("minus") << "-5" << int(QValidator::Invalid);
    }
    void onlyDigitsStand()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        SpinBoxInputFix field;
        field.setRange(10, 100);
        int pos = int(text.size());
        // QSpinBox declares validate as protected. The public QAbstractSpinBox declaration reaches
        // the field's override through the virtual call.
        const QAbstractSpinBox &box = field;
        QCOMPARE(int(box.validate(text, pos)), state);
    }

    void enterConfirmsTheTypedNumber_data()
    {
        QTest::addColumn<quint32>("keycode");
        QTest::newRow("Enter") << 36u;
        QTest::newRow("keypad Enter") << 104u;
    }
    void enterConfirmsTheTypedNumber()
    {
        QFETCH(quint32, keycode);
        WidgetInput::KeyRecorder parent;
        auto *field = new SpinBoxInputFix(&parent);
        field->setRange(0, 100);
        field->setKeyboardTracking(false);
        field->setValue(5);
        field->selectAll();
        // 4 on keycode 9 + 4 = 13, then 2 on 11.
        WidgetInput::key(field, Qt::Key_4, Qt::NoModifier, 13, QStringLiteral("4"));
        WidgetInput::key(field, Qt::Key_2, Qt::NoModifier, 11, QStringLiteral("2"));
        QCOMPARE(field->value(), 5);
        WidgetInput::key(field, Qt::Key_Return, Qt::NoModifier, keycode, QStringLiteral("\r"));
        QCOMPARE(field->value(), 42);
    }
};

LUMENO_TEST(SpinBoxInputFixTest)
#include "spinboxinputfixtest.moc"
