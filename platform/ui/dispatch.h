// The one door through which every event handler of a form or control runs.
// A handler that lets a run-time error (or any other exception) escape would
// otherwise unwind through Qt's event delivery, which Qt does not allow; the
// door catches it and reports it through a hook that a higher layer sets to
// the system's own error box.
#pragma once

#include "platform/runtime/vberror.h"

#include <functional>
#include <utility>

namespace ui {

using UnhandledErrorHook = std::function<void(const runtime::vberror &)>;

// Replaces the reporter of escaped errors; an empty hook restores the
// default, the platform's message box with the error text.
void setUnhandledError(UnhandledErrorHook hook);

// Runs handler, reporting whatever it throws. Returns false when it threw.
bool dispatchEvent(const std::function<void()> &handler);

// Calls an event member (an empty std::function is an unhandled event).
template <class Handler, class... Args>
void fire(const Handler &handler, Args &&...args)
{
    if (handler)
        dispatchEvent([&] { handler(std::forward<Args>(args)...); });
}

} // namespace ui
