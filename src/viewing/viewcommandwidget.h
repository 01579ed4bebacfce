#pragma once

#include "core/viewertypes.h"
#include "widgets/floatingwidgetcontainer.h"

#include <QSize>

// The base of the widgets that hold a zoomable view (the document view and the compare window's
// bodies): one list of the view commands their owner sends them as signals, which each connects
// to the viewers inside, and of what they report back from those viewers. The floating-widget
// container lets the document view carry its panels; the compare bodies carry none.
class ViewCommandWidget : public FloatingWidgetContainer
{
    Q_OBJECT

public:
    explicit ViewCommandWidget(QWidget *parent = nullptr);

signals:
    // Commands, except five reports passed on from the viewers inside: scalingRequested (a
    // scaled copy of the picture is wanted at this size), draggedOut (the user dragged the
    // picture out), playbackFinished (an animation played to its end), scaleChanged and
    // scaleRangeChanged.
    void scalingRequested(QSize size, IVScalingFilter filter);
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void fitWindow();
    void fitWidth();
    void fitOriginal();
    void toggleTransparencyGrid();
    void draggedOut();
    void setFilterNearest();
    void setFilterBilinear();
    void playbackFinished();
    void toggleLockZoom();
    void toggleLockView();
    void scaleChanged(double scale);
    void scaleRangeChanged(double min, double max);
};
