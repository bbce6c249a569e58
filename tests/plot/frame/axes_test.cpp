// The x axes and bands of the prog2 and prog3 modes, the window and paper
// 3-D ribbons with the paper ribbon colour question, the curve ribbons, and
// the date labels' texts on the window and on paper.
#include "plot/frame/state.h"
#include "tests/common/boxcloser.h"
#include "framefixture.h"

#include "messages/inputbox.h"
#include "plot/frame/framepass.h"

#include <cmath>

using namespace plot::frame;
using frametest::Frame;
using frametest::Grey;
using frametest::lines;
using frametest::only;
using frametest::Pink;

namespace {

// The colour is the last field of a recorded plain line, so the tail picks the calls of one
// colour. The leading comma keeps ",0" from matching a colour that merely ends in 0. Filled boxes
// end in ",BF" and are not counted by a colour tail.
int endingwith(const std::vector<QString> &calls, const char *tail)
{
    return int(only(calls, [&](const QString &call) { return call.endsWith(QLatin1String(tail)); }).size());
}

class Axes : public frametest::SmallPlot {
protected:
    // The axes of routine 2 or 3 in case <letter> (a, b or c) on the left or
    // the right side, flat or 3-D, drawn on the window (pass 1) or on paper
    // (pass 0).
    void drawaxes(int routine, char letter, bool right, bool threed, int pass)
    {
        bounds(letter, right);
        pf.curmodule = QStringLiteral("prog%1%2").arg(routine).arg(QLatin1Char(letter));
        // Comes after curmodule is set, because the font references are chosen by the mode in that
        // name.
        setfontrefs();
        // Written for both cases, so that a 3-D row does not carry over into a flat one.
        options::plotopts.threedplot = threed ? QStringLiteral("O") : QStringLiteral("N");
        if (routine == 2)
            axesprog2(3, 24, pass, 0);
        else
            axesprog3(3, pass, 0);
    }
};

TEST_F(Axes, WindowBandsAxesAndRibbonsOfEachCaseAndSide)
{
    const QString grey = QString::fromLatin1(Grey), pink = QString::fromLatin1(Pink);
    // Bands are filled boxes in grey; the model plot's own box has the same form in pink, so the
    // colour alone tells the two apart in the expected calls.
    auto band = [&](const char *corners) { return QStringLiteral("Line %1,%2,BF").arg(QLatin1String(corners), grey); };
    auto model = [&](const char *corners) { return QStringLiteral("Line %1,%2,BF").arg(QLatin1String(corners), pink); };
    // axesprog2 shifts a left-side axis by 3 x 8 x 8 / 12 = 16, axesprog3 by 24.
    const struct {
        const char *name;
        int routine;
        char letter;
        bool right, threed, model;
        // The lines and boxes in drawing order, without the yellow ribbon strokes, which are
        // counted separately. A left-side axis runs from 1 + 16 to 150 + 16, hence 17 to 166, or
        // 25 to 174 in axesprog3; a right-side axis stays at 1 to 150. Flat axes are red (255),
        // 3-D ones black (0).
        std::vector<QString> calls;
        // One ribbon for the axis, and a second in cases a and b for the line at the other level:
        // 20 in case a, 110 in case b. Case c has a single one.
        int ribbons;
    } rows[] = {
        {"2 a left", 2, 'a', false, false, false, {band("0,120,200,150"), band("0,20,166,0"), "Line 17,120,166,120,255"}, 0},
        {"2 a left 3-D", 2, 'a', false, true, false,
         {band("0,120,200,150"), band("0,20,166,0"), "Line 17,120,166,120,0", "Line 17,20,166,20,0"}, 2},
        {"2 a left model", 2, 'a', false, false, true, {model("0,120,150,150"), "Line 17,120,166,120,255"}, 0},
        {"2 a left model 3-D: no box", 2, 'a', false, true, true, {"Line 17,120,166,120,0", "Line 17,20,166,20,0"}, 2},
        {"2 a right", 2, 'a', true, false, false, {band("0,120,200,150"), "Line 1,120,150,120,255"}, 0},
        {"2 c left", 2, 'c', false, false, false, {band("0,110,200,150"), band("0,20,166,0"), "Line 17,120,166,120,255"}, 0},
        {"2 c left 3-D", 2, 'c', false, true, false, {band("0,110,200,150"), "Line 17,120,166,120,0"}, 1},
        {"2 c right 3-D model: band kept", 2, 'c', true, true, true, {band("0,110,200,150"), "Line 1,120,150,120,0"}, 1},
        {"2 b left", 2, 'b', false, false, false, {band("0,110,200,150"), band("0,120,200,0"), "Line 17,120,166,120,255"}, 0},
        {"2 b left 3-D", 2, 'b', false, true, false,
         {band("0,110,200,150"), band("0,120,200,0"), "Line 17,120,166,120,0", "Line 17,110,166,110,0"}, 2},
        {"2 b left model", 2, 'b', false, false, true, {model("0,120,200,0"), "Line 17,120,166,120,255"}, 0},
        {"2 b right model: bands kept", 2, 'b', true, false, true,
         {band("0,120,200,0"), band("0,130,200,150"), "Line 1,120,150,120,255"}, 0},
        {"3 a right", 3, 'a', true, false, false, {band("0,120,200,150"), band("0,20,150,0"), "Line 1,120,150,120,255"}, 0},
        {"3 a right model 3-D: box kept", 3, 'a', true, true, true,
         {model("0,120,150,150"), "Line 1,120,150,120,0", "Line 1,20,150,20,0"}, 2},
        {"3 c right 3-D", 3, 'c', true, true, false, {band("0,110,200,150"), "Line 1,120,150,120,0"}, 1},
        {"3 b right", 3, 'b', true, false, false, {band("0,120,200,0"), band("0,110,200,150"), "Line 1,120,150,120,255"}, 0},
        {"3 b right 3-D", 3, 'b', true, true, false,
         {band("0,120,200,0"), band("0,110,200,150"), "Line 1,120,150,120,0", "Line 1,110,150,110,0"}, 2},
        {"3 b right model", 3, 'b', true, false, true, {model("0,120,200,0"), "Line 1,120,150,120,255"}, 0},
        {"3 a left", 3, 'a', false, false, false, {"Line 25,120,174,120,255"}, 0},
        {"3 c left 3-D", 3, 'c', false, true, false, {"Line 25,120,174,120,0"}, 1},
    };
    pf.fp.lowbandtop = 40;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        dataset::ds.modelplot = row.model ? QStringLiteral("O") : QString();
        // The recorder appends, so without this a row would also see the calls of the rows before
        // it.
        windowCalls.clear();
        drawaxes(row.routine, row.letter, row.right, row.threed, 1);
        EXPECT_EQ(frame(windowCalls), row.calls);
        // A ribbon is 9 lines: 2 edges and 7 fill strokes at 1, 4, 7, 10, 13, 16 and 19.
        EXPECT_EQ(endingwith(windowCalls, ",65535"), 9 * row.ribbons) << "yellow ribbons";
    }
}

TEST_F(Axes, RepaintsGetTheAxisWithoutBandsAndPassTwoDrawsNoWindow)
{
    bounds('a', false);
    // The same case as "2 a left" above, whose two grey bands must be missing on a repaint while
    // the red axis stays.
    pf.repainting = QStringLiteral("o");
    axesprog2(3, 24, 1, 0);
    EXPECT_EQ(frame(windowCalls), lines({"Line 17,120,166,120,255"}));
    windowCalls.clear();
    // The third-to-last state to check is the pass: with 2 instead of 1, not even the axis may
    // reach the window.
    axesprog3(3, 2, 0);
    EXPECT_TRUE(windowCalls.empty());
}

TEST_F(Axes, PaperLinesAndRibbonsOfEachCaseAndSide)
{
    const struct {
        const char *name;
        int routine;
        char letter;
        bool right, threed;
        // Paper axes are black even when flat. In 3-D their right end moves in by 10, from 166 to
        // 156 or from 150 to 140. The second ribbon of case b lies at 114 in axesprog2 but at 110
        // in axesprog3.
        std::vector<QString> calls;
    } rows[] = {
        {"2 a left", 2, 'a', false, false, lines({"Line 17,120,166,120,0"})},
        {"2 a left 3-D", 2, 'a', false, true, lines({"Line 17,120,156,120,0", "Line 17,120,156,120,0", "Line 17,20,156,20,0"})},
        {"2 b left 3-D: below the axis top", 2, 'b', false, true, lines({"Line 17,120,156,120,0", "Line 17,120,156,120,0", "Line 17,114,156,114,0"})},
        {"2 c right 3-D", 2, 'c', true, true, lines({"Line 1,120,140,120,0", "Line 1,120,140,120,0"})},
        {"3 a right 3-D", 3, 'a', true, true, lines({"Line 1,120,140,120,0", "Line 1,120,140,120,0", "Line 1,20,140,20,0"})},
        {"3 b right 3-D", 3, 'b', true, true, lines({"Line 1,120,140,120,0", "Line 1,120,140,120,0", "Line 1,110,140,110,0"})},
        {"3 b left", 3, 'b', false, false, lines({"Line 25,120,174,120,0"})},
    };
    pf.previewflag = QStringLiteral("o");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        paperCalls.clear();
        drawaxes(row.routine, row.letter, row.right, row.threed, 0);
        // In 3-D the first two calls are the same axis line, before and after its ribbon; a third
        // belongs to the second ribbon.
        EXPECT_EQ(frame(paperCalls), row.calls);
        // The axis line is drawn again over its ribbon.
        EXPECT_EQ(endingwith(paperCalls, ",15724527"), row.threed ? 9 * (int(row.calls.size()) - 1) : 0);
    }
}

TEST_F(Frame, FontReferencesByModeAndOrientation)
{
    const struct {
        const char *module, *portrait;
        int prnref, extra;
    } rows[] = {{"prog1a", "O", 8, 2}, {"prog3c", "", 8, 0}, {"prog2b", "O", 12, 2}, {"prog4d", "", 12, 0}};
    // The mode and the orientation act independently. prog1 and prog3 take the paper reference 8,
    // prog2 and prog4 take 12; portrait "O" adds the extra 2 in either group. The window reference
    // stays 12 throughout.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.module);
        pf.curmodule = QString::fromLatin1(row.module);
        pf.portrait = QString::fromLatin1(row.portrait);
        setfontrefs();
        EXPECT_EQ(pf.fp.winfontref, 12);
        EXPECT_EQ(pf.fp.prnfontref, row.prnref);
        EXPECT_EQ(pf.fp.prnlabelextra, row.extra);
    }
}

TEST_F(Frame, WindowRibbonColoursByLineColourWithTheAngleIgnored)
{
    recordWindow(2);
    const struct {
        const char *name;
        // The line's colour picks the ribbon's: black gives yellow, light grey gives the paler
        // 0xE6E6E6, and another colour such as 255 draws nothing at all.
        std::int32_t colour;
        const char *black;   // the line itself in black, or ""
        const char *ribbon;  // the edge and fill colour, or "" none
    } rows[] = {
        {"black axis", 0, "Line 10,50,90,50,0", ",65535"},
        {"light grey grid line", 0xC0C0C0, "", ",15132390"},
        {"another colour", 255, "", ""},
    };
    pf.axistag = QStringLiteral("y");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        windowCalls.clear();
        // The angle passed is 1.2, yet the edge must end at 10 + 20 x cos(0.785375) = 24.14. Had
        // 1.2 been used, it would end near 17.25.
        axis3d(2, 10, 50, 90, 50, 1.2f, 10, row.colour);
        const auto drawn = only(windowCalls, [](const QString &call) { return call.startsWith(u"Line"); });
        // This row leaves the loop early, since front() below needs at least one recorded line.
        if (*row.ribbon == 0) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        // The black axis is drawn itself before its ribbon. For the grey grid line the first call
        // is already the ribbon's slanted edge.
        if (*row.black)
            EXPECT_EQ(drawn.front(), QString::fromLatin1(row.black));
        else
            EXPECT_TRUE(drawn.front().startsWith(u"Line 10,50,24.14")) << "slant 0.785375: " << drawn.front().toStdString();
        EXPECT_EQ(endingwith(drawn, row.ribbon), 2 + 7) << "two edges, fill from 1 by 3 to 20";
    }
    EXPECT_EQ(pf.axis3dcount, 3);
}

TEST_F(Frame, AnXRibbonRedrawsTheFirstAxisAndPrintsTheOriginLabelAgain)
{
    recordWindow(2);
    options::plotopts.threedplot = QStringLiteral("O");
    pf.ydigits = 30;
    pf.gradvalue = 0;
    pf.originlabelx = 33;
    pf.originlabely = 44;
    pf.axistag = QStringLiteral("y");
    // This first call supplies the axis that the x ribbon later has to redraw; without it there
    // would be nothing to put back on top.
    axis3d(2, 20, 10, 20, 100, 0.785375f, 10, 0);
    // Cleared so that the y axis line found at the end can only come from the second call, not
    // from its first drawing.
    windowCalls.clear();
    pf.axistag = QStringLiteral("x");
    axis3d(2, 20, 100, 150, 100, 0.785375f, 10, 0);
    ASSERT_GE(windowCalls.size(), 2u);
    const auto drawn = only(windowCalls, [](const QString &call) { return call.startsWith(u"Line"); });
    EXPECT_EQ(drawn.back(), QStringLiteral("Line 20,10,20,100,0")) << "the first axis on top";
    // Checked before the index below, because size() - 2 is unsigned and would wrap around on a
    // shorter list.
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[drawn.size() - 2], QStringLiteral("Line 20,100,150,100,0"))
        << "the x axis back over its own ribbon";
    EXPECT_EQ(windowCalls.back(), QStringLiteral("Print 00"));
    // The x fill runs 2, 5, 8, 11, 14, 17, 20, which is 7 strokes as for a y ribbon, so the total
    // is 9 in both directions.
    EXPECT_EQ(endingwith(windowCalls, ",65535"), 2 + 7) << "x ribbons fill from 2";
}

// The paper ribbon colour question through the input box.
class RibbonColour : public Axes {
protected:
    void ask(const char *reply)
    {
        // The text must be queued ahead of the click that confirms it, and both ahead of plot(),
        // in which the box opens.
        ui::Script::instance().queue(QStringLiteral("type feuille13.Text2 %1").arg(QLatin1String(reply)));
        ui::Script::instance().queue(QStringLiteral("click feuille13.commande1"));
    }
    void plot()
    {
        pf.axistag = QStringLiteral("y");
        line3pe(1, 50, 100, 50, 0.785375f, 10, 0, 0);
    }
};

TEST_F(RibbonColour, GreyIsAskedOnceOverTwoPlots)
{
    pf.previewflag = QStringLiteral("o");
    pf.paperaxis3dcount = 0;
    ask("2");
    plot();
    // Reply 2 gives the grey 0x808080: 2 edges and 7 fill strokes.
    EXPECT_EQ(endingwith(paperCalls, ",8421504"), 9);
    // Both queued steps are used up, so the question did appear on the first plot. The second plot
    // has nothing queued to answer with.
    EXPECT_TRUE(ui::Script::instance().idle());
    paperCalls.clear();
    // Only axis3dcount goes back to 0; paperaxis3dcount and the chosen colour are left as the
    // first plot made them.
    pf.axis3dcount = 0;  // the next plot's pass
    plot();
    EXPECT_EQ(endingwith(paperCalls, ",8421504"), 9) << "no second question";
}

TEST_F(RibbonColour, AWrongAnswerGivesTheNoticeAndWhite)
{
    pf.previewflag = QStringLiteral("o");
    pf.paperaxis3dcount = 0;
    ask("5");
    // Queued after the reply, because the notice comes up once the box has returned the 5. The
    // ribbon then falls back to white, 0xFFFFFF.
    answer("ok");
    plot();
    EXPECT_EQ(endingwith(paperCalls, ",16777215"), 9);
    EXPECT_EQ(pf.ribboncolor, 0xFFFFFF);
}

TEST_F(RibbonColour, ACancelDrawsNothingThenBlackWithoutAskingAgain)
{
    pf.previewflag = QStringLiteral("o");
    pf.paperaxis3dcount = 0;
    // Black is put in beforehand, and the second plot shows it: the cancel leaves no other colour
    // behind.
    pf.ribboncolor = 0;
    // The box's own close button is the cancel: pressed once the box is up.
    testenv::InputBoxCloser closer;
    // Started before plot(), because the box opens inside that call.
    closer.start();
    plot();
    closer.stop();
    // The cancel drops the axis line along with the ribbon. The second plot draws both; the line
    // is black too, so the tail ",0" counts 1 + 9.
    EXPECT_TRUE(only(paperCalls, [](const QString &call) { return call.startsWith(u"Line"); }).empty());
    plot();
    EXPECT_EQ(endingwith(paperCalls, ",0"), 1 + 9) << "the line and its black ribbon";
}

TEST_F(Axes, CurveRibbonsOnWindowAndPaper)
{
    plot::curves::cv.curgraph = 3;
    pf.previewflag = QStringLiteral("o");
    setpaperout(0);
    drawarrow(10, 50, 30, 40, 0.785375f, 10, 255);
    EXPECT_EQ(endingwith(windowCalls, ",255"), 1 + 2 + 10) << "segment, edges, 10 strokes";
    line3pd(10, 50, 30, 40, 0.785375f, 10, 255);
    EXPECT_EQ(endingwith(paperCalls, ",255"), 10) << "only the strokes in the curve's colour";
    // The paper gets 13 lines, as many as the window, but the segment and the two edges are not in
    // the curve's colour, which leaves 10 of them.
    EXPECT_EQ(only(paperCalls, [](const QString &call) { return call.startsWith(u"Line"); }).size(), 13u);
}

// The date labels' texts, read from the recorders.
class DateLabels : public Frame {
protected:
    void SetUp() override
    {
        Frame::SetUp();
        plot::curves::cv.curgraph = 4;
        // The recorded window has the same number as curgraph, 4, so the label texts land in the
        // recorder.
        recordWindow(4);
        recordPaper();
        pf.previewflag = QStringLiteral("o");
        setpaperout(0);
    }
    static std::vector<QString> prints(const std::vector<QString> &calls)
    {
        // Font and position calls are dropped, so the rows depend on the texts alone.
        return only(calls, [](const QString &call) { return call.startsWith(u"Print"); });
    }
};

TEST_F(DateLabels, DayAndYearTextsOnEachSide)
{
    const struct {
        const char *name, *module, *era;
        float xorigin;
        std::int32_t year;
        // -1 is a marker of this table and sends the row to the day label functions; from 0 on it
        // is the argument of the year label functions.
        int kind;
        std::int16_t datekind;
        // The window prints a label in one call, the paper in two. The semicolon keeps the paper's
        // position on the line, so "3;" and " feb" join up.
        std::vector<QString> window, paper;
    } rows[] = {
        {"day", "prog1a", "actuel", 0, 0, -1, 0, lines({"Print 3  feb"}), lines({"Print 3;", "Print  feb"})},
        {"month alone", "prog1a", "actuel", 0, 0, -1, 2, lines({"Print  feb"}), lines({"Print feb"})},
        {"short year", "prog1a", "actuel", 700000, 1987, 0, 0, lines({"Print mar .87"}), lines({"Print mar;", "Print .87"})},
        {"short year, prog2 stores less 1900", "prog2a", "actuel", -700000, 87, 0, 0, lines({"Print mar .87"}),
         lines({"Print mar;", "Print .87"})},
        {"small origin: full year", "prog1a", "actuel", 100, 1987, 0, 0, lines({"Print mar .1987"}),
         lines({"Print mar;", "Print .1987"})},
        {"actuel+: full year", "prog1a", "actuel+", 700000, 2003, 0, 0, lines({"Print mar .2003"}),
         lines({"Print mar;", "Print .2003"})},
        {"histo three digits", "prog1a", "histo", 0, 812, 3, 0, lines({"Print mar .812"}), lines({"Print mar;", "Print .812"})},
        {"year alone", "prog1a", "actuel", 700000, 1987, 0, 3, lines({"Print 87"}), lines({"Print 87"})},
        {"kind 7 prints nothing", "prog1a", "histo", 0, 1987, 7, 0, {}, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.curmodule = QString::fromLatin1(row.module);
        pf.fp.dateera = QString::fromLatin1(row.era);
        pf.xorigin = row.xorigin;
        pf.su.datekind = row.datekind;
        // The two month names differ on purpose: the day label must take "feb" with the 3, the
        // year label "mar".
        pf.fp.datelabel = {row.year, QStringLiteral("feb"), 3, QStringLiteral("mar")};
        // Both sides get the same date here, so a difference in the output comes from the printing
        // and not from the data.
        pf.fp.paperdatelabel = pf.fp.datelabel;
        windowCalls.clear();
        paperCalls.clear();
        if (row.kind < 0) {
            daylabel();
            daylabelprn();
        } else {
            yearlabel(row.kind);
            yearlabelprn(row.kind);
        }
        EXPECT_EQ(prints(windowCalls), row.window);
        EXPECT_EQ(prints(paperCalls), row.paper);
    }
}

TEST_F(DateLabels, Prog3PaperTakesTheWindowDate)
{
    pf.curmodule = QStringLiteral("prog3a");
    pf.fp.dateera = QStringLiteral("histo");
    pf.fp.datelabel = {95, QString(), 0, QStringLiteral("jan")};
    // The paper date is left blank, so "jan" can only have come from the window's date. The stored
    // 95 is counted from 1900 and prints as 1995.
    pf.fp.paperdatelabel = {};
    yearlabelprn(4);
    EXPECT_EQ(prints(paperCalls), lines({"Print jan;", "Print .1995"}));
}

} // namespace
