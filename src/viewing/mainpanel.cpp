/*
 * Builds a horizontal panel that frames a hosted widget between two button groups. The folder-view
 * button, zoom slider and fit buttons sit on the left in grid column 0, and trash, crop and
 * information sit on the right in column 2. Which buttons show depends on a document kind, given
 * directly or read from a file path. The slider follows the viewer through onScaleChanged and
 * onScaleRangeChanged, and user moves come out as scaleChanged. Height, position and margins come
 * from the settings and are read again whenever they change.
 */
#include "viewing/mainpanel.h"

#include "core/settings.h"
#include "model/media/mediafileinfo.h"
#include "widgets/actionbutton.h"
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/qdoubleslider.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>

MainPanel::MainPanel(FloatingWidgetContainer *parent)
    : SlideHPanel(parent)
{
    setPanelOpacity(0.9);

    m_rightGroup = new QWidget(this);
    m_rightGroup->setAccessibleName(QStringLiteral("panelButtonsWidget"));
    m_trash = makeButton(QStringLiteral("moveToTrash"), QStringLiteral(":res/icons/common/menuitem/trash16.png"),
                         tr("Move to Trash"));
    m_crop = makeButton(QStringLiteral("crop"), QStringLiteral(":res/icons/common/buttons/panel/image-crop18.png"),
                        tr("Crop"));
    m_info = makeButton(QStringLiteral("toggleImageInfo"),
                        QStringLiteral(":res/icons/common/buttons/panel/info20.png"), tr("Information"));
    auto *right = new QHBoxLayout(m_rightGroup);
    right->setDirection(QBoxLayout::LeftToRight);
    right->setContentsMargins(12, 0, 12, 0);
    right->addStretch(0);
    right->addWidget(m_trash);
    right->addWidget(m_crop);
    // Takes the free room: trash and crop stay together, the information button at the end.
    right->addStretch(2);
    right->addWidget(m_info);
    m_rightGroup->setMinimumWidth(180);
    gridLayout()->addWidget(m_rightGroup, 0, 2);

    m_leftGroup = new QWidget(this);
    m_leftGroup->setAccessibleName(QStringLiteral("panelButtonsWidget"));
    m_folderView = makeButton(QStringLiteral("folderView"),
                              QStringLiteral(":res/icons/common/buttons/panel/folderview20.png"), tr("Folder View"));
    m_fitWindow = makeButton(QStringLiteral("fitWindow"),
                             QStringLiteral(":res/icons/common/buttons/contextmenu/fit-window18.png"), tr("Fit In"));
    m_fitNormal = makeButton(QStringLiteral("fitNormal"),
                             QStringLiteral(":res/icons/common/buttons/contextmenu/zoom-original18.png"), tr("1:1"));
    m_zoomSlider = new QDoubleSlider();
    m_zoomSlider->setMinimumWidth(80);
    // Slider moves are forwarded as the panel's own scaleChanged signal.
    connect(m_zoomSlider, &QDoubleSlider::valueChanged, this, &MainPanel::scaleChanged);
    auto *left = new QHBoxLayout(m_leftGroup);
    left->setDirection(QBoxLayout::LeftToRight);
    left->setSpacing(4);
    left->setContentsMargins(12, 0, 12, 0);
    left->addWidget(m_folderView);
    left->addStretch(0);
    left->addWidget(m_zoomSlider);
    left->addWidget(m_fitNormal);
    left->addWidget(m_fitWindow);
    m_leftGroup->setMinimumWidth(180);
    gridLayout()->addWidget(m_leftGroup, 0, 0);

    // With no document, crop, both fit buttons and the slider are hidden until a kind is set.
    setButtonsForKind(DocumentKind::None);
    if (parent)
        setContainerSize(parent->size());
    readSettings();
    // Any settings change re-applies height, position, margins and opacity.
    connect(Settings::instance(), &Settings::settingsChanged, this, &MainPanel::readSettings);
}

MainPanel::~MainPanel() = default;

// The action name is also the object name that button() searches by; buttons are set to trigger on
// press.
ActionButton *MainPanel::makeButton(const QString &action, const QString &icon, const QString &tooltip)
{
    auto *button = new ActionButton(action, icon, 30, this);
    button->setAccessibleName(QStringLiteral("ButtonSmall"));
    button->setTriggerMode(ActionButtonTriggerMode::TriggerPress);
    button->setToolTip(tooltip);
    button->setObjectName(action);
    return button;
}

ActionButton *MainPanel::button(const QString &action) const
{
    // Linear search over the six action buttons by object name; the zoom slider is not among them,
    // and an unknown action yields nullptr.
    for (ActionButton *candidate : {m_trash, m_crop, m_info, m_folderView, m_fitWindow, m_fitNormal}) {
        if (candidate->objectName() == action)
            return candidate;
    }
    return nullptr;
}

void MainPanel::setButtonsForKind(DocumentKind kind)
{
    // Worked case: an AnimatedImage gets the slider but not crop, and a PdfDocument gets the fit
    // buttons but no slider; trash, information and folder view are never hidden here.
    const bool still = kind == DocumentKind::StillImage;
    const bool image = still || kind == DocumentKind::AnimatedImage;
    const bool pdf = kind == DocumentKind::PdfDocument;
    m_crop->setVisible(still);
    m_fitWindow->setVisible(pdf);
    m_fitNormal->setVisible(pdf);
    m_zoomSlider->setVisible(image);
}

void MainPanel::setButtonsForFile(const QString &path)
{
    const MediaFileInfo info(path);
    setButtonsForKind(info.type());
}

void MainPanel::setWidget(std::shared_ptr<QWidget> content)
{
    // The hosted widget takes the middle grid cell, column 1, between the two button groups.
    placeWidget(std::move(content), 0, 1);
}

void MainPanel::onScaleChanged(double scale)
{
    m_zoomSlider->setValue(scale, true);
}

void MainPanel::onScaleRangeChanged(double min, double max)
{
    // Signals are blocked while the bounds change, so the slider does not report them as
    // scaleChanged; the earlier blocked state is put back rather than assumed off.
    const bool blocked = m_zoomSlider->blockSignals(true);
    m_zoomSlider->setMinimum(min);
    m_zoomSlider->setMaximum(max);
    m_zoomSlider->blockSignals(blocked);
    m_zoomSlider->setValue(min, true);
}

void MainPanel::readSettings()
{
    Settings *settings = Settings::instance();
    setPanelHeight(settings->mainPanelSize());
    setPosition(settings->panelPosition());
    // A bottom panel keeps a 3-pixel top margin for the band that paintEvent fills; other
    // positions leave extraHeight() free at the bottom for the separator line.
    if (position() == PanelHPosition::PanelBottom)
        gridLayout()->setContentsMargins(0, 3, 0, 0);
    else
        gridLayout()->setContentsMargins(0, 0, 0, extraHeight());
    recalculateGeometry();
    restoreOpacity();
}

void MainPanel::paintEvent(QPaintEvent *)
{
    // No style-sheet background: the panel is its content plus a band in the folder colour.
    QPainter painter(this);
    const ThemeColors &colors = Settings::instance()->colorScheme();
    if (position() == PanelHPosition::PanelBottom) {
        painter.fillRect(QRect(0, 0, width(), 3), colors.folderview);
    } else {
        painter.setPen(colors.folderview_hc);
        // Example: a 40-pixel panel with extraHeight 6 draws its line at y 34, the top edge of the
        // margin set in readSettings.
        const int y = height() - extraHeight();
        painter.drawLine(0, y, width(), y);
    }
}
