#pragma once
// The routines and variables of later subsystems that the message windows,
// the error convention and the result display use: the layout engine, the
// form registry and shut-down of the shell, the data sets' close-all, the
// plot and editing state touched when a question is abandoned, the result
// surface. Those subsystems are built after this one, so app/wiring.cpp
// fills these hooks at start. Every hook starts with a working default (a
// skipped step or the stated value), so the windows also work alone, callers
// call without testing, and `links = {}` restores the defaults.
#include "messages/resultfont.h"
#include "platform/ui/outcome.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace messages {

// The defaults that keep a value of their own or do real work (links.cpp).
namespace plain {
// Gives the values these defaults keep their first state (resetstate).
void reset();
std::int16_t &f3v2(int slot);
int scrwidth();
int scrheight();
QString &modword();
void closeallfiles();
QString &dlgresult(int item);
std::int16_t &filtererr();
void closeabandon(bool confirmed);
int confirmclose(int n, int unloadMode);
void inifdim(int n);
void colorform(ui::Form &form);
} // namespace plain

struct MessageLinks {
    // --- options (layout engine) ----------------------------------------------
    // fitf3: lays out the prompt window's visible controls. mapf3ctls: builds
    // its control table. f3visible: records one control's visibility there by
    // its short-name code (0 rich pane, 1 Image1, 2..7 Commande1..6, 8 Text1m,
    // 9 Text1p, 10 Check1, 11 Texte2).
    std::function<void(ui::Form &)> fitf3 = [](ui::Form &) {};
    std::function<void(ui::Form &)> mapf3ctls = [](ui::Form &) {};
    std::function<void(int code, bool visible)> f3visible = [](int, bool) {};
    // inifdim(n): the reference size of form n (for 3 the size variant;
    // without the layout engine the variant asked for counts as applied).
    std::function<void(int n)> inifdim = plain::inifdim;
    // getformsize(n): records the form's present size.
    std::function<void(int n, const ui::Form &)> getformsize = [](int, const ui::Form &) {};
    // colorform: the standard colours; default back colour 0x80C0FF.
    std::function<void(ui::Form &)> colorform = plain::colorform;
    // The prompt window's size variant: slot 0 asked for (1 large), 1 applied;
    // kept here without the layout engine.
    std::function<std::int16_t &(int slot)> f3v2 = plain::f3v2;
    // The layout screen in pixels; default the real screen.
    std::function<int()> scrwidth = plain::scrwidth;
    std::function<int()> scrheight = plain::scrheight;

    // --- shell: form registry, command state and shut-down --------------------
    // unloadkind + confirmclose for a close of form n with the platform's
    // unload mode: 0 nothing, 1 declined to leave, 6 quit, 99 shut-down declined.
    // Default: 1 for the close box, 0 otherwise.
    std::function<int(int n, int unloadMode)> confirmclose = plain::confirmclose;
    std::function<void(ui::Form &)> quitprogram = [](ui::Form &) {};
    std::function<void(int n)> markloaded = [](int) {};
    std::function<void(int n)> markunloading = [](int) {};
    // unloadform(n) of the registry, for the forms of other subsystems.
    std::function<void(int n)> unloadform = [](int) {};
    // Empties the shell's command word (a declined close of feuille11).
    std::function<void()> clearcmdword = [] {};
    // The module word of the running command (read and written); kept here
    // without the shell.
    std::function<QString &()> modword = plain::modword;
    // slowcpu of start-up: the machine measured below 500.
    std::function<bool()> slowcpu = [] { return false; };
    // The shut-down routine of the shell, run on the unrecoverable choice.
    std::function<void()> shutdown = [] {};

    // --- dataset ----------------------------------------------------------------
    // closefile(0) of the data sets: every open file, the diagnostic channels
    // included. Without them every open file number is closed.
    std::function<void()> closeall = plain::closeallfiles;

    // --- the variables that catalogue texts quote, by owner ----------------------
    // Each gives the variable's current text (numbers already made text,
    // without a leading blank); the empty text until its owner is wired.
    // dataset: the data file and the number of its users.
    std::function<QString()> datafile = [] { return QString(); };
    std::function<QString()> usercount = [] { return QString(); };
    // shell: the folders and the model files' extension.
    std::function<QString()> tempdir = [] { return QString(); };
    std::function<QString()> sysdir = [] { return QString(); };
    std::function<QString()> keydir = [] { return QString(); };
    std::function<QString()> mdlext = [] { return QString(); };
    // the plot frame's bounds, the imported point, the options dialog's
    // direction word and the statistics' class count.
    std::function<QString()> plotx1 = [] { return QString(); };
    std::function<QString()> plotx2 = [] { return QString(); };
    std::function<QString()> ploty1 = [] { return QString(); };
    std::function<QString()> ploty2 = [] { return QString(); };
    std::function<QString()> curpoint = [] { return QString(); };
    std::function<QString()> barsens = [] { return QString(); };
    std::function<QString()> msgclasses = [] { return QString(); };

    // --- not built yet: plot, editing and listing state -----------------------
    // The per-command flags of the plot subsystems that resetop also resets
    // (plot choice, paper orientation, ...).
    std::function<void()> resetflags = [] {};
    // The prompt window's OK or Close acted: msgdone 1 when clickanswer is 1;
    // with closing true also clickanswer 0.
    std::function<void(bool closing)> answered = [](bool) {};
    // The rest of abandoning on Close: dispflag "N" when confirmed, optshown
    // and plotseq "n", modword "fin", weighton "n", the origins 0,
    // modifying 0, the result console cleared, the plot window unloaded
    // (when loaded, or when visible after a quiet close). Without it only
    // the result console is cleared.
    std::function<void(bool confirmed)> closeabandon = plain::closeabandon;
    // The number of curves in memory and the points of curves 1..n.
    std::function<int()> ncurves = [] { return 0; };
    std::function<long(int curves)> pointsupto = [](int) { return 0L; };
    // The stage text of the progress line in the language letter's language.
    std::function<QString()> stagetext = [] { return QString(); };
    // The result console (surface 11): clear it, print a line on it.
    std::function<void()> clearconsole = [] {};
    std::function<void(const QString &)> printconsole = [](const QString &) {};

    // --- the result display's surface (plot window), fonts and dialogs (shell)
    // resultsetup's steps on the plot side: plotresize "o", the plot
    // window's Commande1 hidden, surface 11 in twips, frame 0 current and
    // hidden without redrawing, surface 11 redrawn automatically.
    std::function<void()> preparesurface = [] {};
    // drz_cls on surface 11.
    std::function<void()> clearsurface = [] {};
    // resultclose's last step: frame 0 current and shown again.
    std::function<void()> showframe0 = [] {};
    // The stored user font (hasuserfont, userfont, userfontsize).
    std::function<bool()> hasuserfont = [] { return false; };
    std::function<ResultFont()> userfont = [] { return ResultFont{}; };
    // A font chosen in the dialog becomes the user font, so that it is asked
    // once: shut-down writes it to key 8.
    std::function<void(const ResultFont &)> keepuserfont = [](const ResultFont &) {};
    // fontdialog(4, name, flags, size, smallest, largest); its results go to
    // dlgresult items 5 to 8.
    std::function<ui::Outcome(const QString &name, long flags, int size, int smallest, int largest)> fontdialog =
        [](const QString &, long, int, int, int) { return ui::Outcome::answered; };
    std::function<QString &(int item)> dlgresult = plain::dlgresult;
    std::function<void(const QString &)> setprnfontname = [](const QString &) {};
    std::function<void(float)> setprnfontsize = [](float) {};
    // Gives the font to the target of a mode: 2 the grid, 3 surface 191 of
    // the graph being built and the plot window's picture (after surface
    // 11), 4 the database form's picture, 5 the viewer (screen and paper).
    // Mode 1 and the first target of mode 3 are surface 11.
    std::function<void(int mode, const ResultFont &)> applyfont = [](int, const ResultFont &) {};
    // Sets the font of surface 11.
    std::function<void(const ResultFont &)> surfacefont = [](const ResultFont &) {};
    // The filter anomaly flag filtererr of the plotting pipeline.
    std::function<std::int16_t &()> filtererr = plain::filtererr;
};

inline MessageLinks links;

} // namespace messages
