#include "model/documents/pdfcheck.h"

#include "model/logging.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/regularfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QHashFunctions>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QWaitCondition>

#include <atomic>
#include <cerrno>

namespace {

// The helper's target name in src/CMakeLists.txt; the build puts it beside the program.
const QString kHelperName = QStringLiteral("korvanelumeno-pdfcheck");

// How long a killed helper may take to go. SIGKILL is not refused, but a process stuck in the
// kernel (a hung network file system) only goes when the kernel lets it.
constexpr int kKillWaitMs = 2000;

// Verdicts kept at most; past that they are forgotten all at once and files are checked anew.
constexpr qsizetype kMaxVerdicts = 4096;

std::atomic<int> g_timeLimitMs = PdfCheck::kDefaultTimeLimitMs;

// Set once the program shuts down: running helpers are killed, no new one starts.
std::atomic<bool> g_shuttingDown = false;

// How often a wait for the helper looks whether the program is shutting down. The thread that
// shuts down waits for the pool the check runs on, so this bounds how long a quit can wait.
constexpr int kShutDownPollMs = 20;

// One version of one file: whatever writes to the file moves its change time, and a file renamed
// over it is another inode.
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = -1;
    qint64 changedSeconds = 0;
    qint64 changedNanoseconds = 0;

    static FileVersion of(const struct stat &facts)
    {
        return {facts.st_dev, facts.st_ino, qint64(facts.st_size), qint64(facts.st_ctim.tv_sec),
                qint64(facts.st_ctim.tv_nsec)};
    }
    bool operator==(const FileVersion &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && changedSeconds == other.changedSeconds
            && changedNanoseconds == other.changedNanoseconds;
    }
};

size_t qHash(const FileVersion &version, size_t seed = 0)
{
    return qHashMulti(seed, quint64(version.device), quint64(version.inode), version.size,
                      version.changedSeconds, version.changedNanoseconds);
}

struct SharedState {
    QMutex mutex;
    QString helperPath;
    std::function<void(const QString &)> afterCheck;
    // What the helper said of each version checked: a folder of PDFs is checked once, not once
    // for the loader, once for the view and once for the thumbnail.
    QHash<FileVersion, PdfCheck::Result> verdicts;
    // Versions being checked now; callers asking for one of them wait for its verdict.
    QSet<FileVersion> pending;
    QWaitCondition checked;
};

SharedState &shared()
{
    static SharedState state;
    return state;
}

PdfCheck::Result withStatus(PdfCheck::Status status)
{
    PdfCheck::Result result;
    result.status = status;
    return result;
}

PdfCheck::Result parseAnswer(const QByteArray &output)
{
    const QList<QByteArray> words = output.trimmed().split(' ');
    PdfCheck::Result result;
    if (words.size() == 1 && words.at(0) == "password") {
        result.status = PdfCheck::Status::PasswordNeeded;
    } else if (words.size() == 1 && words.at(0) == "damaged") {
        result.status = PdfCheck::Status::Damaged;
    } else if (words.size() == 4 && words.at(0) == "ok") {
        bool countOk = false;
        bool widthOk = false;
        bool heightOk = false;
        result.pageCount = words.at(1).toInt(&countOk);
        result.firstPageSize
            = QSizeF(words.at(2).toDouble(&widthOk), words.at(3).toDouble(&heightOk));
        if (countOk && widthOk && heightOk && result.pageCount >= 0)
            result.status = PdfCheck::Status::Ok;
        else
            result = {};
    }
    return result;
}

// Runs the helper on bytes, read from file (named in messages only).
PdfCheck::Result runHelper(const QByteArray &bytes, const QString &file)
{
    const QString helper = PdfCheck::helperPath();
    if (helper.isEmpty() || !QFileInfo(helper).isExecutable()) {
        qCWarning(lcModel) << "PDF not opened: the PDF check program is missing:"
                           << (helper.isEmpty() ? kHelperName : helper) << "for" << file;
        return {};
    }

    if (g_shuttingDown)
        return {};
    const int limit = PdfCheck::timeLimit();
    const QDeadlineTimer deadline(limit);
    // The time left, in slices short enough to notice a shut-down soon.
    const auto slice = [&deadline] {
        return int(qBound(qint64(0), deadline.remainingTime(), qint64(kShutDownPollMs)));
    };
    QProcess process;
    process.setProgram(helper);
    // No shell, and no file name: the document comes on standard input.
    process.setArguments({QStringLiteral("-")});
    // The helper's own complaints go straight to ours instead of piling up in memory.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QIODevice::ReadWrite);
    bool started = false;
    while (!g_shuttingDown && !deadline.hasExpired() && process.state() == QProcess::Starting)
        started = process.waitForStarted(slice());
    started = started || process.state() == QProcess::Running;
    if (started) {
        // Written while the helper reads, as waiting for it lets the pipe drain; a helper that
        // ends without reading everything costs a refused write, not a signal.
        process.write(bytes);
        process.closeWriteChannel();
        while (!g_shuttingDown && !deadline.hasExpired()
               && process.state() != QProcess::NotRunning)
            process.waitForFinished(slice());
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kKillWaitMs);
        if (g_shuttingDown) {
            // Nobody waits for the verdict any more; it is not kept either.
            qCDebug(lcModel) << "PDF check ended by the shut-down:" << file;
            return {};
        }
        qCWarning(lcModel) << "PDF not opened: it did not open within" << limit << "ms:" << file;
        return withStatus(PdfCheck::Status::TimedOut);
    }

    if (!started) {
        qCWarning(lcModel) << "PDF not opened: the PDF check program did not start:"
                           << process.errorString() << "for" << file;
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        qCWarning(lcModel) << "PDF not opened: the PDF check program crashed on it:" << file;
        return {};
    }
    if (process.exitCode() != 0) {
        qCWarning(lcModel) << "PDF not opened: the PDF check program failed with exit code"
                           << process.exitCode() << "on" << file;
        return {};
    }
    const PdfCheck::Result result = parseAnswer(process.readAllStandardOutput());
    if (result.status == PdfCheck::Status::Failed)
        qCWarning(lcModel) << "PDF not opened: the PDF check program gave no answer:" << file;
    return result;
}

// The verdict on bytes read from one version of file: the one kept, or the helper's.
PdfCheck::Result verdict(const QByteArray &bytes, const FileVersion &version, const QString &file)
{
    SharedState &state = shared();
    {
        QMutexLocker locker(&state.mutex);
        while (state.pending.contains(version))
            state.checked.wait(&state.mutex);
        const auto it = state.verdicts.constFind(version);
        if (it != state.verdicts.constEnd()) {
            if (it->status == PdfCheck::Status::TimedOut)
                qCWarning(lcModel)
                    << "PDF not opened: it took too long to open before, unchanged since:" << file;
            return *it;
        }
        state.pending.insert(version);
    }

    const PdfCheck::Result result = runHelper(bytes, file);

    QMutexLocker locker(&state.mutex);
    state.pending.remove(version);
    // The helper's own trouble says nothing about the file: the next caller tries again.
    if (result.status != PdfCheck::Status::Failed) {
        if (state.verdicts.size() >= kMaxVerdicts)
            state.verdicts.clear();
        state.verdicts.insert(version, result);
    }
    state.checked.wakeAll();
    return result;
}

} // namespace

PdfCheck::Vetted PdfCheck::open(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    Vetted vetted;
    struct stat facts {};
    // Read once, through the regular-file check: a FIFO would block the read (and the helper) for
    // good and a device would never end. What the helper checks is what the caller opens.
    if (!readRegularFile(file, ImageReaderLimits::allocationLimitBytes, vetted.bytes, &facts)) {
        const int error = errno;
        vetted.bytes.clear();
        vetted.result = withStatus(Status::Unreadable);
        if (error == EINVAL)
            qCWarning(lcModel) << "PDF not opened: it is not a regular file:" << file;
        else if (error == EFBIG)
            qCWarning(lcModel) << "PDF not opened: it is too large:" << file;
        else if (error == EAGAIN)
            qCWarning(lcModel) << "PDF not opened: it changed while it was read:" << file;
        else if (error != ENOENT && error != ENOTDIR)
            qCWarning(lcModel) << "PDF not opened:" << file << "-" << qt_error_string(error);
    } else {
        vetted.result = verdict(vetted.bytes, FileVersion::of(facts), file);
    }

    std::function<void(const QString &)> hook;
    {
        QMutexLocker locker(&shared().mutex);
        hook = shared().afterCheck;
    }
    if (hook)
        hook(path);
    return vetted;
}

PdfCheck::Result PdfCheck::check(const QString &path)
{
    return open(path).result;
}

QString PdfCheck::helperPath()
{
    {
        QMutexLocker locker(&shared().mutex);
        if (!shared().helperPath.isEmpty())
            return shared().helperPath;
    }
    // Without an application object the program's folder is unknown.
    if (!QCoreApplication::instance())
        return {};
    return QDir(QCoreApplication::applicationDirPath()).filePath(kHelperName);
}

void PdfCheck::shutDown()
{
    g_shuttingDown = true;
}

void PdfCheck::setShuttingDown(bool shuttingDown)
{
    g_shuttingDown = shuttingDown;
}

void PdfCheck::setTimeLimit(int milliseconds)
{
    g_timeLimitMs = milliseconds > 0 ? milliseconds : kDefaultTimeLimitMs;
}

int PdfCheck::timeLimit()
{
    return g_timeLimitMs;
}

void PdfCheck::setHelperPath(const QString &path)
{
    QMutexLocker locker(&shared().mutex);
    shared().helperPath = path;
}

void PdfCheck::setAfterCheckHook(std::function<void(const QString &path)> hook)
{
    QMutexLocker locker(&shared().mutex);
    shared().afterCheck = std::move(hook);
}
