#include "model/documents/imagecreator.h"

#include "model/documents/imageanimated.h"
#include "model/documents/imagestatic.h"
#include "model/documents/pdf.h"
#include "model/documents/video.h"

std::shared_ptr<Image> ImageCreator::createImage(const QString &path)
{
    auto info = std::make_unique<MediaFileInfo>(path);
    switch (info->type()) {
    case DocumentKind::None:
        return {};
    case DocumentKind::AnimatedImage:
        return std::make_shared<ImageAnimated>(std::move(info));
    case DocumentKind::VideoFile:
        return std::make_shared<Video>(std::move(info));
    case DocumentKind::PdfDocument:
        return std::make_shared<Pdf>(std::move(info));
    case DocumentKind::StillImage:
    default:
        return std::make_shared<ImageStatic>(std::move(info));
    }
}
