/*
 * Opens libmpv on first use and fills one process-wide table of its functions, then hands that
 * table out. std::call_once makes the opening happen once even with callers on several threads,
 * and its outcome sticks: after a failure, load() answers null every time without trying again.
 * api() returns the table for code that runs only after a successful load().
 */
#include "video/mpvlibrary.h"

#include "platform/sharedlibrary.h"
#include "video/logging.h"

#include <QLibrary>

#include <mutex>

namespace {

// The function table and whether opening and every lookup succeeded; ok stays false when the
// library does not open.
struct Loaded {
    MpvLibrary functions;
    bool ok = false;
};

const char *const consequence = "videos cannot play";

template<typename Function>
bool resolve(QLibrary &library, const char *name, Function &target)
{
    return SharedLibrary::resolve(library, name, target, lcVideo(), consequence);
}

Loaded &loaded()
{
    static Loaded state;
    static std::once_flag once;
    std::call_once(once, [] {
        // Never unloaded: mpv's threads and the render contexts outlive any one player.
        static QLibrary library;
        // Asks for the major part of the client API version the player was built against.
        if (!SharedLibrary::open(library, "mpv", MPV_CLIENT_API_VERSION >> 16, lcVideo(),
                                 consequence))
            return;
        MpvLibrary &f = state.functions;
        // The && chain stops at the first missing function, leaving ok false and the later
        // pointers null.
        state.ok = resolve(library, "mpv_create", f.mpv_create)
                   && resolve(library, "mpv_initialize", f.mpv_initialize)
                   && resolve(library, "mpv_terminate_destroy", f.mpv_terminate_destroy)
                   && resolve(library, "mpv_set_option_string", f.mpv_set_option_string)
                   && resolve(library, "mpv_observe_property", f.mpv_observe_property)
                   && resolve(library, "mpv_request_log_messages", f.mpv_request_log_messages)
                   && resolve(library, "mpv_set_wakeup_callback", f.mpv_set_wakeup_callback)
                   && resolve(library, "mpv_wait_event", f.mpv_wait_event)
                   && resolve(library, "mpv_error_string", f.mpv_error_string)
                   && resolve(library, "mpv_command_node", f.mpv_command_node)
                   && resolve(library, "mpv_set_property", f.mpv_set_property)
                   && resolve(library, "mpv_get_property", f.mpv_get_property)
                   && resolve(library, "mpv_free_node_contents", f.mpv_free_node_contents)
                   && resolve(library, "mpv_render_context_create", f.mpv_render_context_create)
                   && resolve(library, "mpv_render_context_free", f.mpv_render_context_free)
                   && resolve(library, "mpv_render_context_render", f.mpv_render_context_render)
                   && resolve(library, "mpv_render_context_set_update_callback",
                              f.mpv_render_context_set_update_callback)
                   && resolve(library, "mpv_render_context_update", f.mpv_render_context_update);
    });
    return state;
}

} // namespace

const MpvLibrary *MpvLibrary::load()
{
    Loaded &state = loaded();
    return state.ok ? &state.functions : nullptr;
}

const MpvLibrary &MpvLibrary::api()
{
    Loaded &state = loaded();
    // Checks, in debug builds, the precondition that loading succeeded.
    Q_ASSERT(state.ok);
    return state.functions;
}
