/*
 * Runs the floating playback bar. The constructor builds the form, hides the bar, gives each
 * button its icon and action name, and pins the bar to the container's bottom with a fixed margin
 * that each settings change puts back. The mode picks which buttons show and whether labels read
 * as times or frame numbers. The length sets the seek bar's range, the position moves bar and
 * label, and moving the seek bar is passed on as seek().
 */
#include "video/videocontrols.h"

#include "ui_videocontrols.h"

#include "core/settings.h"
#include "widgets/floatingwidgetcontainer.h"

#include <limits>

namespace {

// The slider holds ints: a value it cannot hold is clamped rather than wrapped.
int sliderValue(qint64 value)
{
    // With a 32-bit int, 3000000000 becomes 2147483647 and -5 becomes 0.
    return int(qBound(qint64(0), value, qint64(std::numeric_limits<int>::max())));
}

} // namespace

namespace {

const QString playIcon = QStringLiteral(":/res/icons/common/buttons/videocontrols/play24.png");
const QString pauseIcon = QStringLiteral(":/res/icons/common/buttons/videocontrols/pause24.png");
const QString muteOnIcon = QStringLiteral(":/res/icons/common/buttons/videocontrols/mute-on24.png");
const QString muteOffIcon =
    QStringLiteral(":/res/icons/common/buttons/videocontrols/mute-off24.png");

constexpr int bottomMargin = 80;

} // namespace

VideoControls::VideoControls(FloatingWidgetContainer *parent)
    : OverlayWidget(parent)
    , m_ui(new Ui::VideoControls)
{
    m_ui->setupUi(this);
    // Mouse events on the bar are not passed on to the widgets under it.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();

    setPauseIcon(playIcon);
    m_ui->pauseButton->setAction(QStringLiteral("pauseVideo"));
    m_ui->prevFrameButton->setIconPath(
        QStringLiteral(":/res/icons/common/buttons/videocontrols/skip-backwards24.png"));
    m_ui->prevFrameButton->setAction(QStringLiteral("frameStepBack"));
    m_ui->nextFrameButton->setIconPath(
        QStringLiteral(":/res/icons/common/buttons/videocontrols/skip-forward24.png"));
    m_ui->nextFrameButton->setAction(QStringLiteral("frameStep"));
    setMuteIcon(muteOnIcon);
    m_ui->muteButton->setAction(QStringLiteral("toggleMute"));

    // No position shown yet, so the first one, even 0, gets past the repeat check in
    // setPlaybackPosition.
    m_lastPosition = -1;
    setVerticalMargin(bottomMargin);
    setPosition(FloatingWidgetPosition::Bottom);

    if (Settings *settings = Settings::instance())
        connect(settings, &Settings::settingsChanged, this, &VideoControls::readSettings);
    connect(m_ui->seekBar, &VideoSlider::sliderMovedX, this, &VideoControls::seek);

    if (parent)
        setContainerSize(parent->size());
}

VideoControls::~VideoControls()
{
    delete m_ui;
}

PlaybackMode VideoControls::mode() const
{
    return m_mode;
}

QString VideoControls::pauseIconPath() const
{
    return m_pauseIconPath;
}

QString VideoControls::muteIconPath() const
{
    return m_muteIconPath;
}

QString VideoControls::timeText(qint64 seconds)
{
    if (seconds < 0)
        return QStringLiteral("--:--");
    // For 3725 seconds: h = 1, m = 2, s = 5, giving 01:02:05; 65 seconds gives 01:05 without an
    // hour part.
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds % 3600) / 60;
    const qint64 s = (seconds % 3600) % 60;
    const QLatin1Char zero('0');
    QString text = QStringLiteral("%1:%2").arg(m, 2, 10, zero).arg(s, 2, 10, zero);
    if (h != 0)
        text.prepend(QStringLiteral("%1:").arg(h, 2, 10, zero));
    return text;
}

void VideoControls::setMode(PlaybackMode mode)
{
    m_ui->muteButton->setVisible(mode == PlaybackMode::Video);
    m_ui->prevFrameButton->setVisible(mode != PlaybackMode::Video);
    m_ui->nextFrameButton->setVisible(mode != PlaybackMode::Video);
    // The bar's size is worked out again now that buttons were shown or hidden.
    recalculateGeometry();
    updateGeometry();
    m_mode = mode;
    // Must follow the assignment above, as the range depends on the mode.
    applySeekRange();
}

void VideoControls::setPlaybackDuration(qint64 duration)
{
    // Undoes the disabling that onVideoFailed leaves behind.
    setEnabled(true);
    m_duration = duration;
    applySeekRange();
    // A video's length reads as a time, an animation's as its frame count.
    m_ui->durationLabel->setText(m_mode == PlaybackMode::Video ? timeText(duration)
                                                               : QString::number(duration));
    recalculateGeometry();
    m_ui->positionLabel->clear();
}

void VideoControls::applySeekRange()
{
    // A video seeks to whole seconds up to its length; an animation of n frames has the frames
    // 0 .. n - 1, and the bar must not offer one past the last.
    const qint64 last = m_mode == PlaybackMode::Video ? m_duration : m_duration - 1;
    // Ten frames give 0 .. 9; an animation with no frames gives -1, clamped to 0.
    m_ui->seekBar->setRange(0, sliderValue(last));
}

void VideoControls::setPlaybackPosition(qint64 position)
{
    if (position == m_lastPosition)
        return;
    // Frames count from 1 on the label: position 0 reads 1.
    m_ui->positionLabel->setText(m_mode == PlaybackMode::Video ? timeText(position)
                                                               : QString::number(position + 1));
    // The bar's signals stay blocked while code moves it, and the previous blocking state is put
    // back rather than just unblocking.
    const bool blocked = m_ui->seekBar->blockSignals(true);
    m_ui->seekBar->setValue(sliderValue(position));
    m_ui->seekBar->blockSignals(blocked);
    m_lastPosition = position;
}

void VideoControls::onPlaybackPaused(bool paused)
{
    setPauseIcon(paused ? playIcon : pauseIcon);
}

void VideoControls::onVideoMuted(bool muted)
{
    setMuteIcon(muted ? muteOnIcon : muteOffIcon);
}

void VideoControls::onVideoFinished()
{
    setPauseIcon(playIcon);
    setPlaybackPosition(0);
}

void VideoControls::onVideoFailed()
{
    setPauseIcon(playIcon);
    // The length goes first because it enables the bar; the disabling must come last to stay.
    setPlaybackDuration(0);
    setPlaybackPosition(0);
    setEnabled(false);
}

void VideoControls::readSettings()
{
    setVerticalMargin(bottomMargin);
    setPosition(FloatingWidgetPosition::Bottom);
}

void VideoControls::setPauseIcon(const QString &path)
{
    m_pauseIconPath = path;
    m_ui->pauseButton->setIconPath(path);
}

void VideoControls::setMuteIcon(const QString &path)
{
    m_muteIconPath = path;
    m_ui->muteButton->setIconPath(path);
}
