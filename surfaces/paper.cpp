// The paper side: the operations of the window side for the paper output of
// the pass. Paper output 1 is the printer, 2 the preview picture, 3 both: a
// pass with printing and preview draws the same page on each, so that the
// getters, which read the preview, answer for what was drawn.
#include "surfaces/paper.h"
#include "surfaces/papertext.h"

#include "messages/errors.h"
#include "surfaces/internal.h"
#include "surfaces/links.h"
#include "surfaces/services.h"
#include "surfaces/surfaces.h"

#include "plot/frame/state.h"

#include "platform/files/paths.h"
#include "platform/gdi/dc.h"
#include "platform/printer/printer.h"
#include "platform/runtime/convert.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace surfaces {

// The printer comes first when both outputs are on, and prz_line relies on that order for its
// default colour. The list is empty for output 0 or a missing preview, so callers must allow for
// no target.
std::vector<gdi::Canvas *> internal::paperTargets()
{
    std::vector<gdi::Canvas *> targets;
    if (drz.paperout == 1 || drz.paperout == 3)
        targets.push_back(&printer::Printer());
    if (drz.paperout == 2 || drz.paperout == 3) {
        if (ui::PictureBox *preview = prevpic())
            targets.push_back(preview);
    }
    return targets;
}

namespace {

using internal::paperTargets;

// Runs the action on one target after the other; an error thrown on the printer keeps the preview
// from getting it.
void onPaper(const std::function<void(gdi::Canvas &)> &action)
{
    for (gdi::Canvas *target : paperTargets())
        action(*target);
}

// The preview picture, for the operations that only it has.
void onPreview(const std::function<void(ui::PictureBox &)> &action)
{
    if (drz.paperout != 2 && drz.paperout != 3)
        return;
    if (ui::PictureBox *preview = prevpic())
        action(*preview);
}

// The target a getter reads: 1 the printer, 2 and 3 the preview picture.
gdi::Canvas *readTarget(int code)
{
    if (code == 1)
        return &printer::Printer();
    // Output 3 reads the preview alone, so a getter gives one answer although two targets are
    // drawn on.
    if (code == 2 || code == 3)
        return prevpic();
    return nullptr;
}

// Code 0 has no paper: message 1501, once per run unless everyTime.
bool noPaper(int code, bool everyTime)
{
    if (code != 0)
        return false;
    // The mark "o" silences later calls, but they still return true. A call with everyTime shows
    // the box regardless and leaves the mark as it was.
    if (everyTime || drz.nopapershown != u"o") {
        internal::nopaper();
        if (!everyTime)
            drz.nopapershown = QStringLiteral("o");
    }
    return true;
}

// Two different fallbacks apply: code 0 gives an empty Result, while an unknown code or a missing
// preview gives neutral. For prz_getfontname these are an empty string and "undef".
template <class Result, class Read>
Result readPaper(int code, Result neutral, Read read)
{
    if (noPaper(code, false))
        return Result{};
    gdi::Canvas *target = readTarget(code);
    return target ? read(*target) : neutral;
}

void setScale(int formflag, const std::function<void(gdi::Canvas &)> &set)
{
    // A nonzero flag sends the setting to the preview form instead of the paper targets, whatever
    // the paper output is.
    if (formflag != 0) {
        if (ui::Form *form = previewform())
            set(*form);
        return;
    }
    onPaper(set);
}

// Gives the position an absolute move goes to, or the distance of a relative one. Any relative
// flag other than 0 and 1 gives 0, which movePaper then takes as the position itself.
float moved(float value, int relative, int kind, int column)
{
    // A relative move is added to each target's own position.
    if (relative == 1)
        return value;
    if (relative != 0)
        return 0;
    return internal::marginmove(value, kind, column, 3);
}

void movePaper(float value, int relative, int kind, bool across)
{
    const float position = moved(value, relative, kind, across ? 2 : 1);
    // Only a relative move reports missing paper; an absolute one finds no target and does
    // nothing.
    if (relative == 1 && noPaper(drz.paperout, true))
        return;
    onPaper([&](gdi::Canvas &c) {
        // The present position is read from each target in turn, since printer and preview can
        // stand at different places: a distance of 50 takes one from 200 to 250 and the other from
        // 80 to 130.
        const double present = across ? c.CurrentX() : c.CurrentY();
        const double to = relative == 1 ? present + position : position;
        if (across)
            c.setCurrentX(to);
        else
            c.setCurrentY(to);
    });
}

} // namespace

// --- setters ----------------------------------------------------------------------

void prz_forecolor(long color)
{
    onPaper([&](gdi::Canvas &c) { c.setForeColor(color); });
    drz.paperprops[1] = color;
    setpaperpen(3, 0, color, 1);
    setpaperbrush(3, 0, color, 1);
    drz.paperprops[1] = color;
}

void prz_backcolor(long color)
{
    // The printer gets no background colour, yet the value is recorded for every output because
    // prz_fillstyle uses it for the transparent style.
    onPreview([&](ui::PictureBox &p) { p.setBackColor(color); });
    drz.paperprops[2] = color;
}

void prz_drawwidth(int width)
{
    onPaper([&](gdi::Canvas &c) { c.setDrawWidth(width); });
}

void prz_drawstyle(int style)
{
    onPaper([&](gdi::Canvas &c) { c.setDrawStyle(style); });
}

void prz_fillcolor(colorpair pair)
{
    // The targets take only the second colour; both are recorded, as prz_fillstyle hands the pair
    // to a hatched brush.
    onPaper([&](gdi::Canvas &c) { c.setFillColor(pair.second); });
    drz.paperprops[3] = pair.first;
    drz.paperprops[4] = pair.second;
}

// Kind 0 says that style is a fill style, any other kind that it is a brush code, and the missing
// one of the two is looked up. Style 4 with kind 0 gives hatch 3: the targets get 4, paperprops[5]
// gets 3, and the brush ends with type 2 and style 4.
void prz_fillstyle(int style, int kind)
{
    int hatch = 0;
    if (kind == 0) {
        hatch = fillstylemap(style, 0);
    } else {
        hatch = style;
        style = fillstylemap(hatch, 1);
    }
    // The target takes the fill style itself, also when it came as a brush code.
    onPaper([&](gdi::Canvas &c) { c.setFillStyle(style); });
    // The colours come from paperprops, so prz_fillcolor has to run before this; a hatched style
    // with both colours 0 makes applybrush show its message.
    if (hatch >= 0)
        drz.fillbrush.applybrush(2, style, drz.paperprops[3], drz.paperprops[4]);
    else if (hatch == -1)
        drz.fillbrush.applybrush(1, style, drz.paperprops[4], drz.paperprops[4]);
    else
        drz.fillbrush.applybrush(0, style, drz.paperprops[2], drz.paperprops[2]);
    drz.paperprops[5] = hatch;
    drz.fillbrush.setcurtype(hatch == -2 ? 0 : hatch == -1 ? 1 : 2);
    // applybrush leaves -1 or -2 as the style of a solid or transparent brush. This puts the fill
    // style in its place, so -2 ends as 1.
    drz.fillbrush.setcurstyle(fillstylemap(hatch, 1));
}

// The preview picture shows the whole page, mostly in fewer pixels than the
// page has: a font of the page's points on it would stand larger against
// the page than it prints, and run past the texts laid out beside it. Its
// fonts follow the picture's size against the page's, but no text gets
// lower than the pixels a reader needs.
namespace {

constexpr double PreviewLeastPixels = 7.5;

// The factor from page points to preview points; any canvas but the preview gets 1. The smaller of
// the two side ratios counts, so that the text fits both ways: an upright picture 5953.5 twips
// wide and 8419.95 high gives 0.5, and 12 points become 6.
double previewshrink(const gdi::Canvas &c)
{
    const ui::PictureBox *preview = prevpic();
    if (&c != preview || !preview)
        return 1;
    // An A4 page, in twips, as the picture's width and height are.
    const double longside = 29.7 * 567, shortside = 21 * 567;
    // The picture's longer side is held against the page's longer side, so a landscape preview is
    // measured against a landscape page.
    const bool wide = preview->Width() >= preview->Height();
    const double f = std::min(preview->Width() / (wide ? longside : shortside),
                              preview->Height() / (wide ? shortside : longside));
    // A picture without size would give 0, which would make fonts vanish and prz_getfontsize
    // divide by zero.
    return f > 0 ? f : 1;
}

// The size last asked of the preview's font and the one it shows: the
// getter answers what was asked, as a page would, while the shown one
// stands.
struct PreviewFont {
    // No font has size -1, so nothing matches the shown size until keepreadable has noted one.
    double asked = 0, shown = -1;
};
PreviewFont previewfont;

// A preview's font raised, whatever its face, to the least readable height.
void keepreadable(gdi::Canvas &c)
{
    if (&c != prevpic())
        return;
    // The destructor notes the final size on every way out of the loop below, including the early
    // return.
    struct Noted {
        gdi::Canvas &c;
        ~Noted() { previewfont.shown = c.FontSize(); }
    } noted{c};
    // Fonts come in whole pixels: a few steps up may be needed.
    for (int step = 0; step < 8; ++step) {
        const double pixels = c.ScaleY(c.TextHeight(QStringLiteral("0")), gdi::vbCurrentScale, gdi::vbPixels);
        // A height of 0 or less cannot be scaled up and would be a bad divisor in the next line.
        if (pixels <= 0 || pixels >= PreviewLeastPixels)
            return;
        // The size grows in proportion to the missing height, and the extra quarter point helps
        // past the rounding to whole pixels: 10 points at 5 pixels become 10 * 7.5 / 5 + 0.25 =
        // 15.25.
        c.setFontSize(c.FontSize() * PreviewLeastPixels / pixels + 0.25);
    }
}

} // namespace

// Another face can be lower at the same size, so the height is tested again. The asked size stays
// as it was, and prz_getfontsize goes on answering it.
void prz_fontname(const QString &name)
{
    services::step([&] {
        onPaper([&](gdi::Canvas &c) {
            c.setFontName(name);
            keepreadable(c);
        });
    });
}

void prz_fontsize(float size)
{
    onPaper([&](gdi::Canvas &c) {
        c.setFontSize(size * previewshrink(c));
        // The size before shrinking is noted, for the preview only. With factor 0.5, size 12 is
        // set as 6 and may then be raised for reading, but the getter still answers 12.
        if (&c == prevpic())
            previewfont.asked = size;
        keepreadable(c);
    });
}

void prz_fontbold(int flag)
{
    onPaper([&](gdi::Canvas &c) { c.setFontBold(flag != 0); });
}

void prz_fontitalic(int flag)
{
    onPaper([&](gdi::Canvas &c) { c.setFontItalic(flag != 0); });
}

void prz_fontunderline(int flag)
{
    onPaper([&](gdi::Canvas &c) { c.setFontUnderline(flag != 0); });
}

void prz_scaleheight(int formflag, float value)
{
    setScale(formflag, [&](gdi::Canvas &c) { c.setScaleHeight(value); });
}

void prz_scalewidth(int formflag, float value)
{
    setScale(formflag, [&](gdi::Canvas &c) { c.setScaleWidth(value); });
}

void prz_scaletop(int formflag, float value)
{
    setScale(formflag, [&](gdi::Canvas &c) { c.setScaleTop(value); });
}

void prz_scaleleft(int formflag, float value)
{
    setScale(formflag, [&](gdi::Canvas &c) { c.setScaleLeft(value); });
}

void prz_scalemode(int formflag, int mode)
{
    setScale(formflag, [&](gdi::Canvas &c) { c.setScaleMode(mode); });
}

void prz_autoredraw(int flag)
{
    onPreview([&](ui::PictureBox &p) { p.setAutoRedraw(flag != 0); });
}

void prz_refresh()
{
    onPreview([](ui::PictureBox &p) { p.Refresh(); });
}

// --- getters ----------------------------------------------------------------------

float prz_getcurrentx(int code)
{
    // Unlike most getters, the two position getters show the message on every call with code 0.
    if (noPaper(code, true))
        return 0;
    gdi::Canvas *target = readTarget(code);
    return target ? float(target->CurrentX()) : 0;
}

float prz_getcurrenty(int code)
{
    if (noPaper(code, true))
        return 0;
    gdi::Canvas *target = readTarget(code);
    return target ? float(target->CurrentY()) : 0;
}

float prz_getscaleheight(int code)
{
    return readPaper(code, 0.0f, [](gdi::Canvas &c) { return float(c.ScaleHeight()); });
}

float prz_getscaletop(int code)
{
    return readPaper(code, 0.0f, [](gdi::Canvas &c) { return float(c.ScaleTop()); });
}

float prz_getscaleleft(int code)
{
    return readPaper(code, 0.0f, [](gdi::Canvas &c) { return float(c.ScaleLeft()); });
}

float prz_getscalewidth(int code)
{
    // Code 5 asks for the preview form's width and is handled before readPaper, which knows only
    // the paper outputs.
    if (code == 5) {
        ui::Form *form = previewform();
        return form ? float(form->ScaleWidth()) : 0;
    }
    return readPaper(code, 0.0f, [](gdi::Canvas &c) { return float(c.ScaleWidth()); });
}

float prz_getfontsize(int code)
{
    return readPaper(code, 0.0f, [](gdi::Canvas &c) {
        // The exact comparison works because shown was itself read from FontSize. If the font has
        // been changed some other way, the page size is worked out from the factor instead: 6
        // points at 0.5 answer 12.
        if (&c == prevpic() && c.FontSize() == previewfont.shown)
            return float(previewfont.asked);
        return float(c.FontSize() / previewshrink(c));
    });
}

float prz_gettextheight(int code, const QString &text)
{
    return readPaper(code, 0.0f, [&](gdi::Canvas &c) { return float(c.TextHeight(text)); });
}

float prz_gettextwidth(int code, const QString &text)
{
    return readPaper(code, 0.0f, [&](gdi::Canvas &c) { return float(c.TextWidth(text)); });
}

// Moves the print position left when the text would pass the right edge. With the scale from 0 to
// 1000, a text 300 wide at 800 would end at 1100, so it starts at 700. A text wider than the scale
// starts at the left edge.
void prz_keepinside(int code, const QString &text)
{
    // Leaving here keeps the getters below from showing the missing-paper message.
    if (code <= 0)
        return;
    const float right = prz_getscaleleft(code) + prz_getscalewidth(code);
    const float width = prz_gettextwidth(code, text);
    if (prz_getcurrentx(code) + width > right)
        prz_currentx(std::max(prz_getscaleleft(code), right - width), 0, 0);
}

float prz_getwidth(int code)
{
    return readPaper(code, 0.0f, [code](gdi::Canvas &c) {
        if (code == 1)
            return float(printer::Printer().Width());
        // The cast holds because for codes 2 and 3 readTarget returns nothing but the preview
        // picture.
        return float(static_cast<ui::PictureBox &>(c).Width());
    });
}

int prz_getscalemode(int code)
{
    return readPaper(code, 0, [](gdi::Canvas &c) { return c.ScaleMode(); });
}

QString prz_getfontname(int code)
{
    return readPaper(code, QStringLiteral("undef"), [](gdi::Canvas &c) { return c.FontName(); });
}

long prz_gethdc(int code)
{
    return readPaper(code, 0L, [](gdi::Canvas &c) { return c.hDC(); });
}

// --- drawing ----------------------------------------------------------------------

void prz_currentx(float value, int relative, int kind)
{
    movePaper(value, relative, kind, true);
}

void prz_currenty(float value, int relative, int kind)
{
    movePaper(value, relative, kind, false);
}

// A step flag other than 0 or 1, or a style that boxOf does not know, draws nothing and leaves
// color untouched.
void prz_line(float x1, float y1, float x2, float y2, int step1, int step2, long &color,
              const QString &style, const QString &)
{
    const bool knownCase = (step1 == 0 || step1 == 1) && (step2 == 0 || step2 == 1);
    const std::optional<gdi::Box> box = internal::boxOf(style);
    if (!knownCase || !box)
        return;
    const std::vector<gdi::Canvas *> targets = paperTargets();
    if (targets.empty())
        return;
    // A colour of -1 stands for the first target's drawing colour. It is written back to the
    // caller's variable and used on every target, so both outputs show the same line colour.
    if (color == -1)
        color = targets.front()->ForeColor();
    for (gdi::Canvas *c : targets)
        c->Line({x1, y1, step1 == 1}, {x2, y2, step2 == 1}, color, *box);
}

void prz_pset(float x, float y, long color)
{
    onPaper([&](gdi::Canvas &c) { c.PSet(x, y, color); });
}

void prz_circle(float x, float y, float radius, long color, float start, float end, float aspect,
                int mode)
{
    if (mode < 0 || mode > 3) {
        internal::invalidparameter(ui::vbInformation);
        return;
    }
    // Modes 1 and 3 take the centre relative to the current position; modes 2 and 3 leave out
    // start, end and aspect, whatever values were passed.
    const bool relative = mode == 1 || mode == 3;
    onPaper([&](gdi::Canvas &c) {
        if (mode <= 1)
            c.Circle(x, y, radius, color, start, end, aspect, relative);
        else
            c.Circle(x, y, radius, color, std::nullopt, std::nullopt, std::nullopt, relative);
    });
}

void prz_print(const QString &text, int mode)
{
    if (mode != 0 && mode != 1)
        return;
    // Mode 0 moves on to a new line after the text; mode 1 leaves the position at its end, so the
    // next print continues there.
    const gdi::PrintEnd end = mode == 0 ? gdi::PrintEnd::NewLine : gdi::PrintEnd::Semicolon;
    onPaper([&](gdi::Canvas &c) { c.Print(text, end); });
}

void prz_holdtexts()
{
    printer::Printer().holdTexts();
}

void prz_releasetexts()
{
    printer::Printer().releaseTexts();
}

void prz_polygons(int n, int code)
{
    if (noPaper(code, false))
        return;
    if (code < 1 || code > 3)
        return;
    // Errors are ignored here: a failed step leaves the next one to run.
    std::vector<long> contexts;
    messages::resumenext([&contexts, code] {
        // prz_gethdc answers code 3 with the preview's context alone, so for both outputs the two
        // contexts are asked for one by one.
        contexts.push_back(prz_gethdc(code == 3 ? 2 : code));
        if (code == 3)
            contexts.push_back(prz_gethdc(1));
    });
    for (long hdc : contexts)
        messages::resumenext([hdc, n] { fillpolygonsprn(n, hdc, drz.surfc1, drz.surfc2); });
}

// Lowers the font point by point until the text fits beside the axis and returns the size reached.
// The smaller font stays set on the paper targets, so a caller who needs the old size must set it
// again.
int prz_fitfont(int code, float x, float left, const QString &text)
{
    if (noPaper(code, false) || code < 0 || code > 3)
        return 0;
    int n = runtime::CInt(prz_getfontsize(code));
    for (;;) {
        gdi::SIZE size;
        gdi::GetTextExtentPoint32(prz_gethdc(code), text, text.size(), &size);
        // Turns screen widths into paper widths. With f = 2, left = 100 and x = 20, the room on
        // the left is (100 - 20) * 2 = 160.
        const float f = prz_getwidth(code) / float(ui::Screen::Width());
        // The room beside a y axis on the right (x range at or below 0), on
        // the left (at or above 0), or crossing 0.
        float room = 0;
        if (plot::frame::pf.plotx2 <= 0)
            room = (links.scrwidth() - left + x) * f;
        else if (plot::frame::pf.plotx1 >= 0)
            room = (left - x) * f;
        else
            room = (links.scrwidth() - left + x) * f;
        if (room >= size.cx)
            return n;
        if (n <= 1)
            return n;
        // The loop ends through n, not only through a fit: keepreadable can hold the preview's
        // font up while n goes on falling. From 5, a text that stays too wide is measured at 5 and
        // 4, then 3 is set and returned unmeasured.
        n = n - 1;
        prz_fontsize(float(n));
        if (n <= 3)
            return n;
    }
}

// Both 0 and -1 stand for an argument the caller left out.
bool isomitted(float value)
{
    return value == 0 || value == -1;
}

void prz_paintpicture(const QString &file, int x1, int y1, int w1, int h1, long x2, long y2,
                      long w2, long h2, long &rop, const QString &)
{
    // The default goes back to the caller through the reference, even when there is no target to
    // draw on.
    if (rop == 0)
        rop = gdi::vbSrcCopy;
    // The targets are looked up first so that the picture file is not loaded for nothing.
    const std::vector<gdi::Canvas *> targets = paperTargets();
    if (targets.empty())
        return;
    const gdi::Picture picture = gdi::LoadPicture(files::mapPath(file));
    using std::nullopt;
    for (gdi::Canvas *c : targets) {
        // The cases run from most arguments omitted to none, and each relies on the ones before
        // having failed. Only omissions at the end count: w1 = 0 with h1 = 200 reaches the third
        // case and is passed as 0. The source corner x2, y2 is used only from that case on.
        if (isomitted(w1) && isomitted(h1) && isomitted(w2) && isomitted(h2))
            c->PaintPicture(picture, x1, y1, nullopt, nullopt, nullopt, nullopt, nullopt, nullopt, rop);
        else if (isomitted(h1) && isomitted(w2) && isomitted(h2))
            c->PaintPicture(picture, x1, y1, w1, nullopt, nullopt, nullopt, nullopt, nullopt, rop);
        else if (isomitted(w2) && isomitted(h2))
            c->PaintPicture(picture, x1, y1, w1, h1, double(x2), double(y2), nullopt, nullopt, rop);
        else if (isomitted(h2))
            c->PaintPicture(picture, x1, y1, w1, h1, double(x2), double(y2), double(w2), nullopt, rop);
        else
            c->PaintPicture(picture, x1, y1, w1, h1, double(x2), double(y2), double(w2), double(h2), rop);
    }
}

void prz_selprinter(const QString &name)
{
    for (const printer::PrinterInfo &info : printer::Printers()) {
        // Only the device's name is put in capitals, so name must already be in capitals to match.
        // The first match wins; without one the printer stays as it is.
        if (info.DeviceName.toUpper() == name) {
            printer::Printer().selectDevice(info.DeviceName);
            return;
        }
    }
}

void prz_colormode(int mode)
{
    if (drz.paperout != 1 && drz.paperout != 3)
        return;
    // Any mode other than the two known ones is set as monochrome.
    printer::Printer().setColorMode(mode == printer::vbPRCMMonochrome || mode == printer::vbPRCMColor
                                        ? mode
                                        : printer::vbPRCMMonochrome);
}

// --- pen and brush records ---------------------------------------------------------

void setpaperpen(int type, long first, long second, int)
{
    // The pen object takes only the type; the two colours are kept apart from it in
    // drz.papercolors.
    drz.paperpen.setcurtype(type);
    drz.papercolors.pen = {first, second};
}

void setpaperbrush(int type, long first, long second, int mode)
{
    // The paper's counterpart of changefillcolor, with its own brush, shown pair and kept pair. It
    // runs outside services::step, so an error goes straight to the caller.
    internal::choosebrush(drz.paperbrush, drz.papercolors.brush, drz.papercolors.keptbrush, type, first, second, mode);
}

int isrecording(int)
{
    return 0;
}

} // namespace surfaces
