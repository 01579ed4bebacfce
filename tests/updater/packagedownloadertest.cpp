/*
 * Tests the package downloader against a LocalServer that serves canned HTTPS answers, using a
 * certificate this process trusts. Each test gives the downloader its own temporary downloads
 * folder and starts one transfer through the download helper. It then inspects the filesystem:
 * which files exist under the temporary root, what they contain and which permission bits they
 * have. The certificate is made once in initTestCase. Every test then builds a fresh server and
 * downloader, so the process-wide trust is all that carries over between tests.
 */
#include "common/testregistry.h"
#include "localserver.h"
#include "updatefixtures.h"
#include "updater/packagedownloader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Upper bound for one transfer. The helper polls in 100 ms steps, so a stuck download costs at
// most about a minute.
constexpr int kWaitMs = 60000;

// Deterministic test body of the given size whose bytes change from one index to the next, so a
// truncated, shifted or padded copy fails the comparison with the stored file.
QByteArray package(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    // The i / 251 term shifts the sequence every 251 bytes, so it does not simply repeat every 256
    // bytes. For example, index 1 gives 7, and index 251 gives 1757 + 1 = 1758, which is stored as
    // the byte 222 after the char conversion.
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char(i * 7 + i / 251);
    return data;
}

// Every file under root, relative to it.
QStringList filesUnder(const QString &root)
{
    QStringList files;
    // Hidden and system entries are included so that a partial or temporary file is reported
    // whatever its name. Directories themselves are never listed, so an empty downloads folder
    // gives an empty list.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // Sorted so that comparisons with an expected list do not depend on directory order.
    files.sort();
    return files;
}

} // namespace

// Downloading a package into the private downloads folder: only complete packages get their
// final name, nothing lands outside the folder, and the folder is the program's own.
class PackageDownloaderTest : public QObject
{
    Q_OBJECT

private:
    // Starts a download and waits until it finished or failed; false on a time-out.
    bool download(PackageDownloader &downloader, const QUrl &url, const QString &feedName = QStringLiteral("x.AppImage"))
    {
        // The spies are connected before start, so a signal emitted during start itself is still
        // recorded.
        QSignalSpy finished(&downloader, &PackageDownloader::finished);
        QSignalSpy failed(&downloader, &PackageDownloader::failed);
        // When start refuses, the helper reports an outcome only if failed was emitted during that
        // call. A silent refusal counts like a time-out.
        if (!downloader.start(url, QStringLiteral("2.1"), feedName))
            return failed.count() == 1;
        QDeadlineTimer deadline(kWaitMs);
        // finished.wait runs the event loop for up to 100 ms, which is what lets the downloader
        // and the in-process server make progress. failed is checked on each round as well.
        while (finished.isEmpty() && failed.isEmpty() && !deadline.hasExpired())
            finished.wait(100);
        return !finished.isEmpty() || !failed.isEmpty();
    }

    // Folder for openssl's key and certificate files, kept for the whole test case.
    QTemporaryDir m_certDir;
    UpdateFixtures::Tls m_tls;

private slots:
    void initTestCase()
    {
        // Without a TLS backend none of the HTTPS servers can listen, so every test is skipped.
        if (!QSslSocket::supportsSsl())
            QSKIP("No TLS backend");
        // Trust is added to the process-wide default configuration, so the downloader accepts the
        // local server's certificate without any setting of its own.
        m_tls = UpdateFixtures::makeTrustedCertificate(m_certDir.path());
        QVERIFY2(!m_tls.certificate.isNull(), "openssl made no certificate");
    }

    void completePackage_data()
    {
        QTest::addColumn<int>("ending");
        // One row announces the body with Content-Length; the other delimits it only by closing
        // the connection. Both must be stored completely.
        QTest::newRow("with length") << int(CannedResponse::Ending::Complete);
        QTest::newRow("without length") << int(CannedResponse::Ending::CloseAtEnd);
    }
    void completePackage()
    {
        QFETCH(int, ending);
        QTemporaryDir root;
        const QByteArray data = package(300 * 1024);
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        server.setResponse("/pkg/x.AppImage", {"200 OK", data, {}, CannedResponse::Ending(ending)});
        PackageDownloader downloader;
        downloader.setDownloadDir(root.filePath(QStringLiteral("downloads")));
        QSignalSpy finished(&downloader, &PackageDownloader::finished);
        QVERIFY(download(downloader, QUrl(server.url(QStringLiteral("/pkg/x.AppImage")))));
        QCOMPARE(finished.count(), 1);
        // The stored name comes from the version passed by download ("2.1") and the extension of
        // the feed name "x.AppImage", not from the URL path.
        const QString path = root.filePath(QStringLiteral("downloads/korvanelumeno-update-2.1.AppImage"));
        QCOMPARE(finished.at(0).at(0).toString(), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), data);
        // A single file under the whole root also shows that no partial file was left beside the
        // package.
        QCOMPARE(filesUnder(root.path()), QStringList{QStringLiteral("downloads/korvanelumeno-update-2.1.AppImage")});
        struct stat info {};
        // lstat is used so that a symlink standing in place of the folder would be examined itself
        // rather than its target.
        QCOMPARE(::lstat(QFile::encodeName(root.filePath(QStringLiteral("downloads"))).constData(), &info), 0);
        // Only owner bits may remain, so the folder must be mode 0700.
        QCOMPARE(int(info.st_mode & 0777), 0700);
        // Written, never made executable.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
        // 0111 masks the execute bits for owner, group and others; all of them must be clear.
        QCOMPARE(int(info.st_mode & 0111), 0);
    }

    // A transfer that breaks off leaves neither the package nor its partial file.
    void interruptedHalfWay()
    {
        QTemporaryDir root;
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        // CloseHalfWay announces 400 KiB but sends only the first 200 KiB before closing, so the
        // downloader must notice the short body.
        server.setResponse("/x.AppImage", {"200 OK", package(400 * 1024), {}, CannedResponse::Ending::CloseHalfWay});
        PackageDownloader downloader;
        downloader.setDownloadDir(root.filePath(QStringLiteral("downloads")));
        QSignalSpy finished(&downloader, &PackageDownloader::finished);
        QSignalSpy failed(&downloader, &PackageDownloader::failed);
        // download returns true here because failed counts as an outcome. Which outcome it was is
        // checked below.
        QVERIFY(download(downloader, QUrl(server.url(QStringLiteral("/x.AppImage")))));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 1);
        // An empty list still allows the downloads folder itself to remain, since filesUnder lists
        // files only.
        QCOMPARE(filesUnder(root.path()), QStringList());
    }

    // The feed's file name only lends its extension: "../" and "/" never leave the folder.
    void feedNameStaysInside_data()
    {
        QTest::addColumn<QString>("feedName");
        QTest::addColumn<QString>("stored");
        // Each row gives a feed name with path parts and the only file expected inside the folder.
        // Only an extension survives, and a name with no usable extension gives the bare prefix
        // and version.
        QTest::newRow("climbing") << "../../outside.sh" << "korvanelumeno-update-2.1.sh";
        QTest::newRow("absolute") << "/tmp/outside" << "korvanelumeno-update-2.1";
        QTest::newRow("dot dot") << ".." << "korvanelumeno-update-2.1";
        QTest::newRow("encoded slash") << "..%2F..%2Fo.deb" << "korvanelumeno-update-2.1.deb";
    }
    void feedNameStaysInside()
    {
        QFETCH(QString, feedName);
        QFETCH(QString, stored);
        QTemporaryDir root;
        // The two missing parent levels check that the folder is created together with its
        // parents. Listing from root would also catch anything written above the folder.
        const QString folder = root.filePath(QStringLiteral("a/b/downloads"));
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        // The empty braces leave the ending at its default, Complete.
        server.setResponse("/p", {"200 OK", "package", {}, {}});
        PackageDownloader downloader;
        downloader.setDownloadDir(folder);
        QSignalSpy finished(&downloader, &PackageDownloader::finished);
        QVERIFY(download(downloader, QUrl(server.url(QStringLiteral("/p"))), feedName));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(filesUnder(root.path()), QStringList{QStringLiteral("a/b/downloads/") + stored});
    }

    void sizeBound_data()
    {
        QTest::addColumn<int>("ending");
        // The limit must hold both when Content-Length announces 200 KiB up front and when the
        // size is only learned while reading.
        QTest::newRow("announced") << int(CannedResponse::Ending::Complete);
        QTest::newRow("unannounced") << int(CannedResponse::Ending::CloseAtEnd);
    }
    void sizeBound()
    {
        QFETCH(int, ending);
        QTemporaryDir root;
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        server.setResponse("/x.deb", {"200 OK", package(200 * 1024), {}, CannedResponse::Ending(ending)});
        PackageDownloader downloader;
        downloader.setDownloadDir(root.filePath(QStringLiteral("downloads")));
        // This is half of the 200 KiB body, so either row exceeds the limit.
        downloader.setMaxBytes(100 * 1024);
        QSignalSpy finished(&downloader, &PackageDownloader::finished);
        QSignalSpy failed(&downloader, &PackageDownloader::failed);
        QVERIFY(download(downloader, QUrl(server.url(QStringLiteral("/x.deb")))));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(filesUnder(root.path()), QStringList());
    }

    // A link standing where the downloads folder should be is not followed.
    void folderLinkRefused()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("elsewhere"))));
        // downloads is made a symbolic link to a real directory, so a downloader that followed it
        // would write into elsewhere.
        QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), root.filePath(QStringLiteral("downloads"))));
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        server.setResponse("/x.deb", {"200 OK", "package", {}, {}});
        PackageDownloader downloader;
        downloader.setDownloadDir(root.filePath(QStringLiteral("downloads")));
        QSignalSpy failed(&downloader, &PackageDownloader::failed);
        QVERIFY(download(downloader, QUrl(server.url(QStringLiteral("/x.deb")))));
        QCOMPARE(failed.count(), 1);
        // No request at all shows that the folder is checked before the network is used.
        QCOMPARE(server.requestCount(), 0);
        QCOMPARE(filesUnder(root.filePath(QStringLiteral("elsewhere"))), QStringList());
    }

    // Links planted under the package's names are replaced, never written through.
    void plantedLinksNotFollowed()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(folder));
        // The folder is already private, so this test exercises only the links and not the
        // permission change.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
        const QString victim = root.filePath(QStringLiteral("victim"));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("keep") == 4);
        file.close();
        const QString name = QStringLiteral("korvanelumeno-update-2.1.deb");
        // Both the final name and its ".part" name point at the file holding "keep"; writing
        // through either one would change that file.
        QVERIFY(QFile::link(victim, QDir(folder).filePath(name)));
        QVERIFY(QFile::link(victim, QDir(folder).filePath(name + QStringLiteral(".part"))));
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        server.setResponse("/x.deb", {"200 OK", "package", {}, {}});
        PackageDownloader downloader;
        downloader.setDownloadDir(folder);
        QSignalSpy finished(&downloader, &PackageDownloader::finished);
        QVERIFY(download(downloader, QUrl(server.url(QStringLiteral("/x.deb"))), QStringLiteral("x.deb")));
        QCOMPARE(finished.count(), 1);
        // The same QFile is reopened after close to read the link target back.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep"));
        const QFileInfo stored(QDir(folder).filePath(name));
        QVERIFY(!stored.isSymLink());
        // 7 is the length of the served body "package".
        QCOMPARE(stored.size(), qint64(7));
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(name + QStringLiteral(".part"))));
    }

    // A folder that others can read is made private before anything is written into it.
    void folderMadePrivate()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(folder));
        // Mode 0755 leaves the folder readable by group and others at the start.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        server.setResponse("/x.deb", {"200 OK", "package", {}, {}});
        PackageDownloader downloader;
        downloader.setDownloadDir(folder);
        QSignalSpy finished(&downloader, &PackageDownloader::finished);
        QVERIFY(download(downloader, QUrl(server.url(QStringLiteral("/x.deb")))));
        QCOMPARE(finished.count(), 1);
        struct stat info {};
        // stat is enough here because the folder is a real directory the test created.
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0700);
    }

    // Addresses that are not https are refused before anything is asked or written, and a
    // redirect from https to plain http is not followed.
    void insecureAddressesRefused()
    {
        QTemporaryDir root;
        LocalServer plain;
        QVERIFY(plain.listenPlain());
        // The plain server answers this path too, so any request that reached it would succeed and
        // show up in its counters.
        plain.setResponse("/x.deb", {"200 OK", "package", {}, {}});
        LocalServer tls;
        QVERIFY(tls.listenTls(m_tls.certificate, m_tls.key));
        // The TLS server answers with a redirect whose Location is the plain http address of the
        // same path.
        tls.setResponse("/x.deb", {"302 Found", {}, {{"Location", plain.url(QStringLiteral("/x.deb")).toUtf8()}}, {}});
        PackageDownloader downloader;
        downloader.setDownloadDir(root.filePath(QStringLiteral("downloads")));
        QSignalSpy finished(&downloader, &PackageDownloader::finished);
        // start must refuse each address synchronously: http to loopback while loopback http is
        // off, a file URL and a javascript URL.
        for (const QString &address : {plain.url(QStringLiteral("/x.deb")), QStringLiteral("file:///etc/passwd"),
                                       QStringLiteral("javascript:alert(1)")})
            QVERIFY(!downloader.start(QUrl(address), QStringLiteral("2.1"), QStringLiteral("x.deb")));
        // No connection at all shows that the refusal happens before any socket is opened.
        QCOMPARE(plain.connectionCount(), 0);

        // With loopback http allowed, a direct plain address would pass. The refused redirect
        // therefore shows that a step down from https is checked on its own.
        downloader.setAllowLoopbackHttp(true);
        QVERIFY(download(downloader, QUrl(tls.url(QStringLiteral("/x.deb")))));
        QCOMPARE(finished.count(), 0);
        // The redirect was not followed, since the plain server saw no request.
        QCOMPARE(plain.requestCount(), 0);
        QCOMPARE(filesUnder(root.path()), QStringList());
    }
};

LUMENO_TEST(PackageDownloaderTest)
#include "packagedownloadertest.moc"
