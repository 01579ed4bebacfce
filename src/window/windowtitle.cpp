#include "window/windowtitle.h"

#include "core/localetexts.h"

#include <QCoreApplication>

TitleTexts WindowTitle::compose(const CurrentInfo &info, const TitleOptions &options,
                                const QLocale &locale)
{
    QString position;
    if (info.fileCount != 0)
        position = QStringLiteral("[ %1/%2 ]").arg(countText(info.fileIndex + 1, locale), countText(info.fileCount, locale));
    // A size or byte count the controller could not tell (negative, or the (-1, -1) of no size)
    // is left out rather than shown as "-1 x -1". The two are set apart from the text around
    // them: written in Arabic digits, side by side they would read "1600 x 284.5 - 1200 KiB".
    QString resolution;
    const QSize pixels = info.imageSize;
    if (pixels.width() > 0 && pixels.height() > 0)
        resolution = isolatedText(
            QStringLiteral("%1 x %2").arg(countText(pixels.width(), locale), countText(pixels.height(), locale)));
    QString size;
    if (info.fileSize > 0)
        size = isolatedText(dataSizeText(info.fileSize, locale));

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
