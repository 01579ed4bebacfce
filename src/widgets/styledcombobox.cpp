/*
 * Draws a tinted icon over the standard combo box painting, at the device pixel ratio read at
 * construction. A settings change tints the stored pixmap again without reloading it.
 */
#include "widgets/styledcombobox.h"

#include "widgets/iconloader.h"
#include "core/settings.h"

#include <QKeyEvent>
#include <QPainter>

StyledComboBox::StyledComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_screenRatio(devicePixelRatioF())
{
    connect(Settings::instance(), &Settings::settingsChanged, this, &StyledComboBox::onSettingsChanged);
}

void StyledComboBox::setIconPath(const QString &path)
{
    LoadedIcon icon = IconLoader::load(path, m_screenRatio);
    m_pixmap = icon.pixmap;
    m_highResolution = icon.highResolution;
    m_pixmapRatio = icon.pixmapRatio;
    IconLoader::tint(m_pixmap);
    update();
}

void StyledComboBox::onSettingsChanged()
{
    IconLoader::tint(m_pixmap);
    update();
}

void StyledComboBox::keyPressEvent(QKeyEvent *event)
{
    // Ignored keys go on to the parent, and the combo box itself never reacts to them.
    event->ignore();
}

void StyledComboBox::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    if (m_highResolution) {
        // A high-resolution pixmap's logical size is its pixel size divided by its ratio: a
        // 32-pixel pixmap at ratio 2 in a 120 x 30 box lands at x = 119 - 7 - 16 = 96, y = 15 - 8
        // = 7.
        const qreal x = (width() - 1) - 7 - m_pixmap.width() / m_pixmapRatio;
        const qreal y = height() / 2 - m_pixmap.height() / (2 * m_pixmapRatio);
        painter.drawPixmap(QPointF(x, y), m_pixmap);
    } else {
        const int x = (width() - 1) - m_pixmap.width() - 7;
        const int y = (height() - m_pixmap.height()) / 2;
        painter.drawPixmap(x, y, m_pixmap);
    }
}
