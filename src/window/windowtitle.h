#pragma once

#include "window/currentinfo.h"

#include <QLocale>

// What the window shows about the current file: the window title and the three texts of the
// full-screen information line.
struct TitleTexts {
    QString title;
    QString position; // "[ 3/10 ]"
    QString name;     // the file name, "  *" after it while edited
    QString info;     // "4000 x 3000  2.1 MiB"
};

// The switches and states the title depends on besides the file.
struct TitleOptions {
    QString applicationName;
    bool folderPage = false;
    bool extendedInfo = true;     // position, size and file size in the title
    bool infoBarWindowed = false; // the modes live in an information bar, not in the title
    bool lockZoom = false;
    bool lockView = false;
};

// Builds the title and the information line, for example
// "* [ 3/10 ]  photo.jpg  -  4000 x 3000  -  2.1 MiB - [slideshow] [zoom lock]". Parts that are
// unknown are left out; without a file (and on the folder page) the title is the application's
// name and the line says that no file is open.
class WindowTitle
{
public:
    static TitleTexts compose(const CurrentInfo &info, const TitleOptions &options,
                              const QLocale &locale);
};
