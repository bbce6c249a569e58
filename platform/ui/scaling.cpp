#include "platform/ui/scaling.h"

#include "platform/ui/control.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/toolbar.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>

#include <cmath>
#include <map>

namespace ui {

namespace {

// The widget's factor is kept on it, so that a font set in points later
// is drawn at the same factor, and a factor applied again does not compound.
const char *const FactorProperty = "quorelPartScale";

// The application's style with its marks, pictures and bars grown by a
// factor; Qt's styles draw a check box's or option button's mark in the
// room these metrics give it.
class ScaledStyle : public QProxyStyle {
public:
    ScaledStyle(const QString &base, double factor) : QProxyStyle(QStyleFactory::create(base)), factor_(factor) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ToolBarIconSize:
        case PM_SmallIconSize:
        case PM_ButtonIconSize:
        case PM_ScrollBarExtent:
        case PM_MenuBarVMargin:
        case PM_MenuBarHMargin:
        case PM_MenuBarItemSpacing:
        case PM_MenuHMargin:
        case PM_MenuVMargin:
            return int(std::lround(size * factor_));
        default:
            return size;
        }
    }

private:
    double factor_;
};

// One style for each factor in use, alive as long as the application.
QStyle *styleFor(double factor)
{
    static std::map<double, QStyle *> styles;
    QStyle *&style = styles[factor];
    if (!style) {
        style = new ScaledStyle(QApplication::style()->name(), factor);
        style->setParent(qApp);
    }
    return style;
}

// The factor the widget's font is drawn at now: its own once a font was set
// on it, else the one of the widget it takes its font from. A check box in a
// frame that was scaled first inherits the frame's grown font, which must not
// be grown again.
double fontfactor(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_SetFont) || widget->isWindow())
            return partScale(widget);
    }
    return 1.0;
}

// The widget drawn at factor: its font's size and its style's metrics.
void scalewidget(QWidget *widget, double factor)
{
    if (!widget)
        return;
    const double before = fontfactor(widget);
    if (partScale(widget) == factor && before == factor)
        return;
    QFont font = widget->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() / before * factor);
    widget->setFont(font);
    widget->setStyle(factor == 1 ? nullptr : styleFor(factor));
    widget->setProperty(FactorProperty, factor);
}

// Pictures and picture boxes are drawing surfaces with no widget font to
// grow: a picture box's printed text grows on its surface (scaleprinted);
// a grid (of the controls built on this base) grows its rows and columns
// with its font, as setPartScale tells it; the rest have no drawn parts.
bool drawsparts(Kind kind)
{
    switch (kind) {
    case Kind::PictureBox:
    case Kind::Image:
    case Kind::Other:
    case Kind::Timer:
    case Kind::ImageList:
    case Kind::CommonDialog:
    case Kind::Menu:
        return false;
    default:
        return true;
    }
}

// The text printed on a picture box drawn at factor, unless the program
// sizes that text itself: the box's font keeps the program's points, so
// that a font set later, or a measure of the text, follows the factor too.
void scaleprinted(PictureBox &picture, double factor)
{
    if (picture.printedText() == PrintedText::WithForm)
        picture.setTextScale(factor);
}

} // namespace

double partScale(const QWidget *widget)
{
    const QVariant factor = widget ? widget->property(FactorProperty) : QVariant();
    return factor.isValid() ? factor.toDouble() : 1.0;
}

void setPartScale(Form &form, double factor)
{
    if (!(factor > 0))
        return;
    for (Control *control : form.Controls()) {
        if (drawsparts(control->kind()))
            scalewidget(control->widget(), factor);
        if (control->kind() == Kind::PictureBox)
            scaleprinted(static_cast<PictureBox &>(*control), factor);
        if (control->kind() == Kind::Toolbar)
            static_cast<Toolbar *>(control)->showPictures();
        if (auto *grid = dynamic_cast<FlexGrid *>(control)) {
            scalewidget(grid->widget(), factor);
            grid->rescale();
        }
    }
    // The menu bar and its menus, which open as windows of their own.
    for (QMenuBar *bar : form.findChildren<QMenuBar *>())
        scalewidget(bar, factor);
    for (QMenu *menu : form.findChildren<QMenu *>())
        scalewidget(menu, factor);
    form.relayout();
}

} // namespace ui
