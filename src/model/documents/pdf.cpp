#include "model/documents/pdf.h"

#include "model/documents/pdfcheck.h"
#include "model/media/imagereaderlimits.h"

#include <QBuffer>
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
    // Read once and vetted in the helper process: a file that would hang the PDF library, or
    // one swapped in after the check, is never what is opened here.
    const PdfCheck::Vetted vetted = PdfCheck::open(m_info->absoluteFilePath());
    if (vetted.result.status != PdfCheck::Status::Ok)
        return;
    QBuffer source;
    source.setData(vetted.bytes);
    if (!source.open(QIODevice::ReadOnly))
        return;
    // Declared after its source, so that it goes first.
    QPdfDocument document;
    document.load(&source);
    if (document.error() != QPdfDocument::Error::None)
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
