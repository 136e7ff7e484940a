#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

// libmpv, opened when it is first needed instead of with the program: it
// brings about two hundred libraries of its own (codecs, filters, output
// back ends), and loading them before the program's first line ran longer
// than everything else before the first frame. Every call into the engine
// goes through this table.
//
// The table holds no call that waits for the engine's answer (no
// get_property, no set_property): the players run on the UI thread, and a
// blocking call there stalls the interface for as long as the engine is busy.
// Properties are observed, set and read with the asynchronous calls, whose
// answers come back as events. Only the start and the end of a handle
// (create, initialize, the final stop) wait.
struct Libmpv {
    // The functions, after opening the library on first use; a caller on
    // another thread while it opens waits for it. When it cannot be opened
    // (or lacks a function), the reason is logged and yuklu() is false: the
    // players then report that they cannot start.
    static const Libmpv &al();

    bool yuklu() const { return create != nullptr; }

    // The names stay packed as a list, not one X() per line.
    // clang-format off
#define TOVARIN_LIBMPV_ISLEVLERI(X)                                                                                 \
    X(create) X(initialize) X(terminate_destroy) X(set_option_string) X(error_string) X(request_log_messages)    \
    X(observe_property) X(set_wakeup_callback) X(wait_event) X(command) X(command_async)                        \
    X(get_property_async) X(set_property_async) X(render_context_create)                                         \
    X(render_context_free) X(render_context_set_update_callback) X(render_context_update) X(render_context_render)
    // clang-format on
#define TOVARIN_LIBMPV_ISLEV(ad) decltype(&::mpv_##ad) ad = nullptr;
    TOVARIN_LIBMPV_ISLEVLERI(TOVARIN_LIBMPV_ISLEV)
#undef TOVARIN_LIBMPV_ISLEV
};
