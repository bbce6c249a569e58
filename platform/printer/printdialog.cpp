/*
 * Runs one round of choosing a printer, from a script's answer or from a Qt dialog built on the
 * spot, and leaves the outcome in the object's fields. ShowPrinter picks the way; both ways look
 * the printer up by name in the current collection and answer false when no choice was completed,
 * which ShowPrinter turns into a cancel. The fields are input too: the interactive dialog starts
 * from the printer, copies, orientation and colour mode they hold.
 */
#include "platform/printer/printdialog.h"

#include "platform/printer/printer.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/script.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include <algorithm>

namespace printer {

PrintDialog::PrintDialog(ui::Form *owner, const QString &name) : ui::CommonDialog(owner, name) {}

// The fields take the collection's own spelling of the name, not the caller's. An unknown name
// raises before any of the three is changed.
void PrintDialog::choosePrinter(const QString &name)
{
    for (const PrinterInfo &info : Printers()) {
        if (info.DeviceName.compare(name, Qt::CaseInsensitive) == 0) {
            PrinterName = info.DeviceName;
            DriverName = info.DriverName;
            Port = info.Port;
            return;
        }
    }
    runtime::raise(runtime::err::PrinterPropertyNotSupported);
}

void PrintDialog::ShowPrinter(gdi::HWND parent)
{
    // A handle whose canvas is no widget gives null here, and the dialog then has no owner.
    QWidget *owner = dynamic_cast<QWidget *>(gdi::windowCanvas(parent));
    const bool chosen = ui::Script::instance().active() ? scriptedChoice() : interactiveChoice(owner);
    if (!chosen)
        cancelled();
}

bool PrintDialog::scriptedChoice()
{
    QString answer;
    if (!scripted(QStringLiteral("print"), &answer))
        return false;
    ui::PrintChoice choice;
    QString error;
    if (!readPrintChoice(answer, choice, &error)) {
        ui::Script::instance().failure(error);
        return false;
    }
    if (choice.paper != 0) {
        ui::Script::instance().failure(QStringLiteral("the print-dialog component chooses no paper"));
        return false;
    }
    if (!choice.printer.isEmpty()) {
        try {
            choosePrinter(choice.printer);
        } catch (const runtime::vberror &) {
            ui::Script::instance().failure(QStringLiteral("no printer \"%1\" in the print dialog").arg(choice.printer));
            return false;
        }
    }
    // A 0 in the choice leaves the property as it was; the same holds for the bin and the quality.
    if (choice.colormode != 0)
        ColorMode = choice.colormode;
    if (choice.bin != 0)
        PaperBin = choice.bin;
    if (choice.quality != 0)
        PrintQuality = choice.quality;
    return applyPrintChoice(choice);
}

bool PrintDialog::interactiveChoice(QWidget *owner)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(DialogTitle.isEmpty() ? QStringLiteral("Print") : DialogTitle);
    auto *printers = new QComboBox(&dialog);
    for (const PrinterInfo &info : Printers())
        printers->addItem(info.DeviceName);
    // findText answers -1 for a printer that is not listed; the first entry is selected then.
    printers->setCurrentIndex(std::max(0, printers->findText(PrinterName, Qt::MatchFixedString)));
    auto *copies = new QSpinBox(&dialog);
    copies->setRange(1, 999);
    copies->setValue(std::max(1, Copies));
    auto *orientation = new QComboBox(&dialog);
    orientation->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    orientation->setCurrentIndex(Orientation == 2 ? 1 : 0);
    auto *colour = new QCheckBox(QStringLiteral("Colour"), &dialog);
    colour->setChecked(ColorMode != 1);
    auto *tofile = new QCheckBox(QStringLiteral("Print to file"), &dialog);
    // A hidden box stays unticked, so accepting the dialog then clears the print-to-file flag.
    tofile->setVisible(!(Flags & ui::cdlPDHidePrintToFile));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Printer"), printers);
    form->addRow(QStringLiteral("Copies"), copies);
    form->addRow(QStringLiteral("Orientation"), orientation);
    form->addRow(colour);
    form->addRow(tofile);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Done before the other fields are written: if the printer has left the collection meanwhile,
    // the raised error leaves Copies, Orientation, ColorMode and Flags as they were.
    choosePrinter(printers->currentText());
    Copies = copies->value();
    // The list index counts from 0: Landscape, at index 1, is stored as 2.
    Orientation = orientation->currentIndex() + 1;
    ColorMode = colour->isChecked() ? 2 : 1;
    Flags = tofile->isChecked() ? (Flags | ui::cdlPDPrintToFile) : (Flags & ~long(ui::cdlPDPrintToFile));
    return true;
}

} // namespace printer
