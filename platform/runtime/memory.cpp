// The budget of a new table: what the machine reports as available, unless a
// test lowered it.
#include "platform/runtime/memory.h"

#include <unistd.h>

namespace runtime {

std::uint64_t memorybudget()
{
    if (memory.budget != 0)
        return memory.budget;
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pagesize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pagesize <= 0)
        return 0;
    return std::uint64_t(pages) * std::uint64_t(pagesize);
}

bool fitsmemory(std::uint64_t bytes)
{
    return bytes <= memorybudget();
}

} // namespace runtime
