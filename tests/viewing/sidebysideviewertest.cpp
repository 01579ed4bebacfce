#include "viewing/compare/baimageviewerwidget.h"

#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<QPixmap> pixmapOf(QSize size, Qt::GlobalColor colour = Qt::darkCyan)
{
    auto pixmap = std::make_unique<QPixmap>(size);
    pixmap->fill(colour);
    return pixmap;
}

QPoint position(const GraphicsImageViewer &pane)
{
    return QPoint(pane.horizontalPosition(), pane.verticalPosition());
}

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-4;
}

// A shown side-by-side viewer of 802 x 302 (two 400 x 300 panes) with both images.
std::unique_ptr<BAImageViewerWidget> viewerWith(QSize first, QSize second)
{
    auto viewer = std::make_unique<BAImageViewerWidget>();
    viewer->resize(803, 302);
    viewer->show();
    auto a = pixmapOf(first, Qt::darkRed);
    auto b = pixmapOf(second, Qt::darkGreen);
    viewer->setImages(a, b);
    viewer->setLeftPaneVisible(true);
    viewer->setZoomStep(0.2);
    return viewer;
}

} // namespace

// The body of the compare window: two panes kept at the same scale and place while the images
// have the same size, independent otherwise.
class SideBySideViewerTest : public QObject
{
    Q_OBJECT

private slots:
    // The first image goes left, the second right; the caller keeps its first pixmap.
    void imagesGoToTheirPanes()
    {
        auto viewer = std::make_unique<BAImageViewerWidget>();
        viewer->resize(803, 302);
        viewer->show();
        auto a = pixmapOf(QSize(100, 50));
        auto b = pixmapOf(QSize(60, 70));
        std::unique_ptr<QPixmap> none;
        QVERIFY(!viewer->setImages(a, none));
        QVERIFY(!viewer->leftPane()->isDisplaying() && !viewer->rightPane()->isDisplaying());
        QVERIFY(!viewer->sameSizeImages());
        QVERIFY(viewer->setImages(a, b));
        QVERIFY(a);
        QVERIFY(!b);
        QCOMPARE(viewer->leftPane()->sourceSize(), QSize(100, 50));
        QCOMPARE(viewer->rightPane()->sourceSize(), QSize(60, 70));
        QVERIFY(!viewer->isSynchronized());
    }

    // Same sizes: zooming or dragging either pane takes the other along.
    void sameSizesMoveTogether()
    {
        auto viewer = viewerWith(QSize(1600, 1200), QSize(1600, 1200));
        QVERIFY(viewer->isSynchronized());
        QVERIFY(viewer->sameSizeImages());
        GraphicsImageViewer *left = viewer->leftPane();
        GraphicsImageViewer *right = viewer->rightPane();
        QCOMPARE(left->size(), right->size());

        left->zoomIn();
        left->zoomIn();
        QVERIFY(near(right->currentScale(), left->currentScale()));
        QCOMPARE(position(*right), position(*left));
        QCOMPARE(right->imageRect(), left->imageRect());

        // A drag in the left pane.
        QWidget *area = left->viewport();
        WidgetInput::press(area, QPointF(200, 150));
        WidgetInput::move(area, QPointF(190, 140));
        WidgetInput::move(area, QPointF(120, 100));
        WidgetInput::release(area, QPointF(120, 100));
        QVERIFY(position(*left) != QPoint());
        QCOMPARE(position(*right), position(*left));
        QCOMPARE(right->imageRect(), left->imageRect());

        // The wheel over the right pane.
        WidgetInput::wheel(right->viewport(), QPoint(300, 200), 120);
        QVERIFY(near(left->currentScale(), right->currentScale()));
        QCOMPARE(position(*left), position(*right));
        // The same positions show the same part of both pictures.
        QCOMPARE(left->imageRect(), right->imageRect());

        // 1:1 for both.
        viewer->setFitMode(FitOriginal);
        QVERIFY(near(left->currentScale(), 1.0) && near(right->currentScale(), 1.0));
        viewer->setFitMode(FitFree);
        QVERIFY(near(left->currentScale(), 1.0) && near(right->currentScale(), 1.0));
        viewer->setFitMode(FitWindow);
        QVERIFY(near(left->currentScale(), right->currentScale()));
    }

    // Different sizes: no synchronisation, even when asked for; each pane moves alone.
    void differentSizesStayIndependent()
    {
        auto viewer = viewerWith(QSize(1600, 1200), QSize(1200, 1600));
        QVERIFY(!viewer->isSynchronized());
        viewer->setSynchronized(true);
        QVERIFY(!viewer->isSynchronized());
        GraphicsImageViewer *left = viewer->leftPane();
        GraphicsImageViewer *right = viewer->rightPane();
        const double rightScale = right->currentScale();
        const QPoint rightPlace = position(*right);
        left->zoomIn();
        left->zoomIn();
        left->setScrollPosition(left->horizontalPosition() + 40, left->verticalPosition() + 30);
        QVERIFY(near(right->currentScale(), rightScale));
        QCOMPARE(position(*right), rightPlace);
    }

    // Turned on again after the panes drifted apart: the right pane jumps to the left one.
    void resynchronisingFollowsTheLeftPane()
    {
        auto viewer = viewerWith(QSize(1600, 1200), QSize(1600, 1200));
        viewer->setSynchronized(false);
        GraphicsImageViewer *left = viewer->leftPane();
        GraphicsImageViewer *right = viewer->rightPane();
        left->zoomIn();
        left->zoomIn();
        left->setScrollPosition(left->horizontalPosition() + 40, left->verticalPosition() + 30);
        QVERIFY(!near(right->currentScale(), left->currentScale()));
        viewer->setSynchronized(true);
        QVERIFY(near(right->currentScale(), left->currentScale()));
        QCOMPARE(position(*right), position(*left));
        right->zoomOut();
        QVERIFY(near(right->currentScale(), left->currentScale()));
    }

    // While the viewer is hidden nothing is coupled or passed on.
    void hiddenViewerCouplesNothing()
    {
        auto viewer = viewerWith(QSize(1600, 1200), QSize(1600, 1200));
        viewer->hide();
        QSignalSpy scales(viewer.get(), &BAImageViewerWidget::scaleChanged);
        const double before = viewer->rightPane()->currentScale();
        viewer->leftPane()->zoomIn();
        QVERIFY(near(viewer->rightPane()->currentScale(), before));
        QCOMPARE(scales.size(), 0);
    }
};

LUMENO_TEST(SideBySideViewerTest)
#include "sidebysideviewertest.moc"
