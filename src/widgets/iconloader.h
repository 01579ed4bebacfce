#pragma once

#include <QPixmap>
#include <QString>

// A picture loaded for an icon: the pixmap (null when nothing could be loaded), whether it is
// the high-density twin, and the pixel ratio the widget draws it with.
struct LoadedIcon {
    QPixmap pixmap;
    bool highResolution = false;
    qreal pixmapRatio = 1.0;
};

// Loads and tints the single-colour icon pictures of the resources. Every raster picture has a
// high-density twin named with "@2x" before its extension (StockPixmaps::doubleResolutionPath).
class IconLoader
{
public:
    // Loads the picture for a screen of the given device pixel ratio. From 1.001 on the twin is
    // loaded and drawn at ratio 2.0, or at the screen's ratio from 1.999 on; when the twin cannot
    // be loaded the picture itself is used at ratio 1. The result is not tinted.
    static LoadedIcon load(const QString &path, qreal screenRatio);

    // Every pixel takes the colour scheme's icon colour and keeps its alpha.
    static void tint(QPixmap &pixmap);
};
