#pragma once
// shell: the application shell's state (shell).
// Shared state of the application shell that every subsystem reads. It is
// header-only so that the message catalogue, which the shell itself uses,
// can read the language letter without a link cycle. A test resets the shell
// with shell::shell = {}.
#include "shell/reset.h"

#include <QString>

#include <cstdint>

namespace shell {

// The Windows version record as start-up fills it: the answers of a working
// Windows (NT platform, version 6.1), since nothing on Linux stands for it.
struct OsVersionInfo {
    std::uint32_t dwOSVersionInfoSize = 148;
    std::uint32_t dwMajorVersion = 6;
    std::uint32_t dwMinorVersion = 1;
    std::uint32_t dwBuildNumber = 7601;
    std::uint32_t dwPlatformId = 2;
};

struct ShellState {
    // Language letter: "F" French, "A" English, "U" American English.
    QString langletter = QStringLiteral("A");
    // Carriage return and line feed, set at start; both hold the same.
    QString nl = QStringLiteral("\r\n");
    QString crlf = QStringLiteral("\r\n");

    // --- the command loop ------------------------------------------------------
    // The word of the next command, stored by the main window's handlers;
    // never emptied by the loop itself.
    QString cmdword;
    // "o": run cmdword again at once without showing the main window.
    QString chain;
    // The module word of the command that runs.
    QString modword;
    // -1 or 1: bring Add, Edit and Delete in line with the read-only flag
    // before the main window shows again (set by the grid).
    std::int16_t menurefresh = 0;
    // 1 while the grid may edit points (follows the Add/Edit/Delete state).
    std::int16_t gridedit = 1;
    // "o" while a common dialog is open (the form layout pass then does
    // nothing), "n" after it; set by every routine that opens one.
    QString dlgbusy = QStringLiteral("n");
    // The arguments of the command line (the text after the program path).
    QString cmdargs;

    // --- set at start ----------------------------------------------------------
    std::int16_t swstd = 0;
    std::int16_t swstd2 = 0;
    std::int16_t ddemode = 0;
    QString userdir;
    QString windir;
    QString sysdir;
    QString docsdir;
    QString tempdir;
    std::int16_t slowcpu = 0;
    std::int16_t sharelock = 0;
    // Sharing of data-file opens: 1 once the user accepted read-only access
    // to a data set (the data-set opening sets it), any other value read and
    // write.
    std::int16_t sharemode = -1;
    std::int16_t inusemark = 0;
    // Plot background colour, red in the low byte.
    std::int32_t backcolor = 0;
    OsVersionInfo winver;

    // --- settings written at shut-down -----------------------------------------
    QString userfont;
    float userfontsize = 0;
    // The Julia and Mandelbrot view options: "o" yes, "n" no, "" not chosen.
    QString fracopt3;
    QString fracopt4;
    QString fracopt5;

    // --- screen metrics ----------------------------------------------------------
    std::int16_t twipsx = 15;
    std::int16_t twipsy = 15;
    float scrwidthf = 0;
    float scrheightf = 0;
    std::int16_t scrwidth = 0;
    std::int16_t scrheight = 0;
};

inline ShellState shell;


// The texts are shown in French (language letter "F").
inline bool french()
{
    return shell.langletter == QLatin1String("F");
}
// The texts are shown in English (language letter "A"; American English
// "U" is neither this nor French).
inline bool english() { return shell.langletter == u"A"; }
// The next command runs at once without the main window (chain "o").
inline bool chained() { return shell.chain == u"o"; }

} // namespace shell
