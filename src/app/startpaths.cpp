/*
 * Turns what a start is given into a local path. Argument and working-folder bytes go through
 * startMessage to the primary, and startPath turns them back into a path, or into a refusal whose
 * bytes visibleName shows. localPathFromInput and resolveOpenTarget do the same for text paths and
 * URLs. Bytes that change on a trip through text would name another file, so survivesRoundTrip
 * decides when bytes may become text, and undecodableName recovers the real bytes of a name whose
 * stray bytes were replaced.
 */
#include "app/startpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <unistd.h>

namespace {

// True only when decoding to text and encoding back gives the identical bytes.
bool survivesRoundTrip(const QByteArray &bytes)
{
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

bool isFileUrl(const QString &text)
{
    return text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

// The bytes of the local path a "file:" URL names; ok false for another host or a URL that
// names no path.
QByteArray localPathBytesOfUrl(const QString &text, bool &ok)
{
    ok = false;
    // The scheme of a URL is case-insensitive; QUrl wants it in lower case.
    const QUrl url(QStringLiteral("file:") + text.mid(5));
    // A file on another host is not a local file, whatever path QUrl would make of it.
    const QString host = url.host();
    const bool thisHost = host.isEmpty()
                          || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
    if (!url.isValid() || !url.isLocalFile() || !thisHost)
        return {};
    // Decoded to bytes, not to text: "%FF" is the byte 0xFF of a name, which text cannot hold.
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
    ok = !bytes.isEmpty();
    return bytes;
}

bool isUtf8Continuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at bytes[i], or 0 when there is none.
qsizetype utf8SequenceLength(const QByteArray &bytes, qsizetype i)
{
    const uchar lead = uchar(bytes.at(i));
    qsizetype length = 0;
    char32_t lowest = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return 1;
    // Trace for E2 82 AC: the lead gives length 3 and value 2; the two continuations give 0x82,
    // then 0x20AC, which is at least 0x800, so 3 is returned.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        lowest = 0x80;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        lowest = 0x800;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        lowest = 0x10000;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (qsizetype k = 1; k < length; ++k) {
        const uchar next = uchar(bytes.at(i + k));
        if (!isUtf8Continuation(next))
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (C0 80 yields 0, below 0x80), values past U+10FFFF and UTF-16
    // surrogates.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString localPathFromInput(const QString &pathOrUrl, const QString &workingDir)
{
    if (pathOrUrl.isEmpty())
        return {};
    QString path = pathOrUrl;
    if (isFileUrl(path)) {
        bool ok = false;
        const QByteArray bytes = localPathBytesOfUrl(path, ok);
        // Bytes that would not survive as text are refused rather than turned into a different
        // name.
        if (!ok || !survivesRoundTrip(bytes))
            return {};
        path = QFile::decodeName(bytes);
    }
    // An absolute path ignores workingDir; cleanPath removes "." and ".." parts.
    return QDir::cleanPath(QDir(workingDir).absoluteFilePath(path));
}

OpenTarget resolveOpenTarget(const QString &pathOrUrl, const QString &workingDir)
{
    OpenTarget target;
    if (pathOrUrl.isEmpty())
        return target;
    target.path = localPathFromInput(pathOrUrl, workingDir);
    const QFileInfo info(target.path);
    if (target.path.isEmpty() || !info.exists()) {
        target.kind = OpenTarget::Unopenable;
        // Keeps the input as given when no local path could be made, so the user sees what was
        // asked for.
        target.path = target.path.isEmpty() ? pathOrUrl : target.path;
        return target;
    }
    if (info.isDir()) {
        target.kind = OpenTarget::Folder;
        target.folder = target.path;
    } else if (info.isFile()) {
        target.kind = OpenTarget::File;
        target.folder = info.absolutePath();
    } else {
        // Such a target keeps its path but has no folder.
        target.kind = OpenTarget::Unopenable;
    }
    return target;
}

QByteArray startArgument(int argc, char *argv[])
{
    // Exactly one argument after the program name; two or more give empty.
    if (argc != 2 || !argv || !argv[1])
        return {};
    return QByteArray(argv[1]);
}

QByteArray workingFolderBytes()
{
    QByteArray folder(PATH_MAX, Qt::Uninitialized);
    // getcwd fails with ERANGE when the buffer is short; the buffer doubles until it exceeds 16
    // times PATH_MAX (past 65536 bytes with PATH_MAX 4096) and then gives up.
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        if (errno != ERANGE || folder.size() > 16 * PATH_MAX)
            return {};
        folder.resize(folder.size() * 2);
    }
    // The buffer past the terminating NUL is uninitialised, so it is cut there.
    folder.truncate(qsizetype(qstrlen(folder.constData())));
    return folder;
}

QByteArray startMessage(const QByteArray &argument, const QByteArray &workingDir)
{
    if (argument.isEmpty() || argument.startsWith('/'))
        return argument;
    // "FILE:x" matches too, since only the first five bytes are lowered.
    if (argument.size() >= 5 && argument.first(5).toLower() == "file:")
        return argument;
    // Without a working folder a relative path names nothing.
    if (workingDir.isEmpty())
        return {};
    // For example "a.jpg" in "/home/u" becomes "/home/u/a.jpg".
    return workingDir + '/' + argument;
}

StartPath startPath(const QByteArray &message)
{
    StartPath result;
    if (message.isEmpty())
        return result;
    QByteArray bytes = message;
    // A URL is only decoded when its bytes are readable as text; other bytes fall through as a
    // path and are refused below.
    if (survivesRoundTrip(bytes) && isFileUrl(QFile::decodeName(bytes))) {
        bool ok = false;
        bytes = localPathBytesOfUrl(QFile::decodeName(bytes), ok);
        if (!ok) {
            // Another host's file, or no path at all: the URL as it is, which opens nothing.
            result.path = QFile::decodeName(message);
            return result;
        }
    }
    if (!survivesRoundTrip(bytes)) {
        result.refused = true;
        result.visible = visibleName(bytes);
        return result;
    }
    // A message that is not absolute is taken from the root folder.
    result.path = QDir::cleanPath(QDir::root().absoluteFilePath(QFile::decodeName(bytes)));
    return result;
}

QString visibleName(const QByteArray &bytes)
{
    QString text;
    qsizetype runStart = 0;
    qsizetype i = 0;
    // Valid UTF-8 runs are copied as they are; each invalid byte is written as \xHH, so "a" FF "b"
    // shows as a\xFFb.
    while (i < bytes.size()) {
        const qsizetype length = utf8SequenceLength(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        text += QString::fromUtf8(bytes.mid(runStart, i - runStart));
        text += QString::asprintf("\\x%02X", uint(uchar(bytes.at(i))));
        ++i;
        runStart = i;
    }
    text += QString::fromUtf8(bytes.mid(runStart));
    return text;
}

QString startFolder()
{
    // The Desktop is only used when it exists as a folder.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

QByteArray undecodableName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    if (!name.contains(QChar::ReplacementCharacter))
        return {};
    // A bare name is looked up in the working folder, and a name directly under the root in "/".
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : QFile::encodeName(path.left(slash));
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return {};
    QByteArray found;
    // The first entry in readdir's order wins when several names read the same.
    while (const dirent *item = readdir(dir)) {
        const QByteArray raw(item->d_name);
        if (!survivesRoundTrip(raw) && QFile::decodeName(raw) == name) {
            found = (folder.endsWith('/') ? folder : folder + '/') + raw;
            break;
        }
    }
    closedir(dir);
    return found;
}
