#pragma once

class QWidget;

// Gives a window of its own (a popup, a toast) a see-through background where a compositor draws
// the screen, so that its rounded or shaped edges show what lies behind. Without a compositor a
// window with an alpha channel may not appear at all: there it is drawn opaque, on its palette's
// window colour. Call it before the window is first shown, when its surface is made.
void setTranslucentWhereComposited(QWidget *window);
