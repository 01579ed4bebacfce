#include "viewing/compare/graphicsimageviewer.h"

#include "common/deadlines.h"
#include "common/fixtures.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

constexpr QSize paneSize(400, 300);

std::unique_ptr<QPixmap> pixmapOf(QSize size)
{
    auto pixmap = std::make_unique<QPixmap>(size);
    pixmap->fill(Qt::darkCyan);
    return pixmap;
}

// A shown pane of paneSize with the image of the given size.
std::unique_ptr<GraphicsImageViewer> paneWith(QSize image, bool expand = false)
{
    auto pane = std::make_unique<GraphicsImageViewer>();
    pane->resize(paneSize);
    pane->show();
    pane->setExpandImage(expand);
    pane->setZoomStep(0.2);
    pane->showImage(pixmapOf(image));
    return pane;
}

QPoint position(const GraphicsImageViewer &pane)
{
    return QPoint(pane.horizontalPosition(), pane.verticalPosition());
}

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-4;
}

} // namespace

// The compare window's image pane: fitting, zoom steps and limits, the zoom and view locks, and
// what mouse drags and the wheel do.
class GraphicsImageViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void fitWindow_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<bool>("expand");
        QTest::addColumn<double>("scale");
        QTest::newRow("larger, landscape") << QSize(800, 600) << false << 0.5;
        QTest::newRow("larger, tall") << QSize(400, 1200) << false << 0.25;
        QTest::newRow("smaller, not enlarged") << QSize(200, 100) << false << 1.0;
        QTest::newRow("smaller, enlarged") << QSize(200, 100) << true << 2.0;
        QTest::newRow("tiny, enlarged up to 4") << QSize(50, 30) << true << 4.0;
    }

    // Fitting shows the whole image centred in the pane; a small one is enlarged only when
    // asked, and never beyond 4.
    void fitWindow()
    {
        QFETCH(QSize, image);
        QFETCH(bool, expand);
        QFETCH(double, scale);
        auto pane = paneWith(image, expand);
        QCOMPARE(pane->fitMode(), FitWindow);
        QVERIFY2(near(pane->currentScale(), scale), qPrintable(QString::number(pane->currentScale())));
        const QRect shown = pane->imageRect();
        QVERIFY(std::abs(shown.center().x() - paneSize.width() / 2) <= 1);
        QVERIFY(std::abs(shown.center().y() - paneSize.height() / 2) <= 1);
        QVERIFY(shown.width() <= paneSize.width() + 1 && shown.height() <= paneSize.height() + 1);
    }

    // Fit width on an image taller than the pane shows its top edge; 1:1 shows scale 1.0.
    void fitWidthAndOriginal()
    {
        auto pane = paneWith(QSize(400, 1200));
        pane->setFitWidth();
        QCOMPARE(pane->fitMode(), FitWidth);
        QVERIFY(near(pane->currentScale(), 1.0));
        QCOMPARE(pane->imageRect().top(), 0);
        pane->setFitOriginal();
        QVERIFY(near(pane->currentScale(), 1.0));
        // An image larger than the pane never shows background beside it.
        auto big = paneWith(QSize(1600, 1200));
        big->setFitOriginal();
        QVERIFY(near(big->currentScale(), 1.0));
        const QRect shown = big->imageRect();
        QVERIFY(shown.left() <= 0 && shown.top() <= 0);
        QVERIFY(shown.right() >= paneSize.width() - 1 && shown.bottom() >= paneSize.height() - 1);
    }

    // Each step multiplies by 1 +/- the zoom step about the pane centre; the scale stays within
    // the fit scale and 10; a zoom leaves the fit mode free unless it lands on the fit scale.
    void zoomSteps()
    {
        auto pane = paneWith(QSize(800, 600));
        QSignalSpy scales(pane.get(), &GraphicsImageViewer::scaleChanged);
        const QPointF centre = pane->mapToScene(QPoint(199, 149));
        pane->zoomIn();
        QVERIFY(near(pane->currentScale(), 0.6));
        QCOMPARE(pane->fitMode(), FitFree);
        QVERIFY(near(scales.constLast().at(0).toDouble(), 0.6));
        // The point under the pane centre stays there.
        const QPointF after = pane->mapToScene(QPoint(199, 149));
        QVERIFY(QLineF(centre, after).length() < 2);
        // 0.6 x 0.8 is below the fit scale: it stops there, and that is fitting again.
        pane->zoomOut();
        QVERIFY(near(pane->currentScale(), 0.5));
        QCOMPARE(pane->fitMode(), FitWindow);
        pane->zoom(100.0f);
        QVERIFY(near(pane->currentScale(), 10.0));
        pane->zoom(0.01f);
        QVERIFY(near(pane->currentScale(), pane->minimumScale()));
        QVERIFY(near(pane->minimumScale(), 0.5));
        // For an image that fits, the lower limit is 1.0.
        auto small = paneWith(QSize(100, 100));
        small->zoomOut();
        QVERIFY(near(small->currentScale(), 1.0));
    }

    // Scaling requests go out only below scale 1.0.
    void scalingRequests()
    {
        auto pane = paneWith(QSize(800, 600));
        QSignalSpy requests(pane.get(), &GraphicsImageViewer::scalingRequested);
        pane->setFitMode(FitWindow);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.constFirst().at(0).toSize(), QSize(400, 300));
        pane->setFitOriginal();
        QCOMPARE(requests.size(), 1);
    }

    // Drawn smaller than its pixels, the picture is shown through a smoothly rescaled copy, as
    // the document view shows it: a fine pattern averages out to grey instead of staying rough
    // (moire, broken lines). At 1:1, with the nearest filter, or at another scale the picture
    // itself is drawn again.
    void downscaledPictureIsDrawnFromASmoothCopy_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<float>("scale");
        QTest::newRow("fitted at a quarter") << QSize(1600, 1200) << 0.25f;
        QTest::newRow("fitted at a third") << QSize(1200, 900) << 1.0f / 3;
    }
    void downscaledPictureIsDrawnFromASmoothCopy()
    {
        QFETCH(QSize, picture);
        QFETCH(float, scale);
        auto pane = std::make_unique<GraphicsImageViewer>();
        pane->resize(paneSize);
        pane->show();
        pane->setExpandImage(false);
        pane->showImage(std::make_unique<QPixmap>(QPixmap::fromImage(Fixtures::blackAndWhiteNoise(picture))));
        pane->setFitWindow();
        QVERIFY(near(pane->currentScale(), scale));
        const QRect middle(150, 100, 100, 100);
        const auto roughness = [&pane, &middle] {
            return Fixtures::greyDeviation(pane->viewport()->grab().toImage(), middle);
        };
        QTRY_VERIFY(pane->showsRescaledCopy());
        QVERIFY2(roughness() < 45, qPrintable(QString::number(roughness())));

        // At 1:1 every pixel is drawn as it is.
        pane->setFitOriginal();
        QVERIFY(!pane->showsRescaledCopy());
        QVERIFY2(roughness() > 120, qPrintable(QString::number(roughness())));
        // Fitted again, the copy comes back; the nearest filter shows the pixels themselves.
        pane->setFitWindow();
        QTRY_VERIFY(pane->showsRescaledCopy());
        pane->setFilterNearest();
        QVERIFY(!pane->showsRescaledCopy());
        QVERIFY2(roughness() > 100, qPrintable(QString::number(roughness())));
        pane->setFilterBilinear();
        QTRY_VERIFY(pane->showsRescaledCopy());
        // Another picture drops the copy of the last one at once.
        pane->replacePixmap(pixmapOf(picture));
        QVERIFY(!pane->showsRescaledCopy());
        QTRY_VERIFY(pane->showsRescaledCopy());
        pane->closeImage();
        QVERIFY(!pane->showsRescaledCopy());
    }

    // A locked zoom or view carries the scale (and the view's place) to the next image; the two
    // locks replace each other and need an image.
    void locks()
    {
        GraphicsImageViewer empty;
        empty.toggleLockZoom();
        QVERIFY(!empty.lockZoomEnabled());

        auto pane = paneWith(QSize(1600, 1200));
        pane->zoom(0.5f);
        pane->toggleLockZoom();
        QVERIFY(pane->lockZoomEnabled());
        pane->showImage(pixmapOf(QSize(2000, 1000)));
        QVERIFY(near(pane->currentScale(), 0.5));
        QCOMPARE(pane->fitMode(), FitFree);

        pane->toggleLockView();
        QVERIFY(pane->lockViewEnabled());
        QVERIFY(!pane->lockZoomEnabled());
        // Scrolled to the right-hand edge, the next image of the same size opens there too.
        pane->setScrollPosition(pane->horizontalPosition() + 5000, pane->verticalPosition());
        const QRect before = pane->imageRect();
        pane->showImage(pixmapOf(QSize(2000, 1000)));
        QVERIFY(near(pane->currentScale(), 0.5));
        QVERIFY(std::abs(pane->imageRect().right() - before.right()) <= 2);
        pane->toggleLockView();
        QVERIFY(!pane->lockViewEnabled());
        pane->showImage(pixmapOf(QSize(2000, 1000)));
        QCOMPARE(pane->fitMode(), FitWindow);
    }

    // A left drag moves an image larger than the pane with the pointer and stops at its edges.
    void dragScrolls()
    {
        auto pane = paneWith(QSize(1600, 1200));
        pane->setFitOriginal();
        QWidget *area = pane->viewport();
        const QPoint start = position(*pane);
        WidgetInput::press(area, QPointF(200, 150));
        WidgetInput::move(area, QPointF(190, 145));
        WidgetInput::move(area, QPointF(150, 120));
        WidgetInput::release(area, QPointF(150, 120));
        QCOMPARE(position(*pane) - start, QPoint(50, 30));
        // Far beyond the corner: the image's corner stops at the pane's corner.
        WidgetInput::press(area, QPointF(390, 290));
        WidgetInput::move(area, QPointF(380, 280));
        WidgetInput::move(area, QPointF(-3000, -3000));
        WidgetInput::release(area, QPointF(-3000, -3000));
        const QRect shown = pane->imageRect();
        QVERIFY2(std::abs(shown.right() - (paneSize.width() - 1)) <= 1, qPrintable(QString::number(shown.right())));
        QVERIFY(std::abs(shown.bottom() - (paneSize.height() - 1)) <= 1);
    }

    void dragStopsAtTheEdges_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<float>("scale");
        QTest::newRow("photo at 1:1") << QSize(1600, 1200) << 1.0f;
        // Zoomed to 250000 pixels wide: beyond any fixed scene.
        QTest::newRow("panorama zoomed in") << QSize(25000, 100) << 10.0f;
    }

    // However far the picture is zoomed, a drag brings either edge flush with the pane, and no
    // further.
    void dragStopsAtTheEdges()
    {
        QFETCH(QSize, image);
        QFETCH(float, scale);
        auto pane = paneWith(image);
        pane->zoom(scale);
        QVERIFY(near(pane->currentScale(), scale));
        QWidget *area = pane->viewport();
        const auto drag = [area](int dx, int times) {
            WidgetInput::press(area, QPointF(200, 150));
            for (int i = 1; i <= times; ++i)
                WidgetInput::move(area, QPointF(200 + dx * i, 150));
            WidgetInput::release(area, QPointF(200 + dx * times, 150));
        };
        drag(300, 1000);
        QCOMPARE(pane->imageRect().left(), 0);
        drag(-300, 1000);
        QVERIFY2(std::abs(pane->imageRect().right() - paneSize.width()) <= 1,
                 qPrintable(QString::number(pane->imageRect().right())));
    }

    // A left drag of an image shown whole becomes a drag-out after 10 pixels and never scrolls.
    void dragOutOfAFittingImage()
    {
        auto pane = paneWith(QSize(800, 600));
        QSignalSpy out(pane.get(), &GraphicsImageViewer::draggedOut);
        QWidget *area = pane->viewport();
        const QPoint start = position(*pane);
        WidgetInput::press(area, QPointF(200, 150));
        WidgetInput::move(area, QPointF(205, 150));
        WidgetInput::move(area, QPointF(200 + pane->dragOutThreshold(), 150));
        QCOMPARE(out.size(), 0);
        WidgetInput::move(area, QPointF(200 + pane->dragOutThreshold() + 1, 150));
        QCOMPARE(out.size(), 1);
        WidgetInput::release(area, QPointF(211, 150));
        QCOMPARE(position(*pane), start);
    }

    // A right drag of 100 pixels upwards multiplies the scale by 1.3.
    void rightDragZooms()
    {
        auto pane = paneWith(QSize(1600, 1200));
        const double before = pane->currentScale();
        QWidget *area = pane->viewport();
        WidgetInput::press(area, QPointF(200, 150), Qt::RightButton);
        WidgetInput::move(area, QPointF(200, 50), Qt::RightButton);
        WidgetInput::release(area, QPointF(200, 50), Qt::RightButton);
        QVERIFY2(std::abs(pane->currentScale() - before * 1.3) < 1e-3,
                 qPrintable(QString::number(pane->currentScale())));
        QCOMPARE(pane->fitMode(), FitFree);
    }

    // The wheel zooms by one step per notch and never scrolls; with input off it does nothing.
    void wheelZooms()
    {
        auto pane = paneWith(QSize(1600, 1200));
        QWidget *area = pane->viewport();
        WidgetInput::wheel(area, QPoint(200, 150), 120);
        QVERIFY(near(pane->currentScale(), 0.25 * 1.2));
        WidgetInput::wheel(area, QPoint(200, 150), 120);
        WidgetInput::wheel(area, QPoint(200, 150), -120);
        const double scale = 0.25 * 1.2 * 1.2 * 0.8;
        QVERIFY(near(pane->currentScale(), scale));
        pane->setInteractionEnabled(false);
        WidgetInput::wheel(area, QPoint(200, 150), 120);
        QVERIFY(near(pane->currentScale(), scale));

    }

    // A scroll command glides 220 pixels; the view stays inside the image.
    void scrollCommands()
    {
        auto pane = paneWith(QSize(1600, 1200));
        pane->setFitOriginal();
        const QPoint start = position(*pane);
        pane->scrollRight();
        QTRY_COMPARE_WITH_TIMEOUT(position(*pane).x() - start.x(), 220, 30000);
        pane->scrollDown();
        QTRY_COMPARE_WITH_TIMEOUT(position(*pane).y() - start.y(), 220, 30000);
        QCOMPARE(position(*pane).x() - start.x(), 220);
    }

    // Closing leaves an empty pane that reports no image.
    void closeImage()
    {
        auto pane = paneWith(QSize(800, 600));
        QVERIFY(pane->isDisplaying());
        QCOMPARE(pane->sourceSize(), QSize(800, 600));
        pane->closeImage();
        QVERIFY(!pane->isDisplaying());
        QCOMPARE(pane->sourceSize(), QSize());
        QVERIFY(near(pane->currentScale(), 1.0));
    }
};

LUMENO_TEST(GraphicsImageViewerTest)
#include "graphicsimageviewertest.moc"
