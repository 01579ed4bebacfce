#include "model/documents/image.h"

Image::Image(std::unique_ptr<MediaFileInfo> info)
    : m_info(info ? std::move(info) : std::make_unique<MediaFileInfo>(QString()))
{
    m_path = m_info->absoluteFilePath();
}

Image::Image(const QString &path)
    : m_info(std::make_unique<MediaFileInfo>(path))
    , m_path(path)
{
}

Image::~Image() = default;
