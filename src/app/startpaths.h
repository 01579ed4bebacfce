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
// Empty for a URL of another host, or one whose decoded bytes are no file name this program can
// hand back to the system unchanged (see startPath).
QString localPathFromInput(const QString &pathOrUrl, const QString &workingDir);

// localPathFromInput, then what lies there.
OpenTarget resolveOpenTarget(const QString &pathOrUrl, const QString &workingDir);

// The command line's path argument, in the bytes the shell passed: the one argument after the
// program name (argc and argv as the application object left them), empty with no argument or
// more than one. Qt's own list of arguments has bytes that are not UTF-8 replaced already.
QByteArray startArgument(int argc, char *argv[]);

// The working folder's own bytes (empty when it cannot be read).
QByteArray workingFolderBytes();

// What a start hands to the primary, and reads itself with startPath: the argument's bytes,
// made absolute with workingDir's bytes when it is a relative path (the primary runs in another
// working folder); a "file:" URL or an absolute path as it is. Empty for an empty argument.
QByteArray startMessage(const QByteArray &argument, const QByteArray &workingDir);

// The local path that startMessage's bytes name. A "file:" URL is decoded to the bytes of its
// path. Names are bytes on Linux and need not be UTF-8, while the program holds them as text:
// bytes that do not come back unchanged from QFile::decodeName and QFile::encodeName would name
// another file (bad\xFF.jpg would turn into bad\xEF\xBF\xBD.jpg) and are refused; visible then
// holds the name to show in the refusal.
struct StartPath {
    QString path;    // absolute and clean (a URL of another host as it is); empty when refused
    bool refused = false;
    QString visible; // when refused: the path with its stray bytes written as \xHH
};
StartPath startPath(const QByteArray &message);

// bytes as text to show a person: valid UTF-8 as it is, every other byte as \xHH.
QString visibleName(const QByteArray &bytes);

// For a path that names nothing but holds the replacement character U+FFFD, as a name that is
// not UTF-8 reads once its stray bytes are replaced (a file dialog's choice, a dropped URL): the
// bytes of the path of a file of its folder whose name reads so (bad\xFF.jpg for bad\uFFFD.jpg).
// Empty when there is none.
QByteArray undecodableName(const QString &path);

// The folder shown when the program starts without a path: the Desktop folder, or the home
// folder when there is no Desktop.
QString startFolder();
