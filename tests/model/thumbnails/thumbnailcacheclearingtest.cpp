/*
 * Exercises ThumbnailCache::folderSize and ThumbnailCache::removeThumbnails on a temporary tree
 * that init rebuilds before every test. The tree holds the cache's own files (a thumbnail and a
 * dot-prefixed unfinished write), files the cache did not make, links to files and folders outside
 * it, and a link looping back into the cache. The tests check byte sums that leave out everything
 * behind a link, the -1 result on cancellation, the count of removed files, and that every link
 * target keeps its size and permission bits.
 */
#include "common/testregistry.h"
#include "model/thumbnails/thumbnailcache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes count bytes of 'x'. It returns true only when the file opened and all count bytes were
// written.
bool writeBytes(const QString &path, int count)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(count, 'x')) == count;
}

// Gives the permission and special bits (mask 07777) of the entry itself through lstat, so a link
// is measured, not its target. It gives 0 when lstat fails, for example on a missing path.
mode_t modeOf(const QString &path)
{
    struct stat facts {};
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0 ? facts.st_mode & 07777 : 0;
}

} // namespace

// Measuring and emptying the thumbnail cache folder: only the cache's own files go, and nothing
// is read, counted or changed through a link.
class ThumbnailCacheClearingTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Paths of the cache folder and of the folder outside it that the links point into. Both are
    // reset by init below m_root, which lives for the whole test object.
    QString m_cache;
    QString m_outside;

private slots:
    void init()
    {
        QVERIFY(m_root.isValid());
        m_cache = m_root.filePath(QStringLiteral("thumbnails"));
        m_outside = m_root.filePath(QStringLiteral("outside"));
        // m_root is shared by all tests, so both folders are removed first. This keeps files
        // deleted or links added by an earlier test from leaking into the next one.
        QDir(m_cache).removeRecursively();
        QDir(m_outside).removeRecursively();
        QVERIFY(QDir().mkpath(m_cache + QStringLiteral("/sub")));
        QVERIFY(QDir().mkpath(m_outside + QStringLiteral("/pictures")));
        // The cache's own files: a thumbnail and an unfinished write.
        QVERIFY(writeBytes(m_cache + QStringLiteral("/0123abcd.png"), 100));
        QVERIFY(writeBytes(m_cache + QStringLiteral("/.0123abcd.png.k3j9"), 10));
        // What the cache did not make.
        QVERIFY(writeBytes(m_cache + QStringLiteral("/notes.txt"), 7));
        QVERIFY(writeBytes(m_cache + QStringLiteral("/sub/inner.png"), 1000));
        // Links to the user's files elsewhere, one of them named like a thumbnail.
        QVERIFY(writeBytes(m_outside + QStringLiteral("/photo.png"), 5000));
        QVERIFY(writeBytes(m_outside + QStringLiteral("/pictures/big.png"), 20000));
        // photo.png is made owner-read-only, so a clear that followed linked.png and changed its
        // mode would show in the mode comparison. cleanup gives write back after each test.
        QVERIFY(QFile::setPermissions(m_outside + QStringLiteral("/photo.png"),
                                      QFileDevice::ReadOwner));
        QVERIFY(QFile::link(m_outside + QStringLiteral("/photo.png"),
                            m_cache + QStringLiteral("/linked.png")));
        QVERIFY(QFile::link(m_outside + QStringLiteral("/pictures"),
                            m_cache + QStringLiteral("/pictures.png")));
        // If a size walk followed sub/outside, it would add photo.png and big.png. If it followed
        // sub/loop, it would reach the cache folder again from inside itself.
        QVERIFY(QFile::link(m_outside, m_cache + QStringLiteral("/sub/outside")));
        // A loop back to the cache itself.
        QVERIFY(QFile::link(m_cache, m_cache + QStringLiteral("/sub/loop")));
    }

    // Runs after every test, whatever its outcome, so the next init starts from a writable
    // photo.png.
    void cleanup()
    {
        QFile::setPermissions(m_outside + QStringLiteral("/photo.png"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void sizeCountsRegularFilesBelowWithoutFollowingLinks()
    {
        // 100 + 10 + 7 + 1000 = 1117: the thumbnail, the unfinished write, notes.txt and
        // sub/inner.png. The three links, with 5000, 20000 and 25000 bytes behind them, add
        // nothing.
        QCOMPARE(ThumbnailCache::folderSize(m_cache + QLatin1Char('/')), qint64(100 + 10 + 7 + 1000));
        QCOMPARE(ThumbnailCache::folderSize(m_cache + QStringLiteral("/sub")), qint64(1000));
        // A missing folder measures 0 rather than -1, which is kept for a cancelled measurement.
        QCOMPARE(ThumbnailCache::folderSize(m_root.filePath(QStringLiteral("missing"))), qint64(0));
        // The cache folder itself as a link: nothing behind it is counted.
        const QString linkedCache = m_root.filePath(QStringLiteral("linkedcache"));
        QVERIFY(QFile::link(m_outside, linkedCache));
        // The trailing slash makes the system resolve the final link in the path. Even so, the
        // linked folder counts as 0 instead of the 25000 bytes in outside.
        QCOMPARE(ThumbnailCache::folderSize(linkedCache + QLatin1Char('/')), qint64(0));
        QVERIFY(QFile::remove(linkedCache));
    }

    void cancelledMeasurementGivesUp()
    {
        std::atomic_bool cancelled(true);
        // The flag is already set when the call starts. folderSize then gives -1, which tells an
        // abandoned measurement apart from an empty folder's 0.
        QCOMPARE(ThumbnailCache::folderSize(m_cache, &cancelled), qint64(-1));
    }

    void clearingRemovesOnlyTheCachesOwnFiles()
    {
        const QString outsidePhoto = m_outside + QStringLiteral("/photo.png");
        // Modes are read with lstat before clearing. Any chmod made through a link then shows as a
        // difference afterwards.
        const mode_t photoMode = modeOf(outsidePhoto);
        const mode_t picturesMode = modeOf(m_outside + QStringLiteral("/pictures"));

        // Only two files go: 0123abcd.png and its dot-prefixed temporary. notes.txt,
        // sub/inner.png, and the links linked.png and pictures.png, though named like thumbnails,
        // all stay.
        QCOMPARE(ThumbnailCache::removeThumbnails(m_cache + QLatin1Char('/')), 2);

        QVERIFY(!QFileInfo::exists(m_cache + QStringLiteral("/0123abcd.png")));
        QVERIFY(!QFileInfo::exists(m_cache + QStringLiteral("/.0123abcd.png.k3j9")));
        QVERIFY(QFileInfo::exists(m_cache + QStringLiteral("/notes.txt")));
        QVERIFY(QFileInfo::exists(m_cache + QStringLiteral("/sub/inner.png")));
        QVERIFY(QFileInfo(m_cache + QStringLiteral("/linked.png")).isSymLink());
        QVERIFY(QFileInfo(m_cache + QStringLiteral("/pictures.png")).isSymLink());
        // Nothing behind a link changed, its permissions included.
        QCOMPARE(QFileInfo(outsidePhoto).size(), qint64(5000));
        QCOMPARE(modeOf(outsidePhoto), photoMode);
        QCOMPARE(modeOf(m_outside + QStringLiteral("/pictures")), picturesMode);
        QCOMPARE(QFileInfo(m_outside + QStringLiteral("/pictures/big.png")).size(), qint64(20000));
    }

    void clearingThroughALinkedCacheFolderDoesNothing()
    {
        const QString linkedCache = m_root.filePath(QStringLiteral("linkedcache"));
        QVERIFY(QFile::link(m_cache, linkedCache));
        // With the cache folder reached through a link, nothing is removed, even though the files
        // behind the link are the cache's own.
        QCOMPARE(ThumbnailCache::removeThumbnails(linkedCache + QLatin1Char('/')), 0);
        QVERIFY(QFileInfo::exists(m_cache + QStringLiteral("/0123abcd.png")));
        QVERIFY(QFile::remove(linkedCache));
        // A missing folder removes nothing and reports 0.
        QCOMPARE(ThumbnailCache::removeThumbnails(m_root.filePath(QStringLiteral("missing"))), 0);
    }
};

LUMENO_TEST(ThumbnailCacheClearingTest)

#include "thumbnailcacheclearingtest.moc"
