#pragma once
// Control scaling: a control's width, height, top or left times a factor.
// The word names the caller and changes nothing.
#include <QString>

namespace ui {
class Control;
} // namespace ui

namespace options {

void scalectlwidth(ui::Control &control, float factor, const QString &word);
void scalectlheight(ui::Control &control, float factor, const QString &word);
void scalectltop(ui::Control &control, float factor, const QString &word);
void scalectlleft(ui::Control &control, float factor, const QString &word);

} // namespace options
