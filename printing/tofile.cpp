// Print to file after a plot's print dialog, and the printer test's report.
#include "printing/tofile.h"

#include "printing/printing.h"

#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/printer/printer.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/feuille6.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/userfiles.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"

namespace printing {

namespace {

// The longest path the print file may have.
constexpr int MaxPrintPath = 127;
constexpr std::int16_t Done = 1;
constexpr std::int16_t ShowAgain = 10000;
constexpr std::int16_t FileCancelled = -1;
constexpr std::int16_t DialogCheck = 6;

QString information()
{
    return QStringLiteral("information");
}

QString ansi(int code)
{
    return runtime::cp1252::decodeByte(static_cast<unsigned char>(code));
}

// The print-to-file box of the print dialog just shown.
bool tofileticked()
{
    if (shell::noprintdialog()) {
        shell::Feuille6 &about = shell::aboutwindow();
        about.Load();
        return (about.Dialogue1.Flags & ui::cdlPDPrintToFile) != 0;
    }
    return shell::getdlgflags(DialogCheck, ui::cdlPDPrintToFile, QStringLiteral("print")) != 0;
}

// The destination file, asked until its path fits. Answered, named is
// false when the user would rather print directly (prnfile is then empty);
// the dialog's Cancel or close box is the outcome cancelled.
ui::Outcome askprintfile(bool &named)
{
    for (;;) {
        const ui::Outcome outcome =
            shell::filedialog(2, 0, QStringLiteral("Nom du fichier destination :"), QString(),
                              QStringLiteral("fichier impresion|*.prn"), 0, QStringLiteral("prn"), QString());
        if (outcome != ui::Outcome::answered)
            return outcome;
        prs.prnfile = shell::wrappers.dlgresult[1];
        named = prs.prnfile.size() <= MaxPrintPath;
        if (named)
            return outcome;
        if (messages::msgask(messages::msgtext(1035), ui::vbOKCancel + ui::vbCritical, information()) != ui::vbOK) {
            prs.prnfile.clear();
            return outcome;
        }
    }
}

// The document on the system printer whose output goes to the print file. A
// file that cannot be made is a file error, not a started document.
void startprintfile()
{
    const printer::DOCINFO info{QStringLiteral("Vemo-quorel_to_printer0"), prs.prnfile};
    if (printer::StartDoc(surfaces::prz_gethdc(1), info) <= 0)
        runtime::raise(runtime::err::PathFileAccess);
}

QString orientationtext(std::int16_t orientation, bool french)
{
    switch (orientation) {
    case 0:
        return french ? QStringLiteral("Le test a échoué") : QStringLiteral("The test has failed");
    case 1:
        return french ? QStringLiteral("Le mode de l'imprimante est : portrait")
                      : QStringLiteral("The printer mode is : portrait");
    case 2:
        return french ? QStringLiteral("Le mode de l'imprimante est : paysage")
                      : QStringLiteral("The printer mode is : landscape");
    default:
        return (french ? QStringLiteral("Un code erreur a été retourné : ")
                       : QStringLiteral("An error code was returned : "))
               + QString::number(orientation);
    }
}

} // namespace

std::int16_t printtofile()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    bool ticked = false;
    scope.step([&] { ticked = tofileticked(); });
    if (scope.abandoned() || !ticked)
        return Done;
    scope.step([] {
        shell::Feuille6 &about = shell::aboutwindow();
        about.Load();
        about.Dialogue1.DefaultExt = QStringLiteral(".prn");
    });
    bool named = false;
    ui::Outcome asked = ui::Outcome::answered;
    scope.step([&] { asked = askprintfile(named); });
    if (asked != ui::Outcome::answered)
        return FileCancelled;
    if (scope.abandoned())
        return Done;
    if (!named)
        return ShowAgain;
    // Yes to the error box prints on the printer instead; No ends here. In
    // neither case is a print file open.
    if (!scope.step(startprintfile))
        prs.prnfile.clear();
    return Done;
}

void printertest(std::int16_t &orientation)
{
    // The result stands on a line of its own between the report and the
    // question, which would otherwise run into its last word.
    const QString &nl = shell::shell.nl;
    const QString report = messages::msgtext(1032) + nl + ansi(177)
                           + orientationtext(orientation, shell::french()) + ansi(178);
    if (orientation <= 0) {
        messages::msgbox(0, report, ui::vbInformation, information());
        return;
    }
    // The test only asks: no step follows either answer.
    ui::goeson(
        messages::msgask(report + nl + messages::msgtext(1033), ui::vbYesNo + ui::vbInformation, information())
            .outcome());
}

} // namespace printing
