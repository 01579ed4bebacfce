/*
 * Derives the "@2x" name of a resource picture and, on screens denser than 1, loads that twin
 * before falling back to the picture itself.
 */
#include "core/highdensitypixmap.h"

QString HighDensityPixmap::twinPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // Example: "/x/.hidden" has its dot at slash + 1, so it becomes "/x/.hidden@2x".
    if (dot <= slash + 1) // no suffix, or a hidden file's leading dot
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

HighDensityPixmap::Loaded HighDensityPixmap::load(const QString &path, qreal screenRatio)
{
    Loaded loaded;
    if (screenRatio >= 1.001) {
        loaded.pixmap = QPixmap(twinPath(path));
        if (!loaded.pixmap.isNull()) {
            loaded.twin = true;
            loaded.pixmap.setDevicePixelRatio(screenRatio >= 1.999 ? screenRatio : 2.0);
            return loaded;
        }
    }
    loaded.pixmap = QPixmap(path);
    loaded.pixmap.setDevicePixelRatio(1.0);
    return loaded;
}
