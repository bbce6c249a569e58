#pragma once
// The forms' reference sizes and the form utilities of the layout: the size
// tables, the form of a number and the number of a form, the standard back
// colour, the options dialog's showing and the working screen's size.
#include <QString>

#include <cstdint>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace options {

// Empties the size tables, sets keepform(n) to 0 and records form n's
// reference size and its size scaled to the working screen.
void inifdim(int n);
// inifdim at start-up: for form 0 the screen is measured first and the
// layout takes its size (the resolution option may replace that size later).
void startupinifdim(int n);
// The window of form number n for the shell: 0 the preview form, otherwise
// the form registered under n's surface code; nullptr when none.
ui::Form *formwindow(int n);
// Records the present size of form n (2..12) in slot 1; the form is found by
// its surface code, or given.
void getformsize(int n);
void getformsize(int n, const ui::Form &form);
// The form number at the end of a form's name ("Feuille7" 7, "feuille12" 12).
std::int16_t numsuffix(const QString &text);
// The surface code of form number n: n, 110 for 11, 120 for 12.
int surfacecode(int n);
void tagform(ui::Form &form, int n);
// The standard back colour 0x80C0FF (and the prompt window's check box).
void colorform(ui::Form &form);
constexpr long FormBackColor = 0x80C0FF;
// Shows the options dialog (form 7): mode 1 modally; nothing while that form
// does not exist.
void showoptions(int mode);
bool iscommondlg(const ui::Control *control);
// The screen size that layouts and plots work with, set in every copy at
// once: the shell's measured size and the layout's (which the drawing layer
// reads through its hook), so no reader is left with the old size.
void setscreensize(std::int16_t width, std::int16_t height);

} // namespace options
