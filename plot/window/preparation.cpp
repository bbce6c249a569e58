// The plot preparation: between the loading of the points and the plot
// window, everything the plot frame needs: bounds, changes of variable,
// significant figures, the x range with its jump report, the layout of the
// window in text cells, the x origin, the scales, the date era, the tunings
// of member 5 and the copies kept per window.
#include "plot/window/preparation.h"

#include "plot/window/pipeline.h"

#include "plot/window/entry.h"
#include "plot/window/names.h"
#include "shell/flags.h"

#include "dataset/dataset.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/records.h"
#include "dataset/saving.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/messages.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "options/plotoptions.h"
#include "platform/calc/calc.h"
#include "platform/companion/notices.h"
#include "platform/companion/plotdialogs.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/curves.h"
#include "plot/frame/extremes.h"
#include "plot/frame/frame.h"
#include "plot/frame/labelpos.h"
#include "plot/frame/scales.h"
#include "plot/frame/state.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace plot::window {

namespace {

bool newparameters()
{
    return is(pf.plotchoice, "P");
}

// One question in the prompt window, as every question is asked: the
// answer is required unless an empty one keeps `keep`; Cancel hidden when
// `nocancel`. The cancel flag is the caller's to test.
QString ask(const QString &text, bool required, const QString &keep, bool nocancel, bool rich = false)
{
    messages::closeask();
    messages::msg.prompt = messages::addprompt(1, text);
    messages::msg.needanswer = required ? QStringLiteral("o") : QStringLiteral("n");
    if (!required)
        messages::msg.defanswer = keep;
    if (rich)
        messages::msg.richpane = QStringLiteral("o");
    messages::msg.hidecancel = nocancel ? QStringLiteral("N") : QStringLiteral("O");
    // The cancel flag is the caller's to test, as its "annul" answer is.
    ui::goeson(messages::showask());
    messages::msg.hidecancel = QStringLiteral("O");
    return messages::msg.answer;
}

// A notice in the prompt window: OK only, an empty answer allowed.
void notice(const QString &text)
{
    ask(text, false, QString(), true, true);
}

bool cancelled()
{
    return messages::testflag(1) != 0;
}

// The smallest and largest x and y over points 1..count(c) of every curve.
void scanbounds(bool skiplast, double &x1, double &x2, double &y1, double &y2)
{
    const auto count = [&](int c) { return cv.curvepoints[c] - (skiplast ? cv.skippoints : 0); };
    bool first = true;
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        const auto &xs = cv.pointtab.run(1, c);
        const auto &ys = cv.pointtab.run(2, c);
        for (std::int32_t k = 1; k <= count(c) && k < std::int32_t(xs.size()); ++k) {
            const double x = xs[std::size_t(k)], y = ys[std::size_t(k)];
            if (first) {
                x1 = x2 = x;
                y1 = y2 = y;
                first = false;
            }
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            y1 = std::min(y1, y);
            y2 = std::max(y2, y);
        }
    }
}

float firstx(int c = 1)
{
    const auto &xs = cv.pointtab.run(1, c);
    return xs.size() > 1 ? xs[1] : 0.0f;
}

// The change of variable of one axis: the notice of a narrow range, the
// question, and its confirmation when the shift is refused.
bool askshift(QString &shift, bool narrow, const QString &noticetext, int questionmsg, int confirmmsg)
{
    if (narrow) {
        notice(noticetext);
        if (cancelled())
            return false;
    }
    const QString answer = ask(msgtext(152) + shell::shell.nl + msgtext(questionmsg) + u' ' + shift,
                               !newparameters(), shift, true);
    if (cancelled())
        return false;
    shift = answer.toUpper();
    if (narrow && shift != QLatin1String("O")) {
        const QString sure = ask(msgtext(154) + shell::shell.nl + msgtext(confirmmsg), true, QString(), true);
        if (cancelled())
            return false;
        shift = messages::yesno(sure, QString()) == QLatin1String("O") ? QStringLiteral("n")
                                                                        : QStringLiteral("O");
    }
    return true;
}

void xchange()
{
    auto &sc = pf.sc;
    if (sc.xmax - sc.xmin == 0 || (sc.xmin <= 0 && sc.xmax >= 0)) {
        sc.xshift = QStringLiteral("n");
        return;
    }
    const QString &nl = shell::shell.nl;
    askshift(sc.xshift, narrowx() != 0,
             nl + msgtext(149) + nl + msgtext(150) + nl + QStringLiteral("Cliquez sur 'ok'"), 153, 155);
}

bool ychange()
{
    auto &sc = pf.sc;
    if (frame::namedvariable() || sc.ymax - sc.ymin == 0 || (sc.ymin <= 0 && sc.ymax >= 0)) {
        sc.yshift = QStringLiteral("n");
        return true;
    }
    const bool narrow = std::abs(sc.ymax - sc.ymin) < std::abs(sc.ymin);
    const QString &nl = shell::shell.nl;
    return askshift(sc.yshift, narrow, msgtext(149) + nl + msgtext(156) + nl + msgtext(151), 157, 158);
}

// The x range of the data filter, or the abscissa of the first point.
void filterstart()
{
    const dataset::generalrec &g = dataset::ds.generalbuf;
    const QString axis = curves::filtered() ? g.filteraxis.toUpper() : QString();
    float start = firstx();
    if (is(axis, "X") || is(axis, "Y")) {
        const float kept = cv.firstkeptcurve > 0
                               ? cv.pointtab(1, cv.firstkeptpoint, cv.firstkeptblock, cv.firstkeptcurve)
                               : firstx();
        if (is(axis, "X")) {
            const float origin = float(g.filterorigin);
            const float scope = std::nearbyint(g.filterscope);
            if (is(g.filterpos, "+")) {
                pf.plotx1 = origin;
                pf.plotx2 = origin + scope;
            } else if (is(g.filterpos, "-")) {
                pf.plotx1 = origin - scope;
                pf.plotx2 = origin;
            } else if (is(g.filterpos, "0")) {
                pf.plotx1 = origin - scope;
                pf.plotx2 = origin + scope;
            } else {
                pf.plotx1 = pf.plotx2 = kept;
            }
            return;
        }
        start = kept;
    }
    pf.plotx1 = pf.plotx2 = start;
}

// The x range over every point, with the lines of the abscissa jumps of a
// long data set; the report is shown when any jump was seen. The points are
// taken a slice of 1,024 at a time: a slice whose least and greatest
// abscissae lie within the bounds moves neither of them and gives no line,
// and only a slice that moves one is walked point by point.
// Whether a slice of extremes e, walked point by point from the bounds
// lo and hi, could list no tenfold jump and leave bounds that e gives
// outright. Each bound moves through values of one sign only: the greatest
// from above 0, whose steps are each at most the whole move (no step is
// tenfold when the whole move is not), the least below 0 (a quotient above
// 1 at every step) or from above 0 to above 0 with no more than a tenfold
// fall in all. Bounds that stay nonzero leave no sign of a zero to keep.
bool nojumpline(const plot::frame::Extremes &e, float lo, float hi)
{
    const bool upper = !(e.hi > hi) || (hi > 0 && !(e.hi / hi > 10));
    const bool lower = !(e.lo < lo) || lo < 0 || (lo > 0 && e.lo > 0 && !(e.lo / lo < 0.1f));
    return upper && lower;
}

void xrangeandjumps()
{
    constexpr std::int32_t Slice = 1024;
    const bool scanjumps = cv.totalpoints > 10000 / 5;
    QString report = msgtext(919);
    bool jumped = false;
    const auto line = [&](int which, int c, std::int32_t k, float now, float before) {
        report += shell::shell.nl + msgtext(which) + msgtext(924) + u' ' + msgtext(577)
                  + QString::number(c) + QStringLiteral(" point : ") + QString::number(k) + u' '
                  + msgtext(922) + u' ' + runtime::Str(now).trimmed() + QStringLiteral(" ; ")
                  + runtime::Str(before).trimmed();
        jumped = true;
    };
    // Points first..last of curve c, each moving the bounds it passes.
    const auto walk = [&](int c, const float *xs, std::int32_t first, std::int32_t last) {
        for (std::int32_t k = first; k <= last; ++k) {
            const float x = xs[k];
            const float before1 = pf.plotx1, before2 = pf.plotx2;
            pf.plotx1 = std::min(pf.plotx1, x);
            pf.plotx2 = std::max(pf.plotx2, x);
            if (!scanjumps)
                continue;
            if (before2 != 0 && pf.plotx2 != before2 && dataset::singleover(pf.plotx2) == 0
                && pf.plotx2 / before2 > 10)
                line(920, c, k, pf.plotx2, before2);
            if (before1 != 0 && pf.plotx1 != before1 && dataset::singleover(pf.plotx1) == 0
                && pf.plotx1 / before1 < 0.1f)
                line(921, c, k, pf.plotx1, before1);
        }
    };
    // The scan lets the events run now and then, so that the window stays
    // responsive over millions of points; a cancel made meanwhile is heard
    // by the scales' scans that follow.
    messages::ProgressPacer pacer;
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        const auto &xs = cv.pointtab.run(1, c);
        const std::int32_t n = std::min<std::int32_t>(cv.curvepoints[c] - cv.skippoints, std::int32_t(xs.size()) - 1);
        for (std::int32_t first = 1; first <= n; first += Slice) {
            pacer.serve(first);
            const std::int32_t last = std::min(n, first + Slice - 1);
            // A NaN bound stays as it is, and the compares say so.
            const plot::frame::Extremes e = plot::frame::extremes(xs.data(), first, last, 1.0f);
            if (!(e.lo < pf.plotx1 || e.hi > pf.plotx2))
                continue;
            if (nojumpline(e, pf.plotx1, pf.plotx2)) {
                pf.plotx1 = std::min(pf.plotx1, e.lo);
                pf.plotx2 = std::max(pf.plotx2, e.hi);
            } else {
                walk(c, xs.data(), first, last);
            }
        }
    }
    if (jumped)
        messages::msgbox(0, report, ui::vbInformation, msgtext(11));
}

void layout()
{
    const auto &sh = shell::shell;
    pf.sizefactor = float(sh.scrheight) / 480.0f;
    pf.sc.sizefactor0 = pf.sizefactor;
    pf.sc.scaleh = sh.scrheight;
    pf.sc.scalew = sh.scrwidth;
    pf.winrows = std::int16_t(std::nearbyint(sh.scrheight / 16.0 / pf.sizefactor));
    pf.wincols = std::int16_t(std::nearbyint(sh.scrwidth / 8.0));
    pw.cellw = pw.cellh = pw.cellw2 = pw.cellh2 = 8;
    const std::int16_t names = dataset::ds.generalbuf.nnames;
    if (pf.winrows - 5 - pf.su.freerows < names)
        pf.su.freerows = std::int16_t(pf.winrows - 5 - names);
    plotarea(cv.curgraph);
    pf.su.infocols = pf.plotcols;
    pw.plotscrwidth = sh.scrwidth;
    // The cells the names of a named variable are spread over: the columns
    // for a named x axis, the rows for a named y axis (and when none is named).
    pf.su.namedcells = frame::namedvariable() && !frame::namesony() ? pf.plotcols : pf.plotrows;
    surfaces::drz_scalemode(191, cv.curgraph, 3);
    surfaces::drz_scaleheight(191, cv.curgraph, pf.sc.scaleh);
    surfaces::drz_scalewidth(191, cv.curgraph, pf.sc.scalew);
    pf.plotheight = pf.winrows != 0 ? float(pf.plotrows) / pf.winrows * sh.scrheight : 0;
    pf.plotwidth = float(sh.scrwidth - 8 * pf.freecols);
    pf.sc.plotheight0 = pf.plotheight;
    pw.plotwidth0 = pf.plotwidth;
}

// The x origin: a stored shift value outside the data on the side of 0 is
// offered in the selection window.
bool xorigin()
{
    auto &sc = pf.sc;
    const QString &fileopt = dataset::ds.fileopt;
    if (is(fileopt.toUpper(), "L") && is(sc.xshift.toUpper(), "O")) {
        sc.xshiftval = dataset::ds.generalbuf.xshiftval;
        if ((pf.plotx1 <= 0 || sc.xshiftval >= pf.plotx1) && (pf.plotx2 >= 0 || sc.xshiftval <= pf.plotx2)) {
            sc.xorgatmin = QStringLiteral("O");
            sc.xshiftval = 0;
            return true;
        }
        if (!frame::selectionopen())
            plot::frame::showselection(true);
        std::int16_t work = 0;
        return takeselection(companion::showsel3(0, sc.xshiftval, work, 0), sc.xorgatmin, "O", "n");
    }
    if (is(fileopt.toUpper(), "S"))
        sc.xorgatmin = QStringLiteral("O");
    sc.xshiftval = 0;
    return true;
}

void writegeneral()
{
    files::Put(3, 1, dataset::encode(dataset::ds.generalbuf));
    dataset::setdirty(3, -1);
}

// The stored x shift value: kept for a new data set, offered for update
// when the data set asks for it.
void xshiftvalue()
{
    dataset::generalrec &g = dataset::ds.generalbuf;
    if (is(dataset::ds.fileopt.toUpper(), "S")) {
        g.xshiftval = pf.xorigin;
        writegeneral();
    }
    if (is(g.xshiftupd.toUpper(), "O") && frame::xatorigin() && pf.xorigin != pf.sc.xshiftval) {
        if (messages::msgask(msgtext(170), ui::vbYesNo | ui::vbQuestion, msgtext(169)) == ui::vbYes) {
            g.xshiftval = pf.xorigin;
            writegeneral();
        }
    }
}

void perwindow()
{
    const int g = cv.curgraph;
    pf.winxdates[g] = cv.xdates;
    pf.winxorigin[g] = pf.xorigin;
    pf.winyorigin[g] = pf.yorigin;
}

// One significant-figures question; false when the user cancelled with
// "annul" (message 29 shown).
bool askonedigits(int question, std::int16_t &digits)
{
    QString text = msgtext(question) + u' ' + QString::number(digits);
    for (;;) {
        QString answer = ask(text, !newparameters(), QString::number(digits), false);
        if (cancelled())
            return false;
        for (;;) {
            if (is(answer, "annul")) {
                messages::msgbox(0, msgtext(29), ui::vbInformation, msgtext(99));
                messages::msg.answer = QStringLiteral("annul");
                return false;
            }
            bool valid = false;
            bool inrange = false;
            const qsizetype plus = answer.indexOf(u'+');
            if (plus < 0) {
                QString whole = answer;
                if (dataset::isinteger(whole) != 0) {
                    valid = true;
                    digits = std::int16_t(runtime::CInt(whole));
                    inrange = digits >= 2 && digits <= 7;
                }
            } else {
                QString a = answer.left(plus), b = answer.mid(plus + 1);
                if (shell::isnumtext(a) != 0 && shell::isnumtext(b) != 0) {
                    valid = true;
                    const int ia = runtime::CInt(a), ib = runtime::CInt(b);
                    inrange = ia + ib >= 2 && ia + ib <= 7;
                    if (inrange)
                        digits = std::int16_t(10 * ia + ib + 10);
                }
            }
            if (!valid)
                break;
            if (inrange)
                return true;
            answer = ask(msgtext(160), false, QString(), true);
            if (cancelled())
                return false;
            if (answer.isEmpty())
                break;
        }
        text = msgtext(question) + u' ' + QString::number(digits);
    }
}

} // namespace

std::int16_t narrowx()
{
    const double x1 = pf.sc.xmin, x2 = pf.sc.xmax;
    const double span = x2 - x1;
    if (x1 > 0 && span != 0 && std::abs(span) < std::abs(x1))
        return -1;
    if (x2 < 0 && span != 0 && std::abs(span) < std::abs(x2))
        return -1;
    return 0;
}

std::int16_t iscategory()
{
    return pf.plotx1 == 1 && cv.blockdim <= 25 && pf.plotx2 == float(cv.blockdim) && pf.ploty1 >= 0 ? 1 : 0;
}

void askdigits(std::int16_t mode)
{
    for (;;) {
        if (mode == 0 || mode == 1) {
            if (frame::namesony())
                pf.ydigits = 9;
            else if (!askonedigits(159, pf.ydigits))
                return;
        }
        if (mode == 0 || mode == 2) {
            if (!curves::datedx() && !frame::namesonx()) {
                if (!askonedigits(161, pf.xdigits)) {
                    // "annul" on the x question goes back to the y question.
                    if (mode == 0 && is(messages::msg.answer, "annul") && !cancelled())
                        continue;
                    return;
                }
            } else {
                pf.xdigits = 9;
            }
        }
        return;
    }
}

QString dateeraof(double x1, double x2)
{
    // A bound beyond the long range (or no number at all) lies far outside
    // the two modern eras, and would not survive the cast to a day number.
    const auto daynumberfits = [](double x) { return std::fabs(x) <= 2147483647.0; };
    if (!daynumberfits(x1) || !daynumberfits(x2))
        return QStringLiteral("histo");
    auto &calc = calc::calcobj();
    const std::int32_t y1 = calc.dayyear(std::int32_t(std::nearbyint(x1)));
    if (y1 <= 1899)
        return QStringLiteral("histo");
    const std::int32_t y2 = calc.dayyear(std::int32_t(std::nearbyint(x2)));
    if (y2 >= 2100)
        return QStringLiteral("histo");
    if (y2 >= 2000)
        return QStringLiteral("actuel+");
    return QStringLiteral("actuel");
}

void loadtunings()
{
    constexpr int TuningFile = 5;
    constexpr int Length = dataset::tuningrec::length;
    auto &margins = surfaces::drz.margins;
    const auto &opts = options::plotopts;
    bool matched = false;
    if (dataset::openfile(-1, dataset::ds.tuningpath, TuningFile, QStringLiteral("r"), Length, 1)
        == dataset::OpenDone) {
        const qint64 records = files::LOF(TuningFile) / Length;
        for (qint64 i = 1; i <= records; ++i) {
            const dataset::tuningrec rec =
                dataset::decode<dataset::tuningrec>(files::Get(TuningFile, i, Length));
            if (rec.fontsize != messages::resfont.plotfontsize || rec.scrwidth != shell::shell.scrwidth)
                continue;
            matched = true;
            pw.tuningfound = QStringLiteral("o");
            const float values[4][2] = {{rec.syv, rec.syh}, {rec.sxv, rec.sxh}, {rec.pyv, rec.pyh}, {rec.pxv, rec.pxh}};
            for (int axis = 1; axis <= 4; ++axis)
                for (int dir = 1; dir <= 2; ++dir) {
                    if (opts.gradrows == 0) {
                        margins[axis][dir] = values[axis - 1][dir - 1];
                        continue;
                    }
                    // The boxes of the newest row: a ticked axis or direction
                    // keeps the margin the user is tuning.
                    const auto &axes = opts.gradaxes[opts.gradrows];
                    const auto &dirs = opts.graddirs[opts.gradrows];
                    const int dirbox = dir == 1 ? 2 : 1;
                    if (margins[axis][dir] == 0 && axes[axis] == 0 && dirs[dirbox] == 0)
                        margins[axis][dir] = values[axis - 1][dir - 1];
                }
        }
        dataset::closefile(TuningFile);
    }
    if (!matched && opts.gradrows == 0 && !is(dataset::ds.fileopt.toUpper(), "S"))
        messages::msgbox(0, msgtext(171), ui::vbInformation, msgtext(11));
}

bool prepareplot()
{
    dataset::DataSetState &ds = dataset::ds;
    const QString fileopt = ds.fileopt;
    const bool ownbounds = newparameters() || (!is(fileopt, "L") && !is(fileopt, "M"));
    auto &sc = pf.sc;

    if (ownbounds) {
        scanbounds(true, sc.xmin, sc.xmax, sc.ymin, sc.ymax);
        xchange();
        if (cancelled())
            return false;
        do {
            if (!ychange())
                return false;
            askdigits(0);
            if (cancelled())
                return false;
        } while (is(messages::msg.answer, "annul"));
    }
    if (!entryheaders())
        return false;

    if (!is(fileopt, "M")) {
        if (cv.blockdim <= 10) {
            double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            scanbounds(false, x1, x2, y1, y2);
            pf.plotx1 = float(x1);
            pf.plotx2 = float(x2);
            pf.ploty1 = float(y1);
            pf.ploty2 = float(y2);
        }
        if (iscategory() == 0)
            plot::curves::offervariation();
        if (cancelled())
            return false;
        filterstart();
        xrangeandjumps();
    }

    layout();
    if (!xorigin())
        return false;
    sc.labelchars = plot::frame::countdigits(pf.ydigits);
    if (frame::namesonx())
        sc.labelchars += plot::frame::countdigits(pf.xdigits) / 2.0f;
    plot::frame::setdategrad();
    float axispos = 0;
    plot::frame::echellex(axispos);
    if (cancelled())
        return false;
    xshiftvalue();
    axispos = 0;
    plot::frame::echelley(pf.ploty1, pf.ploty2, axispos);
    if (cancelled())
        return false;
    pf.curvepass = QStringLiteral("n");
    if (curves::datedx())
        pf.fp.dateera = dateeraof(pf.plotx1, pf.plotx2);
    pf.colratio = pf.plotwidth != 0 ? pf.wincols / pf.plotwidth : 0;
    if (!is(fileopt, "M")) {
        ds.tuningpath = ds.altplace.endsWith(QLatin1String("dro")) ? ds.setfile5 : ds.setbase + u'5';
        loadtunings();
    }
    perwindow();
    if (is(fileopt, "S"))
        dataset::saveset();
    pf.semilogone.clear();
    pw.crossvals = {};
    return !cancelled();
}

} // namespace plot::window
