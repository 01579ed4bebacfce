/*
 * Checks that the video player pauses when the main window goes to the folder page and resumes the
 * same file from the same point on return. A 30-second clip is built once into a temporary
 * directory. Each data row then starts a fresh Core with scoped settings and a shown window, loads
 * the clip and waits for more than a second of playback. It switches pages either with the toggle
 * action both ways or with the folder and document actions, reading pause, path and position from
 * the player's mpv properties after each switch.
 */
#include "app/core.h"
#include "core/actionmanager.h"
#include "video/iqmpvvideowidget.h"
#include "video/videoplayerinitproxy.h"
#include "viewing/viewerwidget.h"
#include "window/mw.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// A video in the document view, with the real player on a real X server: a visit to the folder
// page pauses it, and the way back resumes the same file where it was.
class CoreVideoTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_clip;

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        QVERIFY(m_dir.isValid());
        // The clip lives in the temporary directory, so it goes away with m_dir when the test
        // object is destroyed.
        m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
        // Long enough that it cannot end while the test looks at it.
        QVERIFY(Fixtures::makeVideo(m_clip, QStringLiteral("testsrc=s=160x120:r=10:d=30"),
                                    {"-c:v", "libx264", "-pix_fmt", "yuv420p"}));
    }

    void folderPageVisitResumesTheVideo_data()
    {
        QTest::addColumn<bool>("byToggle");
        // The toggle row sends the same action both ways; the other row sends folderView there and
        // documentView back.
        QTest::newRow("toggle") << true;
        QTest::newRow("page actions") << false;
    }
    void folderPageVisitResumesTheVideo()
    {
        QFETCH(bool, byToggle);
        // Milliseconds, shared by every retried check below.
        constexpr int timeout = 30000;
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        MW *window = core.mainWindow();
        window->resize(640, 480);
        window->show();
        core.loadPath(m_clip);
        QCOMPARE(window->viewerWidget()->activeViewer(), ActiveViewer::Video);
        // The cast yields null if the active player is not the mpv widget, and the QVERIFY then
        // stops the row.
        auto *player = dynamic_cast<IQMPVVideoWidget *>(window->viewerWidget()->videoPlayer()->player());
        QVERIFY(player);
        const auto property = [player](const char *name) {
            return player->mpvProperty(QString::fromLatin1(name));
        };
        const auto loadedFile = [&property] { return property("path").toString(); };
        // Playback must pass one second first, so a resumed position can be told apart from a
        // restart at zero.
        QTRY_VERIFY_WITH_TIMEOUT(property("time-pos").toDouble() >= 1.0, timeout);

        if (byToggle)
            emit actions.toggleFolderView();
        else
            emit actions.folderView();
        // 1 is the folder page here and 0 the document page, as the two comparisons use them.
        QCOMPARE(window->currentViewMode(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(property("pause").toBool(), timeout);
        QCOMPARE(loadedFile(), m_clip);
        // Read only after the pause is seen, so this is the position the player holds while
        // paused.
        const double position = property("time-pos").toDouble();
        QVERIFY(position >= 1.0);

        if (byToggle)
            emit actions.toggleFolderView();
        else
            emit actions.documentView();
        QCOMPARE(window->currentViewMode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!property("pause").toBool(), timeout);
        QCOMPARE(loadedFile(), m_clip);
        // Allows 0.2 s of slack backwards: paused at 2.5 s, the resumed position must be at least
        // 2.3 s.
        QVERIFY2(property("time-pos").toDouble() >= position - 0.2,
                 qPrintable(property("time-pos").toString()));
        // And it plays on from there.
        QTRY_VERIFY_WITH_TIMEOUT(property("time-pos").toDouble() > position + 0.3, timeout);
        QCOMPARE(loadedFile(), m_clip);
    }
};

LUMENO_TEST_XVFB(CoreVideoTest)
#include "corevideotest.moc"
