/*
 * Lets pending events run and tells whether the program is working or waiting for its user. Each
 * UserWait links to the one before it, so innermost is the top of a stack kept in the objects
 * themselves; DoEvents pushes a work entry, WaitEvents and WaitUntil push waits, and the two
 * queries look at the top alone. Each run of the events restarts one shared clock, which
 * millisSinceEvents reads.
 */
#include "platform/runtime/events.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <chrono>
#include <thread>

namespace runtime {

namespace {

double dayNumber(const QDate &date)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

// The innermost loop that runs, or nullptr in the application's own loop.
UserWait *innermost = nullptr;

// Started at the first look, restarted whenever the events have run.
QElapsedTimer &sinceEvents()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

void runEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Restarted after the events, so the time their handlers took is not counted.
    sinceEvents().start();
}

} // namespace

UserWait::UserWait() : UserWait(false) {}

UserWait::UserWait(bool work) : work_(work), outer_(innermost)
{
    innermost = this;
}

UserWait::~UserWait()
{
    // Holds only when the objects end in reverse order of their making, as locals do.
    innermost = outer_;
}

bool waitingForUser()
{
    return !innermost || (!innermost->work_ && !innermost->ending_);
}

bool waitEnding()
{
    return innermost && !innermost->work_ && innermost->ending_;
}

int DoEvents()
{
    const UserWait work(true);
    runEvents();
    return 0;
}

int WaitEvents()
{
    const UserWait wait;
    runEvents();
    return 0;
}

void WaitUntil(const std::function<bool()> &done)
{
    const UserWait wait;
    // Asked before the first turn, so a condition already met returns without running any event.
    while (!done()) {
        if (!QCoreApplication::instance()) {
            // Nothing can come to end the wait; the caller's condition is
            // asked again now and then.
            Sleep(1);
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        sinceEvents().start();
    }
}

std::int64_t millisSinceEvents()
{
    return sinceEvents().elapsed();
}

std::int32_t GetTickCount()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Reduced modulo 2^32 first, so 2147483648 ms becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

void Sleep(std::int32_t milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

float Timer()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

double Now()
{
    // Read once, so that date and time belong to the same moment even around midnight; noon on 1
    // January 1900 gives 2.5.
    const QDateTime now = QDateTime::currentDateTime();
    return dayNumber(now.date()) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

double Date()
{
    return dayNumber(QDate::currentDate());
}

} // namespace runtime
