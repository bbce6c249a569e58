// The read-out of the cursor position: every mouse move over a plot picture
// runs the curve-list hover, the rubber band and then writes "x= ... y= ..."
// into the read-out frame of the graph, for numbers, a semilogarithmic y,
// dates, the labels of a named variable and the sectors and radius of a
// polar plot, live or from the stored values of a redisplayed graph.
#include "plot/window/readout.h"

#include "plot/window/form.h"
#include "plot/window/links.h"
#include "plot/window/mouse.h"
#include "plot/window/state.h"
#include "plot/window/names.h"
#include "shell/flags.h"

#include "dataset/state.h"
#include "messages/msgtext.h"
#include "options/plotoptions.h"
#include "platform/calc/calc.h"
#include "platform/runtime/format.h"
#include "plot/content/content.h"
#include "plot/curves/curves.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "shell/state.h"
#include "surfaces/nestimg.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace plot::window {

namespace {

// The plot values one read-out works with: the current plot's, or those a
// redisplayed window kept.
struct View {
    bool redisplay = false;
    int g = 0;
    float left = 0, bottom = 0, width = 0, height = 0, x2 = 0, y2 = 0;
    float xorigin = 0, yorigin = 0;
    float polarcx = 0, polarcy = 0;
    QString xdates, nonnum, nonnumaxis, xshift, yshift, semilog;
};

View liveview(int g)
{
    View v;
    v.g = g;
    v.left = pf.sc.plotleft;
    v.bottom = pf.plotbottom;
    v.width = pf.plotwidth;
    v.height = pf.plotheight - pf.plottop;
    v.x2 = pf.plotx2;
    v.y2 = pf.ploty2;
    v.xorigin = pf.xorigin;
    v.yorigin = pf.yorigin;
    v.polarcx = pf.polarx;
    v.polarcy = pf.polary;
    v.xdates = cv.xdates;
    v.nonnum = pf.nonnum;
    v.nonnumaxis = pf.nonnumaxis;
    v.xshift = pf.sc.xshift;
    v.yshift = pf.sc.yshift;
    v.semilog = pf.semilogmode;
    return v;
}

View storedview(int g)
{
    const auto &sc = pf.sc;
    View v;
    v.redisplay = true;
    v.g = g;
    v.left = pf.fp.winleft[g];
    v.bottom = pf.fp.winbottom[g];
    v.width = sc.winplotwidth[g];
    v.height = sc.winplotheight[g] - sc.winplottop[g];
    v.x2 = sc.graphxmax[g];
    v.y2 = sc.graphymax[g];
    v.xorigin = pf.winxorigin[g];
    v.yorigin = pf.winyorigin[g];
    v.polarcx = cv.polarcentre[g][1];
    v.polarcy = cv.polarcentre[g][2];
    v.xdates = pf.winxdates[g];
    v.nonnum = sc.winnonnum[g];
    v.nonnumaxis = sc.winnonnumaxis[g];
    v.xshift = sc.winxshift[g];
    v.yshift = sc.winyshift[g];
    v.semilog = cv.winsemilog[g];
    return v;
}

// One part of the read-out: a number, a label or a date; nothing when the
// live values cannot give one (a zero scale, an overflow).
struct Part {
    std::optional<double> value;
    QString label;
    std::int32_t day = 0, month = 0, year = 0;
};

// A live value that is not a finite number leaves its part empty; a stored
// one is shown as it comes.
std::optional<double> checked(const View &v, double value)
{
    if (!v.redisplay && !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString labelof(int number, int g)
{
    return number >= 0 && number <= 25 ? pf.labelcache[number][g] : QString();
}

// The named label under the cursor on x (or y).
QString namedlabel(const View &v, bool onx, float x, float y)
{
    const double scale = onx ? pf.sc.winxscale[v.g] : pf.winyscale[v.g];
    const double cat = onx ? pf.sc.graphxcat[v.g] : pf.sc.graphycat[v.g];
    if (scale == 0 || cat == 0)
        return QString();
    const double t = onx ? (x - v.left) / scale : (v.bottom - y) / scale;
    const float w = onx ? std::fabs(x - v.left) : std::fabs(v.bottom - y);
    const float limit = onx ? v.width : v.height;
    const float bound = onx ? v.x2 : v.y2;
    const bool shifted = (onx ? v.xshift : v.yshift).toUpper() == u"O";
    const double n = std::nearbyint(std::fabs(t / cat));
    bool found = false;
    if (!shifted)
        found = w <= limit && ((bound > 0 && t >= cat / 2) || (bound < 0 && t <= cat / 2));
    else
        found = w <= limit && bound != 0;
    if (!found || !std::isfinite(n) || n > 32767)
        return QString();
    return labelof(int(n) + (shifted ? 1 : 0), v.g);
}

// The sector of a polar plot under the cursor.
QString sectorlabel(const View &v)
{
    const int g = v.g;
    if (v.redisplay)
        plot::curves::polarsectors(pf.sectorcount[g]);
    const auto &angles = cv.sectorangle;
    if (angles.size() < 2 || angles.lbound() > 1 || angles.ubound() < 2)
        return QString();
    const float a = plot::curves::polarangle(std::int16_t(g), pw.mousex, pw.mousey);
    const float h = std::fabs(angles[2] - angles[1]) / 2;
    int sector = 1;
    for (int i = 1; i <= pf.sectorcount[g] && i <= angles.ubound(); ++i) {
        if (std::fabs(angles[i] + h) > std::fabs(a) && std::fabs(angles[i] - h) < std::fabs(a)) {
            sector = i;
            break;
        }
    }
    if (sector < 1 || sector > pf.sectorcount[g])
        return QString();
    return labelof(sector, g);
}

double polarradius(const View &v)
{
    const float dx = pw.mousex - v.polarcx;
    const float dy = pw.mousey - v.polarcy;
    constexpr float pi = 3.1415f;
    float u = 0;
    if (dx != 0)
        u = std::atan(dy / dx);
    else
        u = dy > 0 ? pi / 2 : 3 * pi / 2;
    const double s = std::sin(u);
    if (s == 0)
        return 0;
    return std::fabs((-dy / pf.winyscale[v.g] - v.yorigin) / s);
}

// The value under the cursor on a semilogarithmic axis, as the labels read
// it: the base row stands for 1, the stored y shift moves nothing.
double semilogvalue(const View &v, float y)
{
    const float d = y - v.bottom;
    if (std::fabs(d) < shell::shell.scrheight * 0.0005f)
        return 1;
    return std::exp(std::fabs(d) / pf.winyscale[v.g]);
}

Part datepart(const View &v, float x)
{
    Part p;
    const double scale = pf.sc.winxscale[v.g];
    if (!v.redisplay && scale == 0)
        return p;
    const float value = float((x - v.left) / scale - v.xorigin);
    // The day under the cursor is the one the labels put there.
    const double rounded = std::nearbyint(double(value));
    if (!std::isfinite(rounded) || std::fabs(rounded) > 2147483647.0)
        return p;
    std::int32_t day = std::int32_t(rounded);
    if (value > -1 && value < 0)
        day = 0;
    p.value = day;
    if (day == 0) {
        p.day = 31;
        p.month = 12;
        p.year = -1;
        return p;
    }
    try {
        calc::CalcComponent &c = calc::calcobj();
        p.year = c.dayyear(day);
        p.month = c.daymonth(day);
        p.day = c.dayofmonth(day);
    } catch (const runtime::vberror &) {
        p.value.reset();
    }
    return p;
}

// The x part and its kind ("", "vnnx", "date").
Part xpart(const View &v, float x, QString &kind)
{
    Part p;
    if (v.xdates.toUpper() == u"O") {
        kind += QStringLiteral("date");
        return datepart(v, x);
    }
    const double scale = pf.sc.winxscale[v.g];
    if (is(v.nonnum, "O") && is(v.nonnumaxis, "X")) {
        kind += QStringLiteral("vnnx");
        p.label = namedlabel(v, true, x, 0);
        pf.namedlabel = p.label;
        return p;
    }
    if (curves::polarwindow(v.g)) {
        kind += QStringLiteral("vnnx");
        p.label = sectorlabel(v);
        pf.namedlabel = p.label;
        return p;
    }
    if (v.redisplay) {
        p.value = scale == 0 ? 0 : (x - v.left) / scale - v.xorigin;
        return p;
    }
    if (scale == 0)
        return p;
    p.value = checked(v, ((x - v.left) / scale - v.xorigin) * std::pow(10.0, -pf.xexponent));
    return p;
}

// The y part, its kind appended ("log", "vnny").
Part ypart(const View &v, float y, QString &kind)
{
    Part p;
    const double scale = pf.winyscale[v.g];
    if (!v.redisplay && scale == 0)
        return p;
    if (is(v.semilog, "semilog")) {
        kind += QStringLiteral("log");
        p.value = checked(v, semilogvalue(v, y));
        return p;
    }
    if (is(v.nonnum, "O") && is(v.nonnumaxis, "Y")) {
        kind += QStringLiteral("vnny");
        p.label = namedlabel(v, false, 0, y);
        pf.namedlabel = p.label;
        return p;
    }
    if (curves::polarwindow(v.g)) {
        p.value = checked(v, polarradius(v));
        return p;
    }
    if (v.redisplay) {
        p.value = (-(y - v.bottom) / scale - v.yorigin) / pf.fp.winypower[v.g];
        return p;
    }
    p.value = checked(v, (-(y - v.bottom) / scale - v.yorigin) * std::pow(10.0, -pf.yexponent));
    return p;
}

// The value with `digits` significant digits (at least one), without
// trailing zeros: "0.09", "0.3".
QString significant(double value, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, std::max(digits, 1) - 1 - magnitude);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

// Whether a text of the read-out's format reads the value to its last
// digit: the format of two digits puts a literal point before the rounded
// value (2.5 reads ".3"), and small values come out without a digit.
bool readsvalue(const QString &text, double value)
{
    QString plain = text.trimmed();
    plain.replace(u',', u'.');
    bool ok = false;
    const double read = plain.toDouble(&ok);
    if (!ok || !std::any_of(plain.begin(), plain.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    const qsizetype e = plain.indexOf(u'e', 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? plain : plain.left(e);
    const qsizetype point = mantissa.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    const int exponent = e < 0 ? 0 : plain.mid(e + 1).toInt();
    return std::fabs(read - value) <= 0.5 * std::pow(10.0, exponent - decimals) * (1 + 1e-9);
}

// The read-out's format; a value it would not read (a small value at few
// digits, any value at two) is shown by its significant digits instead.
QString number(const std::optional<double> &value, int digits)
{
    if (!value)
        return QString();
    const QString text = plot::frame::fmtgrad(digits, QStringLiteral("z"), *value);
    if (readsvalue(text, *value))
        return text;
    return significant(*value, digits);
}

QString scientific(const std::optional<double> &value)
{
    return value ? runtime::Format(*value, QStringLiteral("0.00e+000")) : QString();
}

QString datetext(const Part &p)
{
    if (!p.value)
        return QString();
    return QString::number(p.day) + u'/' + QString::number(p.month) + u'/' + QString::number(p.year);
}

// The text by kind: an x kind ("", "vnnx", "date") followed by a y kind
// ("", "log", "vnny"); a named variable on both axes has no text.
QString compose(const QString &kind, const Part &x, const Part &y, int g)
{
    const bool named = kind.startsWith(u"vnnx");
    const bool dated = kind.startsWith(u"date");
    const QString ykind = named || dated ? kind.mid(4) : kind;
    if (named && ykind == u"vnny")
        return QString();
    const QString xs = named ? x.label : dated ? datetext(x) : number(x.value, xreaddigits(g));
    QString ys;
    if (ykind.isEmpty())
        ys = number(y.value, yreaddigits(g));
    else if (ykind == u"log")
        ys = scientific(y.value);
    else if (ykind == u"vnny")
        ys = y.label;
    else
        return QString();
    return QStringLiteral("x= ") + xs + QStringLiteral("  y= ") + ys;
}

// The colour index of the pixel under the cursor of a model picture.
QString modelsuffix(int g, float x, float y)
{
    if (!dataset::plotsmodel())
        return QString();
    const QString &state = pf.sc.fracstate;
    if (!(state.isEmpty() || is(state, "o2") || is(state, "o3")) || !is(links.modelpalstate(), "n"))
        return QString();
    const long pixel = surfaces::drz_point(191, g, x, y);
    const std::int16_t index = plot::content::colorindex(std::int32_t(pixel));
    if (index == -1)
        return QStringLiteral(" - ||");
    return QStringLiteral(" - |") + QString::number(index) + u'|';
}

std::int16_t readdigits(double scale, std::int16_t code)
{
    int c = 0;
    if (scale > 10) {
        while (scale / std::pow(10.0, c) > 10 && c < 400)
            ++c;
    }
    if (c > code)
        return std::int16_t(c);
    return plot::frame::figcount(code);
}

surfaces::nestimg &frames()
{
    if (!surfaces::drz.nest)
        surfaces::makenest();
    return *surfaces::drz.nest;
}

// Where an axis of a model picture stands, its labels with it: at the edge
// of the plot area when the axis lies beyond it.
float axisplace(float at, float low, float high)
{
    return std::isfinite(at) ? std::clamp(at, low, std::max(low, high)) : low;
}

// The read-out box of a model picture stands beside the y axis, not on it:
// centred, unless the axis and its labels (on either side, the widest of
// seven digits) run through it; then at the side of the picture away from
// the axis.
float modelboxleft(const surfaces::nestimg &nest, int g, float scalew)
{
    const float width = nest.width();
    const float centred = (scalew - width) / 2;
    const float left = pf.sc.plotleft;
    const float axis = axisplace(left + pf.xorigin * float(pf.sc.winxscale[g]), left, left + pf.plotwidth);
    const float reach = surfaces::drz_textwidth(191, g, QStringLiteral("0000000"), 0);
    if (axis + reach < centred || axis - reach > centred + width)
        return centred;
    const float margin = reach / 7;
    return axis >= scalew / 2 ? margin : scalew - width - margin;
}

// The same box stands just above the information line, unless the x axis's
// labels (a row under the axis) are there; then at the top of the picture.
float modelboxtop(int g, float height, float texth)
{
    const float axis = axisplace(pf.plotbottom - pf.yorigin * float(pf.winyscale[g]), 0, pf.plotbottom);
    const float gap = texth / 8;
    const float top = plot::content::pc.inforow - height - gap;
    if (axis + 2 * texth < top || axis - texth > top + height)
        return top;
    return gap;
}

// The read-out box placed where it covers no text of the plot, its tuned
// offset kept: a model picture's just above the information line; a dated
// plot's, whose date labels fill the rows under the frame, at the right end
// of the title line when the title leaves it room; any other plot's where
// the window's set-up put it, between the labels and the curve names.
void placebox(surfaces::nestimg &nest, int g)
{
    const int target = nest.curtarget();
    const float scalew = surfaces::drz_getscalewidth(191, g);
    const float texth = surfaces::drz_textheight(191, g, QStringLiteral("A"));
    const float gap = texth / 8;
    nest.setcurtarget(g);
    if (dataset::plotsmodel()) {
        const float height = std::max(nest.height(), texth);
        nest.setleft_position(modelboxleft(nest, g, scalew));
        nest.settop_position(modelboxtop(g, height, texth) + surfaces::drz.margins[5][1]);
    } else if (curves::datedx() && scalew - nest.width() - texth > plot::content::pc.titleright + texth) {
        nest.setleft_position(scalew - nest.width() - texth);
        nest.settop_position(gap);
    }
    nest.setcurtarget(target);
}

} // namespace

void placereadoutbox(int g)
{
    placebox(frames(), g);
}

std::int16_t xreaddigits(int g)
{
    return readdigits(pf.sc.winxscale[g], pf.xdigits);
}

std::int16_t yreaddigits(int g)
{
    return readdigits(pf.winyscale[g], pf.ydigits);
}

std::optional<QString> readouttext(int g, bool redisplay, float x, float y)
{
    if (redisplay) {
        const bool zeroscale = (pf.sc.winxscale[g] == 0 && !plot::frame::polargraph()) || pf.winyscale[g] == 0;
        if (zeroscale) {
            pw.anomalytext = messages::msgtext(104) + QString::number(g) + QStringLiteral(". ");
            pf.ngraphs = 16;
            pf.ngraphsreset = QStringLiteral("o");
            return std::nullopt;
        }
        pw.anomalytext.clear();
    }
    const View v = redisplay ? storedview(g) : liveview(g);
    QString kind;
    const Part xp = xpart(v, x, kind);
    const Part yp = ypart(v, y, kind);
    return compose(kind, xp, yp, g);
}

void Feuille1::Image1_MouseMove(int button, int shift, double x, double y)
{
    (void)button;
    (void)shift;
    pw.mousex = float(x);
    pw.mousey = float(y);
    hoverstep();
    bandstep();
    if (pf.previewflag.contains(u'o') || !frame::axesdrawn())
        return;
    const QString &mode = shell::shell.modword;
    if (!((is(mode, "center") && frame::fullpass()) || is(mode, "pictur")))
        return;
    pf.namedlabel.clear();
    const bool redisplay = redisplaying();
    const int g = redisplay ? pf.viewgraph : cv.curgraph;
    if (g < 0 || g > 16)
        return;
    if (pw.winyfactor[g] != 0)
        pw.mousey /= pw.winyfactor[g];
    surfaces::nestimg &nest = frames();
    // A picture scaled again since the wait began has put the box back in
    // the middle.
    if (!redisplay)
        placebox(nest, g);
    nest.cls_img(191, g);
    const std::optional<QString> text = readouttext(g, redisplay, pw.mousex, pw.mousey);
    if (!text)
        return;
    nest.print_str(191, g, *text + modelsuffix(g, float(x), pw.mousey), 0, 0);
}

} // namespace plot::window
