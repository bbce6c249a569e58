// Control scaling, for the layout engine and the prompt window's layout.
#include "options/scaling.h"

#include "platform/ui/controls.h"

namespace options {

void scalectlwidth(ui::Control &control, float factor, const QString &)
{
    control.setWidth(float(control.Width()) * factor);
}

void scalectlheight(ui::Control &control, float factor, const QString &)
{
    control.setHeight(float(control.Height()) * factor);
}

void scalectltop(ui::Control &control, float factor, const QString &)
{
    control.setTop(float(control.Top()) * factor);
}

void scalectlleft(ui::Control &control, float factor, const QString &)
{
    control.setLeft(float(control.Left()) * factor);
}

} // namespace options
