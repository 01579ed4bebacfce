#include "viewing/compare/baimageviewerwidget.h"
#include "viewing/compare/comparewindow.h"
#include "viewing/compare/imageviewerwidget.h"
#include "widgets/iconbutton.h"

#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-4;
}

// One frame source of three colours, each frame 40 ms.
class ColourFrames : public QMovieProxy
{
public:
    QString fileName() const override { return QString(); }
    int loopCount() const override { return -1; }
    QPixmap currentPixmap() const override
    {
        QPixmap frame(20, 10);
        frame.fill(QList<QColor>{Qt::red, Qt::green, Qt::blue}.at(m_frame));
        return frame;
    }
    bool jumpToFrame(int frame) override
    {
        if (frame < 0 || frame >= 3)
            return false;
        m_frame = frame;
        return true;
    }
    int currentFrameNumber() const override { return m_frame; }
    int nextFrameDelay() const override { return 40; }
    QSize frameSize() const override { return QSize(20, 10); }
    int frameCount() const override { return 3; }
    bool isValid() const override { return true; }
    bool jumpToNextFrame() override { return jumpToFrame(m_frame + 1); }

private:
    int m_frame = 0;
};

} // namespace

// The compare window around the side-by-side viewer, and the single-pane container.
class CompareWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Title from both names, fit and 1:1 buttons acting on both panes, the box ticked for
    // images of the same size; the window deletes itself when closed and keeps no one running.
    void sameSizes()
    {
        ScopedSettings settings;
        QPointer<CompareWindow> window = new CompareWindow();
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
        window->showImages(QStringLiteral("/a/left one.png"), Fixtures::patternImage(1600, 1200),
                           QStringLiteral("/b/ríght.png"), Fixtures::patternImage(1600, 1200));
        window->resize(900, 500);
        window->show();
        QCOMPARE(window->windowTitle(), QStringLiteral("left one.png < --- > ríght.png"));
        QVERIFY(window->syncCheck()->isChecked());
        BAImageViewerWidget *viewer = window->viewer();
        QVERIFY(viewer->isSynchronized());
        QCOMPARE(viewer->leftPane()->zoomStepValue(), Settings::instance()->zoomStep());

        emit window->actualButton()->clicked();
        QVERIFY(near(viewer->leftPane()->currentScale(), 1.0));
        QVERIFY(near(viewer->rightPane()->currentScale(), 1.0));
        emit window->fitButton()->clicked();
        QVERIFY(viewer->leftPane()->currentScale() < 1.0);
        QCOMPARE(viewer->leftPane()->fitMode(), FitWindow);
        QCOMPARE(viewer->rightPane()->fitMode(), FitWindow);

        // Unticked, the panes go their own ways.
        window->syncCheck()->setChecked(false);
        QVERIFY(!viewer->isSynchronized());
        window->syncCheck()->setChecked(true);
        QVERIFY(viewer->isSynchronized());

        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window, 30000);
    }

    // The left pane shows the first picture without copying its pixels on the GUI thread, and
    // the picture stays its own: the caller's pixmap painted over afterwards leaves it as shown.
    void leftPaneSharesTheFirstPicture()
    {
        ScopedSettings settings;
        BAImageViewerWidget viewer;
        const QPixmap pattern = QPixmap::fromImage(Fixtures::patternImage(1600, 1200));
        auto first = std::make_unique<QPixmap>(pattern.copy());
        auto second = std::make_unique<QPixmap>(pattern.copy());
        const qint64 firstKey = first->cacheKey();
        const QImage firstPixels = first->toImage();
        QVERIFY(viewer.setImages(first, second));
        QVERIFY(first);
        QCOMPARE(viewer.leftPane()->shownPixmap().cacheKey(), firstKey);

        first->fill(Qt::black);
        QCOMPARE(viewer.leftPane()->shownPixmap().toImage(), firstPixels);
        QVERIFY(viewer.leftPane()->shownPixmap().cacheKey() != first->cacheKey());
    }

    // Different sizes: the box starts unticked; ticking it explains why not and unticks again.
    void differentSizes()
    {
        ScopedSettings settings;
        CompareWindow window;
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.showImages(QStringLiteral("a.png"), Fixtures::patternImage(300, 200),
                          QStringLiteral("b.png"), Fixtures::patternImage(200, 300));
        window.show();
        QVERIFY(!window.syncCheck()->isChecked());
        QString shown;
        QColor background;
        QColor text;
        QTimer answer;
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, &window, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                background = box->palette().color(box->backgroundRole());
                text = box->palette().color(QPalette::WindowText);
                box->accept();
            }
        });
        answer.start();
        window.syncCheck()->setChecked(true);
        answer.stop();
        QCOMPARE(shown, QStringLiteral("Synchronous mode only supports two images of the same size."));
        // The question keeps its own colours, not the window's dark background under dark text.
        QVERIFY2(background != QColor(0x22, 0x22, 0x22), qPrintable(background.name()));
        QVERIFY2(std::abs(background.lightness() - text.lightness()) > 100,
                 qPrintable(background.name() + QLatin1String(" behind ") + text.name()));
        QTRY_VERIFY_WITH_TIMEOUT(!window.syncCheck()->isChecked(), 30000);
        QVERIFY(!window.viewer()->isSynchronized());
    }

    // The zoom step of both panes follows the setting.
    void zoomStepFollowsTheSetting()
    {
        ScopedSettings settings;
        CompareWindow window;
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        settings->setZoomStep(0.1);
        emit settings->settingsChanged();
        QVERIFY(near(window.viewer()->leftPane()->zoomStepValue(), 0.1));
        QVERIFY(near(window.viewer()->rightPane()->zoomStepValue(), 0.1));
    }

    // The start-up registration makes the animation-source pointer known by name.
    void movieProxyTypeIsRegistered()
    {
        const int id = ImageViewerWidget::registerMetaType();
        QVERIFY(id > 0);
        QCOMPARE(QMetaType::fromName("QMovieProxy*").id(), id);
    }

    // The single-pane container: empty input refused, fixed answers while hidden, playback
    // controls acting only on an animation source.
    void singlePane()
    {
        ImageViewerWidget pane;
        pane.resize(400, 300);
        pane.show();
        QVERIFY(!pane.showImage(std::unique_ptr<QPixmap>()));
        QVERIFY(!pane.isCursorTimerActive());
        QSignalSpy fits(&pane, &ImageViewerWidget::fitWindow);
        pane.setFitMode(FitFree);
        QCOMPARE(fits.size(), 0);
        pane.seek(1);
        pane.frameStep();

        QSignalSpy frames(&pane, &ImageViewerWidget::frameChanged);
        QVERIFY(pane.showAnimation(std::make_unique<ColourFrames>()));
        QVERIFY(pane.isCursorTimerActive());
        QVERIFY(pane.viewer()->isAnimationRunning());
        pane.frameStepBack(); // from frame 0 to the last
        QVERIFY(!pane.viewer()->isAnimationRunning());
        QCOMPARE(frames.constLast().at(0).toInt(), 2);
        pane.frameStep(); // from the last to frame 0
        QCOMPARE(frames.constLast().at(0).toInt(), 0);
        pane.seek(1);
        QCOMPARE(frames.constLast().at(0).toInt(), 1);
        QCOMPARE(frames.constLast().at(1).value<QImage>().pixelColor(5, 5), QColor(Qt::green));

        pane.hideViewer();
        QCOMPARE(pane.currentScale(), 1.0);
        QCOMPARE(pane.sourceSize(), QSize(0, 0));
        QCOMPARE(pane.imageRect(), QRect());
        QVERIFY(!pane.isDisplaying());
        QVERIFY(pane.showImage(Fixtures::patternImage(40, 30)));
        QCOMPARE(pane.sourceSize(), QSize(40, 30));
    }
};

LUMENO_TEST(CompareWindowTest)
#include "comparewindowtest.moc"
