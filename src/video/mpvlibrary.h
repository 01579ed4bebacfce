#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

// libmpv, opened on the first video rather than linked: it brings close to a hundred libraries
// of its own (audio outputs, filters, scripting, Vulkan), and loading them at every start cost
// more than the rest of the window together. The functions the player uses are looked up once.
struct MpvLibrary {
    decltype(&::mpv_create) mpv_create = nullptr;
    decltype(&::mpv_initialize) mpv_initialize = nullptr;
    decltype(&::mpv_terminate_destroy) mpv_terminate_destroy = nullptr;
    decltype(&::mpv_set_option_string) mpv_set_option_string = nullptr;
    decltype(&::mpv_observe_property) mpv_observe_property = nullptr;
    decltype(&::mpv_request_log_messages) mpv_request_log_messages = nullptr;
    decltype(&::mpv_set_wakeup_callback) mpv_set_wakeup_callback = nullptr;
    decltype(&::mpv_wait_event) mpv_wait_event = nullptr;
    decltype(&::mpv_error_string) mpv_error_string = nullptr;
    decltype(&::mpv_command_node) mpv_command_node = nullptr;
    decltype(&::mpv_set_property) mpv_set_property = nullptr;
    decltype(&::mpv_get_property) mpv_get_property = nullptr;
    decltype(&::mpv_free_node_contents) mpv_free_node_contents = nullptr;
    decltype(&::mpv_render_context_create) mpv_render_context_create = nullptr;
    decltype(&::mpv_render_context_free) mpv_render_context_free = nullptr;
    decltype(&::mpv_render_context_render) mpv_render_context_render = nullptr;
    decltype(&::mpv_render_context_set_update_callback) mpv_render_context_set_update_callback
        = nullptr;
    decltype(&::mpv_render_context_update) mpv_render_context_update = nullptr;

    // Opens the library on the first call; null when it or one of its functions is missing
    // (warned once), and then every later call answers null at once.
    static const MpvLibrary *load();
    // The loaded library; only for code that runs after load() succeeded (a player exists).
    static const MpvLibrary &api();
};
