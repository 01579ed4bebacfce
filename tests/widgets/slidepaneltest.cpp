/*
 * Tests the horizontal and vertical slide panels inside a FloatingWidgetContainer. The tests cover
 * where each placement puts the panel, its trigger rect and its slide range, and how content
 * handed over as a shared pointer is parented, replaced, deleted or refused. They also check how
 * hiding interacts with the QTimeLine that drives the slide, and what a subclass can change
 * through the protected hooks. Most tests build a container on the stack with the panel as its
 * child, place it through setContainerSize, setPanelHeight and setPosition, then compare rects.
 * Content is wrapped with parentOwned, whose shares do not delete the widget. Tests that check
 * deletion flush DeferredDelete events themselves, because replaced content goes through the event
 * loop.
 */
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/parentowneddeleter.h"
#include "widgets/slidehpanel.h"
#include "widgets/slidevpanel.h"
#include "common/pendingevents.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"
#include "common/widgetvisibility.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimeLine>

namespace {

// The hooks a real panel uses: its own opacity, a wider trigger area, and content in another
// cell of the grid.
class WidePanel : public SlideHPanel
{
public:
    explicit WidePanel(FloatingWidgetContainer *parent)
        : SlideHPanel(parent)
    {
        setPanelOpacity(0.9);
        // restoreOpacity puts the stored 0.9 onto the graphics effect;
        // subclassesSetOpacityTriggerAndCells expects 0.9 on the effect straight after
        // construction.
        restoreOpacity();
    }
    // Raises the trigger's top 20 pixels above the panel. At the bottom of a 1000x700 container
    // the panel's top row 601 becomes a trigger top of 601 - 20 = 581.
    void updateTriggerRect() override { setTriggerRect(panelRect().adjusted(0, -20, 0, 0)); }
    // Uses cell (0, 1), whereas setWidget uses (0, 0). The test reads it back with
    // itemAtPosition(0, 1) and also expects content() and hasWidget() to see it.
    void setCentreWidget(std::shared_ptr<QWidget> widget) { placeWidget(std::move(widget), 0, 1); }
    QGridLayout *layoutForTest() const { return gridLayout(); }
    QWidget *contentForTest() const { return content(); }
    qreal panelOpacityForTest() const { return panelOpacity(); }
};

// Records the slide range each placement sets.
class RangePanel : public SlideHPanel
{
public:
    using SlideHPanel::SlideHPanel;
    // Last range handed to setAnimationRange; both stay (0, 0) until a placement calls it.
    QPoint start;
    QPoint end;
    void setAnimationRange(QPoint s, QPoint e) override
    {
        start = s;
        end = e;
        // Forwards to the base so the real panel still gets its range; the override only records
        // it.
        SlideHPanel::setAnimationRange(s, e);
    }
};

// Counts the pointer events that reach the container's own handlers.
class MoveRecorder : public FloatingWidgetContainer
{
public:
    // Both handlers increment it, so moves and presses are counted together.
    int events = 0;

protected:
    void mouseMoveEvent(QMouseEvent *) override { ++events; }
    void mousePressEvent(QMouseEvent *) override { ++events; }
};

// Reads the opacity from the widget's QGraphicsOpacityEffect.
qreal effectOpacity(QWidget *widget)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    // Returns -1 when there is no opacity effect, so a comparison against 0.9 or 1.0 fails instead
    // of dereferencing null.
    return effect ? effect->opacity() : -1.0;
}

} // namespace

class SlidePanelTest : public QObject
{
    Q_OBJECT

private slots:
    // Worked rules: a top panel spans rows 0 to height + 5 (100 gives 0..105). A bottom panel
    // starts at container height - panel height + 1 (700 - 100 + 1 = 601) and ends at the
    // container's last row, 699.
    void horizontalPanelGeometry_data()
    {
        QTest::addColumn<PanelHPosition>("edge");
        QTest::addColumn<QSize>("container");
        QTest::addColumn<int>("panelHeight");
        QTest::addColumn<QRect>("rect");

        // Top: full width, panel height plus the 6 extra rows.
        QTest::newRow("top 1000x700") << PanelHPosition::PanelTop << QSize(1000, 700) << 100
                                      << QRect(QPoint(0, 0), QPoint(999, 105));
        // Bottom: one pixel past the right edge and one row short of the panel height.
        QTest::newRow("bottom 1000x700") << PanelHPosition::PanelBottom << QSize(1000, 700) << 100
                                         << QRect(QPoint(0, 601), QPoint(1000, 699));
        // The same bottom rule in 1600x900: top row 900 - 80 + 1 = 821, height 80 - 1 = 79, width
        // 1600 + 1 = 1601.
        QTest::newRow("bottom, height 80") << PanelHPosition::PanelBottom << QSize(1600, 900) << 80
                                           << QRect(0, 821, 1601, 79);
        QTest::newRow("top, height 80") << PanelHPosition::PanelTop << QSize(1600, 900) << 80 << QRect(0, 0, 1600, 86);
    }
    // For a plain SlideHPanel the geometry, the panel rect and the trigger rect all come out
    // equal.
    void horizontalPanelGeometry()
    {
        QFETCH(PanelHPosition, edge);
        QFETCH(QSize, container);
        QFETCH(int, panelHeight);
        QFETCH(QRect, rect);

        FloatingWidgetContainer parent;
        SlideHPanel panel(&parent);
        // The default edge is the top before any placement.
        QCOMPARE(panel.position(), PanelHPosition::PanelTop);
        panel.setContainerSize(container);
        panel.setPanelHeight(panelHeight);
        panel.setPosition(edge);
        QCOMPARE(panel.panelRect(), rect);
        QCOMPARE(panel.geometry(), rect);
        QCOMPARE(panel.triggerRect(), rect);
    }

    // The panel follows its container's resize without setContainerSize being called. The expected
    // rect is the bottom rect that a panel height of 100 gives in 1000x700.
    void panelFollowsTheContainer()
    {
        QWidget window;
        window.resize(1200, 800);
        auto *container = new FloatingWidgetContainer(&window);
        auto *panel = new SlideHPanel(container);
        panel->setPosition(PanelHPosition::PanelBottom);
        window.show();
        container->resize(1000, 700);
        QCOMPARE(panel->geometry(), QRect(QPoint(0, 601), QPoint(1000, 699)));
    }

    void slideRangeFollowsTheEdge()
    {
        FloatingWidgetContainer parent;
        RangePanel panel(&parent);
        panel.setContainerSize(QSize(1000, 700));
        // A top panel slides from its place 40 pixels upward, past the container's top edge.
        QCOMPARE(panel.start, QPoint(0, 0));
        QCOMPARE(panel.end, QPoint(0, -40));
        // The bottom range starts from the panel's height as it was before this placement.
        const int before = panel.height();
        panel.setPosition(PanelHPosition::PanelBottom);
        QCOMPARE(panel.start, QPoint(0, 700 - before));
        QCOMPARE(panel.end, QPoint(0, 700 - before + 40));
    }

    // setPanelHeight re-places the panel only when the height changes. Setting 100 leaves the
    // hand-set geometry, while 50 places a top panel 1000 wide and 50 + 6 = 56 high.
    void sameHeightDoesNotPlaceAgain()
    {
        FloatingWidgetContainer parent;
        SlideHPanel panel(&parent);
        panel.setContainerSize(QSize(1000, 700));
        panel.setGeometry(1, 2, 3, 4);
        panel.setPanelHeight(100);
        QCOMPARE(panel.geometry(), QRect(1, 2, 3, 4));
        panel.setPanelHeight(50);
        QCOMPARE(panel.geometry(), QRect(0, 0, 1000, 56));
    }

    void verticalPanelGeometry_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<QSize>("container");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("topLeft");

        // (701 - 200) / 2 = 250.5, truncated to 250; the right edge gives 1000 - 60 = 940.
        QTest::newRow("right 60x200 in 1000x701") << false << QSize(1000, 701) << QSize(60, 200) << QPoint(940, 250);
        QTest::newRow("left 60x200 in 1000x701") << true << QSize(1000, 701) << QSize(60, 200) << QPoint(0, 250);
        // 1600 - 64 = 1536 and (900 - 64) / 2 = 418.
        QTest::newRow("right 64x64 in 1600x900") << false << QSize(1600, 900) << QSize(64, 64) << QPoint(1536, 418);
        // 100 - 10 = 90 and (101 - 31) / 2 = 35: the panel is flush with its side and centred
        // vertically with integer division.
        QTest::newRow("odd heights truncate") << false << QSize(100, 101) << QSize(10, 31) << QPoint(90, 35);
    }
    void verticalPanelGeometry()
    {
        QFETCH(bool, left);
        QFETCH(QSize, container);
        QFETCH(QSize, size);
        QFETCH(QPoint, topLeft);

        FloatingWidgetContainer parent;
        SlideVPanel panel(&parent);
        // The fixed size comes before setContainerSize, so the placement uses it; geometry, panel
        // rect and trigger rect must all equal it.
        panel.setFixedSize(size);
        // Right is the default, so only the left rows set a position.
        if (left)
            panel.setPosition(PanelVPosition::PanelLeft);
        panel.setContainerSize(container);
        QCOMPARE(panel.geometry(), QRect(topLeft, size));
        QCOMPARE(panel.panelRect(), QRect(topLeft, size));
        QCOMPARE(panel.triggerRect(), QRect(topLeft, size));
    }

    // show and hide change visibility synchronously even though the panel slides, and the panel
    // never takes keyboard focus.
    void startsHiddenAndShowsAndHidesAtOnce()
    {
        FloatingWidgetContainer parent;
        parent.resize(400, 300);
        parent.show();
        SlideHPanel panel(&parent);
        QVERIFY(panel.isHidden());
        QCOMPARE(panel.focusPolicy(), Qt::NoFocus);
        panel.show();
        QVERIFY(panel.isVisible());
        panel.hide();
        QVERIFY(panel.isHidden());
        panel.show();
        panel.hideImmediately();
        QVERIFY(panel.isHidden());
    }

    void pointerEventsDoNotReachTheContainer()
    {
        MoveRecorder parent;
        parent.resize(400, 300);
        // The document view follows the pointer to show its panels.
        parent.setMouseTracking(true);
        SlideHPanel panel(&parent);
        // Sized explicitly because the parent is not shown yet, so the top panel covers rows
        // 0..105 of the 400x300 container.
        panel.setContainerSize(parent.size());
        auto label = parentOwned(new QLabel(QStringLiteral("content")));
        panel.setWidget(label);
        parent.show();
        panel.show();
        // A drag over the content goes up to the panel and stops there.
        WidgetInput::move(label.get(), QPoint(2, 2), Qt::LeftButton);
        WidgetInput::press(label.get(), QPoint(2, 2), Qt::RightButton);
        QCOMPARE(parent.events, 0);
        // The point (200, 250) lies below the top panel's 106 rows, so this move reaches the
        // container directly and is the only event counted.
        WidgetInput::move(&parent, QPoint(200, 250), Qt::NoButton);
        QCOMPARE(parent.events, 1);
    }

    void setWidgetPutsContentInTheGrid()
    {
        FloatingWidgetContainer parent;
        SlideHPanel panel(&parent);
        QVERIFY(!panel.hasWidget());
        // A null pointer on an empty panel leaves it empty.
        panel.setWidget(nullptr);
        QVERIFY(!panel.hasWidget());

        auto first = parentOwned(new QLabel(QStringLiteral("first")));
        panel.setWidget(first);
        QVERIFY(panel.hasWidget());
        QCOMPARE(first->parentWidget(), &panel);
        auto *grid = qobject_cast<QGridLayout *>(panel.layout());
        QVERIFY(grid);
        // The grid has no spacing and no margins, so the content fills the panel.
        QCOMPARE(grid->spacing(), 0);
        QCOMPARE(grid->contentsMargins(), QMargins());
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), first.get());

        // A null pointer keeps the content.
        panel.setWidget(nullptr);
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), first.get());

        auto second = parentOwned(new QLabel(QStringLiteral("second")));
        panel.setWidget(second);
        // Replacement removes the old item, leaving one item, at cell (0, 0).
        QCOMPARE(grid->count(), 1);
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), second.get());
    }

    // The panel owns its content: whatever shares others hold, replaced content goes. It goes
    // later, since the replacement may come from one of its own slots, and is out of sight and
    // out of the grid at once.
    void replacedContentIsDeleted_data()
    {
        QTest::addColumn<bool>("othersHoldIt");
        QTest::newRow("panel only") << false;
        QTest::newRow("others hold shares") << true;
    }
    void replacedContentIsDeleted()
    {
        QFETCH(bool, othersHoldIt);
        FloatingWidgetContainer parent;
        parent.resize(400, 300);
        parent.show();
        SlideHPanel panel(&parent);
        panel.show();
        QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
        std::shared_ptr<QWidget> share = parentOwned<QWidget>(first.data());
        panel.setWidget(share);
        // In the "panel only" row the panel holds the last share, so deleting the old label cannot
        // depend on another owner.
        if (!othersHoldIt)
            share.reset();
        // The layout shows a new child once the event loop comes round.
        QCoreApplication::sendPostedEvents();
        QVERIFY(first->isVisible());

        auto second = parentOwned(new QLabel(QStringLiteral("second")));
        panel.setWidget(second);
        QVERIFY(!first.isNull());
        QVERIFY(!first->isVisible());
        QCOMPARE(panel.layout()->count(), 1);
        QCOMPARE(panel.layout()->itemAt(0)->widget(), second.get());
        // Flushing only deferred deletes removes the old label in both rows, whether or not the
        // test's share still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QVERIFY(panel.hasWidget());

        // Handing over the current content again keeps it.
        panel.setWidget(second);
        // A flush after handing over the same widget again shows that no deletion was scheduled
        // for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(panel.layout()->itemAt(0)->widget(), second.get());
        QCOMPARE(second->parentWidget(), &panel);
    }

    // Content that is no longer the panel's child, or no longer exists, is not the panel's to
    // delete.
    void contentTakenOrDeletedElsewhere()
    {
        FloatingWidgetContainer parent;
        SlideHPanel panel(&parent);
        QWidget elsewhere;
        QPointer<QLabel> taken = new QLabel;
        panel.setWidget(parentOwned(taken.data()));
        // Reparenting takes the label out of the panel, so the next setWidget must leave it alone
        // rather than schedule its deletion.
        taken->setParent(&elsewhere);
        panel.setWidget(parentOwned(new QLabel));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!taken.isNull());
        QCOMPARE(taken->parent(), &elsewhere);

        QPointer<QLabel> deleted = new QLabel;
        panel.setWidget(parentOwned(deleted.data()));
        // Once the content is destroyed elsewhere, hasWidget reports false, and a later setWidget
        // works as usual.
        delete deleted.data();
        QVERIFY(!panel.hasWidget());
        panel.setWidget(parentOwned(new QLabel));
        QVERIFY(panel.hasWidget());
    }

    void contentGoesWithThePanel_data()
    {
        QTest::addColumn<bool>("othersHoldIt");
        QTest::newRow("panel only") << false;
        QTest::newRow("others hold shares") << true;
    }
    void contentGoesWithThePanel()
    {
        QFETCH(bool, othersHoldIt);

        std::shared_ptr<QWidget> otherShare;
        QPointer<QWidget> content;
        {
            FloatingWidgetContainer parent;
            auto *panel = new SlideHPanel(&parent);
            auto *widget = new QLabel(QStringLiteral("strip"));
            content = widget;
            auto share = parentOwned<QWidget>(widget);
            panel->setWidget(share);
            // In the "others hold shares" row a share outlives the panel, yet the label must still
            // be gone at the check below.
            if (othersHoldIt)
                otherShare = share;
        } // the container deletes the panel; AddressSanitizer reports a second delete
        QVERIFY(content.isNull());
        // Releasing the last share deletes nothing.
        otherShare.reset();
    }

    // A pointer that owns its widget would delete it while the panel, as its Qt parent, also
    // does: the panel refuses it and keeps what it had.
    void owningPointerIsRefused_data()
    {
        QTest::addColumn<bool>("madeShared");
        QTest::addColumn<bool>("hadContent");
        QTest::newRow("make_shared, empty panel") << true << false;
        QTest::newRow("make_shared, panel with content") << true << true;
        QTest::newRow("owning shared_ptr, empty panel") << false << false;
        QTest::newRow("owning shared_ptr, panel with content") << false << true;
    }
    void owningPointerIsRefused()
    {
        QFETCH(bool, madeShared);
        QFETCH(bool, hadContent);

        QPointer<QWidget> refused;
        QPointer<QWidget> kept;
        std::shared_ptr<QWidget> owner;
        {
            FloatingWidgetContainer parent;
            auto *panel = new SlideHPanel(&parent);
            if (hadContent) {
                kept = new QLabel(QStringLiteral("kept"));
                panel->setWidget(parentOwned(kept.data()));
            }
            // Both pointers own the label and delete it on their last release: make_shared holds
            // it inside the control block, and the other uses the default deleter.
            owner = madeShared ? std::make_shared<QLabel>(QStringLiteral("refused"))
                               : std::shared_ptr<QWidget>(new QLabel(QStringLiteral("refused")));
            refused = owner.get();
            // The refusal logs a warning that matches "refused content". ignoreMessage marks the
            // warning as expected and keeps it out of the output.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("refused content")));
            panel->setWidget(owner);
            QCOMPARE(panel->hasWidget(), hadContent);
            // The refused label is never reparented, so only owner's deleter frees it.
            QVERIFY(!refused->parent());
            if (hadContent) {
                QCOMPARE(panel->layout()->count(), 1);
                QCOMPARE(panel->layout()->itemAt(0)->widget(), kept.data());
            }
        } // the container deletes the panel; AddressSanitizer reports a second delete
        // After the scope, the panel and any kept content are gone, while the refused label lives
        // until owner resets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept.isNull());
        QVERIFY(!refused.isNull());
        owner.reset();
        QVERIFY(refused.isNull());
    }

    // Hiding stops a running slide however it is asked for; hideImmediately leaves the slide
    // alone.
    void hidingStopsTheSlide_data()
    {
        QTest::addColumn<int>("call"); // a WidgetVisibility::Call, or -1 for hideImmediately
        QTest::addColumn<bool>("stops");
        QTest::newRow("show/hide") << int(WidgetVisibility::Call::ShowHide) << true;
        QTest::newRow("setVisible") << int(WidgetVisibility::Call::SetVisible) << true;
        QTest::newRow("setHidden") << int(WidgetVisibility::Call::SetHidden) << true;
        QTest::newRow("hideImmediately") << -1 << false;
    }
    void hidingStopsTheSlide()
    {
        QFETCH(int, call);
        QFETCH(bool, stops);

        FloatingWidgetContainer parent;
        parent.resize(400, 300);
        parent.show();
        SlideHPanel panel(&parent);
        panel.setContainerSize(parent.size());
        panel.setPosition(PanelHPosition::PanelBottom);
        QWidget *widget = &panel;
        WidgetVisibility::set(widget, WidgetVisibility::Call::ShowHide, true);
        QVERIFY(panel.isVisible());
        // The pointer away from the panel, so that the slide does not stop by itself.
        QCursor::setPos(parent.mapToGlobal(QPoint(200, 20)));

        // The slide's QTimeLine is found as a child and driven by hand with setCurrentTime, so no
        // timer ticks are needed.
        auto *slide = panel.findChild<QTimeLine *>();
        QVERIFY(slide);
        const QPoint placed = panel.pos();
        slide->start();
        // Half way through, a bottom panel has moved down toward the end of its range (+40 in y)
        // and faded below full opacity.
        slide->setCurrentTime(slide->duration() / 2);
        QVERIFY(panel.pos().y() > placed.y());
        QVERIFY(effectOpacity(&panel) < 1.0);

        if (call < 0)
            panel.hideImmediately();
        else
            WidgetVisibility::set(widget, WidgetVisibility::Call(call), false);
        QVERIFY(panel.isHidden());
        // hideImmediately hides the panel but leaves the timeline running.
        QCOMPARE(slide->state(), stops ? QTimeLine::NotRunning : QTimeLine::Running);
        // Stops the timeline in every row, including hideImmediately, so it does not keep running
        // after the test.
        slide->stop();
    }

    // A frame of the slide moves and fades the panel and returns: it runs no event loop of its
    // own, in which user input or a deletion could reach the panel in mid-frame.
    void slideFramesRunNoPendingEvents()
    {
        FloatingWidgetContainer parent;
        parent.resize(400, 300);
        parent.show();
        SlideHPanel panel(&parent);
        panel.setContainerSize(parent.size());
        panel.setPosition(PanelHPosition::PanelBottom);
        panel.show();
        QCursor::setPos(parent.mapToGlobal(QPoint(200, 20)));
        // Flushes what showing and placing posted, so the marker below is the only pending event.
        QCoreApplication::sendPostedEvents();

        PendingEvents pending;
        // A marker event: if a frame processed posted events, delivered would become 1 inside the
        // loop.
        QCoreApplication::postEvent(&pending, new QEvent(QEvent::User));
        auto *slide = panel.findChild<QTimeLine *>();
        QVERIFY(slide);
        const QPoint placed = panel.pos();
        slide->start();
        for (int step = 1; step <= 3; ++step) {
            // Frames at 1/4, 2/4 and 3/4 of the duration, each moving and fading the panel.
            slide->setCurrentTime(slide->duration() * step / 4);
            QCOMPARE(pending.delivered, 0);
            QVERIFY(panel.pos().y() > placed.y());
            QVERIFY(effectOpacity(&panel) < 1.0);
        }
        QCOMPARE(pending.delivered, 0);
        slide->stop();
        // Delivering the marker explicitly shows it stayed queued rather than being lost.
        QCoreApplication::sendPostedEvents(&pending);
        QCOMPARE(pending.delivered, 1);
    }

    void subclassesSetOpacityTriggerAndCells()
    {
        FloatingWidgetContainer parent;
        WidePanel panel(&parent);
        QCOMPARE(panel.panelOpacityForTest(), 0.9);
        QCOMPARE(effectOpacity(&panel), 0.9);

        panel.setContainerSize(QSize(1000, 700));
        panel.setPosition(PanelHPosition::PanelBottom);
        // The trigger rect is WidePanel's widened rect, not the panel rect.
        QCOMPARE(panel.triggerRect(), QRect(QPoint(0, 581), QPoint(1000, 699)));

        auto strip = parentOwned(new QLabel(QStringLiteral("strip")));
        panel.setCentreWidget(strip);
        QCOMPARE(panel.layoutForTest()->itemAtPosition(0, 1)->widget(), strip.get());
        QCOMPARE(panel.contentForTest(), strip.get());
        QVERIFY(panel.hasWidget());

        // Something else changed the opacity; restoring brings the panel's own back.
        qobject_cast<QGraphicsOpacityEffect *>(panel.graphicsEffect())->setOpacity(0.1);
        panel.restoreOpacity();
        QCOMPARE(effectOpacity(&panel), 0.9);

        // A panel that sets no opacity has an effect at full opacity, 1.0, from construction.
        SlideHPanel plain(&parent);
        QCOMPARE(effectOpacity(&plain), 1.0);
    }
};

LUMENO_TEST(SlidePanelTest)
#include "slidepaneltest.moc"
