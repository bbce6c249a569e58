// The layout engine: fits a form and its controls to the working screen from
// their 1024 x 768 design (mode 0), or to the size the user dragged the form
// to (mode 1), and grows frames, and at initialisation the form, around
// controls that overflow them.
#include "options/layout.h"
#include "shell/registry.h"

#include "dataset/records.h"
#include "dataset/state.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/scaling.h"
#include "platform/ui/screen.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace options {

namespace {

// A frame carries the Tag "frame" and one digit, 1 to 9; its container is
// that digit + 1, container 1 being the form.
constexpr int ContainerCount = 10;

struct Container {
    int left = 0, top = 0, right = 0, bottom = 0;
    ui::Control *frame = nullptr;
};

// Timers, image lists, common dialogs and menu items have no size: they are
// kept out of every pass by their kind.
bool hasnosize(const ui::Control &control)
{
    switch (control.kind()) {
    case ui::Kind::Timer:
    case ui::Kind::ImageList:
    case ui::Kind::CommonDialog:
    case ui::Kind::Menu:
        return true;
    default:
        return false;
    }
}

// Rounded to the nearest twip, halves to even. Container edges are 32-bit so
// that the edges of a form on a screen beyond 32767 twips do not overflow.
int roundtwips(double value)
{
    return int(std::nearbyint(value));
}

// The digit that ends a frame Tag ("frame3" 3), 0 when there is none.
int tagdigit(const QString &tag)
{
    if (tag.isEmpty() || !tag.back().isDigit())
        return 0;
    return tag.back().digitValue();
}

// The form's client area in twips. The drawing-surface layer answers for a
// form registered under its surface code, in that form's scale units; the
// engine needs twips of the very form it lays out, so it asks that layer
// only when both hold, and otherwise reads the form's client area.
double innerwidth(ui::Form &form, int s)
{
    if (surfaces::registeredForm(s) == &form && form.ScaleMode() == gdi::vbTwips)
        return surfaces::drz_getscalewidth(s, 0);
    return form.innerWidth();
}

double innerheight(ui::Form &form, int s)
{
    if (surfaces::registeredForm(s) == &form && form.ScaleMode() == gdi::vbTwips)
        return surfaces::drz_getscaleheight(s, 0);
    return form.innerHeight();
}

// Resizes the form and places its client area at once, so that the inner
// size read next is that of the new size even before the form is shown.
void setformsize(ui::Form &form, double width, double height)
{
    form.setWidth(width);
    form.setHeight(height);
    form.relayout();
}

// The text factor: small screens get 1.2 so that texts stay readable.
float textfactor()
{
    return shell::shell.scrwidth < 800 || shell::shell.scrheight < 600 ? 1.2f : 1.0f;
}

// The damping of a repaint layout: a form made larger scales its controls a
// little less, one made smaller a little less small.
float damped(float ratio, float shrink, float grow)
{
    if (ratio > 1)
        return ratio * shrink;
    if (ratio < 1)
        return ratio * grow;
    return ratio;
}

struct Factors {
    float x = 0, y = 0;
};

Factors repaintfactors(ui::Form &form, int n)
{
    Factors factors;
    const int state = form.WindowState();
    if (state != ui::vbMinimized && lay.fdimx[n][1] > 0 && lay.fdimy[n][1] > 0) {
        factors.x = damped(float(form.Width()) / lay.fdimx[n][1], 0.99f, 1.01f);
        factors.y = damped(float(form.Height()) / lay.fdimy[n][1], 0.975f, 1.025f);
    }
    getformsize(n, form);
    return factors;
}

// Mode 0: the form scaled by the working screen over 1024 x 768, centred on
// the real screen.
void scaleform(ui::Form &form, int n, float f)
{
    const float width = float(form.Width()) * float(shell::shell.scrwidth) * f / 1024.0f;
    const float height = float(form.Height()) * float(shell::shell.scrheight) * f / 768.0f;
    setformsize(form, width, height);
    form.setLeft(runtime::CLng((ui::Screen::Width() - width) / 2));
    form.setTop(runtime::CLng((ui::Screen::Height() - height) / 2));
    getformsize(n, form);
}

void scalecontrols(ui::Form &form, int mode, float f, Factors repaint)
{
    const float wf = f * float(shell::shell.scrwidth) / 1024.0f;
    const float hf = f * float(shell::shell.scrheight) / 768.0f;
    const QString word = QStringLiteral("fitform");
    for (ui::Control *control : form.Controls()) {
        if (hasnosize(*control))
            continue;
        try {
            if (mode == 0) {
                scalectlwidth(*control, wf, word);
                scalectlheight(*control, hf, word);
                scalectltop(*control, hf, word);
                scalectlleft(*control, wf, word);
                continue;
            }
            if (repaint.x > 0) {
                scalectlwidth(*control, repaint.x, word);
                scalectlleft(*control, repaint.x, word);
            }
            if (repaint.y > 0) {
                scalectlheight(*control, repaint.y, word);
                scalectltop(*control, repaint.y, word);
            }
        } catch (const runtime::vberror &) {
            // A control that refuses a size is given up; the others go on.
        }
    }
}

// Registers each frame in the container of its Tag digit; returns the
// highest container number in use (1 when the form has no frame).
int registerframes(ui::Form &form, std::array<Container, ContainerCount + 1> &boxes)
{
    int last = 1;
    for (ui::Control *control : form.Controls()) {
        if (control->kind() != ui::Kind::Frame)
            continue;
        if (control->Tag().isEmpty()) {
            ui::MsgBox(QStringLiteral("Un cadre n'a pas de tag"), ui::vbOKOnly + ui::vbCritical,
                       QStringLiteral("Avertissement de deboggage"));
            continue;
        }
        const int d = tagdigit(control->Tag());
        if (d == 0)
            continue;
        Container &box = boxes[d + 1];
        box.left = roundtwips(control->Left());
        box.top = roundtwips(control->Top());
        box.right = roundtwips(control->Left() + control->Width());
        box.bottom = roundtwips(control->Top() + control->Height());
        box.frame = control;
        last = std::max(last, d + 1);
    }
    return last;
}

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The control's rectangle in the form's client coordinates: a control tagged
// with a frame's Tag is offset by that frame's place.
Rect clientrect(const ui::Control &control, const std::array<Container, ContainerCount + 1> &boxes,
                int last)
{
    int offtop = 0, offleft = 0;
    if (control.kind() != ui::Kind::Frame) {
        for (int m = 1; m < last; ++m) {
            const ui::Control *frame = boxes[m + 1].frame;
            if (frame && control.Tag() == QStringLiteral("frame") + QString::number(m)) {
                offtop = roundtwips(frame->Top());
                offleft = roundtwips(frame->Left());
                break;
            }
        }
    }
    Rect rect;
    rect.top = roundtwips(offtop + control.Top());
    rect.bottom = roundtwips(rect.top + control.Height());
    rect.left = roundtwips(offleft + control.Left());
    rect.right = roundtwips(rect.left + control.Width());
    return rect;
}

bool cornerinside(const Rect &rect, const Container &box)
{
    return box.left < rect.left && rect.left < box.right && box.top < rect.top
        && rect.top < box.bottom;
}

// Grows the frame of container m around the control, a tenth more across and
// a twentieth more downwards than it needs.
void growframe(Container &box, const Rect &rect)
{
    ui::Control &frame = *box.frame;
    for (int round = 0; round < 3 && rect.right > box.right; ++round) {
        const double left = frame.Left();
        frame.setWidth(roundtwips((rect.right - left) * 0.1 + rect.right - left));
        box.right = roundtwips(left + frame.Width());
    }
    for (int round = 0; round < 3 && rect.bottom > box.bottom; ++round) {
        const double top = frame.Top();
        frame.setHeight(roundtwips((rect.bottom - top) * 0.05 + rect.bottom - top));
        box.bottom = roundtwips(top + frame.Height());
    }
}

// Runs the frame tests of one control; true when the last frame tested
// counted the control as outside.
bool fittoframes(const ui::Control &control, const Rect &rect,
                 std::array<Container, ContainerCount + 1> &boxes, int last)
{
    bool outside = true;
    for (int m = 2; m <= last; ++m) {
        if (!cornerinside(rect, boxes[m])) {
            outside = true;
            continue;
        }
        outside = false;
        if (control.Tag().isEmpty())
            break;
        if (tagdigit(control.Tag()) != m - 1 || !boxes[m].frame)
            continue;
        growframe(boxes[m], rect);
        break;
    }
    return outside;
}

// Grows the form around a control outside every frame, re-centring it. The
// control's screen rectangle counts the title and menu bars above it, so it
// keeps a bottom margin as high as them.
void growform(ui::Form &form, int s, const ui::Control &control, int nonclient, Container &box)
{
    const int top = roundtwips(nonclient + form.Top() + control.Top());
    const int bottom = roundtwips(top + control.Height());
    const int left = roundtwips(form.Left() + control.Left());
    const int right = roundtwips(left + control.Width());
    for (int round = 0; round < 3 && right > box.right; ++round) {
        const double formleft = form.Left();
        setformsize(form, roundtwips((right - formleft) * 0.1 + right - formleft), form.Height());
        form.setLeft(roundtwips((ui::Screen::Width() - form.Width()) / 2));
        box.right = roundtwips(form.Left() + innerwidth(form, s));
    }
    for (int round = 0; round < 3 && bottom > box.bottom; ++round) {
        const double formtop = form.Top();
        setformsize(form, form.Width(), roundtwips((bottom - formtop) * 0.05 + bottom - formtop));
        form.setTop(roundtwips((ui::Screen::Height() - form.Height()) / 2));
        box.bottom = roundtwips(form.Top() + innerheight(form, s));
    }
}

void fitcontrols(ui::Form &form, int s, bool formgrows, int nonclient,
                 std::array<Container, ContainerCount + 1> &boxes, int last)
{
    for (ui::Control *control : form.Controls()) {
        if (hasnosize(*control))
            continue;
        try {
            const Rect rect = clientrect(*control, boxes, last);
            if (last < 2)
                continue;
            const bool outside = fittoframes(*control, rect, boxes, last);
            if (outside && formgrows)
                growform(form, s, *control, nonclient, boxes[1]);
        } catch (const runtime::vberror &) {
            // A control that cannot be measured or grown around is given up.
        }
    }
}

// A repaint layout ends with layoutstate 2 on every path, so that a failed
// layout does not block the next one.
struct RepaintDone {
    int mode;
    ~RepaintDone()
    {
        if (mode == 1)
            lay.layoutstate = 2;
    }
};

} // namespace

void resetgeom(ui::Form &form, int n)
{
    // A form whose reference size was emptied by a later inifdim of another
    // form keeps its present size rather than shrinking to nothing.
    if (lay.fdimx[n][0] > 0 && lay.fdimy[n][0] > 0)
        setformsize(form, lay.fdimx[n][0], lay.fdimy[n][0]);
    const auto &controls = form.Controls();
    const int count = std::min<int>(int(controls.size()), LastControl + 1);
    const bool saving = lay.ctlsaved[n] == 0;
    if (saving)
        lay.ctlcount[n] = std::int16_t(count);
    const int known = std::min<int>(count, lay.ctlcount[n]);
    for (int i = 0; i < known; ++i) {
        ui::Control &control = *controls[i];
        if (control.kind() == ui::Kind::Menu)
            continue;
        const bool sized = !hasnosize(control);
        if (saving) {
            if (sized) {
                lay.ctlwidths[n][i] = float(control.Width());
                lay.ctlheights[n][i] = float(control.Height());
            }
            lay.ctllefts[n][i] = float(control.Left());
            lay.ctltops[n][i] = float(control.Top());
            continue;
        }
        if (sized) {
            control.setWidth(lay.ctlwidths[n][i]);
            control.setHeight(lay.ctlheights[n][i]);
        }
        control.setLeft(lay.ctllefts[n][i]);
        control.setTop(lay.ctltops[n][i]);
    }
    lay.ctlsaved[n] = 1;
}

void fitform(ui::Form &form, int mode)
{
    if (shell::shell.dlgbusy == QLatin1String("o"))
        return;
    if (mode == 1)
        lay.layoutstate = 1;
    const RepaintDone done{mode};
    int n = 0;
    try {
        n = numsuffix(form.Name());
    } catch (const runtime::vberror &) {
        return;
    }
    if (n < 0 || n > LastForm)
        return;
    const int s = surfacecode(n);
    // A form that is closing itself keeps its size and its controls theirs:
    // without the design geometry given back, scaling them again would
    // compound.
    const bool kept = shell::forms.keepform[n] != 0;
    const float f = textfactor();
    Factors repaint;
    if (mode == 0 && !kept) {
        resetgeom(form, n);
        scaleform(form, n, f);
    } else if (mode != 0) {
        repaint = repaintfactors(form, n);
    }

    std::array<Container, ContainerCount + 1> boxes{};
    boxes[1] = {roundtwips(form.Left()), roundtwips(form.Top()),
                roundtwips(form.Left() + innerwidth(form, s)),
                roundtwips(form.Top() + innerheight(form, s)), nullptr};
    const int nonclient = roundtwips(form.Height() - innerheight(form, s));

    if (mode != 0 || !kept)
        scalecontrols(form, mode, f, repaint);
    if (mode == 0 && !kept)
        scaleparts(form);
    const int last = registerframes(form, boxes);
    fitcontrols(form, s, mode == 0 && !kept, nonclient, boxes, last);
}

// The smaller of the screen's two ratios to the design, so that a text
// still fits the control that holds it. A form on a screen smaller than the
// design keeps its texts' size: a caption that does not fit its control is
// drawn smaller there.
void scaleparts(ui::Form &form)
{
    ui::setPartScale(form, std::max(1.0, textfactor() * shell::designratio()));
}

} // namespace options
