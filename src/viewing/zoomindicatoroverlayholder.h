#pragma once

#include <QPointer>

class FloatingWidgetContainer;
class ZoomIndicatorOverlay;

// Creates the zoom indicator on the first request that shows it and replays the scale asked for
// before. The indicator is a Qt child of the container; the holder only watches it, so a
// container destroyed before the holder leaves no dangling pointer behind.
class ZoomIndicatorOverlayHolder
{
public:
    explicit ZoomIndicatorOverlayHolder(FloatingWidgetContainer *parent);
    ~ZoomIndicatorOverlayHolder();
    ZoomIndicatorOverlayHolder(const ZoomIndicatorOverlayHolder &) = delete;
    ZoomIndicatorOverlayHolder &operator=(const ZoomIndicatorOverlayHolder &) = delete;

    void setScale(double scale);
    // Shows the indicator until hide.
    void show();
    // Shows the indicator for the given time (the document view passes 400 ms).
    void showFor(int ms);
    void hide();

    // The indicator, or null before the first show.
    ZoomIndicatorOverlay *overlay() const;

private:
    void init();

    QPointer<FloatingWidgetContainer> m_parent;
    QPointer<ZoomIndicatorOverlay> m_overlay;
    double m_scale = 1.0;
};
