// Build-time tool: turns the icon sources into the pictures that are compiled into the program.
//
// Usage: lumeno_iconrender SOURCE_ROOT OUTPUT_ROOT RELATIVE.svg...
//
// Every source is drawn at its own size (the width and height of its <svg> element) into
// RELATIVE.png and at twice that size into RELATIVE@2x.png, for screens with a device pixel
// ratio above 1. A source whose name ends in "-scalable.svg" is used as a vector picture by the
// program and is copied unchanged. Any unreadable source fails the build.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

bool fail(const QString &text)
{
    QTextStream(stderr) << "lumeno_iconrender: " << text << '\n';
    return false;
}

bool ensureFolder(const QString &filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    return QDir().mkpath(folder) || fail(QStringLiteral("cannot create %1").arg(folder));
}

bool writeRendering(QSvgRenderer &renderer, QSize size, const QString &target)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // 96 dots per inch, so that the files do not depend on where they were made.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    if (!ensureFolder(target))
        return false;
    return image.convertToFormat(QImage::Format_ARGB32).save(target, "PNG")
        || fail(QStringLiteral("cannot write %1").arg(target));
}

bool processSource(const QString &sourceRoot, const QString &outputRoot, const QString &relative)
{
    const QString source = sourceRoot + QLatin1Char('/') + relative;
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is not a readable SVG picture").arg(source));
    const QSize size = renderer.defaultSize();
    if (size.isEmpty())
        return fail(QStringLiteral("%1 has no size").arg(source));

    if (relative.endsWith(QLatin1String("-scalable.svg"))) {
        const QString target = outputRoot + QLatin1Char('/') + relative;
        if (!ensureFolder(target))
            return false;
        QFile::remove(target);
        return QFile::copy(source, target) || fail(QStringLiteral("cannot write %1").arg(target));
    }

    const QString base = outputRoot + QLatin1Char('/') + relative.chopped(4);
    return writeRendering(renderer, size, base + QLatin1String(".png"))
        && writeRendering(renderer, size * 2, base + QLatin1String("@2x.png"));
}

} // namespace

int main(int argc, char *argv[])
{
    // The pictures hold no text, so no font database and thus no GUI application (and no screen)
    // is needed to draw them.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        fail(QStringLiteral("usage: lumeno_iconrender SOURCE_ROOT OUTPUT_ROOT RELATIVE.svg..."));
        return 2;
    }
    bool ok = true;
    for (qsizetype i = 3; i < args.size(); ++i)
        ok = processSource(args.at(1), args.at(2), args.at(i)) && ok;
    return ok ? 0 : 1;
}
