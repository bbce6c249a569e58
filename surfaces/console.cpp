// The text console and the tracked text positions: every print, clear, move
// and line of the window side keeps its own record of where the next text
// goes on the picture, in the picture's scale unit.
#include "surfaces/console.h"
#include "surfaces/textcursor.h"

#include "surfaces/internal.h"
#include "surfaces/surfaces.h"

#include "platform/gdi/dc.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"

#include <cmath>

namespace surfaces {

namespace {

// The cell of a picture code in the tables, nullptr when it has none.
runtime::Array<float, 0, 4> *cellOf(int code, int index)
{
    // The tens pick the row and the last digit the column: 42 is textpos[4][2], 103 is
    // textpos[10][3]. Codes 191 and 192 take their row from the window index instead. The same
    // codes are listed in aselind, and the two lists must stay alike.
    switch (code) {
    case 11: case 12: case 31: case 41: case 42: case 43: case 51: case 61:
    case 101: case 102: case 103: case 111:
        return &drz.textpos[code / 10][code % 10];
    case 191:
    case 192:
        return &drz.wintextpos[index][code - 190];
    default:
        return nullptr;
    }
}

// The new CurrentX or CurrentY of a move; column 2 of margins offsets x,
// column 1 offsets y.
float movedTo(float present, float value, int relative, int kind, int column)
{
    if (relative == 1)
        return present + value;
    return internal::marginmove(value, kind, column, 1);
}

// Moves one coordinate of the picture and repeats the move in the record. A code without a
// picture, or a relative value other than 0 and 1, changes neither.
void move(int code, int index, float value, int relative, int kind, bool across)
{
    ui::PictureBox *p = internal::picture(code, index);
    if (!p || (relative != 0 && relative != 1))
        return;
    const float present = float(across ? p->CurrentX() : p->CurrentY());
    const float position = movedTo(present, value, relative, kind, across ? 2 : 1);
    if (across)
        p->setCurrentX(position);
    else
        p->setCurrentY(position);
    // A relative move adds the same delta to the record rather than copying the picture's
    // position, so the record goes on from its own value. An absolute move passes position twice
    // because the selector keeps just one of them.
    if (relative == 1)
        addtextpos(code, index, across ? 1 : 2, value);
    else
        settextpos(code, index, position, position, across ? 1 : 2);
}

// The row and column start at 0 because aselind leaves them alone for a code it refuses; such a
// read then lands on column 0 instead of an undefined one.
float trackedAt(int code, int index, int coordinate)
{
    int form = 0;
    int pic = 0;
    aselind(code, form, pic);
    if (code <= 190)
        return drz.textpos[form][pic][coordinate];
    return drz.wintextpos[index][pic][coordinate];
}

} // namespace

// Selector 1 writes x, 2 writes y and 3 both. A code without a cell returns 0 silently, before the
// selector is checked; a wrong selector shows a message and writes nothing.
int settextpos(int code, int index, float x, float y, int selector)
{
    runtime::Array<float, 0, 4> *cell = cellOf(code, index);
    if (!cell)
        return 0;
    if (selector < 1 || selector > 3) {
        internal::invalidobject(ui::vbCritical);
        return 0;
    }
    if (selector != 2)
        (*cell)[1] = x;
    if (selector != 1)
        (*cell)[2] = y;
    return 1;
}

// The coordinate is the slot itself, 1 for x or 2 for y. Unlike the selector of settextpos, it has
// no value for both and is not checked here.
int addtextpos(int code, int index, int coordinate, float delta)
{
    runtime::Array<float, 0, 4> *cell = cellOf(code, index);
    if (!cell)
        return 0;
    (*cell)[coordinate] += delta;
    return 1;
}

int aselind(int code, int &form, int &picture)
{
    switch (code) {
    case 11: case 12: case 31: case 41: case 42: case 43: case 51: case 61:
    case 101: case 102: case 103: case 111:
        form = code / 10;
        picture = code % 10;
        return 1;
    case 191:
    case 192:
        form = 0;
        picture = code - 190;
        return 1;
    default:
        break;
    }
    // Codes that isFormCode accepts, except 59, give 0 without a message.
    if (!internal::isFormCode(code) || code == 59)
        internal::invalidobject(ui::vbCritical);
    return 0;
}

void drz_print(int code, int index, const QString &text, int mode, int n)
{
    ui::PictureBox *p = internal::picture(code, index);
    if (!p)
        return;
    int form = 0;
    int pic = 0;
    aselind(code, form, pic);
    if (mode < 0 || mode > 2) {
        internal::invalidparameter(ui::vbCritical);
        return;
    }
    // The leading spaces become part of the text, so the widths added to the record below include
    // them; a negative n counts as none.
    const QString spaced = QString(qMax(n, 0), QLatin1Char(' ')) + text;
    const gdi::PrintEnd ends[] = {gdi::PrintEnd::NewLine, gdi::PrintEnd::Semicolon, gdi::PrintEnd::Comma};
    p->Print(spaced, ends[mode]);
    // The record follows the way the print ends: a new line returns x to 0 and lowers y by one
    // line height, a semicolon moves x past the text, and a comma moves it past the text and a tab
    // character.
    if (mode == 0) {
        settextpos(code, index, 0, 0, 1);
        addtextpos(code, index, 2, drz_textheight(code, index));
    } else if (mode == 1) {
        addtextpos(code, index, 1, drz_textwidth(code, index, spaced, 1));
    } else {
        addtextpos(code, index, 1, drz_textwidth(code, index, spaced + QLatin1Char('\t'), 0));
    }
}

void drz_holdtexts(int code, int index)
{
    if (ui::PictureBox *p = internal::picture(code, index))
        p->holdTexts();
}

void drz_releasetexts(int code, int index)
{
    if (ui::PictureBox *p = internal::picture(code, index))
        p->releaseTexts();
}

// The clear count and the record change only when the picture exists.
void drz_cls(int code, int index)
{
    ui::PictureBox *p = internal::picture(code, index);
    if (!p)
        return;
    p->Cls();
    ++drz.clscount;
    settextpos(code, index, 0, 0, 3);
}

void drz_currentx(int code, int index, float value, int relative, int kind)
{
    move(code, index, value, relative, kind, true);
}

void drz_currenty(int code, int index, float value, int relative, int kind)
{
    move(code, index, value, relative, kind, false);
}

float drz_posx(int code, int index)
{
    return trackedAt(code, index, 1);
}

float drz_posy(int code, int index)
{
    return trackedAt(code, index, 2);
}

// Reads the picture's own position, whereas drz_posx reads the record.
float drz_getcurrentx(int code, int index)
{
    const ui::PictureBox *p = internal::picture(code, index);
    return p ? float(p->CurrentX()) : 0.0F;
}

float drz_textwidth(int code, int index, const QString &text, int overhang)
{
    const long hdc = drz_gethdc(code, index);
    gdi::SIZE size;
    gdi::TEXTMETRIC metrics;
    // The measures count as pixels only under MM_TEXT, so another map mode gives 0, as a failed
    // measure does.
    if (!gdi::GetTextExtentPoint32(hdc, text, text.size(), &size) || !gdi::GetTextMetrics(hdc, &metrics)
        || gdi::GetMapMode(hdc) != gdi::MM_TEXT)
        return 0;
    const long width = size.cx + (overhang != 0 ? metrics.tmOverhang : 0);
    return drz_pixtounit(code, index, float(width), 0);
}

// The text is ignored: the height is that of one line of the current font. Ascent 13, descent 3
// and no external leading give 16 pixels, which is 240 in twips at 15 twips per pixel.
float drz_textheight(int code, int index, const QString &)
{
    const long hdc = drz_gethdc(code, index);
    gdi::TEXTMETRIC metrics;
    if (!gdi::GetTextMetrics(hdc, &metrics) || gdi::GetMapMode(hdc) != gdi::MM_TEXT)
        return 0;
    const long height = metrics.tmAscent + metrics.tmDescent + metrics.tmExternalLeading;
    return drz_pixtounit(code, index, float(height), 1);
}

float drz_pixtounit(int code, int index, float length, int axis)
{
    if (axis != 0 && axis != 1)
        return 0;
    switch (drz_getscalemode(code, index)) {
    case gdi::vbUser: {
        // A user scale counts its own units, not pixels.
        ui::PictureBox *p = internal::picture(code, index);
        if (!p)
            return 0;
        // Pixels per unit may be negative when the scale runs backwards, hence the absolute value:
        // 40 pixels at -8 per unit give 5. A zero would divide by zero and gives 0.
        const double pixels = axis == 0 ? p->pixelsX(1) : p->pixelsY(1);
        return pixels != 0 ? float(length / std::abs(pixels)) : 0;
    }
    case gdi::vbTwips: return length * float(axis == 0 ? shell::shell.twipsx : shell::shell.twipsy);
    case gdi::vbPixels: return length;
    // A character is 120 twips wide and 240 high: at 15 twips per pixel, 8 pixels across or 16
    // down make 1.
    case gdi::vbCharacters: return axis == 0 ? length * shell::shell.twipsx / 120.0f : length * shell::shell.twipsy / 240.0f;
    default: return 0;
    }
}

} // namespace surfaces
