/*
 * Tests SharedLibrary::open and resolve against the system's zlib and bzip2. A library is opened
 * by its name and major version, and a function is resolved into a typed pointer. Each failure
 * must appear as a warning in lcPlatform that carries the text the caller passes to describe its
 * consequence.
 */
#include "common/testregistry.h"
#include "platform/logging.h"
#include "platform/sharedlibrary.h"

#include <QRegularExpression>
#include <QTest>

// Libraries opened on first use: the version the program asks for, functions looked up one by
// one, and every failure said (never a crash or a silent null).
class SharedLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void opensAndResolves()
    {
        QLibrary library;
        QVERIFY(SharedLibrary::open(library, "z", 1, lcPlatform(), "nothing is compressed"));
        // Name "z" with major version 1 gives a file name containing libz.so.1.
        QVERIFY(library.fileName().contains(QStringLiteral("libz.so.1")));
        using Version = const char *(*)();
        Version zlibVersion = nullptr;
        QVERIFY(SharedLibrary::resolve(library, "zlibVersion", zlibVersion, lcPlatform(),
                                       "nothing is compressed"));
        // Calling the pointer and getting a zlib version string that starts with '1' shows it was
        // resolved to a working function.
        QVERIFY(zlibVersion && QByteArray(zlibVersion()).startsWith('1'));
    }

    void failuresAreSaid_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("major");
        QTest::addColumn<QByteArray>("symbol");
        QTest::newRow("no such library") << QByteArray("korvane-none") << 1 << QByteArray();
        // The library exists but not with major version 999, so opening it must fail just as for a
        // missing one.
        QTest::newRow("another interface version") << QByteArray("bz2") << 999 << QByteArray();
        QTest::newRow("no such function") << QByteArray("z") << 1 << QByteArray("noSuchFunction");
    }
    void failuresAreSaid()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, major);
        QFETCH(QByteArray, symbol);

        QLibrary library;
        if (symbol.isEmpty()) {
            // The last argument to open shows up in the warning after the "Cannot load" part,
            // which is why the pattern ends in it.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot load.*nothing works"));
            QVERIFY(!SharedLibrary::open(library, name.constData(), major, lcPlatform(),
                                         "nothing works"));
            return;
        }
        QVERIFY(SharedLibrary::open(library, name.constData(), major, lcPlatform(), "x"));
        // The pointer starts out non-null, so the later check proves that a failed resolve sets it
        // to nullptr.
        void (*function)() = reinterpret_cast<void (*)()>(1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has no.*noSuchFunction.*nothing works"));
        QVERIFY(!SharedLibrary::resolve(library, symbol.constData(), function, lcPlatform(),
                                        "nothing works"));
        QVERIFY(function == nullptr);
    }
};

LUMENO_TEST(SharedLibraryTest)
#include "sharedlibrarytest.moc"
