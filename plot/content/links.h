#pragma once
// What the plot content uses of the subsystems built after it. app/wiring.cpp
// fills these once those subsystems are in; each default is the plain form,
// and contentlinks = {} restores them.
#include <functional>

namespace plot::content {

struct ContentLinks {
};

inline ContentLinks contentlinks;

} // namespace plot::content
