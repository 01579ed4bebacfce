#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class IVideoCall;
class XAudioPlay;
class XDemuxThread;

// The engine's facade for a widget: opens a file into the widget set as source (which also
// implements IVideoCall), plays, pauses and seeks, and reports the position, the open and the
// end. A file opens paused; the end rewinds to the start, pauses (with isPlayingChanged) and says
// videoPlayFinished once. Seeks are in milliseconds; goOn and goBack jump 2 % of the length.
class XPlay : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double posNum READ posNum WRITE setPosNum NOTIFY posNumChanged)
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool isPlay READ isPlay WRITE setIsPlay NOTIFY isPlayingChanged)
    Q_PROPERTY(bool openSuccess READ openSuccess WRITE setOpenSuccess NOTIFY openSuccessChanged)
    Q_PROPERTY(QString videoPath READ videoPath WRITE changeVideoPath NOTIFY videoPathChanged)
    Q_PROPERTY(qlonglong totalPts READ totalPts)

public:
    explicit XPlay(QObject *parent = nullptr);
    ~XPlay() override;

    double posNum() const { return m_posNum; }
    void setPosNum(double value);
    QObject *source() const { return m_source; }
    void setSource(QObject *object);
    bool isPlay() const { return m_isPlay; }
    void setIsPlay(bool playing);
    bool openSuccess() const { return m_openSuccess; }
    void setOpenSuccess(bool ok);
    QString videoPath() const { return m_videoPath; }
    qlonglong totalPts() const { return m_totalPts; }

    // The sound output of the files opened from now on (tests); null plays pictures alone.
    void setAudioOutput(XAudioPlay *output);
    // The engine behind the facade, for what a widget or a test reads of it.
    const XDemuxThread *demuxThread() const { return m_demuxThread.get(); }

    Q_INVOKABLE void urlPass(const QString &url);
    Q_INVOKABLE void dataPass(const QByteArray &byteArray);
    // Goes to value, a fraction 0..1 of the length, to the millisecond.
    Q_INVOKABLE void posFind(double value);
    // Goes to ms into the file (bounded to the length) and reports the new position at once,
    // playing or paused.
    Q_INVOKABLE void seekMs(qint64 ms);
    Q_INVOKABLE void playOrPause();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void goOn();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void changeVideoPath(const QString &url);
    Q_INVOKABLE void setVolume(double newVolume);
    Q_INVOKABLE void setStop();
    Q_INVOKABLE double volume() const;

signals:
    void posNumChanged(double newValue);
    void sourceChanged(QObject *object);
    void isPlayingChanged(bool isPlaying);
    void openSuccessChanged(bool openSuccess);
    void videoPathChanged(QString url);
    void videoPlayFinished();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void newDemuxThread();
    // Stops what plays and pauses the reading before a new source opens; the frame sink, or
    // null when there is none to draw into.
    IVideoCall *stopForOpening();
    void opened(bool ok);

    std::unique_ptr<XDemuxThread> m_demuxThread;
    QPointer<QObject> m_source;
    XAudioPlay *m_audioOutput = nullptr;
    bool m_audioOutputSet = false;
    double m_posNum = 0.0;
    bool m_isPlay = false;
    bool m_openSuccess = false;
    QString m_videoPath;
    qlonglong m_totalPts = 0;
    double m_volume = 1.0;
    int m_timer = 0;
};
