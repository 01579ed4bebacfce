#include "model/documents/pdfcheck.h"

#include "model/logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QProcess>

#include <atomic>

namespace {

// The helper's target name in src/CMakeLists.txt; the build puts it beside the program.
const QString kHelperName = QStringLiteral("korvanelumeno-pdfcheck");

// How long a killed helper may take to go. SIGKILL is not refused, but a process stuck in the
// kernel (a hung network file system) only goes when the kernel lets it.
constexpr int kKillWaitMs = 2000;

std::atomic<int> g_timeLimitMs = PdfCheck::kDefaultTimeLimitMs;

// What identifies one version of a file closely enough to remember that it hung the helper.
struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;

    static FileStamp of(const QFileInfo &info)
    {
        return {info.size(), info.lastModified(), info.metadataChangeTime()};
    }
    bool operator==(const FileStamp &other) const
    {
        return size == other.size && modified == other.modified && changed == other.changed;
    }
};

struct SharedState {
    QMutex mutex;
    QString helperPath;
    // Files that made the helper run out of time: a folder holding one must not cost a thread
    // for the whole time limit on every thumbnail request.
    QHash<QString, FileStamp> timedOut;
};

SharedState &shared()
{
    static SharedState state;
    return state;
}

PdfCheck::Result timedOut()
{
    PdfCheck::Result result;
    result.status = PdfCheck::Status::TimedOut;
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

} // namespace

PdfCheck::Result PdfCheck::check(const QString &path)
{
    const QFileInfo info(path);
    const QString file = info.absoluteFilePath();
    const FileStamp stamp = FileStamp::of(info);
    {
        QMutexLocker locker(&shared().mutex);
        const auto it = shared().timedOut.constFind(file);
        if (it != shared().timedOut.constEnd() && *it == stamp) {
            qCWarning(lcModel)
                << "PDF not opened: it took too long to open before, unchanged since:" << file;
            return timedOut();
        }
    }

    const QString helper = helperPath();
    if (helper.isEmpty() || !QFileInfo(helper).isExecutable()) {
        qCWarning(lcModel) << "PDF not opened: the PDF check program is missing:"
                           << (helper.isEmpty() ? kHelperName : helper) << "for" << file;
        return {};
    }

    const int limit = timeLimit();
    const QDeadlineTimer deadline(limit);
    QProcess process;
    process.setProgram(helper);
    // No shell; the file name comes after "--", so no name is taken for an option.
    process.setArguments({QStringLiteral("--"), file});
    process.setStandardInputFile(QProcess::nullDevice());
    // The helper's own complaints go straight to ours instead of piling up in memory.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QIODevice::ReadOnly);
    const bool started = process.waitForStarted(int(qMax<qint64>(deadline.remainingTime(), 0)));
    if (started)
        process.waitForFinished(int(qMax<qint64>(deadline.remainingTime(), 0)));
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kKillWaitMs);
        qCWarning(lcModel) << "PDF not opened: it did not open within" << limit << "ms:" << file;
        QMutexLocker locker(&shared().mutex);
        shared().timedOut.insert(file, stamp);
        return timedOut();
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
    const Result result = parseAnswer(process.readAllStandardOutput());
    if (result.status == Status::Failed)
        qCWarning(lcModel) << "PDF not opened: the PDF check program gave no answer:" << file;
    return result;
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
