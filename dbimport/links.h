#pragma once
// What the routing layer uses of the criteria form Feuille4, which the forms
// of the import build after this library: its record-position update and
// record display around every move, the lock of its buttons and the reset
// of its pictures. app/wiring.cpp fills the hooks; every hook starts with a
// working default, so the layer also works without the form, callers call
// without testing and `links = {}` restores the defaults.
#include <functional>
#include "platform/runtime/hooks.h"

namespace dbimport {

namespace plain {
// recpos by the move's reason: 12 first, 13 next (not above the record
// count), 14 previous (not below 1), 15 last, 8 none; other reasons keep it.
void setrecpos(int reason);
} // namespace plain

struct CriteriaFormLinks {
    static constexpr runtime::OptionalHook optional[] = {
        {"resetimages", "the drawing layer keeps no set-up record of the form's pictures, so nothing is to be reset"},
    };

    // Before a move: the record number the form shows.
    std::function<void(int reason)> setrecpos = plain::setrecpos;
    // After a move: the current record's field, value and number, or the
    // end of file.
    std::function<void()> showrecpos = [] {};
    // Disables the browsing, key, criteria, selection and sort buttons.
    std::function<void()> lockbuttons = [] {};
    // Marks the form's three pictures as not yet set up.
    std::function<void()> resetimages = [] {};
};

inline CriteriaFormLinks links;

} // namespace dbimport
