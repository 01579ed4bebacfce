/*
 * Decides, before a folder is opened, whether a file can be shown and otherwise why, and turns a
 * loader's failure reason into text for the user; both word their messages in the Core translation
 * context.
 */
#include "app/showablefile.h"

#include "core/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>

QString whyFileCannotBeShown(const QString &filePath)
{
    Settings *settings = Settings::instance();
    // The same name test the folder listing applies.
    const QRegularExpression listed(settings->supportedFormatsRegex(),
                                    QRegularExpression::CaseInsensitiveOption);
    // Only the file name is matched, so a supported suffix is enough even when the contents are of
    // another type.
    if (listed.match(QFileInfo(filePath).fileName()).hasMatch())
        return {};
    // The type is looked up from both the name and the contents, so a file under an unknown suffix
    // can still be recognised.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(filePath);
    if (settings->supportedMimeTypes().contains(type.name()))
        return {};
    // The default type means nothing was recognised, so it has no comment worth naming.
    if (type.isDefault()) {
        return QCoreApplication::translate("Core",
                                           "its type is unknown, and it is not a picture, a video "
                                           "or a PDF document");
    }
    return QCoreApplication::translate("Core", "files of this type (%1) are not supported")
        .arg(type.comment());
}

QString loadFailureText(const QString &reason)
{
    // Reasons are matched by prefix, since the loader may add details after them; anything
    // unrecognised, decoder errors included, is reported as undecodable contents.
    if (reason.startsWith(QLatin1String("file missing")))
        return QCoreApplication::translate("Core", "the file no longer exists");
    if (reason.startsWith(QLatin1String("not a regular file"))
        || reason.startsWith(QLatin1String("not a readable regular file")))
        return QCoreApplication::translate("Core", "the file cannot be read");
    if (reason.startsWith(QLatin1String("too large")))
        return QCoreApplication::translate("Core", "the picture is too large to open");
    return QCoreApplication::translate("Core", "its contents could not be decoded");
}
