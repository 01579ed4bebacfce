/*
 * Builds a PDF of picture pages in memory and writes it to a QSaveFile only on save. open starts a
 * fresh document and save file, addPage converts and places each picture, and save writes the
 * document and commits the file. close drops both and cancels the uncommitted file. The destructor
 * calls save, so an open document is written when the object goes away.
 */
#include "model/files/qpdfgenerator.h"

#include <algorithm>

QPdfGenerator::QPdfGenerator(QObject *parent)
    : QObject(parent)
{
}

QPdfGenerator::~QPdfGenerator()
{
    save();
}

bool QPdfGenerator::open(const QString &fileName)
{
    close();
    m_fileName = fileName;
    m_file = new QSaveFile(fileName, this);
    if (!m_file->open(QIODevice::WriteOnly)) {
        close();
        return false;
    }
    m_document = std::make_unique<ImagePdfDocument>();
    return true;
}

bool QPdfGenerator::addPage(int pageIndex, const QImage &image, int width, int height)
{
    if (!m_document || image.isNull() || width <= 0 || height <= 0)
        return false;
    // Transparency is kept only where the picture has some; everything else is stored opaque.
    const QImage converted = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                           : QImage::Format_RGB888);
    if (converted.isNull())
        return false;
    return m_document->insertPage(pageIndex, QSizeF(width, height), converted,
                                  imagePlacement(converted.size(), width, height));
}

bool QPdfGenerator::save()
{
    if (!m_document || !m_file) {
        close();
        return false;
    }
    const bool written = m_document->write(m_file) && m_file->commit();
    close();
    return written;
}

void QPdfGenerator::close()
{
    m_document.reset();
    if (m_file) {
        // Not committed: an existing file of that name stays as it was.
        if (m_file->isOpen())
            m_file->cancelWriting();
        // QPointer tracks destruction, so m_file is null afterwards and a later close or save
        // finds nothing open.
        delete m_file;
    }
}

QRect QPdfGenerator::imagePlacement(QSize imageSize, int width, int height)
{
    if (imageSize.isEmpty())
        return {};
    // Example: a 1000x500 image on a 595x842 page gives scale 0.595, drawn 595x298 at (0, 272).
    const double scale = std::min(double(height) / imageSize.height(), double(width) / imageSize.width());
    const int drawnWidth = int(imageSize.width() * scale + 0.5);
    const int drawnHeight = int(imageSize.height() * scale + 0.5);
    return QRect((width - drawnWidth) / 2, (height - drawnHeight) / 2, drawnWidth, drawnHeight);
}
