/*
 * Defines the colour schemes of the interface. Twelve base colours are kept in one table whose
 * rows follow the constructor's argument order, so index i of any twelve-colour array matches row
 * i; themeColorsFromBase and the preset rows rely on that order. The constructor keeps the twelve
 * and derives the button, hover, pressed, contrast-text and scrollbar-hover colours from them,
 * brightening for a dark widget colour and darkening for a light one. ThemePresets::colors fills
 * the twelve either from the desktop palette or from a fixed row.
 */
#include "core/themecolors.h"

#include <QPalette>

#include <algorithm>

namespace {

// The colour with the hue and saturation of `color`, its 0..255 value moved by `delta` and kept
// inside 0..255, fully opaque.
QColor withValueShift(const QColor &color, int delta)
{
    // E.g. #242424 (value 36) shifted by 20 gives #383838; shifts past either end stop at 0 or
    // 255.
    return QColor::fromHsv(color.hsvHue(), color.hsvSaturation(), std::clamp(color.value() + delta, 0, 255));
}

} // namespace

const std::array<ThemeBaseColor, 12> &themeBaseColors()
{
    // Built once, on the first call; each row pairs a key name and its default with the member it
    // sets.
    static const std::array<ThemeBaseColor, 12> table = {{
        {"background", "#1a1a1a", &ThemeColors::background},
        {"background_fullscreen", "#1a1a1a", &ThemeColors::background_fullscreen},
        {"text", "#a4a4a4", &ThemeColors::text},
        {"icons", "#a4a4a4", &ThemeColors::icons},
        {"widget", "#252525", &ThemeColors::widget},
        {"widget_border", "#272727", &ThemeColors::widget_border},
        {"accent", "#4f6a91", &ThemeColors::accent},
        {"folderview", "#242424", &ThemeColors::folderview},
        {"folderview_topbar", "#242424", &ThemeColors::folderview_topbar},
        {"scrollbar", "#5e5e5e", &ThemeColors::scrollbar},
        {"overlay_text", "#d2d2d2", &ThemeColors::overlay_text},
        {"overlay", "#1a1a1a", &ThemeColors::overlay},
    }};
    return table;
}

ThemeColors themeColorsFromBase(const std::array<QColor, 12> &base)
{
    return ThemeColors(base[0], base[1], base[2], base[3], base[4], base[5], base[6], base[7], base[8], base[9],
                       base[10], base[11]);
}

bool ThemeColors::isDarkColor(const QColor &widget)
{
    // 0.45 of the 0..1 value scale is 114.75 of 255: value 114 counts as dark, 115 as light.
    return widget.valueF() <= 0.45;
}

ThemeColors::ThemeColors(const QColor &background, const QColor &background_fullscreen, const QColor &text,
                         const QColor &icons, const QColor &widget, const QColor &widget_border,
                         const QColor &accent, const QColor &folderview, const QColor &folderview_topbar,
                         const QColor &scrollbar, const QColor &overlay_text, const QColor &overlay)
    : background(background)
    , background_fullscreen(background_fullscreen)
    , text(text)
    , icons(icons)
    , widget(widget)
    , widget_border(widget_border)
    , accent(accent)
    , folderview(folderview)
    , folderview_topbar(folderview_topbar)
    , scrollbar(scrollbar)
    , overlay_text(overlay_text)
    , overlay(overlay)
{
    // With the default widget colour #252525 (value 37) the dark branch runs: button becomes value
    // 58, #3a3a3a, and its hover and pressed shades scale that value by 1.12 up and down.
    if (isDarkColor(widget)) {
        panel_button = withValueShift(folderview_topbar, 20);
        panel_button_hover = withValueShift(folderview_topbar, 26);
        panel_button_pressed = withValueShift(folderview_topbar, 15);
        folderview_hc = withValueShift(folderview, 12);
        folderview_hc2 = withValueShift(folderview, 25);
        // Hover and pressed swap between the branches: the dark scheme hovers on the farther shade
        // (+25) and presses on the nearer (+12), while the light scheme hovers on the nearer (-25)
        // and presses on the farther (-45).
        folderview_button_hover = folderview_hc2;
        folderview_button_pressed = folderview_hc;
        button = withValueShift(widget, 21);
        button_hover = button.lighter(112);
        button_pressed = button.darker(112);
        scrollbar_hover = scrollbar.lighter(120);
        text_hc = text.lighter(110);
        text_hc2 = text.lighter(118);
        text_lc = text.darker(115);
        text_lc2 = text.darker(160);
    } else {
        panel_button = withValueShift(folderview_topbar, -30);
        panel_button_hover = withValueShift(folderview_topbar, -45);
        panel_button_pressed = withValueShift(folderview_topbar, -55);
        folderview_hc = withValueShift(folderview, -25);
        folderview_hc2 = withValueShift(folderview, -45);
        folderview_button_hover = folderview_hc;
        folderview_button_pressed = folderview_hc2;
        button = withValueShift(widget, -42);
        button_hover = button.darker(106);
        button_pressed = button.darker(118);
        scrollbar_hover = scrollbar.darker(120);
        text_hc = text.darker(104);
        text_hc2 = text.darker(112);
        text_lc = text.lighter(130);
        text_lc2 = text.lighter(160);
    }
    input_field_focus = accent;
}

namespace ThemePresets {

ThemeColors colors(int preset)
{
    std::array<QColor, 12> base;
    if (preset == 0) {
        // The application palette as the desktop gives it, in its current colour group.
        const QPalette palette;
        const QColor window = palette.color(QPalette::Window);
        const QColor highlight = palette.color(QPalette::Highlight);
        base[2] = palette.color(QPalette::Text);
        base[3] = base[2];
        base[4] = window;
        base[5] = window;
        base[6] = highlight;
        base[7] = palette.color(QPalette::Base);
        base[8] = window;
        // The scrollbar is the highlight dulled: saturation down 20 and value down 35, each kept
        // in 0..240; e.g. a highlight value of 200 gives 165.
        base[9] = QColor::fromHsv(highlight.hsvHue(), std::clamp(highlight.hsvSaturation() - 20, 0, 240),
                                  std::clamp(highlight.value() - 35, 0, 240));
        // background, background_fullscreen, overlay_text and overlay stay invalid.
        return themeColorsFromBase(base);
    }

    // Each row holds the twelve base colours in table order, for presets 1 to 4.
    static const char *const sets[4][12] = {
        {"#1a1a1a", "#1a1a1a", "#353535", "#55585c", "#ffffff", "#c3c3c3", "#719ccd", "#f2f2f2", "#ffffff",
         "#aaaaaa", "#d2d2d2", "#1a1a1a"},
        {"#000000", "#000000", "#b0b0b0", "#999999", "#080808", "#181818", "#3a3a3a", "#111111", "#111111",
         "#222222", "#666666", "#000000"},
        {"#1a1a1a", "#1a1a1a", "#b4b4b4", "#a8a8a8", "#252525", "#272727", "#3f6491", "#262626", "#373737",
         "#4b4b4b", "#d2d2d2", "#1a1a1a"},
        {"#18191a", "#18191a", "#cdd2d7", "#babec3", "#232629", "#26292d", "#336ca5", "#232629", "#31363b",
         "#42484f", "#d2d2d2", "#1a1a1a"},
    };
    // Any other number, negative or above 5, leaves all twelve base colours as
    // default-constructed, invalid QColor values.
    if (preset >= 1 && preset <= 5) {
        // Preset 5 repeats preset 2.
        const int row = preset == 5 ? 1 : preset - 1;
        for (size_t i = 0; i < base.size(); ++i)
            base[i] = QColor(QLatin1String(sets[row][i]));
    }
    return themeColorsFromBase(base);
}

} // namespace ThemePresets
