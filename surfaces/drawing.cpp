// Lines, points, circles and pictures on the window side.
#include "surfaces/drawing.h"

#include "surfaces/internal.h"
#include "surfaces/surfaces.h"

#include "platform/files/paths.h"
#include "platform/gdi/picture.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <optional>

namespace surfaces {

// A step of 1 makes that end an offset instead of a position. The record of the text position
// follows the line's end even when boxOf does not know the style and nothing is drawn.
void drz_line(int code, int index, float x1, float y1, float x2, float y2, int step1, int step2,
              long color, const QString &style)
{
    ui::PictureBox *p = internal::picture(code, index);
    if (!p)
        return;
    const bool knownCase = (step1 == 0 || step1 == 1) && (step2 == 0 || step2 == 1);
    if (!knownCase)
        return;
    const std::optional<gdi::Box> box = internal::boxOf(style);
    if (step1 == 0 && step2 == 0) {
        if (box)
            p->Line({x1, y1, false}, {x2, y2, false}, color, *box);
        settextpos(code, index, x2, y2, 3);
    } else if (step1 == 1 && step2 == 0) {
        // From the current point itself (x1, y1 unused), unlike the paper twin.
        if (box)
            p->LineTo({x2, y2, true}, color, *box);
        addtextpos(code, index, 1, x2);
        addtextpos(code, index, 2, y2);
    } else if (step1 == 0) {
        if (box)
            p->Line({x1, y1, false}, {x2, y2, true}, color, *box);
        // The second end counts from the first: (10, 20) with an offset of (5, -3) leaves the
        // record at (15, 17).
        settextpos(code, index, x1, y1, 3);
        addtextpos(code, index, 1, x2);
        addtextpos(code, index, 2, y2);
    } else {
        if (box)
            p->Line({x1, y1, true}, {x2, y2, true}, color, *box);
        // Both offsets add up, as the second starts where the first ends: (2, 3) then (4, 1) moves
        // the record by (6, 4).
        addtextpos(code, index, 1, x1 + x2);
        addtextpos(code, index, 2, y1 + y2);
    }
}

// The two unnamed parameters have no effect, and the tracked text position stays as it was, unlike
// after drz_line.
void drz_pset(int code, int index, float x, float y, int, int, long color)
{
    if (ui::PictureBox *p = internal::picture(code, index))
        p->PSet(x, y, color);
}

void drz_circle(int code, int index, float x, float y, float radius, long color, float start,
                float end, float aspect, int mode)
{
    if (aspect == 0)
        aspect = 1;
    ui::PictureBox *p = internal::picture(code, index);
    if (!p)
        return;
    // Modes 0 and 1 pass the arc's start, end and aspect; 2 and 3 leave them out, so those
    // arguments are then ignored. The odd modes set the last flag of Circle.
    switch (mode) {
    case 0:
    case 1:
        p->Circle(x, y, radius, color, start, end, aspect, mode == 1);
        break;
    case 2:
    case 3:
        p->Circle(x, y, radius, color, std::nullopt, std::nullopt, std::nullopt, mode == 3);
        break;
    default:
        internal::invalidparameter(ui::vbInformation);
        break;
    }
}

// A missing picture gives 0, which is also the value of black.
long drz_point(int code, int index, float x, float y)
{
    ui::PictureBox *p = internal::picture(code, index);
    return p ? p->Point(x, y) : 0;
}

void drz_paintpicture(int code, int index, const QString &file, int x1, int y1, int w1, int h1,
                      long x2, long y2, long w2, long h2, long &rop, const QString &which)
{
    ui::PictureBox *p = internal::picture(code, index);
    if (!p)
        return;
    // rop is a reference, so the caller gets the replaced value back, even when which is then
    // refused.
    if (rop == 0)
        rop = gdi::vbSrcCopy;
    using std::nullopt;
    // Checked before the load, so an unknown word reads no file. The word picks which source
    // arguments are passed: c1 all four, c2 none, c3 the vertical pair, c4 the horizontal pair.
    const bool known = which == u"c1" || which == u"c2" || which == u"c3" || which == u"c4";
    if (!known)
        return;
    const gdi::Picture picture = gdi::LoadPicture(files::mapPath(file));
    if (which == u"c1")
        p->PaintPicture(picture, x1, y1, w1, h1, double(x2), double(y2), double(w2), double(h2), rop);
    else if (which == u"c2")
        p->PaintPicture(picture, x1, y1, w1, h1, nullopt, nullopt, nullopt, nullopt, rop);
    else if (which == u"c3")
        p->PaintPicture(picture, x1, y1, w1, h1, nullopt, double(y2), nullopt, double(h2), rop);
    else
        p->PaintPicture(picture, x1, y1, w1, h1, double(x2), nullopt, double(w2), nullopt, rop);
}

} // namespace surfaces
