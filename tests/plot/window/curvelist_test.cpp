// The curve list of a crowded plot: the hover square around the list spot,
// 15 against 16 drawn curves, the tables of a live plot with curves left out
// of the drawing, names past 2501 characters with their notice, and the
// tables of a redisplayed graph with and without kept name codes.
#include "tests/plot/window/windowfixture.h"

#include "dataset/state.h"
#include "messages/msgtext.h"
#include "plot/window/mouse.h"
#include "surfaces/nestimg.h"
#include "surfaces/state.h"

#include <vector>

namespace windowtest {
namespace {

using plot::content::pc;
using plot::window::CurveListTables;

// Fixture for the hover list of plot window 1: 20 named curves, the list spot at (50, 500) and a
// radius of 10. Hover tests drive Image1_MouseMove and look at pw.winnamecodes[1]; the table tests
// call livecurvelist or storedcurvelist directly.
class CurveList : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        cv.curgraph = 1;
        surfaces::drz.nest->setcurtarget(1);
        surfaces::drz.nest->setradius(10);
        cv.listspotx = 50;
        pc.listspoty = 500;
        curves(20, [](int c) { return QStringLiteral(" c%1 ").arg(c); });
    }

    // n curves named by name(c), every one drawn, with their list tables.
    static void curves(int n, const std::function<QString(int)> &name)
    {
        dataset::ds.ncurves = std::int16_t(n);
        cv.curvenames.redim(0, n);
        pc.winnamelen.redim(0, n);
        pc.wincolour.redim(0, n);
        // This redim also clears the total, which the loop builds up by adding; a second call to
        // curves in one test therefore starts again from 0.
        pc.winnamestotal.redim(0, 1);
        for (int c = 1; c <= n; ++c) {
            cv.curvenames[c] = name(c);
            pc.winnamelen[c].redim(0, 1);
            pc.wincolour[c].redim(0, 1);
            // Lengths count the trimmed name: " c1 " has 4 characters but is stored as 2.
            pc.winnamelen[c][1] = std::int16_t(cv.curvenames[c].trimmed().size());
            pc.wincolour[c][1] = 1000 + c;
            pc.winnamestotal[1] = std::int16_t(pc.winnamestotal[1] + pc.winnamelen[c][1]);
        }
        draw([n] {
            std::vector<int> all;
            for (int c = 1; c <= n; ++c)
                all.push_back(c);
            return all;
        }());
    }
    // Fills the 1-based drawing list and the drawn counts. wincurves takes ncurves, not the length
    // of the list, so ncurves has to be set first; a list of 18 out of 20 leaves 18 drawn and 20
    // in all.
    static void draw(const std::vector<int> &list)
    {
        pc.drawcount = std::int16_t(list.size());
        pc.drawlist.redim(0, int(list.size()));
        for (std::size_t v = 0; v < list.size(); ++v)
            pc.drawlist[int(v + 1)] = std::int16_t(list[v]);
        surfaces::drz.wincurves[1] = dataset::ds.ncurves;
        pw.windrawcount[1] = pc.drawcount;
    }
    // Renders the codes from one position to another, both included, with _ for 0 so that empty
    // positions show up in a failure.
    static QString codes(const CurveListTables &t, int from, int to)
    {
        QString text;
        for (int p = from; p <= to; ++p)
            text += t.codes[std::size_t(p)] == 0 ? QChar(u'_') : QChar(char16_t(t.codes[std::size_t(p)]));
        return text;
    }
};

// Around (50, 500) the radius of 10 gives 40 to 60 by 490 to 510. The corner (40, 490) counts
// although it is about 14 away, so the area is a square, not a circle.
TEST_F(CurveList, TheHoverSquareIncludesItsBounds)
{
    struct Row {
        float x, y;
        bool shown;
    } rows[] = {
        {50, 500, true},   {40, 490, true},   {60, 510, true},    {40, 510, true},
        {39.9f, 500, false}, {60.1f, 500, false}, {50, 489.9f, false}, {50, 510.1f, false},
    };
    plot::window::Feuille1 &window = *plot::window::plotwindow(1);
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << ", " << row.y);
        pw.winnamecodes[1].clear();
        window.Image1_MouseMove(0, 0, row.x, row.y);
        EXPECT_EQ(!pw.winnamecodes[1].empty(), row.shown) << "the list rebuilds the window's codes";
    }
}

// Both counts must exceed 15: 16 drawn of 15 in all shows nothing, and neither does 15 drawn of
// 20.
TEST_F(CurveList, SixteenDrawnCurvesShowTheListFifteenDoNot)
{
    plot::window::Feuille1 &window = *plot::window::plotwindow(1);
    struct Row {
        int drawn, total;
        bool shown;
    } rows[] = {{15, 20, false}, {16, 20, true}, {16, 15, false}, {20, 16, true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.drawn << " of " << row.total);
        pw.winnamecodes[1].clear();
        pw.windrawcount[1] = std::int16_t(row.drawn);
        surfaces::drz.wincurves[1] = row.total;
        window.Image1_MouseMove(0, 0, 50, 500);
        EXPECT_EQ(!pw.winnamecodes[1].empty(), row.shown);
    }
}

TEST_F(CurveList, ALivePlotListsTheDrawnCurvesInDrawingOrder)
{
    std::vector<int> drawn;
    for (int c = 1; c <= 20; ++c)
        if (c != 2 && c != 4)
            drawn.push_back(c);
    draw(drawn);
    // Entries follow the drawing list, not the curve numbers: without curves 2 and 4, entry 2 is
    // curve 3, with colour 1003 and its codes right after those of c1.
    const CurveListTables t = plot::window::livecurvelist(1);
    EXPECT_EQ(t.count, 18);
    EXPECT_EQ(pw.windrawcount[1], 18);
    EXPECT_EQ(codes(t, 1, 12), QStringLiteral("c1c3c5c6c7c8"));
    for (int v = 1; v <= 18; ++v) {
        SCOPED_TRACE(v);
        const int c = drawn[std::size_t(v - 1)];
        EXPECT_EQ(t.lengths[std::size_t(v)], c < 10 ? 2 : 3);
        EXPECT_EQ(t.colours[std::size_t(v)], 1000 + c);
    }
    EXPECT_EQ(t.lengths[19], 0);
    EXPECT_EQ(t.colours[19], 0);
    // 7 names of 2 characters and 11 of 3: the codes end at 47.
    EXPECT_NE(t.codes[47], 0);
    EXPECT_EQ(t.codes[48], 0);
}

TEST_F(CurveList, NamesPast2501CharactersAreCutAndNoticed)
{
    // 20 names of 150 characters: 3000 in all.
    curves(20, [](int c) { return QString(150, QChar(u'a' + c)); });
    ASSERT_EQ(pc.winnamestotal[1], 3000);
    // Codes stop at position 2501 while lengths go on, so the lengths add up to more than the
    // codes held. Sixteen names fill 2400 positions, which puts the cut inside curve 17, whose
    // letter is 'a' + 17.
    const CurveListTables t = plot::window::livecurvelist(1);
    EXPECT_EQ(t.codes[1], 'a' + 1);
    EXPECT_EQ(t.codes[150], 'a' + 1);
    EXPECT_EQ(t.codes[151], 'a' + 2);
    EXPECT_EQ(t.codes[2501], 'a' + 17) << "the 2501st character is the first of curve 17";
    EXPECT_EQ(t.lengths[20], 150) << "lengths are kept for every curve";

    // The notice at every hover over the spot.
    plot::window::Feuille1 &window = *plot::window::plotwindow(1);
    // One answer per hover: the notice is not remembered as shown, so (50, 500) and (51, 501),
    // both inside the square, raise a box each.
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("box ok"));
    window.Image1_MouseMove(0, 0, 50, 500);
    window.Image1_MouseMove(0, 0, 51, 501);
    expectScriptClean();
    const auto &boxes = ui::Script::instance().answered();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, messages::msgtext(1029));
    EXPECT_EQ(boxes[1].caption, QStringLiteral("avertissement/warning"));
}

TEST_F(CurveList, ARedisplayPassesTheKeptCodesOrZeros)
{
    pf.viewmode = QStringLiteral("pictur");
    pf.viewgraph = 1;
    // The count comes from windrawcount, so with 3 the tables end after curve 3 even though 20
    // curves have names and colours.
    pw.windrawcount[1] = 3;
    CurveListTables t = plot::window::storedcurvelist(1);
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.lengths[1], 2);
    EXPECT_EQ(t.colours[3], 1003);
    EXPECT_EQ(t.lengths[4], 0);
    EXPECT_EQ(codes(t, 1, 4), QStringLiteral("____")) << "no hover while it was current: zero codes";

    // Position 0 is unused, as in the other tables, so x and y come out at 1 and 2.
    pw.winnamecodes[1] = std::vector<std::int16_t>{0, 'x', 'y', 0};
    t = plot::window::storedcurvelist(1);
    EXPECT_EQ(codes(t, 1, 3), QStringLiteral("xy_"));
}

// The band: a box from the first corner to the cursor, grey-blue while the
// fractal option 4 is "n", brown otherwise, only during a drag with the
// mouse filter on.
TEST_F(CurveList, TheBandIsABoxInTheColourOfTheFractalOption)
{
    plot::window::Feuille1 &window = *plot::window::plotwindow(1);
    std::vector<QString> calls;
    window.Image1.setRecorder(&calls);
    pw.selx1 = 100;
    pw.sely1 = 200;
    // Red sits in the low byte, then green and blue: 194 + 214 * 256 + 231 * 65536 = 15193794, the
    // number the recorded Line call must contain.
    const long greyblue = 194 + 214 * 256 + 231 * 65536, brown = 191 + 117 * 256 + 52 * 65536;
    struct Row {
        const char *name, *filter, *band, *fracopt4;
        long colour;
    } rows[] = {
        {"a drag", "O", "O", "n", greyblue},
        {"a drag with the option on", "O", "O", "o", brown},
        {"no drag", "O", "", "n", -1},
        {"the mouse filter off", "N", "O", "n", -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        options::plotopts.mousefilter = QString::fromLatin1(row.filter);
        window.bandflag = QString::fromLatin1(row.band);
        shell::shell.fracopt4 = QString::fromLatin1(row.fracopt4);
        window.Image1_MouseMove(0, 0, 300, 250);
        // Other drawing calls may be recorded as well, so only lines starting at the first corner
        // (100, 200) are compared.
        QStringList lines;
        for (const QString &call : calls)
            if (call.startsWith(QStringLiteral("Line 100,200,")))
                lines << call;
        if (row.colour < 0)
            EXPECT_TRUE(lines.isEmpty()) << lines.join(u'|').toStdString();
        else
            EXPECT_EQ(lines, QStringList{QStringLiteral("Line 100,200,300,250,%1,B").arg(row.colour)});
    }
    // calls is local, so the recorder is detached before it goes out of scope; the window would
    // otherwise keep a pointer to it.
    window.Image1.setRecorder(nullptr);
}

} // namespace
} // namespace windowtest
