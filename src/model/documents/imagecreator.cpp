#include "model/documents/imagecreator.h"

#include "model/documents/imageanimated.h"
#include "model/documents/imagestatic.h"
#include "model/documents/pdf.h"
#include "model/documents/video.h"
#include "model/logging.h"

#include <QFileInfo>

namespace {

// Constructed first and loaded afterwards, so that load() is the override of the class built.
template<typename Document>
std::shared_ptr<Image> loaded(std::unique_ptr<MediaFileInfo> info)
{
    auto document = std::make_shared<Document>(std::move(info));
    document->load();
    return document;
}

// Why no document can be made for a path that is no regular file.
QString missingReason(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("no path given");
    const QFileInfo file(path);
    // A dangling link does not exist either.
    if (!file.exists())
        return QStringLiteral("file missing");
    if (!file.isFile())
        return QStringLiteral("not a regular file");
    return QStringLiteral("unsupported format");
}

} // namespace

std::shared_ptr<Image> ImageCreator::createImage(const QString &path)
{
    return buildFrom(path, std::make_unique<MediaFileInfo>(path), QSize(), nullptr);
}

std::shared_ptr<Image> ImageCreator::build(const QString &path, const MediaKinds &kinds,
                                           QString *reason)
{
    return buildShown(path, kinds, QSize(), reason);
}

std::shared_ptr<Image> ImageCreator::buildShown(const QString &path, const MediaKinds &kinds,
                                                QSize shownBox, QString *reason)
{
    return buildFrom(path, std::make_unique<MediaFileInfo>(path, kinds), shownBox, reason);
}

std::shared_ptr<Image> ImageCreator::buildFrom(const QString &path,
                                               std::unique_ptr<MediaFileInfo> info,
                                               QSize shownBox, QString *reason)
{
    std::shared_ptr<Image> document;
    switch (info->type()) {
    case DocumentKind::None: {
        const QString why = missingReason(path);
        qCWarning(lcModel, "No document for %s: %s", qUtf8Printable(path), qUtf8Printable(why));
        if (reason)
            *reason = why;
        return {};
    }
    case DocumentKind::AnimatedImage:
        document = loaded<ImageAnimated>(std::move(info));
        break;
    case DocumentKind::VideoFile:
        document = loaded<Video>(std::move(info));
        break;
    case DocumentKind::PdfDocument:
        document = loaded<Pdf>(std::move(info));
        break;
    case DocumentKind::StillImage:
    default: {
        auto still = std::make_shared<ImageStatic>(std::move(info));
        still->setShownBox(shownBox);
        still->load();
        document = std::move(still);
        break;
    }
    }
    // The document is still handed out: its view finds out from the empty picture (and a locked
    // PDF asks for its password there).
    if (!document->loadError().isEmpty())
        qCWarning(lcModel, "Could not load %s: %s", qUtf8Printable(path),
                  qUtf8Printable(document->loadError()));
    else if (!document->isLoaded())
        qCWarning(lcModel, "Could not load %s: nothing to show was made from the file",
                  qUtf8Printable(path));
    return document;
}
