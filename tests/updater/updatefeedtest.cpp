/*
 * Checks the update feed's static rules directly, with no server. The rules cover version
 * comparison, the choice of the feed entry for a module and channel, which URLs may be opened as
 * pages or fetched, and how a package file name is built from a version and the feed's file name.
 * Each test is data-driven with one row per case, and every row calls one function of UpdateFeed.
 */
#include "common/testregistry.h"
#include "updater/updatefeed.h"

#include <QTest>

// The feed's rules without a network: which version is newer, which entry counts, which links
// may be used and what a downloaded package is called.
class UpdateFeedTest : public QObject
{
    Q_OBJECT

private slots:
    void newerVersion_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("newer");
        QTest::newRow("later patch") << "2.7.1" << "2.7.0.118" << true;
        QTest::newRow("same") << "2.7.0.118" << "2.7.0.118" << false;
        QTest::newRow("one more part") << "2.7.0.118.1" << "2.7.0.118" << true;
        QTest::newRow("later minor") << "2.8" << "2.7.0.118" << true;
        QTest::newRow("fewer parts, older") << "2.7" << "2.7.0.118" << false;
        // When all shared parts are equal, the version with more parts is newer, even when the
        // extra part is 0.
        QTest::newRow("more parts win when equal") << "2.7.0" << "2.7" << true;
        QTest::newRow("older") << "1.9.9" << "2.0" << false;
        // As text, "1.10" would sort before "1.9"; compared as numbers, 10 is greater than 9.
        QTest::newRow("numbers, not text") << "1.10" << "1.9" << true;
        // A version that cannot be read never counts as newer.
        QTest::newRow("letter part") << "x.1" << "0.0" << false;
        QTest::newRow("suffix") << "3.0-beta" << "1.0" << false;
        QTest::newRow("empty") << "" << "1.0" << false;
        QTest::newRow("empty part") << "3..1" << "1.0" << false;
        QTest::newRow("sign") << "+3" << "1.0" << false;
        // Eleven digits lie beyond the range of a 32-bit int, and the row expects such a part to
        // make the version not newer.
        QTest::newRow("beyond int") << "99999999999" << "1.0" << false;
        // An unreadable installed version also gives false, so this function never reports an
        // update for an unknown installation.
        QTest::newRow("installed unreadable") << "2.0" << "unknown" << false;
    }
    void newerVersion()
    {
        QFETCH(QString, latest);
        QFETCH(QString, installed);
        QFETCH(bool, newer);
        QCOMPARE(UpdateFeed::isNewerVersion(latest, installed), newer);
    }

    void entryChoice_data()
    {
        QTest::addColumn<QByteArray>("feed");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("version");
        // When two entries match module and channel, the first one in the array is taken, even
        // though the second has the higher version.
        QTest::newRow("first of two matching")
            << QByteArray("{\"linux\":[{\"module-name\":\"M\",\"channel\":1,\"latest-version\":\"2\"},"
                          "{\"module-name\":\"M\",\"channel\":1,\"latest-version\":\"3\"}]}")
            << true << "2";
        QTest::newRow("other channel skipped")
            << QByteArray("{\"linux\":[{\"module-name\":\"M\",\"channel\":2,\"latest-version\":\"2\"},"
                          "{\"module-name\":\"M\",\"channel\":1,\"latest-version\":\"3\"}]}")
            << true << "3";
        // Only "M" matches; "m" in the feed names another module.
        QTest::newRow("name is case-sensitive")
            << QByteArray("{\"linux\":[{\"module-name\":\"m\",\"channel\":1,\"latest-version\":\"2\"}]}") << false << "";
        // Entries are looked up under platformKey() only, so entries under another key are
        // ignored.
        QTest::newRow("windows entries are not ours")
            << QByteArray("{\"windows\":[{\"module-name\":\"M\",\"channel\":1,\"latest-version\":\"2\"}]}") << false << "";
        QTest::newRow("malformed") << QByteArray("{\"linux\":[{\"module-name\":\"M\",") << false << "";
        QTest::newRow("empty") << QByteArray() << false << "";
        QTest::newRow("array at top") << QByteArray("[1,2]") << false << "";
        QTest::newRow("entries not an array") << QByteArray("{\"linux\":\"M\"}") << false << "";
        // The matching entry is valid, but the padding makes the whole document longer than
        // kMaxFeedBytes, so no entry is returned at all.
        QTest::newRow("huge")
            << QByteArray("{\"linux\":[{\"module-name\":\"M\",\"channel\":1,\"latest-version\":\"2\"}],\"pad\":\"")
                   + QByteArray(UpdateFeed::kMaxFeedBytes, 'x') + QByteArray("\"}")
            << false << "";
    }
    void entryChoice()
    {
        QFETCH(QByteArray, feed);
        QFETCH(bool, found);
        QFETCH(QString, version);
        const std::optional<UpdateFeedEntry> entry =
            UpdateFeed::findEntry(feed, UpdateFeed::platformKey(), QStringLiteral("M"), 1);
        QCOMPARE(entry.has_value(), found);
        if (entry)
            QCOMPARE(entry->latestVersion, version);
    }

    void links_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("page");
        QTest::addColumn<bool>("fetch");
        QTest::addColumn<bool>("fetchInTests");
        // The three columns say whether the URL is usable as a web page, whether it is fetchable,
        // and whether it is fetchable when isAllowedFetchUrl gets true as its second argument.
        QTest::newRow("https") << "https://korvane.example/get" << true << true << true;
        QTest::newRow("http") << "http://korvane.example/get" << true << false << false;
        // Plain http is fetchable only with that argument set and only for loopback hosts, given
        // by address or as localhost. Any other http host stays refused.
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/f" << true << false << true;
        QTest::newRow("http localhost") << "http://localhost/f" << true << false << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false << false << false;
        QTest::newRow("file") << "file:///etc/passwd" << false << false << false;
        // An https URL without a host is refused by all three checks.
        QTest::newRow("no host") << "https:///x" << false << false << false;
        QTest::newRow("custom scheme") << "ms-settings:update" << false << false << false;
        QTest::newRow("ftp") << "ftp://korvane.example/x" << false << false << false;
        QTest::newRow("data") << "data:text/html,<script>1</script>" << false << false << false;
    }
    void links()
    {
        QFETCH(QString, url);
        QFETCH(bool, page);
        QFETCH(bool, fetch);
        QFETCH(bool, fetchInTests);
        // StrictMode makes QUrl reject malformed input instead of correcting it, so each row is
        // judged on its text as given.
        const QUrl parsed(url, QUrl::StrictMode);
        QCOMPARE(UpdateFeed::isWebPageUrl(parsed), page);
        QCOMPARE(UpdateFeed::isAllowedFetchUrl(parsed, false), fetch);
        QCOMPARE(UpdateFeed::isAllowedFetchUrl(parsed, true), fetchInTests);
    }

    void packageName_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("feedName");
        QTest::addColumn<QString>("name");
        // The stored name is a fixed prefix plus the version, followed only by the extension of
        // the feed's name. In the tarball row "tar.zst" keeps both of its parts.
        QTest::newRow("AppImage") << "2.1.0" << "Lumeno-2.1.0-x86_64.AppImage" << "korvanelumeno-update-2.1.0.AppImage";
        QTest::newRow("tarball") << "2.1" << "lumeno.tar.zst" << "korvanelumeno-update-2.1.tar.zst";
        // Only the trailing extension of a path is taken, so ".bashrc" is appended and the
        // directories are dropped.
        QTest::newRow("climbing") << "2.1" << "../../../.bashrc" << "korvanelumeno-update-2.1.bashrc";
        QTest::newRow("absolute") << "2.1" << "/etc/cron.d/evil" << "korvanelumeno-update-2.1";
        QTest::newRow("dot dot") << "2.1" << ".." << "korvanelumeno-update-2.1";
        QTest::newRow("empty") << "2.1" << "" << "korvanelumeno-update-2.1";
        // "pkg-2.1.0" ends in ".0", which the expected name does not carry, so a numeric tail is
        // not taken as an extension.
        QTest::newRow("version-like tail") << "2.1" << "pkg-2.1.0" << "korvanelumeno-update-2.1";
        QTest::newRow("spaces and quotes") << "2.1" << "a b\";rm -rf.d e b" << "korvanelumeno-update-2.1.deb";
        // The slash and dots of "../9" are dropped, leaving "9" in the name.
        QTest::newRow("unreadable version") << "../9" << "x.deb" << "korvanelumeno-update-9.deb";
    }
    void packageName()
    {
        QFETCH(QString, version);
        QFETCH(QString, feedName);
        QFETCH(QString, name);
        const QString made = UpdateFeed::packageFileName(version, feedName);
        QCOMPARE(made, name);
        // These two checks hold for every row, in addition to the exact comparison with the
        // expected name.
        QVERIFY(!made.contains(QLatin1Char('/')));
        QVERIFY(!made.startsWith(QLatin1Char('.')));
    }
};

LUMENO_TEST(UpdateFeedTest)
#include "updatefeedtest.moc"
