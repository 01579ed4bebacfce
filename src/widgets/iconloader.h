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

// Loads and tints the single-colour icon pictures of the resources.
class IconLoader
{
public:
    // Loads the picture, or its high-density twin, for a screen of the given device pixel ratio
    // (HighDensityPixmap decides which). Without the twin the widget draws the picture at the
    // screen's ratio. The result is not tinted.
    static LoadedIcon load(const QString &path, qreal screenRatio);

    // Every pixel takes the colour scheme's icon colour and keeps its alpha.
    static void tint(QPixmap &pixmap);
};
