#pragma once
// Yielding to the message queue and the clocks of the runtime and kernel.
#include <cstdint>
#include <functional>

namespace runtime {

// Lets pending events (paints, clicks, timers) run, as a wait loop of the
// system expects; returns 0. Does nothing without an application object.
// The events run inside the program's work: a script does not read the
// windows meanwhile (waitingForUser is false).
int DoEvents();

// The same inside a loop that waits for the user (the end of a modeless
// plot, a preview window): the windows are as the program left them.
int WaitEvents();

// Waits for the user until done() is true: the events run as they come, and
// between them the program sleeps in the event loop, taking no processor
// time (done() is asked after each turn of the loop, so whatever makes it
// true must come as an event: a click, a window closed, a timer).
void WaitUntil(const std::function<bool()> &done);

// Milliseconds since DoEvents or WaitEvents last let the events run (since
// the first call when they never ran): a long pass made of short loops,
// each pacing its own events, goes on from where the one before left off.
std::int64_t millisSinceEvents();

// Marks, for its lifetime, an event loop in which the program waits for the
// user: a modal window's, a box shown while a script acts on it. end() says
// the loop was told to stop: from then on the program is about to go on.
class UserWait {
public:
    UserWait();
    ~UserWait();
    UserWait(const UserWait &) = delete;
    UserWait &operator=(const UserWait &) = delete;
    void end() { ending_ = true; }

private:
    friend int DoEvents();
    friend bool waitingForUser();
    friend bool waitEnding();
// True when the innermost loop is a wait that was told to end: the program
// goes on as soon as it returns.
bool waitEnding();
    // DoEvents marks its events as the program's work.
    explicit UserWait(bool work);
    bool work_ = false;
    bool ending_ = false;
    UserWait *outer_;
};

// True when no event loop of the program runs (the application's own loop
// waits for the user), or when the innermost one is a wait that was not
// told to end: what the windows show then stays as it is until the user acts.
bool waitingForUser();
// True when the innermost loop is a wait that was told to end: the program
// goes on as soon as it returns.
bool waitEnding();

// Milliseconds since the machine started, wrapping like the kernel's 32-bit
// counter (the system declares it as a signed Long, so it turns negative
// after 24.8 days); callers take differences.
std::int32_t GetTickCount();

// Blocks the calling thread for the given milliseconds.
void Sleep(std::int32_t milliseconds);

// Seconds since local midnight, with fractions, in single precision.
float Timer();

// The local date and time as a day count from 30 December 1899 with the time
// of day as fraction (the platform's date value); Date without the time.
// Format takes these values with date and time patterns.
double Now();
double Date();

} // namespace runtime
