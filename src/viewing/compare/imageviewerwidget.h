#pragma once

#include "viewing/compare/graphicsimageviewer.h"
#include "viewing/viewcommandwidget.h"

#include <QHBoxLayout>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

// A container for one compare-window pane: shows still pictures and animation sources in it,
// forwards commands to it, passes on its scale, playback and frame signals, offers playback
// controls and hides the cursor after a quiet second.
class ImageViewerWidget : public ViewCommandWidget
{
    Q_OBJECT

public:
    explicit ImageViewerWidget(QWidget *parent = nullptr);
    // Takes over an existing pane.
    ImageViewerWidget(std::unique_ptr<GraphicsImageViewer> viewer, QWidget *parent);
    ~ImageViewerWidget() override;

    // Makes "QMovieProxy*" known to the meta-type system. Called from the program's start-up:
    // a static initialiser in a static library is dropped when nothing else of its unit is used.
    static int registerMetaType();

    bool showImage(std::unique_ptr<QPixmap> pixmap);
    bool showImage(const QImage &image);
    bool showAnimation(std::unique_ptr<QMovieProxy> movie);
    void replacePixmap(std::unique_ptr<QPixmap> pixmap);
    void resetAndShowImage(std::unique_ptr<QPixmap> pixmap);

    QRect imageRect() const;
    double currentScale() const;
    QSize sourceSize() const;
    bool isDisplaying() const;
    ImageFitMode fitMode() const;
    ScalingFilter scalingFilter() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    double minimumScale() const;
    double maximumScale() const;
    void setExpandImage(bool mode);
    void setZoomStep(double step);

    GraphicsImageViewer *viewer() const { return m_viewer.get(); }
    bool isCursorTimerActive() const { return m_cursorTimer.isActive(); }
    int cursorHideInterval() const { return m_cursorHideInterval; }
    void hideViewer();

signals:
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int nextFrameDelay, int frames);

public slots:
    void stopPlayback();
    void setFitMode(ImageFitMode mode);
    void closeImage();
    void hideCursor();
    void showCursor();
    void hideCursorTimed(bool restartTimer);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void pauseResumePlayback();
    void frameStep();
    void frameStepBack();
    void seek(int pos);
    void startPlayback();
    void showContextMenu();
    void hideContextMenu();
    void showContextMenu(QPoint pos);
    void onFullscreenModeChanged(bool mode);
    void setLoopPlayback(bool mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double min, double max);
    void onAnimationPlaybackFinished();

private:
    void setUp();
    void prepareViewer();
    void showViewer();
    void enableInteraction();
    void disableInteraction();
    void startCursorTimer();

    QHBoxLayout *m_layout = nullptr; // owned by the widget
    std::unique_ptr<GraphicsImageViewer> m_viewer;
    bool m_viewerHidden = true;
    bool m_connected = false;
    QTimer m_cursorTimer;
    int m_cursorHideInterval = 1000;
    bool m_fullscreen = false;
    QList<QMetaObject::Connection> m_relays;
    QList<QMetaObject::Connection> m_commands;
};
