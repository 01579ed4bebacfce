#pragma once

#include <QPixmap>
#include <QString>

#include <memory>

// The loading and loading-error placeholders that thumbnail cells draw. Each is loaded once, at
// the pixel ratio of its first request, and shared by every cell: callers copy the pixmap before
// changing it. GUI thread only.
class StockPixmaps
{
public:
    static StockPixmaps *instance();

    // The loading placeholder when loading is true, else the loading-error placeholder; owned by
    // the instance.
    QPixmap *placeholder(bool loading, qreal dpr);

    // The double-resolution twin of an icon: "@2x" before the suffix's dot ("a.png" gives
    // "a@2x.png"; a name without a suffix just gets "@2x" appended).
    static QString doubleResolutionPath(const QString &path);
    // Loads the icon for a screen of pixel ratio dpr: from 1.001 on the "@2x" twin, marked 2.0 (or
    // dpr itself from 1.999 on); the plain file when the twin is missing or below 1.001.
    static QPixmap loadForRatio(const QString &path, qreal dpr);

private:
    StockPixmaps() = default;

    std::unique_ptr<QPixmap> m_loadingPixmap;
    std::unique_ptr<QPixmap> m_errorPixmap;
};
