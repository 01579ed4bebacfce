#pragma once

#include "app/shuffleorder.h"
#include "app/updatecheckstarter.h"
#include "core/sortingmode.h"
#include "core/viewertypes.h"
#include "model/currentdocument.h"
#include "model/directorypresenter.h"
#include "model/files/fileopresult.h"
#include "model/files/savedfile.h"
#include "model/listing/directoryentry.h"

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

class ActionManager;
class DirectoryModel;
class CompareController;
class EditController;
class FileCommands;
class Image;
class MW;
class QMimeData;
class PrintController;
class ScalerRequest;

// The program's one controller: it owns the main window, the document model and the two
// presenters that bind the model to the thumbnail strip and the folder grid, and it carries out
// the user's commands (opening paths, stepping through the folder, slideshow and shuffle).
//
// The commands that act on files and pictures (edits, file commands, print, compare) live in
// controllers of their own, which see this class as the CurrentDocument and the window as its
// WindowPrompts; the slots here forward to them.
//
// Ownership: the window and the model each have exactly one owner here; the presenters share the
// model. The presenters go before the model and the window, since they hold the window's views.
class Core : public QObject, public CurrentDocument
{
    Q_OBJECT

public:
    // The actions come from the given manager, or from the process-wide one.
    // firstPicture: a still picture to be opened first, whose decode starts before the window
    // is built.
    explicit Core(ActionManager *actions = nullptr, const QString &firstPicture = QString());
    ~Core() override;
    Core(const Core &) = delete;
    Core &operator=(const Core &) = delete;

    void showMainWindow();
    void raiseWindow();

    MW *mainWindow() const { return m_mw.get(); }
    UpdateCheckStarter &updateCheck() { return m_updateCheck; }
    DirectoryModel *model() const { return m_model.get(); }
    QString currentFilePath() const override { return m_currentFilePath; }
    bool isSlideshow() const { return m_slideshow; }
    bool isShuffle() const { return m_shuffle; }
    bool isSlideshowTimerActive() const { return m_slideshowTimer.isActive(); }
    ShuffleOrder &shuffleOrder() { return m_shuffleOrder; }
    FileCommands *fileCommands() const { return m_files.get(); }
    const CompareController &compareController() const { return *m_compare; }

    // What the window says of the files interrupted saves left (SavedFile::leftIn): the copies
    // and the unfinished files, each list named by its first few paths and a count of the rest.
    static QString leftoversText(const SavedFile::Leftovers &left);

signals:
    // The search for what interrupted saves left in the folder opened has ended (whether or not
    // it found anything); its message, if any, is shown.
    void leftoversSearched(const QString &folder);

public slots:
    void updateInfoString() override;
    // Opens a path as the user gives it: a local path (relative ones from the working folder) or
    // a "file:" URL. A folder opens in the folder page, a file in the document view.
    void loadPath(const QString &path) override;
    // The path a start was given, in the bytes of its message (see startMessage): opened by
    // loadPath, or refused with a message when the bytes name no file this program can open.
    void openStartMessage(const QByteArray &message);
    // The message of a second start: raises the window and opens the path it holds, if any.
    void receivedMessage(quint32 instanceId, const QByteArray &message);

private slots:
    void readSettings();
    void close();

    bool loadIndex(int index, bool async, bool preload);
    void onModelItemReady(std::shared_ptr<Image> image, const QString &path);
    void onModelItemUpdated(const QString &fileName);
    // The full picture of a file shown reduced is made: it takes the reduced one's place.
    void onFullImageReady(const QString &path);
    // Starts the decode of the current file's full picture (see m_fullPictureTimer).
    void loadFullPicture();
    // loadFullPicture, when the timer for it still runs.
    void loadFullPictureNow();
    // The picture on screen was zoomed to scale (of its full size).
    void onViewerScaleChanged(double scale);
    // Starts the reads of the current file's neighbours asked for by its loadIndex.
    void preloadNeighbours();
    // The window shown for the first time is painted: what waited for that starts.
    void firstPaintDone();
    void onModelSortingChanged(SortingMode mode);
    void onModelLoaded();
    void onLoadFailed(const QString &path, const QString &reason);
    void onFileRemoved(const QString &filePath, int index);
    void onFileRenamed(const QString &fromPath, int indexFrom, const QString &toPath, int indexTo);
    void onFileAdded(const QString &filePath);
    void reloadImage();
    void reloadImage(const QString &fileName);
    void sortBy(SortingMode mode);
    void sortByName();
    void sortByTime();
    void sortBySize();
    void showOpenDialog();
    void onDirectoryViewFileActivated(const QString &filePath);
    void enableDocumentView();
    void enableFolderView();
    void toggleFolderView();
    void setFoldersDisplay(bool mode);
    void scalingRequest(QSize size, IVScalingFilter filter);
    void onScalingFinished(const QPixmap &scaled, const ScalerRequest &request);

    void nextImage();
    void prevImage();
    void nextImageSlideshow();
    void jumpToFirst();
    void jumpToLast();
    void toggleShuffle();
    void toggleSlideshow();
    void onPlaybackFinished();
    void loadParentDir();

    // Edits and saving, carried out by the edit controller.
    void rotateLeft();
    void rotateRight();
    void showResizeDialog();
    void resize(QSize size);
    void flipH();
    void flipV();
    void crop(QRect rect);
    void cropAndSave(QRect rect);
    void discardEdits();
    // Opens the crop tool over the shown still picture, or closes it.
    void toggleCropPanel();
    void requestSavePath();
    void saveCurrentFile();
    void saveCurrentFileAs(const QString &destPath);
    // The print dialog for the selected or current still picture.
    void print();

    // File commands, carried out by the file-command class.
    void copyCurrentFile(const QString &destDirectory);
    void moveCurrentFile(const QString &destDirectory);
    void copyPathsTo(const QStringList &paths, const QString &destDirectory);
    void interactiveCopy(const QStringList &paths, const QString &destDirectory);
    void interactiveMove(const QStringList &paths, const QString &destDirectory);
    void movePathsTo(const QStringList &paths, const QString &destDirectory);
    FileOpResult removeFile(const QString &fileName, bool trash);
    void removePermanent();
    void moveToTrash();
    void copyFileClipboard();
    void renameCurrentFile(const QString &newName);
    void showRenameDialog();
    void onDraggedOut();
    void onDraggedOut(const QStringList &paths);
    void onDropIn(const QMimeData *mimeData, QObject *source);
    void showInDirectory();

    // Opens the first two pictures selected in the folder page side by side.
    void compare();

protected:
    // Watches the window's first exposure (see showMainWindow).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireComponents();
    void connectActions(ActionManager *actions);
    void wireEdits(ActionManager *actions);
    void wireFileCommands(ActionManager *actions);
    bool openFolder(const QString &dirPath);
    // Looks, on a thread of its own, for the copies and unfinished files that interrupted saves
    // left in folder (SavedFile::leftIn), and names them when it has found them: a copy may be
    // the only good one of a file a save was writing over in place. The first picture is not
    // held up, however large the folder.
    void findLeftovers(const QString &folder);
    // Starts the search for the folder findLeftovers was given, unless it has started.
    void searchLeftovers();
    // text, followed by what interrupted saves left of the file at path, if anything: the
    // message that says a file is damaged names its good copy in the same breath.
    QString withLeftoversOf(const QString &path, const QString &text) const;
    // The message that the picture of the file at path is damaged, shown in part.
    static QString damagedText(const QString &path);
    void refreshFolder(const QString &path);
    void resetFolder();
    void displayImage(const std::shared_ptr<Image> &image) override;
    void closeImage() override;
    QStringList selectedPaths() const override;
    bool documentShown() const override { return m_documentShown; }
    void stopSlideshow();
    // Starts the current picture's neighbours' reads and full picture after its paint.
    void startAfterPaint();
    // Memory was let go, or is about to be: give it back a little later.
    void trimMemorySoon();
    void startSlideshowTimer();
    void rebuildShuffleOrder();
    // After a change of the listing: the shuffle order names the same files as the listing, and
    // its place is that of the current file.
    void keepShuffleInStep();
    // Tells the user why the file does not open; the current document stays.
    void refuseFile(const QString &filePath, const QString &reason);
    // The placeholder and the message for a file of the folder that could not be read; reason
    // as the loader gives it.
    void showUnreadable(const QString &path, const QString &reason);
    bool folderPageShown() const override;
    // The end of the folder reached by a step; the index to load, or -1 to stop.
    int indexPastEnd(int index, bool forward);

    // Destroyed last: the presenters below hold views that live inside the window.
    std::unique_ptr<MW> m_mw;
    bool m_documentShown = false;
    QString m_currentFilePath;
    bool m_loopSlideshow = false;
    bool m_slideshow = false;
    bool m_shuffle = false;
    // Set while the slideshow opens its first file, which must not end the slideshow.
    bool m_startingSlideshow = false;
    int m_folderEndAction = 0;
    std::shared_ptr<DirectoryModel> m_model;
    DirectoryPresenter m_thumbnailPanelPresenter;
    DirectoryPresenter m_folderViewPresenter;
    ShuffleOrder m_shuffleOrder;
    UpdateCheckStarter m_updateCheck;
    QTimer m_slideshowTimer;
    // Gives freed memory back to the system a while after the last large free (a step, a
    // closed window, a dropped edit), once and not on every step.
    QTimer m_memoryTrimTimer;
    // Started when a picture is shown: the full picture of a reduced one is decoded when it
    // fires, or at once when a zoom wants more detail than the reduced picture has.
    QTimer m_fullPictureTimer;
    // Started when the current file is shown or has failed: its neighbours are read when it
    // fires, after the paint.
    QTimer m_preloadTimer;
    bool m_preloadNeighbours = false;
    // The window is shown for the first time and not painted yet; work that would compete with
    // that paint waits (m_startAfterFirstPaint: the current picture's timers).
    bool m_awaitingFirstPaint = false;
    bool m_startAfterFirstPaint = false;
    std::unique_ptr<EditController> m_edits;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<PrintController> m_print;
    std::unique_ptr<CompareController> m_compare;
    // The search for what interrupted saves left, one folder at a time, and what it found in
    // the folder open.
    QThreadPool m_leftoversSearch;
    // Set to end the search under way: another folder is opened, or the controller goes.
    std::shared_ptr<std::atomic<bool>> m_stopLeftovers = std::make_shared<std::atomic<bool>>(false);
    SavedFile::Leftovers m_leftovers;
    // The folder whose search waits to start (for the window's first paint); empty once started.
    QString m_leftoversFolder;
};
