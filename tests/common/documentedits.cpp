/*
 * Turns edit names from the save tests into the image operation and the recorded step the program
 * would pair with them, and reads back a saved file's tags by running exiftool and parsing its
 * printed lines into a map.
 */
#include "common/documentedits.h"

#include "common/deadlines.h"
#include "model/media/imagetransforms.h"

#include <QProcess>
#include <QRect>

namespace DocumentEdits {

// Names are tried in a fixed order; any name that matches none of the earlier ones, not only
// "resize", ends up as a resize, with the Other step.
Edit named(const QString &name, QSize resizeTo)
{
    using Step = EditGeometry::Step;
    if (name == QLatin1String("turn"))
        return {[](auto image) { return ImageTransforms::rotateImage(std::move(image), 90); },
                {Step::Kind::RotateRight, {}}};
    if (name == QLatin1String("turn left"))
        return {[](auto image) { return ImageTransforms::rotateImage(std::move(image), -90); },
                {Step::Kind::RotateLeft, {}}};
    if (name == QLatin1String("flip"))
        return {[](auto image) { return ImageTransforms::flipHorizontal(std::move(image)); },
                {Step::Kind::FlipHorizontal, {}}};
    if (name == QLatin1String("flip vertically"))
        return {[](auto image) { return ImageTransforms::flipVertical(std::move(image)); },
                {Step::Kind::FlipVertical, {}}};
    if (name.startsWith(QLatin1String("crop "))) {
        // Missing or unreadable numbers become 0 through value() and toInt(), so "crop 5,5" crops
        // a 0 by 0 rectangle at (5,5).
        const QStringList n = name.mid(5).split(QLatin1Char(','));
        const QRect rect(n.value(0).toInt(), n.value(1).toInt(), n.value(2).toInt(), n.value(3).toInt());
        return {[rect](auto image) { return ImageTransforms::cropImage(std::move(image), rect); },
                Step::crop(rect)};
    }
    // "resize" (to resizeTo) or "resize WxH": new pixels
    if (name.startsWith(QLatin1String("resize "))) {
        // "resize 40x30" replaces resizeTo with 40 by 30; a malformed size gives zeros.
        const QStringList n = name.mid(7).split(QLatin1Char('x'));
        resizeTo = QSize(n.value(0).toInt(), n.value(1).toInt());
    }
    return {[resizeTo](auto image) {
                return ImageTransforms::scaleShared(std::move(image), resizeTo, FilterBilinear);
            },
            {Step::Kind::Other, {}}};
}

QMap<QString, QString> exiftoolTags(const QString &path, const QStringList &options)
{
    QMap<QString, QString> tags;
    QProcess process;
    // -a keeps duplicate tags, -G1 prints each line's group in brackets, -s prints tag names
    // rather than descriptions.
    process.start(QStringLiteral("exiftool"), QStringList{"-a", "-G1", "-s", "-charset", "UTF8"} + options << path);
    // Only a timeout or a crash empties the map; the exit code is not looked at.
    if (!process.waitForFinished(Deadlines::kProcess) || process.exitStatus() != QProcess::NormalExit)
        return tags;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QString entry = QString::fromUtf8(line);
        const int colon = entry.indexOf(QLatin1String(": "));
        // "[IFD0]        Orientation" becomes "[IFD0] Orientation", then "[IFD0]Orientation", then
        // "IFD0:Orientation"; a repeated key keeps the last value printed.
        if (colon > 0)
            tags.insert(entry.left(colon).simplified().remove(QLatin1Char(' ')).replace(QLatin1String("]"), QLatin1String(":")).remove(QLatin1Char('[')),
                        entry.mid(colon + 2));
    }
    return tags;
}

} // namespace DocumentEdits
