#include "widgets/iconloader.h"

#include "model/media/imagetransforms.h"
#include "core/settings.h"
#include "model/thumbnails/stockpixmaps.h"

LoadedIcon IconLoader::load(const QString &path, qreal screenRatio)
{
    LoadedIcon icon;
    if (screenRatio >= 1.001) {
        icon.pixmap = QPixmap(StockPixmaps::doubleResolutionPath(path));
        if (!icon.pixmap.isNull()) {
            icon.highResolution = true;
            icon.pixmapRatio = screenRatio >= 1.999 ? screenRatio : 2.0;
            icon.pixmap.setDevicePixelRatio(icon.pixmapRatio);
            return icon;
        }
    }
    // Without a twin the picture is drawn at its own size, scaled by the screen.
    icon.pixmap = QPixmap(path);
    icon.pixmap.setDevicePixelRatio(1.0);
    icon.pixmapRatio = screenRatio;
    return icon;
}

void IconLoader::tint(QPixmap &pixmap)
{
    ImageTransforms::tintPixmap(pixmap, Settings::instance()->colorScheme().icons);
}
