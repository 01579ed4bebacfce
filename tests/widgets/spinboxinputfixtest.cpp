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
        QTest::newRow("digit 0 after selection") << int(Qt::Key_0) << none << 19u << "0" << 0 << false;
        QTest::newRow("keypad 1") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 87u << "1" << 1 << false;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << 111u << "" << 6 << false;
        QTest::newRow("Ctrl+Up still Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier) << 111u << ""
                                          << 15 << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 22u << "" << 5 << false;
        // A layout that puts "1" on another key: the physical key decides.
        QTest::newRow("1 on the Q key") << int(Qt::Key_1) << none << 24u << "1" << 5 << true;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << 20u << "-" << 5 << true;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << 38u << "\x01" << 5
                                << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << 9u << "\x1b" << 5 << true;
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
        field->interpretText();
        QCOMPARE(field->value(), value);
        QCOMPARE(parent.keys.contains(qtKey), passedOn);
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
        WidgetInput::key(field, Qt::Key_4, Qt::NoModifier, 13, QStringLiteral("4"));
        WidgetInput::key(field, Qt::Key_2, Qt::NoModifier, 11, QStringLiteral("2"));
        QCOMPARE(field->value(), 5);
        WidgetInput::key(field, Qt::Key_Return, Qt::NoModifier, keycode, QStringLiteral("\r"));
        QCOMPARE(field->value(), 42);
    }
};

LUMENO_TEST(SpinBoxInputFixTest)
#include "spinboxinputfixtest.moc"
