#pragma once
// What the shell uses of the subsystems built after it (and of its own later
// parts that its tests leave out): start-up, the command loop, the main
// window, the commands, the settings and shut-down. app/wiring.cpp fills the
// hooks at start, one wire routine per providing subsystem. Every hook starts
// with a working default, the behaviour while its provider is not there (a
// skipped step or the stated value), so callers call without testing and
// `links = {}` restores the defaults.
#include "shell/state.h"
#include "platform/runtime/hooks.h"

#include <QString>

#include <functional>

namespace ui {
class CommonDialog;
class Form;
class Timer;
}

namespace shell {

// The defaults that do more than skip a step (shell/links.cpp).
namespace plain {
// tagform without the layout engine: the form's tag is its own name.
void tagform(ui::Form &form, int n);
// The companion's test of a remote folder.
bool isremotefolder(const QString &folder);
} // namespace plain

struct ShellLinks {
    static constexpr runtime::OptionalHook optional[] = {
        {"isremotefolder", "the default is the companion's folder test, linked below the shell; the hook lets a "
                           "test call any folder remote"},
        {"setmarkers", "the data set writers write the five section markers as constants, so there is no table "
                       "of markers to fill"},
    };

    // --- companion choices -------------------------------------------------------
    // The start-up choice for a command-line data set: -1 end, 1 plot,
    // anything else open only.
    std::function<int(int langcode, int mode)> lboxl = [](int, int) { return 0; };
    // Stands in for the drive-letter scan: a stored folder lies where the
    // user must confirm it (a network file system or a share name).
    std::function<bool(const QString &folder)> isremotefolder = plain::isremotefolder;

    // --- dataset -------------------------------------------------------------------
    std::function<QString()> datafile = [] { return QString(); };  // no data set open
    std::function<int()> readonly = [] { return 0; };
    // The set the unlock command chose and its in-use marker member.
    std::function<QString()> unlockfile = [] { return QString(); };
    std::function<QString()> unlockmarker = [] { return QString(); };
    // Names the command-line data set (path and file name).
    std::function<void(const QString &path, const QString &name)> namecmdlineset =
        [](const QString &, const QString &) {};
    // The "progopen" start: no data set chosen.
    std::function<void()> clearset = [] {};
    // The file choice of the data sets (for "prunlock" it opens nothing).
    std::function<void()> choosefile = [] {};
    // The data-set open dialog on a folder with the module word's filter;
    // the chosen path lands in the current data file.
    std::function<void(QString &folder)> opendialog = [](QString &) {};
    std::function<void()> openregroup = [] {};
    // Save item state: a member was marked changed / member i is changed.
    std::function<bool()> modified = [] { return false; };
    std::function<bool(int member)> dirtyflag = [](int) { return false; };
    // No module context: no set chosen.
    std::function<void()> resetchoice = [] {};
    // Shut-down: offer to save the tunings; then end the data set.
    std::function<void()> savetuning = [] {};
    std::function<void()> finishdataset = [] {};
    // Shut-down: the programs the program started itself (the link's source
    // program) end with it.
    std::function<void()> endstarted = [] {};

    // --- surfaces --------------------------------------------------------------------
    std::function<void()> makenest = [] {};           // the plot-frames object
    // Creates the four pen and brush objects of the drawing surfaces.
    std::function<void()> makegraphobjs = [] {};

    // --- options (the layout engine) --------------------------------------------------
    std::function<void(int n)> inifdim = [](int) {};  // reference size of form n
    std::function<void(ui::Form &form, int mode)> fitform = [](ui::Form &, int) {};
    std::function<void(ui::Form &form, int n)> tagform = plain::tagform;
    std::function<void(ui::Form &form)> colorform = [](ui::Form &) {};
    // The window of form number n (0 the preview form), nullptr when none.
    std::function<ui::Form *(int n)> formwindow = [](int) -> ui::Form * { return nullptr; };

    // --- drawings: the bellows calculator ----------------------------------------------
    // The command "progbalg"; without the drawings it does nothing.
    std::function<void()> run_bellowscalc = [] {};

    // --- not built yet: plotting ------------------------------------------------------
    // The speed figure, counted no further than `enough`: fast by default.
    std::function<long(long enough)> speedtest = [](long enough) { return enough; };
    std::function<void()> setmarkers = [] {};
    std::function<void(const QString &path)> progentry = [](const QString &) {};
    std::function<void(const QString &path)> run_grid = [](const QString &) {};
    // After "progentry": the temporary bitmap of the background picture
    // is deleted when there is one.
    std::function<void()> dropbackpictemp = [] {};
    std::function<int()> curgraph = [] { return 0; };
    // unloadform(1): the slot of a graph that was never kept is given back.
    std::function<void()> dropunkeptgraph = [] {};
    std::function<int()> msgdone = [] { return 0; };  // 0: no preview yet
    // The grid window: loaded, and its point editing allowed (1) or not (0).
    std::function<bool()> gridloaded = [] { return false; };
    std::function<void(int allow)> f8disablero = [](int) {};
    // The toolbar and picture placement of the main window.
    // The timer Timer1 of form n (1 the plot window, 8 the grid window),
    // nullptr when that window has none now.
    std::function<ui::Timer *(int n)> timer1 = [](int) -> ui::Timer * { return nullptr; };

    // --- not built yet: database import ----------------------------------------------
    std::function<QString()> importmode = [] { return QString(); };
    std::function<void()> saveimport_ado = [] {};
    // The Import command: optshown and dbselected "n".
    std::function<void()> resetimport = [] {};

    // --- not built yet: printing and the statistics tables ----------------------------
    // The print-dialog object of the printing set-up, made on first use.
    std::function<ui::CommonDialog *()> prndlg = []() -> ui::CommonDialog * { return nullptr; };
    std::function<void()> setupprint = [] {};
    std::function<void()> loadstattables = [] {};
};

inline ShellLinks links;

} // namespace shell
