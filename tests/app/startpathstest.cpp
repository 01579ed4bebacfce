/*
 * Checks how text or bytes given at a start turn into something to open: resolveOpenTarget maps an
 * input and a base folder to a kind, an absolute path and its folder; startArgument and
 * startMessage turn argv into the bytes a start hands over; startPath turns those bytes back into
 * a path or a refusal; startFolder picks where browsing begins. All cases run against one
 * temporary folder built once in initTestCase, and "@" in the data rows is replaced by that
 * folder's path on both the input and the expected side.
 */
#include "app/startpaths.h"
#include "common/fixtures.h"
#include "common/testregistry.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// What a path given to the program names: decoded URLs, absolute paths, files and folders.
class StartPathsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The fixtures cover a name with a space, a name with a percent sign, and a FIFO that exists
    // but is not a regular file, so the FIFO resolves as Unopenable.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("my folder")));
        QVERIFY(Fixtures::writeFile(m_dir.filePath(QStringLiteral("my folder/a b.png")), "x"));
        QVERIFY(Fixtures::writeFile(m_dir.filePath(QStringLiteral("100%.png")), "x"));
        QVERIFY(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("pipe"))).constData(),
                         0600) == 0);
    }

    void resolveOpenTarget_data()
    {
        QTest::addColumn<QString>("input");   // "@" stands for the temporary folder
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");    // expected, "@" as above
        QTest::addColumn<QString>("folder");
        // Empty input is Nothing with empty path and folder, unlike a missing file, which is
        // Unopenable and keeps its path.
        QTest::newRow("empty") << "" << int(OpenTarget::Nothing) << "" << "";
        QTest::newRow("file") << "@/my folder/a b.png" << int(OpenTarget::File)
                              << "@/my folder/a b.png" << "@/my folder";
        QTest::newRow("folder") << "@/my folder" << int(OpenTarget::Folder) << "@/my folder"
                                << "@/my folder";
        // The trailing slash is dropped from the path, so "@/my folder/" and "@/my folder" give
        // the same result.
        QTest::newRow("folder with trailing slash") << "@/my folder/" << int(OpenTarget::Folder)
                                                    << "@/my folder" << "@/my folder";
        QTest::newRow("file URL with %20") << "file://@/my%20folder/a%20b.png"
                                           << int(OpenTarget::File) << "@/my folder/a b.png"
                                           << "@/my folder";
        QTest::newRow("file URL in capitals") << "FILE://@/my%20folder" << int(OpenTarget::Folder)
                                              << "@/my folder" << "@/my folder";
        // "%25" decodes to "%" only inside a file URL; the next row shows a plain path keeps "%"
        // as it is. A file directly in the root has the root itself as its folder.
        QTest::newRow("percent sign in a name") << "file://@/100%25.png" << int(OpenTarget::File)
                                                << "@/100%.png" << "@";
        QTest::newRow("plain path keeps percent") << "@/100%.png" << int(OpenTarget::File)
                                                  << "@/100%.png" << "@";
        // Relative inputs are resolved against the second argument of resolveOpenTarget, here the
        // temporary folder, not the process's working folder.
        QTest::newRow("relative file") << "my folder/a b.png" << int(OpenTarget::File)
                                       << "@/my folder/a b.png" << "@/my folder";
        QTest::newRow("relative with dots") << "./my folder/../my folder/a b.png"
                                            << int(OpenTarget::File) << "@/my folder/a b.png"
                                            << "@/my folder";
        // An unopenable target keeps the input as its path but has no folder.
        QTest::newRow("missing") << "@/nothing.png" << int(OpenTarget::Unopenable)
                                 << "@/nothing.png" << "";
        QTest::newRow("FIFO") << "@/pipe" << int(OpenTarget::Unopenable) << "@/pipe" << "";
        // A file URL naming another host is not turned into a local path: the path keeps the URL
        // text unchanged.
        QTest::newRow("URL of another host") << "file://elsewhere/x.png"
                                             << int(OpenTarget::Unopenable)
                                             << "file://elsewhere/x.png" << "";
    }
    void resolveOpenTarget()
    {
        QFETCH(QString, input);
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(QString, folder);
        const QString root = m_dir.path();
        // The QFETCHed strings are copies, so replace() changes them in place; for example
        // "@/pipe" under root /tmp/x becomes /tmp/x/pipe.
        const OpenTarget target = ::resolveOpenTarget(input.replace(QLatin1Char('@'), root), root);
        QCOMPARE(int(target.kind), kind);
        QCOMPARE(target.path, path.replace(QLatin1Char('@'), root));
        QCOMPARE(target.folder, folder.replace(QLatin1Char('@'), root));
    }

    void startArgumentAndMessage_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("message");
        // argv[0] alone gives an empty message, as do an empty argument and two arguments below.
        QTest::newRow("no argument") << QList<QByteArray>{"prog"} << QByteArray();
        // A relative argument is joined to the working folder passed to startMessage: "x.jpg" with
        // "/work" gives "/work/x.jpg".
        QTest::newRow("one relative") << QList<QByteArray>{"prog", "x.jpg"} << QByteArray("/work/x.jpg");
        QTest::newRow("one absolute") << QList<QByteArray>{"prog", "/a/x.jpg"} << QByteArray("/a/x.jpg");
        // URLs pass through startMessage byte for byte, capitals and %20 included; decoding is
        // left to startPath.
        QTest::newRow("one URL") << QList<QByteArray>{"prog", "file:///a/x%20y.jpg"}
                                 << QByteArray("file:///a/x%20y.jpg");
        QTest::newRow("URL in capitals") << QList<QByteArray>{"prog", "FILE:///a"} << QByteArray("FILE:///a");
        // Bytes that are not UTF-8 are kept as they are rather than converted to text.
        QTest::newRow("bytes that are not UTF-8") << QList<QByteArray>{"prog", "bad\xff.jpg"}
                                                  << QByteArray("/work/bad\xff.jpg");
        QTest::newRow("empty argument") << QList<QByteArray>{"prog", ""} << QByteArray();
        QTest::newRow("two arguments") << QList<QByteArray>{"prog", "a", "b"} << QByteArray();
    }
    void startArgumentAndMessage()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArray, message);
        // argv holds pointers into the QByteArrays of arguments, so arguments must outlive the
        // call; the trailing null mirrors a C argv and is not counted in argc.
        QList<char *> argv;
        for (QByteArray &argument : arguments)
            argv << argument.data();
        argv << nullptr;
        QCOMPARE(startMessage(startArgument(int(arguments.size()), argv.data()), "/work"), message);
        // Without a working folder a relative path names nothing.
        if (arguments.size() == 2 && arguments.at(1) == "x.jpg")
            QCOMPARE(startMessage(arguments.at(1), QByteArray()), QByteArray());
    }

    // The bytes of a start's message name exactly one file: those that text cannot hold are
    // refused rather than turned into a replacement character (another file's name).
    void startPathKeepsTheBytes_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("path");    // "" when refused
        QTest::addColumn<QString>("visible"); // shown in the refusal
        // Dot segments are removed: "/a/./b/../x y.jpg" gives "/a/x y.jpg".
        QTest::newRow("plain") << QByteArray("/a/./b/../x y.jpg") << "/a/x y.jpg" << "";
        QTest::newRow("UTF-8") << QByteArray("/a/caf\xc3\xa9.jpg") << "/a/caf\u00e9.jpg" << "";
        // EF BF BD is valid UTF-8 for U+FFFD, so it is accepted as a real name, unlike the stray
        // byte in the next row.
        QTest::newRow("replacement character is a real name")
            << QByteArray("/a/bad\xef\xbf\xbd.jpg") << "/a/bad\uFFFD.jpg" << "";
        // A refusal leaves path empty and shows each byte that is not UTF-8 as \x with uppercase
        // hex, e.g. 0xFF as \xFF.
        QTest::newRow("stray byte") << QByteArray("/a/bad\xff.jpg") << "" << "/a/bad\\xFF.jpg";
        QTest::newRow("Latin-1 name") << QByteArray("/a/caf\xe9 \xe9t\xe9.jpg") << ""
                                      << "/a/caf\\xE9 \\xE9t\\xE9.jpg";
        // C0 AF is an overlong form of "/" and ED A0 80 encodes a surrogate; both count as invalid
        // UTF-8 and are refused.
        QTest::newRow("overlong slash") << QByteArray("/a/\xc0\xaf.jpg") << "" << "/a/\\xC0\\xAF.jpg";
        QTest::newRow("encoded surrogate") << QByteArray("/a/\xed\xa0\x80.jpg") << ""
                                           << "/a/\\xED\\xA0\\x80.jpg";
        QTest::newRow("URL") << QByteArray("file:///a/x%20y.jpg") << "/a/x y.jpg" << "";
        QTest::newRow("URL of a UTF-8 name") << QByteArray("file:///a/caf%C3%A9.jpg")
                                             << "/a/caf\u00e9.jpg" << "";
        // Bytes from percent-decoding are checked the same way: %FF is refused, while %EF%BF%BD is
        // accepted.
        QTest::newRow("URL of a stray byte") << QByteArray("file:///a/bad%FF.jpg") << ""
                                             << "/a/bad\\xFF.jpg";
        QTest::newRow("URL of the replacement character")
            << QByteArray("file:///a/bad%EF%BF%BD.jpg") << "/a/bad\uFFFD.jpg" << "";
        QTest::newRow("URL of another host") << QByteArray("file://elsewhere/x.png")
                                             << "file://elsewhere/x.png" << "";
    }
    void startPathKeepsTheBytes()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, path);
        QFETCH(QString, visible);
        const StartPath start = startPath(message);
        // refused is expected exactly when the expected path is empty.
        QCOMPARE(start.refused, path.isEmpty());
        QCOMPARE(start.path, path);
        QCOMPARE(start.visible, visible);
    }

    // Drops and dialogs take URLs too: one naming bytes that text cannot hold opens nothing.
    void urlOfAStrayByteOpensNothing()
    {
        const QString root = m_dir.path();
        // A file named with U+FFFD exists, so if %FF were decoded into a replacement character the
        // URL would find it; the checks prove it finds nothing.
        QVERIFY(Fixtures::writeFile(m_dir.filePath(QStringLiteral("bad\uFFFD.jpg")), "x"));
        QCOMPARE(localPathFromInput(QStringLiteral("file://%1/bad%FF.jpg").arg(root), root), QString());
        QCOMPARE(int(::resolveOpenTarget(QStringLiteral("file://%1/bad%FF.jpg").arg(root), root).kind),
                 int(OpenTarget::Unopenable));
        QCOMPARE(int(::resolveOpenTarget(QStringLiteral("file://%1/bad%EF%BF%BD.jpg").arg(root), root).kind),
                 int(OpenTarget::File));
    }

    // HOME and XDG_CONFIG_HOME point into a fresh folder, so the desktop location QStandardPaths
    // derives from them does not exist until mkpath makes it: before that startFolder gives the
    // home folder, after it the desktop.
    void startFolderIsDesktopOrHome()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        const QString withoutDesktop = startFolder();
        QVERIFY(QDir().mkpath(desktop));
        const QString withDesktop = startFolder();
        // The environment is restored before the comparisons, so a failing QCOMPARE, which returns
        // from the slot, cannot leave it changed for later tests.
        qputenv("HOME", oldHome);
        // qgetenv gives a null array for an unset variable, so the variable is removed again
        // instead of being set to empty.
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
        QCOMPARE(withoutDesktop, home.path());
        QCOMPARE(withDesktop, desktop);
    }
};

LUMENO_TEST(StartPathsTest)
#include "startpathstest.moc"
