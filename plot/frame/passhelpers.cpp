// The helpers every plot driver uses during a pass: the paper output, the
// printer line widths, the long-operation notice, the report of an
// impossible plot, the y row scale, the x axis and bands of the prog1
// drivers, the border strips, the paper x of the y labels and the 3-D axis
// ribbons.
#include "plot/frame/passhelpers.h"

#include "platform/ui/dialogs.h"
#include "plot/frame/framecolours.h"
#include "plot/frame/frame.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "platform/companion/notices.h"
#include "platform/runtime/convert.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "surfaces/papertext.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>

namespace plot::frame {

namespace {

constexpr std::int32_t White = 0xFFFFFF;      // palette 15
constexpr std::int32_t Pink = 0xC080FF;       // under a model picture
constexpr std::int32_t LightBlue = 0xFFC0C0;  // the border strips
constexpr std::int32_t Yellow = 0x00FFFF;     // window ribbon of a black axis
constexpr std::int32_t PaleGrey = 0xE6E6E6;   // window ribbon of a light-grey line

// The paper ribbon colours of the answers 1 to 4 of the colour question.
constexpr std::int32_t ribboncolors[] = {0xEFEFEF, 0x808080, 0xB3CA62, 0x00FFFF};


// The y letter of the plot mode: the x axis at the bottom (a), at the top
// (b) or crossing the plot (c).
char caseletter()
{
    if (pf.ploty1 >= 0 && pf.y1neg != -1)
        return 'a';
    if (pf.ploty2 <= 0 || pf.y2neg == -1)
        return 'b';
    return 'c';
}

int paperoutput(int recordingflag)
{
    return setpaperout(surfaces::isrecording(recordingflag));
}

void box(int window, float x, float y, float w, float h, std::int32_t colour)
{
    surfaces::drz_line(191, window, x, y, w, h, 0, 1, colour, QStringLiteral("BF"));
}

void windowaxis(int window, float x1, float y, float x2)
{
    surfaces::drz_line(191, window, x1, y, x2, y, 0, 0, pf.axiscolor, QString());
}

void paperaxis(float x1, float y, float x2)
{
    long colour = -1;
    surfaces::prz_line(x1, y, x2, y, 0, 0, colour, QString(), QStringLiteral("prefix1"));
}

// The window side of prefix1: bands, then the axis line or its ribbons.
void prefix1window(int window, char letter, bool right, bool threed)
{
    const float W = pf.plotwidth, B = pf.plotbottom, T = pf.plottop, H = pf.plotheight;
    const float SW = shell::shell.scrwidthf, SH = shell::shell.scrheightf;
    const float R = pf.plotrows * 16 * pf.sizefactor;
    const float F = pf.freecols * 8.0f, G = pf.gridcols * 8.0f;
    const bool bands = !inpaint() && !dataset::plotsmodel();
    const bool model = dataset::plotsmodel() && !threed;
    auto depth = [&](float x1, float y, float x2) { axis3d(window, x1, y, x2, y, RibbonAngle, RibbonDepth, Black); };
    if (!right) {
        const float shift = letter == 'b' ? F : 0;
        if (threed)
            depth(shift + 1, B, W + shift);
        else
            windowaxis(window, shift + 1, B, W + shift);
        return;
    }
    switch (letter) {
    case 'a':
        if (bands) {
            box(window, 0, B, W, SH - B, LightGrey);
            box(window, 0, T, W, -T, LightGrey);
        }
        if (model)
            box(window, 0, B, W, SH - B, Pink);
        if (threed) {
            depth(1, B, G);
            depth(1, T, G);
        } else {
            windowaxis(window, 1, B, W);
        }
        break;
    case 'c':
        if (bands) {
            box(window, 0, R + T, SW, SH - R - T, LightGrey);
            box(window, 0, T, W, -T, LightGrey);
        }
        if (threed)
            depth(1, B, G);
        else
            windowaxis(window, 1, B, W);
        break;
    default:
        if (bands) {
            box(window, threed ? 1 : 0, B, SW, -B, LightGrey);
            box(window, 0, H + T, SW, SH - H - T, LightGrey);
        }
        if (model)
            box(window, 0, B, SW, -B, Pink);
        if (threed) {
            depth(1, B, G);
            depth(1, H + T, G);
        } else {
            windowaxis(window, 1, B, W);
        }
        break;
    }
}

// The paper side of prefix1.
void prefix1paper(char letter, bool right, bool threed, int recordingflag)
{
    const float W = pf.plotwidth, B = pf.plotbottom, T = pf.plottop, H = pf.plotheight;
    const float P = pf.paperright;
    const float shift = letter == 'b' && !right ? pf.freecols * 8.0f : 0;
    auto depth = [&](float x1, float y, float x2) {
        line3pe(x1, y, x2, y, RibbonAngle, RibbonDepth, Black, recordingflag);
    };
    if (!threed) {
        paperaxis(shift + 1, B, W + shift);
        return;
    }
    // The top ribbon of case a spans the plot's width; the ribbons on the
    // axis itself end at paperright, shortened by their slant in 3-D.
    if (letter == 'a' && right)
        depth(1, T, W);
    paperaxis3d(shift + 1, B, P + shift, B, recordingflag);
    if (letter == 'b' && right)
        depth(1, H + T, P);
}

} // namespace

int setpaperout(int flag)
{
    if (flag == -1)
        return 0;
    int &paperout = surfaces::drz.paperout;
    paperout = 0;
    if (printwanted())
        paperout += 1;
    if (previewwanted())
        paperout += 2;
    if (printfrompreview() && pf.previewflag == u"of")
        paperout = 1;
    return paperout;
}

void checkwidth()
{
    // A width below 1 (a negative density typed in the options dialog) is
    // no width the printer can draw with.
    const float axis = pf.prnaxiswidth;
    if (axis < 1 || axis > 5 || axis != std::floor(axis))
        pf.prnaxiswidth = 1;
    if (pf.prncurvewidth < 1 || pf.prncurvewidth > 5)
        pf.prncurvewidth = 1;
}

void busyopen(std::int32_t count, std::int32_t curve)
{
    // 10000 points over five: below that the plot is quick enough to need no notice.
    if (count <= 10000 / 5)
        return;
    const std::int16_t language = shell::english() ? 65 : 0;
    const std::int16_t curves = dataset::ds.ncurves;
    if (curve > 0 && curves > 1)
        pf.busynotice = companion::messagei(language, 1, curve, curves, pf.busyarea);
    else
        pf.busynotice = companion::messagei(language, 1, 0, 0, pf.busyarea);
}

void busyclose(std::int32_t count)
{
    if (count <= 10000 / 5)
        return;
    const std::int16_t language = shell::english() ? 65 : 0;
    pf.busynotice = companion::messagei(language, 0, 0, 0, pf.busyarea);
}

void failplot()
{
    messages::msgbox(0, messages::msgtext(752), ui::vbCritical, messages::msgtext(98));
    if (selectionopen())
        showselection(false);
    messages::setcancel();
}

void showselection(bool open)
{
    pf.selhandle = companion::showsel(0, shell::ascof(shell::shell.langletter), shell::shell.scrwidth, open ? 1 : 0,
                                      pf.selstate);
    pf.selopen = open ? QStringLiteral("o") : QStringLiteral("n");
}

void setrowscale()
{
    if (namedvariable() && !namesonx()) {
        pf.yrowfactor = (pf.plotheight - pf.plottop + 2 - maxint(2, pf.margeyo)) / pf.plotheight;
        pf.yrowoffset = 0;
    } else {
        pf.yrowfactor = 1;
        pf.yrowoffset = dataset::plotsmodel() ? 0 : 1;
    }
    pf.ylabelrowshift = dataset::plotsmodel() ? 0 : 1;
}

void prefix1(int &window, int windowflag, int recordingflag)
{
    const char letter = caseletter();
    const bool right = pf.plotx2 > 0;
    const bool threed = options::threed();
    if (paperoutput(recordingflag) > 0)
        surfaces::prz_drawwidth(runtime::CInt(double(pf.prnaxiswidth)));
    if (windowflag == 1)
        prefix1window(window, letter, right, threed);
    if (paperoutput(recordingflag) > 0)
        prefix1paper(letter, right, threed, recordingflag);
}

void drawborders(int &window)
{
    const float SW = shell::shell.scrwidthf, SH = shell::shell.scrheightf;
    // The prog1 modes have their y labels at the left edge: no strip there.
    if (!pf.curmodule.contains(u'1'))
        box(window, 0, 0, 2, SH, LightBlue);
    box(window, shell::shell.scrwidth - 2, 0, 10, SH, LightBlue);
    box(window, 0, SH, SW, -2, LightBlue);
}

void ylabelxprn()
{
    const QString group = pf.curmodule.left(5);
    if (group == u"prog1")
        surfaces::prz_currentx(8, 0, 3);
    else if (group == u"prog2")
        surfaces::prz_currentx(pf.paperleft + 5, 0, 3);
    else if (group == u"prog3")
        surfaces::prz_currentx((pf.paperleft * pf.colratio + 1) * 8, 0, 3);
}

float papertick(int out)
{
    // The page's scale follows the screen: a tick of the window's length
    // would shrink to a dot on the page printed from a large screen.
    if (out <= 0)
        return YTick;
    return std::max(YTick, surfaces::prz_gettextwidth(out, QStringLiteral("0")) * 3 / 4);
}

void axis3d(int window, float x1, float y1, float x2, float y2, float, int depth, std::int32_t colour)
{
    // The window ribbons keep one slant whatever the caller passes.
    const float c = std::cos(RibbonAngle), n = std::sin(RibbonAngle);
    const float d = 2.0f * depth;
    if (++pf.axis3dcount == 1)
        pf.firstaxis3d = {x1, y1, x2, y2};
    surfaces::drz_drawwidth(191, window, 2);
    if (colour == Black)
        surfaces::drz_line(191, window, x1, y1, x2, y2, 0, 0, Black, QString());
    surfaces::drz_drawwidth(191, window, 1);
    const std::optional<std::int32_t> ribbon = colour == Black      ? std::optional<std::int32_t>(Yellow)
                                               : colour == LightGrey ? std::optional<std::int32_t>(PaleGrey)
                                                                     : std::nullopt;
    if (ribbon) {
        surfaces::drz_line(191, window, x1, y1, x1 + c * d, y1 - n * d, 0, 0, *ribbon, QString());
        surfaces::drz_line(191, window, x2, y2, x2 + c * d, y2 - n * d, 0, 0, *ribbon, QString());
        const int start = pf.axistag == u"y" || pf.axistag == u"y/x" ? 1 : 2;
        for (int i = start; i <= d; i += 3)
            surfaces::drz_line(191, window, x1 + c * i, y1 - n * i, x2 + c * i, y2 - n * i, 0, 0, *ribbon,
                               QString());
    }
    if (pf.axistag == u"x") {
        // Drawn over the x ribbon, the x axis itself, the first axis and the
        // origin label stay on top: the ribbon's first fill line lies within
        // the axis' two pixels.
        const AxisLine &first = pf.firstaxis3d;
        surfaces::drz_drawwidth(191, window, 2);
        if (colour == Black)
            surfaces::drz_line(191, window, x1, y1, x2, y2, 0, 0, Black, QString());
        surfaces::drz_line(191, window, first.x1, first.y1, first.x2, first.y2, 0, 0, Black, QString());
        surfaces::drz_drawwidth(191, window, 1);
        surfaces::drz_currentx(191, window, pf.originlabelx, 0, 1);
        surfaces::drz_currenty(191, window, pf.originlabely, 0, 1);
        ylabel(window);
    }
}

void line3pe(float x1, float y1, float x2, float y2, float angle, int depth, std::int32_t colour,
             int paperarg)
{
    if (paperoutput(paperarg) <= 0)
        return;
    if (pf.paperaxis3dcount++ == 0) {
        // Asked once per run: the colour stays for every later plot.
        QString reply;
        if (messages::askbox(reply, messages::msgtext(847), messages::msgtext(848),
                                               QStringLiteral("1"), 0, 0) == ui::Outcome::closed)
            return;
        const int answer = reply.size() == 1 ? reply.at(0).digitValue() : 0;
        if (answer >= 1 && answer <= 4) {
            pf.ribboncolor = ribboncolors[answer - 1];
        } else {
            messages::msgbox(0, messages::msgtext(849), ui::vbInformation, messages::msgtext(37));
            pf.ribboncolor = White;
        }
    }
    const float c = std::cos(angle), n = std::sin(angle);
    const float d = 2.0f * depth;
    const QString tag = QStringLiteral("line3pe");
    auto paperline = [&](float a, float b, float e, float f, long colour) {
        surfaces::prz_line(a, b, e, f, 0, 0, colour, QString(), tag);
    };
    surfaces::prz_drawwidth(2);
    if (colour == Black)
        paperline(x1, y1, x2, y2, Black);
    surfaces::prz_drawwidth(1);
    const long edges = colour == Black ? pf.ribboncolor : DarkGrey;
    paperline(x1, y1, x1 + c * d, y1 - n * d, edges);
    paperline(x2, y2, x2 + c * d, y2 - n * d, edges);
    surfaces::prz_drawwidth(1);
    const bool filled = colour == Black || colour == LightGrey || colour == DarkGrey;
    const long fill = colour == Black ? pf.ribboncolor : DarkGrey;
    const int start = pf.axistag == u"y" || pf.axistag == u"y/x" ? 1 : 2;
    int i = start;
    for (; i <= d; i += 3) {
        if (filled)
            paperline(x1 + c * i, y1 - n * i, x2 + c * i, y2 - n * i, fill);
    }
    if (pf.axistag == u"x" && i == d + 3) {
        surfaces::prz_currentx(0, 1, 0);
        surfaces::prz_currenty(0, 1, 0);
        ylabelp(paperarg);
    }
}

void paperaxis3d(float x1, float y1, float x2, float y2, int paperarg)
{
    line3pe(x1, y1, x2, y2, RibbonAngle, RibbonDepth, Black, paperarg);
    if (paperoutput(paperarg) <= 0)
        return;
    // The ribbon's first fill lines lie within the axis' width when the
    // page's scale is that of a large screen: the axis is drawn again over
    // them, as the window's x axis is.
    long colour = Black;
    surfaces::prz_drawwidth(2);
    surfaces::prz_line(x1, y1, x2, y2, 0, 0, colour, QString(), QStringLiteral("line3pe"));
    // An x axis' ribbon, pale on paper, crosses the y axis drawn before it
    // and would cut it there: the y axis is drawn again over it.
    const AxisLine &y = pf.paperyaxis3d;
    if (y1 == y2 && y.y1 != y.y2) {
        colour = Black;
        surfaces::prz_line(y.x1, y.y1, y.x2, y.y2, 0, 0, colour, QString(), QStringLiteral("line3pe"));
    }
    surfaces::prz_drawwidth(1);
}

} // namespace plot::frame
