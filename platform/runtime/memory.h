#pragma once
// The memory a program may still ask for a new table. A table that would not
// fit is refused before it is made: the system never relies on catching an
// allocation failure, which on this platform may come late or not at all.
#include <cstdint>

namespace runtime {

struct MemoryState {
    // The budget in bytes when a test lowered it; 0 leaves it to the machine.
    std::uint64_t budget = 0;
};

inline MemoryState memory;

// The bytes a new table may take: the budget a test set, or else the
// physical memory the machine reports as available now.
std::uint64_t memorybudget();
// True when a table of that many bytes fits the budget.
bool fitsmemory(std::uint64_t bytes);

} // namespace runtime
