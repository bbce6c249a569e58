#pragma once
// The prompt window's own layout: its control table by short-name codes,
// the controls kept in the layout or left out of it, and its fitting to the
// working screen.
#include <QString>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace options {

// Short-name codes of the prompt window's controls (row 2 of f3ctltab).
enum F3Code {
    f3richtxt = 0, f3img1 = 1, f3cde1 = 2, f3cde2, f3cde3, f3cde4, f3cde5, f3cde6,
    f3text1m = 8, f3text1p = 9, f3check1 = 10, f3text2 = 11, f3nothg2 = 12
};

void fitf3(ui::Form &form);
// Builds f3ctltab from the prompt window's controls, every one laid out.
void mapf3ctls(ui::Form &form);
QString f3shortname(const QString &name);
// Keeps the control of a short-name code in the layout (visible) or leaves
// it where it is and out of the window's size (hidden).
void f3visible(int code, bool visible);
// The control of a short-name code, nullptr when the table has none.
ui::Control *f3control(ui::Form &form, int code);

} // namespace options
