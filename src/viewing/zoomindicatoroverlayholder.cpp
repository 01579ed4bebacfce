/*
 * Delays creating the zoom indicator until something shows it. Until then, setScale only records
 * the value, and init builds the overlay in the container and replays that value. Both pointers
 * are QPointer, so a destroyed container or overlay reads as null. In that case init logs a
 * warning and creates nothing, and the show calls do nothing.
 */
#include "viewing/zoomindicatoroverlayholder.h"

#include "viewing/logging.h"
#include "viewing/zoomindicatoroverlay.h"
#include "widgets/floatingwidgetcontainer.h"

ZoomIndicatorOverlayHolder::ZoomIndicatorOverlayHolder(FloatingWidgetContainer *parent)
    : m_parent(parent)
{
}

ZoomIndicatorOverlayHolder::~ZoomIndicatorOverlayHolder()
{
    // deleteLater leaves the destruction to the event loop, so an overlay still inside one of its
    // own event handlers is not deleted under it.
    if (m_overlay)
        m_overlay->deleteLater();
}

void ZoomIndicatorOverlayHolder::init()
{
    if (m_overlay)
        return;
    if (!m_parent) {
        qCWarning(lcViewing) << "The zoom indicator has no view to show in any more";
        return;
    }
    m_overlay = new ZoomIndicatorOverlay(m_parent);
    m_overlay->setScale(m_scale);
}

void ZoomIndicatorOverlayHolder::setScale(double scale)
{
    // Once the overlay exists, m_scale is no longer updated.
    if (m_overlay)
        m_overlay->setScale(scale);
    else
        m_scale = scale;
}

void ZoomIndicatorOverlayHolder::show()
{
    // init does nothing when the overlay already exists; when the container is gone, it leaves
    // m_overlay null.
    init();
    if (m_overlay)
        m_overlay->show();
}

void ZoomIndicatorOverlayHolder::showFor(int ms)
{
    init();
    if (m_overlay)
        m_overlay->showFor(ms);
}

void ZoomIndicatorOverlayHolder::hide()
{
    if (m_overlay)
        m_overlay->hide();
}

ZoomIndicatorOverlay *ZoomIndicatorOverlayHolder::overlay() const
{
    return m_overlay;
}
