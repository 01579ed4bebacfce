#include "app/core.h"
#include "app/editcontroller.h"
#include "browsing/folderviewproxy.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "model/documents/imagestatic.h"
#include "viewing/overlays/floatingmessage.h"
#include "viewing/imageviewerv2.h"
#include "viewing/overlays/saveconfirmoverlay.h"
#include "viewing/viewerwidget.h"
#include "window/mainmenu.h"
#include "window/mw.h"
#include "window/resizedialog.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "shownmessages.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include <sys/stat.h>

namespace {

bool samePixels(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Handles each modal window that opens while it exists (a question, the resize dialog) from the
// event loop that window runs, and counts them.
class ModalHandler : public QObject
{
public:
    explicit ModalHandler(std::function<void(QWidget *)> handle)
        : m_handle(std::move(handle))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                if (modal != m_last) {
                    m_last = modal;
                    ++m_count;
                    m_handle(modal);
                }
            }
        });
        m_timer.start();
    }
    int count() const { return m_count; }

private:
    std::function<void(QWidget *)> m_handle;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_count = 0;
};

} // namespace

// Rotating, mirroring, cropping and resizing the picture in front of the user, and saving or
// discarding the edit: what changes in memory, what reaches the disk and what the user is told.
class EditCommandsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_serial = 0;
    QImage m_pattern;

    // A fresh folder holding the named 40 x 30 pictures.
    QString makeFolder(const QString &name, const QStringList &files)
    {
        const QString folder = m_dir.filePath(name);
        if (!QDir().mkpath(folder))
            return {};
        for (const QString &file : files)
            if (!m_pattern.save(folder + QLatin1Char('/') + file))
                return {};
        return folder;
    }

    static std::shared_ptr<ImageStatic> stillOf(Core &core, const QString &path)
    {
        return std::dynamic_pointer_cast<ImageStatic>(core.model()->fetchImage(path));
    }

    static bool saveOverlayShown(const MW &window)
    {
        return window.saveOverlay() && !window.saveOverlay()->isHidden();
    }

    // The picture as a file of the given name holds it, or a null one.
    static QImage onDisk(const QString &path) { return QImage(path); }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
        m_pattern = Fixtures::patternImage(40, 30);
    }

    // Each command changes the picture in memory only; the title and the save overlay say so.
    void commandsEditInMemory_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QImage>("expected");
        const QImage pattern = Fixtures::patternImage(40, 30);
        QTest::newRow("rotate right") << QStringList{"rotateRight"}
                                      << pattern.transformed(QTransform().rotate(90));
        QTest::newRow("rotate left") << QStringList{"rotateLeft"}
                                     << pattern.transformed(QTransform().rotate(-90));
        QTest::newRow("mirror") << QStringList{"flipH"} << pattern.mirrored(true, false);
        QTest::newRow("flip") << QStringList{"flipV"} << pattern.mirrored(false, true);
        // Edits accumulate.
        QTest::newRow("mirror twice, rotate")
            << QStringList{"flipH", "flipH", "rotateRight"}
            << pattern.transformed(QTransform().rotate(90));
    }
    void commandsEditInMemory()
    {
        QFETCH(QStringList, commands);
        QFETCH(QImage, expected);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder(QStringLiteral("memory-") + QTest::currentDataTag(),
                                          {QStringLiteral("a.png")});
        const QString file = folder + QStringLiteral("/a.png");
        const QByteArray before = Fixtures::readFile(file);
        core.loadPath(file);
        for (const QString &command : commands)
            QVERIFY(QMetaObject::invokeMethod(&actions, command.toLatin1().constData()));
        const auto document = stillOf(core, file);
        QVERIFY(document);
        QVERIFY(document->isEdited());
        QVERIFY(samePixels(*document->currentImage(), expected));
        QVERIFY(saveOverlayShown(*core.mainWindow()));
        QVERIFY(core.mainWindow()->currentInfo().edited);
        QCOMPARE(core.mainWindow()->currentInfo().imageSize, expected.size());
        QCOMPARE(Fixtures::readFile(file), before);

        // Discarding brings the picture as loaded back and hides the offer to save.
        emit actions.discardEdits();
        QVERIFY(!document->isEdited());
        QVERIFY(samePixels(*document->currentImage(), m_pattern));
        QVERIFY(!saveOverlayShown(*core.mainWindow()));
        QVERIFY(!core.mainWindow()->currentInfo().edited);
    }

    // Edits that lead back to the picture as loaded leave nothing to save: no "*" in the title,
    // no offer to save, and no edit held.
    void editsBackToTheStartAreNoEdit_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("left then right") << QStringList{"rotateLeft", "rotateRight"};
        QTest::newRow("right then left") << QStringList{"rotateRight", "rotateLeft"};
        QTest::newRow("four turns") << QStringList{"rotateRight", "rotateRight", "rotateRight",
                                                   "rotateRight"};
        QTest::newRow("mirror twice") << QStringList{"flipH", "flipH"};
        QTest::newRow("mirror, turn twice, flip")
            << QStringList{"flipH", "rotateRight", "rotateRight", "flipV"};
    }
    void editsBackToTheStartAreNoEdit()
    {
        QFETCH(QStringList, commands);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder(QStringLiteral("back-") + QTest::currentDataTag(),
                                          {QStringLiteral("a.png")});
        const QString file = folder + QStringLiteral("/a.png");
        core.loadPath(file);
        MW *window = core.mainWindow();
        for (const QString &command : commands)
            QVERIFY(QMetaObject::invokeMethod(&actions, command.toLatin1().constData()));
        const auto document = stillOf(core, file);
        QVERIFY(document);
        QVERIFY(!document->isEdited());
        QVERIFY(samePixels(*document->currentImage(), m_pattern));
        QVERIFY(!saveOverlayShown(*window));
        QVERIFY(!window->currentInfo().edited);
        QVERIFY2(!window->windowTitle().contains(QLatin1Char('*')), qPrintable(window->windowTitle()));
        QVERIFY(core.model()->editedFiles().isEmpty());
    }

    // A turn of the fitted picture shows at once in its smooth screen-sized form, already the
    // turned picture's; the edit itself is the full-size turned picture.
    void turnShowsAtOnce()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = m_dir.filePath(QStringLiteral("turn-at-once"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/wide.png");
        const QImage wide = Fixtures::patternImage(2400, 1200);
        QVERIFY(wide.save(file));
        MW *window = core.mainWindow();
        window->resize(800, 600);
        window->show();
        core.loadPath(file);
        ImageViewerV2 *viewer = window->viewerWidget()->imageViewer();
        const auto items = viewer->scene()->items(Qt::AscendingOrder);
        auto *scaled = static_cast<QGraphicsPixmapItem *>(items.last());
        QTRY_VERIFY_WITH_TIMEOUT(scaled->isVisible(), 20000);
        QVERIFY(scaled->pixmap().width() > scaled->pixmap().height());

        emit actions.rotateRight();
        // Nothing else ran in between: the turned picture is on screen, from its rescaled form.
        QVERIFY(scaled->isVisible());
        QVERIFY(scaled->pixmap().width() < scaled->pixmap().height());
        QCOMPARE(viewer->sourceSize(), QSize(1200, 2400));
        const auto document = stillOf(core, file);
        QVERIFY(document->isEdited());
        QVERIFY(samePixels(*document->currentImage(), wide.transformed(QTransform().rotate(90))));
    }

    // While the crop tool is open the picture keeps its orientation, so that the selection
    // still fits it.
    void noTurnsWhileCropping()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder(QStringLiteral("cropping"), {QStringLiteral("a.png")});
        core.loadPath(folder + QStringLiteral("/a.png"));
        MW *window = core.mainWindow();
        window->show();
        window->setupFullUi();
        emit actions.crop();
        QVERIFY(window->isCropPanelActive());
        emit actions.rotateRight();
        emit actions.flipH();
        QVERIFY(!stillOf(core, folder + QStringLiteral("/a.png"))->isEdited());
        // The panel's crop is carried out and leaves crop mode.
        emit window->cropRequested(QRect(5, 5, 20, 10));
        const auto document = stillOf(core, folder + QStringLiteral("/a.png"));
        QVERIFY(document->isEdited());
        QVERIFY(samePixels(*document->currentImage(), m_pattern.copy(5, 5, 20, 10)));
        QVERIFY(saveOverlayShown(*window));
        // A selection outside the picture changes nothing.
        emit window->cropRequested(QRect(100, 100, 5, 5));
        QVERIFY(samePixels(*document->currentImage(), m_pattern.copy(5, 5, 20, 10)));
    }

    // In the folder page the turn and mirror keys do nothing, while resize applies to every
    // selected picture in memory; the resize dialog starts from the last selected picture.
    void folderPageEdits()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder(QStringLiteral("folderpage"),
                                          {QStringLiteral("a.png"), QStringLiteral("b.png"),
                                           QStringLiteral("c.png")});
        QVERIFY(QImage(Fixtures::patternImage(50, 20)).save(folder + QStringLiteral("/c.png")));
        core.loadPath(folder);
        MW *window = core.mainWindow();
        QCOMPARE(window->currentViewMode(), 1);
        window->getFolderView()->select(QList<int>{0, 2});

        emit actions.rotateRight();
        emit actions.flipV();
        for (const char *name : {"a.png", "b.png", "c.png"})
            QVERIFY(!stillOf(core, folder + QLatin1Char('/') + QLatin1String(name))->isEdited());
        // The menu offers what the commands do: here, no turn, mirror or crop.
        const MainMenu *menu = window->menu();
        for (const QAction *entry : {menu->rotateLeftAction, menu->rotateRightAction, menu->flipHAction,
                                     menu->flipVAction, menu->cropAction})
            QVERIFY2(!entry->isEnabled(), qPrintable(entry->text()));

        // The dialog confirmed at half the offered size: the size reaches every selected picture.
        const QByteArray before = Fixtures::readFile(folder + QStringLiteral("/a.png"));
        QSize offered;
        {
            ModalHandler handler([&offered](QWidget *modal) {
                if (auto *dialog = qobject_cast<ResizeDialog *>(modal)) {
                    offered = dialog->newSize();
                    dialog->findChild<QDoubleSpinBox *>(QStringLiteral("percent"))->setValue(50);
                    dialog->sizeSelect();
                }
            });
            emit actions.resize();
            QCOMPARE(handler.count(), 1);
        }
        QCOMPARE(offered, QSize(50, 20));
        QCOMPARE(stillOf(core, folder + QStringLiteral("/a.png"))->size(), QSize(25, 10));
        QCOMPARE(stillOf(core, folder + QStringLiteral("/c.png"))->size(), QSize(25, 10));
        QVERIFY(!stillOf(core, folder + QStringLiteral("/b.png"))->isEdited());
        QCOMPARE(Fixtures::readFile(folder + QStringLiteral("/a.png")), before);
        QCOMPARE(QImage(folder + QStringLiteral("/c.png")).size(), QSize(50, 20));
    }

    // Saving writes the edited picture over the file, keeps what the file is (its mode and
    // owner) and makes the edit the picture; the window says so.
    void saveWritesOverTheFile()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder(QStringLiteral("save"), {QStringLiteral("a.png")});
        const QString file = folder + QStringLiteral("/a.png");
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &before) == 0);
        core.loadPath(file);
        emit actions.rotateRight();
        emit actions.save();
        QVERIFY(samePixels(onDisk(file), m_pattern.transformed(QTransform().rotate(90))));
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &after) == 0);
        QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        const auto document = stillOf(core, file);
        QVERIFY(!document->isEdited());
        QVERIFY(!saveOverlayShown(*core.mainWindow()));
        QVERIFY(!core.mainWindow()->currentInfo().edited);
        QVERIFY(shownMessages(*core.mainWindow()).contains(QStringLiteral("File saved.")));
    }

    // Save as: into the open folder the copy becomes the current file and the original goes
    // back to what is on disk; into another folder the current file stays current and edited.
    void saveAs_data()
    {
        QTest::addColumn<bool>("intoOpenFolder");
        QTest::newRow("into the open folder") << true;
        QTest::newRow("into another folder") << false;
    }
    void saveAs()
    {
        QFETCH(bool, intoOpenFolder);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder(QStringLiteral("saveas-") + QTest::currentDataTag(),
                                          {QStringLiteral("a.png"), QStringLiteral("b.png")});
        const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere-")
                                                 + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(elsewhere));
        const QString file = folder + QStringLiteral("/a.png");
        const QString copy = (intoOpenFolder ? folder : elsewhere) + QStringLiteral("/turned.png");
        core.loadPath(file);
        emit actions.rotateLeft();
        emit core.mainWindow()->saveAsRequested(copy);
        QVERIFY(samePixels(onDisk(copy), m_pattern.transformed(QTransform().rotate(-90))));
        QVERIFY(samePixels(onDisk(file), m_pattern));
        QVERIFY(shownMessages(*core.mainWindow()).contains(QStringLiteral("File saved.")));
        QCOMPARE(core.model()->containsFile(copy), intoOpenFolder);
        QCOMPARE(core.currentFilePath(), intoOpenFolder ? copy : file);
        QCOMPARE(stillOf(core, file)->isEdited(), !intoOpenFolder);
    }

    // Crop-and-save writes at once, without the "File saved." message; a write that fails says
    // so and leaves the file as it was.
    void cropAndSave_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("written") << true;
        QTest::newRow("write fails") << false;
    }
    void cropAndSave()
    {
        QFETCH(bool, writable);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder(QStringLiteral("cropsave-") + QTest::currentDataTag(),
                                          {QStringLiteral("a.png")});
        const QString file = folder + QStringLiteral("/a.png");
        const QByteArray before = Fixtures::readFile(file);
        core.loadPath(file);
        if (!writable)
            ImageStatic::setWriter([](const QImage &, const QString &, const QByteArray &, int) {
                return false;
            });
        const auto restoreWriter = qScopeGuard([] { ImageStatic::setWriter({}); });
        emit core.mainWindow()->cropAndSaveRequested(QRect(0, 0, 10, 10));
        const QString shown = shownMessages(*core.mainWindow());
        QVERIFY2(!shown.contains(QStringLiteral("File saved.")), qPrintable(shown));
        if (writable) {
            QVERIFY(samePixels(onDisk(file), m_pattern.copy(0, 0, 10, 10)));
            QVERIFY(!stillOf(core, file)->isEdited());
            QVERIFY(!saveOverlayShown(*core.mainWindow()));
            QVERIFY2(!shown.contains(QStringLiteral("Could not save file.")), qPrintable(shown));
        } else {
            QCOMPARE(Fixtures::readFile(file), before);
            QVERIFY2(shown.contains(QStringLiteral("Could not save file.")), qPrintable(shown));
            // The edit is not lost: it stays to be saved another way or discarded.
            QVERIFY(stillOf(core, file)->isEdited());
            QVERIFY(saveOverlayShown(*core.mainWindow()));
        }
    }

    // Stepping away from an edited picture keeps the edit: coming back shows it and offers to
    // save it again, however far the user went.
    void editSurvivesSteppingAway()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder(QStringLiteral("stepping"),
                                          {QStringLiteral("a.png"), QStringLiteral("b.png"),
                                           QStringLiteral("c.png"), QStringLiteral("d.png"),
                                           QStringLiteral("e.png")});
        const QString file = folder + QStringLiteral("/a.png");
        core.loadPath(file);
        emit actions.rotateRight();
        emit actions.jumpToLast();
        QTRY_VERIFY_WITH_TIMEOUT(!core.model()->isLoaderBusy(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(core.mainWindow()->currentInfo().fileName,
                                  QStringLiteral("e.png"), 20000);
        QVERIFY(!saveOverlayShown(*core.mainWindow()));
        QVERIFY(core.model()->isCached(file));
        emit actions.jumpToFirst();
        QTRY_COMPARE_WITH_TIMEOUT(core.mainWindow()->currentInfo().fileName,
                                  QStringLiteral("a.png"), 20000);
        QVERIFY(core.mainWindow()->currentInfo().edited);
        QCOMPARE(core.mainWindow()->currentInfo().imageSize, QSize(30, 40));
        QVERIFY(saveOverlayShown(*core.mainWindow()));
        // Saved, the document is an ordinary one that may leave the cache again.
        emit actions.save();
        emit actions.jumpToLast();
        QTRY_VERIFY_WITH_TIMEOUT(!core.model()->isLoaderBusy(), 20000);
        QVERIFY(!core.model()->isCached(file));
    }

    // Every way of leaving the open folder, reading it or the picture anew, or quitting asks
    // before it drops an edited picture: Save writes the edit and goes on, Discard drops it and
    // goes on, Cancel (or a save that fails) keeps everything as it was, the program included.
    void editsAreNotDroppedWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("answer");
        const QStringList routes{"another folder",  "file in another folder", "second start",
                                 "open dialog",     "folder page: folder",    "folder page: up",
                                 "refresh folder",  "reload picture",         "quit",
                                 "window closed"};
        for (const QString &route : routes)
            for (const char *answer : {"save", "discard", "cancel"})
                QTest::addRow("%s, %s", qPrintable(route), answer) << route << QString::fromLatin1(answer);
        for (const char *route : {"another folder", "reload picture", "quit", "window closed"}) {
            QTest::addRow("%s, save fails", route) << QString::fromLatin1(route) << "save fails";
            QTest::addRow("%s, nothing edited", route) << QString::fromLatin1(route) << "unedited";
        }
    }
    void editsAreNotDroppedWithoutAQuestion()
    {
        QFETCH(QString, route);
        QFETCH(QString, answer);
        ScopedSettings settings;
        // Closing the window invokes the process-wide actions, which this controller answers then.
        ActionManager local;
        ActionManager *actions = route == QLatin1String("window closed") ? ActionManager::init()
                                                                         : &local;
        Core core(actions);
        const QString tag = QString::number(++m_serial);
        const QString folder = makeFolder(QStringLiteral("leave-") + tag + QStringLiteral("/open"),
                                          {QStringLiteral("a.png"), QStringLiteral("b.png")});
        const QString other = makeFolder(QStringLiteral("leave-") + tag + QStringLiteral("/other"),
                                         {QStringLiteral("o.png")});
        QVERIFY(!folder.isEmpty() && !other.isEmpty());
        const QString file = folder + QStringLiteral("/a.png");
        const QByteArray before = Fixtures::readFile(file);
        MW *window = core.mainWindow();
        window->show();
        core.loadPath(file);
        QCOMPARE(core.currentFilePath(), file);
        const bool edited = answer != QLatin1String("unedited");
        if (edited)
            emit actions->rotateRight();
        QCOMPARE(stillOf(core, file)->isEdited(), edited);

        QStringList asked;
        window->setUnsavedEditsPrompt([&](QWidget *, const QStringList &names) {
            asked << names;
            if (answer == QLatin1String("discard"))
                return UnsavedEditsAnswer::Discard;
            if (answer == QLatin1String("cancel"))
                return UnsavedEditsAnswer::Cancel;
            return UnsavedEditsAnswer::Save;
        });
        if (answer == QLatin1String("save fails"))
            ImageStatic::setWriter([](const QImage &, const QString &, const QByteArray &, int) {
                return false;
            });
        const auto restore = qScopeGuard([] { ImageStatic::setWriter({}); });

        if (route == QLatin1String("another folder")) {
            core.loadPath(other);
        } else if (route == QLatin1String("file in another folder")) {
            core.loadPath(other + QStringLiteral("/o.png"));
        } else if (route == QLatin1String("second start")) {
            core.receivedMessage(7, other.toUtf8());
        } else if (route == QLatin1String("open dialog")) {
            emit window->opened(other + QStringLiteral("/o.png"));
        } else if (route == QLatin1String("folder page: folder")) {
            emit actions->folderView();
            QCOMPARE(window->currentViewMode(), 1);
            emit window->getFolderView()->directorySelected(other);
        } else if (route == QLatin1String("folder page: up")) {
            emit actions->folderView();
            QCOMPARE(window->currentViewMode(), 1);
            emit actions->goUp();
        } else if (route == QLatin1String("refresh folder")) {
            emit window->refresh(folder);
        } else if (route == QLatin1String("reload picture")) {
            emit actions->reloadImage();
        } else if (route == QLatin1String("quit")) {
            emit actions->exit();
        } else {
            static_cast<QWidget *>(window)->close();
        }

        QCOMPARE(asked, edited ? QStringList{QStringLiteral("a.png")} : QStringList{});
        const bool goesOn = answer != QLatin1String("cancel") && answer != QLatin1String("save fails");
        if (answer == QLatin1String("save"))
            QVERIFY(samePixels(onDisk(file), m_pattern.transformed(QTransform().rotate(90))));
        else
            QCOMPARE(Fixtures::readFile(file), before);

        const bool quitting = route == QLatin1String("quit") || route == QLatin1String("window closed");
        QCOMPARE(window->isVisible(), !(quitting && goesOn));
        if (!goesOn) {
            // Everything as it was: the folder, the picture in front and its edit.
            QCOMPARE(core.model()->directoryPath(), folder);
            QCOMPARE(core.currentFilePath(), file);
            QVERIFY(stillOf(core, file)->isEdited());
            QVERIFY(core.mainWindow()->currentInfo().edited);
            QCOMPARE(shownMessages(*window).contains(QStringLiteral("Could not save file.")),
                     answer == QLatin1String("save fails"));
            return;
        }
        if (route == QLatin1String("refresh folder")) {
            QCOMPARE(core.model()->directoryPath(), folder);
            QVERIFY(!core.model()->isCached(file));
        } else if (route == QLatin1String("reload picture")) {
            const auto document = stillOf(core, file);
            QVERIFY(!document->isEdited());
            QVERIFY(samePixels(*document->currentImage(), onDisk(file)));
            QVERIFY(!core.mainWindow()->currentInfo().edited);
        } else if (route == QLatin1String("folder page: up")) {
            QCOMPARE(core.model()->directoryPath(), QFileInfo(folder).absolutePath());
        } else if (!quitting) {
            QCOMPARE(core.model()->directoryPath(), other);
        }
    }

    // A save that takes a while shows the busy sign over the window; meanwhile a path sent by a
    // second start opens nothing and the window does not close, and the save then ends as any
    // save does.
    void longSaveShowsTheBusySign()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder(QStringLiteral("busy/open"), {QStringLiteral("a.png")});
        const QString other = makeFolder(QStringLiteral("busy/other"), {QStringLiteral("o.png")});
        const QString file = folder + QStringLiteral("/a.png");
        MW *window = core.mainWindow();
        window->show();
        core.loadPath(file);
        emit actions.rotateRight();
        QStringList asked;
        window->setUnsavedEditsPrompt([&](QWidget *, const QStringList &names) {
            asked << names;
            return UnsavedEditsAnswer::Cancel;
        });

        // The save waits, on its own thread, right before it writes, until the window has been
        // tried; the window handles events again once the sign shows.
        std::mutex mutex;
        std::condition_variable tried;
        bool done = false;
        ImageStatic::setBeforeWriting([&](const QString &) {
            std::unique_lock<std::mutex> lock(mutex);
            tried.wait_for(lock, std::chrono::milliseconds(Deadlines::kCondition), [&] { return done; });
        });
        const auto noHook = qScopeGuard([] { ImageStatic::setBeforeWriting({}); });
        bool signShown = false;
        QTimer::singleShot(0, window, [&] {
            const auto *sign = window->findChild<QWidget *>(QStringLiteral("busySign"));
            signShown = sign && sign->isVisible();
            core.receivedMessage(7, other.toUtf8());
            static_cast<QWidget *>(window)->close();
            {
                const std::lock_guard<std::mutex> lock(mutex);
                done = true;
            }
            tried.notify_all();
        });
        emit actions.save();

        QVERIFY(done);
        QVERIFY(signShown);
        QVERIFY(asked.isEmpty());
        QVERIFY(!window->findChild<QWidget *>(QStringLiteral("busySign")));
        QVERIFY(window->isVisible());
        QCOMPARE(core.model()->directoryPath(), folder);
        QCOMPARE(core.currentFilePath(), file);
        QVERIFY(samePixels(onDisk(file), m_pattern.transformed(QTransform().rotate(90))));
        QVERIFY(!stillOf(core, file)->isEdited());
        QVERIFY(shownMessages(*window).contains(QStringLiteral("File saved.")));
    }

    // Saving a picture that has no edit writes nothing: the file keeps its bytes and times.
    void saveWithoutEditWritesNothing()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder(QStringLiteral("no-edit"), {QStringLiteral("a.png")});
        const QString file = folder + QStringLiteral("/a.png");
        QVERIFY(Fixtures::setModificationTime(file, QDateTime::currentDateTime().addDays(-3)));
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
        const QByteArray bytes = Fixtures::readFile(file);
        core.loadPath(file);
        QSignalSpy modified(core.model(), &DirectoryModel::fileModified);
        emit actions.save();
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
        QCOMPARE(Fixtures::readFile(file), bytes);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
        QVERIFY(modified.isEmpty());
        QVERIFY(!shownMessages(*core.mainWindow()).contains(QStringLiteral("Could not save file.")));
    }
};

LUMENO_TEST(EditCommandsTest)
#include "editcommandstest.moc"
