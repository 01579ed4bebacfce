#pragma once

#include "model/documents/picturedocument.h"

// A video file. Playback goes by the path; the document only holds the first usable frame,
// for the clipboard and for printing. Without such a frame it stays unloaded.
class Video : public PictureDocument
{
public:
    explicit Video(std::unique_ptr<MediaFileInfo> info);
    explicit Video(const QString &path);
    ~Video() override;

    void load() override;
};
