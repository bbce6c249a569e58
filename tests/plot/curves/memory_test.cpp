// The block rule, the allocation of the point tables, its failure, and the
// memory they take.
#include "tests/plot/curves/curvesfixture.h"

namespace curvestest {
namespace {

using plot::curves::BlockPoints;

TEST(BlockRule, BlocksAndBlockSizeOfTheLongestCurve)
{
    const struct {
        const char *name;
        std::int32_t maxstored;
        std::int16_t nblocks;
        std::int32_t blockdim;
    } rows[] = {
        {"all curves empty", 0, 1, 0},
        {"one point", 1, 1, 1},
        {"one full block", 32766, 1, 32766},
        {"one point more", 32767, 2, 32766},
        {"70000 points", 70000, 3, 32766},
        {"three full blocks", 3 * 32766, 3, 32766},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        std::int16_t nblocks = 0;
        std::int32_t blockdim = 0;
        plot::curves::blockrule(row.maxstored, nblocks, blockdim);
        EXPECT_EQ(nblocks, row.nblocks);
        EXPECT_EQ(blockdim, row.blockdim);
    }
}

TEST(BlockRule, PlaceOfARunningPoint)
{
    const struct {
        std::int32_t k;
        std::int16_t block;
        std::int32_t offset;
    } rows[] = {{1, 1, 1}, {32766, 1, 32766}, {32767, 2, 1}, {65532, 2, 32766}, {65533, 3, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.k);
        std::int16_t block = 0;
        std::int32_t offset = 0;
        plot::curves::pointplace(row.k, block, offset);
        EXPECT_EQ(block, row.block);
        EXPECT_EQ(offset, row.offset);
    }
}

using Allocation = Curves;

TEST_F(Allocation, ThreeCurvesOfDifferentLengthsSizeTheTables)
{
    writeset({ramp(10), ramp(70000), ramp(5)});
    EXPECT_EQ(cv.maxstored, 70000);
    EXPECT_EQ(cv.nblocks, 3);
    EXPECT_EQ(cv.blockdim, 32766);
    EXPECT_EQ(dataset::ds.npointrecs, 70015);
    ASSERT_EQ(plot::curves::allocpoints(cv.nblocks), 1);
    EXPECT_EQ(cv.pointtab.ubound(2), 32766);
    EXPECT_EQ(cv.pointtab.ubound(3), 3);
    EXPECT_EQ(cv.pointtab.ubound(4), 3);
    // Every element reads 0, those of the short curves' unused rows too.
    EXPECT_EQ(float(cv.pointtab(1, 32766, 3, 1)), 0);
    EXPECT_EQ(float(cv.pointtab(2, 4464, 3, 2)), 0);
    EXPECT_EQ(float(cv.pointtab(2, 6, 1, 3)), 0);
    // An element outside the bounds is error 9.
    EXPECT_EQ(testenv::errorOf([] { float(cv.pointtab(1, 32767, 1, 1)); }), 9);
    EXPECT_EQ(testenv::errorOf([] { float(cv.pointtab(1, 1, 1, 4)); }), 9);
}

TEST_F(Allocation, AnElementBeyondACurvesPointsIsMadeWhenWritten)
{
    writeset({ramp(3), ramp(40000)});
    ASSERT_EQ(plot::curves::allocpoints(cv.nblocks), 1);
    cv.pointtab(2, 100, 2, 1) = 7.5f;
    EXPECT_EQ(float(cv.pointtab(2, 100, 2, 1)), 7.5f);
    EXPECT_EQ(float(cv.pointtab(2, 99, 2, 1)), 0);
    // The unused index 0 keeps what is written there as well.
    cv.pointtab(0, 0, 0, 0) = 2;
    EXPECT_EQ(float(cv.pointtab(0, 0, 0, 0)), 2);
}

TEST_F(Allocation, OutOfMemoryShowsItsMessageCancelsAndKeepsNoTable)
{
    writeset({ramp(1000), ramp(1000)});
    ASSERT_EQ(plot::curves::allocpoints(cv.nblocks), 1);
    plot::curves::setpointmemlimit(1000);
    answer("ok");  // message 1309
    EXPECT_EQ(plot::curves::allocpoints(cv.nblocks), 0);
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
    EXPECT_TRUE(cv.pointtab.empty());
    // The walk that follows stops at its first cancel test.
    EXPECT_FALSE(plot::curves::loadpoints());
}

TEST_F(Allocation, MemoryFollowsThePointsNotTheLongestCurve)
{
    std::vector<Curve> curves{ramp(200000)};
    for (int c = 2; c <= 25; ++c)
        curves.push_back(ramp(10));
    answer("ok");  // message 749: too many points for a variation plot
    ASSERT_TRUE(load(curves));
    const std::size_t points = 200000 + 24 * 10;
    // Two singles in pointtab, five sister tables of singles and the sign
    // flags: about 30 bytes a point, far from 25 curves of 200000 points.
    EXPECT_LT(plot::curves::pointbytes(), 32 * points + 25 * 64 * 16);
    EXPECT_LT(plot::curves::pointbytes(), std::size_t(25) * 200000 * 8 / 4);
    EXPECT_EQ(y(200000, 1), 200000);
    EXPECT_EQ(y(10, 25), 10);
}

// A plain plot loads its points into the point table alone: the window,
// paper, stacking and sign tables get their bounds but no memory until a
// pass writes them.
TEST_F(Allocation, LoadedPointsTakeEightBytesAPointAndTheSisterTablesNone)
{
    answer("ok");  // message 749
    ASSERT_TRUE(load({ramp(100000), ramp(50000)}));
    const std::size_t points = 150000;
    EXPECT_LE(plot::curves::pointbytes(), 8 * (points + 2) + 2 * 8 * 8192);
    for (const plot::curves::PointTable *table : {&cv.winptx, &cv.winpty, &cv.paperptx, &cv.paperpty, &cv.stacktop}) {
        EXPECT_FALSE(table->empty()) << "the table has its bounds";
        EXPECT_EQ(table->heldbytes(), 0u);
    }
    EXPECT_EQ(cv.ynegpoint.heldbytes(), 0u);
    EXPECT_EQ(y(100000, 1), 100000);
    EXPECT_EQ(y(50000, 2), 50000);
}

TEST_F(Allocation, XAndYOfACurveLieOneAfterAnother)
{
    answer("ok");  // message 749
    ASSERT_TRUE(load({ramp(5), ramp(40000, 100)}));
    const std::vector<float> &xs = cv.pointtab.run(1, 2);
    const std::vector<float> &ys = cv.pointtab.run(2, 2);
    ASSERT_GE(xs.size(), 40001u);
    for (std::int32_t k : {1, 32766, 32767, 40000}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(xs[std::size_t(k)], x(k, 2));
        EXPECT_EQ(ys[std::size_t(k)], 100 + k);
    }
}

} // namespace
} // namespace curvestest
