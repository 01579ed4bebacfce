/*
 * Tests the integer and double validators. The integer validator takes its bounds as doubles and
 * truncates them. On invalid text its validate() also rewrites the text to the lower bound, and
 * fixup() does the same. The double validator checks the range, the count of decimals and the
 * locale's decimal separator, and it leaves the text as it was.
 */
#include "widgets/rsdoublevalidator.h"
#include "widgets/rsintvalidator.h"
#include "common/testregistry.h"

#include <QTest>

class ValidatorsTest : public QObject
{
    Q_OBJECT

private slots:
    void intBoundsAreTruncated()
    {
        RSIntValidator validator(1.9, 100.7, nullptr);
        QCOMPARE(validator.bottom(), 1);
        QCOMPARE(validator.top(), 100);
        RSIntValidator negative(-2.5, 3.9, nullptr);
        // Truncation goes towards zero, so -2.5 gives -2, not -3.
        QCOMPARE(negative.bottom(), -2);
        QCOMPARE(negative.top(), 3);
    }

    void intValidation_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("after");
        const int acceptable = QValidator::Acceptable;
        const int invalid = QValidator::Invalid;
        QTest::newRow("inside") << "50" << acceptable << "50";
        QTest::newRow("lower bound") << "1" << acceptable << "1";
        QTest::newRow("upper bound") << "100" << acceptable << "100";
        // Every invalid row expects the text to be replaced with the lower bound 1, not kept as
        // typed.
        QTest::newRow("above") << "250" << invalid << "1";
        QTest::newRow("below") << "0" << invalid << "1";
        QTest::newRow("negative") << "-5" << invalid << "1";
        QTest::newRow("not a number") << "abc" << invalid << "1";
        QTest::newRow("empty") << "" << invalid << "1";
        // Eleven digits do not fit in an int, and the text must be rejected rather than wrapped
        // into the range.
        QTest::newRow("beyond int") << "99999999999" << invalid << "1";
    }

    void intValidation()
    {
        QFETCH(QString, input);
        QFETCH(int, state);
        QFETCH(QString, after);
        RSIntValidator validator(1, 100, nullptr);
        // The cursor sits at the end of the text, as it would after typing.
        int pos = input.size();
        QCOMPARE(int(validator.validate(input, pos)), state);
        QCOMPARE(input, after);
    }

    void intFixupGivesLowerBound()
    {
        RSIntValidator validator(-3, 10, nullptr);
        QString text = QStringLiteral("whatever");
        validator.fixup(text);
        // The input text plays no part: the result is the lower bound, even when that bound is
        // negative.
        QCOMPARE(text, QStringLiteral("-3"));
    }

    void doubleValidation_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        const int acceptable = QValidator::Acceptable;
        const int intermediate = QValidator::Intermediate;
        const int invalid = QValidator::Invalid;
        QTest::newRow("two decimals") << "C" << "3.14" << acceptable;
        // The validator is built with 2 decimals, so a third digit is invalid even inside the
        // range.
        QTest::newRow("three decimals") << "C" << "3.141" << invalid;
        QTest::newRow("above") << "C" << "12" << invalid;
        QTest::newRow("upper bound") << "C" << "10" << acceptable;
        QTest::newRow("lower bound") << "C" << "0" << acceptable;
        QTest::newRow("below") << "C" << "-0.5" << invalid;
        // Empty text and a lone minus sign count as unfinished rather than wrong, while a complete
        // negative number still fails, as in the row above.
        QTest::newRow("empty") << "C" << "" << intermediate;
        QTest::newRow("minus alone") << "C" << "-" << intermediate;
        QTest::newRow("not a number") << "C" << "abc" << invalid;
        // Special floating-point words are rejected in every spelling tested.
        QTest::newRow("nan") << "C" << "nan" << invalid;
        QTest::newRow("NaN") << "C" << "NaN" << invalid;
        QTest::newRow("inf") << "C" << "inf" << invalid;
        QTest::newRow("comma locale") << "de_DE" << "3,14" << acceptable;
        QTest::newRow("comma locale, three decimals") << "de_DE" << "3,141" << invalid;
        // Under the German locale the full stop is not the decimal separator, so 3.14 is invalid
        // there.
        QTest::newRow("comma locale, full stop") << "de_DE" << "3.14" << invalid;
    }

    void doubleValidation()
    {
        QFETCH(QString, localeName);
        QFETCH(QString, input);
        QFETCH(int, state);
        RSDoubleValidator validator(0.0, 10.0, 2, nullptr);
        validator.setLocale(QLocale(localeName));
        int pos = input.size();
        const QString before = input;
        QCOMPARE(int(validator.validate(input, pos)), state);
        // Unlike the integer validator, this one leaves the text unchanged for every row, whatever
        // state it returns.
        QCOMPARE(input, before);
    }
};

LUMENO_TEST(ValidatorsTest)
#include "validatorstest.moc"
