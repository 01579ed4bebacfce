#pragma once

#include <QPixmap>
#include <QWidget>

// Shows a single-colour picture from the resources, centred and tinted with the colour scheme's
// icon colour; the tint follows settings changes. A disabled icon is drawn at half opacity.
class IconWidget : public QWidget
{
    Q_OBJECT

public:
    explicit IconWidget(QWidget *parent = nullptr);
    ~IconWidget() override;

    // Loads the picture (its "@2x" twin on a high-density screen) and tints it. A path that
    // cannot be loaded leaves the widget without a picture.
    void setIconPath(const QString &path);
    // Moves the picture away from the centre.
    void setIconOffset(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onSettingsChanged();

    QPixmap m_pixmap;
    bool m_highResolution = false;
    int m_offsetX = 0;
    int m_offsetY = 0;
    qreal m_screenRatio = 1.0;
    qreal m_pixmapRatio = 1.0;
};
