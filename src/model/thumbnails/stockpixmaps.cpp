#include "model/thumbnails/stockpixmaps.h"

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
        field = std::make_unique<QPixmap>(loadForRatio(path, dpr));
    }
    return field.get();
}

QString StockPixmaps::doubleResolutionPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash + 1) // no suffix, or a hidden file's leading dot
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap StockPixmaps::loadForRatio(const QString &path, qreal dpr)
{
    if (dpr >= 1.001) {
        QPixmap pixmap(doubleResolutionPath(path));
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(dpr >= 1.999 ? dpr : 2.0);
            return pixmap;
        }
    }
    return QPixmap(path);
}
