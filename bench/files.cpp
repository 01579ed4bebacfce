// File commands: a folder copied by the transfer worker, and a selection deleted in the folder
// page through the real controller and window.
//   bench_files make-tree <folder> <files> <MiB>   writes that many files of random bytes, the
//                                                  given total size, into folder (made if missing)
//   bench_files copy <folder> <destination>        copies the folder into destination as a drop
//                                                  on the folder page does (window shown,
//                                                  offscreen); prints the seconds from the drop to
//                                                  the end of the copy and the longest stall of
//                                                  the window's event loop (ms) from the drop
//                                                  until 500 ms after the copy
//   bench_files make-pictures <folder> <count>     writes count small PNG pictures into folder
//   bench_files make-listing <folder> <files> <copies> <RRGGBB>
//                                                  writes a 1280 x 800 picture of that colour as
//                                                  000000.png and files - 1 empty .png files after
//                                                  it, and beside the first copies of them a copy
//                                                  of each under the name a save's backup takes
//   bench_files delete <folder>                    opens folder in the folder page (window shown,
//                                                  offscreen), selects every file, deletes them
//                                                  with the question answered Yes; prints the
//                                                  seconds from the answer to the end of the
//                                                  command and the longest stall of the window's
//                                                  event loop (ms) from the answer until 500 ms
//                                                  after the command, measured by a 1 ms timer
#include "benchsupport.h"
#include "app/core.h"
#include "app/filecommands.h"
#include "browsing/folderviewproxy.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "model/files/fileactions.h"
#include "window/mw.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: bench_files make-tree <folder> <files> <MiB> | copy <folder> <destination> |"
                         " make-pictures <folder> <count> | make-listing <folder> <files> <copies> <RRGGBB> |"
                         " delete <folder>\n");
    return 2;
}

int makeTree(const QString &folder, int files, qint64 mebibytes)
{
    if (files <= 0 || !QDir().mkpath(folder))
        return usage();
    const qint64 size = mebibytes * 1024 * 1024 / files;
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(7);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    for (int i = 0; i < files; ++i) {
        // Each file differs from the others at its start.
        std::copy_n(reinterpret_cast<const char *>(&i), sizeof i, bytes.data());
        QFile file(QDir(folder).filePath(QStringLiteral("file-%1.bin").arg(i, 5, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}

// The event-loop probe: a 1 ms timer whose late ticks are the stalls a user sees, counted from
// start() until stop().
class StallProbe
{
public:
    explicit StallProbe(QObject *context)
    {
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, context, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_from >= 0 && now > m_from && (m_until < 0 || m_lastTick < m_until))
                m_longest = std::max(m_longest, now - std::max(m_lastTick, m_from));
            m_lastTick = now;
        });
        m_timer.start();
    }
    qint64 now() const { return m_clock.nsecsElapsed(); }
    void start() { m_from = now(); }
    void stopAt(qint64 until) { m_until = until; }
    qint64 from() const { return m_from; }
    double longestMs() const { return m_longest / 1e6; }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_from = -1;
    qint64 m_until = -1;
    qint64 m_lastTick = 0;
    qint64 m_longest = 0;
};

int copyTree(const QString &folder, const QString &destination)
{
    const Bench::ScopedBenchSettings settings;
    QApplication::setQuitOnLastWindowClosed(false);
    ActionManager actions;
    Core core(&actions);
    core.showMainWindow();
    core.loadPath(destination);
    StallProbe probe(&core);

    double seconds = -1;
    // The window settles first; then the folder is copied as a drop on the folder page does,
    // and the measurement runs until 500 ms after the copy has ended.
    QTimer::singleShot(2000, &core, [&] {
        probe.start();
        emit core.mainWindow()->copyUrlsRequested({folder}, destination);
    });
    QTimer done;
    done.setInterval(1);
    QObject::connect(&done, &QTimer::timeout, &core, [&] {
        if (probe.from() < 0 || seconds >= 0 || core.fileCommands()->isTransferring())
            return;
        const qint64 end = probe.now();
        seconds = (end - probe.from()) / 1e9;
        probe.stopAt(end + 500'000'000);
        QTimer::singleShot(600, &core, [] { QApplication::quit(); });
    });
    done.start();
    QApplication::exec();

    const QString copy = QDir(destination).filePath(QFileInfo(folder).fileName());
    const qsizetype files = QDir(copy).entryList(QDir::Files).size();
    const qsizetype sources = QDir(folder).entryList(QDir::Files).size();
    if (seconds < 0 || files != sources) {
        std::fprintf(stderr, "the copy did not complete: %lld of %lld files\n", qlonglong(files), qlonglong(sources));
        return 1;
    }
    std::printf("%.4f %.1f\n", seconds, probe.longestMs());
    return 0;
}

int makePictures(const QString &folder, int count)
{
    if (count <= 0 || !QDir().mkpath(folder))
        return usage();
    for (int i = 0; i < count; ++i) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 37 % 360, 160, 200));
        const QString path = QDir(folder).filePath(QStringLiteral("pic-%1.png").arg(i, 5, 10, QLatin1Char('0')));
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

int makeListing(const QString &folder, int files, int copies, const QString &colour)
{
    if (files <= 0 || copies < 0 || copies >= files || !QDir().mkpath(folder))
        return usage();
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    QImage picture(1280, 800, QImage::Format_RGB32);
    picture.fill(QColor(QLatin1Char('#') + colour));
    if (!picture.save(absolute + QStringLiteral("/000000.png"))) {
        std::fprintf(stderr, "cannot write the picture in %s\n", qPrintable(folder));
        return 1;
    }
    const auto make = [](const QString &path) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            return true;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    };
    for (int i = 1; i < files; ++i) {
        const QString path = absolute + QStringLiteral("/%1.png").arg(i, 6, 10, QLatin1Char('0'));
        if (!make(path) || (i <= copies && !make(FileActions::asideName(path, 0))))
            return 1;
    }
    return 0;
}

int deleteSelection(const QString &folder)
{
    const Bench::ScopedBenchSettings settings;
    QApplication::setQuitOnLastWindowClosed(false);
    ActionManager actions;
    Core core(&actions);
    core.showMainWindow();
    core.loadPath(folder);
    const int files = core.model()->fileCount();
    if (files == 0) {
        std::fprintf(stderr, "nothing listed in %s\n", qPrintable(folder));
        return 1;
    }

    StallProbe probe(&core);

    // Answers the question Yes once it shows; the measurement starts with the answer.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, &core, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->button(QMessageBox::Yes))
            return;
        answer.stop();
        probe.start();
        box->button(QMessageBox::Yes)->click();
    });

    double seconds = -1;
    // The window settles first (listing, thumbnails of what shows); then every file is selected
    // and deleted as the Delete key does.
    QTimer::singleShot(3000, &core, [&] {
        QList<int> all(files);
        for (int i = 0; i < files; ++i)
            all[i] = i;
        core.mainWindow()->getFolderView()->select(all);
        answer.start();
        emit actions.removeFile();
        const qint64 end = probe.now();
        seconds = (end - probe.from()) / 1e9;
        probe.stopAt(end + 500'000'000);
        QTimer::singleShot(600, &core, [] { QApplication::quit(); });
    });
    QApplication::exec();

    const int left = core.model()->fileCount();
    const int onDisk = int(QDir(folder).entryList(QDir::Files | QDir::Hidden).size());
    if (seconds < 0 || left != 0 || onDisk != 0) {
        std::fprintf(stderr, "the delete did not complete: %d listed, %d on disk\n", left, onDisk);
        return 1;
    }
    std::printf("%.4f %.1f %d\n", seconds, probe.longestMs(), files);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("make-tree"))
        return makeTree(args[2], args[3].toInt(), args[4].toLongLong());
    if (args.size() == 4 && args[1] == QLatin1String("copy"))
        return copyTree(args[2], args[3]);
    if (args.size() == 4 && args[1] == QLatin1String("make-pictures"))
        return makePictures(args[2], args[3].toInt());
    if (args.size() == 6 && args[1] == QLatin1String("make-listing"))
        return makeListing(args[2], args[3].toInt(), args[4].toInt(), args[5]);
    if (args.size() == 3 && args[1] == QLatin1String("delete"))
        return deleteSelection(args[2]);
    return usage();
}
