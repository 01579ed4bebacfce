#pragma once

// Whether a compositing manager draws the screen. Translucent windows show only with one: on a
// plain X11 desktop (a window manager without compositor) a window with an alpha channel may not
// appear at all, so such windows are drawn opaque there.
//
// On X11 a compositor owns the selection _NET_WM_CM_S<screen> of the program's screen; the
// answer is asked of the X server at each call. Other platforms (Wayland, offscreen) always
// compose. Call it on the GUI thread once the application object exists.
bool compositorRunning();
