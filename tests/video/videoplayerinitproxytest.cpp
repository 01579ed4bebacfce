/*
 * Checks VideoPlayerInitProxy, a widget that stands in for a video player and builds the real one
 * through a factory only on demand. Harness provides that factory: it counts creations, keeps the
 * last FakePlayer and throws when asked. FakePlayer logs each protocol call into calls, so tests
 * can compare forwarded calls in exact order. The tests cover calls made before a player exists,
 * one player made by show() with parenting and stored sound settings, signal relaying, saved
 * volume steps, the failure line, and recovery from a player that cannot be made or was deleted.
 */
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "video/videoplayerinitproxy.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// A player that records what it is asked and clamps its volume like the real one.
class FakePlayer : public QWidget, public VideoPlayerWidgetProtocol
{
    Q_OBJECT

public:
    // The counter lives in the Harness, so the test can still read it after the player is gone.
    explicit FakePlayer(int *destroyedCount)
        : m_destroyedCount(destroyedCount)
    {
    }
    ~FakePlayer() override { ++*m_destroyedCount; }

    bool openMedia(const QString &path) override
    {
        calls << QStringLiteral("openMedia ") + path;
        // Succeeds only if the path exists, so the "/nonexistent" paths below always fail to open.
        return QFile::exists(path);
    }
    void seek(int seconds) override { calls << QStringLiteral("seek %1").arg(seconds); }
    void pauseResume() override { calls << QStringLiteral("pauseResume"); }
    void frameStep() override { calls << QStringLiteral("frameStep"); }
    void frameStepBack() override { calls << QStringLiteral("frameStepBack"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void setPaused(bool paused) override { calls << QStringLiteral("setPaused %1").arg(paused); }
    void setMuted(bool muted) override
    {
        m_muted = muted;
        calls << QStringLiteral("setMuted %1").arg(muted);
    }
    bool muted() override { return m_muted; }
    // Steps of 5 go through setVolume. It clamps the kept value to 0..100 but logs the unclamped
    // request.
    void volumeUp() override { setVolume(m_volume + 5); }
    void volumeDown() override { setVolume(m_volume - 5); }
    void setVolume(int volume) override
    {
        m_volume = qBound(0, volume, 100);
        calls << QStringLiteral("setVolume %1").arg(volume);
    }
    int volume() override { return m_volume; }
    QWidget *widget() override { return this; }
    // Passes itself to the proxy's connectPlayer, which wires the signals below to the proxy's
    // own.
    void connectSignals(VideoPlayerInitProxy &host) override { host.connectPlayer(this); }

    QStringList calls;

signals:
    void durationChanged(qint64 value);
    void positionChanged(qint64 value);
    void videoPaused(bool paused);
    void videoFinished();
    void videoFailed(QString file);

private:
    int *m_destroyedCount;
    bool m_muted = false;
    int m_volume = 100;
};

// The factory captures this, so the Harness must outlive every proxy it feeds. Setting fail makes
// the next creation throw, as a player that cannot start would.
struct Harness {
    int made = 0;
    int destroyed = 0;
    bool fail = false;
    FakePlayer *last = nullptr;

    VideoPlayerInitProxy::PlayerFactory factory()
    {
        return [this]() -> VideoPlayerWidgetProtocol * {
            if (fail)
                throw std::runtime_error("could not create mpv context");
            ++made;
            last = new FakePlayer(&destroyed);
            return last;
        };
    }
};

} // namespace

class VideoPlayerInitProxyTest : public QObject
{
    Q_OBJECT

private slots:
    // With no player, the proxy reports muted and volume 0, drops every control call, and writes
    // none of them to settings, so the volume stays 40. widget() is the proxy itself both before
    // and after creation.
    void callsBeforeThePlayerAreDropped()
    {
        ScopedSettings settings;
        settings->setVolume(40);
        Harness harness;
        VideoPlayerInitProxy proxy(harness.factory());

        QCOMPARE(proxy.muted(), true);
        QCOMPARE(proxy.volume(), 0);
        proxy.volumeUp();
        proxy.volumeDown();
        proxy.seek(12);
        proxy.setPaused(true);
        proxy.setMuted(true);
        proxy.setVolume(7);
        proxy.stop();
        QCOMPARE(harness.made, 0);
        QCOMPARE(settings->volume(), 40);
        QCOMPARE(proxy.widget(), &proxy);

        // The new player takes sound and volume from the settings and nothing of the above.
        proxy.show();
        QCOMPARE(harness.made, 1);
        // The new player receives exactly the stored sound state: unmuted at 40, not the 7 or the
        // mute requested earlier.
        QCOMPARE(harness.last->calls, (QStringList{"setMuted 0", "setVolume 40"}));
        QCOMPARE(proxy.muted(), false);
        QCOMPARE(proxy.volume(), 40);
        QCOMPARE(proxy.widget(), &proxy);
    }

    void createsOnePlayerAndForwards()
    {
        ScopedSettings settings;
        Harness harness;
        QWidget host;
        auto *proxy = new VideoPlayerInitProxy(harness.factory(), &host);
        // Two shows and an openMedia still make only one player.
        proxy->show();
        proxy->show();
        QVERIFY(!proxy->openMedia(QStringLiteral("/nonexistent/clip.mp4")));
        QCOMPARE(harness.made, 1);
        FakePlayer *player = harness.last;
        // The player is parented to the proxy, so deleting the proxy destroys it. It is also the
        // proxy's focus proxy, so focus given to the proxy lands on the player.
        QCOMPARE(player->parentWidget(), proxy);
        QCOMPARE(proxy->focusProxy(), player);
        QVERIFY(!player->isHidden());

        // Clears the calls made during creation, leaving only the forwarded ones, in call order.
        player->calls.clear();
        proxy->seek(3);
        proxy->pauseResume();
        proxy->frameStep();
        proxy->frameStepBack();
        proxy->stop();
        proxy->setPaused(false);
        proxy->setMuted(true);
        proxy->setVolume(55);
        QCOMPARE(player->calls,
                 (QStringList{"seek 3", "pauseResume", "frameStep", "frameStepBack", "stop",
                              "setPaused 0", "setMuted 1", "setVolume 55"}));
        QCOMPARE(proxy->muted(), true);
        QCOMPARE(proxy->volume(), 55);

        // The hide is passed on to the player itself, since isHidden() is true only after an
        // explicit hide.
        proxy->hide();
        QVERIFY(player->isHidden());

        delete proxy;
        QCOMPARE(harness.destroyed, 1);
    }

    void passesPlayerSignalsOn()
    {
        ScopedSettings settings;
        Harness harness;
        VideoPlayerInitProxy proxy(harness.factory());
        proxy.show();
        FakePlayer *player = harness.last;
        QSignalSpy duration(&proxy, &VideoPlayerInitProxy::durationChanged);
        QSignalSpy position(&proxy, &VideoPlayerInitProxy::positionChanged);
        QSignalSpy paused(&proxy, &VideoPlayerInitProxy::videoPaused);
        QSignalSpy finished(&proxy, &VideoPlayerInitProxy::videoFinished);
        QSignalSpy failed(&proxy, &VideoPlayerInitProxy::videoFailed);

        // Each player signal must be relayed once by the proxy with its argument unchanged.
        emit player->durationChanged(3600);
        emit player->positionChanged(59);
        emit player->videoPaused(true);
        emit player->videoFinished();
        emit player->videoFailed(QStringLiteral("/v/clip.mp4"));

        QCOMPARE(duration.count(), 1);
        QCOMPARE(duration.first().first().toLongLong(), 3600);
        QCOMPARE(position.first().first().toLongLong(), 59);
        QCOMPARE(paused.first().first().toBool(), true);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("/v/clip.mp4"));
    }

    // Steps of 5 from the stored volume, kept within 0..100: up from 100 stays 100 and down from 0
    // stays 0.
    void volumeStepsAreStored_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("stored");
        QTest::newRow("up from 50") << 50 << true << 55;
        QTest::newRow("up at 100 stores 100") << 100 << true << 100;
        QTest::newRow("down from 50") << 50 << false << 45;
        QTest::newRow("down at 0 stores 0") << 0 << false << 0;
    }

    void volumeStepsAreStored()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, stored);
        ScopedSettings settings;
        settings->setVolume(start);
        Harness harness;
        VideoPlayerInitProxy proxy(harness.factory());
        proxy.show();
        up ? proxy.volumeUp() : proxy.volumeDown();
        QCOMPARE(settings->volume(), stored);
        // The volume survives into a new store read from the same state file.
        QCOMPARE(settings.reopen()->volume(), stored);
    }

    // A failure puts a "Failed to open <path>" label at index 0 of the proxy's vertical layout,
    // above the player. A second failure rewrites that same label rather than adding one, so the
    // layout still holds two items.
    void failureLineIsReused()
    {
        ScopedSettings settings;
        Harness harness;
        VideoPlayerInitProxy proxy(harness.factory());
        proxy.show();
        QSignalSpy failed(&proxy, &VideoPlayerInitProxy::videoFailed);
        auto *layout = qobject_cast<QVBoxLayout *>(proxy.layout());
        QVERIFY(layout);

        emit harness.last->videoFailed(QStringLiteral("/v/one.mp4"));
        QLabel *label = proxy.errorLabel();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Failed to open /v/one.mp4"));
        QVERIFY(!label->isHidden());
        QCOMPARE(layout->indexOf(label), 0);

        emit harness.last->videoFailed(QStringLiteral("/v/two.mp4"));
        QCOMPARE(proxy.errorLabel(), label);
        QCOMPARE(label->text(), QStringLiteral("Failed to open /v/two.mp4"));
        QCOMPARE(layout->indexOf(label), 0);
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->indexOf(harness.last), 1);
        QCOMPARE(failed.count(), 2);

        // A missing file still clears the line left by the earlier failure.
        QVERIFY(!proxy.openMedia(QStringLiteral("/nonexistent/three.mp4")));
        // Opening hides the label and removes it from the layout but keeps the object for reuse.
        // The failed open emits no videoFailed of its own.
        QVERIFY(label->isHidden());
        QCOMPARE(layout->indexOf(label), -1);
        QCOMPARE(proxy.errorLabel(), label);
        QCOMPARE(failed.count(), 2);
    }

    // When the factory throws, each attempt, whether by openMedia or by show, logs a warning
    // matching "could not be created". The proxy then shows with no player and reports volume 0,
    // while a volume step is still stored, here as 100.
    void playerThatCannotBeMadeIsRetried()
    {
        ScopedSettings settings;
        Harness harness;
        harness.fail = true;
        VideoPlayerInitProxy proxy(harness.factory());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be created"));
        QVERIFY(!proxy.openMedia(QStringLiteral("/nonexistent/clip.mp4")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be created"));
        proxy.show();
        QVERIFY(!proxy.isHidden());
        QVERIFY(!proxy.player());
        QCOMPARE(proxy.volume(), 0);
        proxy.volumeUp();
        QCOMPARE(settings->volume(), 100);

        // Once creation works, the next show builds the player, so a failure is retried rather
        // than given up.
        harness.fail = false;
        proxy.show();
        QCOMPARE(harness.made, 1);
        QVERIFY(proxy.player());
    }

    // A player deleted behind the proxy's back is treated as absent: volume reads 0 and seek is
    // dropped. The next show builds a second player, whose volume reads 100.
    void playerDeletedElsewhereIsNotCalled()
    {
        ScopedSettings settings;
        Harness harness;
        VideoPlayerInitProxy proxy(harness.factory());
        proxy.show();
        delete harness.last;
        QCOMPARE(proxy.volume(), 0);
        proxy.seek(1);
        // The next show makes a fresh player.
        proxy.show();
        QCOMPARE(harness.made, 2);
        QCOMPARE(proxy.volume(), 100);
    }
};

// Registers the class with the test runner. The moc include supplies meta-object code for the
// Q_OBJECT classes defined in this file, FakePlayer included.
LUMENO_TEST(VideoPlayerInitProxyTest)
#include "videoplayerinitproxytest.moc"
