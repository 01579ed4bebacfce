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
        QTest::newRow("empty") << "" << int(OpenTarget::Nothing) << "" << "";
        QTest::newRow("file") << "@/my folder/a b.png" << int(OpenTarget::File)
                              << "@/my folder/a b.png" << "@/my folder";
        QTest::newRow("folder") << "@/my folder" << int(OpenTarget::Folder) << "@/my folder"
                                << "@/my folder";
        QTest::newRow("folder with trailing slash") << "@/my folder/" << int(OpenTarget::Folder)
                                                    << "@/my folder" << "@/my folder";
        QTest::newRow("file URL with %20") << "file://@/my%20folder/a%20b.png"
                                           << int(OpenTarget::File) << "@/my folder/a b.png"
                                           << "@/my folder";
        QTest::newRow("file URL in capitals") << "FILE://@/my%20folder" << int(OpenTarget::Folder)
                                              << "@/my folder" << "@/my folder";
        QTest::newRow("percent sign in a name") << "file://@/100%25.png" << int(OpenTarget::File)
                                                << "@/100%.png" << "@";
        QTest::newRow("plain path keeps percent") << "@/100%.png" << int(OpenTarget::File)
                                                  << "@/100%.png" << "@";
        QTest::newRow("relative file") << "my folder/a b.png" << int(OpenTarget::File)
                                       << "@/my folder/a b.png" << "@/my folder";
        QTest::newRow("relative with dots") << "./my folder/../my folder/a b.png"
                                            << int(OpenTarget::File) << "@/my folder/a b.png"
                                            << "@/my folder";
        QTest::newRow("missing") << "@/nothing.png" << int(OpenTarget::Unopenable)
                                 << "@/nothing.png" << "";
        QTest::newRow("FIFO") << "@/pipe" << int(OpenTarget::Unopenable) << "@/pipe" << "";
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
        const OpenTarget target = ::resolveOpenTarget(input.replace(QLatin1Char('@'), root), root);
        QCOMPARE(int(target.kind), kind);
        QCOMPARE(target.path, path.replace(QLatin1Char('@'), root));
        QCOMPARE(target.folder, folder.replace(QLatin1Char('@'), root));
    }

    void commandLinePath_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("path");
        QTest::newRow("no argument") << QStringList{"prog"} << "";
        QTest::newRow("one relative") << QStringList{"prog", "x.jpg"} << "/work/x.jpg";
        QTest::newRow("one absolute") << QStringList{"prog", "/a/x.jpg"} << "/a/x.jpg";
        QTest::newRow("one URL") << QStringList{"prog", "file:///a/x%20y.jpg"} << "/a/x y.jpg";
        QTest::newRow("empty argument") << QStringList{"prog", ""} << "";
        QTest::newRow("two arguments") << QStringList{"prog", "a", "b"} << "";
    }
    void commandLinePath()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, path);
        QCOMPARE(::commandLinePath(arguments, QStringLiteral("/work")), path);
        QCOMPARE(startMessage(arguments, QStringLiteral("/work")), path.toUtf8());
    }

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
        qputenv("HOME", oldHome);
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
