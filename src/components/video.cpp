/*
 * Decodes a video's first frame once, in the constructor, into a shared image that createPixmap
 * and currentImage hand out. When no frame is decoded, m_loaded stays false and createPixmap
 * returns an empty pixmap; both save overloads return false.
 */
#include "video.h"

#include "firstvideoframe.h"

Video::Video(std::unique_ptr<MediaFileInfo> info)
    : Image(std::move(info))
{
    load();
}

Video::Video(const QString &path)
    : Image(path)
{
    load();
}

Video::~Video() = default;

void Video::load()
{
    if (m_loaded)
        return;
    // The path is handed over as a UTF-8 std::string.
    const QImage frame = firstVideoFrame(m_info->absoluteFilePath().toUtf8().toStdString(), -1);
    if (frame.isNull())
        return;
    m_frameImage = std::make_shared<const QImage>(frame);
    m_loaded = true;
}

std::unique_ptr<QPixmap> Video::createPixmap() const
{
    auto pixmap = std::make_unique<QPixmap>();
    if (m_frameImage)
        pixmap->convertFromImage(*m_frameImage, Qt::NoFormatConversion);
    return pixmap;
}

std::shared_ptr<const QImage> Video::currentImage() const
{
    return m_frameImage;
}

int Video::height() const
{
    return m_size.height();
}

int Video::width() const
{
    return m_size.width();
}

QSize Video::size() const
{
    return m_size;
}

bool Video::save()
{
    return false;
}

bool Video::save(const QString &)
{
    return false;
}
