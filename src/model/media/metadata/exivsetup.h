#pragma once

// Exiv2's one-time set-up, before the first file is read or written through it from any thread:
// its warnings muted (unreadable metadata is an expected outcome here), its XMP parser ready
// (that start is not safe from two threads at once) with a lock for the XMP toolkit, which
// Exiv2 uses from the GUI thread and the save threads alike, and ISO-BMFF boxes (HEIF, AVIF,
// CR3) read.
void setUpExiv2();
