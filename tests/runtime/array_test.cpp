/*
 * Checks that both array types answer to their declared bounds and raise SubscriptOutOfRange
 * outside them, a DynArray without dimensions included.
 */
#include "platform/runtime/array.h"

#include "helpers.h"

#include <gtest/gtest.h>

using namespace runtime;

namespace {

TEST(Array, IndexesByTheDeclaredBounds)
{
    Array<int, 1, 3> records;
    records[1] = 10;
    records[3] = 30;
    EXPECT_EQ(records[1], 10);
    EXPECT_EQ(records[2], 0);
    EXPECT_EQ(records[3], 30);
    EXPECT_EQ(errorOf([&] { records[0]; }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { records[4]; }), err::SubscriptOutOfRange);

    Array<Array<QString, 0, 16>, 0, 25> labels;
    labels[25][16] = "last";
    EXPECT_EQ(labels[25][16], QString("last"));
    // The inner bounds are checked on their own: 25 is a valid row, but 17 lies past the inner
    // limit of 16.
    EXPECT_EQ(errorOf([&] { labels[25][17]; }), err::SubscriptOutOfRange);
}

TEST(DynArray, RedimKeepsOnlyWhatPreserveAsksFor)
{
    DynArray<int> values;
    EXPECT_EQ(errorOf([&] { values.ubound(); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { values[0]; }), err::SubscriptOutOfRange);

    values.redim(0, 2);
    values[0] = 1;
    values[1] = 2;
    values[2] = 3;
    // Preserve keeps elements by index, not by position: going from 0..2 to 1..4, values[1] stays
    // 2, the element at 0 is dropped and the one at 4 starts as zero.
    values.redim(1, 4, true);
    EXPECT_EQ(values.lbound(), 1);
    EXPECT_EQ(values.ubound(), 4);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], 3);
    EXPECT_EQ(values[4], 0);
    EXPECT_EQ(errorOf([&] { values[0]; }), err::SubscriptOutOfRange);

    values.redim(1, 2);
    EXPECT_EQ(values[1], 0) << "without preserve the elements start afresh";
    values.erase();
    EXPECT_EQ(errorOf([&] { values.lbound(); }), err::SubscriptOutOfRange);
}

} // namespace
