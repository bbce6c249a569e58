#pragma once
// What the data editing programs use of the subsystems built after them.
// app/wiring.cpp fills the hooks at start; every hook starts with a working
// default, so callers call without testing and links = {} restores them.
#include <functional>

namespace editing {

struct EditingLinks {
    // --- not built yet: the consistency check ---------------------------------
    // The consistency check of the open data set, offered at the end of the
    // add-data program.
    std::function<void()> progdetect = [] {};

    // --- not built yet: the listing -------------------------------------------
    // The listing of the 25 comment texts, page by page with its waits;
    // nothing is listed until the listing subsystem answers it.
    std::function<void()> listcomments = [] {};
};

inline EditingLinks links;

} // namespace editing
