/*
 * Tests the bookmark list widget against a temporary settings store: which folders it shows when
 * nothing is stored, and how it reads, names, stores and removes rows. It also covers how the
 * widget highlights the open folder and what it signals on clicks and drops. Each test creates a
 * ScopedSettings before the BookmarksWidget, because the widget takes its rows from the stored
 * list when it is built. Stored results are checked through storedBookmarks, which syncs and then
 * rereads the state file from disk. ScopedHome points HOME at a fresh temporary folder so the
 * default folders are exactly the ones a test creates, and dropOn fakes a drag that ends in a drop
 * on one widget.
 */
#include "browsing/bookmarksitem.h"
#include "browsing/bookmarkswidget.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"
#include "widgets/iconbutton.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The list as the state file holds it once written.
QStringList storedBookmarks(const ScopedSettings &settings)
{
    // Flushes pending writes first; without it the second QSettings reading the same file could
    // still see the state from before the widget's last change.
    settings->sync();
    // A separate QSettings on the INI state file reads what is on disk, not what the settings
    // object holds in memory, so the comparison proves the list was really written.
    return QSettings(settings.stateFilePath(), QSettings::IniFormat).value("bookmarks").toStringList();
}

// Sends an enter and then a drop at point (5, 5), both offering move or copy, with the URLs as
// payload; acceptance of either event is not checked, so callers judge the outcome by the signals
// that follow.
void dropOn(QWidget *widget, const QList<QUrl> &urls)
{
    // Both events point at this stack object; sendEvent delivers synchronously, so it outlives
    // both deliveries.
    QMimeData data;
    data.setUrls(urls);
    // The application delivers a drop only where the drag entered first.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
}

// Anything containing "://" is parsed as a URL as written, so a web link stays a remote URL;
// anything else is taken as a local path and turned into a file URL.
QList<QUrl> fileUrls(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << (path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(path));
    return urls;
}

// HOME pointed at a temporary folder for the test, so that the default places are ours.
class ScopedHome
{
public:
    // The old HOME is saved before it is overwritten so the destructor can put it back; m_dir is
    // declared first, so the temporary folder already exists when the body reads its path.
    ScopedHome()
        : m_old(qgetenv("HOME"))
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
    }
    // Runs before the members are destroyed, so HOME is restored while the temporary folder still
    // exists.
    ~ScopedHome() { qputenv("HOME", m_old); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

} // namespace

class BookmarksTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAreTheExistingUsualFolders_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::newRow("all four") << QStringList{"Desktop", "Pictures", "Downloads", "Videos"};
        QTest::newRow("no Desktop, no Videos") << QStringList{"Pictures", "Downloads"};
        QTest::newRow("none") << QStringList{};
    }

    // With nothing stored, the widget lists the existing folders among Desktop, Pictures,
    // Downloads and Videos under HOME, in that order, and stores that list at once.
    void defaultsAreTheExistingUsualFolders()
    {
        QFETCH(QStringList, existing);
        // HOME is redirected before the settings and the widget exist, so the widget looks for
        // defaults inside the temporary folder.
        ScopedHome home;
        ScopedSettings settings;
        QStringList expected;
        for (const QString &name : existing) {
            QVERIFY(QDir(home.path()).mkpath(name));
            // Expected paths are joined with '/', e.g. <home>/Pictures, the form the widget
            // reports.
            expected << home.path() + QLatin1Char('/') + name;
        }
        // A plain file where a usual folder would be is no folder to open either.
        if (!existing.contains("Videos"))
            QVERIFY(QFile(home.path() + "/Videos").open(QIODevice::WriteOnly));

        BookmarksWidget list;
        QCOMPARE(list.paths(), expected);
        // Exactly one BookmarksItem child per listed path: a skipped folder gets no hidden row.
        QCOMPARE(list.findChildren<BookmarksItem *>().size(), expected.size());
        for (const QString &path : expected) {
            QVERIFY(list.item(path));
            QCOMPARE(list.item(path)->dirName(), QFileInfo(path).fileName());
        }
        // For the "none" row this checks that an empty list is stored.
        QCOMPARE(storedBookmarks(settings), expected);
    }

    // Rows follow the stored order with later exact duplicates dropped, a folder that does not
    // exist is still listed, and the cleaned list is written back.
    void storedListIsShownInOrderWithoutDuplicates()
    {
        ScopedSettings settings;
        // Letter case matters: both spellings are bookmarks of their own.
        settings->setBookmarks({"/srv/Photos", "/missing/folder", "/srv/photos", "/srv/Photos"});
        BookmarksWidget list;
        const QStringList expected{"/srv/Photos", "/missing/folder", "/srv/photos"};
        QCOMPARE(list.paths(), expected);
        // The layout order is checked on its own, since the rows on screen must follow the same
        // order as paths().
        auto *layout = list.layout();
        QCOMPARE(layout->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(qobject_cast<BookmarksItem *>(layout->itemAt(i)->widget())->path(), expected.at(i));
        QCOMPARE(storedBookmarks(settings), expected);
    }

    void rowNameIsTheLastSegment_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "/home/u/Photos" << "Photos";
        // A path is no URL: what a URL would read as escapes, a fragment or a query is part of
        // the folder's name.
        QTest::newRow("percent stays text") << "/home/u/100%25 done" << "100%25 done";
        QTest::newRow("hash") << "/home/u/My #1 Photos" << "My #1 Photos";
        QTest::newRow("question mark") << "/home/u/What?" << "What?";
        QTest::newRow("hash inside the path") << "/srv/a#b/c" << "c";
        QTest::newRow("backslash") << "/srv/a\\b" << "a\\b";
        QTest::newRow("trailing slash") << "/home/u/Photos/" << "Photos";
        QTest::newRow("markup is text") << "/home/u/<b>bold" << "<b>bold";
        QTest::newRow("root") << "/" << "/";
    }

    // A row's name is the text after the last '/', with one trailing slash ignored and the root
    // kept as "/", and the label shows it as plain text.
    void rowNameIsTheLastSegment()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        ScopedSettings settings;
        // A non-empty stored list keeps the widget from filling in defaults, so the rows are /kept
        // and the added path only.
        settings->setBookmarks({"/kept"});
        BookmarksWidget list;
        list.addBookmark(path);
        QVERIFY(list.item(path));
        QCOMPARE(list.item(path)->dirName(), name);
        // What the row shows, as plain text.
        auto *label = list.item(path)->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), name);
        // Plain text format is what keeps "<b>bold" from being rendered as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // Every add and every removal is written to the settings right away; adding a path that is
    // already listed keeps the single existing row in its place.
    void additionsAndRemovalsArePersisted()
    {
        ScopedSettings settings;
        settings->setBookmarks({"/a"});
        BookmarksWidget list;
        list.addBookmark("/b");
        // /a is already listed, so the stored list stays /a, /b rather than gaining a second /a at
        // the end.
        list.addBookmark("/a");
        QCOMPARE(storedBookmarks(settings), (QStringList{"/a", "/b"}));

        // A path without a row changes nothing.
        list.removeBookmark("/c");
        QCOMPARE(storedBookmarks(settings), (QStringList{"/a", "/b"}));

        BookmarksItem *row = list.item("/a");
        // The QPointer turns null once the row object is destroyed, which shows when deletion
        // happens.
        QPointer<BookmarksItem> guard(row);
        list.removeBookmark("/a");
        QCOMPARE(list.paths(), QStringList{"/b"});
        QCOMPARE(storedBookmarks(settings), QStringList{"/b"});
        // The row has left the layout at once, even though its object still exists until deferred
        // deletions run.
        QCOMPARE(list.layout()->count(), 1);
        // Processes pending deferred deletions now, since the test runs no event loop of its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());

        list.removeBookmark("/b");
        // Removing the last row stores an empty list; defaults are not filled in at that moment.
        QCOMPARE(storedBookmarks(settings), QStringList{});
    }

    void removeButtonRemovesItsRow()
    {
        ScopedSettings settings;
        settings->setBookmarks({"/a", "/b"});
        BookmarksWidget list;
        QPointer<BookmarksItem> row = list.item("/a");
        auto *button = row->findChild<IconButton *>();
        QVERIFY(button);
        // The accessible name tells this remove button apart from any other icon button the row
        // might hold.
        QCOMPARE(button->accessibleName(), QStringLiteral("BookmarksItemRemoveLabel"));
        // The button gets a size so that the click at (8, 8) falls inside it.
        button->resize(16, 16);
        WidgetInput::click(button, QPointF(8, 8));
        QCOMPARE(list.paths(), QStringList{"/b"});
        QCOMPARE(storedBookmarks(settings), QStringList{"/b"});
        // The row goes only once its own signal has returned.
        QVERIFY(!row.isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(row.isNull());
    }

    // An emptied list stays empty until the settings announce a change; then the widget refills it
    // with the existing default folders and stores them.
    void emptiedListIsRefilledOnTheNextSettingsChange()
    {
        ScopedHome home;
        QVERIFY(QDir(home.path()).mkpath("Pictures"));
        ScopedSettings settings;
        settings->setBookmarks({"/a"});
        BookmarksWidget list;
        list.removeBookmark("/a");
        QCOMPARE(storedBookmarks(settings), QStringList{});
        settings->sendChangeNotification();
        QCOMPARE(list.paths(), QStringList{home.path() + "/Pictures"});
        QCOMPARE(storedBookmarks(settings), QStringList{home.path() + "/Pictures"});
    }

    // Only the row of the open folder is highlighted, and highlightedPath reports that folder or
    // an empty string.
    void openFolderIsHighlighted()
    {
        ScopedSettings settings;
        settings->setBookmarks({"/a", "/b"});
        BookmarksWidget list;
        auto highlighted = [&list]() {
            QStringList rows;
            for (const QString &path : list.paths()) {
                // A row counts only when both its highlight state and its "highlighted" property
                // are set, so the two must agree.
                if (list.item(path)->isHighlighted() && list.item(path)->property("highlighted").toBool())
                    rows << path;
            }
            return rows;
        };

        list.onPathChanged("/b");
        QCOMPARE(highlighted(), QStringList{"/b"});
        QCOMPARE(list.highlightedPath(), QStringLiteral("/b"));
        list.onPathChanged("/a");
        QCOMPARE(highlighted(), QStringList{"/a"});
        // A folder without a bookmark clears every highlight.
        list.onPathChanged("/elsewhere");
        QCOMPARE(highlighted(), QStringList{});
        QCOMPARE(list.highlightedPath(), QString());

        list.onPathChanged("/b");
        // Removing the highlighted row also clears highlightedPath.
        list.removeBookmark("/b");
        QCOMPARE(list.highlightedPath(), QString());
        // Re-adding the folder does not bring the highlight back by itself.
        list.addBookmark("/b");
        QCOMPARE(highlighted(), QStringList{});
        list.onPathChanged("/b");
        QCOMPARE(highlighted(), QStringList{"/b"});
    }

    void leftClickOpensOtherButtonsDoNothing_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("opened");
        QTest::newRow("left") << Qt::LeftButton << 1;
        QTest::newRow("right") << Qt::RightButton << 0;
        QTest::newRow("middle") << Qt::MiddleButton << 0;
    }

    // A left press and release on a row emits bookmarkClicked once with the row's path; right and
    // middle emit nothing, and no click changes the list.
    void leftClickOpensOtherButtonsDoNothing()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, opened);
        ScopedSettings settings;
        settings->setBookmarks({"/a"});
        BookmarksWidget list;
        QSignalSpy clicked(&list, &BookmarksWidget::bookmarkClicked);
        QVERIFY(WidgetInput::mouse(list.item("/a"), QEvent::MouseButtonPress, button, QPointF(3, 3)));
        WidgetInput::release(list.item("/a"), QPointF(3, 3), button);
        QCOMPARE(clicked.count(), opened);
        if (opened)
            QCOMPARE(clicked.first().first().toString(), QStringLiteral("/a"));
        QCOMPARE(list.paths(), QStringList{"/a"});
    }

    // A drop on a row asks for a move into the row's folder, with only what may go there.
    void dropOnARowAsksForAMove_data()
    {
        QTest::addColumn<QStringList>("dropped"); // relative to the temporary folder, or URLs
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("requested"); // empty: no request at all
        QTest::newRow("files") << QStringList{"a.jpg", "b.png"} << "target"
                               << QStringList{"a.jpg", "b.png"};
        QTest::newRow("web links left out") << QStringList{"https://example.org/x.jpg", "a.jpg"}
                                            << "target" << QStringList{"a.jpg"};
        QTest::newRow("only web links") << QStringList{"https://example.org/x.jpg"} << "target"
                                        << QStringList{};
        // One refused entry cancels the whole request: a.jpg alone could move, but moving target
        // onto itself means nothing is asked.
        QTest::newRow("folder onto itself") << QStringList{"a.jpg", "target"} << "target"
                                            << QStringList{};
        QTest::newRow("folder into its own child") << QStringList{"target"} << "target/inner"
                                                   << QStringList{};
        QTest::newRow("folder into its child through a link") << QStringList{"target"} << "link/inner"
                                                              << QStringList{};
        // target-2 begins with the text "target" without being inside it, so this row is refused
        // by nothing and target is requested.
        QTest::newRow("look-alike name is not inside") << QStringList{"target"} << "target-2"
                                                       << QStringList{"target"};
        // gone is never created, so the row's folder does not exist and no request is made.
        QTest::newRow("missing destination") << QStringList{"a.jpg"} << "gone" << QStringList{};
    }

    // Builds target/inner, target-2, a link to target and two empty files in a temporary folder,
    // bookmarks one destination and drops onto its row; droppedIn must carry only the paths that
    // may move there, or not fire at all.
    void dropOnARowAsksForAMove()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QString, destination);
        QFETCH(QStringList, requested);
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1Char('/');
        QVERIFY(QDir(root).mkpath("target/inner"));
        QVERIFY(QDir(root).mkpath("target-2"));
        // The link lets a row check that moving target into link/inner is seen as moving a folder
        // into its own child.
        QVERIFY(QFile::link(root + "target", root + "link"));
        for (const char *name : {"a.jpg", "b.png"})
            QVERIFY(QFile(root + QLatin1String(name)).open(QIODevice::WriteOnly));

        ScopedSettings settings;
        settings->setBookmarks({root + destination});
        BookmarksWidget list;
        QSignalSpy moves(&list, &BookmarksWidget::droppedIn);
        QStringList paths;
        for (const QString &entry : dropped)
            paths << (entry.contains(QLatin1String("://")) ? entry : root + entry);
        dropOn(list.item(root + destination), fileUrls(paths));

        if (requested.isEmpty()) {
            QCOMPARE(moves.count(), 0);
        } else {
            QCOMPARE(moves.count(), 1);
            QStringList expected;
            for (const QString &name : requested)
                expected << root + name;
            // Argument 0 is the list of paths to move, in drop order; argument 1 is the
            // destination folder.
            QCOMPARE(moves.first().at(0).toStringList(), expected);
            QCOMPARE(moves.first().at(1).toString(), root + destination);
        }
        // Nothing is moved here; the core does that.
        QVERIFY(QFile::exists(root + "a.jpg"));
        QVERIFY(QFileInfo(root + "target").isDir());
    }
};

LUMENO_TEST(BookmarksTest)

#include "bookmarkstest.moc"
