#pragma once

#include "video/videoplayerwidgetprotocol.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

// Stands in the document view's layout from the start and creates the real player the first
// time it is shown or asked to open a file, so that a folder of pictures never pays for the
// video machinery. From then on every operation goes to the player and the player's signals
// come out of the proxy. Calls made before the player exists are dropped: the new player takes
// its mute state and volume from the settings, and everything else starts with the next file.
class VideoPlayerInitProxy : public QWidget, public VideoPlayerWidgetProtocol
{
    Q_OBJECT

public:
    // Makes a player without a parent; throws (std::exception) or returns null when it cannot.
    // The returned player's widget() must be the player object itself.
    using PlayerFactory = std::function<VideoPlayerWidgetProtocol *()>;

    // Creates the libmpv player when needed.
    explicit VideoPlayerInitProxy(QWidget *parent = nullptr);
    VideoPlayerInitProxy(PlayerFactory factory, QWidget *parent = nullptr);
    ~VideoPlayerInitProxy() override;

    bool openMedia(const QString &path) override;
    void seek(int seconds) override;
    void pauseResume() override;
    void frameStep() override;
    void frameStepBack() override;
    void stop() override;
    void setPaused(bool paused) override;
    void setMuted(bool muted) override;
    bool muted() override;
    void volumeUp() override;
    void volumeDown() override;
    void setVolume(int volume) override;
    int volume() override;
    QWidget *widget() override;
    void connectSignals(VideoPlayerInitProxy &host) override;

    // The typed connects of a player's signals, for Player's own Qt signals of the protocol's
    // names: the first four come out of the proxy, a failure is shown first.
    template <class Player>
    void connectPlayer(Player *player)
    {
        connect(player, &Player::durationChanged, this, &VideoPlayerInitProxy::durationChanged);
        connect(player, &Player::positionChanged, this, &VideoPlayerInitProxy::positionChanged);
        connect(player, &Player::videoPaused, this, &VideoPlayerInitProxy::videoPaused);
        connect(player, &Player::videoFinished, this, &VideoPlayerInitProxy::videoFinished);
        connect(player, &Player::videoFailed, this, &VideoPlayerInitProxy::onVideoFailed);
    }

    // The created player, or null.
    VideoPlayerWidgetProtocol *player() const;
    // The failure line, or null before the first failure.
    QLabel *errorLabel() const;

public slots:
    void show();
    void hide();

signals:
    void durationChanged(qint64 value);
    void positionChanged(qint64 value);
    void videoPaused(bool paused);
    void videoFinished();
    void videoFailed(QString file);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onVideoFailed(QString file);

private:
    bool initPlayer();

    PlayerFactory m_factory;
    // The player is a child widget of the proxy and dies with it; the guard only keeps a
    // player deleted by someone else from being called.
    VideoPlayerWidgetProtocol *m_player = nullptr;
    QPointer<QWidget> m_playerWidget;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_errorLabel = nullptr;
};
