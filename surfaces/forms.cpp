// Forms by number, the printing of a form, and the pen and fill-brush
// records of the window side.
#include "surfaces/forms.h"

#include "surfaces/internal.h"
#include "surfaces/links.h"
#include "surfaces/services.h"
#include "surfaces/surfaces.h"

#include "options/plotoptions.h"

#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "platform/printer/printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <array>

namespace surfaces {

namespace {

// The form of a showform number.
ui::Form *formOfNumber(int number, int index)
{
    if (number == 0)
        return formOf(19, index);
    // These two numbers are tested on their own because 0 is the only one that uses index: it
    // picks the plot window's form under code 19.
    if (number == -1)
        return previewform();
    if (number >= 1 && number <= 10)
        return formOf(number);
    // The number times ten is the form code, so 11 opens form 110 and 13 opens form 130.
    if (number >= 11 && number <= 13)
        return formOf(number * 10);
    return nullptr;
}

// Prints the picture of the form's client area on the printer, as one page.
void printForm(ui::Form &form)
{
    printer::PrinterObject &page = printer::Printer();
    page.PaintPicture(gdi::Picture(form.clientArea()->grab().toImage()), 0, 0);
    page.EndDoc();
}

} // namespace

// A number that formOfNumber does not know, such as 14, and a form that is not there both end in
// the ObjectNotSet error.
void showform(int number, int index, int)
{
    ui::Form *form = formOfNumber(number, index);
    if (!form)
        runtime::raise(runtime::err::ObjectNotSet);
    form->Show(ui::vbModal);
}

void drz_load(int code, int index)
{
    // The hook runs before the form is looked up and loaded, so that the option tables already
    // have their rows when the load reads them.
    links.growoptslots(code);
    // drz.curform is read only after bselobj has run, so the two tests must keep this order.
    if (bselobj(code, index) == 2 || !drz.curform)
        return;
    drz.curform->Load();
}

void drz_printform(int code, int index)
{
    if (!internal::isFormCode(code)) {
        // The unknown form is not printed, whatever the answer.
        ui::goeson(services::msgask(messages::msgtext(1161), ui::vbYesNoCancel + ui::vbCritical,
                                    QStringLiteral("information"))
                       .outcome());
        return;
    }
    if (bselobj(code, index) == 2 || !drz.curform)
        return;
    printForm(*drz.curform);
}

void prochangecol(int n, int, const QString &kind, int style, long c1, long c2)
{
    if (kind == u"print") {
        services::step([&] { drz_forecolor(191, n, c1); });
    } else if (kind == u"form") {
        services::step([&] { setfillpair(n, style, c1, c2); });
    } else if (kind == u"drawf") {
        // With a solid border line the drawing colour is 0 whatever c1 holds; the fill below still
        // gets c1.
        const long fore = options::plotopts.borderline == u"solid" ? 0 : c1;
        // The fill is set only if the step before it returned true.
        if (services::step([&] { drz_forecolor(191, n, fore); }))
            services::step([&] { setfillpair(n, style, c1, c2); });
    }
}

void setfillpair(int n, int style, long c1, long c2)
{
    drz_fillcolor(191, n, {c1, c2});
    drz_fillstyle(191, n, style, 0);
}

void setscreenpen(int type, long c1, long c2, int)
{
    drz.screenpen.setcurtype(type);
    drz.dispsel.pen = {c1, c2};
}

// Mode 1 and mode -1 belong together: nestimg::print_str calls with 1 before its text and with -1
// after it to get the former brush back.
void changefillcolor(int type, long c1, long c2, int mode)
{
    services::step([&] {
        internal::choosebrush(drz.fillbrush, drz.dispsel.brush, drz.dispsel.keptbrush, type, c1, c2, mode);
    });
}

// Direction 0 turns a fill style into a brush code and direction 1 turns it back: style 4 gives 3,
// and code 3 gives 4.
int fillstylemap(int value, int direction)
{
    // Brush code of each fill style 0..7.
    static constexpr std::array<int, 8> brushOf = {-1, -2, 0, 1, 3, 2, 4, 5};
    // The range test guards the array index; a style outside 0 to 7 gets code 0, the same as style
    // 2.
    if (direction == 0)
        return value >= 0 && value <= 7 ? brushOf[value] : 0;
    if (direction == 1) {
        for (int style = 0; style < 8; ++style) {
            if (brushOf[style] == value)
                return style;
        }
    }
    return 0;
}

} // namespace surfaces
