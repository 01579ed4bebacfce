/*
 * Makes a video document's picture from its file's first usable frame, read only once.
 */
#include "model/documents/video.h"

#include "model/media/video/firstvideoframe.h"

Video::Video(std::unique_ptr<MediaFileInfo> info)
    : PictureDocument(std::move(info))
{
}

Video::Video(const QString &path)
    : PictureDocument(path)
{
}

Video::~Video() = default;

void Video::load()
{
    if (m_loaded)
        return;
    const QImage frame = firstVideoFrame(m_info->absoluteFilePath().toUtf8().toStdString(), -1);
    // No frame: setPicture is skipped, so the document stays unloaded.
    if (frame.isNull())
        return;
    setPicture(frame);
}
