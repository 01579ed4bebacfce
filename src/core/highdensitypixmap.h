#pragma once

#include <QPixmap>
#include <QString>

// A raster picture of the resources comes in two sizes: the picture itself and, at twice its
// size, its high-density twin, named with "@2x" before the suffix. This is the one place that
// names the twin and decides which screens get it; icon widgets and thumbnail placeholders both
// load their pictures through it.
class HighDensityPixmap
{
public:
    struct Loaded {
        QPixmap pixmap; // null when nothing could be loaded
        bool twin = false;
    };

    // "a.png" gives "a@2x.png"; a name without a suffix, or a hidden file's name, gets "@2x"
    // appended. Dots in folder names do not count.
    static QString twinPath(const QString &path);

    // Loads the picture for a screen of the given device pixel ratio. From 1.001 on the twin is
    // loaded and marked with pixel ratio 2.0, or with the screen's ratio from 1.999 on; below
    // that, or when the twin cannot be loaded, the picture itself, marked 1.0.
    static Loaded load(const QString &path, qreal screenRatio);
};
