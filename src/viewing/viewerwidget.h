#pragma once

#include "core/panelhposition.h"
#include "core/viewertypes.h"
#include "video/videoplayerinitproxy.h"
#include "viewing/contextmenu.h"
#include "viewing/viewcommandwidget.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QTransform>

#include <memory>

class ImageViewerV2;
class MainPanel;
class NAVPanel;
class PdfViewer;
class QHBoxLayout;
class QMovie;
class QTimer;
class ThumbnailStripProxy;
class UnreadablePlaceholder;
class VideoControlsProxyWrapper;
class ZoomIndicatorOverlayHolder;

// The viewer the document view shows.
enum class ActiveViewer : int {
    Image = 0,
    Video = 1,
    Pdf = 2,
    None = 3,
};

// The document view: shows the current document, whatever its kind, in one of three viewers
// (images and animations, videos, PDF files) and hosts the hover panels, the zoom indicator, the
// control bar and the context menu over it. The main window relays its view commands to it as
// signals of the same names.
//
// Ownership: every widget here is a Qt child of the view and is deleted with it, once; the
// control-bar wrapper and the zoom-indicator holder, which are no widgets, are owned by the view.
// The accessors hand out plain pointers that stay valid for the view's lifetime.
class ViewerWidget : public ViewCommandWidget
{
    Q_OBJECT

public:
    explicit ViewerWidget(QWidget *parent = nullptr);
    // With the maker of the real video player (tests put in a player without OpenGL).
    ViewerWidget(VideoPlayerInitProxy::PlayerFactory playerFactory, QWidget *parent);
    ~ViewerWidget() override;

    // fullSize: see ImageViewerV2::showImage.
    bool showImage(std::unique_ptr<QPixmap> pixmap, QSize fullSize = QSize());
    // The full picture for the reduced one shown (ImageViewerV2::replaceReduced).
    bool replaceReducedImage(std::unique_ptr<QPixmap> pixmap);
    // False for a null movie and for one the image viewer cannot play.
    bool showAnimation(std::unique_ptr<QMovie> movie);
    bool showVideo(const QString &path);
    // The file is opened once the view has been laid out, if it is still the document shown.
    bool showPdf(const QString &path);
    // In place of a file that could not be read: the view closes what it showed and says so
    // with text, until the next document is shown or the view is closed.
    void showPlaceholder(const QString &text);
    // The placeholder's text while it is shown, else empty.
    QString placeholderText() const;
    void setScaledPixmap(std::unique_ptr<QPixmap> pixmap);
    // The shown still picture turned at once, ahead of the full-size one (ImageViewerV2).
    bool previewTransform(const QTransform &turn);
    void endTransformPreview();

    ActiveViewer activeViewer() const { return m_activeViewer; }
    QRect imageRect() const;
    float currentScale() const;
    QSize sourceSize() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    IVScalingFilter scalingFilter() const;
    IVImageFitMode fitMode() const;

    // Off while the crop tool is open: zoom, scroll and fit commands and the viewer's mouse
    // handling pause, and the context menu stays shut.
    void enableInteraction();
    void disableInteraction();
    bool interactionEnabled() const { return m_interactionOn; }
    // Whether scale changes flash the zoom indicator; the crop tool turns it off before it fits
    // the picture, and enableInteraction turns it on again.
    void setShowZoomIndicator(bool mode) { m_showZoomIndicator = mode; }
    bool showZoomIndicator() const { return m_showZoomIndicator; }
    bool pinchZoom(float delta);

    void hidePanel();
    void hidePanelImmediately();
    void hideNavPanels();
    PanelHPosition panelPosition() const;
    bool panelEnabled() const { return m_panelEnabled; }
    // Shows the main panel and hides it again after ms unless the pointer is over it.
    void showPanelTimed(int ms);
    void setPanelButtonsForFile(const QString &path);
    // Builds the thumbnail strip when the panel is enabled.
    void setupMainPanel();
    // The main panel's strip, for the controller's strip presenter; the panel owns it.
    std::shared_ptr<ThumbnailStripProxy> getThumbnailPanel() const;

    ImageViewerV2 *imageViewer() const { return m_imageViewer; }
    VideoPlayerInitProxy *videoPlayer() const { return m_videoPlayer; }
    PdfViewer *pdfViewer() const { return m_pdfViewer; }
    MainPanel *mainPanel() const { return m_mainPanel; }
    NAVPanel *navPanelLeft() const { return m_navPanelLeft; }
    NAVPanel *navPanelRight() const { return m_navPanelRight; }
    VideoControlsProxyWrapper *videoControls() const { return m_videoControls.get(); }
    ZoomIndicatorOverlayHolder *zoomIndicator() const { return m_zoomIndicator.get(); }
    // Null until the first context-menu request.
    ContextMenu *contextMenu() const { return m_contextMenu; }

public slots:
    void stopPlayback();
    void startPlayback();
    void setFitMode(IVImageFitMode mode);
    void closeImage();
    void pauseResumePlayback();
    void seek(int pos);
    void frameStep();
    void frameStepBack();
    void toggleMute();
    void volumeUp();
    void volumeDown();
    void showContextMenu();
    void showContextMenu(QPoint pos);
    void hideContextMenu();
    void onFullscreenModeChanged(bool mode);
    void readSettings();
    void setLoopPlayback(bool mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    void onScaleChanged(double scale);
    void onVideoPlaybackFinished();
    void onAnimationPlaybackFinished();

private:
    void switchToImage();
    void enableImageViewer();
    void disableImageViewer();
    void enableVideoPlayer();
    void disableVideoPlayer();
    void enablePdfViewer();
    void disablePdfViewer();
    bool panelsAllowed() const;
    // Shows the main panel with its zoom slider at the viewer's current scale.
    void showMainPanel();
    static void disconnectAll(QList<QMetaObject::Connection> &connections);

    QHBoxLayout *m_layout = nullptr;
    ImageViewerV2 *m_imageViewer = nullptr;
    VideoPlayerInitProxy *m_videoPlayer = nullptr;
    PdfViewer *m_pdfViewer = nullptr;
    UnreadablePlaceholder *m_placeholder = nullptr;
    QPointer<ContextMenu> m_contextMenu;
    MainPanel *m_mainPanel = nullptr;
    NAVPanel *m_navPanelLeft = nullptr;
    NAVPanel *m_navPanelRight = nullptr;
    std::unique_ptr<VideoControlsProxyWrapper> m_videoControls;
    std::unique_ptr<ZoomIndicatorOverlayHolder> m_zoomIndicator;
    QTimer *m_panelHideTimer = nullptr;

    // The links that exist only while a viewer is active, or while interaction is on.
    QList<QMetaObject::Connection> m_imageLinks;
    QList<QMetaObject::Connection> m_videoLinks;
    QList<QMetaObject::Connection> m_pdfLinks;
    QList<QMetaObject::Connection> m_interactionLinks;
    bool m_lockTogglesConnected = false;

    ActiveViewer m_activeViewer = ActiveViewer::None;
    bool m_interactionOn = false;
    bool m_showZoomIndicator = true;
    bool m_pressedOnPanel = false;
    bool m_panelEnabled = true;
    bool m_panelFullscreenOnly = false;
    bool m_fullscreen = false;
    // Counts the documents shown; a deferred PDF load runs only for the latest one.
    quint64 m_documentSerial = 0;
};
