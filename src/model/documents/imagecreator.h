#pragma once

#include "model/documents/image.h"
#include "model/media/mediakinds.h"

#include <QSize>
#include <QString>

#include <memory>

// Turns a path into the document of the right kind: constructs it, then makes its load attempt.
class ImageCreator
{
public:
    // The document for path, loaded; an empty pointer when path is not a regular file of a
    // known kind. Reads which kinds are recognised from the settings: GUI thread only.
    static std::shared_ptr<Image> createImage(const QString &path);
    // The same for any thread, with the kinds the settings named when the work was handed out.
    // Without a document, reason (when given) says why in a few words; every failure, also a
    // document whose load attempt gave nothing to show, is logged as a warning.
    static std::shared_ptr<Image> build(const QString &path, const MediaKinds &kinds,
                                        QString *reason = nullptr);
    // build, for a document to be shown in shownBox (device pixels): a still picture larger
    // than the box may load reduced (ImageStatic::setShownBox). An empty box loads it whole.
    static std::shared_ptr<Image> buildShown(const QString &path, const MediaKinds &kinds,
                                             QSize shownBox, QString *reason = nullptr);

private:
    static std::shared_ptr<Image> buildFrom(const QString &path,
                                            std::unique_ptr<MediaFileInfo> info, QSize shownBox,
                                            QString *reason);
};
