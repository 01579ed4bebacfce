#pragma once

#include "widgets/sidepanelwidget.h"

#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSize>

namespace Ui {
class CropPanel;
}
class CropOverlay;
class PushButtonFocusInd;
class QDoubleSpinBox;
class QPushButton;
class SpinBoxInputFix;
class StyledComboBox;

// The control panel of crop mode: the crop overlay's selection as width, height, X and Y in
// image pixels, an aspect ratio from presets or typed, and the Crop and Cancel buttons. It
// turns the user's decision into crop, cropAndSave or cancel. Enter crops with the default
// crop action ("defaultCropAction": 0 crop, 1 crop and save); a right press on Crop makes plain
// crop the default and marks the button.
//
// The overlay is not owned; the panel and the overlay are wired to each other here.
class CropPanel : public SidePanelWidget
{
    Q_OBJECT

public:
    // The aspect-ratio presets, in the order of the combo box.
    enum Preset { Free, Custom, CurrentImage, ThisScreen, Square, FourThree, SixteenNine, SixteenTen };

    CropPanel(CropOverlay *overlay, QWidget *parent);
    ~CropPanel() override;

    void setImageRealSize(QSize size);
    QSize imageRealSize() const { return m_imageSize; }

    SpinBoxInputFix *widthBox() const;
    SpinBoxInputFix *heightBox() const;
    SpinBoxInputFix *posXBox() const;
    SpinBoxInputFix *posYBox() const;
    StyledComboBox *ratioPresets() const;
    QDoubleSpinBox *ratioXBox() const;
    QDoubleSpinBox *ratioYBox() const;
    PushButtonFocusInd *cropButton() const;
    QPushButton *cancelButton() const;

signals:
    void crop(QRect rect);
    void cropAndSave(QRect rect);
    void cancel();
    void selectionChanged(QRect rect);
    void selectAll();
    void aspectRatioChanged(QPointF ratio);

public slots:
    void onSelectionOutsideChange(QRect rect);
    void show() override;

private slots:
    void doCrop();
    void doCropSave();
    void onSelectionChange();
    void onAspectRatioChange();
    void onAspectRatioSelected();
    void setFocusCropBtn();
    void setFocusCropSaveBtn();
    void doCropDefaultAction();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect boxSelection() const;
    // The rectangle a crop request may carry, or a null one when the request must become a
    // cancel: nothing selected, the whole picture, or nothing of it inside the picture.
    QRect requestRect() const;
    QPointF presetRatio(int preset) const;

    Ui::CropPanel *m_ui;
    QPointer<CropOverlay> m_overlay;
    QSize m_imageSize{-1, -1};
};
