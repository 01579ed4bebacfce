/*
 * Builds the application style sheet from a template file and a colour scheme. apply reads the
 * template at the shared path and cuts it at the first NUL with decodeTemplate. fill then replaces
 * each %name% placeholder with a colour text, taken from the scheme or derived from the desktop
 * window colour, and apply sets the result on the QApplication. The template path lives in one
 * function-local static, so setTemplatePath changes what every later apply reads.
 */
#include "core/stylesheet.h"

#include <QApplication>
#include <QFile>
#include <QPalette>

#include <utility>

namespace {

QString &templatePathStore()
{
    // A function-local static is created on first use, so the path exists whenever the first
    // caller asks, whatever the order of static initialisation.
    static QString path = QStringLiteral(":/res/styles/style-template.qss");
    return path;
}

} // namespace

namespace StyleSheet {

QString templatePath()
{
    return templatePathStore();
}

void setTemplatePath(const QString &path)
{
    templatePathStore() = path;
}

QString decodeTemplate(const QByteArray &data)
{
    // Bytes "a\0b" decode to "a"; data without a NUL is taken whole.
    const qsizetype end = data.indexOf('\0');
    return QString::fromLatin1(data.constData(), end < 0 ? data.size() : end);
}

QColor tintedWindowColor(const QColor &window)
{
    // Dark means an HSV value of at most 114 of 255, so a dark window rises to at most 130 and a
    // light one (115 or more) falls to no less than 99. The sum never leaves 0..255.
    const int delta = ThemeColors::isDarkColor(window) ? 16 : -16;
    return QColor::fromHsv(window.hsvHue(), window.hsvSaturation(), window.value() + delta);
}

QString rgbaText(const QColor &color, int percent)
{
    // The alpha is written as a percentage; e.g. #a4a4a4 at 62 gives "rgba(164,164,164,62%)".
    return QStringLiteral("rgba(%1,%2,%3,%4%)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(percent);
}

QString fill(QString text, const ThemeColors &colors, const QColor &systemWindow)
{
    // When the top bar has the folder view's own colour the border takes that colour; otherwise it
    // is a 14% black line.
    const QString topbarBorder = colors.folderview == colors.folderview_topbar
                                     ? colors.folderview.name()
                                     : QStringLiteral("rgba(0,0,0,14%)");
    // Each placeholder is delimited by percent signs, so none is found inside another.
    const std::pair<const char *, QString> replacements[] = {
        {"%icontheme%", QStringLiteral("light")},
        {"%button%", colors.button.name()},
        {"%button_hover%", colors.button_hover.name()},
        {"%button_pressed%", colors.button_pressed.name()},
        {"%panel_button%", colors.panel_button.name()},
        {"%panel_button_hover%", colors.panel_button_hover.name()},
        {"%panel_button_pressed%", colors.panel_button_pressed.name()},
        {"%widget%", colors.widget.name()},
        {"%widget_border%", colors.widget_border.name()},
        {"%folderview%", colors.folderview.name()},
        {"%folderview_topbar%", colors.folderview_topbar.name()},
        {"%folderview_hc%", colors.folderview_hc.name()},
        {"%folderview_hc2%", colors.folderview_hc2.name()},
        {"%accent%", colors.accent.name()},
        {"%input_field_focus%", colors.input_field_focus.name()},
        {"%overlay%", colors.overlay.name()},
        {"%icons%", colors.icons.name()},
        {"%text_hc2%", colors.text_hc2.name()},
        {"%text_hc%", colors.text_hc.name()},
        {"%text%", colors.text.name()},
        {"%text_secondary_rgba%", rgbaText(colors.text, 62)},
        {"%overlay_text%", colors.overlay_text.name()},
        {"%text_lc%", colors.text_lc.name()},
        {"%text_lc2%", colors.text_lc2.name()},
        {"%scrollbar%", colors.scrollbar.name()},
        {"%scrollbar_hover%", colors.scrollbar_hover.name()},
        {"%system_window_tinted%", tintedWindowColor(systemWindow).name()},
        {"%folderview_button_hover%", colors.folderview_button_hover.name()},
        {"%folderview_button_pressed%", colors.folderview_button_pressed.name()},
        {"%accent_hover_rgba%", rgbaText(colors.accent, 65)},
        {"%overlay_rgba%", rgbaText(colors.overlay, 90)},
        {"%topbar_border_rgba%", topbarBorder},
        {"%contextmenu_border_radius%", QStringLiteral("0px")},
    };
    // A placeholder the template lacks is simply not found; any %name% in the template that is not
    // listed stays in the text unchanged.
    for (const auto &[placeholder, value] : replacements)
        text.replace(QLatin1String(placeholder), value, Qt::CaseSensitive);
    return text;
}

bool apply(const ThemeColors &colors)
{
    QFile file(templatePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = decodeTemplate(file.readAll());
    // QPalette() takes the application's current palette, whose window colour feeds
    // "%system_window_tinted%".
    const QString sheet = fill(text, colors, QPalette().color(QPalette::Window));
    // Without a widget application (command-line tools, core tests) there is nothing to style.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return false;
    app->setStyleSheet(sheet);
    return true;
}

} // namespace StyleSheet
