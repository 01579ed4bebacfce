#include "app/startpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

QString localPathFromInput(const QString &pathOrUrl, const QString &workingDir)
{
    if (pathOrUrl.isEmpty())
        return {};
    QString path = pathOrUrl;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        // The scheme of a URL is case-insensitive; QUrl wants it in lower case.
        const QUrl url(QStringLiteral("file:") + path.mid(5));
        // A file on another host is not a local file, whatever path QUrl would make of it.
        const QString host = url.host();
        const bool thisHost = host.isEmpty()
                              || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
        if (!url.isValid() || !url.isLocalFile() || !thisHost)
            return {};
        path = url.toLocalFile();
        if (path.isEmpty())
            return {};
    }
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
        target.kind = OpenTarget::Unopenable;
    }
    return target;
}

QString commandLinePath(const QStringList &arguments, const QString &workingDir)
{
    if (arguments.size() != 2 || arguments.at(1).isEmpty())
        return {};
    return localPathFromInput(arguments.at(1), workingDir);
}

QByteArray startMessage(const QStringList &arguments, const QString &workingDir)
{
    return commandLinePath(arguments, workingDir).toUtf8();
}

QString startFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}
