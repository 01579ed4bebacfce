#pragma once

#include "model/documents/image.h"

#include <QString>

#include <memory>

// Turns a path into the document of the right kind.
class ImageCreator
{
public:
    // The document for path, loaded; an empty pointer when path is not a regular file of a
    // known kind. Safe to call on several threads at once for different files.
    static std::shared_ptr<Image> createImage(const QString &path);
};
