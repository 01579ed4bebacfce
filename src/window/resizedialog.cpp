/*
 * Turns every input of the dialog into one candidate size, m_newSize, which each handler
 * recomputes from the fixed m_initialSize through ResizeSizes and then writes back into the width
 * and height boxes. Those boxes are refilled with their signals blocked, so writing a computed
 * value never re-enters widthChanged or heightChanged. The two radio buttons only switch which
 * inputs are enabled; percentage mode also forces keep-aspect on. Confirming through OK, Return or
 * Enter emits sizeSelected only for a changed size, then accepts.
 */
#include "window/resizedialog.h"

#include "core/localetexts.h"
#include "window/resizesizes.h"

#include "ui_resizedialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>

namespace {

// Index 0 of the combo box has no entry here, so box index i stands for kCommonSizes[i - 1]; see
// commonResolution.
const QSize kCommonSizes[] = {
    QSize(1366, 768),  QSize(1440, 900),  QSize(1440, 1050), QSize(1600, 1200),
    QSize(1920, 1080), QSize(1920, 1200), QSize(2560, 1080), QSize(2560, 1440),
    QSize(2560, 1600), QSize(3840, 1600), QSize(3840, 2160),
};

} // namespace

// m_newSize starts equal to the initial size, so confirming without any change emits nothing.
ResizeDialog::ResizeDialog(QSize size, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::ResizeDialog)
    , m_initialSize(size)
    , m_newSize(size)
{
    m_ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    m_ui->percent->setFocus();
    // These values are set before the connect calls below, so they run no handler and leave
    // m_newSize as it is.
    m_ui->width->setValue(size.width());
    m_ui->height->setValue(size.height());
    m_ui->resetButton->setText(tr("Reset:") + QLatin1Char(' ') + countText(size.width())
                               + QStringLiteral(" x ") + countText(size.height()));
    // Without a primary screen m_desktopSize stays a default QSize; fitDesktop and fillDesktop
    // still pass through clamped, which keeps each side within 1..65535.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_desktopSize = screen->size();

    connect(m_ui->byPercentage, &QRadioButton::toggled, this, &ResizeDialog::onPercentageRadioButton);
    connect(m_ui->byAbsoluteSize, &QRadioButton::toggled, this,
            &ResizeDialog::onAbsoluteSizeRadioButton);
    connect(m_ui->percent, &QDoubleSpinBox::valueChanged, this, &ResizeDialog::percentChanged);
    connect(m_ui->width, &QSpinBox::valueChanged, this, &ResizeDialog::widthChanged);
    connect(m_ui->height, &QSpinBox::valueChanged, this, &ResizeDialog::heightChanged);
    connect(m_ui->keepAspectRatio, &QCheckBox::toggled, this, &ResizeDialog::onAspectRatioCheckbox);
    connect(m_ui->resComboBox, &QComboBox::currentIndexChanged, this,
            &ResizeDialog::setCommonResolution);
    // The buttons act on press, before the mouse button is released.
    connect(m_ui->fitDesktopButton, &QPushButton::pressed, this, &ResizeDialog::fitDesktop);
    connect(m_ui->fillDesktopButton, &QPushButton::pressed, this, &ResizeDialog::fillDesktop);
    connect(m_ui->resetButton, &QPushButton::pressed, this, &ResizeDialog::reset);
    connect(m_ui->cancelButton, &QPushButton::pressed, this, &QDialog::reject);
    connect(m_ui->okButton, &QPushButton::pressed, this, &ResizeDialog::sizeSelect);
}

ResizeDialog::~ResizeDialog()
{
    delete m_ui;
}

int ResizeDialog::exec()
{
    // Each run opens at the layout's preferred size rather than at the size the dialog was left
    // at.
    resize(sizeHint());
    return QDialog::exec();
}

QSize ResizeDialog::commonResolution(int index) const
{
    // With 11 entries, indexes 1..11 give kCommonSizes[0..10]; index 0, negatives and 12 or more
    // answer the initial size.
    if (index < 1 || index > int(std::size(kCommonSizes)))
        return m_initialSize;
    return kCommonSizes[index - 1];
}

void ResizeDialog::updateSizeBoxes()
{
    // Without blocking, setting the width would run widthChanged, which would recompute from a
    // half-written pair; the blockers restore the earlier state when they go out of scope.
    const QSignalBlocker widthBlocker(m_ui->width);
    const QSignalBlocker heightBlocker(m_ui->height);
    m_ui->width->setValue(m_newSize.width());
    m_ui->height->setValue(m_newSize.height());
}

void ResizeDialog::widthChanged(int w)
{
    // Remembered so that toggling keep-aspect recomputes from the side typed last.
    m_lastEdited = 0;
    // Example: initial 1000x500 with keep-aspect and width 400 typed gives height 400 / 1000 * 500
    // = 200, so 400x200.
    m_newSize = ResizeSizes::fromWidth(m_initialSize, m_newSize, w,
                                       m_ui->keepAspectRatio->isChecked());
    updateSizeBoxes();
}

void ResizeDialog::heightChanged(int h)
{
    m_lastEdited = 1;
    m_newSize = ResizeSizes::fromHeight(m_initialSize, m_newSize, h,
                                        m_ui->keepAspectRatio->isChecked());
    updateSizeBoxes();
}

void ResizeDialog::percentChanged(double p)
{
    // Example: 1920x1080 at 50 gives 960x540.
    m_newSize = ResizeSizes::fromPercent(m_initialSize, p);
    updateSizeBoxes();
}

void ResizeDialog::setCommonResolution(int index)
{
    // Example: initial 1000x500 with keep-aspect and the 1920x1080 entry gives the largest 2:1
    // size inside it, 1920x960.
    m_newSize = ResizeSizes::scaledTo(m_initialSize, commonResolution(index),
                                      m_ui->keepAspectRatio->isChecked() ? Qt::KeepAspectRatio
                                                                         : Qt::IgnoreAspectRatio);
    updateSizeBoxes();
}

void ResizeDialog::fitDesktop()
{
    m_newSize = ResizeSizes::scaledTo(m_initialSize, m_desktopSize, Qt::KeepAspectRatio);
    updateSizeBoxes();
}

void ResizeDialog::fillDesktop()
{
    // Example: initial 1000x500 on a 1920x1080 desktop gives the smallest 2:1 size covering it,
    // 2160x1080, where fitDesktop would give 1920x960.
    m_newSize = ResizeSizes::scaledTo(m_initialSize, m_desktopSize, Qt::KeepAspectRatioByExpanding);
    updateSizeBoxes();
}

void ResizeDialog::reset()
{
    // Blocked so that returning the list to its first entry does not run setCommonResolution.
    m_ui->resComboBox->blockSignals(true);
    m_ui->resComboBox->setCurrentIndex(0);
    m_ui->resComboBox->blockSignals(false);
    m_newSize = m_initialSize;
    updateSizeBoxes();
}

void ResizeDialog::onAspectRatioCheckbox()
{
    m_ui->resComboBox->blockSignals(true);
    m_ui->resComboBox->setCurrentIndex(0);
    m_ui->resComboBox->blockSignals(false);
    // Recomputes from the side typed last, so the other side follows the new state of the checkbox
    // at once.
    if (m_lastEdited == 1)
        heightChanged(m_ui->height->value());
    else
        widthChanged(m_ui->width->value());
}

// Keeps the enabling and value changes of the radio handlers from running any size handler;
// unblocking sets each to unblocked regardless of its earlier state.
void ResizeDialog::blockSizeInputs(bool block)
{
    m_ui->width->blockSignals(block);
    m_ui->height->blockSignals(block);
    m_ui->percent->blockSignals(block);
    m_ui->keepAspectRatio->blockSignals(block);
}

void ResizeDialog::onPercentageRadioButton()
{
    blockSizeInputs(true);
    m_ui->width->setEnabled(false);
    m_ui->height->setEnabled(false);
    m_ui->percent->setEnabled(true);
    // A percentage scales both sides alike, so the shape is always kept; the blocked checkbox runs
    // no onAspectRatioCheckbox here.
    m_ui->keepAspectRatio->setChecked(true);
    m_ui->keepAspectRatio->setEnabled(false);
    // Entering percentage mode drops any width or height typed before and takes the size the
    // percentage gives.
    m_newSize = ResizeSizes::fromPercent(m_initialSize, m_ui->percent->value());
    updateSizeBoxes();
    blockSizeInputs(false);
}

void ResizeDialog::onAbsoluteSizeRadioButton()
{
    // Only enabled states change; m_newSize and the boxes keep the size they already show.
    blockSizeInputs(true);
    m_ui->width->setEnabled(true);
    m_ui->height->setEnabled(true);
    m_ui->keepAspectRatio->setEnabled(true);
    m_ui->percent->setEnabled(false);
    blockSizeInputs(false);
}

void ResizeDialog::sizeSelect()
{
    // An unchanged size emits nothing, yet the dialog is still accepted.
    if (m_newSize != m_initialSize)
        emit sizeSelected(m_newSize);
    accept();
}

void ResizeDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own key handling is not called: Return and Enter confirm like OK, Escape rejects,
    // and any other key is marked ignored.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sizeSelect();
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        event->ignore();
        break;
    }
}
