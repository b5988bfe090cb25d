#pragma once

#include "ErrorBox.h"

#include <concepts>
#include <exception>
#include <type_traits>
#include <utility>

namespace velimora {

// Runs one event handler. An error that ends it is shown in the error box and
// goes no further, so no exception ever unwinds through Qt's frames. Every
// function of ours that Qt calls for an event runs its body this way: each
// event override and event filter, and each slot connected to a signal.
template <class F> void guarded(F&& handler) noexcept {
    std::exception_ptr error;
    try {
        std::forward<F>(handler)();
    } catch (...) {
        error = std::current_exception();
    }
    // Shown outside the catch block: the box runs a nested event loop.
    if (error)
        showErrorBoxFor(error);
}

// As above, for a handler that answers Qt, such as an event filter: its answer,
// or `failed` once the error is shown.
//   return guarded([&] { return filterKey(event); }, false);
template <class F, class T> T guarded(F&& handler, T failed) noexcept {
    T answer = failed;
    guarded([&] { answer = std::forward<F>(handler)(); });
    return answer;
}

// A guarded slot for connect(), forwarding the signal's arguments to the handler:
//   connect(button, &QPushButton::clicked, this, guard(this, &OptionsDialog::apply));
// The receiver doubles as the connection's context, so the slot dies with it.
template <class Receiver, class Owner, class... Args>
requires std::derived_from<Receiver, Owner>
auto guard(Receiver* receiver, void (Owner::*handler)(Args...)) {
    return [receiver, handler](Args... args) noexcept {
        guarded([&] { (receiver->*handler)(std::forward<Args>(args)...); });
    };
}

// The body of main(): start-up and the message loop run guarded. An error
// that escapes them is shown in the box and the program ends with exit code 0.
// The application object must exist before, or the box has nothing to show on.
template <class F> int guardedStartup(F&& startup) noexcept {
    int exitCode = 0;
    guarded([&] {
        if constexpr (std::is_void_v<std::invoke_result_t<F>>)
            std::forward<F>(startup)();
        else
            exitCode = std::forward<F>(startup)();
    });
    return exitCode;
}

} // namespace velimora
