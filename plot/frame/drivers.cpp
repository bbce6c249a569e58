// The nine plot drivers as one pass over a table of members, the choice of
// the driver from the signs of the bounds and the repaint through it.
#include "plot/frame/drivers.h"
#include "messages/result.h"
#include "plot/frame/framecolours.h"
#include "shell/flags.h"
#include "surfaces/registry.h"

#include "messages/errors.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/framepass.h"
#include "plot/frame/passsteps.h"
#include "plot/frame/links.h"
#include "plot/frame/state.h"
#include "plot/frame/surface.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace plot::frame {

namespace {

using plot::curves::cv;

// One member of the family: its name, its sign case and the mode code the
// repaint hands it (which no member reads).
struct Member {
    const char *name;
    DriverCase dc;
    int repaintcode;
};

constexpr Member members[] = {
    {"prog1a", {1, 'a'}, 31}, {"prog1b", {1, 'b'}, 32}, {"prog1c", {1, 'c'}, 33},
    {"prog2a", {2, 'a'}, 34}, {"prog2b", {2, 'b'}, 35}, {"prog2c", {2, 'c'}, 36},
    {"prog3a", {3, 'a'}, 37}, {"prog3b", {3, 'b'}, 38}, {"prog3c", {3, 'c'}, 3},
};

using shell::is;

// The information lines the drivers' passes have printed, so that a redraw
// knows whether its pass printed one.
int passlines = 0;

// The steps of a pass in their order. A step returns the step that comes
// next; after a failure answered Yes the pass goes on with the following
// one, which is why Again, the restart, sits after Return.
enum Step {
    Names, Setup, Values, Geometry, Backpic, Axes, RepaintEnd, Curves, InfoLine, Comments,
    PreviewEnd, EndOfRun, AfterRun, Return, Again
};

class Pass {
public:
    Pass(int &window, int windowflag, int recordingflag, const Member &member)
        : window_(window), windowflag_(windowflag), recordingflag_(recordingflag), m_(member)
    {
    }

    Step run(Step step)
    {
        switch (step) {
        case Names: return names();
        case Setup: return setup();
        case Values: return values();
        case Geometry: framegeometry(window_, windowflag_, recordingflag_, m_.dc); return Backpic;
        case Backpic: return backpic();
        case Axes: frameaxes(window_, windowflag_, recordingflag_, m_.dc); return RepaintEnd;
        case RepaintEnd: return repainted() ? Return : Curves;
        case Curves: return curves();
        case InfoLine: return infoline();
        case Comments: return comments();
        default: return endstep(step);
        }
    }

private:
    // A paper pass at this point: setpaperout is asked again before every
    // paper step, since the print and preview flags may change meanwhile.
    bool paper() const { return setpaperout(surfaces::isrecording(recordingflag_)) > 0; }
    bool repainted() const { return inpaint() || keepsimage(); }
    bool letterc() const { return m_.dc.letter == 'c'; }

    Step names()
    {
        namepass(QString::fromLatin1(m_.name));
        // The zero-line members label their y rows by value; across 0 on x
        // too, so neither axis takes the names.
        if (m_.dc.digit == 3 && letterc())
            pf.nonnum = QStringLiteral("n");
        else if (letterc() && namesony())
            pf.nonnum = QStringLiteral("n");
        setfontrefs();
        pf.axis3dcount = 0;
        pf.paperyaxis3d = {};
        if (paper())
            surfaces::prz_forecolor(0);
        return Setup;
    }

    Step setup()
    {
        if (const auto next = setupstart(repainted(), Values, window_))
            return *next;
        if (!fullpass())
            return Comments;
        if (!paper()) {
            // The y axis at the right or inside keeps the columns it had.
            if (m_.dc.digit == 1)
                pf.gridcols = std::int16_t(pf.freecols == 0 ? pf.plotcols - 1 : pf.plotcols);
        } else {
            paperframe();
        }
        if (windowflag_ == 1) {
            setplotback(window_);
            surfaces::drz_cls(191, window_);
        }
        return Values;
    }

    void paperframe()
    {
        surfaces::prz_scaleheight(0, pf.sc.scaleh);
        surfaces::prz_scalewidth(0, pf.sc.scalew);
        surfaces::prz_fontname(messages::resfont.prnfontname);
        surfaces::prz_fontsize(messages::resfont.prnfontsize);
        surfaces::prz_fontbold(messages::resfont.prnfontbold);
        surfaces::prz_fontitalic(messages::resfont.prnfontitalic);
        surfaces::prz_fontunderline(pf.prnfontunderline);
        pf.sc.paperxscale = pf.sc.winxscale[window_];
        if (options::threed() && pf.freecols == 0) {
            pf.paperright = pf.plotwidth - RibbonDepth * std::cos(RibbonAngle);
            pf.gridcols = std::int16_t(m_.dc.digit == 2 ? pf.plotcols + 1 : pf.plotcols - 1);
        } else {
            pf.paperright = pf.plotwidth;
            pf.gridcols = pf.plotcols;
        }
    }

    Step values()
    {
        pf.gradvalue = 0;
        if (pf.sc.scalew == 0)
            runtime::raise(runtime::err::DivisionByZero);
        pf.colratio = float(pf.wincols) / float(pf.sc.scalew);
        if (paper()) {
            const bool portrait = portraitpaper();
            if (letterc())
                pf.fp.prnrowpad = portrait ? 0 : 3;
            else
                pf.fp.prnrowpad = portrait ? 8 : 6;
        }
        return Geometry;
    }

    Step backpic()
    {
        if (backpicture())
            driverlinks.drawbackpic(window_, recordingflag_);
        return Axes;
    }

    Step curves()
    {
        if (fullpass()) {
            busyopen(cv.totalpoints, 0);
            driverlinks.courbes(window_, windowflag_, recordingflag_);
        }
        return InfoLine;
    }

    // A surface plot's curve pass leaves AutoRedraw off for its filled
    // areas: the information line and the comment lines are kept by the
    // picture all the same, as the polar driver keeps them, and AutoRedraw
    // is off again after them.
    Step infoline()
    {
        keepoff_ = windowflag_ == 1 && surfaces::drz_getautoredraw(surfaces::PlotPicture, window_) == 0;
        if (keepoff_)
            surfaces::drz_autoredraw(surfaces::PlotPicture, window_, 1);
        passline(window_, windowflag_, recordingflag_);
        return Comments;
    }

    Step comments()
    {
        driverlinks.editcomments(pf.su.freerows, pf.freecols, 1, recordingflag_);
        if (keepoff_)
            surfaces::drz_autoredraw(surfaces::PlotPicture, window_, 0);
        return PreviewEnd;
    }
    bool keepoff_ = false;

    int &window_;
    int windowflag_;
    int recordingflag_;
    const Member &m_;
};

} // namespace

void passline(int &window, int windowflag, int recordingflag)
{
    ++passlines;
    driverlinks.lastlin(window, windowflag, recordingflag);
}

void namepass(const QString &module)
{
    shell::shell.modword = QStringLiteral("center");
    pf.curmodule = module;
    pf.cursubmodule = module;
}

void endofpass()
{
    if (pf.redrawing == 0)
        printfin();
}

bool passagain()
{
    // Once the program is ending nothing more is drawn or asked.
    if (messages::cancelled() || pf.redrawing == 1 || messages::testflag(0))
        return false;
    if (is(pf.plotchoice, "X"))
        return false;
    const bool weightdue = curves::weighted() && isweightpass(0) == 0;
    if (weightdue || optionsshown() || extracopies())
        return true;
    // Without a chained command the run ends here; it goes back to the
    // command loop as a cancelled operation, so that only "X" (which ran
    // the shut-down) ends the program.
    if (!shell::chained())
        messages::markcancelled();
    return false;
}

namespace {

void drive(int &window, int windowflag, int recordingflag, const Member &member)
{
    Pass pass(window, windowflag, recordingflag, member);
    drivepass<Step>(pass);
}

} // namespace

void prog1a(int &window, int windowflag, int recordingflag, int) { drive(window, windowflag, recordingflag, members[0]); }
void prog1b(int &window, int windowflag, int recordingflag, int) { drive(window, windowflag, recordingflag, members[1]); }
void prog1c(int &window, int windowflag, int recordingflag, int) { drive(window, windowflag, recordingflag, members[2]); }
void prog2a(int &window, int windowflag, int recordingflag, int) { drive(window, windowflag, recordingflag, members[3]); }
void prog2b(int &window, int windowflag, int recordingflag, int) { drive(window, windowflag, recordingflag, members[4]); }
void prog2c(int &window, int windowflag, int recordingflag, int) { drive(window, windowflag, recordingflag, members[5]); }
void prog3a(int &window, int windowflag, int recordingflag, int) { drive(window, windowflag, recordingflag, members[6]); }
void prog3b(int &window, int windowflag, int recordingflag, int) { drive(window, windowflag, recordingflag, members[7]); }
void prog3c(int &window, int windowflag, int recordingflag, int) { drive(window, windowflag, recordingflag, members[8]); }

void setplotmode()
{
    const bool x1 = pf.plotx1 >= 0.0f;
    const bool x2 = pf.plotx2 <= 0.0f;
    const bool x3 = pf.plotx1 < 0.0f && pf.plotx2 > 0.0f;
    const bool a = pf.ploty1 >= 0.0f && pf.y1neg != -1;
    const bool b = pf.ploty2 > 0.0f && pf.y2neg != -1;
    // Every test that holds assigns, so with ties the later one wins.
    const struct {
        bool holds;
        const char *mode;
    } tests[] = {
        {x1 && a, "prog1a"}, {x1 && !b, "prog1b"}, {x1 && !a && b, "prog1c"},
        {x2 && a, "prog2a"}, {x2 && !b, "prog2b"}, {x2 && !a && b, "prog2c"},
        {x3 && a, "prog3a"}, {x3 && !b, "prog3b"}, {x3 && !a && b, "prog3c"},
    };
    for (const auto &test : tests) {
        if (test.holds)
            pf.curmodule = QString::fromLatin1(test.mode);
    }
}

namespace {

void redraw(int &window, int windowflag)
{
    const int paperout = surfaces::drz.paperout;
    const int recordingflag = paperout >= 1 && paperout <= 3 ? 1 : 0;
    pf.redrawing = 1;
    for (const Member &member : members) {
        if (pf.curmodule == QLatin1String(member.name)) {
            drive(window, windowflag, recordingflag, member);
            break;
        }
    }
    if (is(pf.curmodule, "prog4d"))
        prog4d(window, windowflag, recordingflag, 0);
    pf.redrawing = 0;
}

} // namespace

void redrawplot(int &window)
{
    redraw(window, 0);
}

bool redrawnwhole(int &window)
{
    const int before = passlines;
    redraw(window, 0);
    return passlines != before;
}

void redrawframe(int &window)
{
    redraw(window, 1);
}

void promptanswered(bool closing)
{
    if (pf.clickanswer == 1)
        pf.msgdone = 1;
    if (closing)
        pf.clickanswer = 0;
}

} // namespace plot::frame
