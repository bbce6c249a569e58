// The information line at the bottom of a plot window: the powers of ten
// of the labels, the shifted bounds, the origin shifts and the value at the
// end of the x axis.
#include "plot/content/infoline.h"

#include "plot/content/content.h"
#include "messages/result.h"
#include "plot/content/infogroups.h"
#include "surfaces/registry.h"

#include "messages/errors.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace plot::content {

using plot::frame::pf;

namespace infogroups {

QString fmt(double value)
{
    return runtime::Format(float(value), QStringLiteral("0.00e+000"));
}

QString str(float value)
{
    return runtime::CStr(value);
}

bool isdates()
{
    return plot::curves::datedx();
}

// With origin 0, e is 0 rather than exp(0) = 1, so the distances are then the bounds' own values:
// ploty1 = 0 and ploty2 = 2.3026 give d1 = 1 and d2 = 10. The bounds in pf are natural logarithms
// and are raised back here.
SemilogValues semilogvalues(float origin)
{
    SemilogValues s;
    s.e = origin == 0 ? 0.0 : std::exp(std::fabs(double(origin)));
    s.d1 = std::fabs(std::exp(double(pf.ploty1)) - s.e);
    if (s.d1 < 0.005)
        s.d1 = 0;
    s.d2 = std::fabs(std::exp(double(pf.ploty2)) - s.e);
    s.etext = runtime::Format(s.e, QStringLiteral("00.0+000"));
    return s;
}

EndValues endvalues(float left, double scale)
{
    // Floating-point division by zero would quietly give an infinite value to print, so the error
    // is raised explicitly.
    if (scale == 0 || pf.colratio == 0)
        runtime::raise(runtime::err::DivisionByZero);
    const double p = std::pow(10.0, -pf.xexponent);
    const double cr = pf.colratio;
    // Inverts the placing of a point, left + (xorigin + x) * scale: columns divided by cr become a
    // window distance, then an x value. With infocols - infoshift = 80, left = 40, cr = 0.125,
    // scale = 60, no origin and exponent 0, (80 - 5) / 0.125 / 60 = 10.
    const double right = ((pf.su.infocols - pf.fp.infoshift - left * cr) / cr / scale - pf.xorigin) * p;
    EndValues v;
    if (pf.plotx1 < 0 && 0 < pf.plotx2) {
        v.first = ((left * cr - pf.fp.axisleftcol) / cr / scale - pf.xorigin) * p;
        v.second = right;
        return v;
    }
    // A range on one side of 0 has a single value: the right end's for a range from 0 up, the left
    // end's for one up to 0. If both bounds are 0, the second test overwrites the first.
    if (pf.plotx1 >= 0)
        v.first = right;
    if (pf.plotx2 <= 0)
        v.first = -((pf.fp.axisleftcol - left * cr) / cr / scale - pf.xorigin) * p;
    return v;
}

int enddigits()
{
    return std::min<int>(plot::frame::countdigits(pf.xdigits), 7);
}

float thirdstart(int q)
{
    // 80 columns at scrfactor 1 give 68 * 8 = 544. The wide case relies on pc.scrfactor, which
    // windowline sets before its groups are placed.
    return q > 70 ? q * 0.85f * 8 * pc.scrfactor : pf.plotwidth * 0.8f;
}

} // namespace infogroups

namespace {

using namespace infogroups;

// Fills the four texts in pc that the paper line prints too. A call of lastlin that draws no
// window line leaves the earlier texts in place for paper.
void boundtexts(int w)
{
    // A zoom's window gives the ranges of its rectangle, not the first
    // plot's bounds less the zoom's origins.
    const ContentState::ZoomRanges &zoom = pc.winzoom[w];
    if (zoom.zoomed == u"o") {
        pc.x1text = boundtext(std::fabs(zoom.x1));
        pc.x2text = boundtext(std::fabs(zoom.x2));
        pc.y1text = boundtext(std::fabs(zoom.y1));
        pc.y2text = boundtext(std::fabs(zoom.y2));
        return;
    }
    pc.x1text = boundtext(std::fabs(pf.plotx1 + pf.xorigin));
    pc.x2text = boundtext(std::fabs(pf.plotx2 + pf.xorigin));
    pc.y1text = boundtext(std::fabs(pf.ploty1 + pf.winyorigin[w]));
    pc.y2text = boundtext(std::fabs(pf.ploty2 + pf.winyorigin[w]));
}

// One group of the line, printed where the cursor stands; the cursor stays
// on the row.
void put(int w, const QString &text)
{
    surfaces::drz_print(surfaces::PlotPicture, w, text, 1, 0);
    // The end of the printed text is kept so that infotab can start the next group beyond it.
    pc.infoendx = runtime::CInt(surfaces::drz_posx(surfaces::PlotPicture, w));
}

void torow(int w)
{
    surfaces::drz_currenty(surfaces::PlotPicture, w, pc.inforow, 0, 0);
}

void ygroups(int w, bool wide)
{
    if (!frame::namesony())
        put(w, QStringLiteral("&Y= ") + fmt(pf.fp.winypower[w]) + QLatin1Char(' '));
    if (pf.semilogmode != u"semilog") {
        const QString eps = str(pf.winyorigin[w]);
        put(w, wide ? QStringLiteral("y1,2=") + pc.y1text + u',' + pc.y2text + QStringLiteral(",eps=") + eps + u' '
                    : QStringLiteral("eps= ") + eps);
        return;
    }
    // On a semilogarithmic axis the bounds are shown as distances from e, so the y texts made by
    // boundtexts are not used here.
    const SemilogValues s = semilogvalues(pf.winyorigin[w]);
    put(w, wide ? QStringLiteral("y1,2=") + fmt(s.d1) + u',' + fmt(s.d2) + QStringLiteral(",eps=") + s.etext + u' '
                : QStringLiteral("eps=") + s.etext + u' ');
}

void xgroups(int w, bool wide)
{
    if (!frame::namesonx() && !plot::frame::polargraph())
        put(w, (wide ? QStringLiteral("&X= ") : QStringLiteral("&X=")) + fmt(pf.fp.winxpower[w]) + u' ');
    const QString del = str(pf.xorigin);
    put(w, wide ? QStringLiteral("x1,2=") + pc.x1text + u',' + pc.x2text + QStringLiteral(",del=") + del + u' '
                : QStringLiteral("del=") + del + u' ');
}

void numericend(int w, int q)
{
    // The values come first: a division by zero raised there leaves no lone "Lx= " on the window.
    const EndValues v = endvalues(pf.sc.plotleft, pf.sc.winxscale[w]);
    torow(w);
    infotab(w, 3, q);
    put(w, QStringLiteral("Lx= "));
    lxprint(w, v.first, v.second);
}

// Texts, scrfactor and row must be set before the first group, because torow, infotab and the
// groups read them from pc. The groups go left to right, each placed by where the last one ended.
void windowline(int w, int q)
{
    pc.infoendx = 0;
    boundtexts(w);
    pc.scrfactor = shell::shell.scrwidth / 640.0f;
    // The last text row, at 16 units a row: 25 rows at size factor 1 give 384.
    pc.inforow = (pf.winrows - 1) * 16 * pf.sizefactor;
    const float fontsize = messages::resfont.plotfontsize;
    const bool reduced = fontsize > 10;
    if (reduced)
        surfaces::drz_fontsize(surfaces::PlotPicture, w, 10);
    surfaces::drz_forecolor(surfaces::PlotPicture, w, 0);
    const bool wide = pf.fp.graphcols >= 70;
    torow(w);
    infotab(w, 1, q);
    ygroups(w, wide);
    torow(w);
    infotab(w, 2, q);
    xgroups(w, wide);
    if (!plot::frame::polargraph()) {
        if (isdates())
            axisdates(w, q);
        else
            numericend(w, q);
    }
    if (reduced)
        surfaces::drz_fontsize(surfaces::PlotPicture, w, fontsize);
}

} // namespace

// Chooses hundredths while they fit in 8 characters: 12.5 becomes 1250 and prints "12.50", and
// 99999.99 still fits, but 100000 would need 9 and becomes "1.00e+005". The sign is the caller's
// concern; boundtexts passes absolute values.
QString boundtext(float magnitude)
{
    const QString scientific = runtime::Format(magnitude, QStringLiteral("0.00e+000"));
    // Tested before the product, formed in double precision, is narrowed to float below.
    if (shell::checksingle(100.0 * magnitude) != 0)
        return scientific;
    // Hundredths as a whole number with a literal point before the last two
    // digits, the same in every locale.
    const QString candidate = runtime::Format(float(100.0 * magnitude), QStringLiteral("#\\.00"));
    return candidate.size() <= 8 ? candidate : scientific;
}

void lastlin(int &window, int windowflag, int recordingflag)
{
    shell::shell.modword = QStringLiteral("center");
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    const int w = window;
    if (options::noinfoline()) {
        scope.step([&] { surfaces::drz_forecolor(surfaces::PlotPicture, w, 0); });
        return;
    }
    // Written back to pf, not just kept locally, since windowline and the paper line read
    // graphcols again.
    if (pf.fp.graphcols == 0)
        pf.fp.graphcols = 80;
    const int q = pf.fp.graphcols;
    if (windowflag == 1)
        scope.step([&] { windowline(w, q); });
    if (scope.abandoned())
        return;
    // Comes after the window line because the paper line reuses the bound texts and scrfactor left
    // in pc.
    lastplin(q, recordingflag);
}

void infotab(int w, int kind, int q)
{
    float target = 0;
    int from = pc.infoendx + 1;
    switch (kind) {
    case 1:
        // 10 free columns at the reference font size start the group at 81.
        target = pf.plotx2 > 0 || pf.freecols <= 0
                     ? 0
                     : pf.freecols * messages::resfont.plotfontsize / pf.fp.winfontref * 8 + 1;
        from = pc.infoendx;
        break;
    case 2:
        target = options::polar() ? pf.plotwidth * 0.8f : pf.plotwidth / 2;
        break;
    case 3:
        target = thirdstart(q);
        break;
    default:
        return;
    }
    // The target is only a wish: with the previous group ending at 300 a target of 320 holds, but
    // with an end at 350 the group starts at 351.
    surfaces::drz_currentx(surfaces::PlotPicture, w, std::max(float(from), target), 0, 0);
    pc.infoendx = runtime::CInt(surfaces::drz_posx(surfaces::PlotPicture, w));
}

void lxprint(int w, double first, double second)
{
    const int n = enddigits();
    if (n >= 2) {
        // A zero in either value means that only the first is printed. Below two digits nothing is
        // printed, yet the cursor's place is still recorded.
        const QString text = first != 0 && second != 0
                                 ? plot::frame::fmtgrad(n, QStringLiteral("w"), first) + u' '
                                       + plot::frame::fmtgrad(n, QStringLiteral("w"), second)
                                 : plot::frame::fmtgrad(n, QStringLiteral("w"), first);
        surfaces::drz_print(surfaces::PlotPicture, w, text, 0, 0);
    }
    pc.infoendx = runtime::CInt(surfaces::drz_posx(surfaces::PlotPicture, w));
}

} // namespace plot::content
