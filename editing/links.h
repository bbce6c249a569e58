#pragma once
// What the editors of the modification program use of later subsystems:
// the listing subsystem fills these hooks at start; each has a working
// default, and links = {} restores them.
#include <functional>

namespace editing {

struct EditingLinks {
    // The listing of the 25 comment texts, page by page with its waits;
    // nothing is listed until the listing subsystem answers it.
    std::function<void()> listcomments = [] {};
};

inline EditingLinks links;

} // namespace editing
