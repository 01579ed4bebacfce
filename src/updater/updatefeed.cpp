/*
 * Parses the update feed and holds the pure rules for which versions, addresses and file names
 * from it are accepted. findEntry picks the matching entry, the version functions compare dotted
 * numbers, the two address checks gate fetching and opening, and packageFileName builds a download
 * name. The anonymous-namespace helpers serve only packageFileName and isAllowedFetchUrl.
 */
#include "updater/updatefeed.h"

#include "updater/logging.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

namespace {

// ASCII letters, digits, dot, hyphen and underscore only, so a slash or backslash is never kept.
bool isSafeNameCharacter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-')
        || c == QLatin1Char('_');
}

bool isExtension(const QString &part)
{
    // One to twelve ASCII letters or digits, at least one of them a letter: "deb" and "7z" pass,
    // "2" does not.
    if (part.isEmpty() || part.size() > 12)
        return false;
    bool letter = false;
    for (QChar c : part) {
        if (!c.isLetterOrNumber() || c.unicode() > 127)
            return false;
        letter = letter || c.isLetter();
    }
    // "1.2.3" in a file name is a version, not an extension.
    return letter;
}

bool isLoopback(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

} // namespace

std::optional<UpdateFeedEntry> UpdateFeed::findEntry(const QByteArray &data, const QString &platformKey,
                                                     const QString &moduleName, int channel)
{
    if (data.size() > kMaxFeedBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (!document.isObject()) {
        qCInfo(lcUpdater) << "The update feed is not a JSON object:" << error.errorString();
        return std::nullopt;
    }
    // A missing key gives an empty array; a non-object element reads as an empty object, which
    // matches only an empty moduleName with channel 0. A missing or non-integer channel counts as
    // 0.
    const QJsonArray entries = document.object().value(platformKey).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("module-name")).toString() != moduleName
            || entry.value(QStringLiteral("channel")).toInt(0) != channel)
            continue;
        UpdateFeedEntry found;
        found.openUrl = entry.value(QStringLiteral("open-url")).toString();
        found.changelog = entry.value(QStringLiteral("changelog")).toString();
        found.downloadUrl = entry.value(QStringLiteral("download-url")).toString();
        found.latestVersion = entry.value(QStringLiteral("latest-version")).toString();
        found.mandatoryUpdate = entry.value(QStringLiteral("mandatory-update")).toBool(false);
        return found;
    }
    return std::nullopt;
}

bool UpdateFeed::isReadableVersion(const QString &version)
{
    if (version.isEmpty() || version.size() > 64)
        return false;
    // Each part must be non-empty ASCII digits fitting an int: "1..2", ".1" and "1.a" fail, "01.2"
    // passes.
    const QStringList parts = version.split(QLatin1Char('.'));
    for (const QString &part : parts) {
        if (part.isEmpty())
            return false;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        bool ok = false;
        part.toInt(&ok, 10);
        if (!ok)
            return false;
    }
    return true;
}

bool UpdateFeed::isNewerVersion(const QString &x, const QString &y)
{
    if (!isReadableVersion(x) || !isReadableVersion(y))
        return false;
    const QStringList xs = x.split(QLatin1Char('.'));
    const QStringList ys = y.split(QLatin1Char('.'));
    // Parts compare as numbers, so "2.10" is newer than "2.9"; equal versions give false.
    const qsizetype shared = std::min(xs.size(), ys.size());
    for (qsizetype i = 0; i < shared; ++i) {
        const int a = xs.at(i).toInt();
        const int b = ys.at(i).toInt();
        if (a != b)
            return a > b;
    }
    return xs.size() > ys.size();
}

bool UpdateFeed::isAllowedFetchUrl(const QUrl &url, bool allowLoopbackHttp)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // Plain http needs both the flag and a loopback host; every other scheme is refused.
    return scheme == QLatin1String("http") && allowLoopbackHttp && isLoopback(url);
}

bool UpdateFeed::isWebPageUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

QString UpdateFeed::packageFileName(const QString &version, const QString &feedFileName)
{
    QString safeVersion;
    // Keeps ASCII digits, and a dot only after a digit: "v1..2.x" gives "1.2.", which the loop
    // below trims to "1.2".
    for (QChar c : version) {
        if (c.isDigit() && c.unicode() < 128)
            safeVersion += c;
        else if (c == QLatin1Char('.') && !safeVersion.isEmpty() && !safeVersion.endsWith(c))
            safeVersion += c;
    }
    while (safeVersion.endsWith(QLatin1Char('.')))
        safeVersion.chop(1);
    QString name = QStringLiteral("korvanelumeno-update");
    if (!safeVersion.isEmpty())
        name += QLatin1Char('-') + safeVersion.left(64);

    // Only the extension of the feed's name survives ("../x.AppImage" gives ".AppImage",
    // "pkg.tar.zst" gives ".tar.zst"): the rest of it never reaches the file system.
    QString reduced;
    const QString base = feedFileName.section(QLatin1Char('/'), -1);
    // Unsafe characters are dropped before splitting, so "my app(1).deb" becomes "myapp1.deb" and
    // keeps ".deb".
    for (QChar c : base) {
        if (isSafeNameCharacter(c))
            reduced += c;
    }
    const QStringList parts = reduced.split(QLatin1Char('.'));
    QString extension;
    // A name with no dot, or whose last part has no letter, as in "setup.1.2", gets no extension.
    if (parts.size() > 1 && isExtension(parts.last())) {
        extension = QLatin1Char('.') + parts.last();
        if (parts.size() > 2 && parts.at(parts.size() - 2) == QLatin1String("tar"))
            extension.prepend(QStringLiteral(".tar"));
    }
    return name + extension;
}
