// The parts of a form drawn in proportion with the form. The layout scales
// a form and the places and sizes of its controls with the screen; with
// setPartScale it scales, by one factor, what the controls draw inside
// those places: their texts, the text printed on picture boxes, the marks
// of check boxes and option buttons, the menus and the toolbar's pictures.
// A control's font is still read and set in the program's own points; it is
// drawn at those points times the form's factor.
#pragma once

class QWidget;

namespace ui {

class Form;

// Draws every part of form at factor (1: as designed).
void setPartScale(Form &form, double factor);
// The factor a widget's parts are drawn at (1 unless its form was scaled).
double partScale(const QWidget *widget);

} // namespace ui
