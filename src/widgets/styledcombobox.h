#pragma once

#include <QComboBox>
#include <QPixmap>

// A combo box that draws a tinted icon near its right edge and leaves every key to its parent.
class StyledComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit StyledComboBox(QWidget *parent = nullptr);

    // Loads and tints the picture like IconWidget::setIconPath; a failed load draws nothing.
    void setIconPath(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onSettingsChanged();

    QPixmap m_pixmap;
    bool m_highResolution = false;
    qreal m_screenRatio = 1.0;
    qreal m_pixmapRatio = 1.0;
};
