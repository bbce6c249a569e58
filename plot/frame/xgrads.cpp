// The x graduations of the three plot-mode families: a tick pass (ticks,
// grid lines or 3-D depth strokes) and a label pass (numbers, names of the
// named variable, or dates) on the window and on paper. grax1 walks right
// from a y axis at the left in window units, grax2 left from a y axis at the
// right in text columns, grax3 both ways from a y axis inside the plot.
#include "plot/frame/xgrads.h"

#include "plot/frame/framecolours.h"
#include "messages/result.h"
#include "plot/frame/frame.h"

#include "dataset/state.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "plot/frame/labelpos.h"
#include "plot/frame/surface.h"
#include "platform/calc/calc.h"
#include "platform/runtime/convert.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <vector>

namespace plot::frame {

namespace {

constexpr float ModernOrigin = 693610;

bool namedx()
{
    return namedvariable() && !namesony();
}

bool dateaxis()
{
    const QString &dates = plot::curves::cv.xdates;
    return dates == u"o" || dates == u"O";
}

int paperoutput(int recordingflag)
{
    return setpaperout(surfaces::isrecording(recordingflag));
}

// The routine (1, 2, 3) and the y letter of a driver code such as "2b".
struct Code {
    int family = 1;
    char letter = 'a';
};

Code codeof(const QString &code)
{
    Code c;
    if (code.size() >= 2) {
        c.family = code.at(0).digitValue();
        c.letter = char(code.at(1).toLatin1());
    }
    return c;
}

// The y ends of the grid lines of a tick at y.
std::vector<float> gridends(Code c, float y)
{
    const float pt = pf.plottop, ph = pf.plotheight, pb = pf.plotbottom;
    const float below = y + pf.plotrows * 16 * pf.sizefactor + pf.fp.yaxisfoot - pb;
    if (c.letter == 'a')
        return {pt};
    if (c.family == 1)
        return c.letter == 'b' ? std::vector<float>{below} : std::vector<float>{y - (pb - pt), below};
    if (c.letter == 'b')
        return {c.family == 2 ? ph + pf.fp.gridfoot2 : ph + pt};
    return {pt, ph + pt};
}

enum class Stroke { None, Tick, Depth, Grid };

// One side of the drawing: the window picture or the paper.
struct Side {
    bool paper = false;
    int window = 0;
    int recordingflag = 0;

    void moveto(float x, float y) const
    {
        if (paper) {
            surfaces::prz_currenty(y, 0, 0);
            surfaces::prz_currentx(x, 0, 0);
        } else {
            surfaces::drz_currenty(191, window, y, 0, 0);
            surfaces::drz_currentx(191, window, x, 0, 0);
        }
    }
    float X() const
    {
        return paper ? surfaces::prz_getcurrentx(surfaces::drz.paperout) : surfaces::drz_posx(191, window);
    }
    float Y() const
    {
        return paper ? surfaces::prz_getcurrenty(surfaces::drz.paperout) : surfaces::drz_posy(191, window);
    }
    void line(float x1, float y1, float x2, float y2, long colour, const QString &tag) const
    {
        if (paper)
            surfaces::prz_line(x1, y1, x2, y2, 0, 0, colour, QString(), tag);
        else
            surfaces::drz_line(191, window, x1, y1, x2, y2, 0, 0, colour, QString());
    }
};

// The stroke of a tick at the side's current position.
void stroke(const Side &side, Stroke kind, Code c, const QString &tag)
{
    const float X = side.X(), Y = side.Y();
    switch (kind) {
    case Stroke::None:
        return;
    case Stroke::Tick:
        side.line(X, Y, X, Y - 5, side.paper ? -1 : Black, tag);
        return;
    case Stroke::Depth:
        side.line(X, Y, X + 20 * std::cos(RibbonAngle), Y - 20 * std::sin(RibbonAngle), DarkGrey, tag);
        return;
    case Stroke::Grid:
        break;
    }
    if (side.paper) {
        surfaces::prz_drawwidth(1);
        surfaces::prz_drawstyle(1);
    }
    for (float end : gridends(c, Y)) {
        if (options::threed() && side.paper)
            line3pe(X, Y, X, end, RibbonAngle, 10, DarkGrey, side.recordingflag);
        else if (options::threed())
            axis3d(side.window, X, Y, X, end, RibbonAngle, 10, LightGrey);
        else
            side.line(X, Y, X, end, side.paper ? DarkGrey : LightGrey, tag);
    }
    if (side.paper) {
        surfaces::prz_drawwidth(runtime::CInt(double(pf.prnaxiswidth)));
        surfaces::prz_drawstyle(0);
    }
}

// What each x graduation pass draws with: the driver case of its code, its
// tag on the paper, whether it draws on the window and on the paper, and
// the two sides.
struct GradPass {
    GradPass(const char *name, int window, const QString &code, int windowflag, int recordingflag)
        : c(codeof(code)), tag(QString::fromLatin1(name)), onwindow(windowflag == 1),
          onpaper(paperoutput(recordingflag) > 0), win{false, window, recordingflag}, paper{true, window, recordingflag}
    {
    }
    Code c;
    QString tag;
    bool onwindow;
    bool onpaper;
    Side win;
    Side paper;

    // A tick of this kind at x on the plot's bottom, on each side the pass
    // draws on.
    void tick(float x, Stroke kind) const
    {
        if (onwindow) {
            win.moveto(x, pf.plotbottom);
            stroke(win, kind, c, tag);
        }
        if (onpaper) {
            paper.moveto(x, pf.plotbottom);
            stroke(paper, kind, c, tag);
        }
    }
};

// The stroke of grax1 and grax2: grid lines away from the axis, else a tick
// or a depth stroke; the names of a named x axis get no flat tick.
Stroke lrstroke(bool awayfromaxis)
{
    if (!options::nogrid())
        return awayfromaxis ? Stroke::Grid : Stroke::None;
    if (options::threed())
        return Stroke::Depth;
    return namedx() ? Stroke::None : Stroke::Tick;
}

// The stroke of grax3, which ticks named axes too.
Stroke crossstroke(bool grid)
{
    if (grid && !options::nogrid())
        return Stroke::Grid;
    return options::threed() ? Stroke::Depth : Stroke::Tick;
}

// A day number beyond the long range (an axis reaching the end of the single
// range) is the overflow of the caller's handler, not an undefined cast.
std::int32_t daynumber(double value)
{
    return runtime::CLng(value);
}

int kindofyear(std::int32_t year)
{
    const std::int32_t y = std::abs(year);
    return y >= 1000 ? 4 : y >= 100 ? 3 : y >= 10 ? 2 : 1;
}

bool longspan()
{
    return pf.plotx2 - pf.plotx1 > 365;
}

// The date of day number dn into a label record; the year less 1900 where
// the mode stores it so. The date check runs on the first short-span label.
void filldate(datelabelrec &rec, std::int32_t dn, bool less1900, bool check)
{
    calc::CalcComponent &calcobj = calc::calcobj();
    const std::int16_t month = calcobj.daymonth(dn);
    const QString name = calcobj.monthname(month, shell::shell.langletter);
    if (longspan()) {
        rec.year = calcobj.dayyear(dn) - (less1900 ? 1900 : 0);
        rec.monthy = name;
        return;
    }
    if (check && dataset::ds.datechecked == 0)
        checkdatekind();
    rec.monthd = name;
    rec.day = calcobj.dayofmonth(dn);
}

// The x label at the current label position: the text row is the base
// line, then the number or the name.
void windowxlabel(int window, int labelnumber)
{
    surfaces::drz_currenty(191, window, pf.plotbottom, 0, 2);
    const float row = surfaces::drz_posy(191, window);
    xlabel(window, pf.xdigits, labelnumber, row);
}

// A date label of the window on the axis row, as the numbers stand: the
// rows counted from the screen's height put it a line or more below the
// axis on the screens they were not counted for.
void windowdatepos(int window, float pos, float rowoffset)
{
    xlabelpos(window, pos, rowoffset);
    surfaces::drz_currenty(191, window, pf.plotbottom, 0, 2);
}

// The name of label i, or none past the last name.
void labelname(int i, int window, int kind)
{
    if (i > pf.nonnumcount) {
        pf.namedlabel.clear();
        return;
    }
    namedxlabel(i, window, kind);
}

// --- grax1 -----------------------------------------------------------------------

void grax1dates(int window, float pos, float rowoffset, Code c, bool onwindow, bool onpaper)
{
    auto &fp = pf.fp;
    const float sf = pf.sizefactor;
    if (onwindow)
        filldate(fp.datelabel, daynumber(pos / pf.sc.winxscale[window] - pf.xorigin), false,
                 pos == pf.su.xlabelstart);
    if (onpaper)
        filldate(fp.paperdatelabel, daynumber(pos / pf.sc.winxscale[window] - pf.xorigin), false, false);
    const float pp = pos * pf.paperxfactor;
    const float cw = pos / 8 + pf.sc.plotleft * pf.colratio;
    const float cp = pp / 8 + pf.paperleft * pf.colratio;
    const float cols = pf.plotcols;
    const bool small = pf.fp.graphcols < 60;
    if (!longspan()) {
        if (onwindow && (small || cw <= cols - 6)) {
            windowdatepos(window, pos, rowoffset);
            daylabel();
        }
        if (onpaper && (small || cp <= cols - 6 / (sf * 1.2f))) {
            xlabelposprn(pp, pf.fp.prnrowpad, rowoffset);
            daylabelprn();
        }
        return;
    }
    const bool modern = std::fabs(pf.xorigin) >= ModernOrigin;
    const bool forced = small && c.letter != 'a';
    float roomw = 8 / (sf * 1.1f), roomp = 8 / (sf * 1.2f);
    int kindw = kindofyear(fp.datelabel.year), kindp = kindofyear(fp.paperdatelabel.year);
    if (modern && fp.dateera == u"actuel") {
        roomw = 6;
        roomp = 6 / (sf * 1.2f);
        kindw = kindp = 0;
    } else if (modern && fp.dateera == u"actuel+") {
        kindw = kindp = 0;
    }
    if (onwindow && (forced || cw <= cols - roomw)) {
        windowdatepos(window, pos, rowoffset);
        yearlabel(kindw);
    }
    if (onpaper && (forced || cp <= cols - roomp)) {
        xlabelposprn(pp, pf.fp.prnrowpad, rowoffset);
        yearlabelprn(kindp);
    }
}

} // namespace

void grax1(int window, float rowoffset, const QString &code, int windowflag, int recordingflag)
{
    auto &fp = pf.fp;
    const auto [c, tag, onwindow, onpaper, win, paper] = GradPass("grax1", window, code, windowflag, recordingflag);
    // The distances from the axis as the window counts them: the paper's
    // axis moved right for its labels shrinks its distances by its factor,
    // so that the same ticks reach the same end.
    const float end = (pf.plotwidth - pf.paperleft) / pf.paperxfactor;
    const float tickstep = pf.su.xtickstep;
    int i = -1;
    for (float pos = 0; tickstep > 0 && pos <= end; pos += tickstep) {
        // A named axis has one tick on each cell boundary.
        if (namesonx() && i == pf.nonnumcount)
            break;
        ++i;
        if (onwindow) {
            win.moveto(pf.sc.plotleft + pos, pf.plotbottom);
            stroke(win, lrstroke(pos > 0), c, tag);
        }
        if (onpaper) {
            paper.moveto(pf.paperleft + pos * pf.paperxfactor, pf.plotbottom);
            stroke(paper, lrstroke(paper.X() > pf.paperleft), c, tag);
        }
        fp.xlabelend = pos + pf.paperleft;
        fp.xlabelendp = pos * pf.paperxfactor + pf.paperleft;
    }
    const float start = pf.su.xlabelstart, step = pf.su.xlabelstep;
    const float digits = countdigits(pf.xdigits);
    const float width = namesonx() ? digits / 2 : digits + 1;
    const bool forced = fp.graphcols < 60 && (c.letter == 'b' || c.letter == 'c');
    i = 0;
    for (float pos = start; step > 0 && pos <= end; pos += step) {
        const std::int16_t kind = rowkind(pos, start, end, step);
        ++i;
        if (dateaxis()) {
            grax1dates(window, pos, rowoffset, c, onwindow, onpaper);
            continue;
        }
        if (namedx())
            labelname(i, window, kind);
        else
            pf.xgradval = std::pow(10.0, -pf.xexponent) * (pos / pf.sc.winxscale[window] - pf.xorigin);
        if (onwindow && (forced || pos / 8 + pf.sc.plotleft * pf.colratio <= pf.plotcols - width)) {
            xlabelpos(window, pos, rowoffset);
            windowxlabel(window, i);
        }
        if (onpaper && (forced || pos * pf.paperxfactor / 8 + pf.paperleft * pf.colratio <= pf.plotcols - (digits + 1) / 2)) {
            xlabelposprn(pos * pf.paperxfactor, fp.prnrowpad, rowoffset);
            xlabelp(pf.xdigits, i, recordingflag);
        }
    }
}

void grax2(int window, float rowoffset, const QString &code, int windowflag, int recordingflag)
{
    auto &fp = pf.fp;
    const auto [c, tag, onwindow, onpaper, win, paper] = GradPass("grax2", window, code, windowflag, recordingflag);
    const float ratio = pf.colratio;
    const float F = pf.freecols * messages::resfont.plotfontsize / fp.winfontref;
    const float Fp = pf.freecols * messages::resfont.prnfontsize / fp.prnfontref;
    const float scr = shell::shell.scrwidth, pic = pf.su.picscalew;
    // The paper's distances from its axis narrow with its x scale when the
    // axis moved left for its labels; the passes run as far as before.
    const float counted = pf.paperleft + pf.paperaxismove, narrow = pf.paperxfactor;
    const float tickend = (scr - F) * ratio - (pic - counted) * ratio;
    const float tickstep = pf.su.xtickstep * ratio;
    bool paperticks = onpaper;
    int i = -1;
    for (float pos = 0; tickstep > 0 && pos <= tickend; pos += tickstep) {
        if (namesonx() && i == pf.nonnumcount)
            break;
        ++i;
        if (onwindow && pf.sc.plotleft * ratio - pos > F + 0.5f) {
            win.moveto(pf.sc.plotleft - 8 * pos, pf.plotbottom);
            stroke(win, lrstroke(pos > 0), c, tag);
        }
        const float pp = pos * narrow;
        if (paperticks) {
            if (pf.paperleft * ratio - pp <= Fp + 0.5f) {
                // The paper ticks have reached the left strip: the pass ends.
                break;
            }
            paper.moveto(pf.paperleft - 8 * pp, pf.plotbottom);
            stroke(paper, lrstroke(pos > 0), c, tag);
        }
        fp.xlabelend2 = counted * ratio - pos;
        fp.xlabelend2p = pf.paperleft * ratio - pp;
    }
    const float start = pf.su.xlabelstart, step = pf.su.xlabelstep * ratio;
    const float end = (scr - F) - (pic - counted) * ratio;
    i = c.letter == 'c' ? 0 : -1;
    for (float pos = start; step > 0 && pos <= end; pos += step) {
        const std::int16_t kind = rowkind(pos, start, end, step);
        ++i;
        const bool roomw = onwindow && pf.sc.plotleft * ratio - pos > F;
        const float pp = pos * narrow;
        const bool roomp = onpaper && pf.paperleft * ratio - pp > Fp;
        if (dateaxis()) {
            if (onwindow)
                filldate(fp.datelabel, daynumber(-pos / ratio / pf.sc.winxscale[window] - pf.xorigin), true,
                         pos == start);
            if (onpaper)
                filldate(fp.paperdatelabel, daynumber(-pp / ratio / pf.sc.paperxscale - pf.xorigin), true, false);
            const bool histo = fp.dateera == u"histo";
            if (longspan() && !histo)
                continue;
            if (roomw) {
                windowdatepos(window, pos, rowoffset);
                if (longspan())
                    yearlabel(kindofyear(fp.datelabel.year + 1900));
                else
                    daylabel();
            }
            if (roomp) {
                xlabelposprn(pp, fp.prnrowpad, rowoffset);
                if (longspan())
                    yearlabelprn(kindofyear(fp.paperdatelabel.year + 1900));
                else
                    daylabelprn();
            }
            continue;
        }
        if (namedx())
            labelname(i, window, kind);
        else
            pf.xgradval = std::pow(10.0, -pf.xexponent) * (pos / ratio / pf.sc.winxscale[window] + pf.xorigin);
        // With the x axis at the foot or the top of the y axis on the right,
        // the corner's y label, centred on the x axis, stands where the x
        // label of the corner would print: that x label is left out.
        if (pos == 0 && c.letter != 'c' && !namedx())
            continue;
        if (roomw) {
            xlabelpos(window, pos, rowoffset);
            windowxlabel(window, i);
        }
        // The same room as the paper's ticks and dates: a label past it is
        // cut by the page's left edge.
        if (roomp) {
            xlabelposprn(pp, fp.prnrowpad, rowoffset);
            xlabelp(pf.xdigits, i, recordingflag);
        }
    }
}

namespace {

// The date labels of grax3 from day number dn: the window record only, the
// paper printers take it over in this mode.
void grax3dates(int window, std::int32_t dn, float pos, float rowoffset, bool onwindow, bool onpaper, bool room,
                bool roomp)
{
    auto &fp = pf.fp;
    filldate(fp.datelabel, dn, true, false);
    const int kind = kindofyear(fp.datelabel.year + 1900);
    if (onwindow && room) {
        windowdatepos(window, pos, rowoffset);
        if (longspan())
            yearlabel(kind);
        else
            daylabel();
    }
    if (onpaper && roomp) {
        xlabelposprn(pos, fp.prnrowpad, rowoffset);
        if (longspan())
            yearlabelprn(kind);
        else
            daylabelprn();
    }
}

void closingcross(const Side &win, const Side &paper, bool onwindow, bool onpaper, float x)
{
    if (onwindow) {
        win.moveto(x, pf.plotbottom);
        const float X = win.X(), Y = win.Y();
        win.line(X, Y, X, Y - 8, Black, QString());
    }
    if (onpaper) {
        paper.moveto(x, pf.plotbottom);
        const float X = paper.X(), Y = paper.Y();
        surfaces::prz_drawwidth(1);
        paper.line(X, Y, X, Y - 8, -1, QStringLiteral("grax3"));
    }
}

} // namespace

void grax3(int window, float yaxisx, float rowoffset, const QString &code, int windowflag, int recordingflag)
{
    auto &fp = pf.fp;
    auto &su = pf.su;
    const GradPass pass("grax3", window, code, windowflag, recordingflag);
    const auto &[c, tag, onwindow, onpaper, win, paper] = pass;
    const float ratio = pf.colratio, scr = shell::shell.scrwidth, sf = pf.sizefactor;
    const float axis = yaxisx * ratio;
    const float ydig = countdigits(pf.ydigits), xdig = countdigits(pf.xdigits);
    const float cols = pf.plotcols;
    const double unit = std::pow(10.0, -pf.xexponent);
    const double scale = pf.sc.winxscale[window];
    su.xtickstep = scr * 5 / 640;
    pf.axistag = QStringLiteral("y/x");
    const float extra = widthextra();

    // Ticks right of the y axis; those within the y labels' width are left out.
    const float skip = c.letter == 'a' ? 0 : ydig + 1;
    for (float pos = axis; su.xtickstep > 0 && pos <= su.infocols; pos += su.xtickstep) {
        if (pos < axis + skip)
            continue;
        pass.tick(8 * pos, crossstroke(pos - axis > ydig + 1));
        fp.xlabelend3 = pos;
    }

    // Labels right of the y axis.
    su.xgradside = QStringLiteral("+");
    su.xlabelstep = scr * 10 / 640;
    const float e = c.letter == 'a' ? 0 : extra;
    const float h = c.letter == 'c' ? 0 : 0.5f;
    const float prnscale = messages::resfont.prnfontsize / fp.prnfontref;
    const float left = pf.sc.plotleft * ratio;
    for (float pos = c.letter == 'a' ? 0 : 10; su.xlabelstep > 0 && pos <= su.infocols - h - axis;
         pos += su.xlabelstep) {
        if (dateaxis()) {
            su.datekind = 1;
            const std::int32_t dn = daynumber((pos + e) / ratio / scale - pf.xorigin);
            const float room = longspan() ? 7 : 5;
            const bool roomw = cols - room / (sf * 1.1f) >= axis + pos;
            const bool roomp = !longspan() || cols - 7 / (sf * 1.2f) >= axis + pos;
            grax3dates(window, dn, pos, rowoffset, onwindow, onpaper, roomw, roomp);
        } else {
            pf.xgradval = unit * ((pos + e) / ratio / scale - pf.xorigin);
            if (onwindow && pos + e + left < cols - (xdig + 1)) {
                xlabelpos(window, pos, rowoffset);
                windowxlabel(window, 0);
            }
            bool roomp = false;
            if (c.letter == 'a')
                roomp = pos / 8 + left * prnscale < cols - (xdig + 1);
            else if (c.letter == 'b')
                roomp = pos + extra + left < cols - (xdig + 1);
            else
                roomp = (cols - xdig - 1) * prnscale > (pos + extra + left) * prnscale;
            if (onpaper && roomp) {
                xlabelposprn(pos, fp.prnrowpad, rowoffset);
                xlabelp(pf.xdigits, 0, recordingflag);
            }
        }
        fp.xlabelend3 = pos;
    }

    // The closing tick at the right end.
    fp.infoshift = infocolshift();
    if (fp.xlabelend3 < cols)
        closingcross(win, paper, onwindow, onpaper, (cols - fp.infoshift) * fp.colunits);
    if (onpaper)
        surfaces::prz_drawwidth(runtime::CInt(double(pf.prnaxiswidth)));

    // Ticks left of the y axis.
    su.xgradside = QStringLiteral("-");
    for (float pos = axis - 5 * su.widthfactor; su.xtickstep > 0 && pos > 0.5f; pos -= su.xtickstep) {
        pass.tick(8 * pos, crossstroke(true));
    }

    // Labels left of the y axis.
    for (float pos = 10; su.xlabelstep > 0 && pos <= axis; pos += su.xlabelstep) {
        const float room = axis - (pos + extra);
        if (dateaxis()) {
            const bool fits = room > scr / 640;
            grax3dates(window, daynumber((pos - extra) / ratio / scale - pf.xorigin), pos, rowoffset, onwindow,
                       onpaper, fits, fits);
            continue;
        }
        pf.xgradval = unit * ((pos + extra) / ratio / scale - pf.xorigin);
        if (room > scr / 640 / 2) {
            if (onwindow) {
                xlabelpos(window, pos, rowoffset);
                windowxlabel(window, 0);
            }
            if (onpaper) {
                xlabelposprn(pos, fp.prnrowpad, rowoffset);
                xlabelp(pf.xdigits, 0, recordingflag);
            }
        }
    }

    // The closing tick at the left end.
    fp.infoshift = infocolshift();
    fp.leftcols = fp.infoshift;
    fp.axisleftcol = su.picscaleh != 0 ? fp.leftcols * pf.sc.scaleh / su.picscaleh : 0;
    closingcross(win, paper, onwindow, onpaper, fp.leftcols * fp.leftcolunits);
}

} // namespace plot::frame
