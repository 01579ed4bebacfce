#pragma once

#include "core/sortingmode.h"
#include "core/viewertypes.h"
#include "model/media/documentkind.h"
#include "viewing/overlays/floatingmessage.h"
#include "viewing/overlays/imageinfooverlay.h"
#include "widgets/floatingwidgetcontainer.h"
#include "window/centralwidget.h"
#include "window/currentinfo.h"
#include "window/filereplacedialog.h"
#include "window/unsavededitsquestion.h"
#include "window/windowprompts.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTransform>
#include <QVBoxLayout>

#include <functional>
#include <memory>

class ControlsOverlay;
class CropOverlay;
class CropPanel;
class DocumentWidget;
class FloatingMessageHolder;
class FolderViewProxy;
class FullscreenInfoOverlayHolder;
class ImageInfoOverlayHolder;
class MainMenu;
class QGestureEvent;
class QMimeData;
class QMovie;
class QScreen;
class RenameOverlay;
class SaveConfirmOverlay;
class SidePanel;
class ThumbnailStripProxy;
class ViewerWidget;
class WindowStateKeeper;

// The program's only top-level window: the menu bar above the page switch (document view or
// folder page), the overlays over the document view, and the messages, questions and dialogs
// that the controller asks for. It decides nothing about files: user requests leave it as
// signals, and the controller calls its operations; the commands that act on files and pictures
// reach it as WindowPrompts.
//
// Ownership: every widget is a Qt child of the window (or of one of its children) and is deleted
// once, by its parent. The shared pointers handed to the controller and between the pages do not
// own what they point at.
class MW : public FloatingWidgetContainer, public WindowPrompts
{
    Q_OBJECT

public:
    explicit MW(QWidget *parent = nullptr);
    ~MW() override;

    // The folder page (page 1), for the controller's folder presenter; the window owns it.
    std::shared_ptr<FolderViewProxy> getFolderView();
    // The strip of the document view's bottom panel, for the controller's strip presenter; the
    // panel owns it.
    std::shared_ptr<ThumbnailStripProxy> getThumbnailPanel();

    int currentViewMode() const;
    bool isCropPanelActive() const override;
    DocumentKind documentKind() const { return m_documentKind; }
    const CurrentInfo &currentInfo() const { return m_info; }

    // fullSize: the size of the picture a smaller, reduced pixmap stands in for.
    void showImage(std::unique_ptr<QPixmap> pixmap, QSize fullSize = QSize());
    // The full picture in the place of the reduced one shown; false when none is shown.
    bool replaceReducedImage(std::unique_ptr<QPixmap> pixmap);
    // The size, in device pixels, of the area a picture is fitted into: the document view's
    // once the window is on screen, before that the size the window will open at.
    QSize shownBox() const;
    // shownBox of a window not shown yet, on the given screen (null: the primary one).
    static QSize openingShownBox(const QScreen *onScreen = nullptr);
    void showAnimation(std::unique_ptr<QMovie> movie);
    void showVideo(const QString &path);
    void showPdf(const QString &path);
    // A file that could not be read: a placeholder in the view and an error message, both text.
    void showUnreadable(const QString &text);
    void setCurrentInfo(int fileIndex, int fileCount, const QString &filePath, const QString &fileName,
                        QSize imageSize, qint64 fileSize, bool slideshow, bool shuffle, bool edited);
    void setExifInfo(DocumentKind kind, const ImageInfoOverlay::Entries &entries);
    void onScalingFinished(std::unique_ptr<QPixmap> scaled);
    // Shows the picture turned or mirrored by turn at once, before the edit itself is made; the
    // edited picture shown next replaces it. False when the view cannot show it so.
    bool previewTransform(const QTransform &turn) override;
    // Puts the picture back when no edited picture followed the preview.
    void endTransformPreview() override;
    void adaptPanelToFile(const QString &path);
    void stopViewerPlayback();
    bool showConfirmation(const QString &title, const QString &text) override;
    void showNote(const QString &text) override;
    FileReplaceResult showFileReplaceDialog(const QString &source, const QString &destination, int mode,
                                            bool multiple) override;
    // Asks what to do with the unsaved edits of the named files before they would be dropped.
    UnsavedEditsAnswer askAboutUnsavedEdits(const QStringList &fileNames) override;
    // Null restores the message box.
    void setUnsavedEditsPrompt(UnsavedEditsQuestion::Prompt prompt);
    // Asked before the window closes by its close button; false keeps the window open. Null lets
    // every close through.
    void setCloseGuard(std::function<bool()> guard);
    void holdRepaints(bool hold) override;
    QWidget *dialogParent() override { return this; }

    // The parts the window builds on first use; null before (for tests and the controller).
    ViewerWidget *viewerWidget() const;
    MainMenu *menu() const { return m_menu; }
    WindowStateKeeper *stateKeeper() const { return m_stateKeeper; }
    FloatingMessageHolder *floatingMessage() const { return m_floatingMessage.get(); }
    ImageInfoOverlayHolder *imageInfoOverlay() const { return m_imageInfoOverlay.get(); }
    FullscreenInfoOverlayHolder *fullscreenInfoOverlay() const { return m_fullscreenInfoOverlay.get(); }
    RenameOverlay *renameOverlay() const;
    SaveConfirmOverlay *saveOverlay() const;
    ControlsOverlay *controlsOverlay() const;
    SidePanel *sidePanel() const { return m_sidePanel; }
    // Null until setupFullUi.
    CropPanel *cropPanel() const;
    CropOverlay *cropOverlay() const;

signals:
    void opened(const QString &path);
    void refresh(const QString &path);
    void fullscreenStateChanged(bool fullscreen);
    void copyRequested(const QString &destDirectory);
    void moveRequested(const QString &destDirectory);
    void copyUrlsRequested(const QStringList &paths, const QString &destDirectory);
    void moveUrlsRequested(const QStringList &paths, const QString &destDirectory);
    void showFoldersChanged(bool mode);
    void resizeRequested(QSize size);
    void renameRequested(const QString &newName);
    void cropRequested(QRect rect);
    void cropAndSaveRequested(QRect rect);
    void discardEditsRequested();
    void saveAsClicked();
    void saveRequested();
    void saveAsRequested(const QString &path);
    void sortingSelected(SortingMode mode);
    void scalingRequested(QSize size, IVScalingFilter filter);
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void toggleTransparencyGrid();
    void pauseVideo();
    void stopPlayback();
    void frameStep();
    void frameStepBack();
    void toggleMute();
    void volumeUp();
    void volumeDown();
    void droppedIn(const QMimeData *mimeData, QObject *source);
    void draggedOut();
    void setLoopPlayback(bool mode);
    void playbackFinished();

public slots:
    void showDefault();
    void showDefault2();
    void setupFullUi();
    void showFullScreen();
    void showWindowed();
    void triggerFullScreen();
    void closeFullScreenOrBackFolderView();
    // Saves the window state and closes (the "exit" command, from its key or the Quit entry). It
    // hides QWidget::close for callers that hold an MW; code that means Qt's own close calls
    // QWidget::close explicitly.
    void close();
    void closeImage();
    void setDirectoryPath(const QString &path);
    void enableFolderView();
    void enableDocumentView();
    void toggleFolderView();
    void onSortingChanged(SortingMode mode);
    void fitWindow();
    void fitWidth();
    void fitOriginal();
    void switchFitMode();
    void toggleLockZoom();
    void toggleLockView();
    void setFilterNearest();
    void setFilterBilinear();
    void toggleScalingFilter();
    void toggleImageInfoOverlay();
    void toggleRenameOverlay() override;
    void showSaveOverlay();
    void hideSaveOverlay() override;
    void showContextMenu();
    void triggerCropPanel() override;
    void showCropPanel();
    void hideCropPanel();
    void updateCropPanelData();
    void showMessage(const QString &text) override;
    void showMessage(const QString &text, int duration);
    void showMessageSuccess(const QString &text) override;
    void showError(const QString &text) override;
    void showMessageDirectory(const QString &dirName);
    void showMessageDirectoryStart();
    void showMessageDirectoryEnd();
    void showOpenDialog(const QString &path);
    void showSaveDialog(const QString &filePath) override;
    void showResizeDialog(QSize initialSize) override;
    void showSettings();
    void updateMenuActions();
    // The About box; it closes and deletes itself.
    void about();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void onlineHelp();
    void faq();
    void ccs();
    void readSettings();
    void adaptToWindowState();
    void onInfoUpdated();

private:
    void setupUi();
    // Runs the guide dialog; nothing opens it yet.
    void showGuide();
    void setupMenu();
    bool pinchGestureEvent(QGestureEvent *event);
    // The buttons and the wheel run their bindings over the document view only: a double click
    // on the folder page, the side panel or the crop panel is no command.
    bool overDocumentView(QPointF position) const;
    void leaveCropMode();
    // Gives the crop overlay where and at which scale the picture is drawn now.
    void updateCropGeometry();

    // Both belong to the window (the content row to the main layout).
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_contentLayout = nullptr;
    MainMenu *m_menu = nullptr;
    WindowStateKeeper *m_stateKeeper = nullptr;
    DocumentKind m_documentKind = DocumentKind::None;
    bool m_infoBarFullscreen = true;
    std::shared_ptr<ViewerWidget> m_viewerWidget;
    std::shared_ptr<DocumentWidget> m_docWidget;
    std::shared_ptr<FolderViewProxy> m_folderView;
    std::shared_ptr<CentralWidget> m_centralWidget;
    bool m_cropPanelHidden = true;
    SidePanel *m_sidePanel = nullptr;
    QPointer<CropPanel> m_cropPanel;
    QPointer<CropOverlay> m_cropOverlay;
    QPointer<SaveConfirmOverlay> m_saveOverlay;
    QPointer<RenameOverlay> m_renameOverlay;
    QPointer<ControlsOverlay> m_controlsOverlay;
    std::unique_ptr<ImageInfoOverlayHolder> m_imageInfoOverlay;
    std::unique_ptr<FullscreenInfoOverlayHolder> m_fullscreenInfoOverlay;
    std::unique_ptr<FloatingMessageHolder> m_floatingMessage;
    CurrentInfo m_info;
    UnsavedEditsQuestion::Prompt m_unsavedEditsPrompt;
    std::function<bool()> m_closeGuard;
};
