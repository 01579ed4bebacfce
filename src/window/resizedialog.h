#pragma once

#include <QDialog>
#include <QSize>

namespace Ui {
class ResizeDialog;
}

// Asks for the new pixel size of the current picture: a percentage of the present size, a width
// and height (optionally keeping the shape), or one of the common screen sizes, fitted into or
// filling the desktop. Confirming emits sizeSelected once when the size differs from the present
// one; the dialog resizes nothing itself. Every size it offers has sides of 1 to 65535 pixels.
class ResizeDialog : public QDialog
{
    Q_OBJECT

public:
    ResizeDialog(QSize size, QWidget *parent);
    ~ResizeDialog() override;

    // The size that confirming would emit.
    QSize newSize() const { return m_newSize; }
    QSize desktopSize() const { return m_desktopSize; }
    // The common size that index of the list stands for; the present size for "Select:" and
    // any index the list does not have.
    QSize commonResolution(int index) const;

signals:
    void sizeSelected(QSize size);

public slots:
    int exec() override;
    void widthChanged(int w);
    void heightChanged(int h);
    void percentChanged(double p);
    void sizeSelect();
    void setCommonResolution(int index);
    void reset();
    void fitDesktop();
    void fillDesktop();
    void onAspectRatioCheckbox();
    void onPercentageRadioButton();
    void onAbsoluteSizeRadioButton();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateSizeBoxes();
    void blockSizeInputs(bool block);

    Ui::ResizeDialog *m_ui;
    const QSize m_initialSize;
    QSize m_newSize;
    QSize m_desktopSize;
    int m_lastEdited = 0; // 0 width, 1 height
};
