#include "app/core.h"
#include "browsing/folderviewproxy.h"
#include "core/actionmanager.h"
#include "window/mw.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "privatefilemanager.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Records the URLs the desktop would open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// "Show in folder" as the user starts it: the file manager is asked over the session bus to
// show the current file; without a file manager the folder opens through the desktop; without a
// current file the open folder opens.
class ShowInDirectoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void showInDirectory()
    {
        REQUIRE_TOOL("dbus-daemon");
        // A private session bus, set before anything connects to the session bus.
        PrivateFileManager manager;
        QVERIFY2(manager.start(), qPrintable(manager.error()));

        OpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("a picture #1.png"));
        QVERIFY(Fixtures::patternImage(8, 8).save(file, "PNG"));
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        core.loadPath(file);
        QCOMPARE(core.currentFilePath(), file);

        // The file manager shows the file, by its fully encoded URL.
        emit actions.showInDirectory();
        QCOMPARE(manager.shownUris(), QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
        QVERIFY(opened.urls.isEmpty());

        // No file manager on the bus: the folder opens through the desktop.
        QVERIFY(manager.unregister());
        emit actions.showInDirectory();
        QCOMPARE(manager.shownUris().size(), 1);
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(dir.path())});

        // No current file (the folder page, nothing selected): the open folder itself opens.
        emit actions.folderView();
        core.mainWindow()->getFolderView()->select(QList<int>{});
        emit actions.showInDirectory();
        QCOMPARE(opened.urls, (QList<QUrl>{QUrl::fromLocalFile(dir.path()), QUrl::fromLocalFile(dir.path())}));
        QCOMPARE(manager.shownUris().size(), 1);
    }
};

LUMENO_TEST(ShowInDirectoryTest)
#include "showindirectorytest.moc"
