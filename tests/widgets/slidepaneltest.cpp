#include "widgets/floatingwidgetcontainer.h"
#include "widgets/parentowneddeleter.h"
#include "widgets/slidehpanel.h"
#include "widgets/slidevpanel.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTest>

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
        restoreOpacity();
    }
    void updateTriggerRect() override { setTriggerRect(panelRect().adjusted(0, -20, 0, 0)); }
    void setCentreWidget(std::shared_ptr<QWidget> widget) { placeWidget(std::move(widget), 0, 1); }
    QGridLayout *layoutForTest() const { return gridLayout(); }
    std::shared_ptr<QWidget> contentForTest() const { return content(); }
    qreal panelOpacityForTest() const { return panelOpacity(); }
};

// Records the slide range each placement sets.
class RangePanel : public SlideHPanel
{
public:
    using SlideHPanel::SlideHPanel;
    QPoint start;
    QPoint end;
    void setAnimationRange(QPoint s, QPoint e) override
    {
        start = s;
        end = e;
        SlideHPanel::setAnimationRange(s, e);
    }
};

// Counts the pointer events that reach the container's own handlers.
class MoveRecorder : public FloatingWidgetContainer
{
public:
    int events = 0;

protected:
    void mouseMoveEvent(QMouseEvent *) override { ++events; }
    void mousePressEvent(QMouseEvent *) override { ++events; }
};

qreal effectOpacity(QWidget *widget)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    return effect ? effect->opacity() : -1.0;
}

} // namespace

class SlidePanelTest : public QObject
{
    Q_OBJECT

private slots:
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
        QTest::newRow("bottom, height 80") << PanelHPosition::PanelBottom << QSize(1600, 900) << 80
                                           << QRect(0, 821, 1601, 79);
        QTest::newRow("top, height 80") << PanelHPosition::PanelTop << QSize(1600, 900) << 80 << QRect(0, 0, 1600, 86);
    }
    void horizontalPanelGeometry()
    {
        QFETCH(PanelHPosition, edge);
        QFETCH(QSize, container);
        QFETCH(int, panelHeight);
        QFETCH(QRect, rect);

        FloatingWidgetContainer parent;
        SlideHPanel panel(&parent);
        QCOMPARE(panel.position(), PanelHPosition::PanelTop);
        panel.setContainerSize(container);
        panel.setPanelHeight(panelHeight);
        panel.setPosition(edge);
        QCOMPARE(panel.panelRect(), rect);
        QCOMPARE(panel.geometry(), rect);
        QCOMPARE(panel.triggerRect(), rect);
    }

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
        QCOMPARE(panel.start, QPoint(0, 0));
        QCOMPARE(panel.end, QPoint(0, -40));
        // The bottom range starts from the panel's height as it was before this placement.
        const int before = panel.height();
        panel.setPosition(PanelHPosition::PanelBottom);
        QCOMPARE(panel.start, QPoint(0, 700 - before));
        QCOMPARE(panel.end, QPoint(0, 700 - before + 40));
    }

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

        QTest::newRow("right 60x200 in 1000x701") << false << QSize(1000, 701) << QSize(60, 200) << QPoint(940, 250);
        QTest::newRow("left 60x200 in 1000x701") << true << QSize(1000, 701) << QSize(60, 200) << QPoint(0, 250);
        QTest::newRow("right 64x64 in 1600x900") << false << QSize(1600, 900) << QSize(64, 64) << QPoint(1536, 418);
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
        panel.setFixedSize(size);
        if (left)
            panel.setPosition(PanelVPosition::PanelLeft);
        panel.setContainerSize(container);
        QCOMPARE(panel.geometry(), QRect(topLeft, size));
        QCOMPARE(panel.panelRect(), QRect(topLeft, size));
        QCOMPARE(panel.triggerRect(), QRect(topLeft, size));
    }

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
        panel.setContainerSize(parent.size());
        auto label = parentOwned(new QLabel(QStringLiteral("content")));
        panel.setWidget(label);
        parent.show();
        panel.show();
        // A drag over the content goes up to the panel and stops there.
        WidgetInput::move(label.get(), QPoint(2, 2), Qt::LeftButton);
        WidgetInput::press(label.get(), QPoint(2, 2), Qt::RightButton);
        QCOMPARE(parent.events, 0);
        WidgetInput::move(&parent, QPoint(200, 250), Qt::NoButton);
        QCOMPARE(parent.events, 1);
    }

    void setWidgetPutsContentInTheGrid()
    {
        FloatingWidgetContainer parent;
        SlideHPanel panel(&parent);
        QVERIFY(!panel.hasWidget());
        panel.setWidget(nullptr);
        QVERIFY(!panel.hasWidget());

        auto first = parentOwned(new QLabel(QStringLiteral("first")));
        panel.setWidget(first);
        QVERIFY(panel.hasWidget());
        QCOMPARE(first->parentWidget(), &panel);
        auto *grid = qobject_cast<QGridLayout *>(panel.layout());
        QVERIFY(grid);
        QCOMPARE(grid->spacing(), 0);
        QCOMPARE(grid->contentsMargins(), QMargins());
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), first.get());

        // A null pointer keeps the content.
        panel.setWidget(nullptr);
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), first.get());

        auto second = parentOwned(new QLabel(QStringLiteral("second")));
        panel.setWidget(second);
        QCOMPARE(grid->count(), 1);
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), second.get());
    }

    void replacedContentGoesWhenNobodyHoldsIt()
    {
        FloatingWidgetContainer parent;
        SlideHPanel panel(&parent);
        QPointer<QLabel> first = new QLabel;
        panel.setWidget(parentOwned(first.data()));
        QPointer<QLabel> kept = new QLabel;
        auto keptShare = parentOwned(kept.data());
        panel.setWidget(keptShare);
        QVERIFY(first.isNull());
        panel.setWidget(parentOwned(new QLabel));
        QVERIFY(!kept.isNull());
    }

    void contentIsDeletedOnceWhenThePanelGoes_data()
    {
        QTest::addColumn<bool>("parentOwnedPointer");
        QTest::addColumn<bool>("othersKeepIt");
        QTest::newRow("parent-owned, shared with others") << true << true;
        QTest::newRow("parent-owned, panel only") << true << false;
        QTest::newRow("owning pointer, shared with others") << false << true;
        QTest::newRow("owning pointer, panel only") << false << false;
    }
    void contentIsDeletedOnceWhenThePanelGoes()
    {
        QFETCH(bool, parentOwnedPointer);
        QFETCH(bool, othersKeepIt);

        std::shared_ptr<QWidget> otherShare;
        QPointer<QWidget> content;
        {
            FloatingWidgetContainer parent;
            auto *panel = new SlideHPanel(&parent);
            auto *widget = new QLabel(QStringLiteral("strip"));
            content = widget;
            std::shared_ptr<QWidget> share;
            if (parentOwnedPointer)
                share = parentOwned<QWidget>(widget);
            else
                share = std::shared_ptr<QWidget>(widget);
            panel->setWidget(share);
            if (othersKeepIt)
                otherShare = share;
        } // the container deletes the panel; AddressSanitizer reports a second delete

        if (parentOwnedPointer || !othersKeepIt) {
            // The Qt parent (or the panel's own last share) deleted it.
            QVERIFY(content.isNull());
        } else {
            // Its owning pointer still holds it, outside any window.
            QVERIFY(!content.isNull());
            QVERIFY(!content->parent());
        }
        otherShare.reset();
        QVERIFY(content.isNull());
    }

    // Content replaced while its owning pointer is still held elsewhere leaves the panel: the
    // panel going later must not delete it under that pointer.
    void replacedContentHeldElsewhereOutlivesThePanel()
    {
        QPointer<QWidget> replaced;
        std::shared_ptr<QWidget> otherShare;
        {
            FloatingWidgetContainer parent;
            auto *panel = new SlideHPanel(&parent);
            otherShare = std::make_shared<QLabel>(QStringLiteral("first"));
            replaced = otherShare.get();
            panel->setWidget(otherShare);
            panel->setWidget(parentOwned(new QLabel(QStringLiteral("second"))));
            QVERIFY(!replaced.isNull());
            QVERIFY(replaced->parent() != panel);
        } // the container deletes the panel; AddressSanitizer reports a second delete
        QVERIFY(!replaced.isNull());
        QVERIFY(!replaced->parent());
        otherShare.reset();
        QVERIFY(replaced.isNull());
    }

    void subclassesSetOpacityTriggerAndCells()
    {
        FloatingWidgetContainer parent;
        WidePanel panel(&parent);
        QCOMPARE(panel.panelOpacityForTest(), 0.9);
        QCOMPARE(effectOpacity(&panel), 0.9);

        panel.setContainerSize(QSize(1000, 700));
        panel.setPosition(PanelHPosition::PanelBottom);
        QCOMPARE(panel.triggerRect(), QRect(QPoint(0, 581), QPoint(1000, 699)));

        auto strip = parentOwned(new QLabel(QStringLiteral("strip")));
        panel.setCentreWidget(strip);
        QCOMPARE(panel.layoutForTest()->itemAtPosition(0, 1)->widget(), strip.get());
        QCOMPARE(panel.contentForTest(), strip);
        QVERIFY(panel.hasWidget());

        // Something else changed the opacity; restoring brings the panel's own back.
        qobject_cast<QGraphicsOpacityEffect *>(panel.graphicsEffect())->setOpacity(0.1);
        panel.restoreOpacity();
        QCOMPARE(effectOpacity(&panel), 0.9);

        SlideHPanel plain(&parent);
        QCOMPARE(effectOpacity(&plain), 1.0);
    }
};

LUMENO_TEST(SlidePanelTest)
#include "slidepaneltest.moc"
