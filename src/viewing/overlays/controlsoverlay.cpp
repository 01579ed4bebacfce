/*
 * A fixed-size overlay holding one small close button, bound to the close-full-screen-or-back
 * action and pinned to the container's top-right corner.
 */
#include "viewing/overlays/controlsoverlay.h"

#include "widgets/floatingwidgetcontainer.h"
#include "widgets/actionbutton.h"

#include <QHBoxLayout>

ControlsOverlay::ControlsOverlay(FloatingWidgetContainer *parent)
    : FloatingWidget(parent)
    , m_closeButton(new ActionButton(QStringLiteral("closeFullScreenOrBackFolderView"),
                                     QStringLiteral(":/res/icons/common/buttons/panel/close16.png"),
                                     30, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
    m_closeButton->setAccessibleName(QStringLiteral("ButtonSmall"));
    m_closeButton->setToolTip(tr("Leave Fullscreen"));
    layout->addWidget(m_closeButton);
    // With no margins or spacing, the overlay is exactly as large as the button's size hint.
    setFixedSize(layout->sizeHint());
    setMouseTracking(true);
    if (parent)
        setContainerSize(parent->size());
    show();
}

void ControlsOverlay::recalculateGeometry()
{
    // With a container 1920 wide and an overlay 30 wide, x is 1890 and y is 0.
    setGeometry(containerSize().width() - width(), 0, width(), height());
}
