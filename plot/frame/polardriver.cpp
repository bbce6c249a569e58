// The polar driver: the rings, centre, sector lines and names and the ring
// labels of a polar plot on the window and on paper, then the curves, the
// information line and the comment lines, and the end of the run that the
// nine drivers share.
#include "plot/frame/polardriver.h"

#include "plot/frame/drivers.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "options/plotoptions.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/links.h"
#include "plot/frame/passsteps.h"
#include "plot/frame/state.h"
#include "plot/frame/surface.h"
#include "platform/gdi/color.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/texts.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "surfaces/papertext.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace plot::frame {

namespace {

using plot::curves::cv;

constexpr long LightGrey = 0xC0C0C0;
constexpr long PaleYellow = 0xDDFFFF;
constexpr float AxisPi = 3.1415f;
constexpr int Transparent = 1;

long green() { return gdi::QBColor(10); }
long red() { return gdi::QBColor(12); }
long blue() { return gdi::QBColor(1); }

using shell::is;

// A sector pointing down has its name moved left, off the ring's foot.
bool pointsdown(float angle)
{
    return std::fabs(angle - 3 * AxisPi / 2) < 0.1f;
}

// The first sectors and those of the upper half get their name moved up,
// off their line.
bool raisedname(int i, int count)
{
    return float(count) / 2 > float(i) || i <= 2;
}

// The value of the ring of radius r, in graduation units.
double ringvalue(float r, double yscale)
{
    return r / yscale * std::pow(10.0, -pf.yexponent);
}

// The sector names of window w, read once from the labels of the comment
// records and kept. A member that cannot be read (error 52) leaves the
// names already kept, after a notice once per program run.
void loadsectornames(int w)
{
    if (!pf.labelcache[0][w].isEmpty())
        return;
    try {
        for (int i = 1; i <= pf.sectorcount[w] && i <= 25; ++i)
            pf.labelcache[i][w] = dataset::getf4(i, 0);
        pf.labelcache[0][w] = QStringLiteral("1");
    } catch (const runtime::vberror &error) {
        if (error.number() != runtime::err::BadFileNameOrNumber)
            throw;
        if (!is(pf.runstate.polarnotice, "o") && pf.msgdone == 0)
            messages::msgbox(0, messages::msgtext(1502), ui::vbCritical, messages::msgtext(98));
        pf.runstate.polarnotice = QStringLiteral("o");
    }
}

QString sectorname(int i, int w)
{
    return i <= 25 ? runtime::RTrim(pf.labelcache[i][w]) : QString();
}

void bands(int w)
{
    const float scrheight = shell::shell.scrheight;
    surfaces::drz_line(surfaces::PlotPicture, w, 0, pf.plotbottom, pf.plotwidth, scrheight - pf.plotbottom, 0, 1,
                       LightGrey, QStringLiteral("BF"));
    surfaces::drz_line(surfaces::PlotPicture, w, 0, pf.plottop / 2, pf.plotwidth, -pf.plottop / 2, 0, 1, LightGrey,
                       QStringLiteral("BF"));
    surfaces::drz_line(surfaces::PlotPicture, w, pf.plotwidth, 0, shell::shell.scrwidthf, shell::shell.scrheightf, 0, 1,
                       LightGrey, QStringLiteral("BF"));
}

// The sector names, bold and underlined in blue at the outer end of each
// sector line.
void sectornames(int w)
{
    const float radius = cv.polarradius;
    const int n = pf.sectorcount[w];
    for (int i = 1; i <= n && i <= cv.sectorangle.size(); ++i) {
        const float a = cv.sectorangle[i];
        surfaces::drz_currentx(surfaces::PlotPicture, w, pf.polarx + radius * std::cos(a), 0, 0);
        surfaces::drz_currenty(surfaces::PlotPicture, w, pf.polary - radius * std::sin(a), 0, 0);
        if (raisedname(i, n))
            surfaces::drz_currenty(surfaces::PlotPicture, w, -(shell::shell.scrheight / 480.0f * 10), 1, 0);
        surfaces::drz_fontbold(surfaces::PlotPicture, w, 1);
        surfaces::drz_fontunderline(surfaces::PlotPicture, w, 1);
        if (pointsdown(a)) {
            // The name of the sector pointing down ends two blanks left of
            // its line, where the ring values are printed.
            const QString spaced = sectorname(i, w) + QStringLiteral("  ");
            const float name = surfaces::drz_textwidth(surfaces::PlotPicture, w, spaced, 0);
            surfaces::drz_currentx(surfaces::PlotPicture, w, -std::max(shell::shell.scrwidth / 640.0f * 30, name), 1, 0);
        }
        surfaces::prochangecol(w, 0, QStringLiteral("print"), 0, blue(), blue());
        surfaces::drz_print(surfaces::PlotPicture, w, sectorname(i, w), 1, 0);
    }
}

// The sector lines, and their names unless the fill comes later.
void sectors(int w)
{
    const float radius = cv.polarradius;
    const int n = pf.sectorcount[w];
    for (int i = 1; i <= n && i <= cv.sectorangle.size(); ++i) {
        const float a = cv.sectorangle[i];
        surfaces::drz_line(surfaces::PlotPicture, w, pf.polarx, pf.polary, radius * std::cos(a), -radius * std::sin(a), 0, 1,
                           blue(), QString());
    }
    if (!filledpolar(w))
        sectornames(w);
}

// The radius of ring k (0 the outer one), in window units.
float ringradius(int k)
{
    const float radius = cv.polarradius;
    return radius - radius / 5 * float(k);
}

// The ring labels, in red at the foot of each ring.
void ringlabels(int w)
{
    surfaces::drz_fontunderline(surfaces::PlotPicture, w, 0);
    for (int k = 0; k <= 4; ++k) {
        const float r = ringradius(k);
        pf.gradvalue = ringvalue(r, pf.winyscale[w]);
        surfaces::drz_currentx(surfaces::PlotPicture, w, pf.polarx, 0, 0);
        surfaces::drz_currenty(surfaces::PlotPicture, w, pf.polary + r, 0, 0);
        surfaces::prochangecol(w, 0, QStringLiteral("print"), 0, red(), red());
        ylabel(w);
    }
    surfaces::drz_fontunderline(surfaces::PlotPicture, w, 0);
    surfaces::prochangecol(w, 0, QStringLiteral("print"), 0, 0, 0);
}

// The labelled rings are outlines: the outer ring's disc was filled before
// the centre, the sector lines and their names, and filling each ring again
// would paint over them. The labels of a plot whose curves are filled
// afterwards wait for the fill, which would cover the inner ones.
void rings(int w)
{
    surfaces::drz_fontunderline(surfaces::PlotPicture, w, 0);
    for (int k = 0; k <= 4; ++k) {
        surfaces::prochangecol(w, 0, QStringLiteral("form"), Transparent, PaleYellow, PaleYellow);
        surfaces::drz_circle(surfaces::PlotPicture, w, pf.polarx, pf.polary, ringradius(k), green(), 0, 0, 1, 2);
    }
    if (!filledpolar(w))
        ringlabels(w);
    surfaces::drz_fontunderline(surfaces::PlotPicture, w, 0);
    surfaces::prochangecol(w, 0, QStringLiteral("print"), 0, 0, 0);
}

// The ring labels on paper, at the foot of each ring around the paper centre.
void ringlabelsp(int recordingflag)
{
    const float toprinter = polarpaperfactor();
    for (int k = 0; k <= 4; ++k) {
        const float r = ringradius(k);
        pf.gradvalue = ringvalue(r, pf.sc.yscale);
        surfaces::prz_currentx(pf.prnpolarx, 0, 0);
        surfaces::prz_currenty(pf.prnpolary + r * toprinter, 0, 0);
        ylabelp(recordingflag);
    }
}

// The page's rings are the window's, scaled; its names are in the page's
// font, which a preview's small picture keeps readable, so larger against
// the rings than on the window: a name beside the outer ring at the right
// ends at the page's right edge instead of running past it.
void keepnameonpage(const QString &name)
{
    const int out = surfaces::drz.paperout;
    const float right = surfaces::prz_getscaleleft(out) + surfaces::prz_getscalewidth(out);
    const float x = surfaces::prz_getcurrentx(out);
    const float end = x + surfaces::prz_gettextwidth(out, name);
    if (end > right)
        surfaces::prz_currentx(std::max(surfaces::prz_getscaleleft(out), x - (end - right)), 0, 0);
}

// The sector names on paper, bold and underlined in blue at the outer end
// of each sector line.
void sectornamesp()
{
    auto &su = pf.su;
    surfaces::prz_fontbold(1);
    surfaces::prz_fontunderline(1);
    surfaces::prz_forecolor(blue());
    const int g = cv.curgraph;
    const int n = pf.sectorcount[g];
    const float paperradius = cv.polarradius * polarpaperfactor();
    for (int i = 1; i <= n && i <= cv.sectorangle.size(); ++i) {
        const float a = cv.sectorangle[i];
        surfaces::prz_currentx(pf.prnpolarx + paperradius * std::cos(a), 0, 0);
        surfaces::prz_currenty(pf.prnpolary - paperradius * std::sin(a), 0, 0);
        if (raisedname(i, n))
            surfaces::prz_currenty(-(shell::shell.scrheight / 480.0f * 10 * su.paperyratio), 1, 0);
        if (pointsdown(a)) {
            // As on the window: the name ends two blanks left of its line,
            // where the ring values are printed, in the page's own font.
            const QString spaced = sectorname(i, g) + QStringLiteral("  ");
            const float name = surfaces::prz_gettextwidth(surfaces::drz.paperout, spaced);
            surfaces::prz_currentx(-std::max(shell::shell.scrwidth / 640.0f * 30 * su.paperxratio, name), 1, 0);
        }
        keepnameonpage(sectorname(i, g));
        surfaces::prz_print(sectorname(i, g), 1);
    }
    surfaces::prz_fontunderline(0);
}

// The radius the rings are drawn with, and the y scale the curves are drawn
// with, which was set from the radius before the rings had to fit: both
// shrink together, so that the outer ring stays worth the greatest radius.
void shrinkradius(int w, float radius)
{
    const double k = double(radius) / double(cv.polarradius);
    pf.sc.yscale *= k;
    pf.sc.yscale0 *= k;
    pf.winyscale[w] *= k;
    // The paper's points take their scale from the pass's set-up, which may
    // have run before the rings had to fit: they shrink with the rings too.
    pf.su.paperyscale *= k;
    cv.polarradius = radius;
}

// On a screen higher than wide the height leaves the rings more room than
// the width: the names of the sectors pointing right start at the outer
// ring and must end inside the picture, so the radius leaves them the
// widest name (and a letter for its bold face) beside the rings.
float widthroom(int w)
{
    float widest = 0;
    for (int i = 1; i <= pf.sectorcount[w] && i <= 25; ++i)
        widest = std::max(widest, surfaces::drz_textwidth(surfaces::PlotPicture, w, sectorname(i, w) + u'0', 0));
    return pf.plotwidth / 2 - widest;
}

// The plot area's bottom, above its bottom band.
float polarbottom()
{
    return float(std::floor((pf.plotheight + 32) / 16) * 16);
}

// The rings' centre on the window, in pixels.
void placecentre(int w)
{
    pf.polarx = pf.plotwidth / 2;
    pf.polary = pf.plotrows > 20 ? (pf.plotheight + 10) / 2 : (pf.plotheight + 25) / 2;
    cv.polarcentre[w][1] = pf.polarx;
    cv.polarcentre[w][2] = pf.polary;
}

// The radius just worked out from the plot's height, made to fit: the
// rings stay above the bottom band whatever the screen's shape (on a square
// screen the height share gives a radius that runs past it) and leave the
// sector names room at the sides. The window's pass and a pass for paper
// alone both work the radius out here, so that the page's rings are the
// window's.
void fitradius(int w)
{
    pf.sectorcount[w] = runtime::CInt(double(pf.plotx2));
    loadsectornames(w);
    placecentre(w);
    const float bottom = polarbottom();
    const float screen = shell::shell.scrheight > 0 ? float(shell::shell.scrheight) : bottom;
    const float tall = 0.9f * (std::min(bottom, screen) - pf.polary);
    if (tall > 0 && tall < cv.polarradius)
        shrinkradius(w, tall);
    pf.su.ringtall = cv.polarradius;
    pf.su.ringwide = widthroom(w);
    if (pf.su.ringwide > 0 && pf.su.ringwide < cv.polarradius)
        shrinkradius(w, pf.su.ringwide);
}

} // namespace

void polarscale(int window)
{
    scalelinks.reportjumps(window);
    fitradius(window);
}

namespace {

// The polar frame on the window, in pixels.
void polarframe(int w)
{
    surfaces::drz_scalemode(surfaces::PlotPicture, w, 3);
    pf.sectorcount[w] = runtime::CInt(double(pf.plotx2));
    loadsectornames(w);
    placecentre(w);
    driverlinks.polarsectors(pf.sectorcount[w]);
    surfaces::prochangecol(w, 0, QStringLiteral("form"), 0, PaleYellow, PaleYellow);
    surfaces::drz_circle(surfaces::PlotPicture, w, pf.polarx, pf.polary, cv.polarradius, green(), 0, 0, 1, 2);
    surfaces::prochangecol(w, 0, QStringLiteral("form"), 0, red(), red());
    surfaces::drz_pset(surfaces::PlotPicture, w, pf.polarx, pf.polary, 0, 0, red());
    sectors(w);
    rings(w);
}

// The steps of a pass in their order; as in the nine drivers, a failure
// answered Yes goes on with the next one.
enum Step {
    Names, Setup, Radius, Exponent, Bottom, Clear, Bands, Frame, Paper, Curves, RepaintEnd, InfoLine,
    Comments, PreviewEnd, EndOfRun, AfterRun, Return, Again
};

class PolarPass {
public:
    PolarPass(int &window, int windowflag, int recordingflag)
        : window_(window), windowflag_(windowflag), recordingflag_(recordingflag)
    {
    }

    Step run(Step step)
    {
        switch (step) {
        case Names: return names();
        case Setup: return setup();
        case Radius:
            if (cv.polarradius == 0)
                polarscale(window_);
            return Exponent;
        case Exponent:
            pf.fp.ymaxabs = pf.ploty2;
            setyexponent();
            return Bottom;
        case Bottom:
            pf.plotbottom = polarbottom();
            pf.fp.winbottom[window_] = pf.plotbottom;
            return windowflag_ == 1 ? Clear : Paper;
        case Clear:
            surfaces::drz_autoredraw(surfaces::PlotPicture, window_, 1);
            setplotback(window_);
            surfaces::drz_cls(surfaces::PlotPicture, window_);
            return Bands;
        case Bands:
            if (!repainting())
                bands(window_);
            return Frame;
        case Frame: polarframe(window_); return Paper;
        case Paper:
            if (setpaperout(paperarg_) > 0)
                prog4dp(recordingflag_);
            return Curves;
        case Curves:
            if (fullpass())
                driverlinks.courbes(window_, windowflag_, recordingflag_);
            return RepaintEnd;
        case RepaintEnd: return repainting() ? Return : InfoLine;
        case InfoLine:
            surfaces::drz_autoredraw(surfaces::PlotPicture, window_, 1);
            passline(window_, windowflag_, recordingflag_);
            if (!repainting())
                driverlinks.lastlinp(pf.plotrows, recordingflag_);
            return Comments;
        case Comments:
            driverlinks.editcomments(pf.su.freerows, pf.freecols, 1, recordingflag_);
            surfaces::drz_autoredraw(surfaces::PlotPicture, window_, 0);
            return PreviewEnd;
        default: return endstep(step);
        }
    }

private:
    bool repainting() const { return inpaint(); }

    Step names()
    {
        namepass(QStringLiteral("prog4d"));
        paperarg_ = surfaces::isrecording(recordingflag_);
        setfontrefs();
        return Setup;
    }

    Step setup()
    {
        if (const auto next = setupstart(repainting(), Bands, window_))
            return *next;
        return fullpass() ? Radius : Comments;
    }

    int &window_;
    int windowflag_;
    int recordingflag_;
    int paperarg_ = 0;
};

} // namespace

void prog4d(int &window, int windowflag, int recordingflag, int)
{
    PolarPass pass(window, windowflag, recordingflag);
    drivepass<Step>(pass);
}

bool filledpolar(int window)
{
    return options::polarcode(window);
}

float polarpaperfactor()
{
    const auto &su = pf.su;
    if (pf.sc.scalew == 0 || pf.sc.scaleh == 0)
        return 1;
    const float across = su.paperscalew / float(pf.sc.scalew);
    // A screen chosen lower than the window's picture (800 x 600 on a
    // screen 800 wide and higher) holds the rings in its own height: the
    // page's height is that one's, not the picture's with its band below.
    float high = float(pf.sc.scaleh);
    if (shell::shell.scrheight > 0 && shell::shell.scrheight < high)
        high = float(shell::shell.scrheight);
    const float down = su.paperscaleh / high;
    if (down <= 0)
        return across;
    // The page's rings take the room its height and its width leave them,
    // each the window's share of that side: on a page of other proportions
    // than the screen the side that held the window's rings back may not
    // be the page's.
    if (cv.polarradius <= 0 || su.ringtall <= 0 || su.ringwide <= 0)
        return std::min(across, down);
    return std::min(su.ringtall * down, su.ringwide * across) / cv.polarradius;
}

void polarpaperlabels(int window, int recordingflag)
{
    if (!filledpolar(window) || cv.polarradius <= 0 || pf.sc.yscale == 0
        || setpaperout(surfaces::isrecording(recordingflag)) <= 0)
        return;
    surfaces::prz_scalemode(0, 3);
    surfaces::prz_forecolor(red());
    // A preview fits its font to the room beside the y axis at its first
    // label; a polar plot has no axis, and its labels keep the font as it
    // stands.
    pf.fontfitted = 1;
    ringlabelsp(recordingflag);
    sectornamesp();
    surfaces::prz_forecolor(gdi::QBColor(0));
    surfaces::prz_scalewidth(0, pf.sc.scalew);
    surfaces::prz_scaleheight(0, pf.sc.scaleh);
}

void polarwindowlabels(int window)
{
    // Before its first frame a window has no radius and nothing to label.
    if (!filledpolar(window) || cv.polarradius <= 0 || pf.winyscale[window] == 0)
        return;
    surfaces::drz_scalemode(surfaces::PlotPicture, window, 3);
    pf.polarx = cv.polarcentre[window][1];
    pf.polary = cv.polarcentre[window][2];
    sectornames(window);
    ringlabels(window);
}

void prog4dp(int recordingflag)
{
    auto &su = pf.su;
    surfaces::prz_scalemode(0, 3);
    surfaces::prz_forecolor(red());
    surfaces::prz_fillstyle(1, 0);
    pf.prnpolarx = (su.paperscalew - su.paperscalew / pf.wincols * pf.freecols) / 2;
    pf.prnpolary = (su.paperscaleh - su.paperyratio * 50 - su.paperscaleh / pf.winrows * pf.su.freerows) / 2;
    const float toprinter = polarpaperfactor();
    const float radius = cv.polarradius;
    for (int k = 0; k <= 4; ++k)
        surfaces::prz_circle(pf.prnpolarx, pf.prnpolary, ringradius(k) * toprinter, green(), 0, 0, 1, 2);
    if (!filledpolar(cv.curgraph))
        ringlabelsp(recordingflag);
    surfaces::prz_forecolor(blue());
    const int g = cv.curgraph;
    const int n = pf.sectorcount[g];
    const float paperradius = radius * toprinter;
    for (int i = 1; i <= n && i <= cv.sectorangle.size(); ++i) {
        const float a = cv.sectorangle[i];
        long colour = -1;
        surfaces::prz_line(pf.prnpolarx, pf.prnpolary, paperradius * std::cos(a), -paperradius * std::sin(a), 0, 1,
                           colour, QString());
    }
    if (!filledpolar(g))
        sectornamesp();
    surfaces::prz_forecolor(gdi::QBColor(0));
    surfaces::prz_scalewidth(0, pf.sc.scalew);
    surfaces::prz_scaleheight(0, pf.sc.scaleh);
}

QString getpicinfo(int &window)
{
    pf.pickind = cv.winkind[window][1];
    pf.picname = cv.winkind[window][2];
    return pf.picname;
}

} // namespace plot::frame
