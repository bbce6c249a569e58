#pragma once
// Forms and pictures by surface code. The drawing layer never holds a form:
// each form registers itself and its pictures here when it is created, under
// the codes the system names them by, and a maker registered for a form code
// creates the form the first time a code of it is bound (the plot-window
// instances 0..16 above all).
//
// Form codes: 1 (the default plot window), 2..10, 19 (plot window n, by
// index), 110, 120, 130; the preview form is form 5 (59 names it too).
// Picture codes: 11, 31, 41..43, 51 (also the preview picture 591), 61,
// 101..103, 111, 191 (the picture of plot window n, by index).
#include <functional>

namespace ui {
class Form;
class PictureBox;
} // namespace ui

namespace surfaces {

// The picture of plot window n (by index).
inline constexpr int PlotPicture = 191;

// Creates the form of a code for the index (plot window n), registering it
// and its pictures; nullptr when it cannot.
using FormMaker = std::function<ui::Form *(int index)>;

void registerForm(int code, int index, ui::Form *form);
void registerPicture(int code, int index, ui::PictureBox *picture);
void setFormMaker(int code, FormMaker maker);
// Forgets every registration and maker (a test starts afresh).
void clearRegistry();

// The registered form or picture, made by its maker when missing; nullptr
// when there is none. The index counts for the codes 19, 191 only.
ui::Form *formOf(int code, int index = 0);
ui::PictureBox *pictureOf(int code, int index = 0);
// The registered form or picture without making one.
ui::Form *registeredForm(int code, int index = 0);

// The form of a code, made into holder on first use and registered under the
// code whenever the registry does not hold it (after a cleared registry too).
template <class F>
F &registeredonce(F *&holder, int code)
{
    if (!holder)
        holder = new F;
    if (registeredForm(code) != holder)
        registerForm(code, 0, holder);
    return *holder;
}

// plotwin(n): the instance of the plot window n, nullptr while it has none.
ui::Form *plotwin(int n);
// The preview form and its picture (Feuille5 and its image1).
ui::Form *previewform();
ui::PictureBox *prevpic();

} // namespace surfaces
