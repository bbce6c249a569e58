// The plot drivers' run through its passes, driven by the script as a person
// answers the options hand-over, the end-of-plot question and the
// pass-choice dialog; the choice of the driver and the repaint through it.
// The frame steps between are still empty here, so the tests watch the hooks
// a pass calls and the flags printfin leaves.
#include "framefixture.h"

#include <algorithm>
#include "tests/common/pdfpage.h"

#include "dataset/state.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/result.h"
#include "platform/printer/printer.h"
#include "plot/frame/drivers.h"
#include "plot/frame/links.h"
#include "plot/frame/state.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace plot::frame;
using plot::curves::cv;

namespace {

// A plot window with the command button that the options hand-over hides.
class PlotWindow : public surfacetest::PictureForm {
public:
    PlotWindow() : PictureForm(QStringLiteral("Feuille1"), QStringLiteral("Image1"), 200, 200) {}
    ui::CommandButton Commande1{this, QStringLiteral("Commande1")};
};

// Drives the drivers from the outside: answers are queued in the script first, then run or
// redrawplot goes through a pass, and the hooks in driverlinks append their names and numbers to
// calls. A test then compares calls, the boxes the script answered and the flags left in pf. The
// hooks and the state are globals, so SetUp and TearDown bracket each test with a reset.
class Drivers : public frametest::Frame {
protected:
    void SetUp() override
    {
        // The base resets pf, cv, ds and the shell state, so it has to run before twocurves fills
        // them; the other way round the layout would be wiped.
        Frame::SetUp();
        driverlinks = {};
        messages::msg = {};
        // The maker registers the form and its picture under index n before it returns, so that
        // lookups by number find them. The windows map takes ownership; plotwindow is only a
        // borrowed pointer to the form made last, and stays null until a window is made.
        surfaces::setFormMaker(19, [this](int n) {
            auto form = std::make_unique<PlotWindow>();
            form->setInstanceIndex(n);
            form->plotIndex = n;
            surfaces::registerForm(19, n, form.get());
            surfaces::registerPicture(191, n, &form->Image1);
            plotwindow = form.get();
            windows[n] = std::move(form);
            return windows[n].get();
        });
        twocurves();
        recordhooks();
    }

    void TearDown() override
    {
        // The hooks capture this, so they are dropped before the fixture goes away.
        driverlinks = {};
        messages::msg = {};
        Frame::TearDown();
    }

    // Two curves of 10 points in window 1, a new plot not yet through its
    // options.
    static void twocurves()
    {
        dataset::ds.ncurves = 2;
        cv.totalpoints = 20;
        cv.curgraph = 1;
        pf.sc.scalew = 640;
        pf.sc.scaleh = 480;
        pf.wincols = 80;
        pf.plotcols = 70;
        pf.plotrows = 20;
        pf.plotwidth = 560;
        pf.plotheight = 320;
        // x from 0 to 9 and y from 1 to 5 have no negative side, which is the prog1a case that run
        // calls directly.
        pf.plotx1 = 0;
        pf.plotx2 = 9;
        pf.ploty1 = 1;
        pf.ploty2 = 5;
        // Every window, since a weighted follow-up moves to the next one.
        for (int w = 0; w <= 16; ++w) {
            pf.sc.winxscale[w] = 60;
            pf.winyscale[w] = 80;
        }
        // What the frame of a full pass reads: fonts, label widths and the
        // screen of the layout.
        pf.sizefactor = 1;
        pf.plottop = 32;
        pf.ydigits = 30;
        pf.xdigits = 30;
        pf.colratio = 1.0f / 8;
        pf.prnaxiswidth = 1;
        messages::resfont.plotfontsize = 8;
        messages::resfont.prnfontsize = 8;
        shell::shell.scrwidth = 640;
        shell::shell.scrheight = 480;
        shell::shell.scrwidthf = 640;
        shell::shell.scrheightf = 480;
        pf.sc.infoaxes = QStringLiteral("O");
        // With both flags at "n" a run begins with the options hand-over. Tests that set both to
        // "o" start past it.
        pf.optshown = QStringLiteral("n");
        pf.curvepass = QStringLiteral("n");
        pf.weightpasses = 1;
        // The scales stay as set: the y scale's own questions are not the
        // subject here.
        pf.su.keepscales = QStringLiteral("o");
    }

    void recordhooks()
    {
        driverlinks.courbes = [this](int &w, int wf, int rf) { called("courbes", w, wf, rf); };
        driverlinks.lastlin = [this](int &w, int wf, int rf) { called("lastlin", w, wf, rf); };
        driverlinks.editcomments = [this](int, int, int offer, int rf) { called("editcomments", offer, 0, rf); };
        driverlinks.drawbackpic = [this](int &w, int rf) { called("drawbackpic", w, 0, rf); };
        // Three fields of the preset are recorded in the order info choice, grid, 3-D, so "options
        // 14 1 1" has grid and 3-D on.
        driverlinks.presetoptions = [this](const OptionsPreset &p) { called("options", p.infochoice, p.grid, p.threed); };
        driverlinks.askprint = [this] { called("askprint"); };
        driverlinks.endgraph = [this] { called("endgraph"); };
        driverlinks.releasewindc = [this] { called("releasewindc"); };
        driverlinks.enddoc = [this] { called("enddoc"); };
        driverlinks.savewinscales = [this] { called("savewinscales"); };
        driverlinks.getwindc = [this] { called("getwindc"); };
        driverlinks.progentry = [this](const QString &) { called("progentry"); };
    }

    // The numbers are written only when at least one is non-zero: called("courbes", 1, 1, 0) gives
    // "courbes 1 1 0", while called("askprint") gives the bare name. A hook whose numbers are all
    // zero therefore looks like one without arguments.
    void called(const char *name, int a = 0, int b = 0, int c = 0)
    {
        QString call = QString::fromLatin1(name);
        if (a || b || c)
            call += QStringLiteral(" %1 %2 %3").arg(a).arg(b).arg(c);
        calls.push_back(call);
    }

    static void say(const QString &line) { ui::Script::instance().queue(line); }

    // The end-of-plot question answered with text (empty: OK alone).
    static void reply(const char *text)
    {
        if (*text)
            say(QStringLiteral("type Feuille3.Texte2 %1").arg(QLatin1String(text)));
        say(QStringLiteral("click Feuille3.Commande1"));
    }

    // As the pipeline calls a driver: the window index is cv.curgraph itself.
    static void run() { prog1a(cv.curgraph, 1, 0, 0); }

    int count(const char *name) const
    {
        // Matches by prefix because the numbers follow the name in the same string. This works as
        // long as no recorded name begins with another one; a new hook name has to keep to that.
        return int(frametest::only(calls, [&](const QString &c) { return c.startsWith(QLatin1String(name)); }).size());
    }

    QStringList boxes() const
    {
        // The texts come in the order the boxes were answered, so a comparison with a list checks
        // both their number and their sequence.
        QStringList texts;
        for (const auto &box : ui::Script::instance().answered())
            texts << box.text;
        return texts;
    }

    std::vector<QString> calls;
    PlotWindow *plotwindow = nullptr;
};

TEST(PlotMode, TheLastSignTestThatHoldsNamesTheDriver)
{
    // Comparisons with NaN are false, so a NaN bound satisfies no sign test on x; the last row
    // uses this to reach the case where no driver is chosen.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The digit follows x and the letter follows y: 1 or a for bounds from 0 up, 2 or b for bounds
    // down to 0, 3 or c across 0. Where both bounds are 0 two tests hold and the later one wins,
    // so x 0 to 0 gives prog2a and y 0 to 0 gives prog1b. A flag of -1 makes its y bound count as
    // negative whatever its value: y 1 to 4 with y1neg set gives prog1c.
    const struct {
        float x1, x2, y1, y2;
        std::int16_t y1neg, y2neg;
        const char *mode;
    } rows[] = {
        {2, 9, 1, 5, 0, 0, "prog1a"},    {-4, -1, 2, 9, 0, 0, "prog2a"},
        {-2, 6, -3, -1, 0, 0, "prog3b"}, {1, 4, -2, 3, 0, 0, "prog1c"},
        {-5, 0, -3, 4, 0, 0, "prog2c"},  {0, 5, 1, 4, 0, 0, "prog1a"},
        {0, 0, 1, 4, 0, 0, "prog2a"},    {3, 8, -2, 0, 0, 0, "prog1b"},
        {3, 8, 0, 5, 0, 0, "prog1a"},    {3, 8, 0, 0, 0, 0, "prog1b"},
        {-2, 6, 1, 4, 0, 0, "prog3a"},   {-2, 6, -1, 4, 0, 0, "prog3c"},
        {3, 8, 1, 4, -1, 0, "prog1c"},   {3, 8, 1, 4, 0, -1, "prog1b"},
        {nan, 8, 1, 4, 0, 0, "before"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.x1 << " " << row.x2 << " " << row.y1 << " " << row.y2
                                        << " neg " << row.y1neg << row.y2neg);
        pf = {};
        // A marker that is no driver's name, so that a mode left untouched can be told from one
        // that was set.
        pf.curmodule = QStringLiteral("before");
        pf.plotx1 = row.x1;
        pf.plotx2 = row.x2;
        pf.ploty1 = row.y1;
        pf.ploty2 = row.y2;
        pf.y1neg = row.y1neg;
        pf.y2neg = row.y2neg;
        setplotmode();
        EXPECT_EQ(pf.curmodule, QString::fromLatin1(row.mode));
    }
    // This test has no fixture to reset the global state, so it does so itself.
    pf = {};
}

TEST_F(Drivers, RepaintDrawsWithoutTheWindowAndNeverEndsTheRun)
{
    pf.optshown = QStringLiteral("o");
    pf.curvepass = QStringLiteral("o");
    pf.curmodule = QStringLiteral("prog3c");
    recordWindow(1);
    for (int paperout : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(paperout);
        calls.clear();
        surfaces::drz.paperout = paperout;
        int window = 1;
        redrawplot(window);
        // Paper outputs 1 to 3 draw on the paper, 0 and 4 do not. For paperout 2 the first
        // expected call is "courbes 1 0 1": window index 1, window flag 0, paper flag 1.
        const int r = paperout >= 1 && paperout <= 3 ? 1 : 0;
        const std::vector<QString> expected{QStringLiteral("courbes 1 0 %1").arg(r),
                                            QStringLiteral("lastlin 1 0 %1").arg(r),
                                            QStringLiteral("editcomments 1 0 %1").arg(r)};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(pf.redrawing, 0);
        EXPECT_EQ(pf.curmodule, QStringLiteral("prog3c"));
    }
    // The message after the check is evaluated only when the check fails, that is when the list
    // has an element, so front() is not called on an empty list.
    EXPECT_TRUE(windowCalls.empty()) << "no window step: " << windowCalls.front().toStdString();
    EXPECT_FALSE(messages::cancelled());

    calls.clear();
    // "entry" names no driver, so the redraw calls no hook and still leaves the redrawing flag at
    // 0.
    pf.curmodule = QStringLiteral("entry");
    int window = 1;
    redrawplot(window);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(pf.redrawing, 0);
}

// A caller that prints the information line after a redraw prints it only
// when the pass did not: a whole pass prints it, one that keeps the image
// (a colour grid still marked) or runs in a repaint stops after the frame.
TEST_F(Drivers, RedrawSaysWhetherItsPassPrintedTheLine)
{
    pf.optshown = QStringLiteral("o");
    pf.curvepass = QStringLiteral("o");
    recordWindow(1);
    // An output in the paper range, for which a redraw reaches the information line unless one of
    // the two flags below stops it.
    surfaces::drz.paperout = 2;
    const struct {
        const char *name;
        const char *persistimg;
        const char *repainting;
        bool whole;
    } rows[] = {
        {"whole pass", "", "", true},
        {"image kept", "o", "", false},
        {"repaint", "", "o", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        pf.curmodule = QStringLiteral("prog1a");
        pf.persistimg = QString::fromLatin1(row.persistimg);
        pf.repainting = QString::fromLatin1(row.repainting);
        int window = 1;
        EXPECT_EQ(redrawnwhole(window), row.whole);
        const long lines = std::count_if(calls.begin(), calls.end(),
                                         [](const QString &c) { return c.startsWith(QStringLiteral("lastlin")); });
        EXPECT_EQ(lines, row.whole ? 1 : 0);
    }
    pf.persistimg.clear();
    pf.repainting.clear();
}

TEST_F(Drivers, FirstPassHandsOverThenFullPassAndTheQuestion)
{
    options::plotopts.infoline = QStringLiteral("n");
    options::plotopts.gridopt = QStringLiteral("o");
    options::plotopts.threedplot = QStringLiteral("O");
    // Answers are used in the order queued: P at the first question, OK on the box with message
    // 222, then OK alone when the question returns.
    reply("p");
    say(QStringLiteral("box ok"));
    reply("");
    run();
    // The first three calls are the options hand-over, then comes the full pass with window flag 1
    // and paper flag 0. Each releasewindc marks one asking of the end question, and progentry
    // between them is the new run that P starts.
    EXPECT_EQ(calls, frametest::lines({"editcomments 1 0 0", "options 14 1 1", "askprint", "courbes 1 1 0",
                                       "lastlin 1 1 0", "editcomments 1 0 0", "endgraph", "releasewindc",
                                       "progentry", "releasewindc"}));
    EXPECT_EQ(shell::shell.modword, QStringLiteral("center"));
    EXPECT_EQ(pf.curmodule, QStringLiteral("printfin")) << "the question asked again after the new run";
    // Stops the test here if no window was made, since the next lines dereference the pointer.
    ASSERT_NE(plotwindow, nullptr);
    EXPECT_FALSE(plotwindow->Commande1.Visible());
    EXPECT_FALSE(plotwindow->Visible());
    EXPECT_EQ(pf.ngraphs, 1);
    EXPECT_EQ(pf.optshown, QStringLiteral("n")) << "P asks the parameters again";
    EXPECT_TRUE(messages::cancelled()) << "the empty answer cancels";
    EXPECT_EQ(pf.pkeymode, QStringLiteral("en1"));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().front(), messages::msgtext(222));
}

TEST_F(Drivers, ExitRunsTheShutDownAndNothingMoreIsAsked)
{
    reply("x");
    run();
    // The answer was typed as a small x and is kept as a capital.
    EXPECT_EQ(pf.plotchoice, QStringLiteral("X"));
    EXPECT_EQ(shell::shell.cmdword, QStringLiteral("progdied"));
    EXPECT_TRUE(messages::testflag(0));
    EXPECT_EQ(count("courbes"), 1);
}

TEST_F(Drivers, ConfirmedPlotClickGoesStraightToTheEnd)
{
    pf.optshown = QStringLiteral("o");
    pf.curvepass = QStringLiteral("o");
    // With the click already confirmed, neither the curves nor endgraph run again; the single
    // releasewindc belongs to the question.
    pf.clickanswer = 1;
    reply("");
    run();
    EXPECT_EQ(calls, frametest::lines({"releasewindc"}));
}

TEST_F(Drivers, RepaintDuringTheWaitDrawsNoFrameAndDoesNotEndTheRunTwice)
{
    recordWindow(1);
    // Replaces the recorder with one that repaints from inside the wait, while the outer pass is
    // still on the stack. That pass has already drawn its frame on the window, so the list is
    // compared with its size beforehand and not with zero.
    driverlinks.endgraph = [this] {
        called("endgraph");
        const std::size_t before = windowCalls.size();
        pf.repainting = QStringLiteral("o");
        // A local index, so the nested redraw works on its own variable and not on cv.curgraph,
        // which the outer pass holds.
        int window = 1;
        redrawplot(window);
        pf.repainting.clear();
        EXPECT_EQ(windowCalls.size(), before) << "the repaint drew on the window";
    };
    reply("");
    run();
    EXPECT_EQ(count("endgraph"), 1);
    EXPECT_EQ(count("courbes"), 1) << "the repaint stops after the frame";
    EXPECT_EQ(count("releasewindc"), 1) << "one question only";
    EXPECT_EQ(pf.redrawing, 0);
}

TEST_F(Drivers, ThreeCopiesOnAPdfPageThenTheQuestion)
{
    // The folder is deleted when this object goes out of scope, so the file's size has to be
    // checked before the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("copies.pdf"));
    testenv::pdfprinter(pdf);
    pf.printopt = QStringLiteral("o");
    pf.prncopies = 3;
    // Besides recording, this hook really ends the document; without EndDoc no finished file would
    // be there for the size check.
    driverlinks.enddoc = [this] {
        called("enddoc");
        printer::Printer().EndDoc();
    };
    // Each copy draws one stroke on its page.
    driverlinks.courbes = [this](int &w, int wf, int rf) {
        called("courbes", w, wf, rf);
        long black = 0;
        surfaces::prz_line(100, 100, 400, 300, 0, 0, black, QString());
    };
    say(QStringLiteral("box ok"));
    reply("");
    run();
    EXPECT_EQ(count("courbes"), 3);
    EXPECT_EQ(count("enddoc"), 3);
    EXPECT_EQ(count("endgraph"), 1) << "copies are not waited for";
    EXPECT_EQ(pf.copiesdone, 3);
    EXPECT_EQ(pf.copyrun, QStringLiteral("n"));
    EXPECT_EQ(boxes(), QStringList({messages::msgtext(217)}));
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
}

TEST_F(Drivers, WeightedFollowUpPassesThroughThePassChoice)
{
    cv.weighton = QStringLiteral("O");
    // A non-zero number of weights keeps the histogram on offer; with 0 its choice becomes -1, as
    // the next test shows.
    dataset::ds.nweights = 4;
    pf.weightpasses = 2;
    // The histogram is offered first; then the weighted values, declined.
    say(QStringLiteral("click pboxp.commande1"));
    say(QStringLiteral("click pboxp.commande2"));
    run();
    // Accepting the first dialog moves the run from window 1 to window 2 and uses up one of the
    // two weight passes. The new index shows here because the run was given cv.curgraph itself.
    EXPECT_EQ(cv.curgraph, 2);
    EXPECT_EQ(pf.passkind, QStringLiteral("histo"));
    EXPECT_EQ(pf.weightpasses, 1);
    EXPECT_EQ(pf.passchoice[0], 1) << "the second dialog presets the weighted values";
    EXPECT_EQ(pf.passchoice[1], 0);
    EXPECT_EQ(count("courbes"), 2) << "one full pass in each window";
    EXPECT_EQ(count("savewinscales"), 1);
    EXPECT_EQ(count("getwindc"), 1);
    EXPECT_EQ(count("releasewindc"), 0) << "no question after a declined choice";
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(cv.newgraph, QStringLiteral("o"));
}

TEST_F(Drivers, WeightsWithoutRecordsMakeTheHistogramUnavailable)
{
    cv.weighton = QStringLiteral("O");
    dataset::ds.nweights = 0;
    pf.weightpasses = 1;
    say(QStringLiteral("click pboxp.Option3"));
    say(QStringLiteral("click pboxp.commande1"));
    say(QStringLiteral("box yes"));  // 219: no weighted display, back to the question
    reply("");
    run();
    EXPECT_EQ(pf.passchoice[1], -1);
    EXPECT_EQ(pf.passchoice[2], 1);
    EXPECT_EQ(boxes(), QStringList({messages::msgtext(219)}));
    EXPECT_EQ(count("releasewindc"), 1);
}

TEST_F(Drivers, SixteenGraphsReplaceThePassChoiceByANotice)
{
    cv.curgraph = 16;
    cv.weighton = QStringLiteral("O");
    pf.weightpasses = 2;
    // Only a box answer is queued and no click on the pass-choice dialog, as graph 16 is the last
    // one and no follow-up window can be opened.
    say(QStringLiteral("box ok"));
    reply("");
    run();
    EXPECT_EQ(boxes(), QStringList({messages::msgtext(936)}));
    EXPECT_EQ(count("releasewindc"), 1);
    EXPECT_EQ(cv.curgraph, 16);
}

TEST_F(Drivers, AbandonedOptionsAndFailuresReturnToTheCommandLoop)
{
    const struct {
        const char *name;
        std::function<void()> setup;
        const char *box;  // the box answered, "" none
        int fullpasses;
    } rows[] = {
        {"options annul", [] { driverlinks.presetoptions = [](const OptionsPreset &) { pf.su.answer = QStringLiteral("annul"); }; }, "", 0},
        {"printfin fails", [] { driverlinks.endgraph = [] { runtime::raise(runtime::err::ObjectNotSet); }; }, "ok", 1},
        {"pass fails, No", [] { driverlinks.courbes = [](int &, int, int) { runtime::raise(runtime::err::Overflow); }; }, "no", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        frametest::resetFrame();
        twocurves();
        recordhooks();
        ui::Script::instance().reset();
        calls.clear();
        // Has to follow recordhooks, which would otherwise overwrite the hook that this row
        // replaces.
        row.setup();
        if (*row.box)
            say(QString::fromLatin1("box ") + QLatin1String(row.box));
        run();
        EXPECT_TRUE(messages::cancelled());
        EXPECT_FALSE(messages::testflag(0)) << "the program runs on";
        EXPECT_EQ(count("courbes"), row.fullpasses);
        EXPECT_EQ(count("releasewindc"), 0);
        expectScriptClean();
    }
}

TEST_F(Drivers, AFailedPrintSetUpShowsTheOptionsAgain)
{
    int asked = 0;
    // The first call leaves error point 119030 and later calls leave 0. So the run shows the box,
    // offers the options a second time, and the second askprint lets the single full pass through.
    driverlinks.askprint = [&] { pf.errpoint = ++asked == 1 ? 119030 : 0; };
    say(QStringLiteral("box ok"));
    reply("");
    run();
    EXPECT_EQ(count("options"), 2);
    EXPECT_EQ(boxes(), QStringList({messages::msgtext(1394)}));
    EXPECT_EQ(pf.errpoint, 0);
    EXPECT_EQ(count("courbes"), 1);
}

TEST_F(Drivers, PromptAnswersSetTheMessageFlag)
{
    const struct {
        std::int16_t click;
        bool closing;
        std::int16_t msgdone, clickafter;
    } rows[] = {{1, false, 1, 1}, {1, true, 1, 0}, {2, true, 0, 0}, {0, false, 0, 0}};
    // Only a click of 1 sets the message flag. Closing clears the click whatever it was: 1 and 2
    // both end at 0, while 1 without closing stays 1.
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.click << " " << row.closing);
        // Cleared for each row, or the 1 left by the first two rows would show up in the third.
        pf.msgdone = 0;
        pf.clickanswer = row.click;
        promptanswered(row.closing);
        EXPECT_EQ(pf.msgdone, row.msgdone);
        EXPECT_EQ(pf.clickanswer, row.clickafter);
    }
}

} // namespace
