#pragma once
// Another program of this machine for the tests of sets in use: a child
// process that runs from the helper's making to its end, named by its
// stamp as a program names itself in an in-use marker.
#include "platform/runtime/process.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testenv {

class OtherProgram {
public:
    OtherProgram()
    {
        int ready[2];
        int hold[2];
        if (::pipe(ready) != 0 || ::pipe(hold) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const std::int64_t start = runtime::thisprocess().start;
            (void)!::write(ready[1], &start, sizeof start);
            ::close(hold[1]);
            char c = 0;
            (void)!::read(hold[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        hold_ = hold[1];
        stamp_ = runtime::thisprocess();
        stamp_.pid = std::int32_t(pid_);
        if (::read(ready[0], &stamp_.start, sizeof stamp_.start) != ssize_t(sizeof stamp_.start))
            stamp_.pid = 0;
        ::close(ready[0]);
    }
    ~OtherProgram()
    {
        ::close(hold_);
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;
    const runtime::ProcessStamp &stamp() const { return stamp_; }

private:
    pid_t pid_ = -1;
    int hold_ = -1;
    runtime::ProcessStamp stamp_;
};

} // namespace testenv
