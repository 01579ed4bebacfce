/*
 * Loads an icon through IconLoader at the screen ratio taken at construction, tints it in the
 * scheme's icon colour again on each settings change, and paints it centred and offset over the
 * style's background.
 */
#include "widgets/iconwidget.h"

#include "widgets/iconloader.h"
#include "core/settings.h"

#include <QPainter>
#include <QStyleOption>

IconWidget::IconWidget(QWidget *parent)
    : QWidget(parent)
    , m_screenRatio(devicePixelRatioF())
{
    connect(Settings::instance(), &Settings::settingsChanged, this, &IconWidget::onSettingsChanged);
}

IconWidget::~IconWidget() = default;

void IconWidget::setIconPath(const QString &path)
{
    LoadedIcon icon = IconLoader::load(path, m_screenRatio);
    m_pixmap = icon.pixmap;
    m_highResolution = icon.highResolution;
    m_pixmapRatio = icon.pixmapRatio;
    IconLoader::tint(m_pixmap);
    update();
}

void IconWidget::setIconOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
    update();
}

void IconWidget::onSettingsChanged()
{
    // The colour may have changed; the choice of picture stays.
    IconLoader::tint(m_pixmap);
    update();
}

void IconWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Disabled widgets draw background and icon at half opacity.
    if (!isEnabled())
        painter.setOpacity(0.5);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (m_pixmap.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_highResolution) {
        // A twin is centred by its size in device-independent pixels: a 48-pixel twin at ratio 2
        // in a 32-wide widget starts at 16 - 12 = 4.
        const qreal x = width() / 2 - m_pixmap.width() / (2 * m_pixmapRatio);
        const qreal y = height() / 2 - m_pixmap.height() / (2 * m_pixmapRatio);
        painter.drawPixmap(QPointF(x + m_offsetX, y + m_offsetY), m_pixmap);
    } else {
        // Integer halves: a 15-pixel picture in a 20-wide widget starts at 10 - 7 = 3.
        const int x = width() / 2 - m_pixmap.width() / 2;
        const int y = height() / 2 - m_pixmap.height() / 2;
        painter.drawPixmap(x + m_offsetX, y + m_offsetY, m_pixmap);
    }
}
