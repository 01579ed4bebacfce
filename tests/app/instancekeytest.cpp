/*
 * Checks the instance key built from an InstanceKeyInputs: its length and alphabet, its stability
 * for equal inputs, and which changed input gives a different key. Each case starts from base(),
 * changes one field and compares the two keys. The options decide whether the user, version or
 * path count. The table lists, per option set, the field changed and whether the keys must still
 * match.
 */
#include "app/instancekey.h"
#include "common/testregistry.h"

#include <QTest>

// Which starts share a primary: exactly those whose key parts (as the options keep them) agree.
class InstanceKeyTest : public QObject
{
    Q_OBJECT

    static InstanceKeyInputs base()
    {
        // Shared starting inputs, which every case copies so that only the field under test
        // differs. keyData and organizationDomain keep their defaults here, so the rows that set
        // them change them from their default.
        InstanceKeyInputs in;
        in.applicationName = QStringLiteral("korvanelumeno");
        in.applicationVersion = QStringLiteral("1.0.0");
        in.applicationFilePath = QStringLiteral("/usr/bin/korvanelumeno");
        in.userName = QStringLiteral("alice");
        in.runtimeFolder = QStringLiteral("/home/alice/.cache/korvanelumeno-run");
        in.options = PerUser | NotifyOnSecondary;
        return in;
    }

private slots:
    void keyIsFileNameSafe()
    {
        // Many inputs, so that the Base64 text would contain "/" somewhere if it were kept.
        for (int i = 0; i < 64; ++i) {
            InstanceKeyInputs in = base();
            // Only the user name varies, so 64 distinct keys are checked. The last comparison adds
            // that equal inputs must give the same key.
            in.userName = QStringLiteral("user%1").arg(i);
            const QString key = makeInstanceKey(in);
            // Every key has exactly 44 characters, whatever the length of the user name.
            QCOMPARE(key.size(), 44);
            QVERIFY2(!key.contains(QLatin1Char('/')), qPrintable(key));
        }
        QCOMPARE(makeInstanceKey(base()), makeInstanceKey(base()));
    }

    void whichChangesGiveAnotherPrimary_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("sameKey");
        const int normal = PerUser | NotifyOnSecondary;
        QTest::newRow("another user") << normal << "user" << false;
        // Without PerUser the user name must not enter the key, so alice and bob share a primary.
        QTest::newRow("another user, not per user") << int(NotifyOnSecondary) << "user" << true;
        QTest::newRow("another version") << normal << "version" << false;
        QTest::newRow("another version, ignored") << (normal | IgnoreVersion) << "version" << true;
        QTest::newRow("another executable path") << normal << "path" << false;
        // The path keeps letter case: the same path with other capitals gives another key.
        QTest::newRow("path differing in case") << normal << "pathcase" << false;
        QTest::newRow("another path, ignored") << (normal | IgnorePath) << "path" << true;
        QTest::newRow("key data") << normal << "keydata" << false;
        QTest::newRow("another application name") << normal << "name" << false;
        QTest::newRow("organization domain") << normal << "domain" << false;
        QTest::newRow("another runtime folder") << normal << "runtime" << false;
        // Ignoring path and version does not extend to the runtime folder, which still separates
        // primaries.
        QTest::newRow("another runtime folder, paths ignored")
            << (normal | IgnorePath | IgnoreVersion) << "runtime" << false;
    }
    void whichChangesGiveAnotherPrimary()
    {
        QFETCH(int, options);
        QFETCH(QString, part);
        QFETCH(bool, sameKey);
        InstanceKeyInputs a = base();
        a.options = options;
        // b copies a after the options are set, so both keys use the same options and differ only
        // in the one field the row names.
        InstanceKeyInputs b = a;
        if (part == QLatin1String("user"))
            b.userName = QStringLiteral("bob");
        else if (part == QLatin1String("version"))
            b.applicationVersion = QStringLiteral("1.0.1");
        else if (part == QLatin1String("path"))
            b.applicationFilePath = QStringLiteral("/opt/lumeno/korvanelumeno");
        else if (part == QLatin1String("pathcase"))
            b.applicationFilePath = QStringLiteral("/usr/bin/KorvaneLumeno");
        else if (part == QLatin1String("keydata"))
            b.keyData = QStringList{QStringLiteral("x")};
        else if (part == QLatin1String("name"))
            b.applicationName = QStringLiteral("other");
        else if (part == QLatin1String("runtime"))
            b.runtimeFolder = QStringLiteral("/run/user/1000");
        else if (part == QLatin1String("domain"))
            b.organizationDomain = QStringLiteral("korvane.example");
        QCOMPARE(makeInstanceKey(a) == makeInstanceKey(b), sameKey);
    }
};

LUMENO_TEST(InstanceKeyTest)
#include "instancekeytest.moc"
