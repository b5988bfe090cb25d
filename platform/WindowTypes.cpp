/*
 * Rewrites a native window's type list over Qt's own xcb connection. The atoms are looked up
 * first, then the present list is read, and the new one replaces it whole, so Qt's types remain as
 * later choices.
 */
#include "WindowTypes.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace velimora {

namespace {

// Waits for the server's answer. The 0 lets the server create an unknown name, so XCB_ATOM_NONE
// signals a failed request.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

void askForNoMinimizeBox(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers as X11 too, without a connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.isWindow())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t typeProperty = atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t toolbar = atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    if (typeProperty == XCB_ATOM_NONE || toolbar == XCB_ATOM_NONE)
        return;

    std::vector<xcb_atom_t> types{toolbar};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> current(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, typeProperty, XCB_ATOM_ATOM, 0, 32),
            nullptr),
        &std::free);
    // A window without the property reports format 0; the toolbar type then stands alone.
    if (current && current->format == 32) {
        const auto* given = static_cast<const xcb_atom_t*>(xcb_get_property_value(current.get()));
        // The length is in bytes: 8 bytes hold 2 atoms. Skipping the toolbar type keeps a repeated
        // call from listing it twice.
        for (int i = 0; i < xcb_get_property_value_length(current.get()) / 4; ++i)
            if (given[i] != toolbar)
                types.push_back(given[i]);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, typeProperty, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(types.size()), types.data());
    // xcb only queues the change; the flush sends it.
    xcb_flush(connection);
}

} // namespace velimora
