// The rib links of a bellows run on small hand-made tables: where the link
// points lie by mode, kind, form and flap, the spacing tests and their
// counts, the segments kept, the flap runs and their diagnostic lines.
#include "bellowsfixture.h"

#include "drawings/riblinks.h"
#include "drawings/state.h"

#include <QRegularExpression>

namespace {

using drawings::dwg;
using drawingtest::BellowsTest;

// Feeds link texts to startriblinks and calcriblinks on three level lines small enough to check by
// hand, then looks at what they leave in the global dwg. SetUp lays out the lines and a default
// mode, a test changes the mode fields it needs, and links() sizes the link tables and runs the
// texts in order. Results are read back from link points, rib segments, counts and diagnostic
// lines. Mode fields must be set before links() is called, because the points and counts are
// worked out inside it.
class RibLinksTest : public BellowsTest {
protected:
    // Three main lines along x at y = 0, 10 and 20, each 10 long; border 1
    // of each 1 above it, border 2 1 below.
    static drawings::linerec segment(double x1, double y1, double x2, double y2)
    {
        drawings::linerec line;
        line.x1 = x1;
        line.y1 = y1;
        line.x2 = x2;
        line.y2 = y2;
        return line;
    }
    void SetUp() override
    {
        BellowsTest::SetUp();
        dwg.linetab.redim(0, 3);
        dwg.border1tab.redim(0, 3);
        dwg.border2tab.redim(0, 3);
        for (int i = 1; i <= 3; ++i) {
            const double y = 10.0 * (i - 1);
            dwg.linetab[i] = segment(0, y, 10, y);
            dwg.border1tab[i] = segment(0, y + 1, 10, y + 1);
            dwg.border2tab[i] = segment(0, y - 1, 10, y - 1);
        }
        dwg.pctinterrib = 1;
        dwg.pctshape = QStringLiteral("cut-off");
        dwg.linklayers = QStringLiteral("n");
    }
    void links(const QStringList &texts)
    {
        const int n = int(texts.size());
        // Tables first, then startriblinks, then the links in ascending order: a link is measured
        // against the one before it and can inherit its kind, so another order gives other
        // results.
        dwg.linktab.redim(0, n);
        dwg.linklinetab.redim(0, n);
        drawings::startriblinks(n);
        for (int i = 1; i <= n; ++i)
            drawings::calcriblinks(texts[i - 1], i, 0);
    }
    static std::array<double, 4> point(int i)
    {
        const auto &l = dwg.linklinetab[i];
        return {l.x1, l.y1, l.x2, l.y2};
    }
    static std::array<double, 4> segment(const runtime::DynArray<drawings::linerec> &table, int i)
    {
        const auto &l = table[i];
        return {l.x1, l.y1, l.x2, l.y2};
    }
    // Points and segments come from single fractions: compared to 1e-6.
    static void expectnear(const std::array<double, 4> &got, const std::array<double, 4> &want)
    {
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(got[k], want[k], 1e-6) << "coordinate " << k;
    }
    // The order is opnrb, anorb, clsrb. In the cases here clsrb rises where segments are kept,
    // opnrb where they are dropped, and anorb stays 0.
    static std::array<int, 3> counts() { return {dwg.opnrb, dwg.anorb, dwg.clsrb}; }
};

TEST_F(RibLinksTest, CutOffRibsAreKeptWhenSpacedByTheInterRibWidth)
{
    // The step is 3 - 2 = 1 in each row. Widths 1 and 1.0299 are within tolerance of it and keep
    // the segment; 0.96 is 0.04 away and 1.5 further still, so the segment stays zero.
    const struct {
        const char *name;
        float interrib;
        std::array<int, 3> counts;
        std::array<double, 4> side1;
    } rows[] = {
        {"as wide", 1, {0, 0, 1}, {2, -1, 3, -1}},
        {"narrower", 1.5f, {1, 0, 0}, {0, 0, 0, 0}},
        {"just near", 1.0299f, {0, 0, 1}, {2, -1, 3, -1}},
        {"just too far", 0.96f, {1, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        dwg.pctinterrib = row.interrib;
        links({QStringLiteral("0.2:1:2"), QStringLiteral("0.3:1:2")});
        // Point a on border 2 of line 1, point b on border 1 of line 2.
        expectnear(point(1), (std::array<double, 4>{2, -1, 2, 11}));
        EXPECT_EQ(counts(), row.counts);
        // Side 1 joins the a points of links 1 and 2 and is stored under the later link; link 1
        // has none before it and keeps zeros.
        expectnear(segment(dwg.ribline1tab, 2), row.side1);
        expectnear(segment(dwg.ribline1tab, 1), (std::array<double, 4>{}));
        EXPECT_EQ(dwg.linktab[2].voletpos, 1);
    }
}

TEST_F(RibLinksTest, TheToleranceIsBelowThreeHundredths)
{
    const struct {
        double a, b;
        bool near;
    } rows[] = {{1.0299, 1, true}, {1.03, 1, false}, {1, 1.03, false}, {5, 5, true}, {0.97001, 1, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.a);
        EXPECT_EQ(drawings::neartol(row.a, row.b), row.near);
    }
}

TEST_F(RibLinksTest, ShapedRibsLieByTheirKindAndInheritIt)
{
    dwg.pctshape = QStringLiteral("shaped");
    dwg.pctinterrib = 5;
    links({QStringLiteral("0.1:1:2"), QStringLiteral("0.2:1:2<sommet>"), QStringLiteral("0.3:1:2"),
           QStringLiteral("0.4:1:2<creux>"), QStringLiteral("0.5:1:2"), QStringLiteral("0.6:1:2<other>")});
    const struct {
        int link;
        std::array<double, 4> at;
    } rows[] = {
        {1, {1, 0, 1, 10}},   // no kind: main lines
        {2, {2, -1, 2, 11}},  // sommet: borders
        {3, {3, -1, 3, 11}},  // takes the sommet before it
        {4, {4, 0, 4, 10}},   // creux: main lines
        {5, {5, 0, 5, 10}},
        {6, {6, 0, 6, 10}},   // neither kind, the link before none
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.link);
        expectnear(point(row.link), row.at);
    }
    // Only the links with an attribute are tested (2, 4 and 6), each side
    // kept when its step is not as wide as the inter-rib width.
    EXPECT_EQ(dwg.opnrb + dwg.anorb + dwg.clsrb, 3);
    EXPECT_EQ(counts(), (std::array<int, 3>{0, 0, 3}));
    // Side 2 runs from point b of link 3, on the border at y = 11, to point b of link 4, on the
    // main line at y = 10. Link 3 has only an inherited kind, so its own slot stays zero.
    expectnear(segment(dwg.ribline2tab, 4), (std::array<double, 4>{3, 11, 4, 10}));
    expectnear(segment(dwg.ribline1tab, 3), (std::array<double, 4>{}));
}

TEST_F(RibLinksTest, ShapedRibsAsWideAsTheInterRibWidthAreDropped)
{
    dwg.pctshape = QStringLiteral("shaped");
    // The width of 1 from SetUp matches the step from x = 1 to x = 2. Shaped mode turns the
    // cut-off rule round: an equal width now drops the rib and counts in opnrb.
    links({QStringLiteral("0.1:1:2<creux>"), QStringLiteral("0.2:1:2<creux>")});
    EXPECT_EQ(counts(), (std::array<int, 3>{1, 0, 0}));
}

TEST_F(RibLinksTest, TwoFractionsAreMeasuredByFlapModeAndModel)
{
    const struct {
        const char *name;
        const char *shape;
        const char *model;
        const char *text;
        std::array<double, 4> at;
    } rows[] = {
        // Beyond the first flap point a is measured from the second point.
        {"cut-off 2:3", "cut-off", "develop", "0.8:2-0.2:3", {2, 9, 2, 21}},
        {"cut-off 1:2", "cut-off", "develop", "0.8:1-0.2:2", {8, -1, 2, 11}},
        {"sommet compact", "shaped", "compact", "0.8:2-0.2:3<sommet>", {2, 9, 2, 21}},
        {"sommet develop", "shaped", "develop", "0.8:2-0.2:3<sommet>", {8, 9, 2, 21}},
        {"creux compact", "shaped", "compact", "0.8:2-0.2:3<creux>", {8, 10, 2, 20}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        dwg.pctshape = QLatin1String(row.shape);
        dwg.linesmodel = QLatin1String(row.model);
        links({QLatin1String(row.text)});
        // In the first row 0.8 from the second point gives x = 10 - 8 = 2; from the first point,
        // as in the second row, it gives x = 8.
        expectnear(point(1), row.at);
        EXPECT_EQ(dwg.readstate.volet, row.text[4] == '1' ? QLatin1String("1:2") : QLatin1String("2:3"));
    }
}

TEST_F(RibLinksTest, AFlapRunWritesItsMainLinesOnceAndOneLinePerRib)
{
    links({QStringLiteral("0.25:1:2"), QStringLiteral("0.5:1:2"), QStringLiteral("0.75:1:2"), QStringLiteral("0.5:2:3")});
    const QStringList diag = diagfile();
    QStringList ribs;
    for (const QString &line : diag)
        if (line.startsWith(QLatin1String("main line")) || line.startsWith(QLatin1String("volet")))
            ribs << line;
    // Flap 1:2 gives two main lines and three ribs, flap 2:3 two main lines and one rib: 5 + 3 =
    // 8.
    ASSERT_EQ(ribs.size(), 8);
    EXPECT_EQ(ribs[0], QStringLiteral("main line 1 :  ; point a : 0, 0\t ; point b : 10, 0"));
    EXPECT_EQ(ribs[1], QStringLiteral("main line 2 :  ; point a : 0, 10\t ; point b : 10, 10"));
    EXPECT_EQ(ribs[2], QStringLiteral("volet : 1:2 ; n° rib : 1 ; lk point a : 2.5, -1\t ; lk point b : 2.5, 11"));
    EXPECT_TRUE(ribs[3].startsWith(QStringLiteral("volet : 1:2 ; n° rib : 2 ;")));
    EXPECT_TRUE(ribs[4].startsWith(QStringLiteral("volet : 1:2 ; n° rib : 3 ;")));
    EXPECT_TRUE(ribs[5].startsWith(QStringLiteral("main line 1 :  ; point a : 0, 10")));
    EXPECT_TRUE(ribs[7].startsWith(QStringLiteral("volet : 2:3 ; n° rib : 4 ;")));
    EXPECT_EQ(dwg.linktab[4].voletpos, 0);
}

TEST_F(RibLinksTest, ASecondRunStartsItsOwnFlapRun)
{
    links({QStringLiteral("0.2:1:2"), QStringLiteral("0.3:1:2")});
    // The first run ends on the flap the second begins with. Unless the new run cleared that
    // state, its link 1 would pass for a continuation and be measured against an earlier run.
    ASSERT_EQ(dwg.readstate.volet, QLatin1String("1:2"));
    links({QStringLiteral("0.3:1:2")});
    EXPECT_EQ(dwg.linktab[1].voletpos, 0);
    EXPECT_EQ(counts(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(RibLinksTest, ALineOutsideTheTablesEndsTheOperation)
{
    answer(QStringLiteral("box ok"));
    links({QStringLiteral("0.2:1:7")});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, msg(98));
    EXPECT_EQ(messages::ops.cancelflag, QLatin1String("O"));
}

} // namespace
