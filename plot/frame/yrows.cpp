// The y graduation rows of a driver pass: the power of ten of the labels,
// the alignment of the rows on zero when y crosses 0, then for every text
// row of the plot its tick or grid line, its label position, value and label.
#include "plot/frame/yrows.h"

#include "platform/ui/dialogs.h"
#include "plot/frame/framecolours.h"
#include "messages/result.h"
#include "plot/frame/passsteps.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/labelpos.h"
#include "plot/frame/surface.h"
#include "platform/calc/calc.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "shell/settingskeys.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace plot::frame {

namespace {


bool semilog()
{
    return pf.semilogmode == u"semilog";
}

bool namedy()
{
    return namedvariable() && namesony();
}

// What the loop needs of one row.
struct Row {
    float yrow = 0;
    std::int16_t rowsel = 0;
    int labeldir = 0;
    float y = 0;
};

struct Walk {
    DriverCase dc;
    int window = 0;
    float yzero = 0;
    float first = 1, last = 1, step = 1;
    // Letter c: the row valued 0, on the zero line.
    float zerorow = 0;
    float rowstep = 0;
    int count = 0;
};

Row rowof(const Walk &w, float r)
{
    const float unit = 16 * pf.sizefactor * pf.yrowfactor;
    Row row;
    switch (w.dc.letter) {
    case 'a':
        row.yrow = namedy() ? pf.nonnumcount - w.count + 1 : pf.plotrows + 1 - r;
        row.rowsel = pf.ylabelrowshift;
        row.labeldir = namedy() ? 0 : -1;
        row.y = pf.plotbottom - (r - pf.yrowoffset) * unit;
        break;
    case 'b':
        row.yrow = namedy() ? float(w.count) : -r;
        row.rowsel = -1;
        row.labeldir = namedy() || dataset::plotsmodel() ? 0 : -1;
        row.y = pf.plotbottom + (r - pf.yrowoffset) * unit;
        break;
    default:
        row.yrow = pf.plotrows + 1 - r;
        row.rowsel = 1;
        row.labeldir = 0;
        row.y = (r + row.labeldir + pf.yrowoffset) * unit + pf.fp.xaxisrow * 16 * pf.sizefactor;
        break;
    }
    return row;
}

// Rows 1, 6, 11, ... of letters a and b; letter c counts from the zero row,
// every fifth row from it, and leaves the zero row (the x axis) without one.
bool gridrow(const Walk &w, float r)
{
    if (options::nogrid())
        return false;
    if (w.dc.letter == 'c')
        return std::fmod(w.zerorow - r, 5.0f) == 0 && r != w.zerorow;
    return std::fmod(r - 1, 5.0f) == 0;
}

// A grid row lying on the base line gets nothing at all.
bool onbaseline(const Walk &w, float y)
{
    if (w.dc.letter == 'a')
        return !(y < pf.plotbottom * 0.99f);
    if (w.dc.letter == 'b')
        return !(y > pf.plotbottom * 1.01f);
    return false;
}

// One side's strokes for a row at (X, Y), through the side's line routine.
template <class Line, class Ribbon>
void rowstrokes(const Walk &w, bool grid, float X, float Y, float left, float fontscale, float tick, Line line,
                Ribbon ribbon)
{
    const int digit = w.dc.digit;
    if (!grid) {
        if (options::threed()) {
            line(X, Y, X + 20 * std::cos(RibbonAngle), Y - 20 * std::sin(RibbonAngle), DarkGrey, false);
            return;
        }
        line(X, Y, digit == 1 ? X - tick : X + tick, Y, -2, false);
        return;
    }
    if (options::threed()) {
        ribbon(X, Y, X + pf.gridcols * 8 - left, Y);
        return;
    }
    if (digit == 1) {
        line(X, Y, X + pf.plotcols * 8 - left, Y, -3, true);
    } else if (digit == 2) {
        line(X, Y, pf.freecols * 8 * fontscale + 1, Y, -3, true);
    } else {
        line(X, Y, 0, Y, -3, true);
        line(X, Y, X + pf.plotcols * 8 - pf.paperleft, Y, -3, true);
    }
}

void paperrow(const Walk &w, bool grid, float y, int recordingflag)
{
    const float x = w.dc.digit == 3 ? pf.fp.yaxisx : pf.paperleft;
    surfaces::prz_currenty(y, 0, 0);
    surfaces::prz_currentx(x, 0, 0);
    const int out = surfaces::drz.paperout;
    const float X = surfaces::prz_getcurrentx(out), Y = surfaces::prz_getcurrenty(out);
    pf.fp.papertickstop = std::min(pf.fp.papertickstop, Y);
    pf.fp.papertickbottom = std::max(pf.fp.papertickbottom, Y);
    const std::int32_t gridcolour = options::threed() && w.dc.digit == 1 && w.dc.letter == 'a' ? LightGrey : DarkGrey;
    auto line = [&](float a, float b, float c, float d, long colour, bool gridline) {
        // -2 a tick, -3 a grid line: the fore colour, or the grid's grey.
        long pen = colour == -3 ? gridcolour : colour == -2 ? -1 : colour;
        if (gridline) {
            surfaces::prz_drawwidth(1);
            surfaces::prz_drawstyle(1);
        }
        surfaces::prz_line(a, b, c, d, 0, 0, pen, QString());
    };
    auto ribbon = [&](float a, float b, float c, float d) {
        line3pe(a, b, c, d, RibbonAngle, 10, gridcolour, recordingflag);
    };
    rowstrokes(w, grid, X, Y, pf.paperleft, messages::resfont.prnfontsize / pf.fp.prnfontref, papertick(out), line,
               ribbon);
    if (grid) {
        surfaces::prz_drawwidth(runtime::CInt(double(pf.prnaxiswidth)));
        surfaces::prz_drawstyle(0);
    }
}

void windowrow(const Walk &w, bool grid, float y)
{
    const int window = w.window;
    const float x = w.dc.digit == 3 ? pf.fp.yaxisx : pf.sc.plotleft;
    surfaces::drz_currenty(191, window, y, 0, 0);
    surfaces::drz_currentx(191, window, x, 0, 0);
    const float X = surfaces::drz_posx(191, window), Y = surfaces::drz_posy(191, window);
    auto line = [&](float a, float b, float c, float d, long colour, bool) {
        const long pen = colour == -3 ? LightGrey : colour == -2 ? Black : colour;
        surfaces::drz_line(191, window, a, b, c, d, 0, 0, pen, QString());
    };
    auto ribbon = [&](float a, float b, float c, float d) {
        axis3d(window, a, b, c, d, RibbonAngle, 10, LightGrey);
    };
    rowstrokes(w, grid, X, Y, pf.sc.plotleft, messages::resfont.plotfontsize / pf.fp.winfontref, YTick, line, ribbon);
}

// The zero row of a zero-line plot keeps the origin label's place, for the
// 3-D axis routine to print it again over its ribbon.
void zerolinerow(const Walk &w, const Row &row, float r, int windowflag, int recordingflag)
{
    const float tolerance = semilogsetone() ? 1.001f : 0.001f;
    if (!options::threed() || !(std::fabs(pf.gradvalue) < tolerance))
        return;
    const float unit = 16 * pf.sizefactor;
    const float rowy = (r + row.labeldir) * unit + pf.fp.xaxisrow * unit;
    if (windowflag == 1) {
        pf.originlabelx = surfaces::drz_posx(191, w.window);
        pf.originlabely = rowy - 10 * (messages::resfont.plotfontsize / 8 - 1.6f);
    }
    const int paper = setpaperout(surfaces::isrecording(recordingflag));
    if (paper > 0) {
        pf.originlabelpx = surfaces::prz_getcurrentx(paper);
        pf.originlabelpy = rowy + 1.5f * pf.fp.prnrowpad;
    }
    const double sum = (row.yrow - row.rowsel + 1) * w.rowstep / pf.winyscale[w.window] + w.yzero - pf.yorigin
                       - pf.fp.yalign;
    const double value = semilog() ? std::exp(std::fabs(sum)) : std::pow(10.0, -pf.yexponent) * sum;
    pf.originlabelval = float(value);
}

// The window row of the tick that carries a label's value: the labels of
// the a modes are counted from the top and their ticks from the base line,
// so that the label of row r belongs to the tick its value stands at.
float labelrow(const Walk &w, const Row &row)
{
    if (w.dc.letter != 'a')
        return row.y;
    // A name stands at the tick of its own value, the value of its number:
    // the first row's tick stands for 0 and each name is a row step above
    // the one before (its row number counts the names, not the rows).
    if (namedy()) {
        const float r = w.first + row.yrow * w.step;
        return pf.plotbottom - (r - pf.yrowoffset) * 16 * pf.sizefactor * pf.yrowfactor;
    }
    return pf.plotbottom - (row.yrow - row.rowsel) * 16 * pf.sizefactor * pf.yrowfactor;
}

void oneRow(Walk &w, float r, int windowflag, int recordingflag)
{
    const std::int16_t kind = rowkind(r, w.first, w.last, w.step);
    ++w.count;
    const Row row = rowof(w, r);
    const bool grid = gridrow(w, r);
    const bool skip = grid && onbaseline(w, row.y);
    const int paper = setpaperout(surfaces::isrecording(recordingflag));
    if (paper > 0 && !skip)
        paperrow(w, grid, row.y, recordingflag);
    else if (paper > 0) {
        surfaces::prz_currenty(row.y, 0, 0);
        surfaces::prz_currentx(w.dc.digit == 3 ? pf.fp.yaxisx : pf.paperleft, 0, 0);
    }
    bool windowlabel = windowflag == 1;
    if (windowflag == 1) {
        if (!skip)
            windowrow(w, grid, row.y);
        windowlabel = ylabelpos(w.window, labelrow(w, row));
    }
    gradvalueat(row.yrow, row.rowsel, w.rowstep, pf.fp.yalign, w.yzero, w.window, kind);
    if (setpaperout(surfaces::isrecording(recordingflag)) > 0)
        ylabelposprn(labelrow(w, row), recordingflag);
    if (w.dc.letter == 'c')
        zerolinerow(w, row, r, windowflag, recordingflag);
    else
        saveoriginlabel(recordingflag);
    // The x axis runs along the zero row: it carries no label.
    if (w.dc.letter == 'c' && std::fabs(pf.gradvalue) < 0.00001)
        return;
    ygradlabel(w.window, pf.ydigits, windowlabel ? windowflag : 0, recordingflag);
}

// The value of the row nearest to 0, which every row's value is shifted by;
// returns that row, the one the x axis runs along.
float alignonzero(const Walk &w)
{
    const float unit = 16 * pf.sizefactor;
    const float r0 = dataset::plotsmodel() ? 0 : 1;
    const double scale = pf.winyscale[w.window];
    pf.gradvalue = (pf.plotrows - r0) * unit / scale + w.yzero;
    double align = std::fabs(pf.gradvalue);
    float zerorow = r0;
    for (float r = w.step; r <= pf.plotrows; r += w.step) {
        const double v = (pf.plotrows - r) * unit / scale + w.yzero;
        if (std::fabs(align) > std::fabs(v)) {
            align = v < 0 ? -std::fabs(v) : std::fabs(v);
            zerorow = r;
        }
    }
    pf.fp.yalign = align;
    return zerorow;
}

} // namespace

void setyexponent()
{
    auto &fp = pf.fp;
    const int graph = plot::curves::cv.curgraph;
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] {
        if (semilog())
            fp.ymaxabs = std::exp(fp.ymaxabs);
        const std::int16_t digits = pf.ydigits < 8 ? pf.ydigits : figcount(pf.ydigits);
        try {
            pf.yexponent = calc::calcobj().calcyexponent(fp.ymaxabs, digits, pf.ploty1);
        } catch (const runtime::vberror &error) {
            if (error.number() != runtime::err::FileNotFound)
                throw;
            // The component's file is missing: the previous exponent stays.
            messages::msgbox(0, messages::msgtext(887), ui::vbQuestion, QStringLiteral("information"));
            return;
        }
        if (semilog()) {
            fp.ypower = 1;
            fp.winypower[graph] = 1;
            fp.winlogkind[graph] = QStringLiteral("semilog");
        } else {
            fp.ypower = float(std::pow(10.0, pf.yexponent));
            fp.winypower[graph] = fp.ypower;
            fp.winlogkind[graph] = QStringLiteral("nolog");
        }
        if (!yatorigin())
            return;
        if (!semilog()) {
            fp.yshiftlabel = float(pf.yorigin * std::pow(10.0, -pf.yexponent));
            return;
        }
        const float o = pf.yorigin;
        const bool negative = pf.y1neg == -1 || pf.y2neg == -1;
        const float magnitude = o == 0 ? 0 : std::exp(std::fabs(o));
        fp.yshiftlabel = negative ? -magnitude : magnitude;
    });
}

void yrows(int window, int windowflag, int recordingflag, DriverCase dc)
{
    auto &fp = pf.fp;
    pf.su.rowsperunit = float(pf.plotrows) / pf.plotheight;
    if (signA() || !signB()) {
        fp.ymaxabs = (pf.plotheight - pf.plottop) / pf.winyscale[window] + std::fabs(pf.yorigin);
    } else {
        fp.ymaxabs = std::fabs(pf.ploty1);
        if (std::fabs(pf.ploty1) < std::fabs(pf.ploty2))
            fp.ymaxabs = std::fabs(pf.ploty2);
    }
    setyexponent();
    setrowscale();
    Walk w;
    w.dc = dc;
    w.window = window;
    w.step = pf.su.namedrowstep;
    fp.yalign = 0;
    if (dc.letter == 'c') {
        w.yzero = pf.y1neg == -1 ? -pf.ploty1 : pf.ploty1;
        w.last = pf.plotrows;
        // The rows are placed so that the one valued 0 lies on the zero line;
        // the last row is the bottom of the range, not the zero line.
        w.zerorow = alignonzero(w);
        // The shift puts the row valued 0, which stands (row + labeldir +
        // yrowoffset) rows down, on the zero line.
        fp.xaxisrow = calc::calcobj().crossbase(pf.plotbottom, std::int16_t(w.zerorow + pf.yrowoffset),
                                                pf.sizefactor);
    } else {
        w.last = dc.letter == 'a' ? pf.plotrows - pf.ylabelrowshift + 1 : pf.plotrows;
    }
    w.first = dc.letter == 'b' ? w.step : pf.su.ylabelstart;
    setplotfore(window);
    w.rowstep = (pf.plotheight - 16 * pf.sizefactor) / (pf.plotrows - 1);
    if (w.step <= 0)
        return;
    for (float r = w.first; r <= w.last; r += w.step) {
        oneRow(w, r, windowflag, recordingflag);
        if (messages::cancelled())
            return;
    }
}

} // namespace plot::frame
