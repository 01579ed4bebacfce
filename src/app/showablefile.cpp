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
    if (listed.match(QFileInfo(filePath).fileName()).hasMatch())
        return {};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(filePath);
    if (settings->supportedMimeTypes().contains(type.name()))
        return {};
    if (type.isDefault()) {
        return QCoreApplication::translate("Core",
                                           "its type is unknown, and it is not a picture, a video "
                                           "or a PDF document");
    }
    return QCoreApplication::translate("Core", "files of this type (%1) are not supported")
        .arg(type.comment());
}
