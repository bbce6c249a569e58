#pragma once
// The routines and variables of later subsystems that the message windows
// use: the layout engine, the form registry and shut-down of the shell, the
// plot and editing state touched when a question is abandoned. Those
// subsystems are built after this one, so app/ fills these hooks at start;
// each empty hook has a plain default, so the windows also work alone.
#include <QString>

#include <cstdint>
#include <functional>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace messages {

struct MessageLinks {
    // --- layout engine (options) ----------------------------------------------
    // fitf3: lays out the prompt window's visible controls. mapf3ctls: builds
    // its control table. f3visible: records one control's visibility there by
    // its short-name code (0 rich pane, 1 Image1, 2..7 Commande1..6, 8 Text1m,
    // 9 Text1p, 10 Check1, 11 Texte2).
    std::function<void(ui::Form &)> fitf3;
    std::function<void(ui::Form &)> mapf3ctls;
    std::function<void(int code, bool visible)> f3visible;
    // inifdim(n): the reference size of form n (for 3 the size variant).
    std::function<void(int n)> inifdim;
    // getformsize(n): records the form's present size.
    std::function<void(int n, const ui::Form &)> getformsize;
    // colorform: the standard colours; default back colour 0x80C0FF.
    std::function<void(ui::Form &)> colorform;
    // The prompt window's size variant: slot 0 asked for (1 large), 1 applied.
    std::function<std::int16_t &(int slot)> f3v2;
    // The layout screen in pixels; default the real screen.
    std::function<int()> scrwidth;
    std::function<int()> scrheight;

    // --- shell: form registry and shut-down ---------------------------------
    // unloadkind + confirmclose for a close of form n with the platform's
    // unload mode: 0 nothing, 1 declined to leave, 6 quit, 99 shut-down declined.
    // Default: 1 for the close box, 0 otherwise.
    std::function<int(int n, int unloadMode)> confirmclose;
    std::function<void(ui::Form &)> quitprogram;
    std::function<void(int n)> markloaded;
    std::function<void(int n)> markunloading;
    // unloadform(n) of the registry, for the forms of other subsystems.
    std::function<void(int n)> unloadform;
    // Empties the shell's command word (a declined close of feuille11).
    std::function<void()> clearcmdword;
    // The module word of the running command (read and written).
    std::function<QString &()> modword;

    // --- plot, editing and listing state ------------------------------------
    // The prompt window's OK or Close acted: msgdone 1 when clickanswer is 1;
    // with closing true also clickanswer 0.
    std::function<void(bool closing)> answered;
    // The rest of abandoning on Close: dispflag "N" when confirmed, optshown
    // and plotseq "n", modword "fin", weighton "n", the origins 0,
    // modifying 0, the result console cleared, the plot window unloaded
    // (when loaded, or when visible after a quiet close).
    std::function<void(bool confirmed)> closeabandon;
    // The number of curves in memory and the points of curves 1..n.
    std::function<int()> ncurves;
    std::function<long(int curves)> pointsupto;
    // The stage text of the progress line in the language letter's language.
    std::function<QString()> stagetext;
    // slowcpu of start-up: the machine measured below 500.
    std::function<bool()> slowcpu;
    // The result console (surface 11): clear it, print a line on it.
    std::function<void()> clearconsole;
    std::function<void(const QString &)> printconsole;
};

inline MessageLinks links;

// The hooks with their defaults.
void fitf3(ui::Form &form);
void mapf3ctls(ui::Form &form);
void f3visible(int code, bool visible);
std::int16_t &f3v2(int slot);
int scrwidth();
int scrheight();
QString &modword();
int ncurves();

} // namespace messages
