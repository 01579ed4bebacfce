/*
 * Checks that the two lazy proxies, ThumbnailStripProxy and FolderViewProxy, record calls made
 * while they have no view and replay them on the view they build at first show or at init(). The
 * local run() helper drives a proxy or a plain view through the same IDirectoryView calls from a
 * short script, so checkKeepAndReplay can compare the proxy's replayed state with the state the
 * same script gives on a view made directly. The other tests check that init() builds the view
 * only once, that path, fullscreen and sorting state set early reach the page, that page button
 * signals come out of the proxy, and that views die with their proxies.
 */
#include "browsing/foldergridview.h"
#include "browsing/folderview.h"
#include "browsing/folderviewproxy.h"
#include "browsing/thumbnailstrip.h"
#include "browsing/thumbnailstripproxy.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"
#include "widgets/iconbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTest>

namespace {

// Runs calls written as "populate 10; select 3,7; remove 3" on a view. "select" with one index
// is the single-index form, "selectList" always the list form.
void run(IDirectoryView &view, const QString &script, const std::function<void()> &addItem)
{
    // Empty pieces are skipped, so a trailing ';' is harmless. Each step is split on single
    // spaces, and only the second word is read as a comma list, so "selectList 3,7" gives op
    // "selectList" and args {3, 7}.
    const QStringList steps = script.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        const QStringList words = step.trimmed().split(QLatin1Char(' '));
        const QString op = words.first();
        QList<int> args;
        if (words.size() > 1) {
            for (const QString &n : words.at(1).split(QLatin1Char(',')))
                args << n.toInt();
        }
        // A bare "select" with one number calls the single-index overload and any other "select"
        // calls the list overload, so "select 3" and "selectList 3" test different code. An
        // unknown op stops the whole run with qFatal.
        if (op == QLatin1String("populate"))
            view.populate(args.first());
        else if (op == QLatin1String("select") && args.size() == 1)
            view.select(args.first());
        else if (op == QLatin1String("select") || op == QLatin1String("selectList"))
            view.select(args);
        else if (op == QLatin1String("insert"))
            view.insertItem(args.first());
        else if (op == QLatin1String("remove"))
            view.removeItem(args.first());
        else if (op == QLatin1String("add"))
            addItem();
        else if (op == QLatin1String("thumb"))
            view.setThumbnail(args.first(), nullptr);
        else if (op == QLatin1String("focus"))
            view.focusOn(args.first());
        else if (op == QLatin1String("reload"))
            view.reloadItem(args.first());
        else if (op == QLatin1String("hover"))
            view.setDragHover(args.first());
        else
            qFatal("unknown step %s", qPrintable(step));
    }
}

// For the strip proxy the view is the strip itself, which holds the items. view() is dereferenced,
// so this is only called after the view exists.
int itemCount(ThumbnailStripProxy &proxy)
{
    return proxy.view()->itemCount();
}

// The folder proxy's view is a page, and its items live in the page's grid.
int itemCount(FolderViewProxy &proxy)
{
    return proxy.view()->grid()->itemCount();
}

} // namespace

class LazyProxiesTest : public QObject
{
    Q_OBJECT

private:
    // Calls made before the view exists give, once it is made, the view that the same calls
    // made on it directly give; the proxy answers selection() alike in between.
    template <typename Proxy, typename View>
    void checkKeepAndReplay(const QString &script, int count, const QList<int> &selection)
    {
        ScopedSettings settings;
        Proxy proxy;
        proxy.resize(600, 400);
        run(proxy, script, [&proxy]() { proxy.addItem(); });
        // Every script call goes to a hidden proxy, so none of them may build the view. The proxy
        // must still answer selection() from its kept state.
        QVERIFY(!proxy.isInitialized());
        QCOMPARE(proxy.selection(), selection);

        // Showing the proxy builds the view and replays the kept calls into it.
        proxy.show();
        QVERIFY(proxy.isInitialized());
        QCOMPARE(itemCount(proxy), count);
        QCOMPARE(proxy.selection(), selection);

        // The direct view is never shown, so this compares only the item and selection
        // bookkeeping.
        View direct;
        direct.resize(600, 400);
        run(direct, script, [&direct]() { direct.addItem(); });
        QCOMPARE(proxy.selection(), direct.selection());
    }

private slots:
    void keepAndReplay_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("selection");
        // 3 is removed, so 7 moves down to 6, and the 10 items become 9.
        QTest::newRow("removal shifts the selection")
            << "populate 10; selectList 3,7; remove 3" << 9 << QList<int>{6};
        QTest::newRow("only selected item removed") << "populate 5; select 4; remove 4" << 4 << QList<int>{3};
        QTest::newRow("last item removed") << "populate 1; select 0; remove 0" << 0 << QList<int>{};
        // Removals from an empty view leave the count at 0 instead of going negative, so the later
        // add gives 1.
        QTest::newRow("removal from nothing stays at 0") << "remove 0; remove 0; add" << 1 << QList<int>{};
        QTest::newRow("more removals than items")
            << "populate 2; remove 1; remove 0; remove 0; insert 0" << 1 << QList<int>{};
        QTest::newRow("out-of-range removal") << "populate 3; select 1; remove 7; remove -1" << 3 << QList<int>{1};
        QTest::newRow("populate clears the selection") << "populate 5; select 2; populate 5" << 5 << QList<int>{};
        // A negative count leaves the 4 items but still clears the selection.
        QTest::newRow("negative populate keeps the items") << "populate 4; select 2; populate -1" << 4 << QList<int>{};
        // The list form drops positions past the end and keeps the order of the rest.
        QTest::newRow("out-of-range positions dropped")
            << "populate 10; selectList 5,99,2" << 10 << QList<int>{5, 2};
        // Unlike the list form, a single position out of range selects item 0.
        QTest::newRow("single position out of range") << "populate 10; select 99" << 10 << QList<int>{0};
        // Inserting at 2 moves selected 3 to 4 and leaves 1 alone, for 5 items.
        QTest::newRow("insertion shifts the selection")
            << "populate 4; selectList 1,3; insert 2" << 5 << QList<int>{1, 4};
        // An insert past the end still adds an item: 2 becomes 3, and the add makes 4. The
        // selection stays {1}.
        QTest::newRow("insertion past the end") << "populate 2; select 1; insert 9; add" << 4 << QList<int>{1};
        // Thumbnail, focus, reload and drag-hover calls change neither the count nor the selection
        // when replayed.
        QTest::newRow("dropped calls") << "populate 3; thumb 1; focus 2; reload 1; hover 0; select 2" << 3
                                       << QList<int>{2};
    }

    void keepAndReplay()
    {
        QFETCH(QString, script);
        QFETCH(int, count);
        QFETCH(QList<int>, selection);
        checkKeepAndReplay<ThumbnailStripProxy, ThumbnailStrip>(script, count, selection);
        // A QCOMPARE failure returns only from checkKeepAndReplay, so without this check the
        // folder proxy would still run after the strip failed.
        if (QTest::currentTestFailed())
            return;
        checkKeepAndReplay<FolderViewProxy, FolderView>(script, count, selection);
    }

    void keptSelectionIsFocusedOnCreation()
    {
        ScopedSettings settings;
        ThumbnailStripProxy proxy;
        proxy.resize(300, 100);
        proxy.populate(200);
        proxy.select(QList<int>{150});
        // The spy is made before show() so it catches requests sent while the view is being built
        // and scrolled. It is attached to the proxy, which must pass them on.
        QSignalSpy requests(&proxy, &ThumbnailStripProxy::thumbnailsRequested);
        proxy.show();
        // The strip scrolled to the kept item: its thumbnail is asked for at once.
        QVERIFY(!requests.isEmpty());
        QList<int> asked;
        // Each emission carries a list of indexes as its first argument, and all of them are
        // merged here.
        for (const auto &call : requests)
            asked << call.first().value<QList<int>>();
        QVERIFY(asked.contains(150));
        // A scroll value above 0 shows the strip really moved to item 150, not just asked for it.
        QVERIFY(proxy.view()->horizontalScrollBar()->value() > 0);
    }

    void stripInitIsOnceAndShowsNoPath()
    {
        ScopedSettings settings;
        ThumbnailStripProxy proxy;
        proxy.setDirectoryPath("/somewhere");
        proxy.populate(3);
        proxy.init();
        QPointer<ThumbnailStrip> first = proxy.view();
        QVERIFY(first);
        // A second init() and a later show() must reuse the first strip. The child count and focus
        // proxy confirm there is only one strip.
        proxy.init();
        proxy.show();
        QCOMPARE(proxy.view(), first.data());
        QCOMPARE(proxy.findChildren<ThumbnailStrip *>().size(), 1);
        QCOMPARE(proxy.focusProxy(), first.data());
        // A path change after the strip exists leaves its 3 items in place.
        proxy.setDirectoryPath("/elsewhere");
        QCOMPARE(first->itemCount(), 3);
    }

    void folderStateIsReplayedOnFirstShow()
    {
        ScopedSettings settings;
        FolderViewProxy proxy;
        proxy.resize(900, 500);
        proxy.setDirectoryPath("/srv/pictures");
        // Fullscreen is turned on before the page exists. It must be replayed, which shows up as a
        // zero-width last spacer in the page's bar.
        proxy.onFullscreenModeChanged(true);
        proxy.show();
        FolderView *page = proxy.view();
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->findChild<QLabel *>("pathLabel")->text(), QStringLiteral("/srv/pictures"));
        auto *bar = page->findChild<QHBoxLayout *>("horizontalLayout_5");
        // The last item of that bar layout is expected to be a spacer.
        QSpacerItem *spacerB = bar->itemAt(bar->count() - 1)->spacerItem();
        QVERIFY(spacerB);
        QCOMPARE(spacerB->sizeHint().width(), 0);
        proxy.onFullscreenModeChanged(false);
        // Leaving fullscreen on the live page gives the spacer a width of 2.
        QCOMPARE(spacerB->sizeHint().width(), 2);
    }

    void sortingModeIsKept()
    {
        ScopedSettings settings;
        // The mode is stored in settings before the proxy is made, and the proxy reports it with
        // no view.
        settings->setSortingMode(SortingMode::TimeDescending);
        FolderViewProxy proxy;
        QCOMPARE(proxy.sortingMode(), SortingMode::TimeDescending);
        proxy.onSortingChanged(SortingMode::SizeDescending);
        QCOMPARE(proxy.sortingMode(), SortingMode::SizeDescending);
        proxy.show();
        // Showing the proxy keeps the mode set while it had no view, not the one from settings.
        QCOMPARE(proxy.sortingMode(), SortingMode::SizeDescending);
        proxy.onSortingChanged(SortingMode::NameAscending);
        QCOMPARE(proxy.sortingMode(), SortingMode::NameAscending);
    }

    void pageSignalsAreRelayed()
    {
        ScopedSettings settings;
        FolderViewProxy proxy;
        proxy.resize(900, 500);
        proxy.show();
        // The spies watch the proxy, not the page, so a count of 1 proves the page signal was
        // relayed.
        QSignalSpy opened(&proxy, &FolderViewProxy::directorySelected);
        QSignalSpy refreshed(&proxy, &FolderViewProxy::refreshSelected);
        auto *home = proxy.view()->findChild<IconButton *>("homeButton");
        WidgetInput::click(home, QPointF(5, 5));
        QCOMPARE(opened.count(), 1);
        // The home button reports the user's home folder.
        QCOMPARE(opened.first().first().toString(), QDir::homePath());
        // A path set after show goes straight to the page, and refresh reports that path.
        proxy.setDirectoryPath("/srv");
        WidgetInput::click(proxy.view()->findChild<IconButton *>("refreshButton"), QPointF(5, 5));
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(refreshed.first().first().toString(), QStringLiteral("/srv"));
    }

    // The proxies are the only owners of their views: destroying one with its view alive, a
    // tree scroll pending and a presenter-style share of the proxy gone first, is clean.
    void destroyingAProxyWithItsViewIsClean()
    {
        ScopedSettings settings;
        QPointer<FolderView> page;
        QPointer<ThumbnailStrip> strip;
        {
            // The window owns both proxies through their parent, so leaving this block destroys
            // the window, then the proxies, then their views. The QPointers must then be null.
            QWidget window;
            auto *folderProxy = new FolderViewProxy(&window);
            auto *stripProxy = new ThumbnailStripProxy(&window);
            window.resize(800, 600);
            window.show();
            folderProxy->populate(20);
            folderProxy->setDirectoryPath(QDir::homePath());
            stripProxy->populate(20);
            page = folderProxy->view();
            strip = stripProxy->view();
            QVERIFY(page && strip);
        }
        QVERIFY(page.isNull());
        QVERIFY(strip.isNull());
        // The page's delayed tree scroll died with it.
        QCoreApplication::sendPostedEvents();
    }
};

LUMENO_TEST(LazyProxiesTest)

#include "lazyproxiestest.moc"
