// Folder grid benchmark (offscreen, 1920 x 1080):
//   - populate a grid with 10,000 items until the first frame is painted;
//   - 1,000 scroll steps of 40 px (one animation frame of a wheel notch), each step with its
//     paint, thumbnails answered at once at the thumbnail maker's size; the median and 95th
//     percentile frame, and the requests made by passes over a band that is already loaded;
//   - the grid's own memory per item, without thumbnails, counted block by block through the
//     program's own allocator (allocationcounter.cpp), and where it goes;
//   - a folder of camera-size JPEGs with an empty thumbnail cache through the real model and
//     presenter: the time until every visible cell shows its thumbnail, beside the
//     thumbnailer's own time for the same files.
//
//   bench_grid generate DIR COUNT   writes COUNT 6000x4000 JPEGs into DIR
//   bench_grid run DIR ROUNDS       prints "key value" lines (best of ROUNDS where it applies)
//   bench_grid breakdown            prints where an item's bytes go: bare graphics items and
//                                   widgets, cells alone and laid out in a scene, with and
//                                   without the scene's spatial index

#include "allocationcounter.h"
#include "benchsupport.h"
#include "browsing/foldergridview.h"
#include "browsing/thumbnailgridwidget.h"
#include "browsing/thumbnailwidget.h"
#include "core/settings.h"
#include "model/directorymodel.h"
#include "model/directorypresenter.h"
#include "model/thumbnails/thumbnail.h"
#include "model/thumbnails/thumbnailer.h"
#include "widgets/parentowneddeleter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

const QSize kWindow(1920, 1080);

int generate(const QString &dir, int count)
{
    return Bench::writePhotos(dir, count, 2000, [](int i) { return QStringLiteral("IMG%1.jpg").arg(i + 1); });
}

void paintNow(FolderGridView &grid)
{
    QCoreApplication::sendPostedEvents();
    grid.viewport()->repaint();
}

double populateMs(int count, int rounds)
{
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < rounds; ++round) {
        FolderGridView grid;
        grid.resize(kWindow);
        grid.show();
        paintNow(grid);
        QElapsedTimer timer;
        timer.start();
        grid.populate(count);
        paintNow(grid);
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// The grid's own bytes per item: a shown and painted grid of one item grows to count + 1. The
// scene's spatial index keeps the depth it chose for the small folder.
double perItemBytes(int count)
{
    FolderGridView grid;
    grid.resize(kWindow);
    grid.show();
    grid.populate(1);
    paintNow(grid);
    AllocationCounter::start();
    grid.populate(count + 1);
    return double(AllocationCounter::stop()) / count;
}

// The same for the first folder a new grid shows, to its first painted frame: the spatial index
// takes the depth of a large folder, and the first paint's one-time costs are included.
double perItemBytesFresh(int count)
{
    FolderGridView grid;
    grid.resize(kWindow);
    grid.show();
    paintNow(grid);
    AllocationCounter::start();
    grid.populate(count);
    paintNow(grid);
    return double(AllocationCounter::stop()) / count;
}

// Where an item's bytes go: the same count of bare graphics items and widgets, of cells alone,
// and of cells placed as the grid places them (rows of a 1920 pixel wide view) in a scene with
// the grid's spatial index, with one of the depth the scene would choose itself, and without.
// The index is built by a query, as the view's first pass builds it.
template<typename Make>
double perItemBytesOf(int count, QGraphicsScene *scene, Make make)
{
    std::vector<QGraphicsItem *> items;
    items.reserve(count);
    AllocationCounter::start();
    for (int i = 0; i < count; ++i) {
        QGraphicsItem *item = make();
        if (scene) {
            const QSizeF size = item->boundingRect().size();
            const int columns = qMax(1, int(kWindow.width() / qMax<qreal>(1, size.width())));
            item->setPos((i % columns) * size.width(), (i / columns) * size.height());
            scene->addItem(item);
        }
        items.push_back(item);
    }
    if (scene)
        scene->items(QRectF(0, 0, kWindow.width(), kWindow.height()));
    const std::int64_t bytes = AllocationCounter::stop();
    for (QGraphicsItem *item : items)
        delete item;
    return double(bytes) / count;
}

ThumbnailGridWidget *gridCell()
{
    auto *cell = new ThumbnailGridWidget(false);
    cell->setDrawLabel(false);
    cell->setPadding(8);
    cell->setThumbnailSize(120);
    return cell;
}

void breakdown(int count)
{
    std::printf("bare_item_bytes %.0f\n",
                perItemBytesOf(count, nullptr, [] { return new QGraphicsRectItem; }));
    std::printf("bare_widget_bytes %.0f\n",
                perItemBytesOf(count, nullptr, [] { return new QGraphicsWidget; }));
    std::printf("cell_bytes %.0f\n", perItemBytesOf(count, nullptr, gridCell));
    {
        QGraphicsScene scene;
        scene.setBspTreeDepth(FolderGridView::kSceneIndexDepth);
        std::printf("cell_in_indexed_scene_bytes %.0f\n", perItemBytesOf(count, &scene, gridCell));
    }
    {
        QGraphicsScene scene;
        std::printf("cell_in_automatic_index_scene_bytes %.0f\n", perItemBytesOf(count, &scene, gridCell));
    }
    {
        QGraphicsScene scene;
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        std::printf("cell_in_unindexed_scene_bytes %.0f\n", perItemBytesOf(count, &scene, gridCell));
    }
    std::printf("sizeof_cell %zu\n", sizeof(ThumbnailGridWidget));
    std::printf("sizeof_widget %zu\n", sizeof(QGraphicsWidget));
}

struct ScrollFigures {
    double medianMs = 0;
    double p95Ms = 0;
    int restPasses = 0;
    int restRequests = 0;
    int sweepPasses = 0;
    double sweepCellsPerPass = 0;
    int bandCells = 0;
};

ScrollFigures scroll(int count, int steps)
{
    FolderGridView grid;
    grid.resize(kWindow);
    grid.show();
    auto pixmap = std::make_shared<QPixmap>(200, 150);
    pixmap->fill(Qt::darkCyan);
    int requests = 0;
    QObject::connect(&grid, &ThumbnailView::thumbnailsRequested, &grid,
                     [&](QList<int> indexes, int size, bool, bool) {
                         ++requests;
                         const int made = DirectoryPresenter::thumbnailSizeFor(size, DocumentKind::None);
                         for (int index : indexes) {
                             grid.setThumbnail(index, std::make_shared<Thumbnail>(
                                                          QStringLiteral("IMG%1.jpg").arg(index + 1),
                                                          QStringLiteral("6000x4000"), made, pixmap));
                         }
                     });
    grid.populate(count);
    paintNow(grid);

    auto step = [&](int pixels) {
        QWheelEvent event(QPointF(960, 540), QPointF(960, 540), QPoint(0, pixels), QPoint(0, 0), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &event);
        paintNow(grid);
    };

    std::vector<double> frames;
    frames.reserve(steps);
    for (int i = 0; i < steps; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(-40);
        frames.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    ScrollFigures figures;
    figures.medianMs = frames[frames.size() / 2];
    figures.p95Ms = frames[frames.size() * 95 / 100];

    // At rest every pass finds what it wants already there.
    const int before = requests;
    for (int i = 0; i < 100; ++i)
        grid.loadVisibleThumbnails();
    figures.restPasses = 100;
    figures.restRequests = requests - before;

    // Back and forth by 400 px: only cells crossing the band's edges are asked for.
    int asked = 0;
    QObject::connect(&grid, &ThumbnailView::thumbnailsRequested, &grid,
                     [&](QList<int> indexes) { asked += static_cast<int>(indexes.size()); });
    for (int sweep = 0; sweep < 5; ++sweep) {
        for (int i = 0; i < 20; ++i) {
            step(i < 10 ? 40 : -40);
            ++figures.sweepPasses;
        }
    }
    figures.sweepCellsPerPass = double(asked) / figures.sweepPasses;
    const QRectF visible = grid.mapToScene(grid.viewport()->rect()).boundingRect();
    const QRectF band = visible.adjusted(0, -grid.preloadArea(), 0, grid.preloadArea());
    for (int i = 0; i < grid.itemCount(); ++i) {
        if (grid.thumbnailWidget(i)->sceneBoundingRect().intersects(band))
            ++figures.bandCells;
    }
    return figures;
}

void clearCache()
{
    QDir dir(Settings::instance()->thumbnailCacheDir());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

// The time from opening the folder until every visible cell holds its loaded thumbnail.
double gridColdMs(const QString &dir)
{
    clearCache();
    QWidget window;
    auto *grid = new FolderGridView(&window);
    grid->resize(kWindow);
    window.resize(kWindow);
    window.show();
    QCoreApplication::sendPostedEvents();
    auto model = std::make_shared<DirectoryModel>();
    DirectoryPresenter presenter;
    presenter.setView(parentOwned(grid));

    auto allVisibleLoaded = [grid]() {
        const QRectF visible = grid->mapToScene(grid->viewport()->rect()).boundingRect();
        for (int i = 0; i < grid->itemCount(); ++i) {
            ThumbnailWidget *cell = grid->thumbnailWidget(i);
            if (cell->sceneBoundingRect().intersects(visible) && !cell->isLoaded())
                return false;
        }
        return grid->itemCount() > 0;
    };
    QElapsedTimer timer;
    timer.start();
    model->openDirectory(dir);
    presenter.setModel(model);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (allVisibleLoaded())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    return timer.nsecsElapsed() / 1e6;
}

double thumbnailerColdMs(const QStringList &paths, int size)
{
    clearCache();
    Thumbnailer thumbnailer;
    int ready = 0;
    QEventLoop loop;
    QObject::connect(&thumbnailer, &Thumbnailer::thumbnailReady, &loop, [&]() {
        if (++ready == paths.size())
            loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : paths)
        thumbnailer.getThumbnailAsync(path, size, false, false);
    loop.exec();
    return timer.nsecsElapsed() / 1e6;
}

int run(const QString &dir, int rounds)
{
    const Bench::ScopedBenchSettings settings;
    QStringList paths;
    for (const QString &name : QDir(dir).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        paths << QDir(dir).filePath(name);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "no JPEG files in %s\n", qPrintable(dir));
        return 1;
    }

    std::printf("populate_10000_ms %.1f\n", populateMs(10000, rounds));
    const ScrollFigures figures = scroll(10000, 1000);
    std::printf("scroll_median_frame_ms %.2f\n", figures.medianMs);
    std::printf("scroll_p95_frame_ms %.2f\n", figures.p95Ms);
    std::printf("rest_passes %d\n", figures.restPasses);
    std::printf("rest_requests %d\n", figures.restRequests);
    std::printf("sweep_cells_per_pass %.1f\n", figures.sweepCellsPerPass);
    std::printf("band_cells %d\n", figures.bandCells);
    std::printf("bytes_per_item %.0f\n", perItemBytes(10000));
    std::printf("bytes_per_item_fresh %.0f\n", perItemBytesFresh(10000));

    const int requestSize = static_cast<int>(120 * qApp->devicePixelRatio());
    const int madeSize = DirectoryPresenter::thumbnailSizeFor(requestSize, DocumentKind::None);
    double grid = std::numeric_limits<double>::infinity();
    double peer = grid;
    for (int round = 0; round < rounds; ++round) {
        peer = qMin(peer, thumbnailerColdMs(paths, madeSize));
        grid = qMin(grid, gridColdMs(dir));
    }
    std::printf("cold_files %lld\n", static_cast<long long>(paths.size()));
    std::printf("cold_grid_ms %.1f\n", grid);
    std::printf("cold_thumbnailer_ms %.1f\n", peer);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("generate"))
        return generate(args[2], args[3].toInt());
    if (!AllocationCounter::available()) {
        std::fprintf(stderr, "bench_grid counts allocations itself: build it without the address sanitizer\n");
        return 2;
    }
    if (args.size() == 2 && args[1] == QLatin1String("breakdown")) {
        const Bench::ScopedBenchSettings settings;
        breakdown(10000);
        return 0;
    }
    if (args.size() == 4 && args[1] == QLatin1String("run"))
        return run(args[2], qMax(1, args[3].toInt()));
    std::fprintf(stderr, "usage: bench_grid generate DIR COUNT | run DIR ROUNDS | breakdown\n");
    return 2;
}
