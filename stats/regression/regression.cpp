// The two-variable regression module: the data (a data set, the grid's data
// set or a typed series), the statistical tables, then for each curve its
// sums, the scatter of points, the adjusted plot and the tests, with a wait
// on the plot window between pages.
#include "stats/regression/regression.h"

#include "shell/flags.h"
#include "stats/regression/links.h"
#include "stats/regression/regprivate.h"
#include "stats/regression/shared.h"
#include "stats/regression/tables.h"

#include "dataset/general.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/pointblocks.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "messages/progress.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <algorithm>

namespace stats::regression {

using messages::msgtext;

namespace {

// Curves up to this many points are small enough for the tests.
constexpr std::int32_t TablesUpTo = 1000;

using shell::is;

using Step = ReadStep;

// One run's choices and its steps, which run_regression calls in the order start, choosedata,
// loadtables, curve for each curve, then end. The points themselves live in the shared reg, not
// here. A source of "o" and an empty one are treated alike after the reading, since curve only
// sets "n" apart.
struct Run {
    QString source;  // "o" a data set, "n" typed, "" the grid's data set
    QString tables;  // "o" loaded for this run, "n" not

    bool fromgrid() const { return is(links.fromgrid(), "grille"); }

    void start();
    Step choosedata();
    Step typedseries();
    bool loadtables();
    Step curve(std::int16_t c);
    void end();
};

void Run::start()
{
    plot::frame::pf.curmodule = QStringLiteral("regression");
    plot::frame::pf.plotresize = QStringLiteral("o");
    shell::shell.modword = QStringLiteral("statistic0");
    surfaces::drz_autoredraw(PlotPicture, 0, 1);
    messages::resultfont(3, 1);
    // The nest is made only when there is none yet, and it must exist before the two calls below,
    // which go through its pointer.
    if (!surfaces::drz.nest)
        surfaces::makenest();
    surfaces::drz.nest->setcurtarget(0);
    surfaces::drz.nest->ivisible(0, 0);
    // The plot window is loaded by the first touch of its button, and so
    // takes the screen's size that plotresize asks for.
    plot::window::mainplot().Load();
    ui::CommandButton &button = plot::window::mainplot().Commande1;
    button.setVisible(true);
    button.setEnabled(true);
    button.setDefault(true);
    button.setHeight(button.Height() / 2);
    button.setWidth(button.Width() / 2);
    messages::msgbox(0, msgtext(886), ui::vbInformation, msgtext(37));
}

// The grid's data set is read without a question. Otherwise message 103 offers a file and, after a
// No, message 267 offers typing; a No to both counts the operation and leaves. On the grid route a
// ChooseAgain from readset is returned as it is, and runopens ends the run on it as on Leave.
Step Run::choosedata()
{
    if (fromgrid())
        return readset();
    if (askyes(msgtext(103), msgtext(506))) {
        // Goes round only on ChooseAgain. readset has closed the files by then, so its next call
        // finds file 1 not open and opens the newly chosen set.
        for (;;) {
            source = QStringLiteral("o");
            dataset::choosefile();
            if (messages::cancelled())
                return Step::Leave;
            const Step read = readset();
            if (read != Step::ChooseAgain)
                return read;
        }
    }
    if (!askyes(msgtext(267), msgtext(37))) {
        ++messages::ops.opcount;
        return Step::Leave;
    }
    source = QStringLiteral("n");
    return typedseries();
}

// One typed answer: Typed, Closed (leave silently), Again or Refused.
Answer asktyped(const QString &prompt, const QString &title, QString &answer)
{
    // The closed box is told by the outcome, not by the text, so it is tested before the empty
    // answer, which asks a question of its own.
    if (messages::askbox(answer, prompt, title, QString(), 0, 0) == ui::Outcome::closed)
        return Answer::Closed;
    if (answer.isEmpty())
        return emptyanswer(99);
    return Answer::Typed;
}

// Fills reg.regdata directly, which is why curve skips the copy for source "n". The series is then
// set up as a run of one curve, with storedpoints[1] = n and nclasscurves = 1, so that the loops
// over curves serve it unchanged.
Step Run::typedseries()
{
    QString answer;
    for (;;) {
        const Answer got = asktyped(msgtext(574), msgtext(330), answer);
        if (got == Answer::Again)
            continue;
        if (got != Answer::Typed)
            return Step::Leave;
        // A count beyond 32767 does not fit the series' 16-bit count: it is
        // refused like any other invalid count.
        if (shell::checknum(answer, 3, 32767) == QLatin1String("ok"))
            break;
        if (refusedvalue() != Answer::Again)
            return Step::Leave;
    }
    const std::int32_t n = runtime::CInt(answer);
    reg.regn = n;
    reg.regdata[1].redim(1, n);
    reg.regdata[2].redim(1, n);
    reg.storedpoints.redim(1, 1);
    reg.curvenames.redim(1, 1);
    reg.storedpoints[1] = n;
    // Asks x then y of each point: for n = 3 there are six questions, and the one ending in "2
    // variable 1" is the x of point 2. A closed box or a refusal at any of them ends the whole
    // entry.
    for (std::int32_t i = 1; i <= n; ++i) {
        for (int j = 1; j <= 2; ++j) {
            const QString prompt = msgtext(575) + QStringLiteral(" ") + runtime::CStr(int(i)) + QStringLiteral(" ")
                                   + QStringLiteral("variable") + QStringLiteral(" ") + runtime::CStr(j);
            for (;;) {
                const Answer got = asktyped(prompt, QStringLiteral("entrée des données"), answer);
                if (got == Answer::Again)
                    continue;
                if (got != Answer::Typed)
                    return Step::Leave;
                if (shell::issingle(answer))
                    break;
                if (refusedvalue() != Answer::Again)
                    return Step::Leave;
            }
            shell::isnumtext(answer);
            // The value passes through single precision before it is held as a double, so a typed
            // 0.1 is stored as about 0.1000000015.
            reg.regdata[j][i] = runtime::CSng(answer);
        }
    }
    reg.nclasscurves = 1;
    return Step::On;
}

// The point records of curve c, read block by block from the running
// record number recno on.
bool readpoints(std::int16_t c, std::int32_t &recno)
{
    const std::int32_t count = reg.storedpoints[c];
    // recno counts the records already used by earlier curves. With curves of 5 and 3 points, the
    // first starts at record 1 and leaves recno at 5, and the second starts at record 6.
    dataset::PointBlockReader reader =
        dataset::PointBlockReader::fromRecord(1, dataset::ds.ncurves, recno + 1, std::max(count, 0));
    for (std::int32_t k = 1; k <= count; ++k) {
        if (!pointprogress(count, k, c))
            return false;
        const dataset::PointBytes record = reader.next();
        reg.classpts(1, k, c) = record.x();
        reg.classpts(2, k, c) = record.y();
    }
    // A negative count moves recno by 0, in line with the loop above, which then reads nothing.
    recno += std::max(count, 0);
    return true;
}

} // namespace

// Works in two passes. The first reads the curve records for their counts, so that classpts is
// sized once, and the second reads the points. Curves of 5 and 8 points give blockdim 8 and total
// 13: the block holds 8 places for each curve, and the last 3 of the first stay 0.
ReadStep readset()
{
    using dataset::ds;
    if (!files::isOpen(1)) {
        dataset::openset(0, QStringLiteral("111000"), ds.commentreclen);
        if (messages::testflag(4))
            return Step::Leave;
    }
    dataset::loadgeneralrec();
    reg.nclasscurves = ds.generalbuf.ncurves;
    // Set before the second pass, because readpoints hands ds.ncurves to its block reader.
    ds.ncurves = reg.nclasscurves;
    std::int32_t blockdim = 0;
    std::int64_t total = 0;
    reg.storedpoints.redim(1, std::max<int>(reg.nclasscurves, 1));
    reg.curvenames.redim(1, std::max<int>(reg.nclasscurves, 1));
    for (std::int16_t c = 1; c <= reg.nclasscurves; ++c) {
        ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
        reg.storedpoints[c] = ds.curvebuf.npoints;
        reg.curvenames[c] = ds.curvebuf.name;
        blockdim = std::max(blockdim, ds.curvebuf.npoints);
        total += std::max(0, ds.curvebuf.npoints);
    }
    checkheldpoints(total);
    reg.classpts.redim(blockdim, reg.nclasscurves);
    std::int32_t recno = 0;
    for (std::int16_t c = 1; c <= reg.nclasscurves; ++c) {
        // Two points always fit a line exactly and leave n - 2 = 0 degrees of freedom, hence the
        // minimum of 3. Among several curves a short one only gets the message, with its place
        // such as "2 / 5"; a lone one leads to another file or the end of the run.
        if (reg.storedpoints[c] < 3) {
            messages::msgbox(0,
                             msgtext(571) + QStringLiteral(" : ") + runtime::CStr(int(c)) + QStringLiteral(" / ")
                                 + runtime::CStr(int(reg.nclasscurves)),
                             ui::vbCritical, msgtext(98));
            if (reg.nclasscurves == 1) {
                if (askyes(msgtext(572), msgtext(573))) {
                    dataset::closefile(0);
                    return Step::ChooseAgain;
                }
                ++messages::ops.opcount;
                return Step::Leave;
            }
        }
        // A short curve is read too, so that the running record number
        // stays in step; the loop over the curves passes it over.
        if (!readpoints(c, recno))
            return Step::Leave;
    }
    surfaces::drz_mousepointer(0, 0, 0);
    closeprompt();
    dataset::closefile(0);
    return Step::On;
}

namespace {

// Steps 9 and 10; false when the run ends.
bool Run::loadtables()
{
    return loadtablesforrun(tables);
}

// The series of curve c copied from the points read.
bool copycurve(std::int16_t c)
{
    // The series takes the curve's own count, not blockdim, so the unused zero places after a
    // shorter curve's points are not copied.
    const std::int32_t n = reg.storedpoints[c];
    reg.regn = n;
    reg.regdata[1].redim(1, n);
    reg.regdata[2].redim(1, n);
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!pointprogress(n, i, c))
            return false;
        reg.regdata[1][i] = reg.classpts(1, i, c);
        reg.regdata[2][i] = reg.classpts(2, i, c);
    }
    return true;
}

// Needs reg.regn already set, by copycurve or by typedseries. Column 9 is left alone, as only the
// class computations use it.
void redimwork()
{
    const std::int32_t n = reg.regn;
    for (int col = 1; col <= 8; ++col)
        reg.regwork[col].redim(1, n);
    reg.regfit.redim(1, n);
    reg.regfit2.redim(1, n);
}

// Treats one curve from its sums to its tests. On means go to the next curve, and is also the
// answer for a short curve passed over; Leave ends the whole run, later curves included.
Step Run::curve(std::int16_t c)
{
    reg.regcurve = c;
    if (!is(source, "n")) {
        if (reg.storedpoints[c] < 3)
            return Step::On;
        if (!copycurve(c))
            return Step::Leave;
    }
    redimwork();
    calculs();
    // A cancel during the sums costs only this curve while others remain: at curve 1 of 3 the flag
    // is cleared and curve 2 follows. At the last curve the operation is counted and aborted.
    if (messages::cancelled()) {
        if (c < reg.nclasscurves) {
            messages::clearcancel();
            return Step::On;
        }
        ++messages::ops.opcount;
        messages::abortop();
        return Step::Leave;
    }
    CurvePlot plot;
    const long startcolour = surfaces::drz_getforecolor(PlotPicture, 0);
    if (!scatterplot(plot))
        return Step::Leave;
    placebutton(true);
    if (waitplot())
        return Step::Leave;
    // Without a slope there is no line to draw or test, so such a curve shows its scatter only.
    if (reg.slopena != NotAvailable) {
        adjustedplot(plot);
        placebutton(false);
        if (waitplot())
            return Step::Leave;
        surfaces::drz_forecolor(PlotPicture, 0, startcolour);
        // tables is decided once for the run, not per curve. With curves of 500 and 5000 points it
        // is "o", and this test lets both through unless notables() holds.
        if (!notables() && !is(tables, "n"))
            regtests();
    }
    // Catches a cancel made after the sums. With curves left, Yes ends the run and No clears the
    // flag, without which the next curve would stop right after its sums. At the last curve
    // nothing is asked and the run goes on to end.
    if (messages::cancelled() && c < reg.nclasscurves) {
        if (askyes(msgtext(582), QStringLiteral("confirmation"))) {
            messages::abortop();
            return Step::Leave;
        }
        messages::clearcancel();
    }
    return Step::On;
}

// Reached only after the loop over the curves has finished; the early returns of run_regression do
// not pass here.
void Run::end()
{
    bothscalemode(1);
    messages::abortop();
    shell::unloadform(1);
}

} // namespace

bool askyes(const QString &text, const QString &title)
{
    return messages::msgask(text, ui::vbYesNo + ui::vbQuestion, title) == ui::vbYes;
}

void closeprompt()
{
    if (messages::Feuille3::instance().Visible())
        shell::unloadform(3);
}

// Gives only Again or Refused. A No is counted here, so a caller that gets Refused leaves without
// counting it again.
Answer emptyanswer(int titleno)
{
    if (askyes(msgtext(97), msgtext(titleno)))
        return Answer::Again;
    ++messages::ops.opcount;
    return Answer::Refused;
}

Answer refusedvalue()
{
    if (askyes(msgtext(337), msgtext(98)))
        return Answer::Again;
    ++messages::ops.opcount;
    return Answer::Refused;
}

// For 20000 points the line is shown, and a cancel noticed, at points 1, 8192 and 16384 only; a
// loop of exactly 10000 points does neither.
bool pointprogress(std::int32_t total, std::int32_t k, std::int16_t curve)
{
    if (!progressdue(total, k))
        return true;
    return pointprogress(total, k, curve, k);
}

// Does not test progressdue itself, so a caller must do so first or the line is refreshed at every
// call.
bool pointprogress(std::int32_t total, std::int32_t k, std::int16_t curve, std::int32_t callno)
{
    messages::ifprgri(total, k, callno, curve);
    return !messages::cancelled();
}

bool waitplot()
{
    closeprompt();
    surfaces::drz_mousepointer(0, 0, 0);
    plot::window::mainplot().Hide();
    // Set before the window is shown, so that the P key already works during the wait.
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    surfaces::showform(1, 0);
    return messages::testflag(2) != 0;
}

// Each part runs as a step of the Resume scope, so a failure in one need not end the run; the
// results are therefore set beforehand to what a failed step should leave.
void run_regression()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    Run run;
    if (!runopens(scope, run, &Run::choosedata, Step::On))
        return;
    // Starts false, so a failure while loading the tables ends the run, unlike a failure in the
    // data choice or in a curve.
    bool goon = false;
    scope.step([&] { goon = run.loadtables(); });
    if (scope.abandoned() || !goon)
        return;
    // A curve that failed leaves the step as it was: the run goes on.
    Step step = Step::On;
    for (std::int16_t c = 1; c <= reg.nclasscurves; ++c) {
        scope.step([&] { step = run.curve(c); });
        if (scope.abandoned() || step == Step::Leave)
            return;
    }
    scope.step([&] { run.end(); });
}

bool loadtablesforrun(QString &tables)
{
    tables = QStringLiteral("n");
    for (std::int16_t c = 1; c <= reg.nclasscurves; ++c) {
        // One curve of at most 1000 points is enough: 1000 loads the tables, 1001 does not. Curves
        // too short to be treated count here too.
        if (reg.storedpoints[c] <= TablesUpTo) {
            loadstattables();
            tables = QStringLiteral("o");
            break;
        }
    }
    // The table-size question left (its close box) ends the module.
    if (messages::cancelled()) {
        messages::abortop();
        return false;
    }
    if (is(tables, "n"))
        messages::msgbox(0, msgtext(785), ui::vbInformation, msgtext(37));
    if (is(messages::ops.echecflag, "echec")) {
        if (!askyes(msgtext(270), msgtext(271))) {
            ++messages::ops.opcount;
            messages::abortop();
            return false;
        }
        // tables stays "o" after a failed load; the choice to go on without them is recorded here
        // instead.
        stattables.notables = QStringLiteral("n");
    }
    return true;
}

} // namespace stats::regression
