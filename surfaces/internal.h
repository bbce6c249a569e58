#pragma once
// Helpers shared by the drawing layer's own files.
#include "platform/gdi/canvas.h"
#include "surfaces/graphobj.h"

#include <QString>

#include <optional>
#include <vector>

namespace gdi {
class Canvas;
class Surface;
}
namespace ui {
class Form;
class PictureBox;
} // namespace ui

namespace surfaces::internal {

// The picture of a picture primitive after the check: nullptr when the
// target was refused or nothing is bound.
ui::PictureBox *picture(int code, int index);

// The target of a form-or-picture primitive after its check (form codes 1 to
// 10, 19, 59, 110 and 120; every other code a picture); nullptr when refused.
struct Target {
    gdi::Surface *surface = nullptr;
    ui::Form *form = nullptr;
    ui::PictureBox *picture = nullptr;
};
Target formOrPicture(int code, int index);
bool isFormCode(int code);

// "An invalid parameter..." (1162) and "An object invalid in this version..."
// (1161) with the icon of style, title "information", no answer.
void invalidparameter(int style);
void invalidobject(int style);
// "an error condition was met" (1501) in the critical box titled by message 98.
void nopaper();

// An absolute move's position in margin kind: kind 0 the value as it stands;
// the target's own two kinds, own and own + 1 (1 and 2 the window's, 3 and
// 4 the paper's), the value with margins[kind][column] added; the other
// target's kinds are told an invalid parameter and give the value, any
// other kind too and gives 0.
float marginmove(float value, int kind, int column, int own);

// A brush chosen for the window's fills or the paper's: type 0 to 3 becomes
// its current type (any other keeps it), first and second the colours
// shown; mode 1 keeps the brush in use in kept and takes the new colours,
// mode -1 takes back the kept one, any other mode leaves the brush alone.
void choosebrush(graphobj &brush, colorpair &shown, colorpair &kept, int type, long first, long second, int mode);

// The box kind of a line's style text: "" none, "B" box, "BF" filled box;
// nothing for any other text.
std::optional<gdi::Box> boxOf(const QString &style);

// The canvases of the paper output of the pass: the printer, the preview
// picture, or both.
std::vector<gdi::Canvas *> paperTargets();
} // namespace surfaces::internal
