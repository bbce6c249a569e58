// The print-dialog component: a print dialog of its own beside the common
// dialog's, which lists the printer collection and reads back the printer
// chosen with its copies, colour mode, paper bin, print quality and
// orientation. It is a member of the common dialog's family (Flags,
// CancelError, Copies, PrinterDefault), so the wrappers that act on the
// common dialog act on it alike.
#pragma once

#include "platform/gdi/dc.h"
#include "platform/ui/dialogs.h"

#include <QString>

namespace printer {

class PrintDialog : public ui::CommonDialog {
public:
    PrintDialog(ui::Form *owner, const QString &name);

    // The printer the dialog starts on, then the one chosen.
    QString PrinterName;
    QString DriverName;
    QString Port;
    // 1 monochrome, 2 colour.
    int ColorMode = 2;
    int PaperBin = 7;
    int PrintQuality = -4;

    // Shows the dialog over the window `parent` names (none: no owner).
    // Orientation reads 1 portrait, 2 landscape, or 0 when the chosen
    // printer cannot tell; Flags gains 0x20 when print to file was ticked.
    // Cancel raises 32755 when CancelError is on.
    void ShowPrinter(gdi::HWND parent);

private:
    bool scriptedChoice();
    bool interactiveChoice(QWidget *owner);
    void choosePrinter(const QString &name);
};

} // namespace printer
