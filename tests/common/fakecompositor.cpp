#include "common/fakecompositor.h"

#include <xcb/xcb.h>

#include <cstdlib>

FakeCompositor::FakeCompositor()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return;
    const xcb_window_t window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(name.size()), name.constData()), nullptr);
    if (!atom)
        return;
    const xcb_atom_t selection = atom->atom;
    m_selection = selection;
    std::free(atom);
    xcb_set_selection_owner(m_connection, window, selection, XCB_CURRENT_TIME);
    // The owner asked back: the server has taken the request before any other client asks.
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, selection), nullptr);
    m_owns = owner && owner->owner == window;
    std::free(owner);
}

FakeCompositor::~FakeCompositor()
{
    release();
}

void FakeCompositor::release()
{
    // Closing the connection would end the ownership too, but only once the server comes to the
    // closed connection, which may be after it has answered another client: the ownership is
    // given up first, and the answer to a question after it says the server has done so.
    if (m_connection && m_owns) {
        xcb_set_selection_owner(m_connection, XCB_NONE, m_selection, XCB_CURRENT_TIME);
        std::free(xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_selection),
                                                nullptr));
    }
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_owns = false;
}
