// The curve pass of a plot window: the pass flags, the list of curves, the
// curve-list tables, the titles and regression lines, every curve on the
// window and, when the pass prints or previews, on paper point by point; for
// a model picture of the program's own engine its colour grid instead.
#include "plot/content/curvepass.h"

#include "plot/content/content.h"

#include "messages/result.h"
#include "plot/content/bands.h"
#include "plot/content/curvewalk.h"
#include "plot/content/elapsed.h"
#include "plot/content/links.h"
#include "shell/flags.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "options/plotoptions.h"
#include "plot/curves/curves.h"
#include "plot/frame/drivers.h"
#include "plot/frame/frame.h"
#include "surfaces/state.h"
#include "plot/frame/state.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <QElapsedTimer>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace plot::content {

namespace {

using plot::curves::cv;
using plot::frame::pf;
using surfaces::drz;

// Above this the colour-grid pass tells how long the picture took.
constexpr qint64 GridNoticeMs = 30000;

using shell::isO;

// Only an exact "O" stays "O"; an empty, lower-case or unexpected answer becomes "N", so the pass
// flags hold one of two letters.
QString flagOf(const QString &value)
{
    return value == u"O" ? QStringLiteral("O") : QStringLiteral("N");
}

// Reads pc.cursurface, so it gives the current pass's answer only once setpassflags has run.
bool polarorsurface()
{
    return plot::frame::polargraph() || isO(pc.cursurface);
}

// A curve is left out only while the filter option is on; with it off, a curve whose selection
// flag is 0 is drawn all the same.
bool filteredout(int c)
{
    return options::curvefilter() && pc.curvesel[c] == 0;
}

// A step of the pass whose overflow, once the user chose to resume after
// one, passes without a box.
template <typename Body>
void tolerant(Body body)
{
    // The throw leaves the body midway, so whatever followed the overflow in that step is skipped,
    // not retried. Other errors go on to the error scope around the step.
    try {
        body();
    } catch (const runtime::vberror &e) {
        if (e.number() != runtime::err::Overflow || !curves::overflowresumed())
            throw;
    }
}

// --- the colour-grid pass ------------------------------------------------------------

void gridpass(int &index, int windowflag, int recordingflag)
{
    // When the preview flag holds an "o" nothing is drawn here, and only the curve count below is
    // recorded.
    if (!pf.previewflag.contains(u'o')) {
        surfaces::drz_autoredraw(191, index, 1);
        pf.persistimg = QStringLiteral("o");
        if (ui::Form *form = surfaces::formOf(19, index))
            form->Show(ui::vbModeless);
        // Started after the form is shown, so the time covers the grid, the frame, the last lines
        // and the copy to paper, but not the opening of the form.
        QElapsedTimer clock;
        clock.start();
        drawcolorgrid(index);
        // The grid covers the frame the driver drew before its curves.
        plot::frame::redrawframe(index);
        lastlin(index, windowflag, recordingflag);
        if (pc.curpaper > 0) {
            contentlinks.copyfracpixels(index);
            plot::frame::redrawplot(index);
        }
        // Read before the box opens, so the time the user takes to answer is not counted. A
        // picture of exactly 30000 ms gives no notice.
        const qint64 ms = clock.elapsed();
        if (ms > GridNoticeMs)
            messages::msgbox(0, messages::msgtext(1063) + elapsedtext(ms), ui::vbInformation, QStringLiteral("information"));
    }
    pc.donecurve = std::int16_t(drz.curcurve);
}

// --- preparation and the title loop --------------------------------------------------

struct PassValues {
    // This offset stands while pf.plotx2 is positive; otherwise prepare replaces it with the free
    // columns.
    float textoffset = -0.5f;
    float sizefactor = 1, winfont = 1, prnfont = 1;
};

// Needs curvelist to have run first, since it compares the drawcount and wincurves that curvelist
// stores.
void legendtarget(int index)
{
    surfaces::nestimg *nest = surfaces::drz.nest.get();
    const bool many = plot::frame::minint(pc.drawcount, std::int16_t(drz.wincurves[index])) >= 16;
    if (!nest)
        return;
    // Below sixteen curves the image is only told 0, and no spot position is computed or stored.
    if (!many) {
        nest->iapply(0);
        return;
    }
    nest->iapply(-1);
    // Before the plot window's set-up has placed the frame its radius is 0,
    // and rings a seventh of it wide would be refused: it takes the radius
    // that set-up gives, a thirtieth of the picture's height.
    if (nest->radius() == 0)
        nest->setradius(surfaces::drz_getscaleheight(191, index) / 30);
    // The spot lies at a fortieth of the picture's width and two rows below the plot's rows: a
    // width of 800 gives 20, and 3 rows at size factor 1 give (3 + 2) * 16 = 80.
    cv.listspotx = surfaces::drz_getscalewidth(191, index) * 0.025f;
    pc.listspoty = (pf.plotrows + 2) * 16 * pf.sizefactor;
    nest->center(cv.listspotx, pc.listspoty);
    nest->setcurshape(2);
    nest->display_img(191, index);
}

// Sets the option to "n" where no line can be had: on plotted variations, on a polar graph, or
// when drregression does not end with regrdone at 1. It runs in prepare, before titlecurve and the
// paper pass ask for the regression again and read regrcoefs.
void regressionprep()
{
    auto &opts = options::plotopts;
    if (!options::regression())
        return;
    if (!surfaces::variationsplotted() && !plot::frame::polargraph()) {
        drregression();
        if (pc.regrdone != 1)
            opts.regropt = QStringLiteral("n");
    } else {
        opts.regropt = QStringLiteral("n");
    }
}

// The order matters: the tables must reach this window before its total is cleared, and curvelist
// must set the counts before legendtarget reads them. The values returned serve the titles of
// every curve of the pass.
PassValues prepare(int &index, int windowflag, int recordingflag)
{
    PassValues v;
    if (pf.plotx2 <= 0)
        v.textoffset = pf.freecols;
    if (!dataset::plotsmodel())
        titleline(index, v.textoffset, windowflag, recordingflag);
    runtime::DynArray<std::int16_t> &totals = pc.winnamestotal;
    // Redimensioned only when the table is empty or stops short of this window, so a pass on a
    // lower window does not cut off the totals of higher ones.
    if (totals.size() == 0 || totals.ubound() < index)
        totals.redim(0, index, true);
    preservadimcolem(index);
    // titlecurve adds each name's length to this total, so without the reset a redraw of the
    // window would count its names twice.
    totals[index] = 0;
    cv.curvepal.redim(0, dataset::ds.ncurves, true);
    for (int c = 1; c <= dataset::ds.ncurves; ++c)
        cv.curvepal[c] = plot::curves::curvepalidx(c);
    curvelist();
    regressionprep();
    v.sizefactor = pf.sizefactor;
    // The reference size is held at 1 or more, so a reference of 0 cannot divide by zero. A font
    // size of 10 with a reference of 8 gives 10 * 8 / 8 = 10.
    v.winfont = messages::resfont.plotfontsize * 8 / std::max<float>(pf.fp.winfontref, 1);
    v.prnfont = messages::resfont.prnfontsize * 8 / std::max<float>(pf.fp.prnfontref, 1);
    legendtarget(index);
    // Indexed by point in block, block and curve, the order in which the paper pass reads it. At
    // least one point and one block are kept even when the block sizes are still 0.
    if (frame::cumulative())
        pc.cumpty.redim({std::max<int>(cv.blockdim, 1), std::max<int>(cv.nblocks, 1), int(dataset::ds.ncurves)});
    return v;
}

// Turns the line's ends from data values into window and paper places. With plotleft 100, origin 0
// and xscale 20, x = 5 gives 200; with plotbottom 400, coefficient 2 and yscale 10, y = 3 gives
// 400 - 60 = 340, since heights are subtracted from the bottom. Only the abscissae get paper
// values: the paper pass draws with these and the window's ordinates.
void regressionends(int c)
{
    ContentState::RegrLine &line = pc.regrcoefs[c];
    const double xs = pf.sc.xscale, ys = pf.sc.yscale;
    const double coef = cv.ycoef[c];
    line.winx1 = float(pf.sc.plotleft + (pf.xorigin + line.x1) * xs);
    line.winx2 = float(pf.sc.plotleft + (pf.xorigin + line.x2) * xs);
    line.winy1 = float(pf.plotbottom - (pf.yorigin + line.y1) * coef * ys);
    line.winy2 = float(pf.plotbottom - (pf.yorigin + line.y2) * coef * ys);
    line.prnx1 = float(pf.paperleft + (pf.xorigin + line.x1) * xs);
    line.prnx2 = float(pf.paperleft + (pf.xorigin + line.x2) * xs);
}

// Stores the curve's colour and number in the shared state before drawing its title, because
// curtitre and curtitrep are not given the curve as an argument.
void titlecurve(int &index, int windowflag, const PassValues &v, int c)
{
    drz.curcurve = c;
    const std::int32_t colour = curvecolour(c);
    pf.su.curcolor = colour;
    // The size test guards the index: the colour table is not grown here, and a curve beyond its
    // end is simply not recorded.
    if (polarorsurface() && drz.curvecolor.size() > c)
        drz.curvecolor[c][index] = colour;
    setmarkangles(marksides(c));
    surfaces::drz_fillcolor(191, index, surfaces::colorpair{0, colour});
    if (pc.curpaper > 0)
        surfaces::prz_fillcolor(surfaces::colorpair{0, colour});
    // From sixteen curves on, the colour and trimmed name length are kept per curve and window.
    // The tables must already reach this curve and window, which preservadimcolem sees to in
    // prepare.
    if (drz.wincurves[index] >= 16) {
        const std::int16_t length = std::int16_t(cv.curvenames[c].trimmed().size());
        pc.wincolour[c][index] = colour;
        pc.winnamelen[c][index] = length;
        pc.winnamestotal[index] = std::int16_t(pc.winnamestotal[index] + length);
    }
    // Even curves take fill style 0 and odd ones 1, on the window and, when the colour question
    // was answered, on paper too.
    const bool even = c % 2 == 0;
    surfaces::drz_fillstyle(191, index, even ? 0 : 1);
    if (frame::colouranswered() && pc.curpaper > 0) {
        surfaces::prz_fillstyle(even ? 0 : 1, 0);
        if (even)
            surfaces::prz_fillcolor(surfaces::colorpair{0, colour});
    }
    if (!dataset::plotsmodel()) {
        if (windowflag == 1)
            curtitre(v.textoffset, v.sizefactor, v.winfont);
        if (pc.curpaper > 0)
            curtitrep(v.textoffset, v.sizefactor, v.prnfont);
    }
    cv.curblock = 1;
    // A curve without points gets no line ends, and its regrcoefs entry is not read here.
    if (options::regression() && cv.curvepoints[c] > 0) {
        regressionends(c);
        const ContentState::RegrLine &line = pc.regrcoefs[c];
        // An undetermined line is not drawn, on the window or on paper.
        if (line.determined && line.winx1 != line.winx2)
            surfaces::drz_line(191, index, line.winx1, line.winy1, line.winx2, line.winy2, 0, 0, colour, QString());
    }
    if (pc.curpaper > 0) {
        // A paper pass that the options dialog's print settings did not
        // precede may find no width yet (0), which the printer refuses.
        plot::frame::checkwidth();
        surfaces::prz_drawwidth(pf.prncurvewidth);
    }
    pc.winhist.clear();
    pc.paperhist.clear();
    // The title above set the fill style to 0 or 1, so the user's own style is put back for polar
    // and surface plots, whose curves are drawn after all the titles.
    if (polarorsurface())
        surfaces::drz_fillstyle(191, index, options::plotopts.fillstyle);
}

// --- the paper pass of a curve ---------------------------------------------------------

class PaperPass {
public:
    PaperPass(int index, int c, int &side) : index_(index), c_(c), side_(side) {}
    void run();

private:
    void step();
    void pointorbar(std::int32_t i);
    void segments(std::int32_t i);
    void polygon(std::int32_t i);
    bool batchable() const;
    // Here p is the place within block b, not the running number of the point; placepoint makes
    // the conversion.
    float px(std::int32_t p, int b) const { return cv.paperptx(p, b, c_); }
    float py(std::int32_t p, int b) const { return cv.paperpty(p, b, c_); }

    int index_;
    int c_;
    // Refers to a variable of courbes, so the side that thickband leaves behind carries over from
    // one curve to the next.
    int &side_;
    // Running number of the point being drawn. It is a member because run makes the step's
    // function once and moves this counter between calls.
    std::int32_t i_ = 0;
    // Running number of the point the segment starts from, 0 when there is none. The batch uses it
    // to tell whether a segment continues its run.
    std::int32_t prevk_ = 0;
    bool selection_ = false;
    bool cumul_ = false;
    bool polar_ = false;
    // Set at the first point that gets past the selection test, so the regression line is drawn at
    // most once per curve.
    bool regrdrawn_ = false;
    QString pattern_;
    walk::InsideTracker inside_;
    // Null when points and lines are drawn one by one; otherwise it points to the batch held by
    // run, and so is valid only while run is active.
    walk::ThinRun *batch_ = nullptr;
};

// The batch holds only points and thin segments in one colour. Polar plots stay out because their
// points are moved around the paper centre and get no segments. polar_ and cumul_ must be set
// before this is asked.
bool PaperPass::batchable() const
{
    return !polar_ && walk::thinonly(cumul_) && surfaces::prz_thinpen();
}

void PaperPass::pointorbar(std::int32_t i)
{
    const std::int32_t p = cv.curpoint;
    const int b = cv.curblock;
    const std::int32_t colour = pc.prncolor;
    // A bar replaces the point altogether, so neither the pixel nor the line histogram below is
    // drawn for it.
    if (walk::barsdrawn()) {
        if (pf.sc.histdir == u"histvert")
            histovp2(c_, b, p);
        else
            histohp2(c_, b, p);
        return;
    }
    if (polar_) {
        // Around the paper centre, at the polar frame's scale on both axes.
        const float xr = pf.su.paperxratio, yr = pf.su.paperyratio;
        const float f = plot::frame::polarpaperfactor();
        // The centre is divided by the paper ratio and the point is scaled by f over that ratio.
        // With prnpolarx 100, ratio 0.5 and f 2, a point at 10 lands at 200 + 4 * 10 = 240.
        prnpoint(pc.markflag, 0, pf.prnpolarx / xr + (f / xr) * px(p, b), pf.prnpolary / yr + (f / yr) * py(p, b),
                 colour);
    } else if (batch_) {
        // Rounded to whole units, halves to even: 2.5 gives 2 and 3.5 gives 4. The batch holds the
        // pixel back until it knows whether a segment touches the point.
        batch_->point(i, QPointF(std::nearbyint(px(p, b)), std::nearbyint(py(p, b))));
    } else {
        // A cumulated curve gets a second point at the same abscissa, at the height kept in
        // cumpty.
        prnpoint(pc.markflag, 0, px(p, b), py(p, b), colour);
        if (cumul_)
            prnpoint(pc.markflag, 0, px(p, b), pc.cumpty(p, b, c_), colour);
    }
    // Drops a line from the point to the window's bottom. walk::thinonly refuses this case, so
    // these lines never meet a batch.
    if (options::thinlines() && isO(pc.curlinehisto)) {
        long lc = colour;
        surfaces::prz_line(px(p, b), py(p, b), px(p, b), pf.fp.winbottom[index_], 0, 0, lc, QString(),
                           QStringLiteral("ligne histogramme"));
    }
}

// Logical paper units to printer pixels, halves to even.
float printerscale(float prn, std::int16_t logical)
{
    // A size of 0 on either side gives a factor of 1 rather than a division by zero or a picture
    // shrunk to nothing. 5000 printer pixels over 1000 logical units give 5.
    return prn == 0 || logical == 0 ? 1.0f : prn / float(logical);
}

// Extends the filled outline by one point and closes it again along the base. For i = 2 slots 1
// and 2 hold the points, 3 and 4 the base corners; for i = 3 slots 3 to 5 become the new point and
// the two corners, so the old corners are overwritten and the outline is closed after each call.
void PaperPass::polygon(std::int32_t i)
{
    auto &poly = drz.prnpoly[c_];
    // The last corner goes into slot i + 2, so the array must reach that far before the four
    // writes below.
    if (poly.ubound() < i + 2)
        poly.redim(0, i + 2, true);
    const float fx = printerscale(pf.su.paperscalew, pf.sc.scalew);
    const float fy = printerscale(pf.su.paperscaleh, pf.sc.scaleh);
    auto onx = [&](float x) { return runtime::CInt(std::nearbyint(x) * fx); };
    auto ony = [&](float y) { return runtime::CInt(std::nearbyint(y) * fy); };
    const int base = runtime::CInt(fy * pf.fp.winbottom[index_]);
    const std::int32_t p = cv.curpoint, pp = cv.prevpoint;
    const int b = cv.curblock, pb = cv.prevblock;
    poly[i - 1] = QPoint(onx(px(pp, pb)), ony(py(pp, pb)));
    poly[i] = QPoint(onx(px(p, b)), ony(py(p, b)));
    poly[i + 1] = QPoint(onx(px(p, b)), base);
    // The closing corner lies under the curve's very first point, block 1, point 1, whatever point
    // this call adds.
    poly[i + 2] = QPoint(onx(px(1, 1)), base);
}

void PaperPass::segments(std::int32_t i)
{
    const std::int32_t p = cv.curpoint, pp = cv.prevpoint;
    const int b = cv.curblock, pb = cv.prevblock;
    long colour = pc.prncolor;
    // joinprev decides whether this point is tied to the one before; without its 1 neither the
    // cumulated line nor the curve's own segment is drawn.
    const bool joined = joinprev(i) == 1;
    // Comes before the scatter and bar test, so the cumulated line is drawn for those plots too.
    if (cumul_ && joined)
        surfaces::prz_line(px(pp, pb), pc.cumpty(pp, pb, c_), px(p, b), pc.cumpty(p, b, c_), 0, 0, colour, QString());
    if (!notscatter() || !joined || walk::barsdrawn())
        return;
    if (options::thinlines()) {
        if (isO(pc.cur3d)) {
            plot::frame::line3pd(px(pp, pb), py(pp, pb), px(p, b), py(p, b), 0.785375f, 10, pc.prncolor);
        } else if (batch_) {
            // Both running numbers are passed because, under a selection, the start may lie
            // several points back; the batch begins a new run when the start is not the end of its
            // last segment.
            batch_->segment(prevk_, QPointF(px(pp, pb), py(pp, pb)), i, QPointF(px(p, b), py(p, b)));
        } else {
            surfaces::prz_line(px(pp, pb), py(pp, pb), px(p, b), py(p, b), 0, 0, colour, QString());
            if (isO(pc.cursurface)) {
                // Surfaces of up to 10000 points are filled as a polygon; longer ones get a
                // vertical line from each joined point down to the base instead.
                if (isO(pc.polyfill))
                    polygon(i);
                else
                    surfaces::prz_line(px(p, b), py(p, b), px(p, b), pf.fp.winbottom[index_], 0, 0, colour, QString());
            }
        }
    }
    // Tested apart from the thin lines, so with both options on the band is drawn over the thin
    // segment.
    if (options::thicklines()) {
        PaperBandSink sink(pattern_);
        thickband(px(pp, pb), py(pp, pb), px(p, b), py(p, b), pf.sc.thickness, pattern_, pc.paperhist, side_, sink);
    }
}

// Draws one point in a fixed order: its place, the selection test, the point before it, then the
// regression line, the point or bar, the mark and the segment.
void PaperPass::step()
{
    const std::int32_t i = i_;
    walk::placepoint(i);
    // Without a complete selection rectangle every point counts as inside.
    const std::int16_t zoom = selection_ ? std::int16_t(cv.inzoom(cv.curpoint, cv.curblock, c_)) : 1;
    // Leaving here keeps the tracker on the last inside point, so points outside the rectangle are
    // never taken as a segment's start.
    if (selection_ && zoom == 0)
        return;
    walk::placeprev();
    prevk_ = i - 1;
    // Under a selection the segment starts at the last inside point: with 4 and 7 inside and 5 and
    // 6 outside, point 7 gets 4 and not 6. The tracker must be asked before passed() records the
    // current point, or the point would find itself. Scatter plots keep the direct neighbour.
    if (!isO(pc.curscatter) && selection_ && cv.prevpoint > 0)
        prevk_ = inside_.previous();
    if (selection_)
        inside_.passed(zoom);
    if (!regrdrawn_ && options::regression()) {
        // Marked before drawing, so a failure in the line is not met again at every following
        // point.
        regrdrawn_ = true;
        const ContentState::RegrLine &line = pc.regrcoefs[c_];
        long colour = pc.prncolor;
        if (line.determined)
            surfaces::prz_line(line.prnx1, line.winy1, line.prnx2, line.winy2, 0, 0, colour, QString(),
                               QStringLiteral("droite regression"));
    }
    pointorbar(i);
    if (walk::marksapply())
        marquesp();
    if (!polar_)
        segments(i);
    // Keeps the pattern history short on long curves: beyond 30 characters only the last 3 remain.
    if (pc.paperhist.size() > 30)
        pc.paperhist = pc.paperhist.right(3);
}

void PaperPass::run()
{
    const bool colourprinter = frame::colourprinter();
    surfaces::prz_forecolor(colourprinter ? pf.su.curcolor : 0);
    const std::int32_t colour = curvecolour(c_);
    pc.prncolor = colourprinter ? colour : 0;
    // Without colour printing the curves are told apart by pattern, odd ones lateral and even ones
    // longitudinal; otherwise the user's pattern holds for all.
    if (pf.colorprn == u"N")
        pattern_ = c_ % 2 == 1 ? QStringLiteral("lateral side lines") : QStringLiteral("longitudinal lines");
    else
        pattern_ = options::plotopts.fillpattern;
    polar_ = plot::frame::polargraph();
    if (polarorsurface()) {
        surfaces::prz_fillcolor(surfaces::colorpair{0, colour});
        const int style = options::plotopts.fillstyle;
        // The first surface colour is the curve's only for fill styles other than 0 and 1; for
        // those two it is 0.
        pc.prnsurfc1 = style != 0 && style != 1 ? pc.prncolor : 0;
        pc.prnsurfc2 = pc.prncolor;
    }
    cumul_ = frame::cumulative() && plot::curves::iscumulcurve(c_) == 1;
    selection_ = walk::selectioncomplete();
    // Its destructor draws whatever is still collected, so the tail of the curve reaches the paper
    // when run returns, even if the loop was abandoned.
    std::optional<walk::ThinRun> batch;
    if (batchable()) {
        batch.emplace(true, index_, pc.prncolor);
        batch_ = &*batch;
    }
    // placepoint leaves the block alone below point 32767, so a block left by an earlier walk
    // would send the first points to the wrong place in the tables.
    cv.curblock = 1;
    // A curve with no more points than are skipped gives 0 or less, and the loop does not run.
    const std::int32_t n = cv.curvepoints[c_] - cv.skippoints;
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    // Made once: a step per point allocates nothing.
    const std::function<void()> body = [this] { tolerant([this] { step(); }); };
    for (i_ = 1; i_ <= n; ++i_) {
        // A point that fails does not end the curve: the loop goes on to the next one unless the
        // scope was abandoned.
        scope.step(body);
        if (scope.abandoned())
            break;
    }
}

} // namespace

std::int32_t curvecolour(int c)
{
    const int index = plot::curves::curvepalidx(c);
    return cv.coloropt == 2 ? pc.basecolors[index] : pc.palette[index];
}

void setpassflags(int)
{
    using namespace plot::frame;
    // These fields are read throughout the pass, by polarorsurface, the walk tests and each paper
    // branch, so they must be set before anything is drawn.
    pc.curpaper = std::int16_t(setpaperout(0));
    pc.curscatter = flagOf(isscatter());
    pc.cur3d = flagOf(is3d());
    pc.cursurface = flagOf(issurface());
    pc.curhisto = flagOf(ishisto());
    pc.curstack = flagOf(isstacked());
    pc.curlinehisto = flagOf(islinehisto());
}

void curvelist()
{
    const bool selection = plot::frame::minint(pc.nselcurves, dataset::ds.ncurves) > 0;
    pc.drawcount = selection ? pc.nselcurves : dataset::ds.ncurves;
    // Filled from index 1, element 0 staying unused. With five curves of which 2 and 5 are
    // selected, drawcount is 2 and the list holds 2 and 5.
    pc.drawlist.redim(0, std::max<int>(pc.drawcount, 0));
    int k = 0;
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        if (!selection || pc.curvesel[c] == 1) {
            // Stops the list at its size should more curves be marked than nselcurves says.
            if (k < pc.drawcount)
                pc.drawlist[++k] = std::int16_t(c);
        }
    }
    // Holds all the curves, not just the selected ones: the loops of courbes run over them all and
    // leave the filtered ones out one by one.
    drz.wincurves[cv.curgraph] = dataset::ds.ncurves;
    drz.curcurve = dataset::ds.ncurves + 1;
}

void preservadimcolem(int n)
{
    auto &colours = pc.wincolour;
    auto &lengths = pc.winnamelen;
    // The bounds are read from the colour table alone, so both tables must keep the same shape;
    // they are always replaced together below.
    const int b1 = colours.size() == 0 ? 0 : colours.ubound();
    const int b2 = b1 == 0 || colours[0].size() == 0 ? 0 : colours[0].ubound();
    pf.cursubmodule = QStringLiteral("preservadimcolem");
    try {
        // Neither dimension ever shrinks: tables for 3 curves and windows 0..2, asked for 5 curves
        // and window 1, become 0..5 by 0..2.
        const int curves = std::max<int>(b1, dataset::ds.ncurves);
        const int windows = b1 == 0 ? n : std::max(b2, n);
        // Built aside and moved in only once filled, so an error on the way leaves the old tables
        // whole.
        runtime::DynArray<runtime::DynArray<std::int32_t>> newcolours(0, curves);
        runtime::DynArray<runtime::DynArray<std::int16_t>> newlengths(0, curves);
        for (int c = 0; c <= curves; ++c) {
            newcolours[c].redim(0, windows);
            newlengths[c].redim(0, windows);
            if (b1 == 0 || c > b1)
                continue;
            for (int w = 0; w <= std::min(b2, windows); ++w) {
                newcolours[c][w] = colours[c][w];
                newlengths[c][w] = lengths[c][w];
            }
        }
        colours = std::move(newcolours);
        lengths = std::move(newlengths);
    } catch (const runtime::vberror &e) {
        messages::msgbox(0, e.description() + QStringLiteral(" ; ") + pf.cursubmodule, ui::vbCritical, messages::msgtext(98));
        ++messages::ops.opcount;
        messages::markcancelled();
        messages::abortop();
    }
}

void courbes(int &index, int windowflag, int recordingflag)
{
    shell::shell.modword = QStringLiteral("center");
    pf.cursubmodule = QStringLiteral("courbes");
    setpassflags(recordingflag);
    // The grid pass replaces titles and curves alike, but still needs the paper output set just
    // above.
    if (dataset::plotsmodel() && plot::frame::pf.su.fracengine == u"vb") {
        gridpass(index, windowflag, recordingflag);
        return;
    }
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    // Declared outside the step, so if prepare fails and the pass resumes, the titles go on with
    // the default values.
    PassValues values;
    scope.step([&] { tolerant([&] { values = prepare(index, windowflag, recordingflag); }); });
    // All titles and regression lines are drawn before the first curve.
    for (int c = 1; c <= drz.wincurves[index] && !scope.abandoned(); ++c) {
        if (filteredout(c))
            continue;
        scope.step([&] { tolerant([&] { titlecurve(index, windowflag, values, c); }); });
    }
    int paperside = 0;
    // Declared outside the loop because it is read afterwards, when it is one past the last curve
    // tried: after five complete curves it is 6.
    int c = 1;
    for (; c <= drz.wincurves[index] && !scope.abandoned(); ++c) {
        drz.curcurve = c;
        scope.step([&] {
            tolerant([&] {
                if (c >= 2) {
                    plot::frame::busyclose(cv.totalpoints);
                    plot::frame::busyopen(cv.totalpoints, c);
                }
                if (filteredout(c))
                    return;
                if (polarorsurface())
                    pc.polyfill = cv.curvepoints[c] - cv.skippoints <= 10000 ? QStringLiteral("O") : QStringLiteral("N");
                setcurstyle(recordingflag);
                // The window's plot code chooses the walk: codes beginning with "P" go to courbe3,
                // the rest to courbe2.
                if (options::plotopts.plotcode[index].startsWith(u'P'))
                    courbe3(index, recordingflag);
                else
                    courbe2(index, windowflag, recordingflag);
                if (pc.curpaper > 0)
                    PaperPass(index, c, paperside).run();
            });
        });
    }
    drz.curcurve = c;
    // The pass drew a zoom's rectangle: its window's information line gives
    // the zoom's ranges.
    const auto &sc = pf.sc;
    // Without a complete rectangle the entry is reset, so the ranges of an earlier zoom do not
    // linger.
    pc.winzoom[index] = walk::selectioncomplete() ? ContentState::ZoomRanges{QStringLiteral("o"), sc.zoomx1, sc.zoomx2,
                                                                              sc.zoomy1, sc.zoomy2}
                                                  : ContentState::ZoomRanges{};
    // A redraw repeats what its window's own pass chose, so only that pass
    // says whether the window shows a selection.
    if (pf.redrawing == 0 && index >= 0 && index <= 16)
        pf.winselection[index] = walk::selectioncomplete() ? QStringLiteral("o") : QString();
    // Clearing the corners ends the selection, so it must come after the tests above that still
    // ask whether it is complete.
    pf.mfcorner1.clear();
    pf.su.mfcorner2.clear();
    plot::frame::busyclose(cv.totalpoints);
    if (polarorsurface()) {
        surfaces::drz_autoredraw(191, index, 0);
        pc.donecurve = std::int16_t(drz.curcurve);
    }
    // Puts back a width of 1 after the curve width that titlecurve set for the paper.
    if (pc.curpaper > 0)
        surfaces::prz_drawwidth(1);
}

} // namespace plot::content
