#pragma once
// Telling whether a process that left a mark on the disk still runs. A
// process number alone is reused by the system after a while, so a process
// is named by its number and the moment it started; and since a folder may
// be shared by several machines, each with its own numbers, by its machine.
#include <cstdint>
#include <string>

namespace runtime {

struct ProcessStamp {
    std::int32_t pid = 0;
    // When the process started, in clock ticks since the machine started.
    std::int64_t start = 0;
    // The name of the machine the process runs on; empty for a stamp
    // written before machines were named, taken as one of this machine.
    std::string host = {};
};

// Whether the process of a stamp runs. Only a process of this machine can
// be looked at: of another machine's nothing can be told from here.
enum class Running { yes, no, unknown };

// The stamp of the running program.
ProcessStamp thisprocess();
// True when the stamp names a process of this machine.
bool onthismachine(const ProcessStamp &stamp);
// yes while the process of the stamp runs; no once it has ended, even when
// a later process took its number; unknown for a process of another
// machine.
Running running(const ProcessStamp &stamp);

} // namespace runtime
