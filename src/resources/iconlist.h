#pragma once

// Every picture that the program loads from its compiled-in resources, with its size in
// device-independent pixels. A raster picture exists under its path and, at twice the size, under
// the path with "@2x" inserted before the one "." (icon widgets load that twin on high-density
// screens). Code that names a resource picture uses a path from this list; the resources test
// holds the list and the compiled-in resources to each other.
namespace IconList {

enum class Kind {
    Glyph,    // white on transparent: only the alpha counts, the program tints it
    Picture,  // drawn in its own colours (style-sheet images, application and update icons)
    Scalable, // vector picture, drawn at whatever size the caller needs
};

struct Entry {
    const char *path;
    int size;
    Kind kind;
};

inline constexpr Entry entries[] = {
    // Context menu rows.
    {":/res/icons/common/menuitem/rotate-left16.png", 16, Kind::Glyph},
    {":/res/icons/common/menuitem/rotate-right16.png", 16, Kind::Glyph},
    {":/res/icons/common/menuitem/flip-h16.png", 16, Kind::Glyph},
    {":/res/icons/common/menuitem/flip-v16.png", 16, Kind::Glyph},
    {":/res/icons/common/menuitem/image-crop16.png", 16, Kind::Glyph},
    {":/res/icons/common/menuitem/resize16.png", 16, Kind::Glyph},
    {":/res/icons/common/menuitem/trash16.png", 16, Kind::Glyph},
    {":/res/icons/common/menuitem/open16.png", 16, Kind::Glyph},
    {":/res/icons/common/menuitem/folderview16.png", 16, Kind::Glyph},
    {":/res/icons/common/menuitem/folder16.png", 16, Kind::Glyph},
    {":/res/icons/common/menuitem/settings16.png", 16, Kind::Glyph},

    // Panel buttons of the document view and the folder page, overlay close buttons.
    {":/res/icons/common/buttons/panel/image-crop18.png", 18, Kind::Glyph},
    {":/res/icons/common/buttons/panel/info20.png", 20, Kind::Glyph},
    {":/res/icons/common/buttons/panel/folderview20.png", 20, Kind::Glyph},
    {":/res/icons/common/buttons/panel/left48.png", 48, Kind::Glyph},
    {":/res/icons/common/buttons/panel/right48.png", 48, Kind::Glyph},
    {":/res/icons/common/buttons/panel/close16.png", 16, Kind::Glyph},
    {":/res/icons/common/buttons/panel/folder16.png", 16, Kind::Glyph},
    {":/res/icons/common/buttons/panel/up16.png", 16, Kind::Glyph},
    {":/res/icons/common/buttons/panel/refresh16.png", 16, Kind::Glyph},
    {":/res/icons/common/buttons/panel/compare16.png", 16, Kind::Glyph},
    {":/res/icons/common/buttons/panel/slideshow16.png", 16, Kind::Glyph},
    {":/res/icons/common/buttons/contextmenu/fit-window18.png", 18, Kind::Glyph},
    {":/res/icons/common/buttons/contextmenu/zoom-original18.png", 18, Kind::Glyph},

    // Places panel buttons and bookmark rows.
    {":/res/icons/common/buttons/panel-small/add-new12.png", 12, Kind::Glyph},
    {":/res/icons/common/buttons/panel-small/home12.png", 12, Kind::Glyph},
    {":/res/icons/common/buttons/panel-small/remove12.png", 12, Kind::Glyph},

    // Video control bar.
    {":/res/icons/common/buttons/videocontrols/play24.png", 24, Kind::Glyph},
    {":/res/icons/common/buttons/videocontrols/pause24.png", 24, Kind::Glyph},
    {":/res/icons/common/buttons/videocontrols/skip-backwards24.png", 24, Kind::Glyph},
    {":/res/icons/common/buttons/videocontrols/skip-forward24.png", 24, Kind::Glyph},
    {":/res/icons/common/buttons/videocontrols/mute-on24.png", 24, Kind::Glyph},
    {":/res/icons/common/buttons/videocontrols/mute-off24.png", 24, Kind::Glyph},

    // Floating messages and overlay headers.
    {":/res/icons/common/notifications/dir_start20.png", 20, Kind::Glyph},
    {":/res/icons/common/notifications/dir_end20.png", 20, Kind::Glyph},
    {":/res/icons/common/notifications/success16.png", 16, Kind::Glyph},
    {":/res/icons/common/overlay/edit16.png", 16, Kind::Glyph},
    {":/res/icons/common/overlay/close-dim16.png", 16, Kind::Glyph},

    // Thumbnail placeholders, the combo-box arrow, the folder and locked-PDF thumbnails.
    {":/res/icons/common/other/loading72.png", 72, Kind::Glyph},
    {":/res/icons/common/other/loading-error72.png", 72, Kind::Glyph},
    {":/res/icons/common/other/dropDownArrow.png", 12, Kind::Glyph},
    {":/res/icons/common/other/pdf_lock.png", 256, Kind::Picture},
    {":/res/icons/common/other/folder32-scalable.svg", 32, Kind::Scalable},

    // Images of the style sheet (its icon theme is always "light").
    {":/res/icons/light/other/collapsed.png", 16, Kind::Picture},
    {":/res/icons/light/other/expanded.png", 16, Kind::Picture},
    {":/res/icons/common/qss/checkbox-unchecked.png", 16, Kind::Picture},
    {":/res/icons/common/qss/checkbox-checked.png", 16, Kind::Picture},
    {":/res/icons/common/qss/checkbox-unchecked-disabled.png", 16, Kind::Picture},
    {":/res/icons/common/qss/checkbox-checked-disabled.png", 16, Kind::Picture},
    {":/res/icons/common/qss/checkbox-unchecked-hover.png", 16, Kind::Picture},
    {":/res/icons/common/qss/checkbox-checked-hover.png", 16, Kind::Picture},

    // The application icon of the About box and the update checker's download window.
    {":/res/icons/common/app/app192.png", 192, Kind::Picture},
    {":/icons/update.png", 96, Kind::Picture},
};

} // namespace IconList
