/*
 * Tests an Updater's check against feeds served on the loopback address by a local test server.
 * Each test sets a canned response on a LocalServer, builds an Updater aimed at it with
 * makeUpdater, and runs check. It then reads what the updater reports and how many requests or
 * connections the server saw. initTestCase must run first: it makes two certificates in the
 * temporary folder and trusts only one of them.
 */
#include "common/testregistry.h"
#include "localserver.h"
#include "updatefixtures.h"
#include "updater/updater.h"

#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kModule = QStringLiteral("Korvane Lumeno");
// Upper bound in milliseconds for one check to end; check returns false if it runs out.
constexpr int kWaitMs = 60000;

} // namespace

// The check against local servers on 127.0.0.1 only: https with a certificate made for the test,
// and plain http for what must be refused.
class UpdaterTest : public QObject
{
    Q_OBJECT

private:
    // Version 2.0 is what the versions rows compare against: 2.0.1 is newer, 2.0 and 1.9.9 are
    // not.
    std::unique_ptr<Updater> makeUpdater(const QString &url)
    {
        auto updater = std::make_unique<Updater>();
        updater->setUrl(url);
        updater->setModuleName(kModule);
        updater->setModuleVersion(QStringLiteral("2.0"));
        updater->setChannel(1);
        return updater;
    }

    // Runs one check and waits for its end.
    bool check(Updater *updater)
    {
        // The spy exists before the call, so a checkingFinished emitted inside checkForUpdates is
        // still counted; the count of 1 covers that case without waiting.
        QSignalSpy finished(updater, &Updater::checkingFinished);
        updater->checkForUpdates();
        return finished.count() == 1 || finished.wait(kWaitMs);
    }

    // Holds both certificates' files for the whole run; the later tests depend on it living as
    // long as the test object.
    QTemporaryDir m_dir;
    UpdateFixtures::Tls m_tls;
    // Made but never passed to trust, so a server using it must fail the handshake.
    UpdateFixtures::Tls m_untrusted;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class.
        if (!QSslSocket::supportsSsl())
            QSKIP("No TLS backend");
        m_tls = UpdateFixtures::makeCertificate(m_dir.path(), QStringLiteral("trusted"));
        m_untrusted = UpdateFixtures::makeCertificate(m_dir.path(), QStringLiteral("untrusted"));
        QVERIFY2(!m_tls.certificate.isNull() && !m_tls.key.isNull(), "openssl made no certificate");
        QVERIFY(!m_untrusted.certificate.isNull());
        // Only m_tls is trusted; m_untrusted stays unknown to the updater.
        UpdateFixtures::trust(m_tls.certificate);
    }

    void versions_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("available");
        QTest::newRow("newer") << "2.0.1" << true;
        QTest::newRow("same") << "2.0" << false;
        QTest::newRow("older") << "1.9.9" << false;
        // Read as a number 3.0 would be newer, yet no update is expected: a version that cannot be
        // read never counts as available.
        QTest::newRow("unreadable") << "3.0-rc1" << false;
    }
    void versions()
    {
        QFETCH(QString, latest);
        QFETCH(bool, available);
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        server.setResponse("/feed.json", {"200 OK", UpdateFixtures::feed(kModule, latest), {}, {}});
        auto updater = makeUpdater(server.url(QStringLiteral("/feed.json")));
        QVERIFY(check(updater.get()));
        // Exactly one request: the check neither retries nor asks twice.
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(updater->updateAvailable(), available);
        if (available)
            QCOMPARE(updater->latest().latestVersion, latest);
    }

    // Nothing the feed's server does makes the check hang or report an update.
    void badFeeds_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("ending");
        const QByteArray newer = UpdateFixtures::feed(kModule, QStringLiteral("9.0"));
        QTest::newRow("malformed") << newer.left(newer.size() / 2) << int(CannedResponse::Ending::Complete);
        QTest::newRow("empty") << QByteArray() << int(CannedResponse::Ending::Complete);
        QByteArray huge = newer;
        // Inserted after the feed's first byte; the padding alone is kMaxFeedBytes long, so the
        // body is over the limit while still naming a newer version.
        huge.insert(1, "\"pad\":\"" + QByteArray(UpdateFeed::kMaxFeedBytes, 'x') + "\",");
        QTest::newRow("huge") << huge << int(CannedResponse::Ending::Complete);
        QTest::newRow("huge, length unannounced") << huge << int(CannedResponse::Ending::CloseAtEnd);
        QTest::newRow("slow") << newer << int(CannedResponse::Ending::Trickle);
        QTest::newRow("cut off") << newer << int(CannedResponse::Ending::CloseHalfWay);
    }
    void badFeeds()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, ending);
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        server.setResponse("/feed.json", {"200 OK", body, {}, CannedResponse::Ending(ending)});
        auto updater = makeUpdater(server.url(QStringLiteral("/feed.json")));
        // Short enough that the trickling and cut-off rows end by the updater's own timeout, well
        // inside kWaitMs.
        updater->setTimeoutMs(1500);
        QCOMPARE(updater->timeoutMs(), 1500);
        QVERIFY(check(updater.get()));
        QVERIFY(!updater->updateAvailable());
        // The check must be over, not just reported as finished, before the server goes away.
        QVERIFY(!updater->isChecking());
    }

    // The https feed redirects to a plain http copy on the loopback address: not followed, even
    // with plain loopback http allowed for the test, because it is less safe than the start.
    void redirectToHttpRefused()
    {
        LocalServer plain;
        QVERIFY(plain.listenPlain());
        plain.setResponse("/feed.json", {"200 OK", UpdateFixtures::feed(kModule, QStringLiteral("9.0")), {}, {}});
        LocalServer tls;
        QVERIFY(tls.listenTls(m_tls.certificate, m_tls.key));
        // The redirect target is plain http on the loopback address, which setAllowLoopbackHttp
        // below would otherwise permit.
        tls.setResponse("/feed.json", {"302 Found", {}, {{"Location", plain.url(QStringLiteral("/feed.json")).toUtf8()}}, {}});
        auto updater = makeUpdater(tls.url(QStringLiteral("/feed.json")));
        updater->setAllowLoopbackHttp(true);
        QVERIFY(check(updater.get()));
        QCOMPARE(tls.requestCount(), 1);
        // No request on the plain server shows the redirect was refused rather than followed and
        // rejected afterwards.
        QCOMPARE(plain.requestCount(), 0);
        QVERIFY(!updater->updateAvailable());

        // An https redirect is followed.
        LocalServer target;
        QVERIFY(target.listenTls(m_tls.certificate, m_tls.key));
        target.setResponse("/moved.json", {"200 OK", UpdateFixtures::feed(kModule, QStringLiteral("9.0")), {}, {}});
        // The same updater is checked again with only the tls server's response replaced, so
        // allowing loopback http stays set.
        tls.setResponse("/feed.json", {"302 Found", {}, {{"Location", target.url(QStringLiteral("/moved.json")).toUtf8()}}, {}});
        QVERIFY(check(updater.get()));
        QVERIFY(updater->updateAvailable());
    }

    // A plain http feed is not even asked, unless it is on the loopback address and allowed.
    void plainHttpRefused()
    {
        LocalServer plain;
        QVERIFY(plain.listenPlain());
        plain.setResponse("/feed.json", {"200 OK", UpdateFixtures::feed(kModule, QStringLiteral("9.0")), {}, {}});
        auto updater = makeUpdater(plain.url(QStringLiteral("/feed.json")));
        QVERIFY(check(updater.get()));
        QVERIFY(!updater->updateAvailable());
        // No connection at all, not just no request: the address is refused before any contact.
        QCOMPARE(plain.connectionCount(), 0);

        // The same plain server's newer feed is now read and accepted.
        updater->setAllowLoopbackHttp(true);
        QVERIFY(check(updater.get()));
        QVERIFY(updater->updateAvailable());
    }

    void certificateErrorFailsTheCheck()
    {
        LocalServer server;
        QVERIFY(server.listenTls(m_untrusted.certificate, m_untrusted.key));
        server.setResponse("/feed.json", {"200 OK", UpdateFixtures::feed(kModule, QStringLiteral("9.0")), {}, {}});
        auto updater = makeUpdater(server.url(QStringLiteral("/feed.json")));
        QVERIFY(check(updater.get()));
        QVERIFY(!updater->updateAvailable());
        // Zero requests: the handshake fails before the server reads any request, so the check
        // ends without an update.
        QCOMPARE(server.requestCount(), 0);
    }
};

LUMENO_TEST(UpdaterTest)
#include "updatertest.moc"
