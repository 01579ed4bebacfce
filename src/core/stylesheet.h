#pragma once

#include "core/themecolors.h"

#include <QByteArray>
#include <QString>

// The application style sheet: a compiled-in template whose %name% placeholders are replaced by
// the colours of the scheme.
namespace StyleSheet {

// Where the template is read from; the compiled-in resource unless a test points elsewhere.
QString templatePath();
void setTemplatePath(const QString &path);

// The template text: the bytes as Latin-1, up to the first NUL byte.
QString decodeTemplate(const QByteArray &data);

// The window colour moved 16 steps of HSV value away from its darkness: lighter for a dark
// window, darker for a light one.
QColor tintedWindowColor(const QColor &window);

// "rgba(r,g,b,P%)" with the colour's 0..255 components and the given percentage.
QString rgbaText(const QColor &color, int percent);

// The template with every placeholder replaced; `systemWindow` is the desktop's window colour.
QString fill(QString text, const ThemeColors &colors, const QColor &systemWindow);

// Reads the template, fills it from `colors` and the application palette and sets it on the
// application. Without a readable template the current style sheet stays; answers whether a
// sheet was set.
bool apply(const ThemeColors &colors);

} // namespace StyleSheet
