/*
 * Keeps a control's position, size, visibility and enabled flag in its own fields and mirrors them
 * onto a Qt widget once a derived class has handed one to attach. Colours, fonts and the tool tip
 * live only in the widget, so setting them without one does nothing. The geometry setters check
 * that the control has the property, store twips and end in place, which converts to pixels and
 * calls geometryChanged. captureDesign and restoreDesign save and give back the state the form's
 * design gave.
 */
#include "platform/ui/control.h"

#include "platform/gdi/color.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/form.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scaling.h"
#include "platform/ui/screen.h"

#include <QWidget>

#include <initializer_list>

namespace ui {

namespace {

// "Object doesn't support this property or method": how a control without a
// size or position answers, so that code walking all controls can skip it.
[[noreturn]] void noSuchProperty()
{
    runtime::raise(runtime::err::NotSupported);
}

// A position or size value of a control that has the property.
double held(bool has, double value)
{
    if (!has)
        noSuchProperty();
    return value;
}

// A width or height given to a control: one without a size has no such
// property, and the platform refuses a negative size with "Invalid property
// value".
double checkedsize(bool hasSize, double twips)
{
    // The missing property is tested before the sign: a width of -15 raises NotSupported on a
    // timer, but InvalidPropertyValue on a button.
    held(hasSize, twips);
    if (twips < 0)
        runtime::raise(runtime::err::InvalidPropertyValue);
    return twips;
}

} // namespace

Control::Control(Form *form, Kind kind, const QString &name, Control *container)
    : form_(form), kind_(kind), name_(name), container_(container)
{
    // The derived constructor has not run yet, so the form receives a control that has no widget
    // and whose overrides are not yet in effect.
    form_->addControl(this);
}

Control::~Control()
{
    if (form_)
        form_->removeControl(this);
    // The QPointer reads null if Qt has already deleted the widget along with its parent, and
    // deleting null does nothing.
    delete widget_.data();
}

void Control::attach(QWidget *widget)
{
    widget_ = widget;
    widget->setObjectName(name_);
    // A container without a child area counts as none: the widget then goes straight onto the
    // form's client area.
    QWidget *parent = container_ && container_->childArea() ? container_->childArea()
                                                            : form_->clientArea();
    widget->setParent(parent);
    form_->watchKeys(widget);
    const QSize hint = widget->sizeHint();
    // The size hint replaces any stored size, so a caller attaching a replacement widget must set
    // the size again, as TextBox::build does with Move.
    width_ = pixelsToTwipsX(hint.width());
    height_ = pixelsToTwipsY(hint.height());
    place();
    widget->show();
}

void Control::setContainer(Control *container)
{
    container_ = container;
    if (!widget_)
        return;
    QWidget *parent = container && container->childArea() ? container->childArea()
                                                          : form_->clientArea();
    widget_->setParent(parent);
    place();
    // Qt hides a widget when its parent changes, so the control's own flag has to be applied
    // again.
    widget_->setVisible(visible_);
}

void Control::place()
{
    if (!widget_)
        return;
    // The getters return the stored twips, not this geometry, so rounding to pixels never builds
    // up in what the program reads back.
    widget_->setGeometry(twipsToPixelsX(left_), twipsToPixelsY(top_),
                         twipsToPixelsX(width_), twipsToPixelsY(height_));
    geometryChanged();
}

double Control::Left() const
{
    return held(hasPosition_, left_);
}

double Control::Top() const
{
    return held(hasPosition_, top_);
}

double Control::Width() const
{
    return held(hasSize_, width_);
}

double Control::Height() const
{
    return held(hasSize_, height_);
}

void Control::setLeft(double twips)
{
    // held raises before the assignment, so a refused call leaves the old value in place.
    left_ = held(hasPosition_, twips);
    place();
}

void Control::setTop(double twips)
{
    top_ = held(hasPosition_, twips);
    place();
}

void Control::setWidth(double twips)
{
    width_ = checkedsize(hasSize_, twips);
    place();
}

void Control::setHeight(double twips)
{
    height_ = checkedsize(hasSize_, twips);
    place();
}

void Control::Move(double left, double top)
{
    setLeft(left);
    setTop(top);
}

void Control::Move(double left, double top, double width, double height)
{
    // Each value passes through its virtual setter, so the widget is placed four times, and a
    // refused width raises after left and top have already changed.
    Move(left, top);
    setWidth(width);
    setHeight(height);
}

void Control::setVisible(bool on)
{
    visible_ = on;
    if (widget_)
        widget_->setVisible(on);
}

void Control::setEnabled(bool on)
{
    enabled_ = on;
    if (widget_)
        widget_->setEnabled(on);
}

void Control::ZOrder(int position)
{
    if (!widget_)
        return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

long Control::BackColor() const
{
    return widget_ ? gdi::fromQColor(widget_->palette().color(widget_->backgroundRole())) : 0xFFFFFF;
}

namespace {

// One colour in several roles of the widget's palette: the widget's own role
// and those its kind of widget paints with.
void setRoles(QWidget &widget, std::initializer_list<QPalette::ColorRole> roles, long color)
{
    QPalette palette = widget.palette();
    // Setting a role without a colour group covers the active, inactive and disabled groups alike.
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, gdi::toQColor(color));
    widget.setPalette(palette);
}

} // namespace

void Control::setBackColor(long color)
{
    if (!widget_)
        return;
    setRoles(*widget_, {widget_->backgroundRole(), QPalette::Base}, color);
    // Without this a plain child widget lets its parent's background show through.
    widget_->setAutoFillBackground(true);
}

long Control::ForeColor() const
{
    return widget_ ? gdi::fromQColor(widget_->palette().color(widget_->foregroundRole())) : 0;
}

void Control::setForeColor(long color)
{
    if (!widget_)
        return;
    setRoles(*widget_, {widget_->foregroundRole(), QPalette::Text, QPalette::ButtonText}, color);
}

namespace {

template <class Change> void changeFont(QWidget *widget, Change change)
{
    if (!widget)
        return;
    QFont font = widget->font();
    change(font);
    widget->setFont(font);
}

} // namespace

QString Control::FontName() const { return widget_ ? widget_->font().family() : QString(); }
// The program's points: the widget draws them at its form's part scale.
double Control::FontSize() const { return widget_ ? widget_->font().pointSizeF() / partScale(widget_) : 0; }
bool Control::FontBold() const { return widget_ && widget_->font().bold(); }
bool Control::FontItalic() const { return widget_ && widget_->font().italic(); }
bool Control::FontUnderline() const { return widget_ && widget_->font().underline(); }

void Control::setFontName(const QString &name)
{
    changeFont(widget_, [&](QFont &f) { f.setFamily(name); });
}

void Control::setFontSize(double points)
{
    // At a part scale of 1.5, 8 points are stored as 12, and FontSize divides them back to 8.
    // Without a widget the lambda never runs, so partScale gets no null.
    changeFont(widget_, [&](QFont &f) { f.setPointSizeF(points * partScale(widget_)); });
}

void Control::setFontBold(bool on)
{
    changeFont(widget_, [&](QFont &f) { f.setBold(on); });
}

void Control::setFontFace(const QString &name, double points, bool bold)
{
    changeFont(widget_, [&](QFont &f) {
        f.setFamily(name);
        f.setPointSizeF(points * partScale(widget_));
        f.setBold(bold);
    });
}

void Control::setFontItalic(bool on)
{
    changeFont(widget_, [&](QFont &f) { f.setItalic(on); });
}

void Control::setFontUnderline(bool on)
{
    changeFont(widget_, [&](QFont &f) { f.setUnderline(on); });
}

QString Control::ToolTipText() const
{
    return widget_ ? widget_->toolTip() : QString();
}

void Control::setToolTipText(const QString &text)
{
    if (widget_)
        widget_->setToolTip(text);
}

void Control::setMousePointer(int pointer)
{
    mousePointer_ = pointer;
    if (!widget_)
        return;
    // With no cursor of its own, the widget shows its parent's.
    if (pointer == vbDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(cursorFor(pointer));
}

void Control::SetFocus()
{
    // The platform refuses the focus to a hidden or disabled control
    // ("Invalid procedure call or argument").
    if (!widget_ || !visible_ || !enabled_)
        runtime::raise(runtime::err::InvalidCall);
    widget_->setFocus(Qt::OtherFocusReason);
}

void Control::captureDesign()
{
    // The values must follow the order of Design's members; two swapped doubles would still
    // compile.
    design_ = {tag_, left_, top_, width_, height_, visible_, enabled_};
}

void Control::restoreDesign()
{
    // The fields are written directly because setLeft or setWidth would raise on a control that
    // lacks the property; one place then applies all four.
    tag_ = design_.tag;
    left_ = design_.left;
    top_ = design_.top;
    width_ = design_.width;
    height_ = design_.height;
    place();
    setVisible(design_.visible);
    setEnabled(design_.enabled);
}

} // namespace ui
