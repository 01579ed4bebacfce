/*
 * Builds the process-wide table from action name to the program version that introduced the
 * action. The constructor's call to init fills it once, and nothing changes it afterwards.
 * instance creates the table lazily and never deletes it. contains, version and actionNames answer
 * straight from the map. The action manager asks it which names may be bound or run, and compares
 * these versions to pick built-in bindings added after a given version.
 */
#include "core/actioncatalog.h"

namespace {
ActionCatalog *g_catalog = nullptr;
}

ActionCatalog *ActionCatalog::instance()
{
    // Created on the first call and kept for the life of the process; later calls return the same
    // object.
    if (!g_catalog)
        g_catalog = new ActionCatalog();
    return g_catalog;
}

ActionCatalog::ActionCatalog()
{
    init();
}

void ActionCatalog::init()
{
    // QMap::insert replaces an existing entry, so a name added twice keeps the version of its last
    // call. QVersionNumber compares segment by segment as numbers, so 0.6.85 is newer than 0.6.3.
    const auto add = [this](const char *name, int major, int minor, int micro) {
        m_actions.insert(QString::fromLatin1(name), QVersionNumber(major, minor, micro));
    };
    add("nextImage", 0, 6, 2);
    add("prevImage", 0, 6, 2);
    add("toggleFullscreen", 0, 6, 2);
    add("fitWindow", 0, 6, 2);
    add("fitNormal", 0, 6, 2);
    add("toggleFitMode", 0, 6, 2);
    add("resize", 0, 6, 2);
    add("rotateRight", 0, 6, 2);
    add("rotateLeft", 0, 6, 2);
    add("scrollUp", 0, 6, 2);
    add("scrollDown", 0, 6, 2);
    add("scrollLeft", 0, 6, 2);
    add("scrollRight", 0, 6, 2);
    add("zoomIn", 0, 6, 2);
    add("zoomOut", 0, 6, 2);
    add("zoomInCursor", 0, 6, 2);
    add("zoomOutCursor", 0, 6, 2);
    add("open", 0, 6, 2);
    add("save", 0, 6, 2);
    add("saveAs", 0, 6, 2);
    add("setWallpaper", 0, 6, 2);
    add("crop", 0, 6, 2);
    add("removeFile", 0, 6, 2);
    add("jumpToFirst", 0, 6, 2);
    add("jumpToLast", 0, 6, 2);
    add("openSettings", 0, 6, 2);
    add("closeFullScreenOrBackFolderView", 0, 6, 2);
    add("exit", 0, 6, 2);
    add("flipH", 0, 6, 3);
    add("flipV", 0, 6, 3);
    add("folderView", 0, 6, 85);
    add("pauseVideo", 0, 6, 85);
    add("frameStep", 0, 6, 85);
    add("frameStepBack", 0, 6, 85);
    add("documentView", 0, 6, 88);
    add("toggleFolderView", 0, 6, 88);
    add("moveToTrash", 0, 6, 89);
    add("reloadImage", 0, 7, 80);
    add("copyFileClipboard", 0, 7, 80);
    add("contextMenu", 0, 7, 81);
    add("sortByName", 0, 7, 83);
    add("sortByTime", 0, 7, 83);
    add("sortBySize", 0, 7, 83);
    add("toggleImageInfo", 0, 7, 84);
    add("toggleShuffle", 0, 8, 3);
    add("toggleScalingFilter", 0, 8, 3);
    add("toggleMute", 0, 8, 7);
    add("volumeUp", 0, 8, 7);
    add("volumeDown", 0, 8, 7);
    add("toggleSlideshow", 0, 8, 81);
    add("showInDirectory", 0, 8, 82);
    add("goUp", 0, 9, 2);
    add("discardEdits", 0, 9, 2);
    add("seekVideoForward", 0, 9, 2);
    add("seekVideoBackward", 0, 9, 2);
    add("lockZoom", 0, 9, 2);
    add("lockView", 0, 9, 2);
    add("print", 0, 9, 2);
    // The folder page's Compare button; no key of its own until the user binds one.
    add("compare", 1, 0, 0);
}
