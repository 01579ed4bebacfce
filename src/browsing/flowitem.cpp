/*
 * A destroyed item first takes itself out of its layout.
 */
#include "browsing/flowitem.h"

#include "browsing/flowlayout.h"

FlowItem::~FlowItem()
{
    if (m_flowLayout)
        m_flowLayout->forget(this);
}
