#include "viewing/crop/croppanel.h"

#include "core/settings.h"
#include "viewing/crop/cropoverlay.h"
#include "viewing/logging.h"
#include "widgets/pushbuttonfocusind.h"
#include "widgets/spinboxinputfix.h"
#include "widgets/styledcombobox.h"

#include <QAbstractItemView>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int boxMaximum = 65535;

SpinBoxInputFix *makeIntBox(const char *name, QWidget *parent)
{
    auto *box = new SpinBoxInputFix(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setKeyboardTracking(false);
    box->setRange(0, boxMaximum);
    return box;
}

QDoubleSpinBox *makeRatioBox(const char *name, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setKeyboardTracking(false);
    box->setDecimals(4);
    box->setMinimum(0.0001);
    box->setValue(1);
    return box;
}

// A row of the selection group: a right-aligned label and its box.
QHBoxLayout *makeRow(const char *name, QLabel *label, QWidget *box)
{
    auto *row = new QHBoxLayout();
    row->setObjectName(QString::fromLatin1(name));
    row->setSpacing(10);
    QMargins margins = row->contentsMargins();
    margins.setTop(0);
    row->setContentsMargins(margins);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(label);
    row->addWidget(box);
    return row;
}

QLabel *makeLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

CropPanel::CropPanel(CropOverlay *overlay, QWidget *parent)
    : SidePanelWidget(parent)
    , m_overlay(overlay)
{
    buildForm();
    setFocusPolicy(Qt::NoFocus);
    m_presets->setItemDelegate(new QStyledItemDelegate(m_presets));
    m_presets->view()->setTextElideMode(Qt::ElideNone);
    m_presets->setIconPath(QStringLiteral(":res/icons/common/other/dropDownArrow.png"));
    QWidget::hide();

    Settings *settings = Settings::instance();
    if (settings->defaultCropAction() != 0) {
        settings->setDefaultCropAction(1);
        m_cropButton->setHighlighted(false);
    } else {
        settings->setDefaultCropAction(0);
        m_cropButton->setHighlighted(true);
    }

    connect(m_cropButton, &PushButtonFocusInd::rightPressed, this, &CropPanel::setFocusCropBtn);
    connect(m_cancelButton, &QPushButton::clicked, this, &CropPanel::cancel);
    connect(m_cropButton, &QPushButton::clicked, this, &CropPanel::doCrop);
    for (SpinBoxInputFix *box : {m_width, m_height, m_posX, m_posY})
        connect(box, &QSpinBox::valueChanged, this, &CropPanel::onSelectionChange);
    connect(m_ratioX, &QDoubleSpinBox::valueChanged, this, &CropPanel::onAspectRatioChange);
    connect(m_ratioY, &QDoubleSpinBox::valueChanged, this, &CropPanel::onAspectRatioChange);
    connect(m_presets, &QComboBox::currentIndexChanged, this, &CropPanel::onAspectRatioSelected);
    if (overlay) {
        connect(overlay, &CropOverlay::selectionChanged, this, &CropPanel::onSelectionOutsideChange);
        connect(this, &CropPanel::selectionChanged, overlay, &CropOverlay::onSelectionOutsideChange);
        connect(this, &CropPanel::aspectRatioChanged, overlay, &CropOverlay::setAspectRatio);
        connect(overlay, &CropOverlay::escPressed, this, &CropPanel::cancel);
        connect(overlay, &CropOverlay::cropDefault, this, &CropPanel::doCropDefaultAction);
        connect(overlay, &CropOverlay::cropSave, this, &CropPanel::doCropSave);
        connect(this, &CropPanel::selectAll, overlay, &CropOverlay::selectAll);
    }
}

void CropPanel::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CropPanel"));
    setWindowTitle(QStringLiteral("croppanel"));
    setAccessibleName(QString());
    resize(250, 554);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::MinimumExpanding);
    policy.setVerticalPolicy(QSizePolicy::MinimumExpanding);
    setSizePolicy(policy);
    setMinimumSize(200, 300);

    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(8);
    column->setContentsMargins(18, 12, 18, 0);

    auto *titleRow = new QHBoxLayout();
    titleRow->setObjectName(QStringLiteral("horizontalLayout_6"));
    QMargins titleMargins = titleRow->contentsMargins();
    titleMargins.setBottom(4);
    titleRow->setContentsMargins(titleMargins);
    m_title = makeLabel("label_7", this);
    QFont titleFont = m_title->font();
    titleFont.setPointSize(14);
    titleFont.setWeight(QFont::Bold);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(m_title);
    column->addLayout(titleRow);

    auto *selectionGroup = new QGroupBox(this);
    selectionGroup->setObjectName(QStringLiteral("groupBox"));
    auto *selectionColumn = new QVBoxLayout(selectionGroup);
    selectionColumn->setObjectName(QStringLiteral("verticalLayout"));
    selectionColumn->setSpacing(8);
    selectionColumn->setContentsMargins(0, 0, 0, 0);
    m_selectionLabel = makeLabel("label_6", selectionGroup);
    m_selectionLabel->setAlignment(Qt::AlignCenter);
    selectionColumn->addWidget(m_selectionLabel);
    m_widthLabel = makeLabel("label", selectionGroup);
    m_width = makeIntBox("width", selectionGroup);
    selectionColumn->addLayout(makeRow("horizontalLayout_2", m_widthLabel, m_width));
    m_heightLabel = makeLabel("label_2", selectionGroup);
    m_height = makeIntBox("height", selectionGroup);
    selectionColumn->addLayout(makeRow("horizontalLayout_3", m_heightLabel, m_height));
    auto *line = new QWidget(selectionGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setMinimumSize(0, 1);
    line->setMaximumSize(16777215, 1);
    line->setAccessibleName(QStringLiteral("CropPanelSeparator"));
    line->setLayoutDirection(Qt::LeftToRight);
    selectionColumn->addWidget(line);
    QLabel *xLabel = makeLabel("label_3", selectionGroup);
    xLabel->setAccessibleName(QString());
    xLabel->setText(QStringLiteral("X"));
    m_posX = makeIntBox("posX", selectionGroup);
    selectionColumn->addLayout(makeRow("horizontalLayout_4", xLabel, m_posX));
    QLabel *yLabel = makeLabel("label_4", selectionGroup);
    yLabel->setText(QStringLiteral("Y"));
    m_posY = makeIntBox("posY", selectionGroup);
    selectionColumn->addLayout(makeRow("horizontalLayout_5", yLabel, m_posY));
    column->addWidget(selectionGroup);

    auto *ratioGroup = new QGroupBox(this);
    ratioGroup->setObjectName(QStringLiteral("groupBox_3"));
    auto *ratioColumn = new QVBoxLayout(ratioGroup);
    ratioColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    ratioColumn->setSpacing(8);
    ratioColumn->setContentsMargins(0, 0, 0, 0);
    m_ratioLabel = makeLabel("label_5", ratioGroup);
    m_ratioLabel->setAlignment(Qt::AlignCenter);
    ratioColumn->addWidget(m_ratioLabel);
    m_presets = new StyledComboBox(ratioGroup);
    m_presets->setObjectName(QStringLiteral("ARcomboBox"));
    m_presets->setContextMenuPolicy(Qt::NoContextMenu);
    for (int i = 0; i < 8; ++i)
        m_presets->addItem(QString());
    ratioColumn->addWidget(m_presets);
    auto *ratioInput = new QWidget(ratioGroup);
    ratioInput->setObjectName(QStringLiteral("ARInputWidget"));
    auto *ratioRow = new QHBoxLayout(ratioInput);
    ratioRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    ratioRow->setSpacing(6);
    ratioRow->setContentsMargins(0, 0, 0, 0);
    m_ratioX = makeRatioBox("ARX", ratioInput);
    QLabel *colon = makeLabel("label_8", ratioInput);
    colon->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    colon->setAccessibleName(QString());
    colon->setText(QStringLiteral(":"));
    m_ratioY = makeRatioBox("ARY", ratioInput);
    m_ratioY->setProperty("showGroupSeparator", false);
    ratioRow->addWidget(m_ratioX);
    ratioRow->addWidget(colon);
    ratioRow->addWidget(m_ratioY);
    ratioColumn->addWidget(ratioInput);
    column->addWidget(ratioGroup);

    column->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_cropButton = new PushButtonFocusInd(this);
    m_cropButton->setObjectName(QStringLiteral("cropButton"));
    m_cropButton->setFocusPolicy(Qt::NoFocus);
    m_cropButton->setAccessibleName(QStringLiteral("Button"));
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setFocusPolicy(Qt::NoFocus);
    m_cancelButton->setAccessibleName(QStringLiteral("Button"));
    buttons->addWidget(m_cropButton);
    buttons->addWidget(m_cancelButton);
    column->addLayout(buttons);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    setTabOrder(m_width, m_height);
    setTabOrder(m_height, m_posX);
    setTabOrder(m_posX, m_posY);
    setTabOrder(m_posY, m_presets);
    setTabOrder(m_presets, m_ratioX);
    setTabOrder(m_ratioX, m_ratioY);
    retranslate();
    selectionGroup->setTitle(QString());
    ratioGroup->setTitle(QString());
    m_ratioX->setPrefix(QString());
    m_ratioY->setPrefix(QString());
}

void CropPanel::retranslate()
{
    m_title->setText(tr("Crop"));
    m_selectionLabel->setText(tr("Selection"));
    m_widthLabel->setText(tr("Width"));
    m_heightLabel->setText(tr("Height"));
    m_ratioLabel->setText(tr("Aspect Ratio"));
    const QStringList presets{tr("Free"), tr("Custom"), tr("Current Image"), tr("This Screen"),
                              tr("1:1"),  tr("4:3"),    tr("16:9"),          tr("16:10")};
    for (int i = 0; i < presets.size(); ++i)
        m_presets->setItemText(i, presets.at(i));
    m_cropButton->setText(tr("Crop"));
    m_cancelButton->setText(tr("Cancel"));
}

// ------------------------------------------------------------------------------- state

void CropPanel::setImageRealSize(QSize size)
{
    m_width->setMaximum(std::max(0, size.width()));
    m_height->setMaximum(std::max(0, size.height()));
    m_imageSize = size;
    if (m_presets->currentIndex() != Free) {
        const QSignalBlocker blocker(m_presets);
        m_presets->setCurrentIndex(Free);
    }
    onAspectRatioSelected();
}

QRect CropPanel::boxSelection() const
{
    return QRect(QPoint(m_posX->value(), m_posY->value()),
                 QPoint(m_posX->value() + m_width->value() - 1, m_posY->value() + m_height->value() - 1));
}

QRect CropPanel::requestRect() const
{
    if (m_width->value() < 1 || m_height->value() < 1)
        return QRect();
    if (m_imageSize.width() < 1 || m_imageSize.height() < 1)
        return QRect();
    if (m_width->value() == m_imageSize.width() && m_height->value() == m_imageSize.height())
        return QRect();
    // The boxes normally mirror the overlay, which keeps the selection inside the picture; a
    // request never reaches outside it in any case.
    const QRect picture(QPoint(0, 0), m_imageSize);
    const QRect rect = boxSelection();
    if (!picture.contains(rect)) {
        qCWarning(lcViewing) << "Crop panel: the selection" << rect << "lies outside the picture" << m_imageSize;
        const QRect inside = rect.intersected(picture);
        return inside == picture ? QRect() : inside;
    }
    return rect;
}

QPointF CropPanel::presetRatio(int preset) const
{
    const auto imageRatio = [this] {
        if (m_imageSize.width() < 1 || m_imageSize.height() < 1)
            return QPointF(1, 1);
        return QPointF(double(m_imageSize.width()) / m_imageSize.height(), 1);
    };
    switch (preset) {
    case Free:
    case CurrentImage:
        return imageRatio();
    case ThisScreen: {
        QScreen *screen = QGuiApplication::screenAt(m_presets->mapToGlobal(QPoint(0, 0)));
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen || screen->geometry().height() < 1)
            return QPointF(1, 1);
        return QPointF(double(screen->geometry().width()) / screen->geometry().height(), 1);
    }
    case Square:
        return QPointF(1, 1);
    case FourThree:
        return QPointF(4, 3);
    case SixteenNine:
        return QPointF(16, 9);
    case SixteenTen:
        return QPointF(16, 10);
    default: // Custom: what the boxes hold
        return QPointF(m_ratioX->value(), m_ratioY->value());
    }
}

// ------------------------------------------------------------------------------- slots

void CropPanel::onSelectionOutsideChange(QRect rect)
{
    const QSignalBlocker blockWidth(m_width), blockHeight(m_height), blockX(m_posX), blockY(m_posY);
    if (rect.isNull()) {
        m_width->setValue(0);
        m_height->setValue(0);
        m_posX->setValue(0);
        m_posY->setValue(0);
        return;
    }
    m_width->setValue(rect.width());
    m_height->setValue(rect.height());
    m_posX->setValue(rect.left());
    m_posY->setValue(rect.top());
}

void CropPanel::show()
{
    QWidget::show();
    QTimer::singleShot(0, m_width, [box = m_width] { box->setFocus(); });
}

void CropPanel::doCrop()
{
    const QRect rect = requestRect();
    if (rect.isNull())
        emit cancel();
    else
        emit crop(rect);
}

void CropPanel::doCropSave()
{
    const QRect rect = requestRect();
    if (rect.isNull())
        emit cancel();
    else
        emit cropAndSave(rect);
}

void CropPanel::doCropDefaultAction()
{
    if (Settings::instance()->defaultCropAction() != 0)
        doCropSave();
    else
        doCrop();
}

void CropPanel::onSelectionChange()
{
    emit selectionChanged(boxSelection());
}

void CropPanel::onAspectRatioChange()
{
    if (m_presets->currentIndex() != Custom)
        m_presets->setCurrentIndex(Custom);
    if (m_ratioX->value() <= 0 || m_ratioY->value() <= 0)
        return;
    emit aspectRatioChanged(QPointF(m_ratioX->value(), m_ratioY->value()));
}

void CropPanel::onAspectRatioSelected()
{
    const int preset = m_presets->currentIndex();
    const QPointF ratio = presetRatio(preset);
    if (preset == Free && m_overlay)
        m_overlay->setLockAspectRatio(false);
    {
        const QSignalBlocker blockX(m_ratioX), blockY(m_ratioY);
        m_ratioX->setValue(ratio.x());
        m_ratioY->setValue(ratio.y());
    }
    if (preset != Free && m_overlay)
        m_overlay->setAspectRatio(ratio);
}

void CropPanel::setFocusCropBtn()
{
    Settings::instance()->setDefaultCropAction(0);
    m_cropButton->setHighlighted(true);
}

void CropPanel::setFocusCropSaveBtn()
{
    Settings::instance()->setDefaultCropAction(1);
    m_cropButton->setHighlighted(false);
}

// ------------------------------------------------------------------------------- events

void CropPanel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        if (event->modifiers() == Qt::ShiftModifier || Settings::instance()->defaultCropAction() != 0)
            doCropSave();
        else
            doCrop();
    } else if (key == Qt::Key_Escape) {
        event->accept();
        emit cancel();
    } else if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        emit selectAll();
    } else {
        event->ignore();
    }
}

void CropPanel::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

void CropPanel::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
