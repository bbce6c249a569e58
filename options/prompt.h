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
