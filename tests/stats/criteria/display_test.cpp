// The display of a table: the lists beside the table up to 15 values, the
// cells of zero counts, rows that wrap and the page waits that follow, the
// wait after a long display, and the width of the x header cells.
#include "tests/stats/criteria/critfixture.h"

#include "dataset/state.h"
#include "surfaces/surfaces.h"

namespace crittest {
namespace {

using stats::criteria::critcell;
using stats::criteria::crittable;
using stats::criteria::critxheader;
using stats::criteria::run_criteria;

class Display : public CriteriaTest {
protected:
    // A typed table of nx by ny, every value its index, every count 1.
    static void typed(int nx, int ny)
    {
        start(false);
        say(QStringLiteral("box no"));
        type(QString::number(nx));
        type(QString::number(ny));
        for (int i = 1; i <= nx; ++i)
            type(QString::number(i));
        for (int j = 1; j <= ny; ++j)
            type(QString::number(j));
        for (int c = 0; c < nx * ny; ++c)
            type(QStringLiteral("1"));
    }
    static int rowheaders(const QStringList &page)
    {
        int n = 0;
        for (const QString &text : page)
            n += text.startsWith(msgtext(608)) ? 1 : 0;
        return n;
    }
};

TEST_F(Display, ZeroCountsShowAsZeroWithTheirIndex)
{
    settable({1, 2, 3}, {1}, {{0}, {2.5f}, {7}});
    surfaces::drz.curcurve = 1;
    EXPECT_EQ(critcell(1, 1, 1), 6);
    EXPECT_EQ(critcell(2, 1, 1), 7);
    EXPECT_EQ(critcell(3, 1, 1), 5);
    EXPECT_EQ(printed(), (QStringList{QStringLiteral("1:0   ;"), QStringLiteral("2:2.5  ;"), QStringLiteral("3:7  ;")}));
}

// 15 values on both sides: the lists, the table, a wait after the table,
// the results, and the detail over two pages (X items, then Y items).
TEST_F(Display, FifteenValuesShowTheListsAndTheDetailPages)
{
    typed(15, 15);
    dismiss();                       // the table filled 25 lines
    dismiss();                       // the results
    say(QStringLiteral("box yes"));  // 802
    dismiss();                       // the detail past line 25
    dismiss();                       // the end of the detail
    run_criteria();
    const std::vector<QStringList> shown = pages();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[1].front(), msgtext(1350));
    EXPECT_EQ(rowheaders(shown[1]), 15);
    EXPECT_EQ(shown[2].size(), 21);
    // The detail: 15 x items, then 8 y items up to line 25.
    const QStringList &detail = shown[3];
    const QString xcolumns = QStringLiteral("     ") + msgtext(804) + QStringLiteral("\t") + msgtext(805)
                             + QStringLiteral(" Y :\t") + msgtext(806) + QStringLiteral(" Y :");
    ASSERT_EQ(detail.size(), 3 + 15 + 2 + 8);
    EXPECT_EQ(detail[1], msgtext(803) + QStringLiteral(" : "));
    EXPECT_EQ(detail[2], xcolumns);
    // The runtime's Format keeps the separator of a whole number.
    EXPECT_EQ(detail[3], QStringLiteral("1\t8.\t") + QString(25, QLatin1Char(' ')) + QStringLiteral("18.667"));
    EXPECT_TRUE(detail[19].endsWith(msgtext(806) + QStringLiteral(" X :")));
    EXPECT_EQ(shown[4].size(), 3 + 7);
    EXPECT_EQ(crt.detailline, 10);
}

// 16 x values: no lists, the table starts 2 lines below what the last
// display left, and a short table stays under the results.
TEST_F(Display, SixteenValuesShowNoLists)
{
    crt.critline = 2;
    typed(16, 2);
    dismiss();
    say(QStringLiteral("box no"));
    run_criteria();
    const std::vector<QStringList> shown = pages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].contains(msgtext(1350)));
    EXPECT_EQ(rowheaders(shown[0]), 2);
    EXPECT_EQ(shown[0].size(), 2 + 32 + 21);
    EXPECT_EQ(crt.critline, 6);
}

// Rows longer than 3 x critcolmax wrap to column 10; from then on each row
// that ends past line 5 waits, and after the second clear the rows start at
// column 2, 3 lines apart.
TEST_F(Display, WrappedRowsWaitPageByPage)
{
    settable({1, 2, 3, 4}, {1, 2, 3, 4, 5}, std::vector<std::vector<float>>(4, std::vector<float>(5, 1)));
    surfaces::drz.curcurve = 1;
    crt.critcolmax = 4;
    crt.critrowmax = 30;
    dataset::ds.settitle = QStringLiteral("t");
    // A class sharing has written its log: each page names it.
    shell::diag.diagname[10] = QStringLiteral("c:\\temp\\z312\\classes.txt");
    for (int w = 0; w < 3; ++w)
        dismiss();
    crittable();
    const std::vector<QStringList> shown = pages();
    shell::diag.diagname[10].clear();
    ASSERT_EQ(shown.size(), 4u);
    const int rows[] = {2, 2, 1, 0};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(rowheaders(shown[std::size_t(p)]), rows[p]);
        if (p > 0) {
            EXPECT_EQ(shown[std::size_t(p)].front(), msgtext(807) + QStringLiteral("t"));
        }
        if (p < 3) {
            EXPECT_EQ(shown[std::size_t(p)].back(), msgtext(1470) + QStringLiteral("c:\\temp\\z312\\classes.txt"));
        }
    }
    EXPECT_EQ(crt.critline, 3);
    EXPECT_EQ(surfaces::drz.clscount, 3);
}

// The header cells take the width of the cells printed, two cells late,
// and keep it from one call to the next.
TEST_F(Display, HeaderWidthFollowsTwoCellsLate)
{
    settable({1000.5f, 2000.25f, 3}, {1}, {{1}, {1}, {1}});
    crt.critcolmax = 40;
    crt.critrowmax = 30;
    crt.critline = 4;
    EXPECT_EQ(critxheader(), 4);
    EXPECT_EQ(crt.headerwidth, 9);
    EXPECT_EQ(crt.narrowercells, 1);
    critxheader();
    // 8 is the second cell not wider than 9.
    EXPECT_EQ(crt.headerwidth, 8);
    EXPECT_EQ(printed().first(), QStringLiteral("1:1000.5  ;"));
}

// A table whose counts add up to nothing is passed over.
TEST_F(Display, EmptyTableIsPassedOver)
{
    start(false);
    say(QStringLiteral("box no"));
    typetable({QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
               QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    say(QStringLiteral("box ok"));  // 246
    run_criteria();
    EXPECT_EQ(count(boxtexts(), msgtext(246)), 1);
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_FALSE(messages::cancelled());
}

} // namespace
} // namespace crittest
