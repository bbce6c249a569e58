// The regression by classes "regclass": the classes from the curves of a
// data set (one class per curve), from the class sharing of a one-curve data
// set or from typed values; the statistical tables, the class computations
// and the report on the statistics log; the scales, the plots and the tests.
#include "shell/flags.h"
#include "stats/regression/classplot.h"
#include "stats/regression/classshare.h"
#include "stats/regression/links.h"
#include "stats/regression/regclass.h"
#include "stats/regression/regprivate.h"
#include "stats/regression/regression.h"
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
#include "messages/result.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/diagnostics.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace stats::regression {

using messages::msgtext;
using plot::frame::pf;

namespace {

constexpr std::int16_t StatisticsLog = 10;

using shell::is;

enum class Step { On, Leave };

} // namespace

QString classtag(ClassFlow flow)
{
    return flow == ClassFlow::Grid ? QStringLiteral("regclass") : QStringLiteral("regclassplus");
}

void classstart(ClassFlow flow)
{
    pf.curmodule = classtag(flow);
    pf.plotresize = QStringLiteral("o");
    shell::shell.modword = QStringLiteral("statistic2");
    if (flow == ClassFlow::File)
        cls.clstables.clear();
    cls.xvaries.clear();
    cls.eqclasses.clear();
    cls.fromsharing = false;
    messages::msgbox(0, msgtext(265), ui::vbInformation, msgtext(37));
    if (!surfaces::drz.nest)
        surfaces::makenest();
    surfaces::drz.nest->setcurtarget(0);
    surfaces::drz.nest->ivisible(0, 0);
    surfaces::drz_autoredraw(PlotPicture, 0, 1);
    messages::resultfont(3, 1);
    surfaces::drz_drawwidth(PlotPicture, 0, 3);
    plot::window::mainplot().Load();
    ui::CommandButton &button = plot::window::mainplot().Commande1;
    button.setVisible(true);
    button.setEnabled(true);
    button.setHeight(button.Height() / 2);
    button.setWidth(button.Width() / 2);
}

namespace {

// The class tables for p classes; the class computations size their own
// work arrays (the sums per class and the fitted values) from them.
void redimwork(std::int32_t p)
{
    cls.classpts.redim(p);
    cls.classfit.redim(p);
}

void sizeclass(std::int32_t i, std::int32_t n)
{
    cls.classpts.sizeclass(i, n);
    cls.classfit.sizeclass(i, n);
}

// Marks xvaries when a class's x differ from its first.
void checkconstantx(std::int32_t i)
{
    const std::int32_t n = cls.classpts.points(i);
    for (std::int32_t j = 2; j <= n; ++j) {
        if (cls.classpts(1, j, i) != cls.classpts(1, 1, i)) {
            cls.xvaries = QStringLiteral("o");
            return;
        }
    }
}

// One class per curve: the point records read block by block from the
// first one on.
bool curveclasses()
{
    redimwork(reg.nclasscurves);
    std::int32_t recno = 0;
    std::int32_t callno = 0;
    for (std::int16_t i = 1; i <= reg.nclasscurves; ++i) {
        const std::int32_t count = reg.storedpoints[i];
        sizeclass(i, count);
        dataset::PointBlockReader reader =
            dataset::PointBlockReader::fromRecord(1, dataset::ds.ncurves, recno + 1, std::max(count, 0));
        for (std::int32_t j = 1; j <= count; ++j) {
            ++callno;
            if (progressdue(count, j) && !pointprogress(count, j, i, callno))
                return false;
            const dataset::PointBytes record = reader.next();
            cls.classpts(1, j, i) = record.x();
            cls.classpts(2, j, i) = record.y();
        }
        recno += std::max(count, 0);
        checkconstantx(i);
    }
    clscurveset();
    return true;
}

// The classes of the class sharing of the single curve.
bool sharedclasses()
{
    clsshare();
    if (messages::testflag(1))
        return false;
    cls.fromsharing = true;
    const std::int32_t p = cls.nclasses;
    redimwork(p);
    std::int32_t empty = 0;
    for (std::int32_t i = 1; i <= p; ++i) {
        const std::int32_t n = std::int32_t(std::nearbyint(cls.classcount[i]));
        if (n == 0)
            ++empty;
        sizeclass(i, n);
        const std::size_t distinct = std::size_t(i - empty);
        for (std::int32_t j = 1; j <= n; ++j) {
            if (share.eqcountflag != 0 && (distinct < 1 || distinct > share.distinctx.size()))
                runtime::raise(runtime::err::SubscriptOutOfRange);
            cls.classpts(1, j, i) = share.eqcountflag != 0 ? share.distinctx[distinct - 1] : share.classmid[i];
            cls.classpts(2, j, i) = share.classy[std::size_t(i)][std::size_t(j - 1)];
        }
        checkconstantx(i);
    }
    return true;
}

} // namespace

bool classesfromset()
{
    return classesfromset(ClassFlow::File);
}

bool classesfromset(ClassFlow flow)
{
    using dataset::ds;
    if (!files::isOpen(1)) {
        dataset::openset(0, QStringLiteral("111000"), ds.commentreclen);
        if (messages::testflag(4))
            return false;
    }
    dataset::loadgeneralrec();
    reg.nclasscurves = ds.generalbuf.ncurves;
    reg.nclasscurves = reg.nclasscurves;
    ds.ncurves = reg.nclasscurves;
    std::int32_t blockdim = 0;
    std::int64_t total = 0;
    reg.storedpoints.redim(0, std::max<int>(reg.nclasscurves, 1));
    for (std::int16_t i = 1; i <= reg.nclasscurves; ++i) {
        reg.storedpoints[i] = dataset::decode<dataset::curverec>(files::Get(2, i, dataset::curverec::length)).npoints;
        blockdim = std::max(blockdim, reg.storedpoints[i]);
        total += std::max(0, reg.storedpoints[i]);
    }
    checkheldpoints(total);
    plot::curves::cv.blockdim = blockdim;
    if (flow == ClassFlow::Grid) {
        // Every curve is a class, a lone one too; only a count that differs
        // from the largest marks the classes unequal.
        for (std::int16_t i = 1; i <= reg.nclasscurves; ++i) {
            if (reg.storedpoints[i] != blockdim)
                cls.eqclasses = QStringLiteral("n");
        }
        cls.classsize = runtime::CInt(double(blockdim));
        if (!curveclasses())
            return false;
        surfaces::drz_mousepointer(0, 0, 0);
        closeprompt();
        return true;
    }
    cls.eqclasses = QStringLiteral("n");
    if (reg.nclasscurves > 1) {
        bool differ = false;
        for (std::int16_t i = 1; i <= reg.nclasscurves; ++i)
            differ = differ || reg.storedpoints[i] != blockdim;
        if (!differ)
            cls.eqclasses.clear();
    }
    cls.classsize = runtime::CInt(double(blockdim));
    return reg.nclasscurves >= 2 ? curveclasses() : sharedclasses();
}

namespace {

Step fromdataset(ClassFlow flow)
{
    return classesfromset(flow) ? Step::On : Step::Leave;
}

// How one answer of the typed entry ended.
enum class Typed { Value, Again, Restart, Leave };

// One input box: empty asks message 101 under titleno (Yes again, No counts
// the operation); a refused value asks message 337 (No cancels). The box
// closed with its close box ends the entry at once, with nothing counted.
Typed asktyped(const QString &prompt, const QString &title, int emptytitle, bool valid(QString &),
               QString &answer, Typed onagain)
{
    if (messages::askbox(answer, prompt, title, QString(), 0, 0) == ui::Outcome::closed)
        return Typed::Leave;
    if (answer.isEmpty()) {
        if (askyes(msgtext(101), msgtext(emptytitle)))
            return onagain;
        ++messages::ops.opcount;
        return Typed::Leave;
    }
    if (valid(answer))
        return Typed::Value;
    if (askyes(msgtext(337), msgtext(98)))
        return onagain;
    messages::markcancelled();
    return Typed::Leave;
}

bool classesvalid(QString &answer)
{
    return shell::checknum(answer, 2, 32767) == QLatin1String("ok");
}
bool sizevalid(QString &answer)
{
    return shell::checknum(answer, 1, 32767) == QLatin1String("ok");
}
bool valuevalid(QString &answer)
{
    return shell::issingle(answer);
}

QString blank(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The x and y of every class; false when the entry ends.
bool typedvalues()
{
    const std::int32_t m = cls.classsize;
    QString answer;
    for (std::int16_t i = 1; i <= reg.nclasscurves; ++i) {
        const Typed x = asktyped(QStringLiteral("valeur indice/value index") + blank(1) + runtime::CStr(int(i))
                                     + blank(1) + QStringLiteral("variable x"),
                                 msgtext(96), 99, valuevalid, answer, Typed::Restart);
        if (x == Typed::Leave)
            return false;
        if (x == Typed::Restart) {
            i = 0;
            continue;
        }
        const float xi = runtime::CSng(runtime::CDbl(answer));
        for (std::int32_t k = 1; k <= m; ++k)
            cls.classpts(1, k, i) = xi;
        for (std::int32_t j = 1; j <= m; ++j) {
            const QString prompt = QStringLiteral("valeur indices/value index") + blank(1) + runtime::CStr(int(i))
                                   + blank(2) + runtime::CStr(int(j)) + blank(3) + QStringLiteral("variable y");
            Typed y;
            while ((y = asktyped(prompt, msgtext(96), 98, valuevalid, answer, Typed::Again)) == Typed::Again) {
            }
            if (y == Typed::Leave)
                return false;
            cls.classpts(2, j, i) = runtime::CSng(runtime::CDbl(answer));
        }
    }
    return true;
}

Step typedentry()
{
    QString answer;
    Typed got;
    while ((got = asktyped(msgtext(268), QString(), 98, classesvalid, answer, Typed::Again)) == Typed::Again) {
    }
    if (got == Typed::Leave)
        return Step::Leave;
    reg.nclasscurves = runtime::CInt(answer);
    reg.nclasscurves = reg.nclasscurves;
    while ((got = asktyped(msgtext(269), msgtext(96), 99, sizevalid, answer, Typed::Again)) == Typed::Again) {
    }
    if (got == Typed::Leave)
        return Step::Leave;
    cls.classsize = runtime::CInt(answer);
    redimwork(reg.nclasscurves);
    reg.storedpoints.redim(0, reg.nclasscurves);
    plot::curves::cv.blockdim = cls.classsize;
    for (std::int16_t i = 1; i <= reg.nclasscurves; ++i) {
        reg.storedpoints[i] = cls.classsize;
        sizeclass(i, cls.classsize);
    }
    if (!typedvalues())
        return Step::Leave;
    clscurveset();
    return Step::On;
}

Step choosesource(ClassFlow flow)
{
    if (is(links.fromgrid(), "grille"))
        return fromdataset(flow);
    if (askyes(msgtext(103), msgtext(506))) {
        dataset::closefile(0);
        dataset::choosefile();
        if (messages::testflag(1))
            return Step::Leave;
        if (dataset::ds.setname.isEmpty())
            dataset::ds.setname = dataset::ds.settitle;
        return fromdataset(flow);
    }
    if (!askyes(msgtext(267), msgtext(37))) {
        ++messages::ops.opcount;
        return Step::Leave;
    }
    return typedentry();
}

// The statistics log stays open from the class log through the report, so
// that one run writes one date line; the closing of the data files spares it.
void closedatafiles()
{
    const int log = shell::diag.diagtab[1][StatisticsLog];
    const bool open = shell::diag.diagtab[2][StatisticsLog] != 0;
    if (open)
        dataset::keepopen(log, true);
    dataset::closefile(0);
    if (open)
        dataset::keepopen(log, false);
}

} // namespace

bool classsource(ClassFlow flow)
{
    return choosesource(flow) == Step::On;
}

bool classtables(ClassFlow flow, QString &decision)
{
    if (flow == ClassFlow::Grid) {
        dataset::closefile(0);
    } else {
        surfaces::drz_mousepointer(0, 0, 0);
        closeprompt();
        closedatafiles();
    }
    return loadtablesforrun(decision);
}

namespace {

Step computations()
{
    calcul2();
    if (messages::testflag(1))
        return Step::Leave;
    pf.curmodule = classtag(ClassFlow::File);
    clsreport(std::int16_t(cls.nclasses));
    messages::msgbox(0, msgtext(1451) + shell::diag.diagname[StatisticsLog], ui::vbInformation, msgtext(37));
    closestatisticslog();
    return Step::On;
}

} // namespace

double unitdivisor(double range)
{
    return range != 0 ? range : 1;
}

bool classextremes(ClassScales &scales)
{
    scales.xmin = scales.xmax = cls.classpts(1, 1, 1);
    scales.ximin = scales.ximax = 1;
    pf.ploty1 = pf.ploty2 = float(cls.classpts(2, 1, 1));
    std::int32_t callno = 0;
    for (int i = 1; i <= cls.nclass; ++i) {
        const std::int32_t n = cls.classn[i];
        for (std::int32_t j = 1; j <= n; ++j) {
            ++callno;
            if (progressdue(n, j) && !pointprogress(n, j, std::int16_t(i), callno))
                return false;
            const double x = cls.classpts(1, j, i);
            if (x < scales.xmin) {
                scales.xmin = x;
                scales.ximin = std::int16_t(i);
            }
            if (x > scales.xmax) {
                scales.xmax = x;
                scales.ximax = std::int16_t(i);
            }
        }
    }
    for (int i = 1; i <= cls.nclass; ++i) {
        for (std::int32_t j = 1; j <= cls.classn[i]; ++j) {
            const float y = float(cls.classpts(2, j, i));
            if (!(y > pf.ploty1))
                pf.ploty1 = y;
            if (!(y < pf.ploty2))
                pf.ploty2 = y;
        }
    }
    return true;
}

void classscales(ClassScales &scales)
{
    // Points of one x (a single class, whose points all take its x) leave
    // no spread to lay out: scaled on x alone they would stand on the
    // frame's right border, or at 0 on its left one. They take a unit range
    // centred on them, as a zero range does elsewhere, and stand inside the
    // frame with the axis placed by the rules below. No line is drawn over
    // such a range: the class-points line is undetermined there.
    if (scales.xmin == scales.xmax) {
        scales.xmin -= 0.5;
        scales.xmax += 0.5;
    }
    const double xmin = scales.xmin, xmax = scales.xmax;
    const double spread = xmax - xmin;
    const bool farright = xmin > 0 && std::fabs(spread) < std::fabs(xmin);
    const bool farleft = xmax < 0 && std::fabs(spread) < std::fabs(xmax) && xmax != xmin;
    scales.margin = farright || farleft ? spread / 2 : 0;
    const double w = pf.plotwidth - 40;
    scales.origin = 0;
    if (scales.margin == 0) {
        if (xmin >= 0)
            pf.sc.xscale = w / unitdivisor(xmax);
        else if (xmax <= 0)
            pf.sc.xscale = w / unitdivisor(std::fabs(xmin));
    } else if (xmin >= 0) {
        pf.sc.xscale = w / unitdivisor(spread + scales.margin);
        scales.origin = xmin - scales.margin;
    } else if (xmax <= 0) {
        pf.sc.xscale = w / unitdivisor(spread + scales.margin);
        scales.origin = xmax + scales.margin;
    }
    if (xmin < 0 && xmax > 0)
        pf.sc.xscale = w / (std::fabs(xmin) + std::fabs(xmax));
    const double h = pf.plotheight - double(shell::shell.scrheight) / 4;
    if (pf.ploty1 >= 0)
        pf.sc.yscale = h / unitdivisor(pf.ploty2);
    else if (pf.ploty2 <= 0)
        pf.sc.yscale = h / unitdivisor(std::fabs(pf.ploty1));
    else
        pf.sc.yscale = h / (std::fabs(double(pf.ploty1)) + std::fabs(double(pf.ploty2)));
}

void classfinish()
{
    bothscalemode(1);
    messages::abortop();
    shell::unloadform(1);
}

namespace {

// Steps 24 to 34.
void plots()
{
    pf.plotheight = shell::shell.scrheight;
    pf.plotwidth = shell::shell.scrwidth;
    ClassScales scales;
    if (!classextremes(scales))
        return;
    classscales(scales);
    bool stop = clsscatter(scales.xmin, scales.xmax, scales.origin);
    if (!stop && reg.nclasscurves == 1) {
        pf.sc.yscale = (pf.plotheight - double(shell::shell.scrheight) / 4) / unitdivisor(share.maxclasscount);
        stop = clscountplot(scales.xmin, scales.xmax, scales.origin);
    }
    if (!stop && !messages::cancelled()) {
        surfaces::drz_drawwidth(PlotPicture, 0, 1);
        if (!classnotables() && !notables())
            links.clstests();
        // A question of the tests left (its close box, a Cancel that gives
        // up) ends the module: no adjusted plot comes after it.
        if (cls.meanna != NotAvailable && !messages::testflag(2))
            clsadjusted(scales.xmin, scales.xmax, scales.origin, scales.ximin, scales.ximax);
    }
    classfinish();
}

} // namespace

void run_regclass()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    Step step = Step::On;
    scope.step([] { classstart(ClassFlow::File); });
    scope.step([&] { step = choosesource(ClassFlow::File); });
    if (scope.abandoned() || step != Step::On)
        return;
    scope.step([&] { step = classtables(ClassFlow::File, cls.clstables) ? Step::On : Step::Leave; });
    if (scope.abandoned() || step != Step::On)
        return;
    scope.step([&] { step = computations(); });
    if (scope.abandoned() || step != Step::On)
        return;
    scope.step([&] { plots(); });
}

} // namespace stats::regression
