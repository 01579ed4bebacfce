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

private:
    StockPixmaps() = default;

    std::unique_ptr<QPixmap> m_loadingPixmap;
    std::unique_ptr<QPixmap> m_errorPixmap;
};
