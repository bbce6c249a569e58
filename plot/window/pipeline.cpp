// The command "progentry": from the plot command, a data file named on the
// command line, the end of an empty file's choice or a "P" answer at the end
// of a plot, to the driver of the plot frame. The run is a sequence of steps;
// a step that returns false ends it (the cancel flag says why).
#include "plot/content/state.h"
#include "plot/window/pipeline.h"
#include "shell/flags.h"

#include "plot/window/entry.h"
#include "plot/window/names.h"

#include "dataset/general.h"
#include "dataset/dataset.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/opening.h"
#include "dataset/recordaccess.h"
#include "dataset/saving.h"
#include "dataset/services.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "options/plotoptions.h"
#include "platform/calc/calc.h"
#include "platform/companion/notices.h"
#include "platform/companion/plotdialogs.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "plot/curves/curves.h"
#include "plot/frame/drivers.h"
#include "plot/frame/frame.h"
#include "plot/frame/polardriver.h"
#include "plot/frame/state.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/nestimg.h"
#include "surfaces/registry.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace plot::window {

namespace {

constexpr int Hourglass = 11;
constexpr int LastGraph = 16;

// The error handler of the run. Most errors ask the common question (Yes
// goes on with the next step); a file already open goes on silently, an
// overflow asks once per program run, and a missing file or a read past the
// end of a file abandons the run after its notice.
class RunScope {
public:
    // Runs a step; false when the run must stop.
    bool step(const std::function<void()> &body, bool picturesetup = false)
    {
        if (abandoned_)
            return false;
        try {
            body();
        } catch (const runtime::vberror &error) {
            handle(error, picturesetup);
        }
        return !abandoned_ && !stopped();
    }
    bool abandoned() const { return abandoned_; }

private:
    void abandon()
    {
        ++messages::ops.opcount;
        messages::markcancelled();
        messages::abortop();
        abandoned_ = true;
    }

    void handle(const runtime::vberror &error, bool picturesetup)
    {
        using namespace runtime::err;
        switch (error.number()) {
        case FileAlreadyOpen:
            return;
        case FileNotFound:
        case InputPastEnd:
            messages::showerr(error);
            abandon();
            return;
        case Overflow:
            if (curves::overflowresumed())
                return;
            if (messages::msgask(messages::handlertext(messages::HandlerForm::Resume, error),
                                 ui::vbYesNo | ui::vbCritical, msgtext(98))
                == ui::vbYes) {
                cv.overflowok = QStringLiteral("o");
                return;
            }
            abandon();
            return;
        case InvalidPropertyValue:
        case CommonDialogCancel:
            if (picturesetup) {
                fallbackfont();
                return;
            }
            messages::markcancelled();
            abandoned_ = true;
            return;
        default:
            break;
        }
        messages::ErrorScope common(messages::HandlerForm::Resume);
        common.step([&] { throw error; });
        abandoned_ = common.abandoned();
    }

    // The picture refused the font: the plot and paper texts take arial.
    static void fallbackfont()
    {
        messages::resfont.prnfontname = QStringLiteral("arial");
        messages::resfont.plotfont = QStringLiteral("arial");
        surfaces::drz_fontname(11, 0, QStringLiteral("arial"));
    }

    bool abandoned_ = false;
};

// --- the start of a run -----------------------------------------------------------------

void startstate()
{
    pf.curmodule = QStringLiteral("entry");
    pf.stagefr = QStringLiteral("acquisition données");
    pf.stageen = QStringLiteral("data loading");
    pf.sc.infoaxes = QStringLiteral("O");
    pw.semilognoted.clear();
    pf.semilogmode.clear();
    pf.sc.semilogasked = QStringLiteral("n");
    pf.y1neg = pf.y2neg = 0;
    surfaces::drz.variationopt.clear();
    cv.maxpoly = 32767;
    cv.maxcurves = 25;
    if (options::plotopts.gridopt.isEmpty())
        options::plotopts.gridopt = QStringLiteral("n");
    shell::shell.modword = QStringLiteral("entry");
    pf.optshown = QStringLiteral("n");
    cv.newgraph = QStringLiteral("n");
    pw.tuningfound = QStringLiteral("n");
    calc::calcobj().calcstart();
}

// The flags of a new plot.
void newplot()
{
    pf.printopt = QStringLiteral("n");
    pf.weightpasses = 1;
    pf.plotchoice = QStringLiteral("N");
    messages::msg.defanswer.clear();
}

void hidemainwindow()
{
    if (ui::Form *window = surfaces::formOf(1))
        window->Hide();
}

void hidecommandbutton(ui::Form *window)
{
    if (!window)
        return;
    if (ui::Control *button = window->control(QStringLiteral("Commande1")))
        button->setVisible(false);
}

// The presentation text, shown once in the program run, and the window of
// a new plot's first sizing. False when the run stops; `skip` is set for a
// "P" run, which goes straight to the plot choice.
bool presentationstep(bool &skip)
{
    skip = false;
    if (is(pw.presstate, "OOO"))
        return true;
    pw.presstate = QStringLiteral("OO");
    if (pw.winsized == 0) {
        pf.plotresize = QStringLiteral("o");
        fitplotpic();
        surfaces::drz_autoredraw(11, 0, 1);
    }
    if (is(pf.plotchoice, "P") || is(pf.plotchoice, "p")) {
        skip = true;
        return true;
    }
    presentation();
    hidecommandbutton(surfaces::formOf(1));
    pf.pkeymode = QStringLiteral("ena");
    surfaces::showform(1, 0);
    return !stopped();
}

void screencheck()
{
    const double twipsx = ui::Screen::TwipsPerPixelX();
    if (twipsx != 0 && std::lround(ui::Screen::Width() / twipsx) != shell::shell.scrwidth)
        messages::msgbox(0, msgtext(112), ui::vbInformation, msgtext(37));
}

void preparemainpicture()
{
    ui::Form *window = surfaces::formOf(1);
    ui::PictureBox *picture = surfaces::pictureOf(11);
    if (window && picture) {
        picture->setHeight(window->Height());
        picture->setWidth(window->Width());
    }
    surfaces::drz_cls(11, 0);
    surfaces::drz_scalewidth(11, 0, 80);
    surfaces::drz_scaleheight(11, 0, 30);
}

// --- the file option ----------------------------------------------------------------------

enum class Road { File, Model, NewSaved, NewUnsaved, Stop };

QString fileoptionprompt()
{
    const QString &nl = shell::shell.nl;
    return msgtext(779) + nl + msgtext(778) + nl
           + msgtext(fractaldrawn() ? 1052 : 115) + nl + msgtext(344);
}

// The validation of an option: accepted as it is, or after message 116 the
// unsaved entry of a new data set; No asks the option again (empty result).
QString validate(const QString &option)
{
    if (!is(option, "ANNUL") && fileoptionaccepted(option, fractaldrawn()))
        return option;
    const int answer = messages::msgask(msgtext(116), ui::vbYesNo, msgtext(117));
    if (answer != ui::vbYes)
        return QString();
    if (!dataset::ds.datafile.isEmpty()) {
        dataset::saveset();
        dataset::ds.datafile.clear();
    }
    return QStringLiteral("NS");
}

Road roadof(const QString &option)
{
    if (is(option, "L"))
        return Road::File;
    if (is(option, "M"))
        return Road::Model;
    if (is(option, "S"))
        return Road::NewSaved;
    return Road::NewUnsaved;
}

Road askfileoption()
{
    for (;;) {
        messages::closeask();
        messages::msg.prompt = messages::addprompt(1, fileoptionprompt());
        messages::msg.needanswer = QStringLiteral("n");
        messages::msg.defanswer.clear();
        messages::msg.richpane = QStringLiteral("o");
        // A Cancel is the option "ANNUL", which validate asks about.
        if (messages::showask() == ui::Outcome::closed)
            return Road::Stop;
        QString &fileopt = dataset::ds.fileopt;
        fileopt = fileoption(messages::msg.answer, fractaldrawn(), !shell::french());
        const QString valid = validate(fileopt);
        if (stopped())
            return Road::Stop;
        if (valid.isEmpty())
            continue;
        fileopt = valid;
        return roadof(fileopt);
    }
}

// The data set of the "L" road; false when the choice was cancelled.
bool choosedataset()
{
    dataset::choosefile();
    if (stopped()) {
        if (cv.curgraph > pf.ngraphs)
            --cv.curgraph;
        return false;
    }
    auto &opts = options::plotopts;
    if (dataset::ds.datafile != pw.lastdatafile) {
        opts.gradrows = 0;
        pw.lastdatafile = dataset::ds.datafile;
    }
    if (pw.lastfontsize != 0 && pw.prevfontsize != pw.lastfontsize) {
        opts.gradrows = 0;
        pw.prevfontsize = pw.lastfontsize;
    }
    if (pw.lastscrwidth != 0 && pw.prevscrwidth != pw.lastscrwidth) {
        opts.gradrows = 0;
        pw.prevscrwidth = pw.lastscrwidth;
    }
    return true;
}

// The model branch: the bounds are those of the model picture.
void modelsettings()
{
    pf.xdigits = pf.ydigits = 5;
    dataset::ds.ncurves = 1;
    plot::curves::sizecurves(QStringLiteral("M"));
    const bool xside = pf.plotx1 >= 0 || pf.plotx2 <= 0;
    pf.sc.xshift = xside ? QStringLiteral("O") : QStringLiteral("N");
    if (xside)
        pf.sc.xorgatmin = QStringLiteral("O");
    pf.sc.yshift = pf.ploty1 >= 0 || pf.ploty2 <= 0 ? QStringLiteral("O") : QStringLiteral("N");
}

// --- the opening and the records -------------------------------------------------------

bool openmembers(const QString &fileopt)
{
    auto &ds = dataset::ds;
    cv.newgraph = QStringLiteral("o");
    hidemainwindow();
    if (is(fileopt, "L"))
        surfaces::drz_mousepointer(0, 0, Hourglass);
    messages::closeallfiles();
    if (!is(fileopt, "L") && !is(fileopt, "S"))
        return true;
    if (dataset::openset(0, QStringLiteral("111001"), ds.commentreclen) != 0 || messages::testflag(4))
        return false;
    ds.commentreclen = ds.extcomments == QLatin1String("1") ? 212 : 82;
    const ushort item21 = ds.generalbuf.extcomments.isEmpty() ? 0 : ds.generalbuf.extcomments.at(0).unicode();
    pw.keyoption = (item21 & 2) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    if (dataset::openfile(0, ds.setfile4, 4, QStringLiteral("r"), ds.commentreclen, 0) != dataset::OpenDone
        || messages::testflag(4))
        return false;
    return true;
}

bool storedfilter(const QString &item13)
{
    return is(item13, "o") || is(item13, "1") || is(item13, "2") || is(item13, "3");
}

void readgeneral()
{
    auto &ds = dataset::ds;
    dataset::refreshgeneralrec();
    const dataset::generalrec &g = ds.generalbuf;
    ds.ncurves = g.ncurves;
    pf.sc.xshift = g.xshift.toUpper();
    pf.sc.yshift = g.yshift.toUpper();
    cv.weighton = g.weighted.toUpper();
    cv.coloropt = g.coloropt;
    cv.xdates = g.xdates;
    pf.ydigits = g.ydigits;
    pf.xdigits = g.xdigits;
    pw.graphlines = g.nlines;
    pf.fp.graphcols = g.ncols;
    plot::content::pc.plottitle = g.title;
    pf.nonnumcount = g.nnames;
    pf.su.freerows = std::int16_t(25 - pw.graphlines);
    pf.freecols = std::int16_t(80 - pf.fp.graphcols);
    pw.filteropt = storedfilter(g.filter) ? g.filter : QString();
    if (pf.nonnumcount >= 1) {
        pf.nonnum = QStringLiteral("O");
        surfaces::drz.variationopt = QStringLiteral("n");
        pf.nonnumaxis = g.namesaxis;
        pw.varnames.redim(0, std::min<int>(pf.nonnumcount, 25));
        if (frame::namesonx())
            cv.xdates = QStringLiteral("n");
    } else {
        pf.nonnumaxis.clear();
        pf.nonnum.clear();
    }
}

// The general record must describe a plot: message 119 names the causes.
bool consistent()
{
    const bool xok = curves::datedx() || pf.xdigits != 0;
    if (xok && dataset::ds.ncurves != 0 && pf.ydigits != 0 && pw.graphlines != 0 && pf.fp.graphcols != 0)
        return true;
    messages::msgbox(0, msgtext(119), ui::vbInformation, msgtext(58));
    surfaces::drz_mousepointer(0, 0, 0);
    messages::setcancel();
    return false;
}

// The stored filter applies to this plot or not; false when abandoned.
bool filterchoice()
{
    if (!storedfilter(pw.filteropt)) {
        cv.filteron = QStringLiteral("n");
        return true;
    }
    plot::frame::showselection(true);
    std::int16_t work = 0;
    if (!takeselection(companion::showsel1(0, work, 0), cv.filteron, "n", "o"))
        return false;
    if (curves::filtered()) {
        const std::int16_t set = plot::curves::askfilterset(pw.filteropt);
        if (stopped())
            return false;
        cv.filtersel = QString::number(set).right(1);
    }
    return true;
}

void readcurves()
{
    auto &ds = dataset::ds;
    const int n = dataset::ds.ncurves;
    plot::curves::sizecurverecs(n);
    cv.totalpoints = 0;
    for (int c = 1; c <= n; ++c) {
        dataset::getrec(0, 2, std::int16_t(c), 0, 2, QStringLiteral("r"));
        const dataset::curverec &rec = ds.curvebuf;
        plot::curves::takecurverec(c, rec);
        cv.totalpoints += rec.npoints;
    }
}

// --- the road of a data set read from its file -----------------------------------------------

enum class Reading { Done, AskAgain, Stop };

Reading readdataset(RunScope &scope)
{
    if (!scope.step([] { readgeneral(); }) || !consistent())
        return Reading::Stop;
    for (;;) {
        pf.selopen = QStringLiteral("n");
        pf.selstate = 0;
        bool filtered = false;
        if (!scope.step([&] { filtered = filterchoice(); }) || !filtered)
            return Reading::Stop;
        if (!scope.step([] { readcurves(); }))
            return Reading::Stop;
        if (dataset::ds.ncurves < 1) {
            messages::msgbox(0, msgtext(123), ui::vbInformation, QStringLiteral("information"));
            dataset::closefile(0);
            return Reading::AskAgain;
        }
        if (!curves::filtered())
            return Reading::Done;
        bool counted = false;
        if (!scope.step([&] { counted = countkeptpoints(); }) || !counted)
            return Reading::Stop;
        std::int64_t kept = 0;
        for (int c = 1; c <= dataset::ds.ncurves; ++c)
            kept += cv.keptpts[c];
        surfaces::drz_mousepointer(0, 0, 0);
        if (kept >= 2)
            return Reading::Done;
        if (messages::msgask(msgtext(1354), ui::vbYesNo | ui::vbExclamation, msgtext(11)) != ui::vbYes)
            return Reading::Done;
    }
}

// --- the plot window, the polar question and the driver -------------------------------------

void plotwindowstep()
{
    hidecommandbutton(surfaces::formOf(19, cv.curgraph));
}

// The polar plot offered for numbered categories; true when it was drawn.
bool polarplot()
{
    const int g = cv.curgraph;
    if (iscategory() == 0) {
        cv.winpolar[g] = QStringLiteral("n");
        return false;
    }
    if (messages::msgask(msgtext(974), ui::vbYesNo, msgtext(102)) != ui::vbYes) {
        cv.winpolar[g] = QStringLiteral("n");
        if (!frame::namesonx() && !frame::namesony())
            pf.nonnum = QStringLiteral("N");
        return false;
    }
    cv.winpolar[g] = QStringLiteral("o");
    // The plot kind the options dialog selects next: polar, unless the user
    // already chose one.
    if (options::plotopts.lastplottype.isEmpty())
        options::plotopts.lastplottype = QStringLiteral("polar");
    plot::frame::polarscale(g);
    if (surfaces::drz.windc[g] == 0)
        surfaces::getplotdc(1, g);
    plot::frame::prog4d(cv.curgraph, 1, 0, 0);
    return true;
}

void drive()
{
    pf.su.datekind = dataset::ds.generalbuf.dateopt;
    const DriverChoice choice = choosedriver();
    choice.driver(cv.curgraph, 1, 0, 0);
}

// Steps 15 to 18: the window, the polar offer, the driver.
void windowanddriver(RunScope &scope)
{
    if (!scope.step([] { plotwindowstep(); }))
        return;
    bool polar = false;
    if (!scope.step([&] { polar = polarplot(); }) || polar)
        return;
    scope.step([] { drive(); });
}

// --- the entry of a new data set -------------------------------------------------------------

// Steps 12 to 18, from the entry questions to the driver. True when the
// user went back to the file option.
bool fromentry(RunScope &scope)
{
    const QString fileopt = dataset::ds.fileopt;
    const bool typed = is(fileopt, "S") || is(fileopt, "NS");
    EntryStep step = EntryStep::Stop;
    if (!scope.step([&] { step = entryquestions(); }) || step == EntryStep::Stop)
        return false;
    if (step == EntryStep::Back)
        return true;
    if (!is(fileopt, "M")) {
        bool loaded = false;
        const bool ran = scope.step([&] {
            plot::curves::sizecurves(fileopt);
            // The walk over the file holds the reserved room as it reads.
            const auto room = typed ? plot::curves::PointRoom::Held : plot::curves::PointRoom::Reserved;
            if (plot::curves::allocpoints(cv.nblocks, room) != 1)
                return;
            plot::curves::allocsisters(fileopt);
            if (typed) {
                // The points of a new data set are typed, not read.
                loaded = typeddata() == EntryStep::Go;
            } else {
                loaded = plot::curves::loadpoints();
            }
            if (loaded)
                plot::curves::countstoplot();
        });
        if (!ran || !loaded)
            return false;
    }
    bool prepared = false;
    if (!scope.step([&] { prepared = prepareplot(); }) || !prepared)
        return false;
    windowanddriver(scope);
    return false;
}

// The files of a new saved data set, then its entry; an entry left before
// its general record was written takes its files away. True when the user
// went back to the file option.
bool newsavedset(RunScope &scope)
{
    EntryStep step = EntryStep::Back;
    while (step == EntryStep::Back) {
        if (!scope.step([&] { step = createset(); }))
            step = EntryStep::Stop;
    }
    bool back = false;
    if (step == EntryStep::Go && openmembers(dataset::ds.fileopt))
        back = fromentry(scope);
    abandonentry();
    return back;
}

// Steps 7 to 18 of a new plot: what to plot, then its road.
void fromfileoption(RunScope &scope, bool emptyfile)
{
    for (;;) {
        Road road = Road::Stop;
        if (emptyfile) {
            dataset::ds.fileopt = validate(QStringLiteral("S"));
            road = roadof(dataset::ds.fileopt);
            emptyfile = false;
        } else {
            road = askfileoption();
        }
        if (road == Road::Stop)
            return;
        if (road == Road::File && !choosedataset())
            return;
        if (road == Road::NewSaved) {
            if (newsavedset(scope))
                continue;
            return;
        }
        if (road == Road::NewUnsaved) {
            if (fromentry(scope))
                continue;
            return;
        }
        if (road == Road::Model) {
            const std::int16_t result = pipelinelinks.loadmodel();
            if (stopped())
                return;
            if (result == 66)
                continue;
            modelsettings();
        } else {
            dataset::ds.modelplot = QStringLiteral("n");
        }
        if (!openmembers(dataset::ds.fileopt))
            return;
        if (road == Road::File) {
            const Reading reading = readdataset(scope);
            if (reading == Reading::AskAgain)
                continue;
            if (reading == Reading::Stop)
                return;
        }
        if (!fromentry(scope))
            return;
    }
}

} // namespace

// --- the pieces the tests reach ------------------------------------------------------------

bool takeselection(std::int16_t choice, QString &flag, const char *onzero, const char *onone)
{
    if (choice == 0)
        flag = QString::fromLatin1(onzero);
    else if (choice == 1)
        flag = QString::fromLatin1(onone);
    else if (choice == 9) {
        messages::markcancelled();
        return false;
    }
    return true;
}

void resetplotflags()
{
    pf.plotchoice.clear();
}

QString fileoption(const QString &answer, bool modelinmem, bool english)
{
    QString option = answer.toUpper();
    if (english && option == QLatin1String("R"))
        option = QStringLiteral("L");
    if (option.isEmpty())
        option = modelinmem ? QStringLiteral("M") : QStringLiteral("L");
    return option;
}

bool fileoptionaccepted(const QString &option, bool modelinmem)
{
    return option == QLatin1String("L") || option == QLatin1String("S")
           || (option == QLatin1String("M") && modelinmem);
}

DriverChoice choosedriver()
{
    using namespace plot::frame;
    const bool y1positive = pf.ploty1 >= 0 && pf.y1neg != -1;
    const bool y2positive = pf.ploty2 > 0 && pf.y2neg != -1;
    static const DriverChoice table[3][3] = {
        {{"prog1a", prog1a}, {"prog1b", prog1b}, {"prog1c", prog1c}},
        {{"prog2a", prog2a}, {"prog2b", prog2b}, {"prog2c", prog2c}},
        {{"prog3a", prog3a}, {"prog3b", prog3b}, {"prog3c", prog3c}},
    };
    const int row = pf.plotx1 >= 0 ? 0 : (pf.plotx2 <= 0 ? 1 : 2);
    const int column = y1positive ? 0 : (!y2positive ? 1 : 2);
    return table[row][column];
}

bool nextgraphnumber()
{
    if (cv.curgraph == 0) {
        cv.curgraph = 1;
        return true;
    }
    if (cv.curgraph != pf.ngraphs)
        return true;
    if (cv.curgraph >= LastGraph) {
        messages::msgbox(0, msgtext(937), ui::vbInformation, QStringLiteral("information"));
        messages::setcancel();
        return false;
    }
    ++cv.curgraph;
    cv.graphinit.clear();
    return true;
}

void progentry(const QString &path)
{
    RunScope scope;
    auto &ds = dataset::ds;
    if (shell::chained())
        return windowanddriver(scope);

    const bool emptyfile = dataset::emptyfile();
    if (emptyfile)
        return fromfileoption(scope, true);

    scope.step([] { startstate(); });
    if (messages::cancelled()) {
        ++messages::ops.opcount;
        messages::abortop();
        return;
    }
    if (scope.abandoned() || stopped())
        return;

    if (!path.isEmpty()) {
        newplot();
        ds.fileopt = QStringLiteral("L");
        cv.curgraph = 1;
        ds.datafile = ds.setbase = path;
        if (!scope.step([] { dataset::openregroup(); }) || !openmembers(ds.fileopt))
            return;
        const Reading reading = readdataset(scope);
        if (reading == Reading::AskAgain)
            return fromfileoption(scope, false);
        if (reading == Reading::Stop)
            return;
        if (fromentry(scope))
            fromfileoption(scope, false);
        return;
    }

    bool skip = false;
    if (!scope.step([&] {
            if (!presentationstep(skip) || skip)
                return;
            if (surfaces::drz.nest) {
                surfaces::drz.nest->setcurtarget(0);
                surfaces::drz.nest->ivisible(-1, 0);
            }
            pf.clickanswer = 0;
        }))
        return;
    if (!skip) {
        if (!nextgraphnumber())
            return;
        screencheck();
        if (!scope.step([] { preparemainpicture(); }, true))
            return;
    }

    if (is(pf.plotchoice, "P") && !fromentry(scope))
        return;
    newplot();
    pw.semilognoted.clear();
    hidemainwindow();
    fromfileoption(scope, false);
}

} // namespace plot::window
