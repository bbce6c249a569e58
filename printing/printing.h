#pragma once
// The printing subsystem's set-up of every paper output: the colour question
// and the print dialog of each context (askprint, setupprint), the
// orientation question, the end of a printed document, print to file, the
// printer test, and the four device-capability reports of the display-modes
// menu.
#include "printing/state.h"

#include <QString>

#include <cstdint>

namespace ui {
class CommonDialog;
} // namespace ui

namespace printing {

// The end of a plot's first pass: with paper output, the colour question once
// per run, then the set-up.
void askprint();
// The print dialog of the context in shell.modword, its results applied to
// the system printer.
void setupprint();
// Asks whether to assume landscape; sets the plot frame's portrait.
void askorient();
// Ends the printed document: in the print file when one is open (the
// companion's answer), else on the printer when it is a paper output (0).
long enddoc();
// After a print dialog of a plot: 1 done (or no print to file asked), 10000
// when the user declined a shorter file name, -1 when the file dialog was
// cancelled.
std::int16_t printtofile();
// Reports the orientation the printer or its dialog answered.
void printertest(std::int16_t &orientation);

// The print-dialog component as the shell's print wrappers reach it;
// nullptr before the first set-up that made one.
ui::CommonDialog *prndlgobject();

// --- device-capability reports --------------------------------------------------
struct ReportState {
    QString capstext;  // the capability lines being built
    QString devtext;   // the identification and other-capability lines
};

inline ReportState reports;

std::int16_t capsreport(long &dc);
std::int16_t otherreport(long &dc);
void showscrcaps();
void showprncaps();
void showscrother();
void showprnother();

} // namespace printing
