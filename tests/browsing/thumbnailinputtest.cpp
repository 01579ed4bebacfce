/*
 * Tests how thumbnail views turn input into scrolling and selection. It covers the smooth wheel
 * animation of FolderGridView, read from its scroll QTimeLine, and immediate pixel scrolling. It
 * also covers press, release and Ctrl rules for selection, the 40 px drag-out threshold, opening
 * by double click in the grid and by press in ThumbnailStrip, and tracking of a held Shift key.
 * Helpers build a shown grid, send wheel events to a viewport, and turn view positions into
 * points: the viewport centre in scene y, and a cell centre in viewport coordinates.
 */
#include "browsing/foldergridview.h"
#include "browsing/thumbnailstrip.h"
#include "browsing/thumbnailwidget.h"
#include "browsingtestsupport.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimeLine>
#include <QWheelEvent>

#include <memory>

namespace {

// The grid is shown at 400×300 before it is filled. The caller owns it, and it dies at the end of
// each test.
std::unique_ptr<FolderGridView> shownGrid(int count)
{
    auto grid = std::make_unique<FolderGridView>();
    grid->resize(400, 300);
    grid->show();
    grid->populate(count);
    return grid;
}

// A wheel turn over the view, delivered to its viewport as the window does.
void wheel(QAbstractScrollArea *view, int angle, int pixel = 0, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *widget = view->viewport();
    // The pixel delta goes in the third argument and the angle delta in the fourth. A negative
    // angle such as -120, one notch, scrolls down.
    QWheelEvent event(QPointF(50, 50), widget->mapToGlobal(QPointF(50, 50)), QPoint(0, pixel), QPoint(0, angle),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the view's state can be checked on the next line.
    QApplication::sendEvent(widget, &event);
}

int centre(const FolderGridView &grid)
{
    // Returns the scene y of the viewport centre. The timeline frames are compared against this
    // value.
    return static_cast<int>(grid.mapToScene(grid.viewport()->rect().center()).y());
}

QPoint cellCentre(const ThumbnailView &view, int position)
{
    // mapFromScene returns viewport coordinates, which is where the mouse helpers deliver events.
    return view.mapFromScene(view.thumbnailWidget(position)->sceneBoundingRect().center());
}

} // namespace

class ThumbnailInputTest : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and released in cleanupTestCase, so it lasts through every test
    // function.
    std::unique_ptr<ScopedSettings> m_settings;

private slots:
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }

    // Wheel steps, from a view scrolled to "start" (0) or to the middle: the animation each one
    // leaves (frames from the centre coordinate to the target, and its duration). "gap" is how
    // far the running animation has got when the second step arrives (-1: no second step).
    void wheelSteps_data()
    {
        QTest::addColumn<int>("startValue");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("targetShift");  // end frame - centre before the first step
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("running");

        // From scroll value 1000, one notch down targets 300 px below the starting centre, in 120
        // ms.
        QTest::newRow("one notch down is 300 px in 120 ms") << 1000 << -120 << -1 << 0 << 300 << 120 << true;
        QTest::newRow("one notch up") << 1000 << 120 << -1 << 0 << -300 << 120 << true;
        // Two notches down 30 ms apart: the end moves 419 px past the first target, 719 px from
        // the start in total, and the animation restarts with 85 ms.
        QTest::newRow("second notch within 50 ms retargets 419 px further in 85 ms")
            << 1000 << -120 << 30 << -120 << 719 << 85 << true;
        // At 60 ms the target grows the same way, but the duration goes back to the full 120 ms.
        QTest::newRow("second notch after 50 ms retargets in 120 ms")
            << 1000 << -120 << 60 << -120 << 719 << 120 << true;
        // For a reversal, the step starts from the current centre and goes 300 px the other way.
        QTest::newRow("notch up during a downward animation is a new 300 px step")
            << 1000 << -120 << 30 << 120 << -300 << 85 << true;
        // At value 0 there is no room upward, so no animation starts and the view stays still.
        QTest::newRow("notch up at the start does nothing") << 0 << 120 << -1 << 0 << 0 << 120 << false;
        // gap 0 sends the upward notch with no time passed. The downward animation keeps its 300
        // px and 120 ms.
        QTest::newRow("notch up at the start leaves the running animation alone")
            << 0 << -120 << 0 << 120 << 300 << 120 << true;
    }
    void wheelSteps()
    {
        QFETCH(int, startValue);
        QFETCH(int, first);
        QFETCH(int, gap);
        QFETCH(int, second);
        QFETCH(int, targetShift);
        QFETCH(int, duration);
        QFETCH(bool, running);

        auto grid = shownGrid(300);
        grid->verticalScrollBar()->setValue(startValue);
        const int before = centre(*grid);
        wheel(grid.get(), first);
        // Re-read after the second step below instead of keeping this pointer.
        QTimeLine *timeLine = grid->scrollTimeLine();
        if (gap >= 0) {
            // The animation has moved on by exactly gap ms (its frame moves the view). Paused
            // meanwhile: a frame that the machine made slow would move it on further.
            if (gap > 0) {
                timeLine->setPaused(true);
                timeLine->setCurrentTime(gap);
                timeLine->setPaused(false);
                QCOMPARE(timeLine->currentTime(), gap);
            }
            const int now = centre(*grid);
            wheel(grid.get(), second);
            timeLine = grid->scrollTimeLine();
            // A reversal must start from where the view is now, not from where the first step
            // began.
            if (second * first < 0)
                QCOMPARE(timeLine->startFrame(), now);
        }
        QCOMPARE(timeLine->state() == QTimeLine::Running, running);
        if (running) {
            if (gap < 0)
                QCOMPARE(timeLine->startFrame(), before);
            // A reversal is measured from its own start. Same-direction steps are measured from
            // the centre before the first notch, so 719 is the total.
            QCOMPARE(timeLine->endFrame() - (second * first < 0 ? timeLine->startFrame() : before), targetShift);
            QCOMPARE(timeLine->duration(), duration);
        } else {
            // With no animation, the centre must not have moved at all.
            QCOMPARE(centre(*grid), before);
        }
        // Stopped so no frame moves the grid while it is being destroyed.
        timeLine->stop();
    }

    // A touchpad or a fine wheel scrolls at once, stopping a running animation.
    void preciseSteps_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<int>("moved");
        // Positive pixel deltas scroll up, negative ones down, and the move is the same number of
        // pixels.
        QTest::newRow("touchpad 7 px down") << 0 << -7 << 7;
        QTest::newRow("touchpad 7 px up") << 0 << 7 << -7;
        // An angle below one notch (-30) moves 30 px at once, with no animation.
        QTest::newRow("fine wheel 30 units down") << -30 << 0 << 30;
        // When both deltas are given, only the 5 px pixel delta is applied, and no 300 px step
        // starts.
        QTest::newRow("pixel delta wins over the angle") << -120 << -5 << 5;
    }
    void preciseSteps()
    {
        QFETCH(int, angle);
        QFETCH(int, pixel);
        QFETCH(int, moved);
        auto grid = shownGrid(300);
        grid->verticalScrollBar()->setValue(1000);
        // A notch animation is started first so the test can see the precise step stop it.
        wheel(grid.get(), -120);
        QCOMPARE(grid->scrollTimeLine()->state(), QTimeLine::Running);
        const int before = grid->verticalScrollBar()->value();
        wheel(grid.get(), angle, pixel);
        QCOMPARE(grid->scrollTimeLine()->state(), QTimeLine::NotRunning);
        // The tolerance of 1 covers rounding between the scene and the scroll bar.
        QVERIFY(qAbs(grid->verticalScrollBar()->value() - (before + moved)) <= 1);
    }

    void wheelOnTheScrollBarScrollsTheView()
    {
        auto grid = shownGrid(300);
        grid->verticalScrollBar()->setValue(500);
        // A 7 px downward pixel delta with no angle, sent to the scroll bar itself instead of the
        // viewport.
        QWheelEvent event(QPointF(2, 2), QPointF(2, 2), QPoint(0, -7), QPoint(0, 0), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->verticalScrollBar(), &event);
        // 500 plus 7 gives about 507.
        QVERIFY(qAbs(grid->verticalScrollBar()->value() - 507) <= 1);
    }

    // Presses, releases and drags in the grid (a click selects, a double click opens).
    void gridPressRules_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("pressed");
        // Modifiers and button are kept as int and cast back to Qt types before use.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("afterPress");
        QTest::addColumn<QList<int>>("afterRelease");

        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("plain press selects") << QList<int>{1} << 4 << none << int(Qt::LeftButton)
                                             << QList<int>{4} << QList<int>{4};
        // The press keeps {1, 4, 6}, and only the release narrows it to the pressed cell.
        QTest::newRow("press inside a multiple selection narrows it on release")
            << QList<int>{1, 4, 6} << 4 << none << int(Qt::LeftButton) << QList<int>{1, 4, 6} << QList<int>{4};
        QTest::newRow("Ctrl adds") << QList<int>{1} << 4 << ctrl << int(Qt::LeftButton) << QList<int>{1, 4}
                                   << QList<int>{1, 4};
        QTest::newRow("Ctrl removes") << QList<int>{1, 4} << 1 << ctrl << int(Qt::LeftButton) << QList<int>{4}
                                      << QList<int>{4};
        // A Ctrl click on the only selected cell does not leave the selection empty.
        QTest::newRow("Ctrl on the only selected keeps it") << QList<int>{4} << 4 << ctrl << int(Qt::LeftButton)
                                                            << QList<int>{4} << QList<int>{4};
        // A right press replaces the whole selection with the cell under it.
        QTest::newRow("right click selects only that cell")
            << QList<int>{1, 4, 6} << 2 << none << int(Qt::RightButton) << QList<int>{2} << QList<int>{2};
    }
    void gridPressRules()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, pressed);
        QFETCH(int, modifiers);
        QFETCH(int, button);
        QFETCH(QList<int>, afterPress);
        QFETCH(QList<int>, afterRelease);

        auto grid = shownGrid(10);
        grid->select(before);
        QSignalSpy activated(grid.get(), &ThumbnailView::itemActivated);
        const QPoint at = cellCentre(*grid, pressed);
        const auto mouseButton = static_cast<Qt::MouseButton>(button);
        const auto keys = static_cast<Qt::KeyboardModifiers>(modifiers);
        BrowsingTest::mouse(grid->viewport(), QEvent::MouseButtonPress, at, mouseButton, keys);
        QCOMPARE(grid->selection(), afterPress);
        BrowsingTest::mouse(grid->viewport(), QEvent::MouseButtonRelease, at, mouseButton, keys);
        QCOMPARE(grid->selection(), afterRelease);
        // In every row, a single press and release never opens an item.
        QCOMPARE(activated.count(), 0);
    }

    // A drag of a selected cell is reported once per press, from 40 px on, and keeps the
    // selection; a shorter move is no drag.
    void dragOutOncePerPress()
    {
        auto grid = shownGrid(10);
        grid->select(QList<int>{1, 4, 6});
        QSignalSpy dragged(grid.get(), &ThumbnailView::draggedOut);
        const QPoint at = cellCentre(*grid, 4);
        BrowsingTest::mouse(grid->viewport(), QEvent::MouseButtonPress, at);
        // 39 px is under the threshold.
        BrowsingTest::mouse(grid->viewport(), QEvent::MouseMove, at + QPoint(39, 0));
        QCOMPARE(dragged.count(), 0);
        // (24, 32) is exactly 40 px away (24² + 32² = 1600), so the threshold is a straight-line
        // distance of 40 or more.
        BrowsingTest::mouse(grid->viewport(), QEvent::MouseMove, at + QPoint(24, 32));
        QCOMPARE(dragged.count(), 1);
        for (int i = 1; i <= 5; ++i)
            BrowsingTest::mouse(grid->viewport(), QEvent::MouseMove, at + QPoint(40 + 10 * i, 0));
        // Further moves during the same press add no second report.
        QCOMPARE(dragged.count(), 1);
        BrowsingTest::mouse(grid->viewport(), QEvent::MouseButtonRelease, at + QPoint(90, 0));
        QCOMPARE(grid->selection(), (QList<int>{1, 4, 6}));

        // The next press may drag again.
        BrowsingTest::mouse(grid->viewport(), QEvent::MouseButtonPress, at);
        // 45 px straight down counts as well, so the threshold is not only horizontal.
        BrowsingTest::mouse(grid->viewport(), QEvent::MouseMove, at + QPoint(0, 45));
        QCOMPARE(dragged.count(), 2);
    }

    void gridDoubleClickOpens()
    {
        auto grid = shownGrid(10);
        QSignalSpy activated(grid.get(), &ThumbnailView::itemActivated);
        // A double click alone, with no press before it, opens cell 3.
        BrowsingTest::mouse(grid->viewport(), QEvent::MouseButtonDblClick, cellCentre(*grid, 3));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().at(0).toInt(), 3);
    }

    // The strip opens on the press itself; a double click adds nothing; dragging the opened
    // item (which its receiver makes current) drags it out.
    void stripOpensOnPress()
    {
        ThumbnailStrip strip;
        strip.resize(600, 100);
        strip.show();
        strip.populate(10);
        QSignalSpy activated(&strip, &ThumbnailView::itemActivated);
        QSignalSpy dragged(&strip, &ThumbnailView::draggedOut);
        // Like a real receiver, the handler makes the opened item current. The later move then
        // drags the selected item.
        connect(&strip, &ThumbnailView::itemActivated, &strip, [&strip](int index) { strip.select(index); });
        const QPoint at = cellCentre(strip, 2);
        BrowsingTest::mouse(strip.viewport(), QEvent::MouseButtonPress, at);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().at(0).toInt(), 2);
        BrowsingTest::mouse(strip.viewport(), QEvent::MouseMove, at + QPoint(0, -45));
        QCOMPARE(dragged.count(), 1);
        BrowsingTest::mouse(strip.viewport(), QEvent::MouseButtonRelease, at + QPoint(0, -45));
        // This double click at the same cell opens nothing more, so activation stays at 1.
        BrowsingTest::mouse(strip.viewport(), QEvent::MouseButtonDblClick, at);
        QCOMPARE(activated.count(), 1);
    }

    void shiftHeldFollowsTheKey()
    {
        auto grid = shownGrid(10);
        grid->select(2);
        // Shift is pressed as its own key first. The next Right with Shift extends {2} to {2, 3}.
        BrowsingTest::key(grid.get(), Qt::Key_Shift, Qt::ShiftModifier);
        BrowsingTest::key(grid.get(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(grid->selection(), (QList<int>{2, 3}));
        // After Shift is released, a plain Right moves on from 3 and selects only 4.
        BrowsingTest::keyRelease(grid.get(), Qt::Key_Shift);
        BrowsingTest::key(grid.get(), Qt::Key_Right);
        QCOMPARE(grid->selection(), QList<int>{4});
    }
};

LUMENO_TEST(ThumbnailInputTest)
#include "thumbnailinputtest.moc"
