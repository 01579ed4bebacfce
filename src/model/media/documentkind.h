#pragma once

// What kind of document a file is; decides which document class opens it and how it is shown.
// The values are fixed: they are compared and stored as plain numbers elsewhere.
enum class DocumentKind : int {
    None = 0,
    StillImage = 1,
    AnimatedImage = 2,
    VideoFile = 3,
    PdfDocument = 4,
};
