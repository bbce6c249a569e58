// The deseasonalisation module: the source of the series (the grid's data
// set, a curve of an xy data set, a ".tms" set or values typed in and
// perhaps saved), its periodicity and years, the checks on its length, then
// the seasonal stage, the statistical tables and the trend stage.
#include "stats/seasonal/deseason.h"

#include "stats/seasonal/state.h"
#include "stats/seasonal/coefficients.h"
#include "stats/seasonal/stage.h"
#include "shell/flags.h"
#include "stats/seasonal/links.h"
#include "stats/seasonal/private.h"
#include "stats/seasonal/tmsfiles.h"
#include "stats/seasonal/viewer.h"

#include "dataset/general.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/pointblocks.h"
#include "dataset/recordaccess.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "dataset/dates.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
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
#include "stats/regression/regression.h"
#include "stats/regression/shared.h"
#include "stats/regression/tables.h"
#include "surfaces/surfaces.h"

namespace stats::seasonal {

using dataset::ds;
using messages::msgtext;

namespace {

// The opening of a ".tms" set computes its length in 16 bits: a longer
// series could be saved but never opened again.
constexpr std::int32_t OpenableCount = 4094;

enum class Source { Grid, XySet, TmsSet, Typed };
// On: go on; Leave: the run ends; Back: to the question the step names.
enum class Step { On, Leave, Back };

using shell::is;

// One answer of the input box: Typed, Closed (leave at once), Again or
// Refused (the operation was ended).
enum class Answer { Typed, Closed, Again, Refused };

Answer ended()
{
    ++messages::ops.opcount;
    messages::abortop();
    return Answer::Refused;
}

// Yes asks again, No ends the operation.
Answer againorend(int text, int title)
{
    return askyes(msgtext(text), msgtext(title)) ? Answer::Again : ended();
}

Answer ask(const QString &prompt, const QString &title, const QString &preset, QString &answer)
{
    if (messages::askbox(answer, prompt, title, preset, 0, 0) == ui::Outcome::closed)
        return Answer::Closed;
    return Answer::Typed;
}

struct Run {
    Source source = Source::Typed;
    QString letter;
    std::int32_t n = 0;
    std::int16_t curve = 1;
    std::int32_t offset = 0;
    bool save = false, standard = false;

    void start();
    Step choosesource();
    Step choosefile();
    Step xycurve();
    Step askcurve();
    Step storedperiodicity();
    bool confirmyears();
    void readstored();
    Step lengthchecks();
    Step typedseries();
    Step typedperiodicity();
    Step typedcount();
    Step typedvalues(std::vector<float> &values);
    Step compute();
    void end();
};

void Run::start()
{
    plot::frame::pf.curmodule = QStringLiteral("deseason");
    plot::frame::pf.plotresize = QStringLiteral("o");
    shell::shell.modword = QStringLiteral("statistic3");
    setviewer();
    deas.resultpages.redim(0, 3);
    surfaces::drz_autoredraw(PlotPicture, 0, 1);
    messages::resultfont(3, 1);
    regression::bothscalemode(1);
    if (!surfaces::drz.nest)
        surfaces::makenest();
    surfaces::drz.nest->setcurtarget(0);
    surfaces::drz.nest->ivisible(0, 0);
    plot::window::mainplot().Load();
    plot::window::mainplot().Commande1.setDefault(true);
    messages::msgbox(0, msgtext(296), ui::vbInformation, msgtext(37));
}

Step Run::choosesource()
{
    for (;;) {
        if (is(links.fromgrid(), "grille")) {
            source = Source::Grid;
            return xycurve();
        }
        if (!askyes(msgtext(297), msgtext(506))) {
            source = Source::Typed;
            const Step typed = typedseries();
            if (typed == Step::Back)
                continue;
            return typed;
        }
        return choosefile();
    }
}

// The file choice, again after a missing member or an unknown letter.
Step Run::choosefile()
{
    for (;;) {
        dataset::choosefile();
        if (messages::testflag(1))
            return Step::Leave;
        Step step = Step::On;
        // The opening tells the kinds apart: its members are those of the
        // kind it found, and nothing is made beside an xy set.
        if (is(ds.statkind, "deseas")) {
            source = Source::TmsSet;
            dataset::openfile(0, ds.setbase, 2, QStringLiteral("r"), dataset::deasrec::length, 0);
            if (messages::testflag(4))
                return Step::Leave;
            dataset::getrec(0, 2, 1, 0, 12, QStringLiteral("r"));
            ds.deasbuf.periodicity = ds.deasbuf.periodicity.toUpper();
            letter = ds.deasbuf.periodicity;
            n = ds.deasbuf.nperiods;
            dataset::closefile(0);
            if (!periodicityof(letter)) {
                messages::msgbox(0, msgtext(303), ui::vbCritical, msgtext(285));
                continue;
            }
            step = storedperiodicity();
        } else {
            source = Source::XySet;
            ds.setfile2 = ds.setbase + QStringLiteral("2");
            ds.setfile3 = ds.setbase + QStringLiteral("3");
            dataset::closefile(0);
            step = xycurve();
        }
        if (step != Step::Back)
            return step;
    }
}

// A curve of an xy data set (the grid's or one chosen); Back to the file
// choice.
Step Run::xycurve()
{
    if (!files::isOpen(1)) {
        dataset::openset(0, QStringLiteral("111000"), ds.commentreclen);
        if (messages::testflag(4))
            return Step::Leave;
    }
    const bool members = files::isOpen(3) && files::LOF(3) == dataset::generalrec::length && files::isOpen(2)
                         && files::LOF(2) > 0;
    if (!members) {
        const int answer = messages::msgask(msgtext(298), ui::vbOKCancel + ui::vbCritical, msgtext(58));
        dataset::closefile(0);
        if (answer == ui::vbOK && source != Source::Grid)
            return Step::Back;
        if (answer == ui::vbOK)
            return choosefile();
        messages::markcancelled();
        ++messages::ops.opcount;
        return Step::Leave;
    }
    dataset::loadgeneralrec();
    ds.ncurves = ds.generalbuf.ncurves;
    curve = 1;
    if (ds.ncurves >= 2) {
        const Step asked = askcurve();
        if (asked != Step::On)
            return asked;
    }
    ds.storedpoints.redim(0, std::max<int>(ds.ncurves, 1));
    offset = 0;
    for (std::int16_t c = 1; c <= curve; ++c) {
        ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
        ds.storedpoints[c] = ds.curvebuf.npoints;
        if (c < curve)
            offset += ds.curvebuf.npoints;
    }
    if (ds.curvebuf.npoints > 32767)
        runtime::raise(runtime::err::Overflow);
    n = ds.curvebuf.npoints;
    return storedperiodicity();
}

Step Run::askcurve()
{
    const QString prompt = msgtext(299) + runtime::CStr(int(ds.ncurves)) + QStringLiteral(" )");
    QString answer;
    for (;;) {
        if (ask(prompt, msgtext(300), QStringLiteral("1"), answer) == Answer::Closed)
            return Step::Leave;
        if (answer.isEmpty()) {
            if (askyes(msgtext(101), msgtext(98)))
                continue;
            ended();
            return Step::Leave;
        }
        if (!shell::isnumtext(answer)) {
            messages::msgbox(0, msgtext(274), ui::vbQuestion, msgtext(118));
            continue;
        }
        if (shell::checknum(answer, 1, ds.ncurves) != QLatin1String("ok")) {
            messages::msgbox(0, msgtext(236), ui::vbExclamation, msgtext(118));
            continue;
        }
        curve = runtime::CInt(answer);
        return Step::On;
    }
}

// The periodicity of a stored series, its years, its values and its
// length; asked again after No to the years and after 706 or 708.
Step Run::storedperiodicity()
{
    // The letter of a ".tms" set is its header's, until the user refuses
    // the years it gives.
    bool askletter = source != Source::TmsSet;
    for (;;) {
        if (askletter) {
            QString answer;
            for (;;) {
                if (messages::askbox(answer, msgtext(301), msgtext(302), QStringLiteral("0"), 0, 0)
                    == ui::Outcome::closed) {
                    ended();
                    return Step::Leave;
                }
                answer = answer.toUpper();
                if (answer.isEmpty()) {
                    if (askyes(msgtext(101), msgtext(99)))
                        continue;
                    ended();
                    return Step::Leave;
                }
                if (periodicityof(answer))
                    break;
                messages::msgbox(0, msgtext(278), ui::vbCritical, msgtext(118));
            }
            letter = answer;
        }
        deas.periodicity = periodicityof(letter)->periods;
        if (!confirmyears()) {
            askletter = true;
            continue;
        }
        readstored();
        if (messages::testflag(4))
            return Step::Leave;
        const Step checked = lengthchecks();
        if (checked == Step::Back)
            continue;
        return checked;
    }
}

bool Run::confirmyears()
{
    const std::int32_t years = yearsof(n, periodicityof(letter)->periods);
    const QString text = msgtext(304) + runtime::CStr(float(years)) + msgtext(305);
    if (askyes(text, QStringLiteral("confirmation")))
        return true;
    messages::msgbox(0, msgtext(306), ui::vbInformation, msgtext(98));
    return false;
}

// The values of a stored series into deas.series: the values member of a
// ".tms" set, or the ordinates of the curve's points read from the main
// file in blocks.
void Run::readstored()
{
    allocate(n, periodicityof(letter)->periods);
    deas.recno = 1;
    if (source == Source::TmsSet) {
        dataset::openfile(0, ds.setfile2, 3, QStringLiteral("r"), dataset::deasvalrec::length, 0);
        if (messages::testflag(4))
            return;
        for (std::int32_t i = 1; i <= n; ++i, ++deas.recno) {
            dataset::getrec(0, 3, 0, deas.recno, 13, QStringLiteral("r"));
            deas.series[i] = ds.deasvalbuf.value;
        }
    } else {
        dataset::closefile(1);
        dataset::openfile(0, ds.datafile, 1, QStringLiteral("b"), 0, 0);
        if (messages::testflag(4))
            return;
        dataset::PointBlockReader reader =
            dataset::PointBlockReader::fromPosition(1, dataset::pointpos(ds.ncurves, offset + deas.recno), n);
        for (std::int32_t i = 1; i <= n; ++i, ++deas.recno)
            deas.series[i] = reader.next().y();
    }
    dataset::closefile(0);
}

// Back: the periodicity again.
Step Run::lengthchecks()
{
    const std::int32_t p = periodicityof(letter)->periods;
    if (!longenough(n, p)) {
        if (messages::msgask(msgtext(706), ui::vbOKCancel + ui::vbQuestion, msgtext(98)) != ui::vbOK) {
            ended();
            return Step::Leave;
        }
        if (source == Source::TmsSet) {
            messages::msgbox(0, msgtext(707), ui::vbInformation, msgtext(37));
            ended();
            return Step::Leave;
        }
        return Step::Back;
    }
    if ((is(letter, "S") || is(letter, "M")) && double(n) / p < 2 && source != Source::TmsSet) {
        if (messages::msgask(msgtext(708), ui::vbOKCancel + ui::vbInformation, msgtext(37)) != ui::vbOK)
            return Step::Back;
    }
    return Step::On;
}

// Values typed in, perhaps saved. Back: to the source question (a step
// back asked in the save dialog).
Step Run::typedseries()
{
    save = askyes(msgtext(307), msgtext(308));
    standard = false;
    if (save) {
        dataset::closefile(0);
        regression::choosestatfile();
        if (dataset::steppedback()) {
            dataset::dates.stepback.clear();
            return Step::Back;
        }
        if (messages::cancelled() || ds.datafile.isEmpty())
            return Step::Leave;
        standard = askyes(msgtext(311), msgtext(312));
        ds.statkind = QStringLiteral("deseas");
        ds.setfile2 = ds.setbase + QStringLiteral("W");
    }
    for (;;) {
        Step step = typedperiodicity();
        if (step != Step::On)
            return step;
        step = typedcount();
        if (step != Step::On)
            return step;
        // The length and the years are settled before anything is
        // written, so that going back leaves no file behind.
        step = lengthchecks();
        if (step == Step::Back)
            continue;
        if (step != Step::On)
            return step;
        if (!confirmyears())
            continue;
        break;
    }
    std::vector<float> values;
    const Step typed = typedvalues(values);
    if (typed != Step::On)
        return typed;
    if (save) {
        TypedSet set{letter, values, ds.datafile, ds.setbase, ds.settitle};
        writetms(set);
        if (standard) {
            writestandardxy(set);
            messages::msgbox(0, msgtext(316), ui::vbInformation, msgtext(37));
        }
    }
    return Step::On;
}

Step Run::typedperiodicity()
{
    QString answer;
    for (;;) {
        if (ask(msgtext(301), msgtext(289), QStringLiteral("0"), answer) == Answer::Closed)
            return Step::Leave;
        if (answer.isEmpty() || answer == QLatin1String("0")) {
            if (againorend(313, 118) == Answer::Again)
                continue;
            return Step::Leave;
        }
        answer = answer.toUpper();
        if (periodicityof(answer)) {
            letter = answer;
            deas.periodicity = periodicityof(letter)->periods;
            return Step::On;
        }
        messages::msgbox(0, msgtext(278), ui::vbExclamation, msgtext(118));
    }
}

Step Run::typedcount()
{
    // A saved series must open again, which limits its count.
    const std::int32_t most = save ? OpenableCount : 32767;
    QString answer;
    for (;;) {
        if (ask(msgtext(314), msgtext(289), QString(), answer) == Answer::Closed)
            return Step::Leave;
        if (answer.isEmpty()) {
            if (againorend(97, 99) == Answer::Again)
                continue;
            return Step::Leave;
        }
        if (shell::checknum(answer, 2, most) != QLatin1String("ok")) {
            if (askyes(msgtext(337), msgtext(98)))
                continue;
            ended();
            return Step::Leave;
        }
        n = runtime::CInt(answer);
        return Step::On;
    }
}

Step Run::typedvalues(std::vector<float> &values)
{
    allocate(n, deas.periodicity);
    deas.recno = 1;
    values.reserve(std::size_t(n));
    QString answer;
    for (std::int32_t i = 1; i <= n; ++i) {
        const QString prompt = msgtext(315) + QStringLiteral("  ") + runtime::CStr(int(i)) + QStringLiteral("sur/on")
                               + runtime::CStr(int(n));
        for (;;) {
            if (ask(prompt, msgtext(96), QString(), answer) == Answer::Closed)
                return Step::Leave;
            if (answer.isEmpty()) {
                if (againorend(97, 99) == Answer::Again)
                    continue;
                return Step::Leave;
            }
            if (!shell::isnumtext(answer)) {
                if (againorend(8, 118) == Answer::Again)
                    continue;
                return Step::Leave;
            }
            break;
        }
        const float value = runtime::CSng(answer);
        deas.series[i] = value;
        values.push_back(value);
        ++deas.recno;
    }
    return Step::On;
}

Step Run::compute()
{
    deas.deascount = std::int16_t(n);
    if (!seasonalstage(letter))
        return Step::Leave;
    regression::loadstattables();
    // The table-size question left ends the module.
    if (messages::cancelled()) {
        ended();
        return Step::Leave;
    }
    if (is(messages::ops.echecflag, "echec")) {
        if (!askyes(msgtext(270), msgtext(271))) {
            ended();
            return Step::Leave;
        }
        regression::stattables.notables = QStringLiteral("n");
    }
    if (!links.trendstage())
        return Step::Leave;
    return Step::On;
}

void Run::end()
{
    plot::window::mainplot().Commande1.setDefault(false);
    messages::abortop();
    shell::unloadform(1);
}

} // namespace

void run_deseason()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    Run run;
    // A failure while the series is acquired leaves no series to work on:
    // the run then ends after the handler's box, whatever its answer.
    if (!regression::runopens(scope, run, &Run::choosesource, Step::Leave))
        return;
    // A failed computation goes on to the end after the handler's box.
    Step step = Step::On;
    scope.step([&] { step = run.compute(); });
    if (scope.abandoned() || step != Step::On)
        return;
    scope.step([&] { run.end(); });
}

} // namespace stats::seasonal
