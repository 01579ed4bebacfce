// File commands: a folder copied by the transfer worker, and a selection deleted in the folder
// page through the real controller and window.
//   bench_files make-tree <folder> <files> <MiB>   writes that many files of random bytes, the
//                                                  given total size, into folder (made if missing)
//   bench_files copy <folder> <destination>        copies the folder into destination with the
//                                                  transfer worker; prints the seconds taken
//   bench_files make-pictures <folder> <count>     writes count small PNG pictures into folder
//   bench_files delete <folder>                    opens folder in the folder page (window shown,
//                                                  offscreen), selects every file, deletes them
//                                                  with the question answered Yes; prints the
//                                                  seconds from the answer to the end of the
//                                                  command and the longest stall of the window's
//                                                  event loop (ms) from the answer until 500 ms
//                                                  after the command, measured by a 1 ms timer
#include "benchsupport.h"
#include "app/core.h"
#include "browsing/folderviewproxy.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "model/files/treetransfer.h"
#include "window/mw.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
                         " make-pictures <folder> <count> | delete <folder>\n");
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

int copyTree(const QString &folder, const QString &destination)
{
    TreeTransfer transfer(TreeTransfer::Operation::Copy);
    QElapsedTimer timer;
    timer.start();
    const TransferReport report = transfer.run({folder}, destination);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (report.refused() || !report.issues.isEmpty()) {
        std::fprintf(stderr, "the copy did not complete: %s\n", qPrintable(report.refusal));
        return 1;
    }
    std::printf("%.4f\n", seconds);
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

    // The event-loop probe: a 1 ms timer whose late ticks are the stalls a user sees.
    QElapsedTimer clock;
    clock.start();
    qint64 measureFrom = -1;
    qint64 measureUntil = -1;
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, &core, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (measureFrom >= 0 && now > measureFrom && (measureUntil < 0 || lastTick < measureUntil))
            longestStall = std::max(longestStall, now - std::max(lastTick, measureFrom));
        lastTick = now;
    });
    probe.start();

    // Answers the question Yes once it shows; the measurement starts with the answer.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, &core, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->button(QMessageBox::Yes))
            return;
        answer.stop();
        measureFrom = clock.nsecsElapsed();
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
        measureUntil = clock.nsecsElapsed();
        seconds = (measureUntil - measureFrom) / 1e9;
        measureUntil += 500'000'000;
        QTimer::singleShot(600, &core, [] { QApplication::quit(); });
    });
    QApplication::exec();

    const int left = core.model()->fileCount();
    const int onDisk = int(QDir(folder).entryList(QDir::Files | QDir::Hidden).size());
    if (seconds < 0 || left != 0 || onDisk != 0) {
        std::fprintf(stderr, "the delete did not complete: %d listed, %d on disk\n", left, onDisk);
        return 1;
    }
    std::printf("%.4f %.1f %d\n", seconds, longestStall / 1e6, files);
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
    if (args.size() == 3 && args[1] == QLatin1String("delete"))
        return deleteSelection(args[2]);
    return usage();
}
