/*
 * Stands between the player and a control bar that may not exist yet. Each setter passes its value
 * to the bar when there is one and otherwise stores it. initControls makes the bar inside the
 * container and replays the stored mode, length, position, pause and mute state. The bar's seek is
 * forwarded as the wrapper's own.
 */
#include "video/videocontrolsproxywrapper.h"

#include "video/logging.h"
#include "video/videocontrols.h"
#include "widgets/floatingwidgetcontainer.h"

VideoControlsProxyWrapper::VideoControlsProxyWrapper(FloatingWidgetContainer *container)
    : QObject(nullptr)
    , m_container(container)
{
}

VideoControlsProxyWrapper::~VideoControlsProxyWrapper()
{
    // Only while the bar lives: QPointer turns null once the container has destroyed it.
    if (m_controls)
        m_controls->deleteLater();
}

VideoControls *VideoControlsProxyWrapper::controls() const
{
    return m_controls;
}

void VideoControlsProxyWrapper::initControls()
{
    if (m_controls)
        return;
    if (!m_container) {
        qCWarning(lcVideo) << "control bar has no container to live in";
        return;
    }
    m_controls = new VideoControls(m_container);
    connect(m_controls, &VideoControls::seek, this, &VideoControlsProxyWrapper::seek);
    // The mode goes in before the length, since the bar formats the length label and sets the seek
    // range by mode.
    m_controls->setMode(m_mode);
    m_controls->setPlaybackDuration(m_duration);
    m_controls->setPlaybackPosition(m_position);
    m_controls->onPlaybackPaused(m_paused);
    m_controls->onVideoMuted(m_muted);
}

void VideoControlsProxyWrapper::show()
{
    initControls();
    if (m_controls)
        m_controls->show();
}

void VideoControlsProxyWrapper::hide()
{
    if (m_controls)
        m_controls->hide();
}

void VideoControlsProxyWrapper::setPlaybackDuration(qint64 duration)
{
    if (m_controls)
        m_controls->setPlaybackDuration(duration);
    else
        m_duration = duration;
}

void VideoControlsProxyWrapper::setPlaybackPosition(qint64 position)
{
    if (m_controls)
        m_controls->setPlaybackPosition(position);
    else
        m_position = position;
}

void VideoControlsProxyWrapper::setMode(PlaybackMode mode)
{
    if (m_controls)
        m_controls->setMode(mode);
    else
        m_mode = mode;
}

void VideoControlsProxyWrapper::onPlaybackPaused(bool paused)
{
    if (m_controls)
        m_controls->onPlaybackPaused(paused);
    else
        m_paused = paused;
}

void VideoControlsProxyWrapper::onVideoMuted(bool muted)
{
    if (m_controls)
        m_controls->onVideoMuted(muted);
    else
        m_muted = muted;
}

void VideoControlsProxyWrapper::onVideoFinished()
{
    // Finish and failure reach only an existing bar; they are not stored for replay.
    if (m_controls)
        m_controls->onVideoFinished();
}

void VideoControlsProxyWrapper::onVideoFailed(QString file)
{
    Q_UNUSED(file)
    if (m_controls)
        m_controls->onVideoFailed();
}
