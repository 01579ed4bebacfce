#include "widgets/iconloader.h"

#include "core/highdensitypixmap.h"
#include "core/settings.h"
#include "model/media/imagetransforms.h"

LoadedIcon IconLoader::load(const QString &path, qreal screenRatio)
{
    const HighDensityPixmap::Loaded loaded = HighDensityPixmap::load(path, screenRatio);
    LoadedIcon icon;
    icon.pixmap = loaded.pixmap;
    icon.highResolution = loaded.twin;
    // Without a twin the picture is drawn at its own size, scaled by the screen.
    icon.pixmapRatio = loaded.twin ? loaded.pixmap.devicePixelRatio() : screenRatio;
    return icon;
}

void IconLoader::tint(QPixmap &pixmap)
{
    ImageTransforms::tintPixmap(pixmap, Settings::instance()->colorScheme().icons);
}
