#pragma once

#include <QString>

// Shows a file in the desktop's file manager: asks the file manager over D-Bus
// (org.freedesktop.FileManager1.ShowItems) to open its folder with the file selected, and opens
// the folder through the desktop's URL handler when no file manager answers. No shell is run.
// False when neither worked.
bool showInFolder(const QString &filePath);
