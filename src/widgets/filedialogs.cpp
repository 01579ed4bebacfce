/*
 * Builds the name-filter strings for the save and open dialogs and runs modal QFileDialog
 * instances with them. The fixed filters are rebuilt, translated, on each call, and
 * suffixForFilter maps a filter back to a suffix by comparing with them or by reading its first
 * pattern, so a filter from saveFilterFor also yields a suffix. The open filter lists the formats
 * QImageReader reports, except xpm.
 */
#include "widgets/filedialogs.h"

#include "model/media/save/formatkeeping.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace {

// A filter is the format's name in the user's language and its patterns, which stay as they are.
QString filter(const char *name, const char *patterns)
{
    // A translated name "PNG image" with "*.png" gives "PNG image (*.png)".
    return QCoreApplication::translate("FileDialogs", name) + QStringLiteral(" (") + QLatin1String(patterns)
           + QLatin1Char(')');
}

QString jpegFilter()
{
    // QT_TRANSLATE_NOOP only marks the name for extraction; filter() translates it when called.
    return filter(QT_TRANSLATE_NOOP("FileDialogs", "JPEG Image"), "*.jpeg *.jpg");
}

QString pngFilter()
{
    return filter(QT_TRANSLATE_NOOP("FileDialogs", "PNG image"), "*.png");
}

QString bmpFilter()
{
    return filter(QT_TRANSLATE_NOOP("FileDialogs", "Windows BMP image"), "*.bmp");
}

QString gifFilter()
{
    return filter(QT_TRANSLATE_NOOP("FileDialogs", "GIF Image"), "*.gif");
}

QString suffixForFilter(const QString &filter)
{
    if (filter == bmpFilter())
        return QStringLiteral("bmp");
    if (filter == pngFilter())
        return QStringLiteral("png");
    if (filter == jpegFilter())
        return QStringLiteral("jpg");
    if (filter == gifFilter())
        return QStringLiteral("gif");
    // A filter of a file's own format: the suffix of its first pattern.
    const qsizetype at = filter.indexOf(QLatin1String("(*."));
    // A filter without "(*." yields an empty suffix.
    if (at < 0)
        return QString();
    const qsizetype from = at + 3;
    // The suffix ends at the first space or closing parenthesis: for "WEBP image (*.webp)" the
    // search starts after "(*." and stops at ")", giving "webp".
    const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ )]")), from);
    return end < 0 ? QString() : filter.mid(from, end - from);
}

QStringList saveFilters()
{
    return {jpegFilter(), pngFilter(), bmpFilter()};
}

QString openFileFilter()
{
    QStringList formats;
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        const QString name = QString::fromLatin1(format).toLower();
        // Leaving xpm out here drops it from both the combined and the per-format filters.
        if (name != QLatin1String("xpm"))
            formats << name;
    }
    QString all = QCoreApplication::translate("FileDialogs", "All Images") + QStringLiteral(" (");
    QString each;
    for (const QString &format : formats) {
        // With formats png then jpeg the result is "All Images (*.png *.jpeg *.jpg );;png
        // (*.png);;jpeg (*.jpeg *.jpg)"; tiff and jpeg get their short suffixes in both parts.
        all += QStringLiteral("*.") + format + QLatin1Char(' ');
        each += QStringLiteral(";;") + format + QStringLiteral(" (*.") + format;
        if (format == QLatin1String("tiff")) {
            all += QStringLiteral("*.tif ");
            each += QStringLiteral(" *.tif");
        } else if (format == QLatin1String("jpeg")) {
            all += QStringLiteral("*.jpg ");
            each += QStringLiteral(" *.jpg");
        }
        each += QLatin1Char(')');
    }
    return all + QLatin1Char(')') + each;
}

} // namespace

QString saveFilterFor(const QString &filePath)
{
    const QString suffix = QFileInfo(filePath).suffix().toLower();
    // The suffix is lowered first, so "Photo.PNG" is looked up like "photo.png".
    const QByteArray format = FormatKeeping::formatName(suffix.toLatin1());
    // Formats a save cannot write fall back to JPEG, as JPEG itself does.
    if (!FormatKeeping::canWrite(format) || format == "jpeg")
        return jpegFilter();
    if (format == "png")
        return pngFilter();
    if (format == "bmp")
        return bmpFilter();
    // A filter for any other writable format lists the file's suffix and, where it differs, the
    // format name as a second pattern.
    QString patterns = QStringLiteral("*.") + suffix;
    if (QString::fromLatin1(format) != suffix)
        patterns += QStringLiteral(" *.") + QString::fromLatin1(format);
    return QCoreApplication::translate("FileDialogs", "%1 image").arg(QString::fromLatin1(format.toUpper()))
           + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

int showSaveFileDialog(QWidget *parent, QString &path, QString directory, QString selectedFilter)
{
    QStringList filters = saveFilters();
    // The file's own filter is added only when it is not already one of the three fixed ones, so
    // none appears twice.
    if (!selectedFilter.isEmpty() && !filters.contains(selectedFilter))
        filters << selectedFilter;
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(), filters.join(QStringLiteral(";;")));
    if (!directory.isEmpty())
        dialog.setDirectory(directory);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString initialFilter = selectedFilter.isEmpty() ? jpegFilter() : selectedFilter;
    dialog.selectNameFilter(initialFilter);
    // The suffix follows the filter while the dialog is open, so that the dialog's own question
    // before overwriting a file asks about the name that will really be written.
    dialog.setDefaultSuffix(suffixForFilter(dialog.selectedNameFilter()));
    // The dialog is the connection's context, so the connection ends with it and the captured
    // reference never outlives it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) {
                         dialog.setDefaultSuffix(suffixForFilter(filter));
                     });
    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        // Refreshed from the filter chosen last before the chosen name is read.
        dialog.setDefaultSuffix(suffixForFilter(dialog.selectedNameFilter()));
        const QStringList files = dialog.selectedFiles();
        // Only the first selected name is used; path keeps its value when there is none.
        if (!files.isEmpty())
            path = files.first();
    }
    return result;
}

int showOpenFileDialog(QWidget *parent, QStringList &paths, QString directory, int fileMode)
{
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(), openFileFilter());
    if (!directory.isEmpty())
        dialog.setDirectory(directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(static_cast<QFileDialog::FileMode>(fileMode));
    const int result = dialog.exec();
    // On rejection paths keeps its previous contents.
    if (result == QDialog::Accepted)
        paths = dialog.selectedFiles();
    return result;
}

int chooseDirectory(QWidget *parent, QString &path, QString directory)
{
    // No caption and no name filter are given.
    QFileDialog dialog(parent, QString(), QString(), QString());
    if (!directory.isEmpty())
        dialog.setDirectory(directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        const QStringList entries = dialog.selectedFiles();
        if (!entries.isEmpty())
            path = entries.first();
    }
    return result;
}
