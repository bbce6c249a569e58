// The reference font sizes of the label margins, the x axis and margin bands
// of the prog2 and prog3 modes, and the 3-D ribbons of curve segments. The
// bands and axes of each case are rows of two tables, one per drawing side,
// so that what a case draws reads as data.
#include "plot/frame/axes.h"

#include "plot/frame/framecolours.h"
#include "messages/result.h"
#include "plot/frame/frame.h"
#include "plot/frame/framepass.h"

#include "dataset/dataset.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "platform/runtime/convert.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace plot::frame {

namespace {

constexpr std::int32_t Grey = 0xC0C0C0;
constexpr std::int32_t Pink = 0xC080FF;  // (255, 128, 192)

// The window bands: B1 below the axis, B2 below the frame, T1 above the
// frame, T2 above the axis, L2 the low band; M1 and M2 the boxes under a
// model picture.
enum class Band { B1, B2, T1, T2, L2, M1, M2 };

struct BandUse {
    Band band;
    bool repaintonly = false;  // drawn on a model picture too
};

// Where a ribbon of the x axis lies: on the axis, at the frame's top, at the
// frame's bottom, or (paper of axesprog2) below the driver's axis top.
enum class At { Axis, Top, Bottom, AxisTopBelow };

enum class Model { None, PlainOnly, Both };

struct WindowRow {
    char letter;
    bool right;
    std::vector<BandUse> plain, threed;
    Band modelbox;
    Model model;
    bool shifted;  // the axis starts after the left-side shift
    std::vector<At> ribbons;
};

struct PaperRow {
    char letter;  // 0: any letter
    bool right;
    bool shifted;
    std::vector<At> ribbons;
};

const std::vector<WindowRow> &windowrows2()
{
    static const std::vector<WindowRow> rows = {
        {'a', false, {{Band::B1}, {Band::T1}}, {{Band::B1}, {Band::T1}}, Band::M1, Model::PlainOnly, true, {At::Axis, At::Top}},
        {'a', true, {{Band::B1}}, {{Band::B1}}, Band::M1, Model::None, false, {At::Axis}},
        {'c', false, {{Band::B2}, {Band::T1}}, {{Band::B2}}, Band::M1, Model::None, true, {At::Axis}},
        {'c', true, {{Band::B2}}, {{Band::B2, true}}, Band::M1, Model::None, false, {At::Axis}},
        {'b', false, {{Band::B2}, {Band::T2}}, {{Band::B2}, {Band::T2}}, Band::M2, Model::PlainOnly, true, {At::Axis, At::Bottom}},
        {'b', true, {{Band::T2, true}, {Band::L2, true}}, {{Band::T2, true}, {Band::L2, true}}, Band::M2, Model::None, false, {At::Axis}},
    };
    return rows;
}

const std::vector<WindowRow> &windowrows3()
{
    static const std::vector<WindowRow> rows = {
        {'a', true, {{Band::B1}, {Band::T1}}, {{Band::B1}, {Band::T1}}, Band::M1, Model::Both, false, {At::Axis, At::Top}},
        {'c', true, {{Band::B2}, {Band::T1}}, {{Band::B2}}, Band::M1, Model::None, false, {At::Axis}},
        {'b', true, {{Band::T2}, {Band::B2}}, {{Band::T2}, {Band::B2}}, Band::M2, Model::PlainOnly, false, {At::Axis, At::Bottom}},
        {'a', false, {}, {}, Band::M1, Model::None, true, {At::Axis}},
        {'b', false, {}, {}, Band::M1, Model::None, true, {At::Axis}},
        {'c', false, {}, {}, Band::M1, Model::None, true, {At::Axis}},
    };
    return rows;
}

const std::vector<PaperRow> &paperrows2()
{
    static const std::vector<PaperRow> rows = {
        {'a', false, true, {At::Axis, At::Top}},
        {'c', false, true, {At::Axis}},
        {'b', false, true, {At::Axis, At::AxisTopBelow}},
        {0, true, false, {At::Axis}},
    };
    return rows;
}

const std::vector<PaperRow> &paperrows3()
{
    static const std::vector<PaperRow> rows = {
        {'a', true, false, {At::Axis, At::Top}},
        {'c', true, false, {At::Axis}},
        {'b', true, false, {At::Axis, At::Bottom}},
        {0, false, true, {At::Axis}},
    };
    return rows;
}

char caseletter()
{
    if (pf.ploty1 >= 0 && pf.y1neg != -1)
        return 'a';
    if (pf.ploty2 > 0 && pf.y2neg != -1)
        return 'c';
    return 'b';
}

// The two opposite corners of a band and its colour.
void drawband(int window, Band band, float topwidth)
{
    const float pb = pf.plotbottom, pt = pf.plottop, ph = pf.plotheight, pw = pf.plotwidth;
    const float sw = shell::shell.scrwidthf, sh = shell::shell.scrheightf;
    struct Corners {
        float x1, y1, x2, y2;
        std::int32_t colour;
    };
    Corners c{};
    switch (band) {
    case Band::B1: c = {0, pb, sw, sh, Grey}; break;
    case Band::B2: c = {0, pt + ph, sw, sh, Grey}; break;
    case Band::T1: c = {0, pt, topwidth, 0, Grey}; break;
    case Band::T2: c = {0, pb, sw, 0, Grey}; break;
    case Band::L2: c = {0, ph + pf.fp.lowbandtop, sw, sh, Grey}; break;
    case Band::M1: c = {0, pb, pw, sh, Pink}; break;
    case Band::M2: c = {0, pb, sw, 0, Pink}; break;
    }
    surfaces::drz_line(191, window, c.x1, c.y1, c.x2, c.y2, 0, 0, c.colour, QStringLiteral("BF"));
}

float ribbony(At at, float axistop)
{
    switch (at) {
    case At::Axis: return pf.plotbottom;
    case At::Top: return pf.plottop;
    case At::Bottom: return pf.plottop + pf.plotheight;
    case At::AxisTopBelow: return axistop + pf.plotheight;
    }
    return pf.plotbottom;
}

// The window side of one row of a window table.
void drawwindowside(int window, const WindowRow &row, float shift, float topwidth)
{
    const bool d3 = options::threed();
    const bool repainting = inpaint();
    for (const BandUse &use : d3 ? row.threed : row.plain) {
        if (!repainting && (use.repaintonly || !dataset::plotsmodel()))
            drawband(window, use.band, topwidth);
    }
    const bool modelbox = row.model == Model::Both || (row.model == Model::PlainOnly && !d3);
    if (dataset::plotsmodel() && modelbox)
        drawband(window, row.modelbox, topwidth);
    const float s = row.shifted ? shift : 0;
    const float x1 = s + 1, x2 = s + pf.plotwidth;
    if (!d3) {
        // A model's zoomed image that does not hold y = 0 has no x axis.
        const bool axisplace = !dataset::plotsmodel() || (pf.ploty1 <= 0 && pf.ploty2 >= 0);
        if (axisplace)
            surfaces::drz_line(191, window, x1, pf.plotbottom, x2, pf.plotbottom, 0, 0, pf.axiscolor, QString());
        return;
    }
    for (At at : row.ribbons) {
        const float y = ribbony(at, 0);
        axis3d(window, x1, y, x2, y, RibbonAngle, RibbonDepth, Black);
    }
}

void drawpaperside(const PaperRow &row, float shift, float axistop, int paperarg, const QString &tag)
{
    const float s = row.shifted ? shift : 0;
    if (!options::threed()) {
        long colour = -1;
        surfaces::prz_line(s + 1, pf.plotbottom, s + pf.plotwidth, pf.plotbottom, 0, 0, colour, QString(), tag);
        return;
    }
    for (At at : row.ribbons) {
        const float y = ribbony(at, axistop);
        if (at == At::Axis)
            paperaxis3d(s + 1, y, s + pf.paperright, y, paperarg);
        else
            line3pe(s + 1, y, s + pf.paperright, y, RibbonAngle, RibbonDepth, Black, paperarg);
    }
}

// Steps shared by both routines: the paper output, the case, the paper line
// width, then each side from its table.
void drawaxes(int window, float axistop, int pass, int paperarg, const std::vector<WindowRow> &windows,
              const std::vector<PaperRow> &papers, float s, float p, float topwidth, const QString &tag)
{
    const int paper = setpaperout(paperarg);
    const char letter = caseletter();
    const bool right = pf.plotx2 > 0;
    if (paper > 0)
        surfaces::prz_drawwidth(runtime::CInt(double(pf.prnaxiswidth)));
    if (pass == 1) {
        for (const WindowRow &row : windows) {
            if (row.letter == letter && row.right == right) {
                drawwindowside(window, row, s, topwidth);
                break;
            }
        }
    }
    if (paper <= 0)
        return;
    for (const PaperRow &row : papers) {
        if ((row.letter == 0 || row.letter == letter) && row.right == right) {
            drawpaperside(row, p, axistop, paperarg, tag);
            break;
        }
    }
}

// The segment, its two edges and the strokes between them.
template <class Draw, class Width>
void segmentribbon(float x1, float y1, float x2, float y2, float angle, int depth, Draw draw, Width width)
{
    const float c = std::cos(angle), n = std::sin(angle);
    width(2);
    draw(x1, y1, x2, y2, true);
    width(1);
    draw(x1, y1, x1 + c * depth, y1 - n * depth, true);
    draw(x2, y2, x2 + c * depth, y2 - n * depth, true);
    width(1);
    for (int i = 1; i <= depth; ++i)
        draw(x1 + c * i, y1 - n * i, x2 + c * i, y2 - n * i, false);
}

} // namespace

void setfontrefs()
{
    auto &fp = pf.fp;
    fp.prnlabelextra = portraitpaper() ? 2 : 0;
    fp.winfontref = 12;
    static const char *const small[] = {"prog1a", "prog1b", "prog1c", "prog3a", "prog3b", "prog3c"};
    fp.prnfontref = 12;
    for (const char *mode : small) {
        if (pf.curmodule == QLatin1String(mode))
            fp.prnfontref = 8;
    }
}

void axesprog2(int window, float axistop, int pass, int paperarg)
{
    const float s = pf.freecols * 8 * messages::resfont.plotfontsize / pf.fp.winfontref;
    const float p = pf.freecols * 8 * messages::resfont.prnfontsize / pf.fp.prnfontref;
    drawaxes(window, axistop, pass, paperarg, windowrows2(), paperrows2(), s, p, s + pf.plotwidth,
             QStringLiteral("prefix2"));
}

void axesprog3(int window, int pass, int paperarg)
{
    const float s = pf.freecols * 8.0f;
    drawaxes(window, 0, pass, paperarg, windowrows3(), paperrows3(), s, s, pf.plotwidth,
             QStringLiteral("prefix3"));
}

void drawarrow(float x1, float y1, float x2, float y2, float angle, int depth, std::int32_t colour)
{
    const int graph = plot::curves::cv.curgraph;
    segmentribbon(
        x1, y1, x2, y2, angle, depth,
        [&](float a, float b, float c, float d, bool) {
            surfaces::drz_line(191, graph, a, b, c, d, 0, 0, colour, QString());
        },
        [&](int w) { surfaces::drz_drawwidth(191, graph, w); });
}

void line3pd(float x1, float y1, float x2, float y2, float angle, int depth, std::int32_t colour)
{
    // The outline takes the printer's fore colour; only the strokes between
    // carry the curve's colour.
    segmentribbon(
        x1, y1, x2, y2, angle, depth,
        [&](float a, float b, float c, float d, bool outline) {
            long pen = outline ? -1 : colour;
            surfaces::prz_line(a, b, c, d, 0, 0, pen, QString(), QStringLiteral("line3pd"));
        },
        [](int w) { surfaces::prz_drawwidth(w); });
}

} // namespace plot::frame
