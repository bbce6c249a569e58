// The print set-up: the colour question, the print dialog of each context on
// the component's path and on the common dialog's, the orientation question
// and the end of a printed document.
#include "printing/setup.h"

#include "printing/printing.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/companion/printcheck.h"
#include "platform/printer/printdialog.h"
#include "platform/printer/printer.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "printing/feuille0.h"
#include "shell/feuille6.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/userfiles.h"
#include "shell/wrappers.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <functional>

namespace printing {

namespace {

using plot::frame::pf;

// The resume markers the end of a plot pass reports with message 1394.
constexpr std::int32_t QuestionFailed = 119090;
constexpr std::int32_t SetupFailed = 119030;
// printtofile's answer when the user declined a shorter file name.
constexpr std::int16_t ShowAgain = 10000;
// No selection and no page numbers; the component also returns a context.
constexpr long PlotFlags = ui::cdlPDNoSelection | ui::cdlPDNoPageNums;
constexpr long ComponentFlags = PlotFlags | ui::cdlPDReturnDC;

enum class Context { Plot, Listing, PrinterTest, Other };

Context contextof(const QString &modword)
{
    if (modword == QLatin1String("center") || modword == QLatin1String("apersu"))
        return Context::Plot;
    if (modword == QLatin1String("intero") || modword == QLatin1String("statistic3"))
        return Context::Listing;
    if (modword == QLatin1String("testprint"))
        return Context::PrinterTest;
    return Context::Other;
}

// dlgbusy is "o" while the set-up prepares or shows a dialog and "n" again on
// every way out, a cancel or an error included, so that the forms' layout
// does not stay suspended.
struct DialogBusy {
    DialogBusy() { shell::shell.dlgbusy = QStringLiteral("o"); }
    ~DialogBusy() { shell::shell.dlgbusy = QStringLiteral("n"); }
    DialogBusy(const DialogBusy &) = delete;
    DialogBusy &operator=(const DialogBusy &) = delete;
};

// Runs a dialog; true when its Cancel raised error 32755. Other errors pass
// on to the caller's handler.
bool cancelledby(const std::function<void()> &show)
{
    try {
        show();
        return false;
    } catch (const runtime::vberror &error) {
        if (error.number() != runtime::err::CommonDialogCancel)
            throw;
        return true;
    }
}

// The operation cancelled as the common error handler's No cancels it.
void cancelsetup()
{
    messages::setcancel();
    messages::abortop();
}

void takeorientation(long orientation)
{
    if (orientation == printer::vbPRORPortrait)
        pf.portrait = QStringLiteral("O");
    else if (orientation == printer::vbPRORLandscape)
        pf.portrait = QStringLiteral("N");
    else
        askorient();
}

// The orientation the system printer answers to GETSETPRINTORIENT, asked
// with an orientation of 0 (query only).
long queryorientation()
{
    return printer::Escape(surfaces::prz_gethdc(1), printer::GETSETPRINTORIENT, QByteArray(20, '\0'));
}

// One result of the dialog applied to the system printer. Error 380 asks
// message 1375, whose No cancels the operation (false); any other error is
// passed over.
bool applyone(const std::function<void()> &apply)
{
    try {
        apply();
        return true;
    } catch (const runtime::vberror &error) {
        if (error.number() != runtime::err::InvalidPropertyValue)
            return true;
        if (messages::msgask(messages::msgtext(1375), ui::vbYesNo + ui::vbQuestion, messages::msgtext(213))
            == ui::vbYes)
            return true;
        cancelsetup();
        return false;
    }
}

bool applyresults(const printer::PrintDialog &dialog)
{
    pf.prncopies = std::int16_t(dialog.Copies);
    return applyone([&] { surfaces::prz_colormode(dialog.ColorMode); })
           && applyone([&] { shell::setprnbin(std::int16_t(dialog.PaperBin)); })
           && applyone([&] { shell::setprnquality(std::int16_t(dialog.PrintQuality)); })
           && applyone([&] { shell::setprnorient(std::int16_t(dialog.Orientation)); });
}

// The printer chosen in the component becomes the system printer.
void selectchosen(const printer::PrintDialog &dialog)
{
    const QString chosen = dialog.PrinterName.toUpper();
    if (chosen != shell::getprndevice())
        surfaces::prz_selprinter(chosen);
}

ui::CommonDialog &aboutdialog()
{
    shell::Feuille6 &about = shell::aboutwindow();
    about.Load();
    return about.Dialogue1;
}

// The system's print dialog of the listings, without its print-to-file box;
// the caller reads the copies and the page range from it.
void showlistingdialog()
{
    ui::CommonDialog &dialog = aboutdialog();
    dialog.Flags = ui::cdlPDHidePrintToFile;
    dialog.ShowPrinter();
    // The system's print dialog sets the printer up as the user chose: the
    // pages of the listing take its orientation and its paper.
    if (dialog.Orientation == printer::vbPRORPortrait || dialog.Orientation == printer::vbPRORLandscape)
        shell::setprnorient(std::int16_t(dialog.Orientation));
    if (dialog.PaperSize > 0)
        shell::setprnpaper(std::int16_t(dialog.PaperSize));
}

// The listing's dialog; true when its Cancel raised error 32755 (the
// caller's CancelError on), which ends the set-up as the path's own Cancel
// does rather than as an error. The listing program's own error table asks
// about that Cancel, whose No ends the listing: the error goes on to it.
bool listingcancelled(messages::ErrorScope &scope)
{
    bool cancel = false;
    scope.step([&] { cancel = cancelledby(showlistingdialog); });
    return cancel;
}

// After the path's own Cancel: the listing program's set-up raises the
// dialog's cancel error on to its error table.
void raiselistingcancel()
{
    if (shell::shell.modword == QLatin1String("intero"))
        runtime::raise(runtime::err::CommonDialogCancel);
}

// The dialog of a plot, shown again for as long as printtofile asks for it.
// showdialog answers true when the dialog was cancelled; takeresults
// applies them, false when the operation was cancelled. An error the scope
// abandoned on has ended the operation through its handler: the flags it
// leaves tell the caller.
ui::Outcome plotdialogloop(messages::ErrorScope &scope, const std::function<bool()> &showdialog,
                           const std::function<bool()> &takeresults, const std::function<void()> &oncancel)
{
    prs.prnfile.clear();
    for (;;) {
        bool cancel = false;
        scope.step([&] { cancel = showdialog(); });
        if (cancel) {
            oncancel();
            return ui::Outcome::cancelled;
        }
        if (scope.abandoned())
            return ui::Outcome::answered;
        if (!takeresults())
            return ui::Outcome::cancelled;
        std::int16_t result = 1;
        scope.step([&] { result = printtofile(); });
        if (scope.abandoned() || result != ShowAgain)
            return ui::Outcome::answered;
    }
}

ui::Outcome setupcomponent()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    prs.prndlg = std::make_shared<printer::PrintDialog>(&feuille0(), QStringLiteral("prndlg"));
    printer::PrintDialog &dialog = *prs.prndlg;
    scope.step([&] {
        dialog.PrinterName = shell::getprndevice();
        dialog.DriverName = shell::getprndriver();
        dialog.Port = shell::getprnport();
    });
    scope.step([&] {
        dialog.CancelError = true;
        dialog.Flags = ComponentFlags;
        shell::setprntrack(0);
        dialog.Orientation = printer::vbPRORLandscape;
        shell::setprnpaper(printer::vbPRPSA4);
    });
    const DialogBusy busy;
    const auto oncancel = [] { pf.printopt.clear(); };
    switch (contextof(shell::shell.modword)) {
    case Context::Plot:
        return plotdialogloop(
            scope,
            [&] {
                dialog.Flags = PlotFlags;
                return cancelledby([&] { dialog.ShowPrinter(feuille0().hWnd()); });
            },
            [&] {
                scope.step([&] { selectchosen(dialog); });
                if (scope.abandoned() || !applyresults(dialog))
                    return false;
                scope.step([&] { takeorientation(dialog.Orientation); });
                return !scope.abandoned();
            },
            oncancel);
    case Context::Listing:
        if (listingcancelled(scope)) {
            oncancel();
            raiselistingcancel();
            return ui::Outcome::cancelled;
        }
        break;
    case Context::PrinterTest: {
        bool cancel = false;
        scope.step([&] { cancel = cancelledby([&] { dialog.ShowPrinter(shell::aboutwindow().hWnd()); }); });
        if (cancel) {
            oncancel();
            return ui::Outcome::cancelled;
        }
        std::int16_t orientation = std::int16_t(dialog.Orientation);
        scope.step([&] { printertest(orientation); });
        break;
    }
    case Context::Other:
        break;
    }
    return ui::Outcome::answered;
}

ui::Outcome setupcommon()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    const DialogBusy busy;
    switch (contextof(shell::shell.modword)) {
    case Context::Plot: {
        ui::CommonDialog &dialog = aboutdialog();
        return plotdialogloop(
            scope,
            [&] {
                dialog.Flags = PlotFlags;
                dialog.CancelError = true;
                return cancelledby([&] { dialog.ShowPrinter(); });
            },
            [&] {
                scope.step([&] { pf.prncopies = std::int16_t(dialog.Copies); });
                scope.step([] { takeorientation(queryorientation()); });
                return !scope.abandoned();
            },
            cancelsetup);
    }
    case Context::Listing:
        if (listingcancelled(scope)) {
            cancelsetup();
            raiselistingcancel();
            return ui::Outcome::cancelled;
        }
        break;
    case Context::PrinterTest:
        scope.step([] {
            std::int16_t orientation = std::int16_t(queryorientation());
            printertest(orientation);
        });
        break;
    case Context::Other:
        break;
    }
    return ui::Outcome::answered;
}

using shell::isO;

} // namespace

void askprint()
{
    if (plot::frame::setpaperout(0) == 0) {
        pf.printopt = QStringLiteral("n");
        return;
    }
    pf.portrait = QStringLiteral("n");
    if (!plot::frame::colouranswered()) {
        std::int16_t answer = 0;
        try {
            answer = messages::msgask(messages::msgtext(214), ui::vbYesNoCancel + ui::vbQuestion + ui::vbDefaultButton2,
                                      messages::msgtext(660));
        } catch (const runtime::vberror &) {
            pf.errpoint = QuestionFailed;
            return;
        }
        if (answer == ui::vbCancel) {
            pf.printopt = QStringLiteral("n");
            return;
        }
        pf.colorprn = answer == ui::vbYes ? QStringLiteral("O") : QStringLiteral("N");
        pf.printopt = QStringLiteral("o");
        pf.printready = QStringLiteral("O");
    }
    try {
        // A Cancel there leaves printopt empty, and the end of the plot pass
        // prints nothing: the plot goes on on the screen.
        ui::goeson(setupprint());
    } catch (const runtime::vberror &) {
        pf.errpoint = SetupFailed;
    }
}

ui::Outcome setupprint()
{
    return shell::noprintdialog() ? setupcommon() : setupcomponent();
}

void askorient()
{
    QString text = messages::msgtext(1034);
    if (shell::noprintdialog() && pf.runstate.prndlgnote.isEmpty()) {
        text = messages::msgtext(1073) + QStringLiteral("\r\n") + text;
        pf.runstate.prndlgnote = QStringLiteral("o");
    }
    const std::int16_t answer =
        messages::msgask(text, ui::vbYesNo + ui::vbInformation, QStringLiteral("information"));
    pf.portrait = answer == ui::vbYes ? QStringLiteral("N") : QStringLiteral("O");
}

long enddoc()
{
    // The document of a print file was started on the printer's context,
    // so it is ended there even when the preview shares the pass.
    if (!prs.prnfile.isEmpty())
        return companion::endoco(surfaces::prz_gethdc(1));
    if (plot::frame::setpaperout(0) % 2 == 1)
        shell::prnenddoc();
    return 0;
}

ui::CommonDialog *prndlgobject()
{
    return prs.prndlg.get();
}

} // namespace printing
