#include "window/windowtitle.h"

#include <QCoreApplication>

TitleTexts WindowTitle::compose(const CurrentInfo &info, const TitleOptions &options,
                                const QLocale &locale)
{
    QString position;
    if (info.fileCount != 0)
        position = QStringLiteral("[ %1/%2 ]").arg(info.fileIndex + 1).arg(info.fileCount);
    // A size or byte count the controller could not tell (negative, or the (-1, -1) of no size)
    // is left out rather than shown as "-1 x -1".
    QString resolution;
    const QSize pixels = info.imageSize;
    if (pixels.width() > 0 && pixels.height() > 0)
        resolution = QStringLiteral("%1 x %2").arg(pixels.width()).arg(pixels.height());
    QString size;
    if (info.fileSize > 0)
        size = locale.formattedDataSize(info.fileSize, 1, QLocale::DataSizeTraditionalFormat);

    if (options.folderPage || info.fileName.isEmpty()) {
        return {options.applicationName, QString(), QCoreApplication::translate("MW", "No file opened"),
                QString()};
    }

    QString title = info.fileName;
    if (options.extendedInfo) {
        title.prepend(position + QStringLiteral("  "));
        if (!resolution.isEmpty())
            title += QStringLiteral("  -  ") + resolution;
        if (!size.isEmpty())
            title += QStringLiteral("  -  ") + size;
    }
    QString modes;
    const auto addMode = [&modes](const char *name) {
        modes += QStringLiteral(" [") + QCoreApplication::translate("MW", name) + QLatin1Char(']');
    };
    if (info.slideshow)
        addMode(QT_TRANSLATE_NOOP("MW", "slideshow"));
    if (info.shuffle)
        addMode(QT_TRANSLATE_NOOP("MW", "shuffle"));
    if (options.lockZoom)
        addMode(QT_TRANSLATE_NOOP("MW", "zoom lock"));
    if (options.lockView)
        addMode(QT_TRANSLATE_NOOP("MW", "view lock"));
    if (!options.infoBarWindowed && !modes.isEmpty())
        title += QStringLiteral(" -") + modes;
    if (info.edited)
        title.prepend(QStringLiteral("* "));

    const QString name = info.fileName + (info.edited ? QStringLiteral("  *") : QString());
    return {title, position, name, resolution + QStringLiteral("  ") + size};
}
