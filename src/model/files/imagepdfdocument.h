#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>

class QIODevice;

// A PDF document whose pages each show one picture, kept in memory while pages are added in any
// order and written out in one go through QPdfWriter. Geometry is in points, as PDF gives it:
// the origin at the page's lower-left corner.
class ImagePdfDocument
{
public:
    int pageCount() const { return int(m_pages.size()); }
    // Inserts a page before index (an index past the end appends). placement is where the
    // picture goes, from the page's lower-left corner. False for an empty page or picture.
    bool insertPage(int index, QSizeF pageSize, const QImage &image, QRectF placement);
    // Writes every page to device; false when there is no page or writing fails.
    bool write(QIODevice *device) const;

private:
    struct Page {
        QSizeF size;
        QImage image;
        QRectF placement;
    };
    QList<Page> m_pages;
};
