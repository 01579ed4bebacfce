/*
 * Checks the whole folder page: mirroring for right-to-left, zoom slider and grid kept in step,
 * path bar, revealing a folder listed late, bookmark highlight, Go-to, the compare button, the
 * section toggles, the places panel width, and drops. Most tests open a ScopedSettings before
 * building the page, then read or write settings through it. part() finds children by object name
 * and stops the whole run when one is missing. The Go-to prompt and the warning display are
 * replaced with lambdas, so the tests record what would have been asked or shown instead of
 * opening dialogs.
 */
#include "browsing/bookmarkswidget.h"
#include "browsingtestsupport.h"
#include "browsing/filesystemmodelcustom.h"
#include "browsing/foldergridview.h"
#include "browsing/folderview.h"
#include "browsing/thumbnailwidget.h"
#include "browsing/treeviewcustom.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"
#include "widgets/clickablelabel.h"
#include "widgets/iconbutton.h"
#include "widgets/qcontinuesslider.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// findChild searches all descendants by object name. qFatal ends the process, so a renamed widget
// shows up as one clear message instead of a null dereference.
template <typename T>
T *part(const FolderView &page, const char *name)
{
    T *widget = page.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s in the folder page", name);
    return widget;
}

} // namespace

class FolderViewTest : public QObject
{
    Q_OBJECT

private slots:
    // In a right-to-left language the page reads mirrored although the window around it keeps
    // left to right: the places panel on the right, the tree opening to the left, the grid
    // filling its rows from the right, and Left moving on to the next cell.
    void pageMirrorsInARightToLeftLanguage_data()
    {
        // One right-to-left and one left-to-right run, so both layouts are checked.
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Arabic") << true;
        QTest::newRow("English") << false;
    }
    void pageMirrorsInARightToLeftLanguage()
    {
        QFETCH(bool, rightToLeft);
        ScopedSettings settings;
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // The guard restores left to right even when a failing QCOMPARE returns early, so later
        // tests are not left mirrored.
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QWidget window;
        // The window is pinned to left to right. The page can only mirror by taking the
        // application's direction itself, not by inheriting it from its parent.
        window.setLayoutDirection(Qt::LeftToRight);
        auto *layout = new QVBoxLayout(&window);
        auto *page = new FolderView(&window);
        layout->addWidget(page);
        window.resize(900, 500);
        window.show();
        page->show();
        // At least four cells are needed, since selection starts at 2 and Left may lead to 3.
        page->populate(6);
        // Delivers pending layout requests now, so the x positions read below are the laid-out
        // ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        QCOMPARE(page->isRightToLeft(), rightToLeft);
        QCOMPARE(part<TreeViewCustom>(*page, "dirTreeView")->isRightToLeft(), rightToLeft);
        // Each panel's left edge in page coordinates. In right to left the places panel sits right
        // of the grid, so its x is larger.
        const int places = part<QWidget>(*page, "placesPanel")->mapTo(page, QPoint()).x();
        const int grid = part<QWidget>(*page, "thumbnailGridHolder")->mapTo(page, QPoint()).x();
        QCOMPARE(places > grid, rightToLeft);

        FolderGridView *cells = page->grid();
        QVERIFY(cells->thumbnailWidget(0) && cells->thumbnailWidget(1));
        const qreal first = cells->thumbnailWidget(0)->x();
        const qreal second = cells->thumbnailWidget(1)->x();
        QCOMPARE(first > second, rightToLeft);

        page->select(2);
        // Starting from cell 2, Left gives 3 when mirrored and 1 otherwise. Right then returns to
        // 2 in both cases.
        BrowsingTest::key(cells, Qt::Key_Left);
        QCOMPARE(cells->lastSelected(), rightToLeft ? 3 : 1);
        BrowsingTest::key(cells, Qt::Key_Right);
        QCOMPARE(cells->lastSelected(), 2);
    }

    void sliderAndGridFollowEachOther()
    {
        ScopedSettings settings;
        FolderView page;
        page.resize(900, 500);
        page.show();
        auto *slider = part<QContinuesSlider>(page, "zoomSlider");
        FolderGridView *grid = page.grid();
        // The slider counts in tenths of the thumbnail size: 10 to 20 stands for 100 to 200
        // pixels, so 13 means 130.
        QCOMPARE(slider->minimum(), 10);
        QCOMPARE(slider->maximum(), 20);
        QCOMPARE(slider->value(), grid->thumbnailSize() / 10);

        QSignalSpy gridSizes(grid, &FolderGridView::thumbnailSizeChanged);
        // Two steps in a row: only the last value, 13, decides the grid size and the stored
        // setting.
        slider->setValue(12);
        slider->setValue(13);
        QCOMPARE(grid->thumbnailSize(), 130);
        QCOMPARE(settings->folderViewIconSize(), 130);

        // The grid zooms by itself: the slider follows quietly, without sending the size back.
        gridSizes.clear();
        QSignalSpy sliderValues(slider, &QSlider::valueChanged);
        // 170 pixels puts the slider at 17 without a valueChanged, and gridSizes counts the grid's
        // one change. This shows the slider does not echo the size back to the grid.
        grid->setThumbnailSize(170);
        QCOMPARE(slider->value(), 17);
        QCOMPARE(sliderValues.count(), 0);
        QCOMPARE(gridSizes.count(), 1);
        QCOMPARE(grid->thumbnailSize(), 170);
        QCOMPARE(settings->folderViewIconSize(), 170);
    }

    void zoomSliderNeedsRoom_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<bool>>("sliderShown");
        // 509 and 510 bracket the width at which the slider appears. The second row shows it also
        // hides again when the page narrows.
        QTest::newRow("narrow, then exactly enough") << QList<int>{509, 510} << QList<bool>{false, true};
        QTest::newRow("wide, then narrow") << QList<int>{900, 400} << QList<bool>{true, false};
    }

    void zoomSliderNeedsRoom()
    {
        QFETCH(QList<int>, widths);
        QFETCH(QList<bool>, sliderShown);
        ScopedSettings settings;
        FolderView page;
        page.resize(900, 500);
        page.show();
        auto *slider = part<QContinuesSlider>(page, "zoomSlider");
        // The size the window's layout gives the page; the places panel alone keeps the page
        // itself from getting this narrow.
        QSize previous = page.size();
        for (int i = 0; i < widths.size(); ++i) {
            // Each event carries the previous width as its old size, so the page sees a real
            // change every step.
            QResizeEvent resize(QSize(widths.at(i), 500), previous);
            QApplication::sendEvent(&page, &resize);
            previous = resize.size();
            QCOMPARE(slider->isVisible(), sliderShown.at(i));
        }
    }

    void pathBarShowsAndRefreshesTheFolder()
    {
        ScopedSettings settings;
        QTemporaryDir dir;
        FolderView page;
        page.resize(900, 500);
        page.show();
        // Refreshing must report the folder now open, once per click.
        QSignalSpy refreshed(&page, &FolderView::refreshSelected);
        page.setDirectoryPath(dir.path());
        QCOMPARE(part<QLabel>(page, "pathLabel")->text(), dir.path());
        // Opening a folder also makes its tree row current.
        QCOMPARE(page.treeModel()->filePath(part<TreeViewCustom>(page, "dirTreeView")->currentIndex()), dir.path());
        WidgetInput::click(part<IconButton>(page, "refreshButton"), QPointF(5, 5));
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(refreshed.first().first().toString(), dir.path());
    }

    // The tree reveals the opened folder although the model lists its branch only after the
    // page asked: siblings arriving late and sorting before it would push it out of view. A
    // folder asked for just before (in another branch, its listings still on their way) is not
    // the one revealed.
    void treeRevealsAFolderListedLate()
    {
        ScopedSettings settings;
        QTemporaryDir dir;
        QDir root(dir.path());
        // 60 folders beside "two" in "one", then 120 zero-padded "aNNN" folders that sort before
        // "target" inside "one/two". This puts the target at row 120 of 121, far below the first
        // screen.
        for (int i = 0; i < 60; ++i)
            QVERIFY(root.mkpath(QStringLiteral("one/b%1").arg(i, 3, 10, QLatin1Char('0'))));
        for (int i = 0; i < 120; ++i)
            QVERIFY(root.mkpath(QStringLiteral("one/two/a%1").arg(i, 3, 10, QLatin1Char('0'))));
        QVERIFY(root.mkpath(QStringLiteral("one/two/target/inner")));
        QVERIFY(root.mkpath(QStringLiteral("other/deep/folder")));
        const QString target = root.filePath(QStringLiteral("one/two/target"));
        const QString parent = root.filePath(QStringLiteral("one/two"));

        FolderView page;
        page.resize(900, 500);
        page.show();
        auto *tree = part<TreeViewCustom>(page, "dirTreeView");
        QSignalSpy loaded(page.treeModel(), &QFileSystemModel::directoryLoaded);
        // The second request follows at once, while the first branch is still being listed. The
        // test then expects the later folder to be current and visible.
        page.setDirectoryPath(root.filePath(QStringLiteral("other/deep/folder")));
        page.setDirectoryPath(target);
        // Every folder of the branch is listed after the page asked for the folder (the model
        // is new), in an order of the model's choosing.
        auto branchLoaded = [&]() {
            QSet<QString> reported;
            for (const QList<QVariant> &arguments : std::as_const(loaded))
                reported.insert(QDir::cleanPath(arguments.first().toString()));
            for (QString folder = parent; folder != QFileInfo(folder).path(); folder = QFileInfo(folder).path()) {
                if (!reported.contains(folder))
                    return false;
            }
            return reported.contains(QStringLiteral("/"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(branchLoaded(), Deadlines::kCondition);
        // Its siblings are in and sorted before it: the folder is far below the tree's first
        // screen, and is shown all the same.
        QTRY_COMPARE(page.treeModel()->index(target).row(), 120);
        // A persistent index stays valid while late siblings are inserted above it.
        const QPersistentModelIndex index = page.treeModel()->index(target);
        QCOMPARE(page.treeModel()->rowCount(index.parent()), 121);
        QCOMPARE(QModelIndex(tree->currentIndex()), QModelIndex(index));
        // The target's rect lies inside the viewport while the scroll bar has moved. This shows
        // the tree scrolled to reach it.
        QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(index)));
        QVERIFY(tree->verticalScrollBar()->value() > 0);
        // Hundreds of rows never stretch the page (the tree would then have nothing to
        // scroll): it keeps the size it was given.
        QCOMPARE(page.size(), QSize(900, 500));
        QVERIFY(page.minimumSizeHint().height() < 500);
        // Each ancestor up to the root must be expanded for the target row to exist on screen.
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            QVERIFY(tree->isExpanded(up));
    }

    void openFolderHighlightsItsBookmark()
    {
        ScopedSettings settings;
        // The paths need not exist: the highlight is compared as text against the bookmarks.
        settings->setBookmarks({"/srv/a", "/srv/b"});
        FolderView page;
        auto *bookmarks = part<BookmarksWidget>(page, "bookmarksWidget");
        page.setDirectoryPath("/srv/b");
        QCOMPARE(bookmarks->highlightedPath(), QStringLiteral("/srv/b"));
        page.setDirectoryPath("/srv/b");
        QCOMPARE(bookmarks->highlightedPath(), QStringLiteral("/srv/b"));
        // "/srv" is a parent of both bookmarks but equals neither, so no bookmark is highlighted.
        page.setDirectoryPath("/srv");
        QCOMPARE(bookmarks->highlightedPath(), QString());
    }

    void goToTakesOnlyExistingFolders_data()
    {
        // Answers are trimmed, and the result is either the trimmed path of an existing folder or
        // an empty string.
        QTest::addColumn<QString>("answer"); // "<dir>" stands for the temporary folder
        QTest::addColumn<bool>("accepted");
        QTest::newRow("folder") << "<dir>/sub" << true;
        QTest::newRow("folder with blanks") << "  <dir>/sub \t" << true;
        QTest::newRow("file") << "<dir>/a.jpg" << false;
        QTest::newRow("missing") << "<dir>/gone" << false;
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
    }

    void goToTakesOnlyExistingFolders()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("sub"));
        QVERIFY(QFile(dir.path() + "/a.jpg").open(QIODevice::WriteOnly));
        answer.replace("<dir>", dir.path());
        // An accepted answer comes back trimmed, for example "  <dir>/sub \t" becomes "<dir>/sub".
        // Any refusal gives an empty string.
        QCOMPARE(FolderView::goToTarget(answer), accepted ? answer.trimmed() : QString());
    }

    // The Go-to button: an existing folder is opened; a path that names no folder is not, and
    // the user is told why; a cancel or an empty answer does nothing.
    void goToSaysWhyItWentNowhere_data()
    {
        QTest::addColumn<QString>("answer"); // "<dir>" stands for the temporary folder; "-" cancels
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("warning"); // "<path>" stands for the trimmed answer
        QTest::newRow("folder") << "<dir>/sub" << true << "";
        QTest::newRow("folder with blanks") << " <dir>/sub " << true << "";
        QTest::newRow("missing") << "<dir>/gone" << false << "There is no folder \"<path>\".";
        QTest::newRow("missing, with blanks") << "  <dir>/My #1 Photos  " << false
                                              << "There is no folder \"<path>\".";
        QTest::newRow("file") << "<dir>/a.jpg" << false << "\"<path>\" is not a folder.";
        QTest::newRow("cancelled") << "-" << false << "";
        QTest::newRow("blanks only") << "   " << false << "";
    }

    void goToSaysWhyItWentNowhere()
    {
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        QFETCH(QString, warning);
        ScopedSettings settings;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("sub"));
        QVERIFY(QFile(dir.path() + "/a.jpg").open(QIODevice::WriteOnly));
        answer.replace("<dir>", dir.path());
        // The expected message quotes the trimmed answer, so blanks around it never reach the
        // user.
        warning.replace("<path>", answer.trimmed());

        FolderView page;
        page.setDirectoryPath(dir.path());
        QStringList asked;
        // The prompt receives the folder now open. Returning nullopt stands for a cancelled
        // dialog.
        page.setGoToPrompt([&](QWidget *, const QString &current) -> std::optional<QString> {
            asked << current;
            if (answer == QLatin1String("-"))
                return std::nullopt;
            return answer;
        });
        QStringList warnings;
        page.setWarningPresenter([&](QWidget *, const QString &text) { warnings << text; });
        QSignalSpy selected(&page, &FolderView::directorySelected);

        WidgetInput::click(part<IconButton>(page, "folderButton"), QPointF(5, 5));
        // The prompt is asked exactly once, whatever the answer.
        QCOMPARE(asked, QStringList{dir.path()});
        QCOMPARE(selected.count(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(selected.first().first().toString(), answer.trimmed());
        // Missing folders and plain files get different messages. A cancel or blanks only give no
        // warning at all.
        QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    void compareNeedsTwoSelectedItems_data()
    {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none") << QList<int>{} << false;
        QTest::newRow("one") << QList<int>{3} << false;
        QTest::newRow("two") << QList<int>{3, 5} << true;
        // Index 50 is past the ten items populated, so only one real item is selected and the
        // button stays off.
        QTest::newRow("two, one out of range") << QList<int>{3, 50} << false;
    }

    void compareNeedsTwoSelectedItems()
    {
        QFETCH(QList<int>, selection);
        QFETCH(bool, enabled);
        ScopedSettings settings;
        FolderView page;
        page.resize(900, 500);
        page.show();
        page.populate(10);
        // An earlier two-item selection is replaced by the new one, so an empty or single
        // selection must turn the button off again.
        page.select(QList<int>{1, 2});
        page.select(selection);
        QCOMPARE(part<IconButton>(page, "compareButton")->isEnabled(), enabled);
        QVERIFY(!part<IconButton>(page, "slideshowButton")->isVisible());
    }

    void sectionHeadersToggleUntilTheSettingsChange()
    {
        ScopedSettings settings;
        FolderView page;
        page.resize(900, 500);
        page.show();
        auto *bookmarks = part<BookmarksWidget>(page, "bookmarksWidget");
        auto *tree = part<TreeViewCustom>(page, "dirTreeView");
        QVERIFY(bookmarks->isVisible());
        // Clicking a section's header label hides that section's contents.
        WidgetInput::click(part<ClickableLabel>(page, "bookmarksLabel"), QPointF(3, 3));
        QVERIFY(!bookmarks->isVisible());
        WidgetInput::click(part<ClickableLabel>(page, "directoriesLabel"), QPointF(3, 3));
        QVERIFY(!tree->isVisible());
        // A settings change notification shows both sections again, so a hidden section lasts only
        // until the next change.
        settings->sendChangeNotification();
        QVERIFY(bookmarks->isVisible());
        QVERIFY(tree->isVisible());
    }

    void placesPanelWidthIsRestored_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("saved width") << 400 << 400;
        // A stored width below the panel's minimum is raised to 260. The 1000-pixel page leaves
        // room for the saved 400.
        QTest::newRow("below the minimum") << 100 << 260;
    }

    void placesPanelWidthIsRestored()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        ScopedSettings settings;
        settings->setPlacesPanelWidth(stored);
        FolderView page;
        page.resize(1000, 500);
        page.show();
        QCOMPARE(part<QWidget>(page, "placesPanel")->width(), shown);
    }

    // Drops on the tree reach the core as a move request, with the same refusals as the tree.
    void treeDropsBecomeMoveRequests_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("requested");
        QTest::newRow("file on a folder") << QStringList{"a.jpg"} << "sub" << QStringList{"a.jpg"};
        QTest::newRow("folder on itself") << QStringList{"sub"} << "sub" << QStringList{};
    }

    void treeDropsBecomeMoveRequests()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QString, target);
        QFETCH(QStringList, requested);
        ScopedSettings settings;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("sub"));
        QVERIFY(QFile(dir.path() + "/a.jpg").open(QIODevice::WriteOnly));
        FolderView page;
        page.resize(900, 700);
        page.show();
        auto *tree = part<TreeViewCustom>(page, "dirTreeView");
        FileSystemModelCustom *model = page.treeModel();
        QVERIFY(model->isReadOnly());
        // Rooting the tree at the temporary folder puts "sub" among the first rows, where it can
        // be hit.
        tree->setRootIndex(model->index(dir.path()));
        model->fetchMore(model->index(dir.path()));
        QTRY_VERIFY(model->index(dir.path() + "/" + target).isValid());
        const QRect rect = tree->visualRect(model->index(dir.path() + "/" + target));
        QVERIFY(rect.isValid());

        // The page passes on plain paths: the target arrives as a path string, not as the tree's
        // model index.
        QSignalSpy moves(&page, &FolderView::moveUrlsRequested);
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &name : dropped)
            urls << QUrl::fromLocalFile(dir.path() + "/" + name);
        data.setUrls(urls);
        QDragEnterEvent enter(rect.center(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &enter);
        QDropEvent drop(QPointF(rect.center()), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &drop);
        if (requested.isEmpty()) {
            QCOMPARE(moves.count(), 0);
        } else {
            QCOMPARE(moves.count(), 1);
            QCOMPARE(moves.first().at(0).toStringList(), QStringList{dir.path() + "/" + requested.first()});
            QCOMPARE(moves.first().at(1).toString(), dir.path() + "/" + target);
        }
        // The page only requests the move, so the file is still in place afterwards.
        QVERIFY(QFile::exists(dir.path() + "/a.jpg"));
    }

    void bookmarkDropsAndClicksReachThePage()
    {
        ScopedSettings settings;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("target"));
        QVERIFY(QFile(dir.path() + "/a.jpg").open(QIODevice::WriteOnly));
        settings->setBookmarks({dir.path() + "/target"});
        FolderView page;
        auto *bookmarks = part<BookmarksWidget>(page, "bookmarksWidget");
        QSignalSpy moves(&page, &FolderView::moveUrlsRequested);
        QSignalSpy opened(&page, &FolderView::directorySelected);
        // What a row passes on is checked again before it leaves the page.
        emit bookmarks->droppedIn({dir.path() + "/a.jpg", QString()}, dir.path() + "/target");
        emit bookmarks->droppedIn({dir.path()}, dir.path() + "/target");
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.first().at(0).toStringList(), QStringList{dir.path() + "/a.jpg"});
        // A click on a bookmark row opens that folder through the page's directorySelected.
        emit bookmarks->bookmarkClicked(dir.path() + "/target");
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toString(), dir.path() + "/target");
    }

    void wheelOverThePageStopsThere()
    {
        ScopedSettings settings;
        FolderView page;
        page.resize(900, 500);
        // The page is sized but never shown. The check is the result of one 120-unit wheel step at
        // (1, 1).
        QVERIFY(WidgetInput::wheel(&page, QPoint(1, 1), 120));
    }
};

LUMENO_TEST(FolderViewTest)

#include "folderviewtest.moc"
