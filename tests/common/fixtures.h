#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Helpers that make test fixtures with the tools the install script provides.
namespace Fixtures {

// True when the program is on PATH.
bool haveTool(const QString &program);

// Runs a program to completion (at most timeoutMs); true when it exited normally with code 0.
// On failure the program's output is printed with qWarning, so a broken fixture explains itself.
bool runTool(const QString &program, const QStringList &arguments, int timeoutMs = 60000);

// Writes a file with the given bytes; true on success.
bool writeFile(const QString &path, const QByteArray &bytes);

// A w x h test picture with a gradient and a few coloured blocks, so that orientation,
// cropping and scaling mistakes show.
QImage patternImage(int w, int h, QImage::Format format = QImage::Format_RGB32);

} // namespace Fixtures

// Skips the current test when a fixture tool is missing.
#define REQUIRE_TOOL(program)                                                                      \
    do {                                                                                           \
        if (!Fixtures::haveTool(program))                                                          \
            QSKIP(qPrintable(QStringLiteral("fixture tool missing: ") + program));                \
    } while (false)
