#include "viewing/overlays/fullscreeninfooverlayholder.h"

#include "widgets/floatingwidgetcontainer.h"

FullscreenInfoOverlayHolder::FullscreenInfoOverlayHolder(FloatingWidgetContainer *parent)
    : m_parent(parent)
{
}

FullscreenInfoOverlayHolder::~FullscreenInfoOverlayHolder()
{
    if (m_overlay)
        m_overlay->deleteLater();
}

void FullscreenInfoOverlayHolder::init()
{
    // Once made, the line is not made again, even after its parent took it down.
    if (m_created || !m_parent)
        return;
    m_overlay = new FullscreenInfoOverlay(m_parent);
    m_created = true;
    // Before the first file the line keeps its own "No file opened".
    if (!m_name.isEmpty())
        m_overlay->setInfo(m_pos, m_name, m_info);
    if (m_showRequested)
        m_overlay->show();
}

void FullscreenInfoOverlayHolder::show()
{
    if (m_overlay)
        m_overlay->show();
    else
        m_showRequested = true;
}

void FullscreenInfoOverlayHolder::hide()
{
    m_showRequested = false;
    if (m_overlay)
        m_overlay->hide();
}

void FullscreenInfoOverlayHolder::setInfo(const QString &pos, const QString &name, const QString &info)
{
    if (m_overlay) {
        m_overlay->setInfo(pos, name, info);
        return;
    }
    m_pos = pos;
    m_name = name;
    m_info = info;
}
