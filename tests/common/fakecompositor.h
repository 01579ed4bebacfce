#pragma once

#include <QByteArray>

struct xcb_connection_t;

// Plays a compositing manager for the program's screen: from its own connection to the X server
// (as another program would) it takes the selection _NET_WM_CM_S<screen> with a window of its
// own, and gives it up on release() or destruction. Needs an X server ($DISPLAY).
class FakeCompositor
{
public:
    FakeCompositor();
    ~FakeCompositor();
    FakeCompositor(const FakeCompositor &) = delete;
    FakeCompositor &operator=(const FakeCompositor &) = delete;

    // Whether the selection is held (the server confirmed the owner).
    bool owns() const { return m_owns; }
    // Gives the selection up; once it returns, every client finds no owner.
    void release();

private:
    xcb_connection_t *m_connection = nullptr;
    unsigned m_selection = 0; // the selection's atom
    bool m_owns = false;
};
