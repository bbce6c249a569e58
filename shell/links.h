#pragma once
// What the shell uses of the subsystems built after it: their routines at
// start-up, in the command loop, the main window and shut-down, and the
// variables of theirs that it reads. app/ fills these hooks at start (it
// links everything); an empty hook is a step that is not built yet and is
// skipped, or reads as the stated default.
#include <QString>

#include <functional>

namespace ui {
class CommonDialog;
class Form;
class Timer;
}

namespace shell {

struct ShellLinks {
    // --- start-up ----------------------------------------------------------------
    std::function<QString()> getuserdir;      // the user data folder
    std::function<QString()> getwindir;       // the Windows folder, with its backslash
    std::function<void()> makenest;           // the plot-frames object
    std::function<long()> speedtest;          // the speed figure; default fast
    std::function<void()> getfonts;           // fonts and the four pens and brushes
    std::function<void(int n)> inifdim;       // reference size of form n
    std::function<int()> checkcompanions;     // non-zero: a companion file is missing
    std::function<void(int mode)> maketempdirs;
    std::function<void()> initdiag;           // the output-channel table
    std::function<void()> extendtouser;       // the per-user files check
    std::function<void()> readoptkeys;        // settings keys 3 to 6
    std::function<void()> showlangflag;       // the toolbar's language button

    // --- the data set (read and changed by the shell) ----------------------------
    std::function<QString()> datafile;        // default: no data set open
    std::function<int()> readonly;            // default 0
    // Names the command-line data set: datafile = path, selname and setbase
    // the file name, settitle the name without its last three characters.
    std::function<void(const QString &path, const QString &name)> namecmdlineset;
    // The "progopen" start: datafile and setbase emptied.
    std::function<void()> clearset;
    std::function<void()> choosefile;
    std::function<void()> openregroup;
    std::function<void()> setmarkers;
    // Save item state: a member was marked changed / member i is changed.
    std::function<bool()> modified;
    std::function<bool(int member)> dirtyflag;
    // No module context: selname "123456789", chosenfile emptied.
    std::function<void()> resetchoice;
    // Shut-down: offer to save the tunings; then delete the temporary data
    // file (tagflag "o") or regroup the data set.
    std::function<void()> savetuning;
    std::function<void()> finishdataset;

    // --- plotting ------------------------------------------------------------------
    std::function<void(const QString &path)> progentry;
    std::function<void(const QString &path)> run_grid;
    // After "progentry": the temporary bitmap of the background picture
    // is deleted when there is one.
    std::function<void()> dropbackpictemp;
    std::function<int()> curgraph;            // default 0
    // unloadform(1): the slot of a graph that was never kept is given back.
    std::function<void()> dropunkeptgraph;
    std::function<int()> msgdone;             // default 0: no preview yet
    // The grid window: loaded, and its point editing allowed (1) or not (0).
    std::function<bool()> gridloaded;
    std::function<void(int allow)> f8disablero;

    // --- database import -------------------------------------------------------------
    std::function<QString()> importmode;
    std::function<void()> saveimport_ado;
    // The Import command: optshown and dbselected "n".
    std::function<void()> resetimport;

    // --- companion choices -----------------------------------------------------------
    // The start-up choice for a command-line data set: -1 end, 1 plot,
    // anything else open only. Default 0.
    std::function<int(int langcode, int mode)> lboxl;

    // --- windows of other subsystems ----------------------------------------------------
    // The window of form number n (0 the preview form), nullptr when none.
    std::function<ui::Form *(int n)> formwindow;
    // The layout engine: fitform(form, mode) and the toolbar and picture
    // placement of the main window.
    std::function<void(ui::Form &form, int mode)> fitform;
    std::function<void(ui::Form &form, int n)> tagform;
    std::function<void(ui::Form &form)> colorform;
    std::function<void(const QString &word)> majtoolbar;
    std::function<void(const QString &word)> fitf2image;
    // The language prompt of the toolbar's language buttons.
    std::function<void()> chooselang;
    // The timer Timer1 of form n (1 the plot window, 8 the grid window),
    // nullptr when that window has none now.
    std::function<ui::Timer *(int n)> timer1;

    // --- printing --------------------------------------------------------------------
    // The print-dialog object of the printing set-up, made on first use;
    // nullptr while that subsystem is not there.
    std::function<ui::CommonDialog *()> prndlg;
};

inline ShellLinks links;

} // namespace shell
