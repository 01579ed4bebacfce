#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a path to open names, decided before anything is loaded.
struct OpenTarget {
    enum Kind {
        Nothing,    // an empty path: nothing is to happen
        File,       // a regular file: open it in its folder
        Folder,     // a folder: list it in the folder page
        Unopenable, // missing, or not a regular file (FIFO, device, socket)
    };
    Kind kind = Nothing;
    QString path;   // absolute and clean; for Nothing empty
    QString folder; // the folder to list: the folder itself, or the file's folder
};

// Turns a path as the user gives it (command line, second start, drop, dialog) into a local
// absolute path: a "file:" URL (any case) is decoded by its URL rules (so "%20" is a space),
// a relative path is taken from workingDir. Backslashes stay: on Linux they are part of a name.
QString localPathFromInput(const QString &pathOrUrl, const QString &workingDir);

// localPathFromInput, then what lies there.
OpenTarget resolveOpenTarget(const QString &pathOrUrl, const QString &workingDir);

// The path the program was started with: the one argument after the program name, made
// absolute from workingDir; empty with no argument or more than one.
QString commandLinePath(const QStringList &arguments, const QString &workingDir);

// What a second start sends to the primary: commandLinePath in UTF-8. The primary runs in
// another working folder, so a relative path would name another file there.
QByteArray startMessage(const QStringList &arguments, const QString &workingDir);

// The folder shown when the program starts without a path: the Desktop folder, or the home
// folder when there is no Desktop.
QString startFolder();
