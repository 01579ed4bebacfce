#include "window/mw.h"
#include "window/mainmenu.h"
#include "window/windowstatekeeper.h"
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
    void init() { ActionManager::init()->resetDefaults(); }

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
        const QByteArray signature = name + "()";
        const int viewerIndex = viewer->metaObject()->indexOfSignal(signature);
        const int windowIndex = window.metaObject()->indexOfSignal(signature);
        QVERIFY(viewerIndex >= 0);
        QVERIFY(windowIndex >= 0);
        QSignalSpy received(viewer, viewer->metaObject()->method(viewerIndex));
        QVERIFY(window.metaObject()->method(windowIndex).invoke(&window, Qt::DirectConnection));
        QCOMPARE(received.size(), 1);
    }

    void dropsOnlyWithAddresses()
    {
        ScopedSettings settings;
        MW window;
        QList<const QMimeData *> dropped;
        connect(&window, &MW::droppedIn, this, [&dropped](const QMimeData *data) { dropped << data; });
        QMimeData text;
        text.setText(QStringLiteral("not a file"));
        QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        refused.setAccepted(false);
        QApplication::sendEvent(&window, &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.jpg"))});
        QDragEnterEvent accepted(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        accepted.setAccepted(false);
        QApplication::sendEvent(&window, &accepted);
        QVERIFY(accepted.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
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
        QTimer::singleShot(0, &window, [key] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key(key));
        });
        QCOMPARE(window.showConfirmation(QStringLiteral("Delete"), QStringLiteral("Delete photo.jpg?")), answer);
    }

    void doubleClickFiresThePlainButtonFirst()
    {
        ScopedSettings settings;
        MW window;
        ActionManager *actions = ActionManager::init();
        actions->removeAllShortcuts();
        actions->addShortcut(QStringLiteral("LMB"), QStringLiteral("nextImage"));
        actions->addShortcut(QStringLiteral("LMB_DoubleClick"), QStringLiteral("toggleFullscreen"));
        QStringList fired;
        connect(actions, &ActionManager::nextImage, this, [&] { fired << "LMB"; });
        connect(actions, &ActionManager::toggleFullscreen, this, [&] { fired << "LMB_DoubleClick"; });
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(10.4, 20.6), QPointF(10.4, 20.6), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &click);
        QCOMPARE(fired, QStringList({"LMB", "LMB_DoubleClick"}));
    }

    void titleFollowsTheCurrentFile()
    {
        ScopedSettings settings;
        MW window;
        window.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        window.setCurrentInfo(2, 10, "/p/photo.jpg", "photo.jpg", QSize(4000, 3000), 2202009, true, false, true);
        QCOMPARE(window.windowTitle(), QStringLiteral("* [ 3/10 ]  photo.jpg  -  4000 x 3000  -  2.1 MB - [slideshow]"));
        window.setDirectoryPath(QStringLiteral("/p/"));
        QCOMPARE(window.windowTitle(), QCoreApplication::applicationName());
        QCOMPARE(window.currentInfo().directoryName, QString());
    }

    void messages_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("centre");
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
        if (call.endsWith("Start") || call.endsWith("End"))
            QVERIFY(QMetaObject::invokeMethod(&window, qPrintable(call)));
        else
            QVERIFY(QMetaObject::invokeMethod(&window, qPrintable(call), Q_ARG(QString, "text")));
        FloatingMessage *message = window.floatingMessage()->widget();
        QVERIFY(message);
        QVERIFY(message->isVisible());
        QCOMPARE(message->duration(), duration);
        const int x = (window.width() - message->width()) / 2;
        const int y = centre ? (window.height() - message->height()) / 2
                             : window.height() - message->height() - 35;
        QCOMPARE(message->pos(), QPoint(x, y));
    }

    void filterMessagesComeFirst_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("text");
        QTest::newRow("bilinear becomes nearest") << int(FilterBilinear) << "Filter: nearest";
        QTest::newRow("nearest becomes bilinear") << int(FilterNearest) << "Filter: bilinear";
    }
    void filterMessagesComeFirst()
    {
        QFETCH(int, filter);
        QFETCH(QString, text);
        ScopedSettings settings;
        MW window;
        if (window.viewerWidget()->scalingFilter() != IVScalingFilter(filter))
            window.toggleScalingFilter();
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
        QTest::newRow("Quit entry") << true << 1;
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
        QSignalSpy saved(window.stateKeeper(), &WindowStateKeeper::stateSaved);
        if (fromMenu)
            window.menu()->exitAction->trigger();
        else
            ActionManager::init()->invokeAction(QStringLiteral("exit"));
        QVERIFY(!window.isVisible());
        QCOMPARE(saved.size(), saves);
        QCOMPARE(settings->lastDisplay(), 0);
        disconnect(ActionManager::init(), &ActionManager::exit, &window, &MW::close);
    }

    void fullScreenShowsTheInformationLineAndCloseButton()
    {
        ScopedSettings settings;
        MW window;
        window.showDefault();
        window.setupFullUi();
        window.setCurrentInfo(2, 10, "/p/photo.jpg", "photo.jpg", QSize(40, 30), 2048, false, false, false);
        QVERIFY(window.fullscreenInfoOverlay()->widget());
        QVERIFY(window.fullscreenInfoOverlay()->widget()->isHidden());
        QVERIFY(window.controlsOverlay()->isHidden());

        window.triggerFullScreen();
        QVERIFY(window.isFullScreen());
        QVERIFY(window.menu()->menuBar()->isHidden());
        QVERIFY(!window.fullscreenInfoOverlay()->widget()->isHidden());
        QCOMPARE(window.fullscreenInfoOverlay()->widget()->nameText(), QStringLiteral("photo.jpg"));
        QVERIFY(!window.controlsOverlay()->isHidden());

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
        window.showImage(std::make_unique<QPixmap>(QPixmap::fromImage(QImage(40, 30, QImage::Format_RGB32))));
        QCOMPARE(window.documentKind(), DocumentKind::StillImage);
        QVERIFY(window.menu()->rotateLeftAction->isEnabled());
        window.showPdf(QStringLiteral("/nowhere/missing.pdf"));
        QCOMPARE(window.documentKind(), DocumentKind::PdfDocument);
        QVERIFY(!window.menu()->rotateLeftAction->isEnabled());
        QVERIFY(window.menu()->fitWindowAction->isEnabled());
        QVERIFY(!window.menu()->zoomInAction->isEnabled());
    }

    // Every language of the environment, in order of its value, the stored one checked.
    void languageMenuFromTheEnvironment()
    {
        ScopedSettings settings;
        settings->setLanguage(int(QLocale::Italian));
        MW window;
        const QList<QAction *> entries = window.menu()->languageMenu->actions();
        QCOMPARE(entries.size(), languageCodeMap().size());
        QCOMPARE(entries.first()->text(), languageNativeName(QLocale::Arabic));
        QCOMPARE(entries.last()->text(), languageNativeName(QLocale::Turkish));
        QCOMPARE(window.menu()->languageGroup->checkedAction()->data().toInt(), int(QLocale::Italian));
    }

    void renameToggleFollowsTheCurrentName()
    {
        ScopedSettings settings;
        MW window;
        window.setCurrentInfo(0, 1, "/p/photo.jpg", "photo.jpg", QSize(10, 10), 100, false, false, false);
        QVERIFY(!window.renameOverlay());
        window.toggleRenameOverlay();
        RenameOverlay *overlay = window.renameOverlay();
        QVERIFY(overlay);
        QVERIFY(!overlay->isHidden());
        QCOMPARE(overlay->lineEdit()->text(), QStringLiteral("photo.jpg"));
        window.setCurrentInfo(1, 2, "/p/next.png", "next.png", QSize(10, 10), 100, false, false, false);
        QCOMPARE(overlay->lineEdit()->text(), QStringLiteral("next.png"));
        QSignalSpy renamed(&window, &MW::renameRequested);
        overlay->lineEdit()->setText("new.png");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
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
        auto window = std::make_unique<MW>();
        window->showDefault();
        window->setupFullUi();
        window->showImage(std::make_unique<QPixmap>(QPixmap::fromImage(QImage(40, 30, QImage::Format_RGB32))));
        window->showContextMenu();
        window->toggleRenameOverlay();
        window->showSaveOverlay();
        window->toggleImageInfoOverlay();
        window->showMessage("x");
        QVERIFY(window->renameOverlay());
        QVERIFY(window->saveOverlay());
        QVERIFY(window->imageInfoOverlay()->widget());
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

LUMENO_TEST(MainWindowTest)
#include "mainwindowtest.moc"
