// The compare window: the pictures of the on-screen compare benchmark, the place of the folder
// page's Compare button in a screenshot, and the paint time of each frame of a synchronised
// wheel zoom of two 24-megapixel panes.
//
// Usage: bench_compare halves FILE.jpg LEFT RIGHT  writes a 6000 x 4000 JPEG whose left and right
//                                                  halves have the two colours (RRGGBB)
//        bench_compare button PAGE.png             -> "x y": the Compare button in a screenshot
//                                                  of the main window's folder page
//        bench_compare zoom RUNS                   -> "fit_median fit_p90 one_median one_p90
//                                                  frames" (ms): RUNS rounds of 10 wheel steps
//                                                  in and 10 out over the right pane of a
//                                                  1280 x 720 compare window showing two
//                                                  6000 x 4000 photographs in step, from the
//                                                  fit and from 1:1
// Run offscreen (QT_QPA_PLATFORM=offscreen).
#include "benchsupport.h"

#include "viewing/compare/baimageviewerwidget.h"
#include "viewing/compare/comparewindow.h"
#include "viewing/compare/imagefitmode.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

bool writeHalves(const QString &path, const QString &left, const QString &right)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 3000, 4000, QColor(QLatin1Char('#') + left));
    painter.fillRect(3000, 0, 3000, 4000, QColor(QLatin1Char('#') + right));
    painter.end();
    return image.save(path, "jpg", 90);
}

// The Compare button is the last icon of the folder page's top bar, left of the empty stretch
// before the zoom slider; where it sits follows the length of the path beside it, so it is
// looked for: the first bright column going left from three quarters of the bar's width.
int findButton(const QString &png)
{
    const QImage page = QImage(png).convertToFormat(QImage::Format_RGB32);
    if (page.isNull())
        return 1;
    for (int x = page.width() * 3 / 4; x > page.width() / 3; --x) {
        for (int y = 30; y < 52 && y < page.height(); ++y) {
            if (qGray(page.pixel(x, y)) > 120) {
                std::printf("%d %d\n", x - 7, 41);
                return 0;
            }
        }
    }
    return 1;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(double(values.size()) * p))];
}

void waitExposed(QWidget &widget)
{
    QElapsedTimer timer;
    timer.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

int zoomFrames(int runs)
{
    QTemporaryDir dir;
    const QString pathA = dir.filePath(QStringLiteral("a.jpg"));
    const QString pathB = dir.filePath(QStringLiteral("b.jpg"));
    if (!Bench::writePhoto(pathA, 1) || !Bench::writePhoto(pathB, 2))
        return 1;
    const QImage imageA = QImageReader(pathA).read();
    const QImage imageB = QImageReader(pathB).read();
    if (imageA.isNull() || imageB.isNull())
        return 1;

    // The size the window opens at on a 1920 x 1080 screen.
    auto *window = new CompareWindow();
    window->showImages(pathA, imageA, pathB, imageB);
    window->resize(1280, 720);
    window->show();
    waitExposed(*window);
    BAImageViewerWidget *viewer = window->viewer();
    if (!window->syncCheck()->isChecked() || !viewer->isSynchronized()) {
        std::fprintf(stderr, "the panes are not in step\n");
        return 1;
    }
    GraphicsImageViewer *left = viewer->leftPane();
    GraphicsImageViewer *right = viewer->rightPane();
    QCoreApplication::processEvents();

    // One frame: the wheel step over the right pane, then both panes painted. A round is 10
    // steps in and 10 out, started from the given fit mode.
    const QPoint centre = right->viewport()->rect().center();
    const auto rounds = [&](ImageFitMode start, std::vector<double> &frames) {
        for (int r = 0; r < runs; ++r) {
            viewer->setFitMode(start);
            QCoreApplication::processEvents();
            for (int i = 0; i < 20; ++i) {
                const int delta = i < 10 ? 120 : -120;
                QWheelEvent wheel(QPointF(centre), right->viewport()->mapToGlobal(QPointF(centre)),
                                  QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QElapsedTimer timer;
                timer.start();
                QApplication::sendEvent(right->viewport(), &wheel);
                right->viewport()->repaint();
                left->viewport()->repaint();
                frames.push_back(double(timer.nsecsElapsed()) / 1e6);
                // Whatever the frame queued (a deferred update) runs between frames.
                QCoreApplication::processEvents();
                // In step at the top of each round (at the bottom of a round from the fit each
                // pane stops at its own fit scale, and the panes' widths may differ by a pixel).
                // The partner takes the scale as a float.
                if (i == 9 && std::abs(left->currentScale() / right->currentScale() - 1.0) > 1e-5) {
                    std::fprintf(stderr, "the panes fell out of step: %g %g\n",
                                 left->currentScale(), right->currentScale());
                    return false;
                }
            }
        }
        return true;
    };
    std::vector<double> fromFit;
    std::vector<double> fromOriginal;
    if (!rounds(FitWindow, fromFit) || !rounds(FitOriginal, fromOriginal))
        return 1;
    std::printf("%.3f %.3f %.3f %.3f %zu\n", percentile(fromFit, 0.5), percentile(fromFit, 0.9),
                percentile(fromOriginal, 0.5), percentile(fromOriginal, 0.9),
                fromFit.size() + fromOriginal.size());
    delete window;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvane Lumeno"));
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String("halves"))
        return writeHalves(args.at(2), args.at(3), args.at(4)) ? 0 : 1;
    if (args.size() == 3 && args.at(1) == QLatin1String("button"))
        return findButton(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("zoom")) {
        Bench::ScopedBenchSettings settings;
        return zoomFrames(qMax(1, args.at(2).toInt()));
    }
    std::fprintf(stderr, "usage: bench_compare halves <file.jpg> <left> <right> | button <page.png>"
                         " | zoom <runs>\n");
    return 2;
}
