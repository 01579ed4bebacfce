#pragma once

#include "model/documents/picturedocument.h"

// A PDF file, shown as the picture of its first page at one pixel per point. A file that Qt
// PDF cannot open (damaged, or locked by a password), or that the PDF check does not pass in
// time, stays unloaded, without a picture.
class Pdf : public PictureDocument
{
public:
    explicit Pdf(std::unique_ptr<MediaFileInfo> info);
    explicit Pdf(const QString &path);
    ~Pdf() override;

    void load() override;
};
