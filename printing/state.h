#pragma once
// prs: the print set-up's state, "printing state" (printing).
// The state of the print set-up, header-only: the plot frame and the plot
// content, built before the printing library, read whether the colour
// question was answered, its answer and the copies asked while they draw on
// paper.
#include <QString>

#include <cstdint>
#include <memory>

namespace printer {
class PrintDialog;
} // namespace printer

namespace printing {

struct PrintingState {
    // "O" once the colour question was answered: it is not asked again.
    QString printready;
    // The answer to the colour question: "O" colour printer, "N" black and
    // white, empty when not asked.
    QString colorprn;
    // The copies chosen in the last print dialog.
    std::int16_t prncopies = 0;
    // The output path of a print-to-file job, empty when printing goes to
    // the printer.
    QString prnfile;
    // The print-dialog component, made anew by each set-up that shows it;
    // none before the first.
    std::shared_ptr<printer::PrintDialog> prndlg;
};

inline PrintingState prs;

} // namespace printing
