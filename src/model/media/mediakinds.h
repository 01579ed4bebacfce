#pragma once

#include "core/formattable.h"

// Which files besides pictures are taken as documents of their own kind: videos and PDFs, by
// MIME type or suffix. Read from the settings on the GUI thread and handed by value to work on
// other threads, which must not ask the settings themselves.
struct MediaKinds {
    bool videos = false;
    bool pdfs = false;
    FormatTable videoFormats;
    FormatTable pdfFormats;

    // The settings' current choice; call on the GUI thread.
    static MediaKinds fromSettings();
};
