/*
 * Runs InstanceServer against real local sockets in a temporary folder and checks what it reports
 * and acknowledges. A raw QLocalSocket writes frames, starting with a hello; each frame is an
 * eight-byte big-endian length from header followed by the body. The server must answer with one
 * kAck byte per header and per body. It must emit instanceStarted for the hello and
 * receivedMessage, with the instance index and bytes, for each later frame. Malformed or foreign
 * input must close the connection with no receivedMessage, and a closed server must drop unread
 * frames and remove its socket file. The last tests drive InstanceSender, with the server in its
 * own thread because the sender blocks while waiting for acknowledgements.
 */
#include "app/instanceprotocol.h"
#include "app/instancesender.h"
#include "app/instanceserver.h"
#include "common/testregistry.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QLocalServer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace InstanceProtocol;

// The primary's server over a real local socket: frames that arrive coalesced or split, and
// peers that announce lengths or hellos that are not ours.
class InstanceServerTest : public QObject
{
    Q_OBJECT

    const QString m_key = QStringLiteral("dGVzdGtleV9mb3JfdGhlX3NlcnZlcl9vbmx5X2FuZF9vbmx5Lg=");

    // Members are destroyed in reverse order, so the client and the server go before the temporary
    // folder that holds the socket file.
    struct Fixture {
        QTemporaryDir dir;
        InstanceServer server;
        QLocalSocket client;
        // The second argument is true, so a Secondary hello emits instanceStarted;
        // startedKindNotifiesEvenWithoutSecondaryNotice covers the false case.
        Fixture(const QString &key)
            : server(key, true)
        {}
        QString path() const { return dir.filePath(QStringLiteral("s")); }
    };

    // Connects the raw client and lets the server accept it.
    static bool connectRaw(Fixture &f)
    {
        // waitForConnected only shows the client's side. The server accepts the connection later,
        // when the event loop runs, which pumpUntil provides.
        if (!f.server.listen(f.path()))
            return false;
        f.client.connectToServer(f.path());
        if (!f.client.waitForConnected(5000))
            return false;
        return true;
    }

    // Runs the event loop until the condition holds (bounded).
    template<typename Condition>
    static bool pumpUntil(Condition condition)
    {
        // Waits up to ten seconds in slices of at most 50 ms. The condition is checked once more
        // after the loop, so a success right at the deadline still counts.
        QDeadlineTimer deadline(10000);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return condition();
    }

    // For example, a 15-byte body becomes 8 header bytes ending in 0x0F, followed by those 15
    // bytes.
    static QByteArray frame(const QByteArray &body) { return header(body.size()) + body; }

private slots:
    void coalescedFramesEachArrive_data()
    {
        QTest::addColumn<QList<QByteArray>>("messages");
        QTest::addColumn<int>("chunk"); // 0: everything in one write; n: writes of n bytes
        const QByteArray path = "/home/user/Pictures/a picture.jpg";
        QTest::newRow("hello and one message in one write") << QList<QByteArray>{path} << 0;
        QTest::newRow("hello and two messages in one write")
            << QList<QByteArray>{path, QByteArray("/tmp/second.png")} << 0;
        QTest::newRow("split into single bytes") << QList<QByteArray>{path} << 1;
        QTest::newRow("split across the header") << QList<QByteArray>{path} << 5;
        QTest::newRow("an empty message between two") << QList<QByteArray>{"/a", {}, "/b"} << 0;
        QTest::newRow("a path of 4096 bytes") << QList<QByteArray>{QByteArray(4096, 'x')} << 0;
    }
    void coalescedFramesEachArrive()
    {
        QFETCH(QList<QByteArray>, messages);
        QFETCH(int, chunk);
        Fixture f(m_key);
        QVERIFY(connectRaw(f));
        QSignalSpy started(&f.server, &InstanceServer::instanceStarted);
        QSignalSpy received(&f.server, &InstanceServer::receivedMessage);

        // Every message comes from instance 7, so each receivedMessage must carry 7 as its first
        // argument.
        QByteArray bytes = frame(helloBody(m_key, Secondary, 7));
        for (const QByteArray &message : messages)
            bytes += frame(message);
        if (chunk == 0) {
            f.client.write(bytes);
            f.client.flush();
        } else {
            // Each slice is flushed and events are processed before the next, so the server sees
            // the stream in pieces. With a chunk of 5, the first slice ends inside the eight-byte
            // header.
            for (qsizetype i = 0; i < bytes.size(); i += chunk) {
                f.client.write(bytes.mid(i, chunk));
                f.client.flush();
                QCoreApplication::processEvents();
            }
        }
        QVERIFY(pumpUntil([&]() { return received.size() == messages.size(); }));
        // However many messages follow, the hello emits instanceStarted only once.
        QCOMPARE(started.size(), 1);
        for (qsizetype i = 0; i < messages.size(); ++i) {
            QCOMPARE(received.at(i).at(0).toUInt(), 7u);
            QCOMPARE(received.at(i).at(1).toByteArray(), messages.at(i));
        }
        // One acknowledgement per header and per body.
        const int acks = 2 * (1 + int(messages.size()));
        // For example, two messages give 2 * (1 + 2) = 6 acknowledgement bytes. An empty message
        // is still acknowledged twice.
        QVERIFY(pumpUntil([&]() { return f.client.bytesAvailable() >= acks; }));
        QCOMPARE(f.client.readAll(), QByteArray(acks, kAck));
    }

    void frameAfterCloseStillArrives()
    {
        Fixture f(m_key);
        QVERIFY(connectRaw(f));
        QSignalSpy received(&f.server, &InstanceServer::receivedMessage);
        // The hello and a message are written together and the client disconnects at once, so the
        // server must still parse what was buffered before the disconnect.
        f.client.write(frame(helloBody(m_key, Sender, 2)) + frame("/last/words.png"));
        f.client.flush();
        f.client.disconnectFromServer();
        QVERIFY(pumpUntil([&]() { return received.size() == 1; }));
        QCOMPARE(received.at(0).at(1).toByteArray(), QByteArray("/last/words.png"));
    }

    // Receipt is acknowledged before the receivers run (opening a picture may take longer than
    // a sender waits): inside the slots the sender can already read every acknowledgement.
    void acknowledgedBeforeTheReceiversRun()
    {
        Fixture f(m_key);
        QVERIFY(connectRaw(f));
        QByteArray acksAtStart;
        QByteArray acksAtMessage;
        // Reads acknowledgements by blocking inside the slots, waiting at least 1 ms per round
        // until count bytes arrive or 5 s pass. Server and client share this thread, so bytes
        // arrive here only if the server sent them before emitting.
        const auto readAcks = [&f](QByteArray &into, int count) {
            QDeadlineTimer deadline(5000);
            while (into.size() < count && !deadline.hasExpired()) {
                if (f.client.bytesAvailable() == 0)
                    f.client.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
                into += f.client.read(count - into.size());
            }
        };
        // The hello's two acknowledgements are read when instanceStarted fires, so the message
        // slot reads only the message's own two.
        connect(&f.server, &InstanceServer::instanceStarted, this,
                [&]() { readAcks(acksAtStart, 2); });
        connect(&f.server, &InstanceServer::receivedMessage, this,
                [&]() { readAcks(acksAtMessage, 2); });
        f.client.write(frame(helloBody(m_key, Secondary, 4)) + frame("/large/picture.jpg"));
        f.client.flush();
        QVERIFY(pumpUntil([&]() { return !acksAtMessage.isEmpty(); }));
        QCOMPARE(acksAtStart, QByteArray(2, kAck));
        QCOMPARE(acksAtMessage, QByteArray(2, kAck));
    }

    // A quitting primary closes its server: the socket file goes, and a connection whose frame
    // is not complete (or not yet read) is dropped unacknowledged and never reported, so that
    // its sender shows the path itself.
    void closedServerTakesNothingMore_data()
    {
        QTest::addColumn<QByteArray>("sent");
        const QByteArray hello = frame(helloBody(m_key, Secondary, 5));
        QTest::newRow("after the hello") << hello;
        QTest::newRow("half a message") << hello + header(10) + QByteArray("/half");
        QTest::newRow("a whole message not yet read") << hello + frame("/whole.jpg");
    }
    void closedServerTakesNothingMore()
    {
        QFETCH(QByteArray, sent);
        Fixture f(m_key);
        QVERIFY(connectRaw(f));
        QSignalSpy received(&f.server, &InstanceServer::receivedMessage);
        const QByteArray hello = frame(helloBody(m_key, Secondary, 5));
        // The hello is sent and its two acknowledgements are consumed first, so any byte read
        // after the close would belong to the rest.
        f.client.write(hello);
        f.client.flush();
        QVERIFY(pumpUntil([&]() { return f.client.bytesAvailable() >= 2; }));
        QCOMPARE(f.client.readAll(), QByteArray(2, kAck));
        // The rest is written while the server reads nothing.
        f.client.write(sent.mid(hello.size()));
        f.client.flush();
        // No event loop runs between the write and close, so the server has not read the rest. In
        // the row after the hello, the rest is empty and nothing more is written.
        f.server.close();
        QVERIFY(f.server.isClosed());
        // The socket file is removed, so the later connection attempt finds no server rather than
        // a leftover file.
        QVERIFY(!QFileInfo::exists(f.path()));
        QVERIFY(pumpUntil([&]() { return f.client.state() == QLocalSocket::UnconnectedState; }));
        QCOMPARE(f.client.readAll(), QByteArray());
        QCOMPARE(received.size(), 0);

        QLocalSocket late;
        late.connectToServer(f.path());
        QVERIFY(!late.waitForConnected(1000));
        QCOMPARE(late.error(), QLocalSocket::ServerNotFoundError);
    }

    void hostilePeerIsDropped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray hello = frame(helloBody(m_key, Secondary, 1));
        // Each row breaks the exchange in one place: a hello length out of range; a hello with a
        // wrong key, key case or checksum; or a message length beyond the limits after a valid
        // hello.
        QTest::newRow("negative hello length") << header(-1);
        QTest::newRow("zero hello length") << header(0);
        QTest::newRow("huge hello length") << header(qint64(1) << 40);
        QTest::newRow("wrong key") << frame(helloBody(QStringLiteral("other"), Secondary, 1));
        QTest::newRow("key differing in case")
            << frame(helloBody(m_key.toLower(), Secondary, 1));
        QByteArray badChecksum = helloBody(m_key, Secondary, 1);
        // Flips the lowest bit of the last byte, which holds the checksum in the hello layout.
        badChecksum[badChecksum.size() - 1] = char(badChecksum.at(badChecksum.size() - 1) ^ 1);
        QTest::newRow("wrong checksum") << frame(badChecksum);
        QTest::newRow("garbage of hello length") << frame(QByteArray(40, '\xff'));
        QTest::newRow("message longer than any path")
            << hello + header(kMaxMessageLength + 1);
        QTest::newRow("negative message length") << hello + header(-5);
    }
    void hostilePeerIsDropped()
    {
        QFETCH(QByteArray, bytes);
        Fixture f(m_key);
        QVERIFY(connectRaw(f));
        QSignalSpy received(&f.server, &InstanceServer::receivedMessage);
        // Marks the server's warning about closing the connection as expected output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Single instance: closing"));
        f.client.write(bytes);
        f.client.flush();
        // Only the server closing the connection ends this wait. A peer that is kept open would
        // fail once pumpUntil's ten seconds run out.
        QVERIFY(pumpUntil([&]() { return f.client.state() == QLocalSocket::UnconnectedState; }));
        QCOMPARE(received.size(), 0);
    }

    void startedKindNotifiesEvenWithoutSecondaryNotice()
    {
        // The fixture supplies only the temporary folder's path here; its own server never
        // listens.
        Fixture f(m_key);
        // With false, a Secondary hello is acknowledged but does not emit instanceStarted.
        InstanceServer quiet(m_key, false);
        QVERIFY(quiet.listen(f.path()));
        QSignalSpy started(&quiet, &InstanceServer::instanceStarted);
        QLocalSocket secondary;
        secondary.connectToServer(f.path());
        QVERIFY(secondary.waitForConnected(5000));
        secondary.write(frame(helloBody(m_key, Secondary, 1)));
        QLocalSocket starter;
        starter.connectToServer(f.path());
        QVERIFY(starter.waitForConnected(5000));
        starter.write(frame(helloBody(m_key, Started, 0)));
        // Waiting for two acknowledgement bytes on each peer shows that both hellos were processed
        // before the signals are counted. The single instanceStarted comes from the Started hello.
        QVERIFY(pumpUntil([&]() {
            return starter.bytesAvailable() >= 2 && secondary.bytesAvailable() >= 2;
        }));
        QCOMPARE(started.size(), 1);
    }

    // The sender waits for acknowledgements in a blocking way, so the server runs in a thread.
    void senderDeliversThroughTheServer()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s"));
        QThread thread;
        // Created and listening in this thread, then moved. deleteLater on finished destroys it in
        // its own thread once that thread's loop stops.
        auto *server = new InstanceServer(m_key, true);
        QVERIFY(server->listen(path));
        server->moveToThread(&thread);
        connect(&thread, &QThread::finished, server, &QObject::deleteLater);
        // The spy records emissions from the server thread and is read only after thread.wait,
        // when no more can come.
        QSignalSpy received(server, &InstanceServer::receivedMessage);
        thread.start();

        InstanceSender sender(m_key, path);
        QVERIFY(sender.openPrimaryConnection(5000, Secondary, 3));
        QVERIFY(sender.sendMessage("/srv/photos/one.jpg", 5000, 3));
        // An empty message is delivered too, as an empty byte array.
        QVERIFY(sender.sendMessage({}, 5000, 3));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("more than the primary accepts"));
        // A message one byte over kMaxMessageLength fails with a warning, so received stays at
        // two.
        QVERIFY(!sender.sendMessage(QByteArray(kMaxMessageLength + 1, 'a'), 5000, 3));
        thread.quit();
        thread.wait();
        QCOMPARE(received.size(), 2);
        QCOMPARE(received.at(0).at(0).toUInt(), 3u);
        QCOMPARE(received.at(0).at(1).toByteArray(), QByteArray("/srv/photos/one.jpg"));
        QCOMPARE(received.at(1).at(1).toByteArray(), QByteArray());
    }

    // A primary that closes the connection without acknowledging (it is quitting) will not show
    // the path: the sender says so at once instead of waiting out its time.
    void senderReportsAPrimaryThatClosed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s"));
        QThread thread;
        auto *server = new InstanceServer(m_key, true);
        QVERIFY(server->listen(path));
        server->moveToThread(&thread);
        connect(&thread, &QThread::finished, server, &QObject::deleteLater);
        QSignalSpy received(server, &InstanceServer::receivedMessage);
        thread.start();
        // The guard stops and joins the thread on every exit, including a failed QVERIFY that
        // returns early, because a QThread must not be destroyed while it runs.
        const auto stopThread = qScopeGuard([&thread] {
            thread.quit();
            thread.wait();
        });

        InstanceSender sender(m_key, path);
        QVERIFY(sender.openPrimaryConnection(5000, Secondary, 6));
        // BlockingQueuedConnection runs close in the server's thread and returns only once it has
        // finished, so the server is closed before the send starts.
        QVERIFY(QMetaObject::invokeMethod(server, &InstanceServer::close,
                                          Qt::BlockingQueuedConnection));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the primary closed the connection"));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!sender.sendMessage("/late.jpg", 60000, 6));
        QVERIFY(sender.primaryClosed());
        QVERIFY(!sender.primaryAbsent());
        // The limit passed was 60 s, so returning within half of it shows that the sender reacted
        // to the closed connection.
        QVERIFY2(timer.elapsed() < 30000, "waited out its time");
        QCOMPARE(received.size(), 0);
    }

    // Nobody listens at the path: the sender gives up at once and says that the primary is
    // absent, so that the start can take over instead of handing its path to nobody.
    void senderGivesUpWithoutPrimary()
    {
        QTemporaryDir dir;
        InstanceSender sender(m_key, dir.filePath(QStringLiteral("nobody")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nobody listens"));
        // The limit is 100 ms. With no socket file in the empty folder, the failure is reported as
        // an absent primary.
        QVERIFY(!sender.openPrimaryConnection(100, Secondary, 1));
        QVERIFY(sender.primaryAbsent());
    }

    // A primary that listens but does not answer within the limit may only be busy: the sender
    // gives up without calling it absent.
    void senderGivesUpOnASilentPrimary()
    {
        QTemporaryDir dir;
        // A plain QLocalServer accepts connections but never reads or answers, standing in for a
        // busy primary.
        QLocalServer silent;
        QVERIFY(silent.listen(dir.filePath(QStringLiteral("silent"))));
        // fullServerName gives the path the server actually listens on.
        InstanceSender sender(m_key, silent.fullServerName());
        QVERIFY(!sender.openPrimaryConnection(100, Secondary, 1));
        QVERIFY(!sender.primaryAbsent());
    }
};

LUMENO_TEST(InstanceServerTest)
#include "instanceservertest.moc"
