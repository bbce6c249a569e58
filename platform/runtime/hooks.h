#pragma once
// The mark of a hook that may stay at its default in the running program:
// a links struct lists such hooks, each with its reason, in its static
// member `optional`; every other hook is given its provider's routine by
// app/wiring.cpp, which tests/app checks.
namespace runtime {

struct OptionalHook {
    const char *name;
    const char *reason;
};

} // namespace runtime
