// The surface codes, their checks and bindings, and the property family of
// the window side.
#include "surfaces/window.h"

#include "surfaces/internal.h"
#include "messages/errors.h"
#include "surfaces/services.h"
#include "surfaces/surfaces.h"

#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "plot/curves/state.h"
#include "platform/runtime/convert.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "shell/state.h"

#include <cmath>

namespace surfaces {

// The plain pointer is handed out only while alive, taken from the picture's widget in
// bindPicture, still tests true. Callers therefore see null for a picture that has gone, which
// aselobj takes as a reason to bind again.
ui::PictureBox *BoundPicture::get() const
{
    return alive ? picture : nullptr;
}

namespace {

// The two codes that share the curplotpic slot; every other code uses curpic. They are also the
// codes whose scale width and height the nested frame follows.
bool isPlotPictureCode(int code)
{
    return code == 11 || code == 191;
}

// Message 1160: Yes accepts the target (the object bound before stays in use),
// No or Cancel refuses it.
bool failureAccepted()
{
    return services::msgask(messages::msgtext(1160), ui::vbYesNoCancel + ui::vbCritical,
                         QStringLiteral("information")) == ui::vbYes;
}

// An unknown code: the object-error warning, then the operation is cancelled.
int unknownObject()
{
    // The 0 at the end is the failure value that selecttarget tests for; bindpic and bindform pass
    // it on and give 1 when they bound something.
    services::objerror();
    messages::markcancelled();
    messages::abortop();
    return 0;
}

// A null picture raises ObjectNotSet before the slot is written, so the slot keeps its earlier
// binding.
void bindPicture(BoundPicture &slot, ui::PictureBox *picture)
{
    if (!picture)
        runtime::raise(runtime::err::ObjectNotSet);
    slot.picture = picture;
    slot.alive = picture->widget();
}

// Looks up what was bound last and binds nothing itself. Codes 11 and 191 give the same picture
// here, so a caller that needs its own target goes through aselobj first.
ui::PictureBox *boundPicture(int code)
{
    return isPlotPictureCode(code) ? drz.curplotpic.get() : drz.curpic.get();
}

// The codes bindpic can bind. aselobj uses the same list to tell an unknown code that the user has
// already accepted, which has no picture of its own to bind again.
bool isPictureCode(int code)
{
    switch (code) {
    case 11: case 31: case 41: case 42: case 43: case 51: case 61:
    case 101: case 102: case 103: case 111: case 191: case 591:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace internal {

// An empty style is a valid "no box", while an unknown one gives nullopt, so callers can tell the
// two apart. The comparison is case-sensitive: "bf" is unknown.
std::optional<gdi::Box> boxOf(const QString &style)
{
    if (style.isEmpty())
        return gdi::Box::None;
    if (style == u"B")
        return gdi::Box::B;
    if (style == u"BF")
        return gdi::Box::BF;
    return std::nullopt;
}

// Null means that the user refused the target, or that no picture is bound. After an accepted
// failure this is the picture bound before, not one belonging to code.
ui::PictureBox *picture(int code, int index)
{
    if (aselobj(code, index) == 2)
        return nullptr;
    return boundPicture(code);
}

// Narrower than the list in bindform, which also takes 11, 191 and 130. Those three go to the
// picture side in formOrPicture.
bool isFormCode(int code)
{
    return (code >= 1 && code <= 10) || code == 19 || code == 59 || code == 110 || code == 120;
}

// Selects the target and fills either form or picture, never both; surface points to the same
// object for callers that need only what the two share. Code 19 goes through bselobj and 191
// through aselobj. A refused target leaves all three null, so callers test the member they use.
Target formOrPicture(int code, int index)
{
    Target target;
    if (isFormCode(code)) {
        if (bselobj(code, index) == 2)
            return target;
        target.form = drz.curform.data();
        target.surface = target.form;
        return target;
    }
    target.picture = picture(code, index);
    target.surface = target.picture;
    return target;
}

void invalidparameter(int style)
{
    services::msgbox(0, messages::msgtext(1162), style, QStringLiteral("information"));
}

void invalidobject(int style)
{
    services::msgbox(0, messages::msgtext(1161), style, QStringLiteral("information"));
}

// Mode 1 swaps in a new brush and mode -1 brings the kept one back; any other mode only records
// the pair in shown. A type outside 0 to 3 leaves the brush type as it is.
void choosebrush(graphobj &brush, colorpair &shown, colorpair &kept, int type, long first, long second, int mode)
{
    if (type >= 0 && type <= 3)
        brush.setcurtype(type);
    shown = {first, second};
    if (mode == 1) {
        // The old brush must be read before the new one is set. With brush {0, 5} and a call for
        // {0, 9}, kept becomes {0, 5}, and a later mode -1 returns to it. There is one kept pair,
        // so a second mode 1 replaces it.
        kept = brush.getbrush();
        brush.setbrush({first, second});
    } else if (mode == -1) {
        brush.setbrush(kept);
    }
}

// Moves value by a margin when kind is own or own + 1. With own = 1, kind 2 adds
// margins[2][column]; kind 3 warns and gives value unmoved; kind 7 warns and gives 0. Kind 0 asks
// for no move and no warning.
float marginmove(float value, int kind, int column, int own)
{
    if (kind == 0)
        return value;
    if (kind == own || kind == own + 1)
        return value + drz.margins[kind][column];
    invalidparameter(ui::vbInformation);
    return kind >= 1 && kind <= 4 ? value : 0;
}

void nopaper()
{
    services::msgbox(0, messages::msgtext(1501), ui::vbCritical, messages::msgtext(98));
}

} // namespace internal

using internal::formOrPicture;
using internal::picture;

int bindpic(int code, int index)
{
    // Code 191 alone has a picture for each index, so index must be a valid subscript of wininit
    // here. An entry other than "o" sends the picture through drz_load, once it is bound.
    if (code == 191) {
        bindPicture(drz.curplotpic, pictureOf(191, index));
        if (plot::curves::cv.wininit[index] != QLatin1String("o"))
            drz_load(191, index);
        return 1;
    }
    if (!isPictureCode(code))
        return unknownObject();
    bindPicture(code == 11 ? drz.curplotpic : drz.curpic, pictureOf(code));
    return 1;
}

int bindform(int code, int index)
{
    // Codes 11 and 191 are picture codes too, but here they bind the form that formOf gives for
    // them.
    const bool known = (code >= 1 && code <= 11) || code == 19 || code == 191 || code == 59
                       || code == 110 || code == 120 || code == 130;
    if (!known)
        return unknownObject();
    ui::Form *form = formOf(code, index);
    // Raised before curform is assigned, so the form bound earlier stays current.
    if (!form)
        runtime::raise(runtime::err::ObjectNotSet);
    drz.curform = form;
    return 1;
}

namespace {

// A new target selected: code and index into their slots of the selection,
// then bound by bind; a failed binding the user does not accept puts the
// old selection back and gives 2.
int selecttarget(int &codeslot, int &indexslot, int code, int index, int (*bind)(int, int))
{
    // The slots already hold the new target while bind runs, hence the saved copies. From code 31,
    // an unknown code 999 that is refused puts 31 back and gives 2; accepted, 999 stays in the
    // slot and the result is 0, the same as for a successful binding.
    const int oldCode = codeslot;
    const int oldIndex = indexslot;
    codeslot = code;
    indexslot = index;
    if (bind(code, index) == 0 && !failureAccepted()) {
        codeslot = oldCode;
        indexslot = oldIndex;
        return 2;
    }
    return 0;
}

} // namespace

int aselobj(int code, int index)
{
    // Noted on every call, also when the selection below turns out to be unchanged.
    plot::curves::cv.plotsurface = code;
    DispSel &sel = drz.dispsel;
    // The index counts for code 191 alone: going from index 1 to 2 with code 31 is the same target
    // and binds nothing.
    const bool sameTarget = code == sel.piccode && (code != 191 || index == sel.picindex);
    // A picture whose form was destroyed since is bound afresh.
    if (sameTarget && (boundPicture(code) || !isPictureCode(code)))
        return 0;
    return selecttarget(sel.piccode, sel.picindex, code, index, bindpic);
}

int bselobj(int code, int index)
{
    plot::curves::cv.plotsurface = code;
    DispSel &sel = drz.dispsel;
    // Codes 19 and 191 have a form for each index; for the others a changed index alone does not
    // bind again.
    const bool indexed = code == 19 || code == 191;
    const bool sameTarget = code == sel.formcode && (!indexed || index == sel.formindex);
    // A null curform forces a new binding even when code and index are the same.
    if (sameTarget && drz.curform)
        return 0;
    return selecttarget(sel.formcode, sel.formindex, code, index, bindform);
}

// The cases listed first are mostly those the rounding at the end would get wrong: 59 would give 6
// instead of 5, and 19 would give 2 instead of 1.
int drz_formno(int code)
{
    switch (code) {
    case 1: case 11: case 19: case 191: return 1;
    case 41: case 42: case 43: return 4;
    case 59: return 5;
    case 110: return 11;
    case 120: return 12;
    case 130: return 13;
    default: break;
    }
    if ((code >= 2 && code <= 10) || code == 12 || code == 13)
        return code;
    // The last digit of a picture code drops out: 31 gives 3.1 and so 3, 111 gives 11.1 and so 11.
    return runtime::CInt(code / 10.0);
}

// --- the property family ------------------------------------------------------------

void drz_fontname(int code, int index, const QString &name)
{
    // The font, width and colour setters take picture codes only; a form code such as 1 is unknown
    // to bindpic and brings up the object warning. With a refused target they change nothing, and
    // the matching getters give 0 or an empty name.
    if (ui::PictureBox *p = picture(code, index))
        p->setFontName(name);
}

void drz_fontbold(int code, int index, int flag)
{
    if (ui::PictureBox *p = picture(code, index))
        p->setFontBold(flag != 0);
}

void drz_fontitalic(int code, int index, int flag)
{
    if (ui::PictureBox *p = picture(code, index))
        p->setFontItalic(flag != 0);
}

void drz_fontunderline(int code, int index, int flag)
{
    if (ui::PictureBox *p = picture(code, index))
        p->setFontUnderline(flag != 0);
}

void drz_fontsize(int code, int index, float size)
{
    if (ui::PictureBox *p = picture(code, index))
        p->setFontSize(size);
}

float drz_getfontsize(int code, int index)
{
    ui::PictureBox *p = picture(code, index);
    return p ? float(p->FontSize()) : 0;
}

int drz_getfontbold(int code, int index)
{
    ui::PictureBox *p = picture(code, index);
    // True is given as -1, and both false and no picture as 0. The setters take any nonzero flag
    // as true, so this result can be passed back to them.
    return p && p->FontBold() ? -1 : 0;
}

int drz_getfontitalic(int code, int index)
{
    ui::PictureBox *p = picture(code, index);
    return p && p->FontItalic() ? -1 : 0;
}

QString drz_getfontname(int code, int index)
{
    ui::PictureBox *p = picture(code, index);
    return p ? p->FontName() : QString();
}

void drz_drawwidth(int code, int index, int width)
{
    if (ui::PictureBox *p = picture(code, index))
        p->setDrawWidth(width);
}

void drz_forecolor(int code, int index, long color)
{
    if (ui::PictureBox *p = picture(code, index))
        p->setForeColor(color);
}

void drz_backcolor(int code, int index, long color)
{
    if (ui::PictureBox *p = picture(code, index))
        p->setBackColor(color);
}

void drz_fillcolor(int code, int index, colorpair pair)
{
    // The surface takes the second colour of the pair; the first is not used here, and
    // drz_getfillcolor gives 0 in its place.
    services::step([&] {
        if (ui::PictureBox *p = picture(code, index))
            p->setFillColor(pair.second);
    });
}

void drz_fillstyle(int code, int index, int style, int)
{
    services::step([&] {
        // The target is checked before the style, so a refused target returns without raising even
        // when the style is out of range.
        ui::PictureBox *p = picture(code, index);
        if (!p)
            return;
        // The platform refuses a FillStyle outside its eight values.
        if (style < 0 || style > 7)
            runtime::raise(runtime::err::InvalidPropertyValue);
        p->setFillStyle(style);
    });
}

long drz_gethdc(int code, int index)
{
    ui::PictureBox *p = picture(code, index);
    return p ? p->hDC() : 0;
}

// Uses the slot directly, with no selection and no warning. Any code but 11 and 191 refreshes
// curpic, whatever picture that is at the time.
void drz_refresh(int code, int)
{
    // The callers refresh right after drawing on the same surface.
    if (ui::PictureBox *p = boundPicture(code))
        p->Refresh();
}

void drz_scalemode(int code, int index, int mode)
{
    if (gdi::Surface *s = formOrPicture(code, index).surface)
        s->setScaleMode(mode);
    // Recorded even when there was no surface to set.
    drz.curscalemode = mode;
}

void drz_scaleleft(int code, int index, float value)
{
    if (gdi::Surface *s = formOrPicture(code, index).surface)
        s->setScaleLeft(value);
}

void drz_scaletop(int code, int index, float value)
{
    if (gdi::Surface *s = formOrPicture(code, index).surface)
        s->setScaleTop(value);
}

namespace {

// Sets a surface's scale width or height through setscale; the nested frame
// of a plot picture follows it through setnested.
void setscaleextent(int code, int index, float value, void (gdi::Surface::*setscale)(double),
                    void (nestimg::*setnested)(int, int, float))
{
    // Without a surface the nested frame is left alone as well, so the two extents change together
    // or not at all.
    gdi::Surface *s = formOrPicture(code, index).surface;
    if (!s)
        return;
    (s->*setscale)(value);
    if (isPlotPictureCode(code) && drz.nest)
        ((*drz.nest).*setnested)(code, index, value);
}

} // namespace

void drz_scalewidth(int code, int index, float value)
{
    setscaleextent(code, index, value, &gdi::Surface::setScaleWidth, &nestimg::sethscalewidth);
}

void drz_scaleheight(int code, int index, float value)
{
    setscaleextent(code, index, value, &gdi::Surface::setScaleHeight, &nestimg::sethscaleheight);
}

int drz_getscalemode(int code, int index)
{
    gdi::Surface *s = formOrPicture(code, index).surface;
    return s ? s->ScaleMode() : 0;
}

float drz_getscaleleft(int code, int index)
{
    gdi::Surface *s = formOrPicture(code, index).surface;
    return s ? float(s->ScaleLeft()) : 0;
}

float drz_getscaletop(int code, int index)
{
    gdi::Surface *s = formOrPicture(code, index).surface;
    return s ? float(s->ScaleTop()) : 0;
}

namespace {

// A scale width or height of a surface (0 without one), as scale gives it;
// the nested frame of a plot picture that has none yet takes it.
float scaleextent(int code, int index, double (gdi::Surface::*scale)() const,
                  float (nestimg::*nested)(int, int) const, void (nestimg::*setnested)(int, int, float))
{
    gdi::Surface *s = formOrPicture(code, index).surface;
    if (!s)
        return 0;
    const float extent = float((s->*scale)());
    // Reading can write here: a nested extent of 0 counts as not set. With a surface width of 800,
    // a nested width of 0 becomes 800, while one of 500 stays; the caller gets 800 either way.
    if (isPlotPictureCode(code) && drz.nest && ((*drz.nest).*nested)(code, index) == 0)
        ((*drz.nest).*setnested)(code, index, extent);
    return extent;
}

} // namespace

float drz_getscalewidth(int code, int index)
{
    return scaleextent(code, index, &gdi::Surface::ScaleWidth, &nestimg::hscalewidth, &nestimg::sethscalewidth);
}

float drz_getscaleheight(int code, int index)
{
    return scaleextent(code, index, &gdi::Surface::ScaleHeight, &nestimg::hscaleheight, &nestimg::sethscaleheight);
}

void drz_scale(int code, int index, int userflag, float x1, float y1, float x2, float y2)
{
    gdi::Surface *s = formOrPicture(code, index).surface;
    if (!s)
        return;
    // The four coordinates count only when userflag is 1; otherwise Scale() is called without them
    // and they are ignored.
    if (userflag == 1)
        s->Scale(x1, y1, x2, y2);
    else
        s->Scale();
}

void drz_autoredraw(int code, int index, int flag)
{
    if (gdi::Surface *s = formOrPicture(code, index).surface)
        s->setAutoRedraw(flag != 0);
    // Like curscalemode, this follows the request and not the surface, so it changes even for a
    // refused target.
    drz.lastautoredraw = flag != 0 ? -1 : 0;
}

int drz_getautoredraw(int code, int index)
{
    gdi::Surface *s = formOrPicture(code, index).surface;
    return s && s->AutoRedraw() ? -1 : 0;
}

void drz_mousepointer(int code, int index, int pointer)
{
    // Code 0 stands for the whole screen. It has to be caught before formOrPicture, which knows no
    // such code and would warn.
    if (code == 0) {
        ui::Screen::setMousePointer(pointer);
        return;
    }
    const internal::Target t = formOrPicture(code, index);
    if (t.form)
        t.form->setMousePointer(pointer);
    else if (t.picture)
        t.picture->setMousePointer(pointer);
}

int drz_getmousepointer(int code, int index)
{
    if (code == 0)
        return ui::Screen::MousePointer();
    const internal::Target t = formOrPicture(code, index);
    if (t.form)
        return t.form->MousePointer();
    return t.picture ? t.picture->MousePointer() : 0;
}

long drz_getforecolor(int code, int index)
{
    // Code 0 gives a plain 0 without selecting a target, so no warning comes up; the fill getters
    // do the same.
    if (code == 0)
        return 0;
    gdi::Surface *s = formOrPicture(code, index).surface;
    return s ? s->ForeColor() : 0;
}

colorpair drz_getfillcolor(int code, int index)
{
    if (code == 0)
        return {};
    gdi::Surface *s = formOrPicture(code, index).surface;
    return s ? colorpair{0, s->FillColor()} : colorpair{};
}

int drz_getfillstyle(int code, int index)
{
    if (code == 0)
        return 0;
    gdi::Surface *s = formOrPicture(code, index).surface;
    return s ? s->FillStyle() : 0;
}

// Only forms have a border height here; pictures give 0. With Height 6000, ScaleHeight 5600 and
// twipsy 15, the difference is 400: "p" or "tp" gives about 26.67, "t" or "pt" gives 6000, and any
// other unit gives 400.
float drz_borderheight(int code, int index, const QString &unit)
{
    const internal::Target t = formOrPicture(code, index);
    if (!t.form)
        return 0;
    const double height = t.form->Height() - t.form->ScaleHeight();
    if (unit == u"p" || unit == u"tp")
        return float(height / shell::shell.twipsy);
    if (unit == u"t" || unit == u"pt")
        return float(height * shell::shell.twipsy);
    return float(height);
}

// Unlike drz_borderheight, only "t" converts; "p", "tp" and "pt" give the height unchanged. A form
// gives its ScaleHeight, a picture its full Height.
float drz_innerheight(int code, int index, const QString &unit)
{
    const internal::Target t = formOrPicture(code, index);
    double height = 0;
    if (t.form)
        height = t.form->ScaleHeight();
    else if (t.picture)
        height = t.picture->Height();
    return float(unit == u"t" ? height * shell::shell.twipsy : height);
}

int drz_charfactor()
{
    return 0;
}

} // namespace surfaces
