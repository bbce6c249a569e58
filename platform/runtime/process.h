#pragma once
// Telling whether a process that left a mark on the disk still runs. A
// process number alone is reused by the system after a while, so a process
// is named by its number and the moment it started.
#include <cstdint>

namespace runtime {

struct ProcessStamp {
    std::int32_t pid = 0;
    // When the process started, in clock ticks since the machine started.
    std::int64_t start = 0;
};

// The stamp of the running program.
ProcessStamp thisprocess();
// True while the process of the stamp runs; false once it has ended, even
// when a later process took its number.
bool stillruns(const ProcessStamp &stamp);

} // namespace runtime
