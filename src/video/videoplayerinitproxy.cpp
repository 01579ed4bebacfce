/*
 * Builds the real video player only when the proxy is first shown or asked to open media, and
 * passes each protocol call on to it after that. initPlayer runs the factory and places the
 * player's widget in the proxy's zero-margin layout. It takes the player's mute state and volume
 * from Settings and then lets the player wire its signals back through connectPlayer. The
 * forwarding methods go through player(), which stays null until initPlayer succeeds and becomes
 * null again if the player widget is deleted, so earlier calls do nothing. When the player reports
 * a failure, a centred label goes to the top of the layout before videoFailed is emitted again.
 */
#include "video/videoplayerinitproxy.h"

#include "core/settings.h"
#include "video/iqmpvvideowidget.h"
#include "video/logging.h"

#include <QLabel>
#include <QVBoxLayout>

#include <exception>

namespace {

// Builds the default player without a parent; when initPlayer adds it to the layout, the proxy
// becomes its parent.
VideoPlayerWidgetProtocol *createDefaultPlayer()
{
    return new IQMPVVideoWidget;
}

} // namespace

VideoPlayerInitProxy::VideoPlayerInitProxy(QWidget *parent)
    : VideoPlayerInitProxy(PlayerFactory(createDefaultPlayer), parent)
{
}

VideoPlayerInitProxy::VideoPlayerInitProxy(PlayerFactory factory, QWidget *parent)
    : QWidget(parent)
    , m_factory(std::move(factory))
{
    setAccessibleName(QStringLiteral("VideoPlayerInitProxy"));
    setMouseTracking(true);
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_layout);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setFocusPolicy(Qt::NoFocus);
}

VideoPlayerInitProxy::~VideoPlayerInitProxy() = default;

bool VideoPlayerInitProxy::initPlayer()
{
    // Both pointers must be set. If the player widget is deleted elsewhere, the QPointer clears
    // itself and the next call makes a new player.
    if (m_player && m_playerWidget)
        return true;
    // Forgets any earlier player first, so a failed retry leaves no pointer to a deleted object.
    m_player = nullptr;
    VideoPlayerWidgetProtocol *created = nullptr;
    // A factory that throws is handled like one that returns null: the error is logged, nothing is
    // kept and false is returned. The next show or openMedia tries again.
    try {
        created = m_factory ? m_factory() : nullptr;
    } catch (const std::exception &error) {
        qCWarning(lcVideo) << "video player could not be created:" << error.what();
        return false;
    }
    if (!created)
        return false;
    QWidget *playerWidget = created->widget();
    // With no widget there is nothing to lay out, so the player is not stored and the proxy stays
    // without one.
    if (!playerWidget) {
        qCWarning(lcVideo) << "video player has no widget";
        return false;
    }
    m_player = created;
    m_playerWidget = playerWidget;

    // With no Settings instance, the player starts unmuted at volume 100.
    Settings *settings = Settings::instance();
    m_player->setMuted(settings ? !settings->playVideoSounds() : false);
    m_player->setVolume(settings ? settings->volume() : 100);

    // The widget starts hidden and only show() reveals it, so openMedia on its own does not make
    // the player visible.
    m_layout->addWidget(playerWidget);
    playerWidget->hide();
    // Focus requests on the proxy are passed to the player widget.
    setFocusProxy(playerWidget);

    // Wiring happens last, after both pointers are stored, so signals the player emits always find
    // the proxy ready.
    m_player->connectSignals(*this);
    return true;
}

VideoPlayerWidgetProtocol *VideoPlayerInitProxy::player() const
{
    // Null whenever the player widget is gone, even if m_player still holds an address; all
    // forwarding calls check this first.
    return m_playerWidget ? m_player : nullptr;
}

QLabel *VideoPlayerInitProxy::errorLabel() const
{
    return m_errorLabel;
}

void VideoPlayerInitProxy::show()
{
    // Showing the proxy is what first creates the player. The proxy itself is shown even when
    // creation fails, so an error label can still appear.
    if (initPlayer())
        m_playerWidget->show();
    QWidget::show();
}

void VideoPlayerInitProxy::hide()
{
    if (m_playerWidget)
        m_playerWidget->hide();
    QWidget::hide();
    // The failure label is hidden as well, so the next show displays only the player.
    if (m_errorLabel)
        m_errorLabel->hide();
}

bool VideoPlayerInitProxy::openMedia(const QString &path)
{
    if (!initPlayer())
        return false;
    // A new file clears the previous failure: the label is hidden and taken out of the layout, but
    // kept for reuse.
    if (m_errorLabel) {
        m_errorLabel->hide();
        m_layout->removeWidget(m_errorLabel);
    }
    return m_player->openMedia(path);
}

void VideoPlayerInitProxy::onVideoFailed(QString file)
{
    // The label is created on the first failure and reused after that. It lets mouse events pass
    // through to the widgets beneath it.
    if (!m_errorLabel) {
        m_errorLabel = new QLabel(this);
        m_errorLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_errorLabel->setAlignment(Qt::AlignCenter);
    }
    m_errorLabel->setText(tr("Failed to open") + QLatin1Char(' ') + file);
    m_errorLabel->show();
    // A second failure must not leave the label in the layout twice.
    m_layout->removeWidget(m_errorLabel);
    // Index 0 puts the message above the player widget in the vertical layout.
    m_layout->insertWidget(0, m_errorLabel);
    qCWarning(lcVideo) << "video failed to open:" << file;
    // Emitted after the label is showing, so anyone connected to the proxy hears of the failure
    // once it is on screen.
    emit videoFailed(file);
}

void VideoPlayerInitProxy::seek(int seconds)
{
    if (player())
        m_player->seek(seconds);
}

void VideoPlayerInitProxy::pauseResume()
{
    if (player())
        m_player->pauseResume();
}

void VideoPlayerInitProxy::frameStep()
{
    if (player())
        m_player->frameStep();
}

void VideoPlayerInitProxy::frameStepBack()
{
    if (player())
        m_player->frameStepBack();
}

void VideoPlayerInitProxy::stop()
{
    if (player())
        m_player->stop();
}

void VideoPlayerInitProxy::setPaused(bool paused)
{
    if (player())
        m_player->setPaused(paused);
}

void VideoPlayerInitProxy::setMuted(bool muted)
{
    if (player())
        m_player->setMuted(muted);
}

bool VideoPlayerInitProxy::muted()
{
    // Without a player the proxy reports itself as muted.
    return player() ? m_player->muted() : true;
}

void VideoPlayerInitProxy::volumeUp()
{
    if (!player())
        return;
    m_player->volumeUp();
    // Volume steps are written back to Settings, so the next player created starts at the same
    // level. setVolume does not write back.
    if (Settings *settings = Settings::instance())
        settings->setVolume(m_player->volume());
}

void VideoPlayerInitProxy::volumeDown()
{
    if (!player())
        return;
    m_player->volumeDown();
    if (Settings *settings = Settings::instance())
        settings->setVolume(m_player->volume());
}

void VideoPlayerInitProxy::setVolume(int volume)
{
    if (player())
        m_player->setVolume(volume);
}

int VideoPlayerInitProxy::volume()
{
    // Without a player the proxy reports volume 0.
    return player() ? m_player->volume() : 0;
}

QWidget *VideoPlayerInitProxy::widget()
{
    // The proxy is its own layout widget, so a host can place it wherever a player widget would
    // go.
    return this;
}

void VideoPlayerInitProxy::connectSignals(VideoPlayerInitProxy &host)
{
    // A proxy can stand where a player is expected: its own signals are connected into the host
    // the same way a player's are.
    host.connectPlayer(this);
}

// Left empty, so the proxy paints nothing of its own under the player widget and the label.
void VideoPlayerInitProxy::paintEvent(QPaintEvent *)
{
}
