#pragma once

#include <QColor>

#include <array>

// The colour scheme: twelve base colours (group "Colors" of the colours file, or the desktop
// palette) and sixteen colours derived from them. Painters read single colours from it and the
// application style sheet is filled from it. A default-constructed record holds invalid colours.
struct ThemeColors {
    ThemeColors() = default;
    // Copies the base colours and derives the others; which rules apply depends on whether
    // `widget` makes the scheme dark or light.
    ThemeColors(const QColor &background, const QColor &background_fullscreen, const QColor &text,
                const QColor &icons, const QColor &widget, const QColor &widget_border, const QColor &accent,
                const QColor &folderview, const QColor &folderview_topbar, const QColor &scrollbar,
                const QColor &overlay_text, const QColor &overlay);

    // A scheme is dark when the HSV value of its widget colour is at most 0.45.
    static bool isDarkColor(const QColor &widget);

    QColor background;
    QColor background_fullscreen;
    QColor text;
    QColor icons;
    QColor widget;
    QColor widget_border;
    QColor accent;
    QColor folderview;
    QColor folderview_topbar;
    QColor scrollbar;
    QColor scrollbar_hover;
    QColor overlay_text;
    QColor overlay;
    QColor text_hc2;
    QColor text_hc;
    QColor text_lc;
    QColor text_lc2;
    QColor button;
    QColor button_hover;
    QColor button_pressed;
    QColor panel_button;
    QColor panel_button_hover;
    QColor panel_button_pressed;
    QColor folderview_hc;
    QColor folderview_hc2;
    QColor folderview_button_hover;
    QColor folderview_button_pressed;
    QColor input_field_focus;
};

// One base colour as the colours file stores it: its key, its default name and its field.
struct ThemeBaseColor {
    const char *key;
    const char *defaultName;
    QColor ThemeColors::*field;
};

// The twelve base colours in the order the colours file lists them.
const std::array<ThemeBaseColor, 12> &themeBaseColors();

// Builds a record from twelve base colours given in the order of themeBaseColors().
ThemeColors themeColorsFromBase(const std::array<QColor, 12> &base);

// The built-in base-colour sets. Preset 0 follows the desktop palette; presets 1 to 5 are
// fixed sets; any other number gives twelve invalid base colours.
namespace ThemePresets {
ThemeColors colors(int preset);
} // namespace ThemePresets
