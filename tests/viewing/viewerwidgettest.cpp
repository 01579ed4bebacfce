#include "core/actionmanager.h"
#include "video/videocontrols.h"
#include "video/videocontrolsproxywrapper.h"
#include "viewing/contextmenu.h"
#include "viewing/documentwidget.h"
#include "viewing/imageviewerv2.h"
#include "viewing/mainpanel.h"
#include "viewing/navpanel.h"
#include "viewing/pdfviewer.h"
#include "viewing/viewerwidget.h"
#include "viewing/zoomindicatoroverlay.h"
#include "viewing/zoomindicatoroverlayholder.h"
#include "widgets/actionbutton.h"
#include "widgets/contextmenuitem.h"
#include "widgets/qdoubleslider.h"
#include "widgets/parentowneddeleter.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"
#include "fakevideoplayer.h"
#include "pdffixtures.h"

#include <QCursor>
#include <QMovie>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How long a PDF may take to be read and checked on a loaded machine.
constexpr int kPdfDeadlineMs = 60000;

void settle()
{
    for (int round = 0; round < 10; ++round)
        QCoreApplication::sendPostedEvents();
}

// The document view with a recording video player and its links made countable.
class ProbeView : public ViewerWidget
{
public:
    ProbeView()
        : ViewerWidget([this]() -> VideoPlayerWidgetProtocol * { return player = new FakeVideoPlayer; }, nullptr)
    {
        resize(1000, 600);
        pdfViewer()->setPasswordPrompt([this](QWidget *) -> std::optional<QString> {
            ++prompts;
            return std::nullopt;
        });
        pdfViewer()->setWarningPresenter([](QWidget *, const QString &) {});
    }
    // How many receivers the view's own signal has.
    int links(const char *signal) const { return receivers(signal); }
    bool tabMovesFocus() { return focusNextPrevChild(true); }

    FakeVideoPlayer *player = nullptr;
    int prompts = 0;
};

enum class Kind { Image, Animation, Video, Pdf };

} // namespace

Q_DECLARE_METATYPE(Kind)

class ViewerWidgetTest : public QObject
{
    Q_OBJECT

    ScopedSettings m_settings;
    QTemporaryDir m_dir;
    QString m_gif;
    QString m_pdf;
    QString m_lockedPdf;
    QString m_video;

    bool show(ProbeView &view, Kind kind, const QString &pdf = QString())
    {
        switch (kind) {
        case Kind::Image:
            return view.showImage(std::make_unique<QPixmap>(QPixmap::fromImage(Fixtures::patternImage(300, 200))));
        case Kind::Animation:
            return view.showAnimation(std::make_unique<QMovie>(m_gif));
        case Kind::Video:
            return view.showVideo(m_video);
        case Kind::Pdf:
            return view.showPdf(pdf.isEmpty() ? m_pdf : pdf);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        REQUIRE_TOOL(QStringLiteral("convert"));
        REQUIRE_TOOL(QStringLiteral("qpdf"));
        m_gif = m_dir.filePath(QStringLiteral("anim.gif"));
        m_pdf = m_dir.filePath(QStringLiteral("doc.pdf"));
        m_lockedPdf = m_dir.filePath(QStringLiteral("locked.pdf"));
        m_video = m_dir.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(Fixtures::makeGif(m_gif, QSize(64, 48), {"red", "green", "blue"}));
        QVERIFY(PdfFixtures::writePlain(m_pdf));
        QVERIFY(PdfFixtures::writeLocked(m_lockedPdf, QStringLiteral("secret")));
    }

    void init() { ActionManager::init()->resetDefaults(); }

    void switchingMatrix_data()
    {
        QTest::addColumn<Kind>("from");
        QTest::addColumn<Kind>("to");
        const QList<QPair<Kind, const char *>> kinds{
            {Kind::Image, "image"}, {Kind::Animation, "animation"}, {Kind::Video, "video"}, {Kind::Pdf, "pdf"}};
        for (const auto &from : kinds) {
            for (const auto &to : kinds)
                QTest::addRow("%s then %s", from.second, to.second) << from.first << to.first;
        }
    }

    void switchingMatrix()
    {
        QFETCH(Kind, from);
        QFETCH(Kind, to);
        ProbeView view;
        view.show();
        QVERIFY(show(view, from));
        settle();
        QVERIFY(show(view, to));
        settle();

        const bool image = to == Kind::Image || to == Kind::Animation;
        const bool video = to == Kind::Video;
        const bool pdf = to == Kind::Pdf;
        const ActiveViewer expected = image ? ActiveViewer::Image : video ? ActiveViewer::Video : ActiveViewer::Pdf;
        QCOMPARE(view.activeViewer(), expected);
        QCOMPARE(view.imageViewer()->isVisibleTo(&view), image);
        QCOMPARE(view.videoPlayer()->isVisibleTo(&view), video);
        QCOMPARE(view.pdfViewer()->isVisibleTo(&view), pdf);

        // Each command reaches each of its receivers once, however the views were switched.
        QCOMPARE(view.links(SIGNAL(zoomIn())), 1);
        QCOMPARE(view.links(SIGNAL(fitWidth())), 1);
        QCOMPARE(view.links(SIGNAL(fitWindow())), pdf ? 2 : 1);
        QCOMPARE(view.links(SIGNAL(fitOriginal())), pdf ? 2 : 1);
        QCOMPARE(view.links(SIGNAL(toggleLockZoom())), 1);

        // Reports of the image viewer arrive once; the end of an animation only while it shows.
        QSignalSpy scaling(&view, &ViewerWidget::scalingRequested);
        QSignalSpy finished(&view, &ViewerWidget::playbackFinished);
        QSignalSpy dragged(&view, &ViewerWidget::draggedOut);
        emit view.imageViewer()->scalingRequested(QSize(10, 10), FilterBilinear);
        emit view.imageViewer()->playbackFinished();
        emit view.imageViewer()->draggedOut();
        QCOMPARE(scaling.count(), 1);
        QCOMPARE(finished.count(), image ? 1 : 0);
        QCOMPARE(dragged.count(), 1);

        if (pdf) {
            // Read and checked in the background first.
            QTRY_VERIFY_WITH_TIMEOUT(view.pdfViewer()->document(), kPdfDeadlineMs);
            view.pdfViewer()->fitToActualSize();
            emit view.fitWindow();
            QCOMPARE(view.pdfViewer()->zoomMode(), QPdfView::ZoomMode::FitInView);
            emit view.fitOriginal();
            QCOMPARE(view.pdfViewer()->zoomMode(), QPdfView::ZoomMode::Custom);
        } else {
            QVERIFY(view.pdfViewer()->document() == nullptr);
        }
        if (from == Kind::Video && !video)
            QVERIFY(view.player->calls.contains(QStringLiteral("stop")));

        // Probes last, as they cut the links: the control bar follows the active player only.
        VideoControlsProxyWrapper *controls = view.videoControls();
        QCOMPARE(disconnect(view.videoPlayer(), &VideoPlayerInitProxy::durationChanged, controls, nullptr), video);
        QCOMPARE(disconnect(view.imageViewer(), &ImageViewerV2::frameChanged, controls, nullptr), image);
    }

    // Stopping and starting playback (the page switch does both) pauses the video and resumes
    // it where it was: the player's stop would unload the file. Closing the document unloads it.
    void playbackPausesRatherThanUnloadsTheVideo()
    {
        ProbeView view;
        view.show();
        QVERIFY(show(view, Kind::Video));
        settle();
        QVERIFY(view.player);
        view.player->calls.clear();
        view.stopPlayback();
        view.startPlayback();
        QCOMPARE(view.player->calls, QStringList({QStringLiteral("setPaused 1"), QStringLiteral("setPaused 0")}));
        view.closeImage();
        QVERIFY(view.player->calls.contains(QStringLiteral("stop")));
    }

    // A document shown right after a PDF wins: the PDF is never opened, and a locked one never
    // asks for its password over the next document.
    void pdfReplacedAtOnceNeverOpens_data()
    {
        QTest::addColumn<Kind>("next");
        QTest::newRow("image") << Kind::Image;
        QTest::newRow("animation") << Kind::Animation;
        QTest::newRow("video") << Kind::Video;
        QTest::newRow("another pdf") << Kind::Pdf;
    }

    void pdfReplacedAtOnceNeverOpens()
    {
        QFETCH(Kind, next);
        ProbeView view;
        view.show();
        QVERIFY(show(view, Kind::Pdf, m_lockedPdf));
        QVERIFY(show(view, next));
        settle();
        QCOMPARE(view.prompts, 0);
        if (next == Kind::Pdf) {
            QCOMPARE(view.pdfViewer()->path(), m_pdf);
            QTRY_VERIFY_WITH_TIMEOUT(view.pdfViewer()->document(), kPdfDeadlineMs);
            QCOMPARE(view.pdfViewer()->document()->status(), QPdfDocument::Status::Ready);
        } else {
            QVERIFY(view.pdfViewer()->document() == nullptr);
        }

        // Closing the document before the event loop runs leaves the PDF unopened as well.
        QVERIFY(show(view, Kind::Pdf, m_lockedPdf));
        view.closeImage();
        settle();
        QCOMPARE(view.prompts, 0);
        // Shown and left alone, a locked PDF asks once.
        QVERIFY(show(view, Kind::Pdf, m_lockedPdf));
        QTRY_COMPARE_WITH_TIMEOUT(view.prompts, 1, kPdfDeadlineMs);
        settle();
        QCOMPARE(view.prompts, 1);
    }

    void refusedDocuments()
    {
        ProbeView view;
        QVERIFY(show(view, Kind::Image));
        QVERIFY(!view.showImage(nullptr));
        QVERIFY(!view.showImage(std::make_unique<QPixmap>()));
        QVERIFY(!view.showAnimation(nullptr));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("animation")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("animation")));
        QVERIFY(!view.showAnimation(std::make_unique<QMovie>(m_dir.filePath(QStringLiteral("missing.gif")))));
        QVERIFY(view.mainPanel()->button(QStringLiteral("crop"))->isHidden());
        QVERIFY(view.mainPanel()->zoomSlider()->isHidden());
    }

    // The crop tool switches interaction off and on; the view's commands must neither reach the
    // viewer while it is off nor pile up when it comes back.
    void interactionOffAndOn()
    {
        ProbeView view;
        view.show();
        QVERIFY(show(view, Kind::Image));
        settle();
        const bool lockedBefore = view.lockZoomEnabled();
        for (int round = 0; round < 2; ++round) {
            view.disableInteraction();
            view.disableInteraction();
            QVERIFY(!view.interactionEnabled());
            const float scale = view.currentScale();
            emit view.zoomIn();
            emit view.fitOriginal();
            QCOMPARE(view.currentScale(), scale);
            view.showContextMenu(view.mapToGlobal(QPoint(10, 10)));
            QVERIFY(!view.contextMenu() || !view.contextMenu()->isVisible());
            QVERIFY(view.imageViewer()->testAttribute(Qt::WA_TransparentForMouseEvents));
            view.enableInteraction();
            view.enableInteraction();
            QVERIFY(!view.imageViewer()->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        QCOMPARE(view.links(SIGNAL(zoomIn())), 1);
        QCOMPARE(view.links(SIGNAL(fitWindow())), 1);
        emit view.toggleLockZoom();
        QCOMPARE(view.lockZoomEnabled(), !lockedBefore);
        // The lock still works with interaction off.
        view.disableInteraction();
        emit view.toggleLockZoom();
        QCOMPARE(view.lockZoomEnabled(), lockedBefore);
        view.enableInteraction();
        // Back on, a zoom step reaches the viewer.
        const float scale = view.currentScale();
        emit view.zoomIn();
        QVERIFY(view.currentScale() > scale);
    }

    void contextMenuRules_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("opens");
        QTest::newRow("image") << Kind::Image << true;
        QTest::newRow("animation") << Kind::Animation << true;
        QTest::newRow("video") << Kind::Video << false;
        QTest::newRow("pdf") << Kind::Pdf << false;
    }

    void contextMenuRules()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, opens);
        ProbeView view;
        view.show();
        QVERIFY(show(view, kind));
        settle();
        const QPoint at = view.mapToGlobal(QPoint(20, 20));
        view.showContextMenu(at);
        QCOMPARE(view.contextMenu() && view.contextMenu()->isVisible(), opens);
        if (!opens)
            return;
        // A second request closes it; so does a press on the view.
        view.showContextMenu(at);
        QVERIFY(!view.contextMenu()->isVisible());
        view.showContextMenu(at);
        WidgetInput::press(&view, QPointF(30, 30));
        QVERIFY(!view.contextMenu()->isVisible());
        // Without a displayed image only the rows that need none can be used.
        view.closeImage();
        view.showContextMenu(at);
        QVERIFY(view.contextMenu()->isVisible());
        QVERIFY(!view.contextMenu()->findChild<ContextMenuItem *>(QStringLiteral("rotateLeft"))->isEnabled());
        QVERIFY(view.contextMenu()->findChild<ContextMenuItem *>(QStringLiteral("open"))->isEnabled());
        view.hide();
        QVERIFY(!view.contextMenu()->isVisible());
    }

    // Pointer moves over a 1000 x 600 view. Each move is "x,y" or "x,y+" (a button held);
    // the result lists the hover widgets visible after the last move.
    void hoverRules_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("visible");
        const Kind still = Kind::Image;
        QTest::newRow("bottom strip opens the main panel") << still << QStringList{"500,590"} << "main";
        QTest::newRow("leaving it closes it") << still << QStringList{"500,590", "500,300"} << "";
        QTest::newRow("within 8 pixels it stays") << still << QStringList{"500,590", "500,515"} << "main";
        QTest::newRow("left edge") << still << QStringList{"125,300"} << "left";
        QTest::newRow("right edge") << still << QStringList{"875,300"} << "right";
        QTest::newRow("left edge, then away") << still << QStringList{"125,300", "300,300"} << "";
        QTest::newRow("press on the panel area blocks panels")
            << still << QStringList{"500,590+", "500,585", "50,585"} << "";
        QTest::newRow("blocked until the pointer leaves the area")
            << still << QStringList{"500,590+", "500,300", "500,590"} << "main";
        QTest::newRow("still image: no control bar") << still << QStringList{"500,450"} << "";
        QTest::newRow("animation: control bar in the lowest rows")
            << Kind::Animation << QStringList{"500,440"} << "controls";
        QTest::newRow("animation: control bar hides above them")
            << Kind::Animation << QStringList{"500,440", "500,439"} << "";
        QTest::newRow("video: control bar") << Kind::Video << QStringList{"500,450"} << "controls";
        QTest::newRow("pdf: no control bar") << Kind::Pdf << QStringList{"500,450"} << "";
    }

    void hoverRules()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, moves);
        QFETCH(QString, visible);
        ProbeView view;
        view.show();
        QVERIFY(show(view, kind));
        settle();
        for (QString move : std::as_const(moves)) {
            const bool held = move.endsWith(QLatin1Char('+'));
            move.remove(QLatin1Char('+'));
            const QStringList xy = move.split(QLatin1Char(','));
            const QPointF pos(xy.at(0).toInt(), xy.at(1).toInt());
            WidgetInput::mouse(&view, QEvent::MouseMove, held ? Qt::LeftButton : Qt::NoButton, pos);
        }
        QStringList shown;
        if (view.mainPanel()->isVisible())
            shown << QStringLiteral("main");
        if (view.navPanelLeft()->isVisible())
            shown << QStringLiteral("left");
        if (view.navPanelRight()->isVisible())
            shown << QStringLiteral("right");
        if (view.videoControls()->controls() && view.videoControls()->controls()->isVisible())
            shown << QStringLiteral("controls");
        QCOMPARE(shown.join(QLatin1Char(' ')), visible);
    }

    void panelButtonsFollowDocument_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<bool>("fit");
        QTest::newRow("image") << Kind::Image << true << false;
        QTest::newRow("animation") << Kind::Animation << false << false;
        QTest::newRow("video") << Kind::Video << false << false;
        QTest::newRow("pdf") << Kind::Pdf << false << true;
    }

    void panelButtonsFollowDocument()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, crop);
        QFETCH(bool, fit);
        ProbeView view;
        QVERIFY(show(view, kind));
        MainPanel *panel = view.mainPanel();
        QCOMPARE(panel->button(QStringLiteral("crop"))->isVisibleTo(panel), crop);
        QCOMPARE(panel->button(QStringLiteral("fitWindow"))->isVisibleTo(panel), fit);
    }

    void keys_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("playerPauses"); // else the key's action runs
        QTest::newRow("space in a video") << Kind::Video << true;
        QTest::newRow("space on an image") << Kind::Image << false;
        QTest::newRow("space on a pdf") << Kind::Pdf << false;
    }

    void keys()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, playerPauses);
        ActionManager *actions = ActionManager::init();
        actions->removeShortcut(QStringLiteral("Space"));
        actions->addShortcut(QStringLiteral("Space"), QStringLiteral("flipH"));
        QSignalSpy ran(actions, &ActionManager::flipH);
        ProbeView view;
        view.show();
        QVERIFY(show(view, Kind::Video)); // the player exists in every row
        QVERIFY(show(view, kind));
        view.player->calls.clear();
        QVERIFY(WidgetInput::key(&view, Qt::Key_Space, Qt::NoModifier, 65, QStringLiteral(" ")));
        QCOMPARE(view.player->calls.contains(QStringLiteral("pauseResume")), playerPauses);
        QCOMPARE(ran.count(), playerPauses ? 0 : 1);
        // Tab does not move the focus away from the view.
        QVERIFY(!view.tabMovesFocus());
    }

    // A PDF scrolls with the keys of a page instead of zooming or stepping to another file.
    void pdfScrollsWithKeys()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("three-pages.pdf"));
        QVERIFY(PdfFixtures::writePlain(pdf, 3));
        ActionManager *actions = ActionManager::init();
        QSignalSpy first(actions, &ActionManager::jumpToFirst);
        QSignalSpy last(actions, &ActionManager::jumpToLast);
        QSignalSpy in(actions, &ActionManager::zoomIn);
        QSignalSpy out(actions, &ActionManager::zoomOut);
        ProbeView view;
        view.show();
        QVERIFY(show(view, Kind::Pdf, pdf));
        PdfViewer *viewer = view.pdfViewer();
        QTRY_VERIFY_WITH_TIMEOUT(viewer->document()
                                     && viewer->document()->status() == QPdfDocument::Status::Ready,
                                 kPdfDeadlineMs);
        settle();
        QScrollBar *bar = viewer->verticalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kPdfDeadlineMs);
        // XKB keycodes of the keys, as X11 sends them.
        auto press = [&view](int key, quint32 code) {
            return WidgetInput::key(&view, key, Qt::NoModifier, code);
        };
        QVERIFY(press(Qt::Key_Down, 116));
        const int afterDown = bar->value();
        QVERIFY(afterDown > 0);
        QVERIFY(press(Qt::Key_PageDown, 117));
        QVERIFY(bar->value() > afterDown);
        QVERIFY(press(Qt::Key_Up, 111));
        QVERIFY(bar->value() < bar->maximum());
        QVERIFY(press(Qt::Key_End, 115));
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(press(Qt::Key_PageUp, 112));
        QVERIFY(bar->value() < bar->maximum());
        QVERIFY(press(Qt::Key_Home, 110));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(first.count(), 0);
        QCOMPARE(last.count(), 0);
        QCOMPARE(in.count(), 0);
        QCOMPARE(out.count(), 0);

        // On a picture the same keys keep their commands.
        QVERIFY(show(view, Kind::Image));
        QVERIFY(press(Qt::Key_Home, 110));
        QCOMPARE(first.count(), 1);
    }

    // Every scale report flashes the zoom indicator and moves the zoom slider, except that the
    // indicator stays away while interaction is off.
    void scaleFeedback_data()
    {
        QTest::addColumn<bool>("interaction");
        QTest::addColumn<double>("scale");
        QTest::newRow("zoomed") << true << 2.5;
        QTest::newRow("at 100 %") << true << 1.0;
        QTest::newRow("interaction off") << false << 2.5;
    }

    void scaleFeedback()
    {
        QFETCH(bool, interaction);
        QFETCH(double, scale);
        ProbeView view;
        view.show();
        QVERIFY(show(view, Kind::Image));
        view.mainPanel()->onScaleRangeChanged(0.1, 10.0);
        if (!interaction)
            view.disableInteraction();
        emit view.imageViewer()->scaleChanged(scale);
        QWidget *indicator = view.zoomIndicator()->overlay();
        QCOMPARE(indicator && indicator->isVisible(), interaction);
        QCOMPARE(view.mainPanel()->zoomSlider()->value(), scale);
    }

    // Whatever the slider missed while the panel was hidden, it shows the viewer's scale when
    // the panel comes up: after a resize gave the viewer a new scale range (which moves the
    // slider to the range's minimum), and after a zoom while the view was not on screen (whose
    // report the view drops).
    void zoomSliderShowsTheScaleWhenThePanelComesUp_data()
    {
        QTest::addColumn<QString>("missed");
        QTest::addColumn<bool>("hover"); // else shown for a while
        QTest::newRow("new range, hover") << "range" << true;
        QTest::newRow("new range, shown for a while") << "range" << false;
        QTest::newRow("zoomed while hidden, hover") << "hidden" << true;
    }

    void zoomSliderShowsTheScaleWhenThePanelComesUp()
    {
        QFETCH(QString, missed);
        QFETCH(bool, hover);
        ProbeView view;
        view.show();
        QVERIFY(show(view, Kind::Image));
        settle();
        ImageViewerV2 *viewer = view.imageViewer();
        QDoubleSlider *slider = view.mainPanel()->zoomSlider();
        if (missed == QLatin1String("range")) {
            viewer->zoom(2.5f);
            QCOMPARE(slider->value(), 2.5);
            view.resize(900, 550);
            settle();
        } else {
            view.hide();
            viewer->zoom(2.5f);
            view.show();
            settle();
        }
        QCOMPARE(viewer->currentScale(), 2.5f);
        QVERIFY(!view.mainPanel()->isVisible());
        if (hover)
            WidgetInput::mouse(&view, QEvent::MouseMove, Qt::NoButton, QPointF(view.width() / 2, view.height() - 10));
        else
            view.showPanelTimed(60000);
        QVERIFY(view.mainPanel()->isVisible());
        QCOMPARE(slider->value(), 2.5);
    }

    // The seek bar's positions are the animation's frames: a position that is no frame (one
    // past the last, or before the first) leaves the animation playing; a frame stops it there.
    void seekingAnAnimation_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<bool>("stops");
        QTest::newRow("last frame") << 2 << true;
        QTest::newRow("first frame") << 0 << true;
        QTest::newRow("one past the last") << 3 << false;
        QTest::newRow("before the first") << -1 << false;
    }

    void seekingAnAnimation()
    {
        QFETCH(int, pos);
        QFETCH(bool, stops);
        ProbeView view;
        view.show();
        QVERIFY(show(view, Kind::Animation));
        QSignalSpy paused(view.imageViewer(), &ImageViewerV2::animationPaused);
        QSignalSpy frames(view.imageViewer(), &ImageViewerV2::frameChanged);
        view.seek(pos);
        QCOMPARE(paused.count(), stops ? 1 : 0);
        if (stops) {
            QCOMPARE(paused.first().first().toBool(), true);
            // Frame 0 is the one shown already: no new frame, but still stopped there.
            QCOMPARE(frames.isEmpty() ? 0 : frames.last().first().toInt(), pos);
        } else {
            QVERIFY(frames.isEmpty());
        }
    }

    // Entering the view over the panel's strip opens the panel, unless the crop tool is open.
    void enteringOverThePanel_data()
    {
        QTest::addColumn<bool>("interaction");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("opens");
        QTest::newRow("over the strip") << true << QPoint(500, 590) << true;
        QTest::newRow("above it") << true << QPoint(500, 300) << false;
        QTest::newRow("crop tool open") << false << QPoint(500, 590) << false;
    }

    void enteringOverThePanel()
    {
        QFETCH(bool, interaction);
        QFETCH(QPoint, at);
        QFETCH(bool, opens);
        ProbeView view;
        view.show();
        QVERIFY(show(view, Kind::Image));
        if (!interaction)
            view.disableInteraction();
        QCursor::setPos(view.mapToGlobal(at));
        const QPointF local(at);
        QEnterEvent enter(local, local, QPointF(view.mapToGlobal(at)));
        QCoreApplication::sendEvent(&view, &enter);
        QCOMPARE(view.mainPanel()->isVisible(), opens);
    }

    void panelShownForAWhile()
    {
        ProbeView view;
        view.show();
        QVERIFY(show(view, Kind::Image));
        QCursor::setPos(view.mapToGlobal(QPoint(500, 100)));
        view.showPanelTimed(1);
        QVERIFY(view.mainPanel()->isVisible());
        // While the timer runs, moves away from the panel leave it up.
        WidgetInput::mouse(&view, QEvent::MouseMove, Qt::NoButton, QPointF(500, 100));
        QVERIFY(view.mainPanel()->isVisible());
        QTRY_VERIFY(!view.mainPanel()->isVisible());
    }

    // The view goes with everything it made alive: menu open, panel timer running, control bar
    // and zoom indicator created, a player made and a PDF open. Under ASan a second delete or a
    // call into a half-destroyed view fails here.
    void destroyedWithEveryMemberAlive()
    {
        auto view = std::make_unique<ProbeView>();
        view->show();
        QVERIFY(show(*view, Kind::Video));
        view->videoControls()->show();
        QVERIFY(show(*view, Kind::Pdf));
        settle();
        QVERIFY(show(*view, Kind::Animation));
        view->showContextMenu(view->mapToGlobal(QPoint(5, 5)));
        QVERIFY(view->contextMenu()->isVisible());
        view->showPanelTimed(2000);
        emit view->zoomIn();
        view->videoControls()->show();
        QVERIFY(view->videoControls()->controls());
        QPointer<QWidget> menu = view->contextMenu();
        QPointer<QWidget> controls = view->videoControls()->controls();
        view.reset();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(menu.isNull());
        QVERIFY(controls.isNull());
    }

    // The page holds the view through a shared pointer and as its Qt child: whichever owns it,
    // the view is deleted exactly once.
    void documentPageOwnership_data()
    {
        QTest::addColumn<bool>("shareOwns");
        QTest::newRow("page owns the view") << false;
        QTest::newRow("share owns the view") << true;
    }

    void documentPageOwnership()
    {
        QFETCH(bool, shareOwns);
        auto *raw = new ProbeView;
        std::shared_ptr<ViewerWidget> share =
            shareOwns ? std::shared_ptr<ViewerWidget>(raw) : parentOwned<ViewerWidget>(raw);
        QPointer<ViewerWidget> watch = raw;
        auto page = std::make_unique<DocumentWidget>(share);
        QCOMPARE(raw->parentWidget(), page.get());
        QCOMPARE(page->viewWidget(), share);
        QCOMPARE(page->focusProxy(), raw);
        page.reset();
        QCOMPARE(watch.isNull(), !shareOwns);
        share.reset();
        QVERIFY(watch.isNull());
    }
};

LUMENO_TEST(ViewerWidgetTest)
#include "viewerwidgettest.moc"
