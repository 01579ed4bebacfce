#include "app/core.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "model/files/fileactions.h"
#include "video/iqmpvvideowidget.h"
#include "video/videoplayerinitproxy.h"
#include "viewing/viewerwidget.h"
#include "window/mw.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Runs a program while this process goes on serving its event loop (the clipboard's owner
// must answer the program's requests); its standard output, or a null array when it failed.
QByteArray runServing(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return QByteArray();
    QDeadlineTimer deadline(30000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
        return QByteArray();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    QByteArray output = process.readAllStandardOutput();
    return output.isNull() ? QByteArray("") : output;
}

// Answers every question box with Yes from the event loop the box runs.
class YesAnswerer : public QObject
{
public:
    YesAnswerer()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

} // namespace

// File commands against a real X server: the clipboard as another program reads it, and a
// video that is deleted while the real player shows it.
class FileCommandsDesktopTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
    }

    // Another program asks for the clipboard's formats and gets each: the file's URL, the
    // picture, and the copy formats of the file managers.
    void clipboardReadBack()
    {
        REQUIRE_TOOL(QStringLiteral("xclip"));
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString file = m_dir.filePath(QStringLiteral("a photo.png"));
        QVERIFY(Fixtures::patternImage(24, 16).save(file));
        core.mainWindow()->show();
        core.loadPath(file);
        emit actions.copyFileClipboard();

        const auto read = [](const QString &target) {
            return runServing(QStringLiteral("xclip"),
                              {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                               QStringLiteral("-t"), target});
        };
        const QByteArray targets = read(QStringLiteral("TARGETS"));
        for (const char *target : {"text/uri-list", "image/png", "x-special/gnome-copied-files",
                                   "application/x-kde-cutselection"})
            QVERIFY2(targets.split('\n').contains(QByteArray(target)), targets.constData());

        const QByteArray url = QUrl::fromLocalFile(file).toEncoded(QUrl::FullyEncoded);
        QCOMPARE(read(QStringLiteral("text/uri-list")).trimmed(), url);
        QCOMPARE(read(QStringLiteral("x-special/gnome-copied-files")), QByteArray("copy\n") + url);
        QCOMPARE(read(QStringLiteral("application/x-kde-cutselection")), QByteArray("0"));
        const QImage picture = QImage::fromData(read(QStringLiteral("image/png")), "PNG");
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
                 Fixtures::patternImage(24, 16).convertToFormat(QImage::Format_RGB32));
    }

    // The player is told to let go of the current video before its file is deleted; when the
    // file stays the video is shown again, and when it goes the player has let go of it.
    void deletingTheCurrentVideo_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("deleted") << false;
        QTest::newRow("deletion fails") << true;
    }
    void deletingTheCurrentVideo()
    {
        QFETCH(bool, fails);
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        constexpr int timeout = 30000;
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = m_dir.filePath(QStringLiteral("video-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString clip = folder + QStringLiteral("/clip.mp4");
        QVERIFY(Fixtures::makeVideo(clip, QStringLiteral("testsrc=s=160x120:r=10:d=30"),
                                    {"-c:v", "libx264", "-pix_fmt", "yuv420p"}));
        MW *window = core.mainWindow();
        window->resize(640, 480);
        window->show();
        core.loadPath(clip);
        auto *player = dynamic_cast<IQMPVVideoWidget *>(window->viewerWidget()->videoPlayer()->player());
        QVERIFY(player);
        const auto loadedFile = [player] { return player->mpvProperty(QStringLiteral("path")).toString(); };
        QTRY_COMPARE_WITH_TIMEOUT(loadedFile(), clip, timeout);

        // mpv lets go of a file on its own thread, some time after it was told to stop: what
        // can be checked is the outcome, the player without the file or showing it again.
        bool removalTried = false;
        FileActions::setFailureInjector([&](FileActions::Step step, const QString &from, const QString &) {
            removalTried = removalTried || (step == FileActions::Step::Remove && from == clip);
            return fails;
        });
        const auto reset = qScopeGuard([] { FileActions::setFailureInjector({}); });
        {
            YesAnswerer answerer;
            emit actions.removeFile();
        }
        QVERIFY(removalTried);
        QCOMPARE(QFileInfo::exists(clip), fails);
        if (fails) {
            QTRY_COMPARE_WITH_TIMEOUT(loadedFile(), clip, timeout);
            QCOMPARE(core.currentFilePath(), clip);
            QCOMPARE(window->viewerWidget()->activeViewer(), ActiveViewer::Video);
        } else {
            QCOMPARE(core.model()->fileCount(), 0);
            QTRY_VERIFY_WITH_TIMEOUT(loadedFile().isEmpty(), timeout);
        }
    }
};

LUMENO_TEST_XVFB(FileCommandsDesktopTest)
#include "filecommandsdesktoptest.moc"
