#pragma once
// The commands of the main window that belong to the shell itself: they act
// inside their menu handlers (filtering mode, logarithmic scale ratio, plot
// background and hatch colours, the picture conversions, the ".xy" file
// association, restoring the personal data files, the icons test), except
// the unlock command, which the command loop runs for the word "unlock".
#include <QString>
#include <QStringList>

#include <cstdint>

namespace shell {

struct ShellCmdState {
    // "union" or "intersec": how several active data filters combine.
    QString filtermode;
    // 1000, 500, 250, 100 or 50; 0 until the command is used.
    std::int16_t logratio = 0;
    float logfactor = 0;
    // The plot back colour with the automatic option or no colour chosen.
    std::int32_t autobackcolor = 0xFFFFFF;
    // The back colour of the hatched brushes.
    std::int32_t hatchcolor = 0;
    std::int16_t backpicok = 0;
    QString backpicfile;
    // The folder of the last ".bmc" file chosen.
    QString bmcdir;
};

inline ShellCmdState cmds;

void askfiltermode();
void logscale();
void choosebackcolor();
void choosehatchcolor();
void bmptobmc();
void bmctobmp();
void associatexy();
// Copies the personal data files back from the program's shared folder;
// asks before replacing a file that differs from the shipped one.
void restorepersonaldata();
void testicons();
void unlockdataset();

// Registers every command above (and the language, font, folder, base
// conversion, printer-test and table items) with the main window, and the
// "unlock" row of the command table, and "progbalg" through links.run_bellowscalc.
void registershellcommands();

} // namespace shell
