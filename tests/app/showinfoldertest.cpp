#include "app/showinfolder.h"
#include "common/fixtures.h"
#include "common/testregistry.h"
#include "privatefilemanager.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Showing a file in the file manager: over D-Bus, with its URL, and never for a missing file.
class ShowInFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesAMissingFile()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no such file"));
        QVERIFY(!showInFolder(QStringLiteral("/nonexistent/folder/picture.jpg")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no such file"));
        QVERIFY(!showInFolder(QString()));
    }

    void asksTheFileManagerOverTheSessionBus()
    {
        // A private session bus with a file manager on it.
        REQUIRE_TOOL("dbus-daemon");
        PrivateFileManager manager;
        QVERIFY2(manager.start(), qPrintable(manager.error()));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a picture #1.jpg"));
        QVERIFY(Fixtures::writeFile(file, "x"));
        QVERIFY(showInFolder(file));
        QCOMPARE(manager.shownUris(), QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
        QCOMPARE(QUrl(manager.shownUris().value(0)).toLocalFile(), file);
    }
};

LUMENO_TEST(ShowInFolderTest)
#include "showinfoldertest.moc"
