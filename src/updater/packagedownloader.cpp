/*
 * Streams one update package per run from an allowed address into a private downloads folder,
 * refusing anything too large, cut off or redirected elsewhere. start checks the address and
 * version, opens the folder through openFolder, creates a fresh .part file and sends the request.
 * onReadyRead appends each chunk to that file, and onReplyFinished checks the result, syncs the
 * file and renames it. Success, failure, cancel and destruction all end in cleanUp, which drops
 * the reply and closes both descriptors. The folder descriptor anchors every later name operation,
 * so it stays open from openFolder until cleanUp.
 */
#include "updater/packagedownloader.h"

#include "core/localetexts.h"
#include "platform/filedescriptor.h"
#include "updater/logging.h"
#include "updater/updatefeed.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String kPartSuffix(".part");

// Reads errno, so it must run right after the failing call, before anything else can change it.
QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

PackageDownloader::PackageDownloader(QObject *parent)
    : QObject(parent)
    , m_downloadDir(defaultDownloadDir())
    , m_manager(new QNetworkAccessManager(this))
{
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

PackageDownloader::~PackageDownloader()
{
    cleanUp(true);
}

QString PackageDownloader::defaultDownloadDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/downloads");
}

QString PackageDownloader::targetPath() const
{
    return m_fileName.isEmpty() ? QString() : QDir(m_downloadDir).filePath(m_fileName);
}

bool PackageDownloader::openFolder()
{
    // Only the parent is made with mkpath; the last folder is made with mkdir so that it is 0700
    // from the start, and an existing one (EEXIST) is accepted and checked below.
    const QString path = QDir::cleanPath(QDir(m_downloadDir).absolutePath());
    const QString parent = QFileInfo(path).path();
    if (!QDir().mkpath(parent)) {
        fail(tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(parent)));
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        fail(tr("The folder %1 cannot be created: %2").arg(QDir::toNativeSeparators(path), errnoText()));
        return false;
    }
    // A link standing in for the folder is refused rather than followed.
    m_dirFd = FileDescriptor::openFolder(path).release();
    if (m_dirFd < 0) {
        fail(tr("The folder %1 cannot be used: %2").arg(QDir::toNativeSeparators(path), errnoText()));
        return false;
    }
    struct stat info {};
    // The open descriptor is checked, not the path, so the owner seen is that of the folder
    // actually opened; a folder owned by another user is refused.
    if (::fstat(m_dirFd, &info) != 0 || info.st_uid != ::geteuid()) {
        fail(tr("The folder %1 does not belong to you.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if ((info.st_mode & 077) != 0 && ::fchmod(m_dirFd, 0700) != 0) {
        fail(tr("The folder %1 cannot be made private: %2").arg(QDir::toNativeSeparators(path), errnoText()));
        return false;
    }
    return true;
}

bool PackageDownloader::start(const QUrl &url, const QString &version, const QString &feedFileName)
{
    // Drops any earlier run first, removing its .part file under the old name, before the new name
    // is set.
    cleanUp(true);
    m_received = 0;
    if (!UpdateFeed::isAllowedFetchUrl(url, m_allowLoopbackHttp)) {
        fail(tr("The package address %1 is not a secure web address.").arg(url.toDisplayString()));
        return false;
    }
    if (!UpdateFeed::isReadableVersion(version)) {
        fail(tr("The version of the package cannot be read."));
        return false;
    }
    m_fileName = UpdateFeed::packageFileName(version, feedFileName);
    if (!openFolder())
        return false;
    const QByteArray part = QFile::encodeName(m_fileName + kPartSuffix);
    // What an earlier attempt left is replaced; a link under that name is removed, not followed.
    if (::unlinkat(m_dirFd, part.constData(), 0) != 0 && errno != ENOENT) {
        fail(tr("%1 cannot be replaced: %2").arg(m_fileName + kPartSuffix, errnoText()));
        return false;
    }
    // After the unlink, O_EXCL makes this call create the file itself, mode 0600, and O_NOFOLLOW
    // refuses a link that appeared in between.
    m_partFd = ::openat(m_dirFd, part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_partFd < 0) {
        fail(tr("%1 cannot be written: %2").arg(m_fileName + kPartSuffix, errnoText()));
        return false;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // The transfer timeout fires only when no data moves for that long, so a slow but steady
    // download goes on.
    request.setTransferTimeout(kStallTimeoutMs);
    if (!m_userAgent.isEmpty())
        request.setRawHeader("User-Agent", m_userAgent.toUtf8());
    m_reply = m_manager->get(request);
    m_reply->setReadBufferSize(1024 * 1024);
    connect(m_reply, &QNetworkReply::readyRead, this, &PackageDownloader::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &PackageDownloader::onReplyFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        emit progress(received, total);
    });
    return true;
}

void PackageDownloader::onReadyRead()
{
    if (!m_reply || m_partFd < 0)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A declared length above the limit is refused before any byte is written; without the header
    // only the running count below applies.
    if (length.isValid() && length.toLongLong() > m_maxBytes) {
        fail(tr("The package is larger than %1.").arg(isolatedText(dataSizeText(m_maxBytes))));
        return;
    }
    while (m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(256 * 1024);
        m_received += chunk.size();
        // The count is raised before writing, so the chunk that would pass the limit never reaches
        // the file; with the 2 GiB default, 2 GiB plus one byte fails.
        if (m_received > m_maxBytes) {
            fail(tr("The package is larger than %1.").arg(isolatedText(dataSizeText(m_maxBytes))));
            return;
        }
        qsizetype written = 0;
        // write may store fewer bytes than asked; the loop resumes where it stopped, retries on
        // EINTR, and treats a zero-byte write as a failure.
        while (written < chunk.size()) {
            const ssize_t n = ::write(m_partFd, chunk.constData() + written, size_t(chunk.size() - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                fail(tr("The package cannot be written: %1").arg(errnoText()));
                return;
            }
            written += n;
        }
    }
}

void PackageDownloader::onReplyFinished()
{
    if (!m_reply || sender() != m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(tr("The download failed: %1").arg(m_reply->errorString()));
        return;
    }
    onReadyRead();
    if (!m_reply)
        return; // refused while reading the rest
    // The address after redirects must pass the same rule as the first one, or the written data is
    // discarded.
    if (!UpdateFeed::isAllowedFetchUrl(m_reply->url(), m_allowLoopbackHttp)) {
        fail(tr("The download was redirected to %1.").arg(m_reply->url().toDisplayString()));
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A declared length that differs from what was written means a cut-off transfer, such as 900
    // of 1000 bytes; without the header this check is skipped.
    if (length.isValid() && length.toLongLong() != m_received) {
        fail(tr("The download ended after %1 of %2 bytes.")
                 .arg(countText(m_received), countText(length.toLongLong())));
        return;
    }
    // The data is synced before the rename, so the final name is given only to data already
    // flushed.
    if (::fsync(m_partFd) != 0 || ::close(m_partFd) != 0) {
        m_partFd = -1;
        fail(tr("The package cannot be written: %1").arg(errnoText()));
        return;
    }
    m_partFd = -1;
    const QByteArray part = QFile::encodeName(m_fileName + kPartSuffix);
    const QByteArray final = QFile::encodeName(m_fileName);
    // Both names resolve against the folder descriptor, so the rename stays in the checked folder;
    // an existing file of the final name is replaced.
    if (::renameat(m_dirFd, part.constData(), m_dirFd, final.constData()) != 0) {
        fail(tr("The package cannot be named %1: %2").arg(m_fileName, errnoText()));
        return;
    }
    // The path is taken before cleanUp, and finished is emitted after it, so isRunning is already
    // false for its receivers; no .part file is left to remove.
    const QString path = targetPath();
    cleanUp(false);
    qCInfo(lcUpdater) << "Downloaded" << path;
    emit finished(path);
}

void PackageDownloader::cancel()
{
    cleanUp(true);
}

void PackageDownloader::fail(const QString &message)
{
    qCWarning(lcUpdater).noquote() << message;
    cleanUp(true);
    emit failed(message);
}

void PackageDownloader::cleanUp(bool removePart)
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        // Disconnecting first keeps the finished signal that abort emits away from
        // onReplyFinished; deleteLater is used because this can run inside one of the reply's own
        // signals.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    if (m_partFd >= 0) {
        ::close(m_partFd);
        m_partFd = -1;
    }
    if (m_dirFd >= 0) {
        // The .part file is removed only while the folder descriptor is open, since its name is
        // resolved against it.
        if (removePart && !m_fileName.isEmpty())
            ::unlinkat(m_dirFd, QFile::encodeName(m_fileName + kPartSuffix).constData(), 0);
        ::close(m_dirFd);
        m_dirFd = -1;
    }
}
