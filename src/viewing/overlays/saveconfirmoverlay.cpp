/*
 * Builds the save box from its designed form and passes its three button clicks on as signals,
 * without hiding itself. It takes no keyboard focus. Every settings change runs readSettings,
 * which puts the box back at the bottom and repaints it.
 */
#include "viewing/overlays/saveconfirmoverlay.h"

#include "widgets/floatingwidgetcontainer.h"

#include "core/settings.h"
#include "ui_saveconfirmoverlay.h"

SaveConfirmOverlay::SaveConfirmOverlay(FloatingWidgetContainer *parent)
    : OverlayWidget(parent)
    , m_ui(new Ui::SaveConfirmOverlay)
{
    m_ui->setupUi(this);
    m_ui->headerIcon->setIconPath(QStringLiteral(":res/icons/common/overlay/edit16.png"));
    m_ui->closeButton->setIconPath(QStringLiteral(":res/icons/common/overlay/close-dim16.png"));
    setFocusPolicy(Qt::NoFocus);

    connect(m_ui->saveButton, &QPushButton::clicked, this, &SaveConfirmOverlay::saveClicked);
    connect(m_ui->saveAsButton, &QPushButton::clicked, this, &SaveConfirmOverlay::saveAsClicked);
    connect(m_ui->discardButton, &QPushButton::clicked, this, &SaveConfirmOverlay::discardClicked);
    connect(Settings::instance(), &Settings::settingsChanged, this, &SaveConfirmOverlay::readSettings);
    // Run once here as well, so the position is set before the first show.
    readSettings();
    if (parent)
        setContainerSize(parent->size());
    hide();
}

SaveConfirmOverlay::~SaveConfirmOverlay()
{
    delete m_ui;
}

void SaveConfirmOverlay::readSettings()
{
    setPosition(FloatingWidgetPosition::Bottom);
    update();
}
