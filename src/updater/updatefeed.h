#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// One entry of the update feed: what the maker says about the newest package of a module.
struct UpdateFeedEntry {
    QString openUrl;
    QString changelog;
    QString downloadUrl;
    QString latestVersion;
    bool mandatoryUpdate = false;
};

// Reading the update feed, a JSON document whose top-level object holds, under a platform key,
// an array of entries ("module-name", "channel", "open-url", "changelog", "download-url",
// "latest-version", "mandatory-update"), and the rules that decide what of it may be used.
// Everything here is pure, so that the rules can be tested without a network.
class UpdateFeed
{
public:
    // The platform key this program reads on Linux.
    static QString platformKey() { return QStringLiteral("linux"); }
    // A feed larger than this is not read.
    static constexpr qint64 kMaxFeedBytes = 1024 * 1024;

    // The first entry of the array at platformKey whose "module-name" equals moduleName and whose
    // "channel" equals channel; none when the data is no JSON object or no entry matches.
    static std::optional<UpdateFeedEntry> findEntry(const QByteArray &data, const QString &platformKey,
                                                    const QString &moduleName, int channel);

    // Whether x is a newer dotted version than y ("2.8" than "2.7.0.118", "2.7.0" than "2.7").
    // A version that is not dot-separated decimal numbers, each fitting an int, is never newer,
    // and nothing is newer than such a version.
    static bool isNewerVersion(const QString &x, const QString &y);
    static bool isReadableVersion(const QString &version);

    // Whether a link from the feed may be opened or fetched: https with a host; plain http only
    // for the loopback address and only when allowLoopbackHttp (the tests' local servers).
    static bool isAllowedFetchUrl(const QUrl &url, bool allowLoopbackHttp);
    // Whether a web page named by the feed may be handed to the desktop: http or https with a
    // host. Everything else ("javascript:", "file:", custom schemes) is refused.
    static bool isWebPageUrl(const QUrl &url);

    // The name a downloaded package gets in the downloads folder: made from the (readable)
    // version, with the extension of the feed's file name reduced to safe characters. It never
    // holds a "/" and never starts with a dot.
    static QString packageFileName(const QString &version, const QString &feedFileName);
};
