/*
 * Checks the floating playback bar and the proxy wrapper that builds it only when needed. Each
 * test places a bar or a wrapper inside a FloatingWidgetContainer under ScopedSettings. It then
 * drives the bar through the calls a player would make: mode, duration, position, pause, mute,
 * finish and failure. Results are read back through child widgets found by object name and through
 * the icon-path accessors. The wrapper tests check that state given before the bar exists is
 * replayed when show() first builds it, that finish and failure are not replayed, and that the
 * wrapper copes when its container or its bar is deleted.
 */
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "video/videocontrols.h"
#include "video/videocontrolsproxywrapper.h"
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/videoslider.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Resource paths compared with pauseIconPath() and muteIconPath(). The play icon appears while
// paused or stopped, and the pause icon appears while playing.
const QString playIcon = QStringLiteral(":/res/icons/common/buttons/videocontrols/play24.png");
const QString pauseIcon = QStringLiteral(":/res/icons/common/buttons/videocontrols/pause24.png");
const QString muteOnIcon = QStringLiteral(":/res/icons/common/buttons/videocontrols/mute-on24.png");
const QString muteOffIcon =
    QStringLiteral(":/res/icons/common/buttons/videocontrols/mute-off24.png");

// Returns "<missing>" for an absent label, so a renamed label fails the comparison instead of
// matching an expected empty string.
QString labelText(const VideoControls &bar, const char *name)
{
    auto *label = bar.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// An absent child counts as hidden, so a comparison that expects a shown button fails whether the
// button is hidden or was never created.
bool childHidden(const VideoControls &bar, const char *name)
{
    auto *child = bar.findChild<QWidget *>(QLatin1String(name));
    return !child || child->isHidden();
}

} // namespace

class VideoControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // Times under an hour print as mm:ss. From an hour on they print as h:mm:ss, with the hours
    // padded to two digits but not capped, so 360000 s prints as 100:00:00. A negative length
    // prints placeholders.
    void timeText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("under a minute") << qint64(59) << "00:59";
        QTest::newRow("last second of an hour") << qint64(3599) << "59:59";
        QTest::newRow("one hour") << qint64(3600) << "01:00:00";
        QTest::newRow("a hundred hours") << qint64(360000) << "100:00:00";
        QTest::newRow("unknown length") << qint64(-1) << "--:--";
    }

    void timeText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(VideoControls::timeText(seconds), text);
    }

    // In Animation mode the numbers are frames and the step buttons show. In Video mode they are
    // times and the mute button shows. With duration 12 and position 0, an animation reads "1" of
    // "12" because frames count from one on screen, while a video reads 00:00 of 00:12.
    void modeChoosesButtonsAndNumbers_data()
    {
        QTest::addColumn<PlaybackMode>("mode");
        QTest::addColumn<bool>("muteShown");
        QTest::addColumn<bool>("stepsShown");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("duration");
        QTest::newRow("animation counts frames from 1") << PlaybackMode::Animation << false << true
                                                        << "1" << "12";
        QTest::newRow("video shows time") << PlaybackMode::Video << true << false << "00:00"
                                          << "00:12";
    }

    void modeChoosesButtonsAndNumbers()
    {
        QFETCH(PlaybackMode, mode);
        QFETCH(bool, muteShown);
        QFETCH(bool, stepsShown);
        QFETCH(QString, position);
        QFETCH(QString, duration);
        ScopedSettings settings;
        FloatingWidgetContainer container;
        container.resize(900, 600);
        VideoControls bar(&container);
        // The bar starts hidden. The child checks still work because isHidden() reports only an
        // explicit hide, not a hidden parent.
        QVERIFY(bar.isHidden());
        bar.setMode(mode);
        bar.setPlaybackDuration(12);
        bar.setPlaybackPosition(0);
        QCOMPARE(!childHidden(bar, "muteButton"), muteShown);
        QCOMPARE(!childHidden(bar, "prevFrameButton"), stepsShown);
        QCOMPARE(!childHidden(bar, "nextFrameButton"), stepsShown);
        QCOMPARE(labelText(bar, "positionLabel"), position);
        QCOMPARE(labelText(bar, "durationLabel"), duration);
    }

    // An animation of n frames seeks to frames 0 .. n - 1; a video to seconds 0 .. its length.
    // Whichever comes first, the mode or the length, the bar ends at the last position, and a
    // press at its right end asks for that position.
    void seekBarEndsAtTheLastPosition_data()
    {
        // last is the expected slider maximum. For an animation it is frames minus one, held at 0
        // when there are no frames (0, not -1). For a video it is the duration itself.
        QTest::addColumn<PlaybackMode>("mode");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<bool>("modeFirst");
        QTest::addColumn<int>("last");
        QTest::newRow("12 frames") << PlaybackMode::Animation << qint64(12) << true << 11;
        QTest::newRow("12 frames, mode after the length") << PlaybackMode::Animation << qint64(12) << false << 11;
        QTest::newRow("one frame") << PlaybackMode::Animation << qint64(1) << true << 0;
        QTest::newRow("no frames") << PlaybackMode::Animation << qint64(0) << true << 0;
        QTest::newRow("12 seconds") << PlaybackMode::Video << qint64(12) << true << 12;
        QTest::newRow("12 seconds, mode after the length") << PlaybackMode::Video << qint64(12) << false << 12;
    }

    void seekBarEndsAtTheLastPosition()
    {
        QFETCH(PlaybackMode, mode);
        QFETCH(qint64, duration);
        QFETCH(bool, modeFirst);
        QFETCH(int, last);
        ScopedSettings settings;
        FloatingWidgetContainer container;
        container.resize(900, 600);
        VideoControls bar(&container);
        // When modeFirst is false, the bar first gets the opposite mode, for example Video for an
        // animation row. The later setMode must then rescale a range already set from the length.
        bar.setMode(modeFirst ? mode : (mode == PlaybackMode::Video ? PlaybackMode::Animation : PlaybackMode::Video));
        bar.setPlaybackDuration(duration);
        if (!modeFirst)
            bar.setMode(mode);
        auto *slider = bar.findChild<VideoSlider *>(QStringLiteral("seekBar"));
        QVERIFY(slider);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), last);

        QSignalSpy seek(&bar, &VideoControls::seek);
        // A fixed width makes the pixel-to-value mapping deterministic.
        slider->resize(240, 28);
        // The bar's right end, where a drag past the end arrives too.
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width(), 14));
        // The release at the same point must add no second seek. After press and release there is
        // exactly one seek, carrying the last position.
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width(), 14));
        QCOMPARE(seek.count(), 1);
        QCOMPARE(seek.first().first().toInt(), last);
    }

    // A duration change clears the position label, and repeating the same position does not refill
    // it. Traced: 5 shows 00:05; duration 200 clears the label; 5 again leaves it empty; only 6
    // shows 00:06.
    void positionLabelWaitsForANewPosition()
    {
        ScopedSettings settings;
        FloatingWidgetContainer container;
        VideoControls bar(&container);
        bar.setMode(PlaybackMode::Video);
        bar.setPlaybackDuration(100);
        bar.setPlaybackPosition(5);
        QCOMPARE(labelText(bar, "positionLabel"), QStringLiteral("00:05"));
        bar.setPlaybackDuration(200);
        QCOMPARE(labelText(bar, "positionLabel"), QString());
        bar.setPlaybackPosition(5);
        QCOMPARE(labelText(bar, "positionLabel"), QString());
        bar.setPlaybackPosition(6);
        QCOMPARE(labelText(bar, "positionLabel"), QStringLiteral("00:06"));
    }

    // A position pushed by the player moves the slider without emitting seek, while a user press
    // does. On a 200-pixel slider with range 0..100, a press at x=100 seeks straight to 50 rather
    // than stepping from 40.
    void onlyTheUserSeeks()
    {
        ScopedSettings settings;
        FloatingWidgetContainer container;
        container.resize(900, 600);
        VideoControls bar(&container);
        bar.setMode(PlaybackMode::Video);
        bar.setPlaybackDuration(100);
        QSignalSpy seek(&bar, &VideoControls::seek);
        bar.setPlaybackPosition(40);
        QCOMPARE(seek.count(), 0);

        auto *slider = bar.findChild<VideoSlider *>(QStringLiteral("seekBar"));
        QVERIFY(slider);
        slider->resize(200, 28);
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(100, 14));
        QCOMPARE(seek.count(), 1);
        QCOMPARE(seek.first().first().toInt(), 50);
    }

    // After a failure, a bar that was at 30 shows 00:00. A bar already at 0 keeps an empty label,
    // which matches the rule that an unchanged position does not refill a cleared label.
    void failureEmptiesAndDisablesTheBar_data()
    {
        QTest::addColumn<qint64>("lastPosition");
        QTest::addColumn<QString>("positionAfter");
        QTest::newRow("playing") << qint64(30) << "00:00";
        QTest::newRow("already at the start") << qint64(0) << "";
    }

    void failureEmptiesAndDisablesTheBar()
    {
        QFETCH(qint64, lastPosition);
        QFETCH(QString, positionAfter);
        ScopedSettings settings;
        FloatingWidgetContainer container;
        VideoControls bar(&container);
        bar.setMode(PlaybackMode::Video);
        bar.setPlaybackDuration(100);
        bar.setPlaybackPosition(lastPosition);
        bar.onPlaybackPaused(false);
        QCOMPARE(bar.pauseIconPath(), pauseIcon);

        bar.onVideoFailed();
        QCOMPARE(bar.pauseIconPath(), playIcon);
        QCOMPARE(labelText(bar, "durationLabel"), QStringLiteral("00:00"));
        QCOMPARE(labelText(bar, "positionLabel"), positionAfter);
        // A failure disables the bar, and the next duration re-enables it, so a newly opened file
        // needs no separate enable call.
        QVERIFY(!bar.isEnabled());
        bar.setPlaybackDuration(10);
        QVERIFY(bar.isEnabled());
    }

    // Before any player signal the bar shows the play and mute-on icons. Finishing returns to the
    // play icon and resets the position label to 00:00, even from 59.
    void iconsFollowPauseAndMute()
    {
        ScopedSettings settings;
        FloatingWidgetContainer container;
        VideoControls bar(&container);
        QCOMPARE(bar.pauseIconPath(), playIcon);
        QCOMPARE(bar.muteIconPath(), muteOnIcon);
        bar.onPlaybackPaused(false);
        bar.onVideoMuted(false);
        QCOMPARE(bar.pauseIconPath(), pauseIcon);
        QCOMPARE(bar.muteIconPath(), muteOffIcon);
        bar.setPlaybackDuration(60);
        bar.setPlaybackPosition(59);
        bar.onVideoFinished();
        QCOMPARE(bar.pauseIconPath(), playIcon);
        QCOMPARE(labelText(bar, "positionLabel"), QStringLiteral("00:00"));
    }

    // While no bar exists, the wrapper keeps mode, duration, position, pause and mute. The first
    // show() builds the bar in the container and replays them, so 3600 s shows as 01:00:00 and 61
    // s as 01:01.
    void wrapperReplaysWhatItWasTold()
    {
        ScopedSettings settings;
        FloatingWidgetContainer container;
        container.resize(900, 600);
        VideoControlsProxyWrapper wrapper(&container);
        wrapper.setMode(PlaybackMode::Video);
        wrapper.setPlaybackDuration(3600);
        wrapper.setPlaybackPosition(61);
        wrapper.onPlaybackPaused(false);
        wrapper.onVideoMuted(false);
        // Neither kept nor replayed: they would wrongly stop a bar made later.
        wrapper.onVideoFinished();
        wrapper.onVideoFailed(QStringLiteral("/v/clip.mp4"));
        // Neither the state calls nor the failure build a bar; only show() does.
        QVERIFY(!wrapper.controls());

        wrapper.show();
        VideoControls *bar = wrapper.controls();
        QVERIFY(bar);
        QCOMPARE(bar->parentWidget(), &container);
        QVERIFY(!bar->isHidden());
        QVERIFY(bar->isEnabled());
        QCOMPARE(bar->mode(), PlaybackMode::Video);
        QCOMPARE(labelText(*bar, "durationLabel"), QStringLiteral("01:00:00"));
        QCOMPARE(labelText(*bar, "positionLabel"), QStringLiteral("01:01"));
        QCOMPARE(bar->pauseIconPath(), pauseIcon);
        QCOMPARE(bar->muteIconPath(), muteOffIcon);

        // A second show reuses the same bar. The bar's seek is relayed through the wrapper, and
        // later failure and hide calls reach the live bar.
        wrapper.show();
        QCOMPARE(wrapper.controls(), bar);
        QSignalSpy seek(&wrapper, &VideoControlsProxyWrapper::seek);
        emit bar->seek(7);
        QCOMPARE(seek.count(), 1);
        QCOMPARE(seek.first().first().toInt(), 7);

        wrapper.onVideoFailed(QStringLiteral("/v/clip.mp4"));
        QVERIFY(!bar->isEnabled());
        wrapper.hide();
        QVERIFY(bar->isHidden());
    }

    // The bar is a child of the container, so deleting the container takes the bar with it and
    // controls() turns null. Later calls must tolerate that, and show() logs a warning matching
    // "no container" and builds nothing.
    void wrapperOutlivesItsContainer()
    {
        ScopedSettings settings;
        auto *container = new FloatingWidgetContainer;
        VideoControlsProxyWrapper wrapper(container);
        wrapper.show();
        QVERIFY(wrapper.controls());
        delete container;
        QVERIFY(!wrapper.controls());
        wrapper.setPlaybackDuration(5);
        wrapper.hide();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no container"));
        wrapper.show();
        QVERIFY(!wrapper.controls());
    }

    // After the bar is deleted directly, the next show builds a new one and replays the mode and
    // duration stored in the meantime, so 12 frames read "12".
    void wrapperMakesANewBarWhenTheOldOneIsGone()
    {
        ScopedSettings settings;
        FloatingWidgetContainer container;
        VideoControlsProxyWrapper wrapper(&container);
        wrapper.show();
        delete wrapper.controls();
        wrapper.setMode(PlaybackMode::Animation);
        wrapper.setPlaybackDuration(12);
        wrapper.show();
        QVERIFY(wrapper.controls());
        QCOMPARE(wrapper.controls()->mode(), PlaybackMode::Animation);
        QCOMPARE(labelText(*wrapper.controls(), "durationLabel"), QStringLiteral("12"));
    }
};

// Registers the class with the test runner. The moc include that follows supplies meta-object code
// for the Q_OBJECT classes defined in this file.
LUMENO_TEST(VideoControlsTest)
#include "videocontrolstest.moc"
