// The plot window's repaint, only while the wait shows the window and the
// curve pass is over (or in a redisplay), and the click on its picture: each
// step of the conversation it takes, and the click after a selection that
// it swallows once.
#include "plot/frame/state.h"
#include "tests/plot/window/windowfixture.h"

#include "messages/msgtext.h"
#include "platform/ui/script.h"

#include <gtest/gtest.h>

#include <functional>

namespace windowtest {
namespace {

using plot::window::Feuille1;

// The tests here call Paint and Click directly on the window's picture and judge them by what is
// left behind: the recorded calls, the shared state and the boxes the script answered.
class PlotRepaint : public WindowTest {};

// Two results are checked apart, because they can differ: the drawing steps recorded in calls, and
// the repainting flag. With a curve pass running, or a line plot, the flag is "o" although nothing
// is drawn. Outside the wait, with a kept picture or under progsuit5, the flag stays empty as
// well.
TEST_F(PlotRepaint, RepaintsOnlyWhenAllowed)
{
    struct Row {
        const char *name;
        std::function<void()> setup;
        QStringList expected;
        const char *repainting;
    };
    const Row rows[] = {
        {"surface plot after its pass", [] {}, {QStringLiteral("lastlin 1 1"), QStringLiteral("comments 0")}, "o"},
        {"curve pass still running", [] { surfaces::drz.curcurve = 2; }, {}, "o"},
        {"outside the wait", [] { pw.paintok = 0; }, {}, ""},
        {"picture kept by the runtime", [] { surfaces::drz.lastautoredraw = -1; }, {}, ""},
        {"while progsuit5 runs", [] { shell::shell.modword = QStringLiteral("progsuit5"); }, {}, ""},
        {"line plot", [] { options::plotopts.plotcode[1] = QStringLiteral("N"); }, {}, "o"},
        {"redisplay of graph 2 during a pass",
         [] {
             // The pass is unfinished here too, curve 2 against 3, which alone stops the drawing
             // in the second row. The redisplay draws all the same, and the recorded step names
             // graph 2 from viewgraph, not curgraph, which is still 1.
             pf.viewmode = QStringLiteral("pictur");
             pf.viewgraph = 2;
             surfaces::drz.curcurve = 2;
         },
         {QStringLiteral("lastlin 2 1"), QStringLiteral("comments 0")}, "o"},
    };
    Feuille1 &w = window(1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The state is shared by all rows, so it is put back before each setup. These defaults are
        // those of the first row, which draws; every other row changes only what it is named for.
        calls.clear();
        plot::frame::pf.repainting.clear();
        pw.paintok = 1;
        surfaces::drz.lastautoredraw = 0;
        shell::shell.modword.clear();
        pf.viewmode.clear();
        cv.curgraph = 1;
        // Equal curve numbers, 3 and 3, stand for a finished pass.
        surfaces::drz.curcurve = 3;
        plot::content::pc.donecurve = 3;
        // The line plot row leaves "N" here, which would otherwise carry over into the row after
        // it.
        options::plotopts.plotcode[1] = QStringLiteral("S");
        options::plotopts.plotcode[2] = QStringLiteral("S");
        row.setup();

        w.Image1.Paint();

        EXPECT_EQ(calls, row.expected);
        EXPECT_EQ(plot::frame::pf.repainting, QString::fromLatin1(row.repainting));
    }
}

// Plot code "N" draws nothing in the line plot row above. With modelplot set the same code does
// draw, the colour grid first and then the last lines, and a box follows.
TEST_F(PlotRepaint, ModelPictureIsRedrawnAndTimed)
{
    Feuille1 &w = window(1);
    pw.paintok = 1;
    options::plotopts.plotcode[1] = QStringLiteral("N");
    dataset::ds.modelplot = QStringLiteral("O");
    plot::frame::pf.su.fracengine = QStringLiteral("vb");
    // The last AutoRedraw setting switched it off: the picture is not kept.
    surfaces::drz.lastautoredraw = 0;
    // Queued before Paint, since the box comes up inside that call.
    answer(QStringLiteral("box ok"));

    w.Image1.Paint();

    EXPECT_EQ(calls, QStringList({QStringLiteral("colorgrid 1"), QStringLiteral("lastlin 1 1")}));
    ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
    // Only the start is compared, so the text after the message is left open.
    EXPECT_TRUE(ui::Script::instance().answered()[0].text.startsWith(messages::msgtext(1063)));
}

class PlotClick : public WindowTest {};

// Each row sets the state, answers what the click asks and checks what it
// did; a box the row does not answer fails the script.
TEST_F(PlotClick, EachStepOfTheConversation)
{
    struct Row {
        const char *name;
        std::function<void()> setup;
        QStringList script;
        std::function<void(Feuille1 &)> check;
    };
    // No row sets a pending fractal choice, so this list must still be empty after the last row.
    std::vector<QString> fractals;
    plot::window::links.drawfractal = [&fractals](double x1, double, double, double, int mode) {
        fractals.push_back(QStringLiteral("%1 %2").arg(x1).arg(mode));
    };
    plot::window::links.fracwindow = [] { return plot::window::FractalWindow{-0.5, 0.5, -0.25, 0.25}; };
    const Row rows[] = {
        {"operation cancelled", [] { messages::markcancelled(); }, {},
         [](Feuille1 &w) {
             EXPECT_EQ(plot::frame::pf.plotdone, -1);
             EXPECT_FALSE(w.Visible());
         }},
        {"right-button close armed", [] { pw.rightclosed = QStringLiteral("o"); }, {},
         [](Feuille1 &w) {
             // Arming the close only sets nextwindow: the window stays up and no box is asked.
             EXPECT_EQ(pw.nextwindow, QStringLiteral("o"));
             EXPECT_TRUE(w.Visible());
         }},
        {"continuation disarmed", [] {
             pw.rightclosed = QStringLiteral("n");
             pw.nextwindow = QStringLiteral("o");
         },
         {}, [](Feuille1 &) { EXPECT_EQ(pw.nextwindow, QStringLiteral("n")); }},
        {"statistics module", [] { shell::shell.modword = QStringLiteral("statreg"); }, {},
         [](Feuille1 &w) { EXPECT_TRUE(w.Visible()); }},
        {"presentation shown", [] {
             pw.presstate = QStringLiteral("OO");
             plot::window::mainplot().Show(ui::vbModeless);
         },
         {},
         [](Feuille1 &w) {
             EXPECT_EQ(pw.presstate, QStringLiteral("OOO"));
             EXPECT_FALSE(plot::window::mainplot().Visible());
             EXPECT_TRUE(w.Visible());
         }},
        {"OK to go on", [] { pw.anomalytext = QStringLiteral("zero scale 1. "); }, {QStringLiteral("box ok")},
         [](Feuille1 &w) {
             // OK ends the plot and hides the window. The stored anomaly text opens the box's
             // message and is used up by it, so it cannot show again at a later click.
             EXPECT_EQ(plot::frame::pf.plotdone, -1);
             EXPECT_FALSE(w.Visible());
             EXPECT_TRUE(pw.anomalytext.isEmpty());
             EXPECT_TRUE(ui::Script::instance().answered().back().text.startsWith(QStringLiteral("zero scale 1. ")));
         }},
        {"Cancel keeps the window", [] {}, {QStringLiteral("box cancel")},
         [](Feuille1 &w) {
             EXPECT_EQ(plot::frame::pf.pkeymode, QStringLiteral("en1"));
             // Cancel brings donecurve up to the current curve, 4 as set in the loop, and leaves
             // plotdone at 0.
             EXPECT_EQ(plot::content::pc.donecurve, 4);
             EXPECT_EQ(plot::frame::pf.plotdone, 0);
             EXPECT_TRUE(w.Visible());
         }},
        {"OK in a redisplay of graph 2", [] {
             pf.viewmode = QStringLiteral("pictur");
             pf.viewgraph = 2;
             plot::window::plotwindow(2)->Show(ui::vbModeless);
         },
         {QStringLiteral("box ok")},
         [](Feuille1 &w) {
             // The click lands on window 1, but the window that closes is the one of the
             // redisplayed graph, 2.
             EXPECT_FALSE(plot::window::existingwindow(2)->Visible());
             EXPECT_TRUE(w.Visible());
             EXPECT_EQ(plot::frame::pf.plotdone, -1);
         }},
    };
    Feuille1 &w = window(1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Left over from the first row, the cancel flag would send later clicks down the cancelled
        // path.
        messages::ops.cancelflag.clear();
        shell::shell.modword.clear();
        pw = {};
        pf.viewmode.clear();
        pf.plotdone = 0;
        pf.pkeymode.clear();
        cv.curgraph = 1;
        surfaces::drz.curcurve = 4;
        // Shown again for each row, because some rows end with the window hidden.
        w.Show(ui::vbModeless);
        row.setup();
        for (const QString &line : row.script)
            answer(line);

        w.Image1.Click();

        row.check(w);
        // Checked inside the loop, so that a script failure is reported under the name of its row.
        expectScriptClean();
    }
    EXPECT_TRUE(fractals.empty());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(PlotClick, ClickAfterASelectionIsSwallowedOnce)
{
    Feuille1 &w = window(1);
    w.Show(ui::vbModeless);
    w.skipclick = 1;

    w.Image1.Click();

    EXPECT_EQ(w.skipclick, 0);
    EXPECT_TRUE(ui::Script::instance().answered().empty());
    // The answer is queued only now: during the first click there was none, so the empty list
    // above shows that no box was asked.
    answer(QStringLiteral("box ok"));
    w.Image1.Click();
    ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
    EXPECT_EQ(ui::Script::instance().answered()[0].caption, QStringLiteral("tracé/plot"));
    EXPECT_FALSE(w.Visible());
}

TEST_F(PlotClick, PendingFractalChoiceRedrawsWithoutAsking)
{
    std::vector<QString> fractals;
    // The recorder keeps the x range and the mode; the y range is ignored and so not checked. It
    // refers to a local list, so the link may only be called while this test runs.
    plot::window::links.drawfractal = [&fractals](double x1, double x2, double, double, int mode) {
        fractals.push_back(QStringLiteral("%1 %2 %3").arg(x1).arg(x2).arg(mode));
    };
    plot::window::links.fracwindow = [] { return plot::window::FractalWindow{-0.5, 0.5, -0.25, 0.25}; };
    Feuille1 &w = window(1);
    pw.fracpending = QStringLiteral("o");
    pw.tboxanswers[1] = 1;
    pw.tboxanswers[2] = 1;

    w.Image1.Click();

    // Order matters: mode 2 is drawn first over -1.75 to 1.75, then mode 3 over -0.5 to 0.5, the x
    // range that the fracwindow link returned.
    EXPECT_EQ(fractals, (std::vector<QString>{QStringLiteral("-1.75 1.75 2"), QStringLiteral("-0.5 0.5 3")}));
    // The pending mark is cleared by the click that serves it, so the redraw is not repeated by
    // the next one.
    EXPECT_TRUE(pw.fracpending.isEmpty());
    EXPECT_EQ(pf.clickanswer, 2);
    EXPECT_TRUE(ui::Script::instance().answered().empty());
}

} // namespace
} // namespace windowtest
