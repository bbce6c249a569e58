// The page model of the grid as plain functions: page counts and classes,
// where the titles go, the rows a count needs, widths in twips with their
// 16-bit overflow, the record window of each navigation word and the label
// positions after a sideways scroll.
#include "grid/pages.h"
#include "platform/runtime/vberror.h"

#include <gtest/gtest.h>

using namespace grid;

// The limits follow from a grid of at most 2000 rows whose row 0 holds either the titles or a
// record.
TEST(GridPages, CountsGiveTheirPagesClassesRowsAndOnePageTest)
{
    struct Row {
        std::int32_t n;
        std::int32_t pages;
        const char *cls;
        // One row more than the records, capped at 2000 and never under 2, so an empty set still
        // has a row below its titles.
        std::int32_t rows;
        // Titles in row 0 leave room for 1999 records and a record there makes it 2000, so the two
        // columns differ at 2000 alone.
        bool onepageUnderHeader; // rowzero "n"
        bool onepageFromRow0;    // rowzero "o"
    };
    // The counts stand on both sides of each change. 2000 still gives page 0; above it the page is
    // the whole quotient by 2000, so 3999 gives 1 and 4000 gives 2.
    const Row rows[] = {
        {0, 0, "s1", 2, true, true},        {1500, 0, "s1", 1501, true, true},
        {1999, 0, "s1", 2000, true, true},  {2000, 0, "s2", 2000, false, true},
        {2001, 1, "s3", 2000, false, false}, {3999, 1, "s3", 2000, false, false},
        {4000, 2, "s3", 2000, false, false}, {4001, 2, "s3", 2000, false, false},
        {20000, 10, "s3", 2000, false, false}, {22000, 11, "s3", 2000, false, false},
        {25000, 12, "s3", 2000, false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.n);
        EXPECT_EQ(lastpage(r.n), r.pages);
        EXPECT_EQ(sizeclass(r.n), QString::fromLatin1(r.cls));
        EXPECT_EQ(rowsfor(r.n), r.rows);
        EXPECT_EQ(onepage(r.n, QStringLiteral("n")), r.onepageUnderHeader);
        EXPECT_EQ(onepage(r.n, QStringLiteral("o")), r.onepageFromRow0);
    }
}

TEST(GridPages, OnlyASetSmallerThanAPageAtOpeningKeepsTitlesInRowZero)
{
    // A first half of s1 is enough whatever follows; behind s0 the second half decides, so s0s1
    // passes and s0s2 does not.
    for (const char *pair : {"s0s1", "s1s1", "s1s2", "s1s3"}) {
        SCOPED_TRACE(pair);
        EXPECT_TRUE(titlesinrow(QString::fromLatin1(pair)));
    }
    // s2s1 and s3s1 are refused too: a small class in the second half does not bring the titles
    // back.
    for (const char *pair : {"s0s2", "s0s3", "s2s1", "s2s2", "s2s3", "s3s1", "s3s2", "s3s3"}) {
        SCOPED_TRACE(pair);
        EXPECT_FALSE(titlesinrow(QString::fromLatin1(pair)));
    }
}

TEST(GridPages, WidthsScaleWithTheFontAndOverflowSixteenBits)
{
    struct Row {
        std::int32_t chars;
        std::int16_t font;
        int twips; // -1: overflow
    };
    // The results are chars * font * 12.5, so 3 * 9 gives 337.5, shown as 338. The overflow
    // strikes well before the result itself leaves 16 bits: a product of 327 passes and 328 fails,
    // as 32700 and 32800 would around 32767.
    const Row rows[] = {
        {4, 8, 400}, {5, 10, 625}, {3, 9, 338}, {1, 9, 112}, // 112.5 goes to the even neighbour
        {40, 8, 4000}, {32, 10, 4000}, {40, 9, -1}, {328, 1, -1}, {327, 1, 4088},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 chars at %2").arg(r.chars).arg(r.font).toStdString());
        if (r.twips < 0) {
            try {
                widthtwips(r.chars, r.font);
                // Without this line a call that returns normally would let the overflow rows pass.
                ADD_FAILURE() << "no overflow";
            } catch (const runtime::vberror &e) {
                EXPECT_EQ(e.number(), runtime::err::Overflow);
            }
        } else {
            EXPECT_EQ(widthtwips(r.chars, r.font), r.twips);
        }
    }
    EXPECT_EQ(digitsof(4500), 4);
    EXPECT_EQ(digitsof(0), 1);
}

TEST(GridPages, EachWordShowsItsWindowOfRecords)
{
    struct Row {
        const char *name;
        const char *word;
        std::int32_t count, page, slider, slidermax;
        std::int32_t first, last, row;
        const char *rowzero;
    };
    // Page 0 has two forms: a first display of 4500 puts records 1 to 2000 from row 0, while
    // coming back to it shows 1 to 1999 under the titles. Page 1 starts at 2000 in both cases. The
    // last page is a full window ending at the count, 4500 - 1999 = 2501, and the slider ends its
    // window at 5 * 25000 / 13 = 9615.
    const Row rows[] = {
        {"first display of 1500", "affiche", 1500, 0, 1, 1, 1, 1500, 1, "n"},
        {"first display of 2000", "affiche", 2000, 0, 1, 1, 1, 2000, 0, "o"},
        {"first display of 4500", "affiche", 4500, 0, 1, 1, 1, 2000, 0, "o"},
        {"restore of 4500", "restaure", 4500, 0, 1, 1, 1, 2000, 0, "o"},
        {"next to page 1", "suivant", 4500, 1, 1, 1, 2000, 3999, 0, "o"},
        {"next to page 2, cut", "suivant", 4500, 2, 1, 1, 4000, 4500, 0, "o"},
        {"previous to page 1", "precedt", 4500, 1, 1, 1, 2000, 3999, 0, "o"},
        {"previous to page 0", "precedt", 4500, 0, 1, 1, 1, 1999, 1, "n"},
        {"first page", "premier", 4500, 0, 1, 1, 1, 1999, 1, "n"},
        {"last of 4500", "dernier", 4500, 2, 1, 1, 2501, 4500, 0, "o"},
        {"slider to 5 of 13 on 25000", "sldchange", 25000, 4, 5, 13, 7616, 9615, 0, "o"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const NavWindow w = navwindow(QString::fromLatin1(r.word), r.count, r.page, r.slider, r.slidermax);
        EXPECT_EQ(w.first, r.first);
        EXPECT_EQ(w.last, r.last);
        EXPECT_EQ(w.row, r.row);
        EXPECT_EQ(w.rowzero, QString::fromLatin1(r.rowzero));
    }
    // Page 2 of 4500 holds only 501 records and asks for clearing; the full page 1 does not.
    EXPECT_TRUE(navwindow(QStringLiteral("suivant"), 4500, 2, 1, 1).clearfirst);
    EXPECT_FALSE(navwindow(QStringLiteral("suivant"), 4500, 1, 1, 1).clearfirst);
    EXPECT_TRUE(navwindow(QStringLiteral("precedt"), 4500, 0, 1, 1).blankrow0);
    EXPECT_TRUE(navwindow(QStringLiteral("crit app"), 4500, 0, 1, 1).criteria);
}

TEST(GridPages, LabelsAfterASidewaysScrollFallOnColumnZerosEdge)
{
    // Columns 0..6 of 600, 900, 900, 500, 500, 1, 960 twips, label 1 at 0.
    runtime::Array<std::int32_t, 0, 8> left{};
    const int widths[] = {600, 900, 900, 500, 500, 1, 960};
    left[2] = widths[0];
    for (int k = 3; k <= 8; ++k)
        left[k] = left[k - 1] + widths[k - 2];
    // Columns 1 to 3 scrolled off: LeftCol 4.
    const std::int32_t offset = 900 + 900 + 500;
    const LabelPlaces p = labelplaces(left, widths[0], offset);
    // Labels 2 to 4 would land at -1700, -800 and 100, left of column 0's edge at 600, so they are
    // held at that edge and hidden. Label 5 lands on it exactly, 2900 - 2300 = 600, and stays
    // shown.
    for (int k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p.left[k], 600);
    }
    EXPECT_EQ(p.shown[2], 0);
    EXPECT_EQ(p.shown[3], 0);
    EXPECT_EQ(p.shown[4], 0);
    EXPECT_EQ(p.shown[5], 1);
    for (int k = 6; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p.left[k], left[k] - offset);
        EXPECT_EQ(p.shown[k], 1);
    }
}
