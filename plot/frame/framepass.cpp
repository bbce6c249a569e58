// The frame steps of a driver pass: where the axes of the sign case lie, the
// window bands and y axis, the paper y axis, the x axis of the case with the
// y graduation rows, and the x section with its closing tick. The nine
// drivers differ only by their case; the differences between members are
// the small tables and tests below.
#include "plot/frame/framecolours.h"
#include "messages/result.h"
#include "plot/frame/framepass.h"

#include "dataset/dataset.h"
#include "dataset/filetable.h"
#include "options/plotoptions.h"
#include "plot/frame/frame.h"
#include "plot/frame/labelpos.h"
#include "plot/frame/passsteps.h"
#include "plot/frame/scales.h"
#include "platform/runtime/convert.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "surfaces/papertext.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plot::frame {

namespace {

constexpr std::int32_t Grey = 0xC0C0C0;
constexpr std::int32_t ModelBand = 0xC07FFF;
constexpr std::int32_t Blue = 0xFF0000;

bool is(DriverCase dc, int digit, char letter)
{
    return dc.digit == digit && dc.letter == letter;
}

int paperoutput(int recordingflag)
{
    return setpaperout(surfaces::isrecording(recordingflag));
}

// The y where the paper y axis starts.
float topend(DriverCase dc)
{
    float top = signB() ? 17 : 24;
    if (is(dc, 2, 'c') || is(dc, 3, 'c'))
        top = 24;
    if (dc.letter != 'a')
        top *= pf.sizefactor;
    return top;
}

// The x test of the x section: the y sign state of the member's letter.
bool letterholds(DriverCase dc)
{
    switch (dc.letter) {
    case 'a': return signA();
    case 'b': return pf.ploty2 <= 0 || pf.y2neg == -1;
    default: return dc.digit == 1 || (!signA() && signB());
    }
}

float snapcolumn(float x)
{
    return std::floor(x / 8) * 8 + 5;
}

// Raises x one unit at a time until its place in the text columns lies past
// the middle of a column. At most one column of steps: with a column ratio
// that makes every product whole the loop would never end.
float raisetocolumn(float x)
{
    const float ratio = pf.colratio;
    if (ratio <= 0)
        return x;
    for (int steps = 0; steps * ratio < 1; ++steps) {
        const float place = x * ratio;
        if (place - std::floor(place) > 0.5f)
            break;
        x += 1;
    }
    return x;
}

// --- the base line ---------------------------------------------------------------

float baselinea()
{
    if (dataset::plotsmodel())
        return (pf.plotheight + 16) * pf.sizefactor / pf.sc.sizefactor0;
    if (axesdrawn())
        return std::floor((pf.plotheight + 16) / 16) * 16;
    return pf.plotheight;
}

float baselineb()
{
    const float row = 16 * pf.sizefactor;
    pf.su.rowsperunit = float(pf.plotrows) / pf.plotheight;
    const float h = 1 / pf.su.rowsperunit + row;
    if (!axesdrawn())
        return h;
    const float k = std::nearbyint(h / row);
    return row * k - 3;
}

float baselinec(int window)
{
    const float row = 16 * pf.sizefactor;
    if (dataset::plotsmodel()) {
        // The height the plot was laid out with, as the picture and the y
        // scale have it: the options dialog's resolution buttons may have
        // changed the screen height since (800 x 600 on a screen 800 wide
        // of another height).
        const float share = std::fabs(pf.ploty2) / std::fabs(pf.ploty1 - pf.ploty2);
        return std::nearbyint(pf.sc.scaleh * pf.sizefactor / pf.sc.sizefactor0 * share);
    }
    // The zero line is kept in single precision, as the rows are.
    const float shift = float(pf.ploty1 * pf.winyscale[window]);
    const float z = pf.y1neg == -1 ? pf.plotheight - shift : pf.plotheight + shift;
    const float u = z / row;
    const float q = std::floor(u);
    const float k = (q + 1 - u) >= (u - q) ? q : q + 1;
    return (k + 1) * row - 3;
}

void baseline(int window, DriverCase dc)
{
    const char letter = dc.letter;
    pf.plotbottom = letter == 'a' ? baselinea() : letter == 'b' ? baselineb() : baselinec(window);
    if (!(is(dc, 1, 'a') && !axesdrawn()))
        pf.fp.winbottom[window] = pf.plotbottom;
    const bool again = (letter == 'a' && dataset::plotsmodel()) || (letter == 'b' && dataset::plotsmodel() && axesdrawn())
                       || (is(dc, 1, 'b') && !axesdrawn()) || is(dc, 2, 'a');
    if (again)
        echelley(pf.ploty1, pf.ploty2, pf.plotbottom);
}

// --- the y axis place ---------------------------------------------------------------

namespace {

// The width of the widest y label in the page's own font, in the page's
// scale: the page's scale follows the screen while its font keeps its
// points, so that the cells counted for the screen's font hold the label
// only on the screens of about one width.
float paperlabelwidth(int out)
{
    const QString widest = pf.semilogmode == u"semilog"
                               ? QStringLiteral("0.00e+000")
                               : QString(countdigits(pf.ydigits), u'0') + u'.';
    return surfaces::prz_gettextwidth(out, widest);
}

// The paper's y axis at the left leaves its labels room from 8, the tick
// and a half space between. (Labels right of an axis at the right end at
// the page's edge, whole.)
float paperroom(float left, int out)
{
    if (out <= 0)
        return left;
    const float label = paperlabelwidth(out) + surfaces::prz_gettextwidth(out, QStringLiteral(" ")) / 2 + papertick(out);
    return std::max(left, 8 + label);
}

// The paper's y axis at the right end has its labels right of it, 5 from
// the axis: counted in the screen's columns that room is too narrow on a
// page printed from a large screen, whose scale makes its font wider, and
// the labels, kept inside the page, would stand on the axis. The axis
// moves left instead and the x scale narrows to match (yaxisplace).
float paperroomright(float left, int out)
{
    if (out <= 0)
        return left;
    const float right = surfaces::prz_getscaleleft(out) + surfaces::prz_getscalewidth(out);
    const float label = 5 + paperlabelwidth(out) + surfaces::prz_gettextwidth(out, QStringLiteral(" ")) / 2;
    return std::min(left, right - label);
}

} // namespace

void yaxisplace(int window, DriverCase dc, int recordingflag)
{
    const float ndig = countdigits(pf.ydigits);
    const float winfont = messages::resfont.plotfontsize / pf.fp.winfontref;
    const float prnfont = messages::resfont.prnfontsize / pf.fp.prnfontref;
    const float extra = pf.fp.prnlabelextra;
    float &plotleft = pf.sc.plotleft;
    const bool axes = axesdrawn();
    pf.paperaxismove = 0;
    if (dc.digit == 1) {
        plotleft = axes ? (ndig + 2) * 8 * winfont + 12 : 0;
        const int out = paperoutput(recordingflag);
        const float counted = (ndig + extra) * 8 * prnfont + 5;
        pf.paperleft = axes ? paperroom(counted, out) : 0;
        pf.paperxfactor = 1;
        if (out > 0 && pf.paperleft > counted && pf.plotwidth > pf.paperleft) {
            pf.paperxfactor = (pf.plotwidth - pf.paperleft) / (pf.plotwidth - counted);
            pf.sc.paperxscale = pf.sc.winxscale[window] * pf.paperxfactor;
        }
    } else if (dc.digit == 2) {
        pf.paperxfactor = 1;
        const float w = pf.plotwidth, free = pf.freecols * 8.0f;
        plotleft = axes ? raisetocolumn(w - 5 - (ndig + 2) * 8 * winfont - 12 + free * winfont) : w;
        const float counted = raisetocolumn(w - 5 - (ndig + extra) * 8 * prnfont + free * prnfont);
        pf.paperleft = axes ? paperroomright(counted, paperoutput(recordingflag)) : w;
        // The plot keeps its left end at the free strip: the x scale, and
        // the paper's ticks and labels with it, narrows by the axis' move.
        const float strip = free * prnfont;
        if (pf.paperleft < counted && pf.paperleft > strip) {
            pf.paperxfactor = (pf.paperleft - strip) / (counted - strip);
            pf.sc.paperxscale = pf.sc.winxscale[window] * pf.paperxfactor;
            pf.paperaxismove = counted - pf.paperleft;
        }
    } else {
        // The share of the negative side is worked out in double: bounds
        // near the end of the single range overflow a float product, and an
        // infinite axis place would never be passed by the tick loops.
        const double a1 = std::fabs(double(pf.plotx1)), a2 = std::fabs(double(pf.plotx2));
        const float w = pf.plotwidth;
        float x = 0;
        if (dataset::plotsmodel()) {
            x = std::nearbyint(float(w * a1 / std::fabs(double(pf.plotx1) - double(pf.plotx2))));
        } else {
            const double share = a1 * zeroposfactor() / (a1 + a2);
            x = snapcolumn(float((w - 16) * share));
            // No room left for the labels: the axis moves in by their width.
            if (!(x < w - ndig * 8))
                x = snapcolumn(float((w - 16 - ndig * 8) * share));
        }
        pf.fp.yaxisx = x;
        plotleft = pf.paperleft = x;
        pf.paperxfactor = 1;
    }
    pf.fp.winleft[window] = plotleft;
    if (dc.digit != 3 && axes && dataset::plotsmodel())
        echellex(plotleft);
}

// --- the window frame and the y axis ----------------------------------------------

float axisx(DriverCase dc, bool paper)
{
    if (dc.digit == 3)
        return pf.fp.yaxisx;
    return paper ? pf.paperleft : pf.sc.plotleft;
}

struct Ends {
    float top, bottom;
};

enum class Side { Window2D, Window3D, Paper };

// The ends of the y axis by member and side.
Ends yaxisends(DriverCase dc, Side side)
{
    const float pt = pf.plottop, ph = pf.plotheight, pb = pf.plotbottom;
    const float foot = pf.fp.yaxisfoot, top = topend(dc);
    // The paper axis of a zero-line plot runs down to its lowest tick: the
    // screen's height may have changed since the plot was laid out (the
    // options dialog's resolution buttons), and an end taken from it leaves
    // the ticks below hanging in the air.
    const float low = ph + foot;
    const bool w2 = side == Side::Window2D, w3 = side == Side::Window3D, p = side == Side::Paper;
    const int member = dc.digit * 10 + (dc.letter - 'a');
    switch (member) {
    case 10: return w2 ? Ends{pt, ph + foot} : w3 ? Ends{pt, pb} : Ends{top, pb};
    case 11: return {top, ph + foot};
    case 12:
        if (w3)
            return {pt, pt + pf.plotrows * 16 * pf.sizefactor};
        if (p)
            return {top, options::threed() ? ph + pt : low};
        return {top, ph + foot};
    case 20: return w2 || w3 ? Ends{pt, ph + top} : Ends{top, ph + top};
    case 21: return w2 || w3 ? Ends{top, ph + 2 * pt} : Ends{top, ph + top};
    case 22:
        if (w3)
            return {top, ph + pt};
        if (p)
            return {top, options::threed() ? ph + pt : low};
        return {top, ph + foot};
    case 30: return w2 || w3 ? Ends{pt, ph + top} : Ends{top, ph + top};
    case 31: return {top, ph + top};
    default: return w2 || w3 ? Ends{pt, ph + pt} : Ends{top, ph + top};
    }
}

void band(int window, float x, float y, float w, float h, std::int32_t colour)
{
    surfaces::drz_line(191, window, x, y, w, h, 0, 1, colour, QStringLiteral("BF"));
}

void windowbands(int &window, DriverCase dc)
{
    const bool model2d = dataset::plotsmodel() && !options::threed();
    const std::int32_t c = model2d ? ModelBand : Grey;
    const float sw = shell::shell.scrwidth, swf = shell::shell.scrwidthf, shf = shell::shell.scrheightf;
    const float pw = pf.plotwidth, left = pf.sc.plotleft;
    if (dc.digit == 1) {
        band(window, left, 0, -left, dc.letter == 'a' ? pf.plotbottom : shf, c);
        drawborders(window);
        band(window, pw, 0, swf, shf, c);
    } else if (dc.digit == 2) {
        band(window, left, 0, sw - left, shf, c);
        drawborders(window);
        const float strip = pf.freecols * 8 * messages::resfont.plotfontsize / pf.fp.winfontref + 1;
        band(window, 0, 0, strip, shf, c);
    } else {
        band(window, pw, 0, sw - pw, shf, c);
        drawborders(window);
    }
    if (options::threed() && dc.letter == 'c')
        band(window, 0, pf.plottop, pw, -pf.plottop, c);
}

// A model's image may be a zoom that does not hold x = 0: its y axis line
// has no place on it.
bool zeroinsidex()
{
    return pf.plotx1 <= 0 && pf.plotx2 >= 0;
}

void windowyaxis(int window, DriverCase dc)
{
    const float x = axisx(dc, false);
    if (options::threed()) {
        pf.axiscolor = Black;
        const Ends e = yaxisends(dc, Side::Window3D);
        axis3d(window, x, e.top, x, e.bottom, RibbonAngle, 10, Black);
        return;
    }
    if (dataset::plotsmodel()) {
        pf.axiscolor = Blue;
        if (!zeroinsidex())
            return;
        const float mx = is(dc, 2, 'b') || is(dc, 2, 'c') ? pf.sc.plotleft : pf.fp.yaxisx;
        surfaces::drz_line(191, window, mx, 5, mx, pf.plotheight - 5, 0, 0, Blue, QString());
        return;
    }
    pf.axiscolor = Black;
    const Ends e = yaxisends(dc, Side::Window2D);
    surfaces::drz_line(191, window, x, e.top, x, e.bottom, 0, 0, Black, QString());
}

// The paper y axis' ends, its top below the title line the page prints
// at its top in the page's font one point larger: an end counted in the
// screen's rows runs into the title when printed from a large screen.
Ends paperends(DriverCase dc, int out)
{
    Ends e = yaxisends(dc, Side::Paper);
    if (out <= 0)
        return e;
    const float size = messages::resfont.prnfontsize;
    const float line = surfaces::prz_gettextheight(out, QStringLiteral("0"));
    const float foot = size > 0 ? line * (size + 1) / size : line;
    if (e.top < foot && foot < e.bottom)
        e.top = foot;
    return e;
}

void paperyaxis(DriverCase dc, int recordingflag)
{
    if (dataset::plotsmodel() && !zeroinsidex())
        return;
    const float x = axisx(dc, true);
    const Ends e = paperends(dc, paperoutput(recordingflag));
    if (options::threed()) {
        paperaxis3d(x, e.top, x, e.bottom, recordingflag);
        pf.paperyaxis3d = {x, e.top, x, e.bottom};
        return;
    }
    surfaces::prz_drawwidth(runtime::CInt(double(pf.prnaxiswidth)));
    long colour = -1;
    surfaces::prz_line(x, e.top, x, e.bottom, 0, 0, colour, QString());
    surfaces::prz_drawwidth(1);
}

// After the rows: the paper y axis runs on to the ticks drawn past its
// ends, whatever the screen its ends were counted for.
void paperyaxisreach(DriverCase dc, int recordingflag)
{
    if (options::threed() || (dataset::plotsmodel() && !zeroinsidex()))
        return;
    const float x = axisx(dc, true);
    const Ends e = paperends(dc, paperoutput(recordingflag));
    surfaces::prz_drawwidth(runtime::CInt(double(pf.prnaxiswidth)));
    long colour = -1;
    if (pf.fp.papertickbottom > e.bottom)
        surfaces::prz_line(x, e.bottom, x, pf.fp.papertickbottom, 0, 0, colour, QString());
    if (pf.fp.papertickstop < e.top)
        surfaces::prz_line(x, pf.fp.papertickstop, x, e.top, 0, 0, colour, QString());
    surfaces::prz_drawwidth(1);
}

void xaxisofcase(int &window, int windowflag, int recordingflag, DriverCase dc)
{
    if (dc.digit == 1)
        prefix1(window, windowflag, recordingflag);
    else if (dc.digit == 2)
        axesprog2(window, topend(dc), windowflag, recordingflag);
    else
        axesprog3(window, windowflag, recordingflag);
}

// --- the x section ------------------------------------------------------------------

void xexponent(int window)
{
    auto &fp = pf.fp;
    const QString &dates = plot::curves::cv.xdates;
    if (dates == u"o" || dates == u"O") {
        fp.xpower = 0;
        fp.winxpower[window] = 0;
        return;
    }
    const double labelled = pf.plotcols - (countdigits(pf.ydigits) + 2.625);
    setxexponent(labelled / pf.colratio / pf.sc.winxscale[window] + std::fabs(pf.xorigin));
    fp.xpower = float(std::pow(10.0, pf.xexponent));
    fp.winxpower[window] = fp.xpower;
}

bool namedx()
{
    return namedvariable() && !namesony();
}

// A stroke 8 units up from the base line at x, on the window or on paper.
void closingstroke(int window, float x, bool paper)
{
    if (paper) {
        surfaces::prz_currenty(pf.plotbottom, 0, 0);
        surfaces::prz_currentx(x, 0, 0);
        const int out = surfaces::drz.paperout;
        const float X = surfaces::prz_getcurrentx(out), Y = surfaces::prz_getcurrenty(out);
        surfaces::prz_drawwidth(1);
        long colour = -1;
        surfaces::prz_line(X, Y, X, Y - 8, 0, 0, colour, QString());
        return;
    }
    surfaces::drz_currenty(191, window, pf.plotbottom, 0, 0);
    surfaces::drz_currentx(191, window, x, 0, 0);
    const float X = surfaces::drz_posx(191, window), Y = surfaces::drz_posy(191, window);
    surfaces::drz_line(191, window, X, Y, X, Y - 8, 0, 0, Black, QString());
}

void closingtick(int window, int windowflag, int recordingflag, DriverCase dc)
{
    auto &fp = pf.fp;
    if (namedx() || dc.digit == 3)
        return;
    const bool paper = paperoutput(recordingflag) > 0;
    if (dc.digit == 1) {
        const float x = (pf.plotcols - fp.infoshift) * fp.colunits;
        if (windowflag == 1 && fp.xlabelend < pf.plotwidth)
            closingstroke(window, x, false);
        const bool late = dc.letter != 'a';
        const float xp = late ? (pf.plotcols - 0.5f) * fp.colunits : x;
        if (paper && fp.xlabelendp < pf.plotwidth)
            closingstroke(window, xp, true);
        return;
    }
    fp.leftcols = 0.5f + pf.freecols * messages::resfont.plotfontsize / fp.winfontref;
    fp.axisleftcol = pf.su.picscalew != 0 ? fp.leftcols * pf.sc.scalew / pf.su.picscalew : 0;
    const float x = fp.leftcols * fp.colunits;
    if (windowflag == 1 && fp.xlabelend2 > 0)
        closingstroke(window, x, false);
    if (paper && fp.xlabelend2p > 0)
        closingstroke(window, x, true);
}

void xsection(int &window, int windowflag, int recordingflag, DriverCase dc)
{
    pf.axistag = QStringLiteral("x");
    xexponent(window);
    if (!letterholds(dc))
        return;
    if (paperoutput(recordingflag) > 0 && !inpaint())
        surfaces::prz_drawwidth(runtime::CInt(double(pf.prnaxiswidth)));
    if (!digitholds(dc))
        return;
    if (dc.digit != 3)
        setxsteps();
    pf.axistag = QStringLiteral("y/x");
    const QString code = QString::number(dc.digit) + QLatin1Char(dc.letter);
    // The labels of a zero-line plot stand on the axis: the c modes place
    // them from the base line.
    const float axisy = dc.letter == 'c' ? pf.plotbottom : 0;
    if (dc.digit == 1)
        grax1(window, axisy, code, windowflag, recordingflag);
    else if (dc.digit == 2)
        grax2(window, axisy, code, windowflag, recordingflag);
    else
        grax3(window, pf.fp.yaxisx, axisy, code, windowflag, recordingflag);
    if (dc.digit != 3)
        pf.fp.infoshift = infocolshift();
    closingtick(window, windowflag, recordingflag, dc);
}

} // namespace

bool digitholds(DriverCase dc)
{
    if (dc.digit == 1)
        return pf.plotx1 >= 0;
    if (dc.digit == 2)
        return pf.plotx2 <= 0;
    return pf.plotx1 < 0 && pf.plotx2 > 0;
}

QString modename(DriverCase dc)
{
    return QStringLiteral("prog%1%2").arg(dc.digit).arg(QLatin1Char(dc.letter));
}

void framegeometry(int &window, int windowflag, int recordingflag, DriverCase dc)
{
    (void)windowflag;
    // prog1a and prog1b place their base line inside their digit test; the
    // others before it, so that it is set whatever the signs.
    const bool early = !(is(dc, 1, 'a') || is(dc, 1, 'b'));
    if (early)
        baseline(window, dc);
    if (!digitholds(dc))
        return;
    if (dc.digit == 1 || is(dc, 2, 'c')) {
        float foot = signA() || !signB() ? 16 : 32;
        if (!is(dc, 1, 'a'))
            foot *= pf.sizefactor;
        pf.fp.yaxisfoot = foot;
    }
    pf.axistag = QStringLiteral("y");
    if (!early)
        baseline(window, dc);
    yaxisplace(window, dc, recordingflag);
}

void frameaxes(int &window, int windowflag, int recordingflag, DriverCase dc)
{
    if (!axesdrawn())
        return;
    if (digitholds(dc)) {
        if (windowflag == 1) {
            windowbands(window, dc);
            windowyaxis(window, dc);
        }
        if (paperoutput(recordingflag) > 0)
            paperyaxis(dc, recordingflag);
        xaxisofcase(window, windowflag, recordingflag, dc);
        pf.fp.papertickstop = std::numeric_limits<float>::max();
        pf.fp.papertickbottom = std::numeric_limits<float>::lowest();
        yrows(window, windowflag, recordingflag, dc);
        if (paperoutput(recordingflag) > 0)
            paperyaxisreach(dc, recordingflag);
        // Named labels are read from member 4; it is not needed after the rows.
        if (dataset::ds.opentable[4] != 0)
            dataset::closefile(4);
    }
    xsection(window, windowflag, recordingflag, dc);
}

} // namespace plot::frame
