#pragma once

#include <QSize>
#include <QString>

// The main window's record of the current file and folder, from which it builds the window
// title and the full-screen information line.
struct CurrentInfo {
    int fileIndex = 0; // in the folder listing, from 0
    int fileCount = 0;
    QString fileName;
    QString filePath;
    QString directoryName;
    QString directoryPath;
    QSize imageSize{-1, -1};
    qint64 fileSize = 0; // bytes
    bool slideshow = false;
    bool shuffle = false;
    bool edited = false; // the shown picture has unsaved edits
};
