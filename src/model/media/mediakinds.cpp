/*
 * Copies the settings' current choice of whether videos and PDFs are recognised, and by which
 * formats, into a MediaKinds value.
 */
#include "model/media/mediakinds.h"

#include "core/settings.h"

MediaKinds MediaKinds::fromSettings()
{
    const Settings *settings = Settings::instance();
    MediaKinds kinds;
    kinds.videos = settings->videoPlayback();
    kinds.pdfs = settings->pdfSupport();
    kinds.videoFormats = settings->videoFormats();
    kinds.pdfFormats = settings->pdfFormats();
    return kinds;
}
