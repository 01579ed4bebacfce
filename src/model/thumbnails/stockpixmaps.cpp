#include "model/thumbnails/stockpixmaps.h"

#include "core/highdensitypixmap.h"

StockPixmaps *StockPixmaps::instance()
{
    // Never destroyed: its pixmaps must not outlive the application object, and cells may paint
    // until the very end.
    static StockPixmaps *const stock = new StockPixmaps;
    return stock;
}

QPixmap *StockPixmaps::placeholder(bool loading, qreal dpr)
{
    std::unique_ptr<QPixmap> &field = loading ? m_loadingPixmap : m_errorPixmap;
    if (!field) {
        const QString path = loading ? QStringLiteral(":/res/icons/common/other/loading72.png")
                                     : QStringLiteral(":/res/icons/common/other/loading-error72.png");
        field = std::make_unique<QPixmap>(HighDensityPixmap::load(path, dpr).pixmap);
    }
    return field.get();
}
