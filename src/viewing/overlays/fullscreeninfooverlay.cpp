/*
 * The full-screen info overlay, set flush in the top-left corner with no margins. Its three labels
 * show position, name and details, and the name reads "No file opened" until the first setInfo.
 */
#include "viewing/overlays/fullscreeninfooverlay.h"

#include "widgets/floatingwidgetcontainer.h"

#include "ui_fullscreeninfooverlay.h"

FullscreenInfoOverlay::FullscreenInfoOverlay(FloatingWidgetContainer *parent)
    : OverlayWidget(parent)
    , m_ui(new Ui::FullscreenInfoOverlay)
{
    m_ui->setupUi(this);
    setPosition(FloatingWidgetPosition::TopLeft);
    setHorizontalMargin(0);
    setVerticalMargin(0);
    m_ui->nameLabel->setText(tr("No file opened"));
    if (parent)
        setContainerSize(parent->size());
}

FullscreenInfoOverlay::~FullscreenInfoOverlay()
{
    delete m_ui;
}

void FullscreenInfoOverlay::setInfo(const QString &pos, const QString &name, const QString &info)
{
    m_ui->posLabel->setText(pos);
    m_ui->nameLabel->setText(name);
    m_ui->infoLabel->setText(info);
    // The overlay resizes to the new texts first, so that it has its new size when it is placed
    // again.
    adjustSize();
    recalculateGeometry();
}

// These getters return the labels' current texts, including the initial placeholder.
QString FullscreenInfoOverlay::positionText() const
{
    return m_ui->posLabel->text();
}

QString FullscreenInfoOverlay::nameText() const
{
    return m_ui->nameLabel->text();
}

QString FullscreenInfoOverlay::infoText() const
{
    return m_ui->infoLabel->text();
}
