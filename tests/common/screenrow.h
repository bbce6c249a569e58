#pragma once
// The row of a table of expected values that belongs to the screen the
// tests run on, for the layouts that follow the screen's size.
#include "shell/state.h"

#include <cstddef>

namespace testenv {

// The row whose width and height are the screen's as the shell measured
// them; null when the table has no row for this screen.
template <typename Row, std::size_t N>
const Row *rowofscreen(const Row (&rows)[N])
{
    for (const Row &row : rows) {
        if (row.width == shell::shell.scrwidth && row.height == shell::shell.scrheight)
            return &row;
    }
    return nullptr;
}

} // namespace testenv
