// The elapsed-time text of the long computations' closing boxes: whole
// seconds only, minutes and seconds on two digits, hours as many as they are.
#include "plot/content/elapsed.h"

#include <gtest/gtest.h>

namespace {

TEST(ElapsedText, HoursMinutesAndSecondsOfTheMilliseconds)
{
    const struct {
        qint64 ms;
        const char *text;
    } rows[] = {
        {0, "0:00:00"},        {999, "0:00:00"},           {1000, "0:00:01"},
        {59999, "0:00:59"},    {60000, "0:01:00"},         {3599999, "0:59:59"},
        {3600000, "1:00:00"},  {(36LL * 3600 + 61) * 1000, "36:01:01"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.ms);
        EXPECT_EQ(plot::content::elapsedtext(row.ms), QString::fromLatin1(row.text));
    }
}

} // namespace
