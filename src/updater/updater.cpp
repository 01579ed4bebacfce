/*
 * Runs one feed request at a time. checkForUpdates sends it and starts the deadline, onReadyRead
 * collects the body up to the size cap, and onReplyFinished checks the outcome and compares
 * versions. Every end goes through finish, which records the result and emits checkingFinished;
 * dropReply detaches and discards the current reply.
 */
#include "updater/updater.h"

#include "updater/logging.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

Updater::Updater(QObject *parent)
    : QObject(parent)
    , m_userAgent(QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(),
                                               QCoreApplication::applicationVersion()))
    , m_moduleName(QCoreApplication::applicationName())
    , m_moduleVersion(QCoreApplication::applicationVersion())
    , m_manager(new QNetworkAccessManager(this))
{
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // Single-shot and started with the request, it bounds the whole check, not the gaps between
    // bytes.
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(kDefaultTimeoutMs);
    connect(&m_deadline, &QTimer::timeout, this, &Updater::onDeadline);
}

Updater::~Updater()
{
    dropReply();
}

void Updater::checkForUpdates()
{
    dropReply();
    m_data.clear();
    m_tooLarge = false;
    const QUrl url(m_url);
    // A refused address finishes synchronously, so checkingFinished is emitted before
    // checkForUpdates returns.
    if (!UpdateFeed::isAllowedFetchUrl(url, m_allowLoopbackHttp)) {
        qCWarning(lcUpdater) << "Not checking for updates at" << url.toDisplayString()
                             << "- only https addresses are used";
        finish(false);
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // Always asks the network, never a cached copy.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!m_userAgent.isEmpty())
        request.setRawHeader("User-Agent", m_userAgent.toUtf8());
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &Updater::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &Updater::onReplyFinished);
    m_deadline.start();
}

void Updater::onReadyRead()
{
    if (!m_reply)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Reads at most one byte past the cap, so m_data never exceeds it by more than one: with
    // 1,048,000 bytes held and the 1 MiB cap, at most 577 more are read.
    const QByteArray chunk = m_reply->read(UpdateFeed::kMaxFeedBytes + 1 - m_data.size());
    m_data += chunk;
    if ((length.isValid() && length.toLongLong() > UpdateFeed::kMaxFeedBytes)
        || m_data.size() > UpdateFeed::kMaxFeedBytes) {
        m_tooLarge = true;
        // The abort ends the reply with an error, which onReplyFinished reports as too large
        // through m_tooLarge.
        m_reply->abort();
    }
}

void Updater::onDeadline()
{
    if (!m_reply)
        return;
    qCWarning(lcUpdater) << "The update feed did not answer within" << m_deadline.interval() << "ms";
    m_reply->abort();
}

void Updater::onReplyFinished()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply)
        return;
    m_deadline.stop();
    // Remaining bytes are read only when the reply ended cleanly and under the cap.
    if (!m_tooLarge && reply->error() == QNetworkReply::NoError)
        onReadyRead();
    // Copied before dropReply, which clears m_reply and schedules the reply for deletion.
    const bool tooLarge = m_tooLarge;
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    const QUrl finalUrl = reply->url();
    dropReply();

    // Size is tested before the error, because the size abort itself sets an error.
    if (tooLarge) {
        qCWarning(lcUpdater) << "The update feed is larger than" << UpdateFeed::kMaxFeedBytes << "bytes";
        finish(false);
        return;
    }
    if (error != QNetworkReply::NoError) {
        qCWarning(lcUpdater) << "The update check failed:" << errorText;
        finish(false);
        return;
    }
    // The redirect policy already keeps to https; this is the last word on where the data came from.
    if (!UpdateFeed::isAllowedFetchUrl(finalUrl, m_allowLoopbackHttp)) {
        qCWarning(lcUpdater) << "The update feed was redirected to" << finalUrl.toDisplayString();
        finish(false);
        return;
    }
    const std::optional<UpdateFeedEntry> entry =
        UpdateFeed::findEntry(m_data, m_platformKey, m_moduleName, m_channel);
    m_data.clear();
    if (!entry) {
        finish(false);
        return;
    }
    m_latest = *entry;
    // Equal or unreadable versions give no update.
    finish(UpdateFeed::isNewerVersion(m_latest.latestVersion, m_moduleVersion));
}

void Updater::finish(bool available)
{
    m_updateAvailable = available;
    // latest() thus holds an entry only when an update is available.
    if (!available)
        m_latest = {};
    emit checkingFinished(m_url);
}

void Updater::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // Disconnected before abort so the reply's finished signal reaches no slot here.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}
