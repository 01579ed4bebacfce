#pragma once

#include "viewing/compare/graphicsimageviewer.h"
#include "viewing/viewcommandwidget.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QWidget>

#include <memory>

// The body of the compare window: two image panes in a row, the first image on the left, the
// second on the right. While synchronised (only allowed for images of the same pixel size) the
// panes keep the same zoom scale and the same scroll position, so both show the same part of
// their images. The right pane is the primary one; the left one can be hidden.
class BAImageViewerWidget : public ViewCommandWidget
{
    Q_OBJECT

public:
    explicit BAImageViewerWidget(QWidget *parent = nullptr);
    ~BAImageViewerWidget() override;

    // The right pane takes second; the left pane shows its own copy of first. False, changing
    // nothing, when either is empty.
    bool setImages(std::unique_ptr<QPixmap> &first, std::unique_ptr<QPixmap> &second);
    void setLeftPaneVisible(bool visible);
    // Asking for synchronisation of images of different sizes leaves it off.
    void setSynchronized(bool on);
    bool isSynchronized() const { return m_synchronized; }
    bool sameSizeImages() const;
    void setZoomStep(double step);

    GraphicsImageViewer *leftPane() const { return m_leftPane.get(); }
    GraphicsImageViewer *rightPane() const { return m_rightPane.get(); }

signals:
    void zoom(double scale);

public slots:
    void setFitMode(ImageFitMode mode);
    void closeImage();
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void showContextMenu();
    void hideContextMenu();
    void showContextMenu(QPoint pos);
    void onFullscreenModeChanged(bool mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double min, double max);
    void onPositionChanged(int x, int y);

private:
    void connectPane(GraphicsImageViewer *pane);
    void enableInteraction();
    void showPanes();
    void connectPositions();
    void disconnectPositions();

    // Owned by the widget.
    QHBoxLayout *m_layout = nullptr;
    std::unique_ptr<GraphicsImageViewer> m_rightPane;
    std::unique_ptr<GraphicsImageViewer> m_leftPane;
    bool m_panesHidden = true;
    bool m_connected = false;
    bool m_fullscreen = false;
    bool m_leftPaneShown = false;
    bool m_synchronized = false;
};
