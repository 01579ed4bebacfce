/*
 * Side panel of number boxes for the crop: the selection's position and size, and an aspect ratio
 * picked from presets or typed. It is wired both ways to a CropOverlay. Box edits go to the
 * overlay as selectionChanged. The overlay's changes are written back into the boxes with their
 * signals blocked, so no edit echoes back. Crop requests pass through requestRect(), which turns
 * an empty or whole-picture selection into cancel. The default action, crop or crop and save, is
 * kept in Settings, and the crop button's highlight shows it.
 */
#include "viewing/crop/croppanel.h"

#include "core/settings.h"
#include "viewing/crop/cropoverlay.h"
#include "viewing/logging.h"
#include "widgets/pushbuttonfocusind.h"
#include "widgets/spinboxinputfix.h"
#include "widgets/styledcombobox.h"

#include "ui_croppanel.h"

#include <QAbstractItemView>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWheelEvent>

CropPanel::CropPanel(CropOverlay *overlay, QWidget *parent)
    : SidePanelWidget(parent)
    , m_ui(new Ui::CropPanel)
    , m_overlay(overlay)
{
    m_ui->setupUi(this);
    // The panel never takes the focus itself: typing goes to its boxes, and keys they do not
    // use come up to the panel.
    setFocusPolicy(Qt::NoFocus);
    m_ui->ARcomboBox->setItemDelegate(new QStyledItemDelegate(m_ui->ARcomboBox));
    m_ui->ARcomboBox->view()->setTextElideMode(Qt::ElideNone);
    m_ui->ARcomboBox->setIconPath(QStringLiteral(":res/icons/common/other/dropDownArrow.png"));
    QWidget::hide();

    Settings *settings = Settings::instance();
    // Any nonzero stored action is rewritten as 1, so afterwards the setting holds only 0 (crop)
    // or 1 (crop and save); the crop button is highlighted for 0.
    if (settings->defaultCropAction() != 0) {
        settings->setDefaultCropAction(1);
        m_ui->cropButton->setHighlighted(false);
    } else {
        settings->setDefaultCropAction(0);
        m_ui->cropButton->setHighlighted(true);
    }

    connect(m_ui->cropButton, &PushButtonFocusInd::rightPressed, this, &CropPanel::setFocusCropBtn);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CropPanel::cancel);
    connect(m_ui->cropButton, &QPushButton::clicked, this, &CropPanel::doCrop);
    // Each box sends the whole selection on change, and its keys pass through eventFilter first.
    for (SpinBoxInputFix *box : {m_ui->width, m_ui->height, m_ui->posX, m_ui->posY}) {
        connect(box, &QSpinBox::valueChanged, this, &CropPanel::onSelectionChange);
        box->installEventFilter(this);
    }
    connect(m_ui->ARX, &QDoubleSpinBox::valueChanged, this, &CropPanel::onAspectRatioChange);
    connect(m_ui->ARY, &QDoubleSpinBox::valueChanged, this, &CropPanel::onAspectRatioChange);
    connect(m_ui->ARcomboBox, &QComboBox::currentIndexChanged, this, &CropPanel::onAspectRatioSelected);
    if (overlay) {
        // These two connections form a loop that stops: the boxes are written with signals
        // blocked, and the overlay reports back only a corrected selection.
        connect(overlay, &CropOverlay::selectionChanged, this, &CropPanel::onSelectionOutsideChange);
        connect(this, &CropPanel::selectionChanged, overlay, &CropOverlay::onSelectionOutsideChange);
        connect(this, &CropPanel::aspectRatioChanged, overlay, &CropOverlay::setAspectRatio);
        connect(overlay, &CropOverlay::escPressed, this, &CropPanel::cancel);
        connect(overlay, &CropOverlay::cropDefault, this, &CropPanel::doCropDefaultAction);
        connect(overlay, &CropOverlay::cropSave, this, &CropPanel::doCropSave);
        connect(this, &CropPanel::selectAll, overlay, &CropOverlay::selectAll);
    }
}

CropPanel::~CropPanel()
{
    delete m_ui;
}

SpinBoxInputFix *CropPanel::widthBox() const
{
    return m_ui->width;
}

SpinBoxInputFix *CropPanel::heightBox() const
{
    return m_ui->height;
}

SpinBoxInputFix *CropPanel::posXBox() const
{
    return m_ui->posX;
}

SpinBoxInputFix *CropPanel::posYBox() const
{
    return m_ui->posY;
}

StyledComboBox *CropPanel::ratioPresets() const
{
    return m_ui->ARcomboBox;
}

QDoubleSpinBox *CropPanel::ratioXBox() const
{
    return m_ui->ARX;
}

QDoubleSpinBox *CropPanel::ratioYBox() const
{
    return m_ui->ARY;
}

PushButtonFocusInd *CropPanel::cropButton() const
{
    return m_ui->cropButton;
}

QPushButton *CropPanel::cancelButton() const
{
    return m_ui->cancelButton;
}

// ------------------------------------------------------------------------------- state

void CropPanel::setImageRealSize(QSize size)
{
    m_ui->width->setMaximum(std::max(0, size.width()));
    m_ui->height->setMaximum(std::max(0, size.height()));
    m_imageSize = size;
    // Set to Free with the combo's signal blocked, then onAspectRatioSelected is called directly,
    // so it runs once even when Free was already chosen.
    if (m_ui->ARcomboBox->currentIndex() != Free) {
        const QSignalBlocker blocker(m_ui->ARcomboBox);
        m_ui->ARcomboBox->setCurrentIndex(Free);
    }
    onAspectRatioSelected();
}

QRect CropPanel::boxSelection() const
{
    const int x = m_ui->posX->value(), y = m_ui->posY->value();
    // Inclusive corners: x 10 and width 100 give columns 10 to 109; a width of 0 gives right = x -
    // 1, the empty selection.
    return QRect(QPoint(x, y), QPoint(x + m_ui->width->value() - 1, y + m_ui->height->value() - 1));
}

QRect CropPanel::requestRect() const
{
    // A null result means no crop, which doCrop and doCropSave turn into cancel: an empty
    // selection, no picture, or a selection as large as the picture.
    if (m_ui->width->value() < 1 || m_ui->height->value() < 1)
        return QRect();
    if (m_imageSize.width() < 1 || m_imageSize.height() < 1)
        return QRect();
    if (m_ui->width->value() == m_imageSize.width() && m_ui->height->value() == m_imageSize.height())
        return QRect();
    // The boxes normally mirror the overlay, which keeps the selection inside the picture; a
    // request never reaches outside it in any case.
    const QRect picture(QPoint(0, 0), m_imageSize);
    const QRect rect = boxSelection();
    if (!picture.contains(rect)) {
        qCWarning(lcViewing) << "Crop panel: the selection" << rect << "lies outside the picture" << m_imageSize;
        const QRect inside = rect.intersected(picture);
        // In a 100 × 100 picture, a selection at (90, 0) of 20 × 50 is cut to (90, 0)–(99, 49); a
        // cut that leaves the whole picture is no crop either.
        return inside == picture ? QRect() : inside;
    }
    return rect;
}

QPointF CropPanel::presetRatio(int preset) const
{
    // Ratios are given as (width / height, 1): 1920 × 1080 gives (1.777…, 1); a picture with no
    // pixels gives 1 : 1.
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
        // The screen under the combo's top-left corner, else the primary one; with neither, or a
        // screen of no height, 1 : 1.
        QScreen *screen = QGuiApplication::screenAt(m_ui->ARcomboBox->mapToGlobal(QPoint(0, 0)));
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
        return QPointF(m_ui->ARX->value(), m_ui->ARY->value());
    }
}

// ------------------------------------------------------------------------------- slots

void CropPanel::onSelectionOutsideChange(QRect rect)
{
    // Blocked so that writing the boxes does not send the rectangle back to the overlay as a new
    // selection.
    const QSignalBlocker blockWidth(m_ui->width), blockHeight(m_ui->height), blockX(m_ui->posX), blockY(m_ui->posY);
    if (rect.isNull()) {
        m_ui->width->setValue(0);
        m_ui->height->setValue(0);
        m_ui->posX->setValue(0);
        m_ui->posY->setValue(0);
        return;
    }
    m_ui->width->setValue(rect.width());
    m_ui->height->setValue(rect.height());
    m_ui->posX->setValue(rect.left());
    m_ui->posY->setValue(rect.top());
}

void CropPanel::show()
{
    QWidget::show();
    // With its number selected, so that what the user types replaces it.
    QTimer::singleShot(0, m_ui->width, [box = m_ui->width] {
        box->setFocus();
        box->selectAll();
    });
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
    // Reached from Enter on the overlay; Shift+Enter there goes straight to doCropSave.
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
    // The combo's signal is live here, so switching to Custom runs onAspectRatioSelected, which
    // hands the boxes' own values to the overlay.
    if (m_ui->ARcomboBox->currentIndex() != Custom)
        m_ui->ARcomboBox->setCurrentIndex(Custom);
    if (m_ui->ARX->value() <= 0 || m_ui->ARY->value() <= 0)
        return;
    emit aspectRatioChanged(QPointF(m_ui->ARX->value(), m_ui->ARY->value()));
}

void CropPanel::onAspectRatioSelected()
{
    const int preset = m_ui->ARcomboBox->currentIndex();
    const QPointF ratio = presetRatio(preset);
    if (preset == Free && m_overlay)
        m_overlay->setLockAspectRatio(false);
    {
        // Blocked so that showing the preset's numbers does not reach onAspectRatioChange, which
        // would switch the combo to Custom.
        const QSignalBlocker blockX(m_ui->ARX), blockY(m_ui->ARY);
        m_ui->ARX->setValue(ratio.x());
        m_ui->ARY->setValue(ratio.y());
    }
    if (preset != Free && m_overlay)
        m_overlay->setAspectRatio(ratio);
}

void CropPanel::setFocusCropBtn()
{
    Settings::instance()->setDefaultCropAction(0);
    m_ui->cropButton->setHighlighted(true);
}

void CropPanel::setFocusCropSaveBtn()
{
    Settings::instance()->setDefaultCropAction(1);
    m_ui->cropButton->setHighlighted(false);
}

// ------------------------------------------------------------------------------- events

void CropPanel::keyPressEvent(QKeyEvent *event)
{
    // Keys the focused box did not use come here. Enter crops and saves when Shift is the only
    // modifier or the default action is 1, and crops otherwise.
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

bool CropPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Select All typed in a number box selects the box's number; given to the panel itself it
    // selects the whole picture (keyPressEvent). The box passes the key on by itself, and a
    // window shortcut could take it first, so it is caught here before either.
    const bool box = watched == m_ui->width || watched == m_ui->height || watched == m_ui->posX
                     || watched == m_ui->posY;
    // Accepting ShortcutOverride keeps a window shortcut from taking the key, so it arrives as a
    // KeyPress, and only that selects the box's text; returning true keeps both from the box.
    if (box && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll)) {
        event->accept();
        if (event->type() == QEvent::KeyPress)
            static_cast<QAbstractSpinBox *>(watched)->selectAll();
        return true;
    }
    return SidePanelWidget::eventFilter(watched, event);
}

void CropPanel::wheelEvent(QWheelEvent *event)
{
    // Accepted so a wheel over the panel stops here instead of reaching its parents.
    event->accept();
}

void CropPanel::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
