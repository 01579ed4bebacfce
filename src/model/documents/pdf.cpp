#include "model/documents/pdf.h"

#include "model/documents/pdfcheck.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/regularfile.h"

#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>

Pdf::Pdf(std::unique_ptr<MediaFileInfo> info)
    : PictureDocument(std::move(info))
{
}

Pdf::Pdf(const QString &path)
    : PictureDocument(path)
{
}

Pdf::~Pdf() = default;

void Pdf::load()
{
    if (m_loaded)
        return;
    // The PDF library opens the file for a blocking read: a FIFO in its place would hold the
    // thread, or the helper process, until it is given up.
    if (!isRegularFile(m_info->absoluteFilePath()))
        return;
    // A file that would hang the PDF library fails in the helper process instead of here.
    if (PdfCheck::check(m_info->absoluteFilePath()).status != PdfCheck::Status::Ok)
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
    setPicture(page);
}
