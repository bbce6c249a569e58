/*
 * Runs the event, sleep and clock functions against the real clock, so the checks allow a range
 * where an exact value would depend on timing.
 */
#include "platform/runtime/events.h"
#include "platform/runtime/format.h"

#include "helpers.h"

#include <QDate>
#include <QTimer>

#include <gtest/gtest.h>

using namespace runtime;

namespace {

TEST(Events, DoEventsRunsQueuedWork)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    // The limit makes a timer that is not delivered fail the test instead of hanging it.
    for (int i = 0; i < 100 && !ran; ++i)
        DoEvents();
    EXPECT_TRUE(ran);
}

TEST(Events, SleepAdvancesTheTickCount)
{
    const std::int32_t before = GetTickCount();
    Sleep(30);
    // The difference is taken in 32 bits, as the system's code takes it.
    const std::int32_t elapsed = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(GetTickCount()) - static_cast<std::uint32_t>(before));
    EXPECT_GE(elapsed, 29);
}

TEST(Events, ClocksAgreeWithTheCalendar)
{
    const float seconds = Timer();
    EXPECT_GE(seconds, 0.0f);
    EXPECT_LT(seconds, 86400.0f);
    const double today = Date();
    const double now = Now();
    // Dates count in days, with the time of day as the fraction, so the difference stays below 1.
    EXPECT_GE(now - today, 0.0);
    EXPECT_LT(now - today, 1.0);
    EXPECT_EQ(Format(today, "yyyy"), QString::number(QDate::currentDate().year()));
}

} // namespace
