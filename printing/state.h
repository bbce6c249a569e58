#pragma once
// prs: the state of the print set-up. Its answers that the plot frame and
// the plot content read while they draw on paper (the colour question and
// the copies) live in the frame's state, pf.printready, pf.colorprn and
// pf.prncopies.
#include <QString>

#include <cstdint>
#include <memory>

namespace printer {
class PrintDialog;
} // namespace printer

namespace printing {

struct PrintingState {
    // The output path of a print-to-file job, empty when printing goes to
    // the printer.
    QString prnfile;
    // The print-dialog component, made anew by each set-up that shows it;
    // none before the first.
    std::shared_ptr<printer::PrintDialog> prndlg;
};

inline PrintingState prs;

} // namespace printing
