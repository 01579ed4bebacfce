#include "model/files/imagepdfdocument.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

QPageLayout pageLayout(QSizeF points)
{
    // Exact match: a page a fraction of a point away from a paper size keeps its own size.
    return QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF());
}

} // namespace

bool ImagePdfDocument::insertPage(int index, QSizeF pageSize, const QImage &image, QRectF placement)
{
    if (pageSize.isEmpty() || image.isNull())
        return false;
    m_pages.insert(qBound(0, index, pageCount()), Page{pageSize, image, placement});
    return true;
}

bool ImagePdfDocument::write(QIODevice *device) const
{
    if (m_pages.isEmpty() || !device)
        return false;
    QPdfWriter writer(device);
    // One device unit per point.
    writer.setResolution(72);
    writer.setPageLayout(pageLayout(m_pages.first().size));
    QPainter painter;
    for (int i = 0; i < pageCount(); ++i) {
        const Page &page = m_pages.at(i);
        if (i == 0) {
            if (!painter.begin(&writer))
                return false;
            // Pictures keep every pixel; QPdfWriter would otherwise store them as JPEG.
            painter.setRenderHint(QPainter::LosslessImageRendering);
        } else {
            writer.setPageLayout(pageLayout(page.size));
            if (!writer.newPage())
                return false;
        }
        // The painter's origin is the upper-left corner.
        const QRectF target(page.placement.x(), page.size.height() - page.placement.y() - page.placement.height(),
                            page.placement.width(), page.placement.height());
        painter.drawImage(target, page.image);
    }
    return painter.end();
}
