#pragma once
// The pieces of the frame steps that framepass.cpp shares with the y rows and
// the x graduations of the same library: the sign tests of a driver case and
// the y graduation rows.
#include "messages/errors.h"
#include "plot/frame/framepass.h"
#include "plot/frame/state.h"
#include "plot/frame/surface.h"
#include "plot/frame/yrows.h"

#include <QString>

#include <optional>

namespace plot::frame {

// The lower y bound is the bottom (A), the upper one lies above 0 (B).
inline bool signA()
{
    return pf.ploty1 >= 0 && pf.y1neg != -1;
}
inline bool signB()
{
    return pf.ploty2 > 0 && pf.y2neg != -1;
}

// The x sign test of the case's digit.
bool digitholds(DriverCase dc);

// The driver's mode name, "prog" with the case's digit and letter.
QString modename(DriverCase dc);

// --- the start and the end of a plot run, shared by every driver ---
// The first step of a driver's pass names it: the mode word "center", the
// current module and its submodule.
void namepass(const QString &module);

// The start of every driver's set-up step: a window that is only repainted
// goes on at `repaint`, a confirmed plot click ends the run, and otherwise
// the scales of the window are worked out again and the set-up goes on
// (none).
template <class Step>
std::optional<Step> setupstart(bool repainting, Step repaint, int window)
{
    if (repainting)
        return repaint;
    if (pf.clickanswer == 1)
        return Step::EndOfRun;
    rerunscales(window);
    return std::nullopt;
}

// The information line step of a driver's pass, counted for redrawnwhole.
void passline(int &window, int windowflag, int recordingflag);

// printfin, unless a repaint runs the driver.
void endofpass();
// After printfin: true when the driver starts its pass again (a weighted
// follow-up pass, the full pass after the options, another copy); false
// when the run is over. A run that ends without a chained command goes back
// to the command loop cancelled.
bool passagain();

// The last steps of a driver's pass, in the driver's own steps, which end
// in PreviewEnd, EndOfRun, AfterRun, Return, Again: a preview or a
// cancelled run returns before printfin, and after it the pass returns or
// starts again. Return and Again stay where they are.
template <class Step>
Step endstep(Step step)
{
    if (step == Step::PreviewEnd)
        return messages::cancelled() || pf.previewflag.contains(u'o') ? Step::Return : Step::EndOfRun;
    if (step == Step::EndOfRun) {
        endofpass();
        return Step::AfterRun;
    }
    if (step == Step::AfterRun)
        return passagain() ? Step::Again : Step::Return;
    return Step::Return;
}

// Runs a driver's pass from its first step, Names, to Return; Again starts
// it over. Each step runs under the resume handler: after a failure answered
// Yes the pass goes on with the step that follows it, after No it ends.
template <class Step, class Pass>
void drivepass(Pass &pass)
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    Step at = Step::Names;
    while (at != Step::Return) {
        if (at == Step::Again)
            at = Step::Names;
        Step next = Step(at + 1);
        scope.step([&] { next = pass.run(at); });
        if (scope.abandoned())
            return;
        at = next;
    }
}

} // namespace plot::frame
