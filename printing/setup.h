#pragma once
// The print set-up: the colour question, the print dialog of each context,
// the orientation question and the end of a printed document.

#include "platform/ui/outcome.h"

namespace ui {
class CommonDialog;
} // namespace ui

namespace printing {

// The end of a plot's first pass: with paper output, the colour question once
// per run, then the set-up.
void askprint();
// The print dialog of the context in shell.modword, its results applied to
// the system printer. Cancelled by the dialog's Cancel: the caller's road
// ends (a listing's Cancel goes on to its error table as error 32755).
ui::Outcome setupprint();
// Asks whether to assume landscape; sets the plot frame's portrait.
void askorient();
// Ends the printed document: in the print file when one is open (the
// companion's answer), else on the printer when it is a paper output (0).
long enddoc();

// The print-dialog component as the shell's print wrappers reach it;
// nullptr before the first set-up that made one.
ui::CommonDialog *prndlgobject();

} // namespace printing
