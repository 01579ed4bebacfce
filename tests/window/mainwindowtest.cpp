/*
 * Tests the main window on its own. Each test builds a fresh MW under ScopedSettings after init()
 * restores the default action bindings. One group checks relays: signals from the document viewer
 * and the folder page leave the window as its own signals with unchanged arguments, and the
 * window's view commands reach the viewer's signals of the same names. Others check input routing
 * (double clicks, mouse bindings, drops), modal dialogs answered from a zero-delay timer, the
 * title and floating messages, and the menu's entries as the page and document change. The rest
 * cover full screen, quitting, overlays created on demand and destruction.
 */
#include "window/mw.h"
#include "window/mainmenu.h"
#include "window/windowstatekeeper.h"
#include "browsing/folderviewproxy.h"
#include "browsing/thumbnailstripproxy.h"
#include "core/actionmanager.h"
#include "core/kvenv.h"
#include "viewing/overlays/controlsoverlay.h"
#include "viewing/overlays/floatingmessageholder.h"
#include "viewing/overlays/fullscreeninfooverlayholder.h"
#include "viewing/overlays/renameoverlay.h"
#include "viewing/overlays/imageinfooverlayholder.h"
#include "viewing/overlays/saveconfirmoverlay.h"
#include "viewing/viewerwidget.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QCheckBox>
#include <QLabel>
#include <QMimeData>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>

#include <memory>

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Closing a test's window must not end the test run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Restores the default bindings before each test and data row;
    // doubleClickFiresThePlainButtonFirst removes them all, and this undoes that for the next run.
    void init() { ActionManager::init()->resetDefaults(); }

    // The buttons' bindings belong to the document view: a double click there toggles full
    // screen; on the folder page (its path label, where a user tries to edit the path, or its
    // grid's empty space) it runs nothing.
    void doubleClickRunsItsBindingOverTheDocumentViewOnly_data()
    {
        QTest::addColumn<bool>("folderPage");
        QTest::addColumn<QString>("target"); // object name of the widget clicked, or the window
        // How many times each of the two watched actions must run.
        QTest::addColumn<int>("runs");
        QTest::newRow("document view") << false << QString() << 1;
        QTest::newRow("folder page's path label") << true << QStringLiteral("pathLabel") << 0;
        QTest::newRow("folder page's grid") << true << QStringLiteral("thumbnailGrid") << 0;
    }
    void doubleClickRunsItsBindingOverTheDocumentViewOnly()
    {
        QFETCH(bool, folderPage);
        QFETCH(QString, target);
        QFETCH(int, runs);
        ScopedSettings settings;
        MW window;
        window.showDefault();
        // Waiting for exposure gives the widgets real geometry before a point is chosen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (folderPage)
            window.enableFolderView();
        QWidget *widget = &window;
        // By default the click goes to the window itself, at the viewer's centre mapped into
        // window coordinates.
        QPoint at = window.viewerWidget()->mapTo(&window, window.viewerWidget()->rect().center());
        if (!target.isEmpty()) {
            // A named target must exist and be visible; the click lands 4 pixels inside its right
            // edge, halfway down.
            widget = window.findChild<QWidget *>(target);
            QVERIFY(widget && widget->isVisible());
            at = QPoint(widget->width() - 4, widget->height() / 2);
        }
        // One left double click and one right click are sent. Under the default bindings, each
        // watched action must run once over the document view and never on the folder page.
        QSignalSpy toggled(ActionManager::init(), &ActionManager::toggleFullscreen);
        QSignalSpy menu(ActionManager::init(), &ActionManager::contextMenu);
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, at);
        QCOMPARE(toggled.size(), runs);
        QCOMPARE(menu.size(), runs);
    }

    // Signals emitted straight from the viewer must each come out of the window once, and the
    // scaling request keeps its size argument.
    void relaysFromTheViewer()
    {
        ScopedSettings settings;
        MW window;
        QSignalSpy scaling(&window, &MW::scalingRequested);
        QSignalSpy dragged(&window, &MW::draggedOut);
        QSignalSpy finished(&window, &MW::playbackFinished);
        emit window.viewerWidget()->scalingRequested(QSize(10, 20), FilterNearest);
        emit window.viewerWidget()->draggedOut();
        emit window.viewerWidget()->playbackFinished();
        QCOMPARE(scaling.size(), 1);
        QCOMPARE(scaling.first().at(0).toSize(), QSize(10, 20));
        QCOMPARE(dragged.size(), 1);
        QCOMPARE(finished.size(), 1);
    }

    // The window's view commands reach the document view's signals of the same names.
    void relaysToTheViewer_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char *name : {"zoomIn", "zoomOut", "zoomInCursor", "zoomOutCursor", "scrollUp", "scrollDown",
                                 "scrollLeft", "scrollRight", "toggleTransparencyGrid"})
            QTest::newRow(name) << QByteArray(name);
    }
    void relaysToTheViewer()
    {
        QFETCH(QByteArray, name);
        ScopedSettings settings;
        MW window;
        ViewerWidget *viewer = window.viewerWidget();
        // Both signals are looked up by the same signature; the row zoomIn gives zoomIn(), and a
        // negative index means that side lacks the signal.
        const QByteArray signature = name + "()";
        const int viewerIndex = viewer->metaObject()->indexOfSignal(signature);
        const int windowIndex = window.metaObject()->indexOfSignal(signature);
        QVERIFY(viewerIndex >= 0);
        QVERIFY(windowIndex >= 0);
        // The spy is built from the viewer's meta-method because the signal is known here only by
        // name.
        QSignalSpy received(viewer, viewer->metaObject()->method(viewerIndex));
        // Invoking the window's signal directly must produce exactly one emission on the viewer.
        QVERIFY(window.metaObject()->method(windowIndex).invoke(&window, Qt::DirectConnection));
        QCOMPARE(received.size(), 1);
    }

    void dropsOnlyWithAddresses()
    {
        ScopedSettings settings;
        MW window;
        // Collects every pointer that droppedIn carries.
        QList<const QMimeData *> dropped;
        connect(&window, &MW::droppedIn, this, [&dropped](const QMimeData *data) { dropped << data; });
        QMimeData text;
        text.setText(QStringLiteral("not a file"));
        QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // Events start out accepted, so acceptance is reset first; only the window's handler can
        // then accept the event.
        refused.setAccepted(false);
        QApplication::sendEvent(&window, &refused);
        // Plain text without URLs is refused.
        QVERIFY(!refused.isAccepted());

        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.jpg"))});
        QDragEnterEvent accepted(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        accepted.setAccepted(false);
        QApplication::sendEvent(&window, &accepted);
        // A drag carrying a local file URL is accepted.
        QVERIFY(accepted.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        // droppedIn fires once and carries the event's own QMimeData pointer.
        QCOMPARE(dropped, QList<const QMimeData *>({&files}));
    }

    void confirmationIsYesOnlyWhenYesIsPressed_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Enter takes the default Yes") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void confirmationIsYesOnlyWhenYesIsPressed()
    {
        QFETCH(int, key);
        QFETCH(bool, answer);
        ScopedSettings settings;
        MW window;
        // showConfirmation blocks in its own modal loop; the zero-delay timer fires inside that
        // loop, finds the active modal box and presses the row's key on it.
        QTimer::singleShot(0, &window, [key] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key(key));
        });
        // Return takes the default answer Yes; Escape gives No.
        QCOMPARE(window.showConfirmation(QStringLiteral("Delete"), QStringLiteral("Delete photo.jpg?")), answer);
    }

    void doubleClickFiresThePlainButtonFirst()
    {
        ScopedSettings settings;
        MW window;
        ActionManager *actions = ActionManager::init();
        // With every binding removed, only the two added next can react to the click.
        actions->removeAllShortcuts();
        actions->addShortcut(QStringLiteral("LMB"), QStringLiteral("nextImage"));
        actions->addShortcut(QStringLiteral("LMB_DoubleClick"), QStringLiteral("toggleFullscreen"));
        // Records the binding names in the order they fire.
        QStringList fired;
        connect(actions, &ActionManager::nextImage, this, [&] { fired << "LMB"; });
        connect(actions, &ActionManager::toggleFullscreen, this, [&] { fired << "LMB_DoubleClick"; });
        window.showDefault();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Over the document view, off the whole pixel.
        const QPointF at = QPointF(window.viewerWidget()->mapTo(&window, QPoint(10, 20))) + QPointF(0.4, 0.6);
        QMouseEvent click(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // A single double-click event must run the plain LMB binding first and then
        // LMB_DoubleClick.
        QApplication::sendEvent(&window, &click);
        QCOMPARE(fired, QStringList({"LMB", "LMB_DoubleClick"}));
    }

    void titleFollowsTheCurrentFile()
    {
        ScopedSettings settings;
        MW window;
        // A fixed US English locale makes the size text in the title independent of the machine.
        window.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        window.setCurrentInfo(2, 10, "/p/photo.jpg", "photo.jpg", QSize(4000, 3000), 2202009, true, false, true);
        // Index 2 of 10 shows as 3/10, and 2202009 bytes show as 2.1 MiB (2202009 / 1048576 is
        // about 2.10); the dimensions and the size each sit between Unicode directional isolate
        // marks.
        QCOMPARE(window.windowTitle(), QStringLiteral("* [ 3/10 ]  photo.jpg  -  \u20684000 x 3000\u2069  -  \u20682.1 MiB\u2069 - [slideshow]"));
        window.setDirectoryPath(QStringLiteral("/p/"));
        // Setting a directory path drops the current file: the title falls back to the application
        // name and directoryName is empty.
        QCOMPARE(window.windowTitle(), QCoreApplication::applicationName());
        QCOMPARE(window.currentInfo().directoryName, QString());
    }

    void messages_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("centre");
        // Columns: the call to make, the message's expected duration, and whether the message sits
        // in the vertical centre of the window.
        QTest::newRow("plain") << "showMessage" << 1500 << false;
        QTest::newRow("success") << "showMessageSuccess" << 1500 << false;
        QTest::newRow("error") << "showError" << 2800 << true;
        QTest::newRow("first") << "showMessageDirectoryStart" << 300 << false;
        QTest::newRow("last") << "showMessageDirectoryEnd" << 300 << false;
        QTest::newRow("folder") << "showMessageDirectory" << 1300 << false;
    }
    void messages()
    {
        QFETCH(QString, call);
        QFETCH(int, duration);
        QFETCH(bool, centre);
        ScopedSettings settings;
        MW window;
        window.show();
        // The directory start and end calls take no argument; the others take the text.
        if (call.endsWith("Start") || call.endsWith("End"))
            QVERIFY(QMetaObject::invokeMethod(&window, qPrintable(call)));
        else
            QVERIFY(QMetaObject::invokeMethod(&window, qPrintable(call), Q_ARG(QString, "text")));
        // A message widget must exist and be visible once any of these calls runs.
        FloatingMessage *message = window.floatingMessage()->widget();
        QVERIFY(message);
        QVERIFY(message->isVisible());
        QCOMPARE(message->duration(), duration);
        // Horizontally centred. Vertically, errors are centred and other messages sit 35 pixels
        // above the bottom: with a 600-high window and a 40-high message, y is 280 for an error
        // and 525 otherwise.
        const int x = (window.width() - message->width()) / 2;
        const int y = centre ? (window.height() - message->height()) / 2
                             : window.height() - message->height() - 35;
        QCOMPARE(message->pos(), QPoint(x, y));
    }

    // Over the broken-picture sign of a file that could not be read, a refusal (a turn, a crop)
    // is shown where it covers neither the sign nor its line.
    void errorOverTheBrokenPictureSignLeavesItReadable()
    {
        ScopedSettings settings;
        MW window;
        window.resize(1200, 800);
        window.show();
        // The window is sized and exposed so the sign and the message have real geometry to
        // compare.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showUnreadable(QStringLiteral("Cannot open broken.jpg: the file is damaged"));
        window.showError(QStringLiteral("broken.jpg cannot be turned: it could not be read"));
        FloatingMessage *message = window.floatingMessage()->widget();
        QVERIFY(message->isVisible());
        const QRect messageArea(message->mapTo(&window, QPoint(0, 0)), message->size());
        auto *sign = window.viewerWidget()->findChild<QWidget *>(QStringLiteral("unreadablePlaceholder"));
        QVERIFY(sign && sign->isVisible());
        const QList<QWidget *> parts = sign->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // The sign has two direct children, and each is checked against the message.
        QCOMPARE(parts.size(), 2);
        for (QWidget *part : parts) {
            QVERIFY(part->isVisible());
            // Each part's rectangle in window coordinates; the text part keeps its full width, but
            // its height is cut to its size hint.
            const QRect partArea(part->mapTo(&window, QPoint(0, 0)), part->size());
            // The line spans the view; only its text counts.
            const QRect drawn = part->objectName() == QLatin1String("unreadableText")
                                    ? QRect(partArea.topLeft(), QSize(partArea.width(), part->sizeHint().height()))
                                    : partArea;
            // On failure the message names the overlapping part and its rectangle.
            QVERIFY2(!drawn.intersects(messageArea),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 under the message")
                                    .arg(part->objectName())
                                    .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        }
        // Without the sign, an error stays in the middle.
        window.closeImage();
        window.showError(QStringLiteral("text"));
        // With the picture closed and the sign gone, the error returns to the vertical centre.
        QCOMPARE(message->pos().y(), (window.height() - message->height()) / 2);
    }

    void filterMessagesComeFirst_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("text");
        // Each row gives the filter to start from and the message expected after one toggle.
        QTest::newRow("bilinear becomes nearest") << int(FilterBilinear) << "Filter: nearest";
        QTest::newRow("nearest becomes bilinear") << int(FilterNearest) << "Filter: bilinear";
    }
    void filterMessagesComeFirst()
    {
        QFETCH(int, filter);
        QFETCH(QString, text);
        ScopedSettings settings;
        MW window;
        // If the viewer is not already on the row's filter, one toggle first brings it there.
        if (window.viewerWidget()->scalingFilter() != IVScalingFilter(filter))
            window.toggleScalingFilter();
        // The toggle under test: its message shows the new filter with a duration of 600, and the
        // filter must differ from the starting one.
        window.toggleScalingFilter();
        FloatingMessage *message = window.floatingMessage()->widget();
        QCOMPARE(message->findChild<QLabel *>("textLabel")->text(), text);
        QCOMPARE(message->duration(), 600);
        QVERIFY(window.viewerWidget()->scalingFilter() != IVScalingFilter(filter));
    }

    // The Quit entry goes through Qt's own close; the controller's "exit" answer saves and
    // closes; neither starts a second close.
    void quitClosesOnceAndSaves_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<int>("saves");
        // The Quit entry runs the exit command, as its key does: the same route either way.
        QTest::newRow("Quit entry") << true << 2;
        QTest::newRow("exit action") << false << 2;
    }
    void quitClosesOnceAndSaves()
    {
        QFETCH(bool, fromMenu);
        QFETCH(int, saves);
        ScopedSettings settings;
        MW window;
        // What the controller does with "exit".
        connect(ActionManager::init(), &ActionManager::exit, &window, &MW::close);
        window.showDefault();
        QVERIFY(window.isVisible());
        // Counts each time the state keeper reports a save during the quit.
        QSignalSpy saved(window.stateKeeper(), &WindowStateKeeper::stateSaved);
        if (fromMenu)
            window.menu()->exitAction->trigger();
        else
            ActionManager::init()->invokeAction(QStringLiteral("exit"));
        QVERIFY(!window.isVisible());
        QCOMPARE(saved.size(), saves);
        QCOMPARE(settings->lastDisplay(), 0);
        // Removes the connection from the shared ActionManager before the window goes.
        disconnect(ActionManager::init(), &ActionManager::exit, &window, &MW::close);
    }

    void fullScreenShowsTheInformationLineAndCloseButton()
    {
        ScopedSettings settings;
        MW window;
        window.showDefault();
        window.setupFullUi();
        window.setCurrentInfo(2, 10, "/p/photo.jpg", "photo.jpg", QSize(40, 30), 2048, false, false, false);
        // The information line exists after setCurrentInfo but stays hidden, as do the controls,
        // until full screen.
        QVERIFY(window.fullscreenInfoOverlay()->widget());
        QVERIFY(window.fullscreenInfoOverlay()->widget()->isHidden());
        QVERIFY(window.controlsOverlay()->isHidden());

        window.triggerFullScreen();
        QVERIFY(window.isFullScreen());
        // In full screen the menu bar hides, and the information line shows the current file's
        // name.
        QVERIFY(window.menu()->menuBar()->isHidden());
        QVERIFY(!window.fullscreenInfoOverlay()->widget()->isHidden());
        QCOMPARE(window.fullscreenInfoOverlay()->widget()->nameText(), QStringLiteral("photo.jpg"));
        QVERIFY(!window.controlsOverlay()->isHidden());

        // Leaving full screen brings the menu bar back and hides both overlays again.
        window.closeFullScreenOrBackFolderView();
        QVERIFY(!window.isFullScreen());
        QVERIFY(!window.menu()->menuBar()->isHidden());
        QVERIFY(window.fullscreenInfoOverlay()->widget()->isHidden());
        QVERIFY(window.controlsOverlay()->isHidden());
    }

    void menuStatesFollowTheDocument()
    {
        ScopedSettings settings;
        MW window;
        // A still picture enables rotation.
        window.showImage(std::make_unique<QPixmap>(QPixmap::fromImage(QImage(40, 30, QImage::Format_RGB32))));
        QCOMPARE(window.documentKind(), DocumentKind::StillImage);
        QVERIFY(window.menu()->rotateLeftAction->isEnabled());
        // Even for a path that does not exist, showPdf switches the document kind to PDF: rotation
        // and zoom in go off, while fit to window stays on.
        window.showPdf(QStringLiteral("/nowhere/missing.pdf"));
        QCOMPARE(window.documentKind(), DocumentKind::PdfDocument);
        QVERIFY(!window.menu()->rotateLeftAction->isEnabled());
        QVERIFY(window.menu()->fitWindowAction->isEnabled());
        QVERIFY(!window.menu()->zoomInAction->isEnabled());
    }

    // Every way to the folder page leaves the menu fitting it (Sort on; fit, zoom and
    // information off), and the way back fits it to the document again.
    void everyPageChangeRefreshesTheMenu_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("enableFolderView") << "enable";
        QTest::newRow("toggleFolderView") << "toggle";
        QTest::newRow("Escape") << "escape";
    }
    void everyPageChangeRefreshesTheMenu()
    {
        QFETCH(QString, way);
        ScopedSettings settings;
        MW window;
        window.showImage(std::make_unique<QPixmap>(QPixmap::fromImage(QImage(40, 30, QImage::Format_RGB32))));
        const MainMenu *menu = window.menu();
        // True only when every Sort entry is enabled and fit, zoom, information and rotate are all
        // disabled; the loop returns false at the first disabled Sort entry.
        const auto fitsTheFolderPage = [menu] {
            for (const QAction *entry : menu->sortActions) {
                if (!entry->isEnabled())
                    return false;
            }
            return !menu->fitWindowAction->isEnabled() && !menu->fitOriginalAction->isEnabled()
                   && !menu->zoomInAction->isEnabled() && !menu->zoomOutAction->isEnabled()
                   && !menu->infoAction->isEnabled() && !menu->rotateLeftAction->isEnabled();
        };
        // The document view with a still picture must not match the folder-page state.
        QVERIFY(!fitsTheFolderPage());
        // Each row takes a different route; the escape row uses closeFullScreenOrBackFolderView,
        // which leads from the windowed document view to the folder page.
        if (way == QLatin1String("enable"))
            window.enableFolderView();
        else if (way == QLatin1String("toggle"))
            window.toggleFolderView();
        else
            window.closeFullScreenOrBackFolderView();
        // Mode 1 is the folder page.
        QCOMPARE(window.currentViewMode(), 1);
        QVERIFY(fitsTheFolderPage());
        window.enableDocumentView();
        QVERIFY(menu->fitWindowAction->isEnabled());
        QVERIFY(menu->infoAction->isEnabled());
        QVERIFY(menu->rotateLeftAction->isEnabled());
        // Back on the document view the Sort entries are off again; the first entry is sampled.
        QVERIFY(!menu->sortActions.at(0)->isEnabled());
    }

    // Every language of the environment, in order of its value, the stored one checked.
    void languageMenuFromTheEnvironment()
    {
        ScopedSettings settings;
        // The language is stored as a QLocale::Language value.
        settings->setLanguage(int(QLocale::Italian));
        MW window;
        const QList<QAction *> entries = window.menu()->languageMenu->actions();
        // One entry per known language, ordered by enum value, so Arabic comes first and Turkish
        // last; the checked entry's data is the stored enum value.
        QCOMPARE(entries.size(), languageCodeMap().size());
        QCOMPARE(entries.first()->text(), languageNativeName(QLocale::Arabic));
        QCOMPARE(entries.last()->text(), languageNativeName(QLocale::Turkish));
        QCOMPARE(window.menu()->languageGroup->checkedAction()->data().toInt(), int(QLocale::Italian));
    }

    // The folder page: the title is the program's name, the document's overlays go, the Sort
    // entries follow the order the page holds.
    void folderPage()
    {
        ScopedSettings settings;
        MW window;
        window.showDefault();
        window.setupFullUi();
        window.setCurrentInfo(0, 3, "/p/a.jpg", "a.jpg", QSize(10, 10), 100, false, false, false);
        // Both overlays are opened on the document view first, so the page change can be seen to
        // close them.
        window.toggleImageInfoOverlay();
        QVERIFY(!window.imageInfoOverlay()->isHidden());
        window.toggleRenameOverlay();
        QVERIFY(!window.renameOverlay()->isHidden());

        // From the windowed document view, this leads to the folder page.
        window.closeFullScreenOrBackFolderView();
        QCOMPARE(window.currentViewMode(), 1);
        QCOMPARE(window.windowTitle(), QCoreApplication::applicationName());
        QVERIFY(window.imageInfoOverlay()->isHidden());
        QVERIFY(window.renameOverlay()->isHidden());
        QVERIFY(window.menu()->sortActions.at(0)->isEnabled());
        QVERIFY(!window.menu()->fitWindowAction->isEnabled());

        // Nothing of the document view opens here.
        window.toggleImageInfoOverlay();
        QVERIFY(window.imageInfoOverlay()->isHidden());
        window.toggleRenameOverlay();
        QVERIFY(window.renameOverlay()->isHidden());

        QSignalSpy chosen(&window, &MW::sortingSelected);
        // Feeds the chosen order back into onSortingChanged, which the check moves below depend
        // on.
        connect(&window, &MW::sortingSelected, &window, &MW::onSortingChanged);
        // Triggering entry 3 must fire the signal once and move the check from entry 0 to entry 3.
        window.menu()->sortActions.at(3)->trigger();
        QCOMPARE(chosen.size(), 1);
        QVERIFY(window.menu()->sortActions.at(3)->isChecked());
        QVERIFY(!window.menu()->sortActions.at(0)->isChecked());
        QVERIFY(window.getFolderView());

        window.enableDocumentView();
        QCOMPARE(window.currentViewMode(), 0);
    }

    // What the folder page asks for leaves the window as its own signals, arguments unchanged.
    void relaysFromTheFolderPage()
    {
        ScopedSettings settings;
        MW window;
        // getFolderView hands out a shared pointer; its raw pointer is used to emit the page's
        // signals.
        FolderViewProxy *folder = window.getFolderView().get();
        QVERIFY(folder);
        QSignalSpy opened(&window, &MW::opened);
        QSignalSpy refresh(&window, &MW::refresh);
        QSignalSpy sorting(&window, &MW::sortingSelected);
        QSignalSpy folders(&window, &MW::showFoldersChanged);
        QSignalSpy copies(&window, &MW::copyUrlsRequested);
        QSignalSpy moves(&window, &MW::moveUrlsRequested);
        const QStringList paths{QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.jpg")};

        // Each folder signal maps to one window signal: directorySelected comes out as opened,
        // refreshSelected as refresh, and the rest under their own names.
        emit folder->directorySelected(QStringLiteral("/p/sub"));
        emit folder->refreshSelected(QStringLiteral("/p"));
        emit folder->sortingSelected(SortingMode::TimeDescending);
        emit folder->showFoldersChanged(true);
        emit folder->copyUrlsRequested(paths, QStringLiteral("/q"));
        emit folder->moveUrlsRequested(paths, QStringLiteral("/r"));

        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(0).toString(), QStringLiteral("/p/sub"));
        QCOMPARE(refresh.size(), 1);
        QCOMPARE(refresh.first().at(0).toString(), QStringLiteral("/p"));
        QCOMPARE(sorting.size(), 1);
        QCOMPARE(sorting.first().at(0).value<SortingMode>(), SortingMode::TimeDescending);
        QCOMPARE(folders.size(), 1);
        QCOMPARE(folders.first().at(0).toBool(), true);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(copies.first().at(0).toStringList(), paths);
        QCOMPARE(copies.first().at(1).toString(), QStringLiteral("/q"));
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.first().at(0).toStringList(), paths);
        QCOMPARE(moves.first().at(1).toString(), QStringLiteral("/r"));
    }

    // The page switch shows the folder page itself as page 1 and the document view as page 0,
    // and Esc leaves the document view for the folder page but never the other way.
    void pageSwitchShowsTheFolderPage()
    {
        ScopedSettings settings;
        MW window;
        window.showDefault();
        // The central widget holds two pages, the document view at index 0 and the folder page
        // itself at index 1, and starts on the document view.
        auto *pages = window.findChild<CentralWidget *>();
        QVERIFY(pages);
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->widget(1), static_cast<QWidget *>(window.getFolderView().get()));
        QCOMPARE(pages->currentIndex(), 0);

        window.toggleFolderView();
        QCOMPARE(window.currentViewMode(), 1);
        QCOMPARE(pages->currentWidget(), static_cast<QWidget *>(window.getFolderView().get()));
        // Shown once, the folder page is built.
        QVERIFY(window.getFolderView()->isInitialized());
        // Esc on the folder page keeps it; the toggle then returns to the document view, Esc there
        // leads back to the folder page, and enableDocumentView returns to page 0.
        window.closeFullScreenOrBackFolderView();
        QCOMPARE(window.currentViewMode(), 1);
        window.toggleFolderView();
        QCOMPARE(window.currentViewMode(), 0);
        window.closeFullScreenOrBackFolderView();
        QCOMPARE(window.currentViewMode(), 1);
        window.enableDocumentView();
        QCOMPARE(window.currentViewMode(), 0);
        QCOMPARE(pages->currentIndex(), 0);
    }

    // The strip the controller gets is the one in the document view's bottom panel, and the
    // window's full set-up builds it.
    void thumbnailPanelIsTheDocumentViewStrip()
    {
        ScopedSettings settings;
        MW window;
        // The strip is shared with the viewer, so both hold the same object; only setupFullUi
        // builds it.
        const std::shared_ptr<ThumbnailStripProxy> strip = window.getThumbnailPanel();
        QVERIFY(strip);
        QCOMPARE(strip.get(), window.viewerWidget()->getThumbnailPanel().get());
        QVERIFY(!strip->isInitialized());
        window.setupFullUi();
        QVERIFY(strip->isInitialized());
        // Set up twice, the strip is kept.
        ThumbnailStrip *built = strip->view();
        window.setupFullUi();
        QCOMPARE(strip->view(), built);
    }

    // The checked Sort entry is the order the folder page holds: from the stored setting at
    // start, then whatever order the controller reports, however it was chosen.
    void sortChecksFollowTheFolderPage_data()
    {
        // Using SortingMode as a data column requires it to be registered with Qt's meta-type
        // system.
        QTest::addColumn<SortingMode>("stored");
        QTest::addColumn<SortingMode>("reported");
        QTest::newRow("name to time") << SortingMode::NameAscending << SortingMode::TimeDescending;
        QTest::newRow("size to name") << SortingMode::SizeDescending << SortingMode::NameDescending;
        QTest::newRow("time to size") << SortingMode::TimeAscending << SortingMode::SizeAscending;
    }
    void sortChecksFollowTheFolderPage()
    {
        QFETCH(SortingMode, stored);
        QFETCH(SortingMode, reported);
        ScopedSettings settings;
        // Stored before the window is built.
        settings->setSortingMode(stored);
        MW window;
        window.enableFolderView();
        const QList<QAction *> entries = window.menu()->sortActions;
        // Collects the indexes of the checked Sort entries; exactly one is expected, at the index
        // equal to the mode's integer value.
        const auto checked = [&entries] {
            QList<int> on;
            for (int i = 0; i < entries.size(); ++i) {
                if (entries.at(i)->isChecked())
                    on << i;
            }
            return on;
        };
        QCOMPARE(window.getFolderView()->sortingMode(), stored);
        QCOMPARE(checked(), QList<int>{int(stored)});
        // Called directly with the reported order; both the folder page's order and the checks
        // must follow it.
        window.onSortingChanged(reported);
        QCOMPARE(window.getFolderView()->sortingMode(), reported);
        QCOMPARE(checked(), QList<int>{int(reported)});
    }

    void renameToggleFollowsTheCurrentName()
    {
        ScopedSettings settings;
        MW window;
        window.setCurrentInfo(0, 1, "/p/photo.jpg", "photo.jpg", QSize(10, 10), 100, false, false, false);
        // The rename overlay does not exist until the first toggle.
        QVERIFY(!window.renameOverlay());
        window.toggleRenameOverlay();
        RenameOverlay *overlay = window.renameOverlay();
        QVERIFY(overlay);
        QVERIFY(!overlay->isHidden());
        QCOMPARE(overlay->lineEdit()->text(), QStringLiteral("photo.jpg"));
        // While the overlay is open, its field follows the current file's name.
        window.setCurrentInfo(1, 2, "/p/next.png", "next.png", QSize(10, 10), 100, false, false, false);
        QCOMPARE(overlay->lineEdit()->text(), QStringLiteral("next.png"));
        QSignalSpy renamed(&window, &MW::renameRequested);
        overlay->lineEdit()->setText("new.png");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Return over the overlay requests the rename once and hides it; toggling then shows and
        // hides the same overlay.
        QApplication::sendEvent(overlay, &enter);
        QCOMPARE(renamed.size(), 1);
        QVERIFY(overlay->isHidden());
        window.toggleRenameOverlay();
        QVERIFY(!overlay->isHidden());
        window.toggleRenameOverlay();
        QVERIFY(overlay->isHidden());
    }

    void fileReplaceQuestion()
    {
        ScopedSettings settings;
        MW window;
        // Runs inside the dialog's modal loop, ticks apply-to-all and presses No, so the answer is
        // not yes, applies to all, and is not a cancel.
        QTimer::singleShot(0, &window, [&window] {
            auto *dialog = window.findChild<FileReplaceDialog *>();
            dialog->findChild<QCheckBox *>("applyAllCheckBox")->setChecked(true);
            dialog->findChild<QPushButton *>("noButton")->click();
        });
        const FileReplaceResult result = window.showFileReplaceDialog("/a", "/b", 3, true);
        QVERIFY(!result.yes);
        QVERIFY(result.all);
        QVERIFY(!result.cancel);
    }

    void destroyedWithEveryMemberCreated()
    {
        ScopedSettings settings;
        // Held in a unique_ptr so the window can be destroyed at a chosen point, after its
        // on-demand parts exist.
        auto window = std::make_unique<MW>();
        window->showDefault();
        window->setupFullUi();
        window->showImage(std::make_unique<QPixmap>(QPixmap::fromImage(QImage(40, 30, QImage::Format_RGB32))));
        // Each call creates a part that the window builds only on demand; the checks confirm that
        // three of them exist.
        window->showContextMenu();
        window->toggleRenameOverlay();
        window->showSaveOverlay();
        window->toggleImageInfoOverlay();
        window->showMessage("x");
        QVERIFY(window->renameOverlay());
        QVERIFY(window->saveOverlay());
        QVERIFY(window->imageInfoOverlay()->widget());
        // Destroys the window with all these parts built; delivering DeferredDelete then runs any
        // deleteLater left pending by the teardown, inside the test.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The moc include follows because the Q_OBJECT class is declared in this source file.
LUMENO_TEST(MainWindowTest)
#include "mainwindowtest.moc"
