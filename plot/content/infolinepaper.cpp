// The information line on paper: the twin of the window line for every
// pass through lastlin, and the line of the polar driver below the plot.
// Each piece is printed on its own, with nothing between pieces.
#include "plot/content/infolinepaper.h"

#include "plot/content/content.h"
#include "messages/result.h"
#include "plot/content/infogroups.h"
#include "plot/content/links.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "platform/runtime/convert.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "platform/ui/controls.h"
#include "surfaces/registry.h"
#include "surfaces/papertext.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <initializer_list>

namespace plot::content {

using plot::frame::pf;

namespace {

using namespace infogroups;

int paperoutput(int recordingflag)
{
    return plot::frame::setpaperout(surfaces::isrecording(recordingflag));
}

void pieces(std::initializer_list<QString> texts)
{
    for (const QString &text : texts)
        surfaces::prz_print(text, 1);
}

// The texts of the x ends' values, one piece each.
QStringList lxpieces(double first, double second)
{
    const int n = enddigits();
    if (n < 2)
        return {};
    QStringList texts{plot::frame::fmtgrad(n, QStringLiteral("w"), first)};
    if (first != 0 && second != 0)
        texts << QStringLiteral(" ") << plot::frame::fmtgrad(n, QStringLiteral("w"), second);
    return texts;
}

// The groups' places are counted in the screen's cells, which a page or a
// preview's picture fills with fewer letters than the screen (a screen
// higher than wide makes cells wider than the page holds): a group that
// would run past the right edge ends at the edge instead, though never
// over the group printed before it.
void keepinside(const QString &group)
{
    const int out = surfaces::drz.paperout;
    if (out <= 0)
        return;
    const float right = surfaces::prz_getscaleleft(out) + surfaces::prz_getscalewidth(out);
    const float x = std::min(surfaces::prz_getcurrentx(out), right - surfaces::prz_gettextwidth(out, group));
    surfaces::prz_currentx(std::max(x, float(pc.infoendxp)), 0, 0);
}

void markend()
{
    pc.infoendxp = runtime::CInt(surfaces::prz_getcurrentx(surfaces::drz.paperout));
}

void ypieces(bool wide, float power, float origin)
{
    if (!frame::namesony())
        pieces({QStringLiteral("&Y="), fmt(power)});
    if (pf.semilogmode != u"semilog") {
        if (wide)
            pieces({QStringLiteral("y1,2="), pc.y1text, QStringLiteral(","), pc.y2text, QStringLiteral("eps="), str(origin)});
        else
            pieces({QStringLiteral("eps="), str(origin)});
        return;
    }
    const SemilogValues s = semilogvalues(origin);
    if (wide)
        pieces({QStringLiteral("y1,2="), fmt(s.d1), QStringLiteral(","), fmt(s.d2), QStringLiteral("eps="), s.etext});
    else
        pieces({QStringLiteral("eps="), s.etext});
}

void xpower(float power)
{
    if (!frame::namesonx() && !options::polar())
        pieces({QStringLiteral("&X="), fmt(power)});
}

// The x group of the line below the plot starts at 0.8 of the text columns
// of a 4:3 screen; on a narrower screen, whose size factor follows its
// height, that would be past the page's right edge: there it starts at 0.8
// of the plot's width, as on the window.
// A group of the information line starts after the one before it: the
// groups' places are counted in the screen's cells, which a page narrower
// than the screen in proportion (a portrait page from a wide screen) fills
// with fewer letters than the groups have.
void afterprevious()
{
    const int out = surfaces::drz.paperout;
    const float end = pc.infoendxp + surfaces::prz_gettextwidth(out, QStringLiteral("  "));
    if (surfaces::prz_getcurrentx(out) < end)
        surfaces::prz_currentx(end, 0, 0);
}

// The x group whole, as xpower and the pieces after it print it.
QString xgroup(bool wide, float power)
{
    QString group = wide ? QStringLiteral("x1,2=") + pc.x1text + u',' + pc.x2text : QString();
    group += QStringLiteral("del=") + str(pf.xorigin);
    if (!frame::namesonx() && !options::polar())
        group.prepend(QStringLiteral("&X=") + fmt(power));
    return group;
}

float secondgroupx(int q, float f)
{
    return std::min((q * 0.8f - 1) * 8 * f, pf.plotwidth * 0.8f);
}

float startx(float fontsize)
{
    return pf.plotx2 > 0 || pf.freecols <= 0 ? 0 : pf.freecols * fontsize / pf.fp.prnfontref * 8 + 1;
}

void paperline(int q, float row)
{
    const bool wide = pf.fp.graphcols > 70;
    const int g = plot::curves::cv.curgraph;
    surfaces::prz_currenty(row, 0, 0);
    infotabp(1, q);
    ypieces(wide, pf.fp.winypower[g], pf.winyorigin[g]);
    markend();
    surfaces::prz_currenty(row, 0, 0);
    infotabp(2, q);
    afterprevious();
    // The x group leaves room for the x ends' group after it.
    const EndValues v = endvalues(pf.paperleft, pf.sc.paperxscale);
    const QString ends = QStringLiteral("Lx=") + lxpieces(v.first, v.second).join(QString());
    const QString after = isdates() ? axisdatesptext(q) : ends;
    keepinside(xgroup(wide, pf.fp.winxpower[g]) + (after.isEmpty() ? QString() : QStringLiteral("  ") + after));
    xpower(pf.fp.winxpower[g]);
    if (wide)
        pieces({QStringLiteral("x1,2="), pc.x1text, QStringLiteral(","), pc.x2text});
    pieces({QStringLiteral("del="), str(pf.xorigin)});
    markend();
    if (isdates()) {
        axisdatesp(q, row);
        return;
    }
    surfaces::prz_currenty(row, 0, 0);
    infotabp(3, q);
    afterprevious();
    keepinside(ends);
    surfaces::prz_print(QStringLiteral("Lx="), 1);
    markend();
    lxprintp(v.first, v.second);
}

} // namespace

void lastplin(int q, int recordingflag)
{
    if (paperoutput(recordingflag) <= 0 || options::polar())
        return;
    shell::shell.modword = QStringLiteral("center");
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    const float fontsize = messages::resfont.prnfontsize;
    const bool reduced = fontsize > 10;
    float row = 0;
    scope.step([&] {
        if (reduced)
            surfaces::prz_fontsize(10);
        if (pf.fp.graphcols == 0)
            pf.fp.graphcols = 80;
        const bool modelrow = dataset::plotsmodel() && pf.curmodule.contains(u'a');
        row = modelrow ? pc.inforow : (pf.winrows - 1) * 16 * pf.sc.sizefactor0;
        surfaces::prz_forecolor(0);
    });
    scope.step([&] { paperline(q, row); });
    scope.step([&] {
        if (reduced)
            surfaces::prz_fontsize(fontsize);
        contentlinks.prnow(runtime::CInt(row), recordingflag);
    });
}

void infotabp(int kind, int q)
{
    float x = 0;
    switch (kind) {
    case 1:
        x = startx(messages::resfont.prnfontsize);
        break;
    case 2:
        x = (q / 2.0f - 1) * 8 * pf.sizefactor;
        break;
    case 3:
        x = thirdstart(q);
        break;
    default:
        return;
    }
    surfaces::prz_currentx(x, 0, 0);
}

void lxprintp(double first, double second)
{
    const QStringList texts = lxpieces(first, second);
    for (qsizetype k = 0; k < texts.size(); ++k)
        surfaces::prz_print(texts[k], k + 1 < texts.size() ? 1 : 0);
    markend();
}

void lastlinp(int, int recordingflag)
{
    const int paper = paperoutput(recordingflag);
    if (paper <= 0)
        return;
    shell::shell.modword = QStringLiteral("center");
    if (options::noinfoline()) {
        surfaces::prz_forecolor(0);
        return;
    }
    const float f = pf.sc.sizefactor0;
    if (pf.fp.graphcols == 0)
        pf.fp.graphcols = 80;
    const float fontsize = messages::resfont.prnfontsize;
    const bool reduced = fontsize > 10;
    if (reduced)
        surfaces::prz_fontsize(10);
    surfaces::prz_forecolor(0);
    const int q = pf.fp.graphcols;
    const bool wide = q >= 70;
    contentlinks.setprintline(f);
    surfaces::prz_currentx(startx(fontsize), 0, 0);
    ypieces(wide, pf.fp.ypower, pf.yorigin);
    markend();
    contentlinks.setprintline(f);
    surfaces::prz_currentx(secondgroupx(q, f), 0, 0);
    afterprevious();
    keepinside(xgroup(wide, pf.fp.xpower));
    xpower(pf.fp.xpower);
    if (wide)
        pieces({QStringLiteral("x1,2="), pc.x1text, QStringLiteral(","), pc.x2text});
    pieces({QStringLiteral("del="), str(pf.xorigin)});
    const int r = runtime::CInt(surfaces::prz_getcurrenty(paper));
    if (options::polar())
        contentlinks.prnow(r, recordingflag);
    if (reduced)
        surfaces::prz_fontsize(fontsize);
}

} // namespace plot::content
