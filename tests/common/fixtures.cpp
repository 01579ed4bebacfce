#include "fixtures.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

namespace Fixtures {

bool haveTool(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool runTool(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        qWarning("could not start %s", qPrintable(program));
        return false;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        qWarning("%s timed out", qPrintable(program));
        return false;
    }
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        qWarning("%s %s failed:\n%s", qPrintable(program), qPrintable(arguments.join(' ')),
                 process.readAll().constData());
    return ok;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QImage patternImage(int w, int h, QImage::Format format)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(w > 1 ? x * 255 / (w - 1) : 0, h > 1 ? y * 255 / (h - 1) : 0, 128);
    }
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, qMax(1, w / 4), qMax(1, h / 4)), Qt::red);
    painter.fillRect(QRect(w - qMax(1, w / 4), h - qMax(1, h / 4), qMax(1, w / 4), qMax(1, h / 4)),
                     Qt::blue);
    painter.end();
    return image.convertToFormat(format);
}

} // namespace Fixtures
