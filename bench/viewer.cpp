// The image viewer: time to the first paint of a large photo, paint time of one scroll or zoom
// frame at 1:1, and how closely an animation keeps its declared rate and at what CPU cost.
//
// Usage: bench_viewer photo FILE.jpg RUNS       -> "open_ms scroll_ms zoom_ms" (medians)
//        bench_viewer animation FILE.gif        -> "declared_s wall_s cpu_s frames"
//        bench_viewer look FILE SCALE           -> shows the picture (SCALE 0: fitted)
// Run offscreen (QT_QPA_PLATFORM=offscreen).
#include "benchsupport.h"

#include "viewing/imageviewerv2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QMovie>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Paints go to the screen only once the window is exposed.
void waitExposed(QWidget &widget)
{
    QElapsedTimer timer;
    timer.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

// Paints the viewport now and answers the time it took, in milliseconds.
double timedPaint(ImageViewerV2 &viewer)
{
    QElapsedTimer timer;
    timer.start();
    viewer.viewport()->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

int photo(const QString &path, int runs)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    ImageViewerV2 viewer;
    viewer.resize(1920, 1080);
    viewer.show();
    waitExposed(viewer);
    // The host answers rescale requests off the GUI thread; here only the request is taken.
    QObject::connect(&viewer, &ImageViewerV2::scalingRequested, &viewer, [](QSize, IVScalingFilter) {});

    std::vector<double> open;
    for (int i = 0; i < runs; ++i) {
        auto pixmap = std::make_unique<QPixmap>(QPixmap::fromImage(image)); // the decoded document
        QElapsedTimer timer;
        timer.start();
        viewer.showImage(std::move(pixmap));
        viewer.viewport()->repaint();
        open.push_back(double(timer.nsecsElapsed()) / 1e6);
        viewer.closeImage();
        viewer.viewport()->repaint();
    }

    viewer.showImage(std::make_unique<QPixmap>(QPixmap::fromImage(image)));
    viewer.setFitOriginal();
    viewer.viewport()->repaint();
    std::vector<double> scroll;
    QScrollBar *bar = viewer.verticalScrollBar();
    const int top = bar->value();
    for (int i = 0; i < runs * 10; ++i) {
        // One frame of a smooth scroll: the time line moves the view by a few pixels.
        QMetaObject::invokeMethod(&viewer, "scrollToY", Q_ARG(int, top + (i % 100) * 7));
        scroll.push_back(timedPaint(viewer));
    }

    std::vector<double> zoom;
    const QPoint centre(960, 540);
    for (int i = 0; i < runs * 10; ++i) {
        viewer.zoom(1.0f);
        viewer.viewport()->repaint();
        QWheelEvent wheel(QPointF(centre), viewer.viewport()->mapToGlobal(QPointF(centre)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer.viewport(), &wheel);
        zoom.push_back(timedPaint(viewer));
    }
    std::printf("%.3f %.3f %.3f\n", median(open), median(scroll), median(zoom));
    return 0;
}

int animation(const QString &path)
{
    ImageViewerV2 viewer;
    viewer.resize(1280, 720);
    viewer.show();
    auto movie = std::make_unique<QMovie>(path);
    const int frames = movie->frameCount();
    // The declared length: the sum of the frame delays as the file gives them.
    int declaredMs = 0;
    {
        QImageReader probe(path);
        for (int i = 0; i < frames && probe.canRead(); ++i) {
            probe.read();
            declaredMs += probe.nextImageDelay();
        }
    }
    viewer.setLoopPlayback(false);
    QEventLoop loop;
    QObject::connect(&viewer, &ImageViewerV2::playbackFinished, &loop, &QEventLoop::quit);
    waitExposed(viewer);
    QElapsedTimer wall;
    const double cpuStart = cpuSeconds();
    wall.start();
    if (!viewer.showAnimation(std::move(movie))) {
        std::fprintf(stderr, "cannot play %s\n", qPrintable(path));
        return 1;
    }
    loop.exec();
    const double wallS = double(wall.nsecsElapsed()) / 1e9;
    const double cpuS = cpuSeconds() - cpuStart;
    std::printf("%.3f %.3f %.3f %d\n", declaredMs / 1000.0, wallS, cpuS, frames);
    return 0;
}

// Shows a picture fitted in a 1000x700 window, zoomed to SCALE when it is above 0, for a few
// seconds: a look at the viewer on a real display.
int look(const QString &path, float scale)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return 1;
    ImageViewerV2 viewer;
    viewer.setWindowTitle("viewer");
    viewer.setGeometry(0, 0, 1000, 700);
    viewer.show();
    viewer.showImage(std::make_unique<QPixmap>(QPixmap::fromImage(image)));
    if (scale > 0)
        viewer.zoom(scale);
    QTimer::singleShot(4000, &viewer, &QWidget::close);
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Bench::ScopedBenchSettings settings;
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args.at(1) == "photo")
        return photo(args.at(2), args.at(3).toInt());
    if (args.size() >= 3 && args.at(1) == "animation")
        return animation(args.at(2));
    if (args.size() >= 4 && args.at(1) == "look")
        return look(args.at(2), args.at(3).toFloat());
    if (args.size() >= 3 && args.at(1) == "make")
        return Bench::writePhoto(args.at(2), 7) ? 0 : 1;
    std::fprintf(stderr, "usage: bench_viewer photo FILE RUNS | animation FILE | make FILE\n");
    return 2;
}
