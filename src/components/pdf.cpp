/*
 * Renders the first page of the file once, in the constructor, into a shared image that
 * createPixmap and currentImage hand out. Any failure on the way leaves m_loaded false and no
 * image, so createPixmap then returns an empty pixmap; both save overloads return false.
 */
#include "pdf.h"

#include "imagereaderlimits.h"

#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>

Pdf::Pdf(std::unique_ptr<MediaFileInfo> info)
    : Image(std::move(info))
{
    load();
}

Pdf::Pdf(const QString &path)
    : Image(path)
{
    load();
}

Pdf::~Pdf() = default;

// Returns at once when already loaded, so a second call never renders the page again.
void Pdf::load()
{
    if (m_loaded)
        return;
    QPdfDocument document;
    if (document.load(m_info->absoluteFilePath()) != QPdfDocument::Error::None)
        return;
    // One pixel per point; a crafted page size that would ask for gigabytes is refused like an
    // oversized image.
    const QSize pixels = ImageReaderLimits::pictureSize(document.pagePointSize(0));
    if (pixels.isEmpty())
        return;
    const QImage page = document.render(0, pixels, QPdfDocumentRenderOptions());
    if (page.isNull())
        return;
    m_pageImage = std::make_shared<const QImage>(page);
    m_loaded = true;
}

std::unique_ptr<QPixmap> Pdf::createPixmap() const
{
    auto pixmap = std::make_unique<QPixmap>();
    if (m_pageImage)
        pixmap->convertFromImage(*m_pageImage, Qt::NoFormatConversion);
    return pixmap;
}

std::shared_ptr<const QImage> Pdf::currentImage() const
{
    return m_pageImage;
}

int Pdf::height() const
{
    return m_size.height();
}

int Pdf::width() const
{
    return m_size.width();
}

QSize Pdf::size() const
{
    return m_size;
}

bool Pdf::save()
{
    return false;
}

bool Pdf::save(const QString &)
{
    return false;
}
