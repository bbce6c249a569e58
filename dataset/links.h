#pragma once
// What the data set routines use of the subsystems built after them (the
// plot subsystems, data entry, import) and of the file dialogs. app/wiring.cpp
// fills the hooks at start. Every hook starts with a working default, the
// behaviour while its provider is not there, so callers call without
// testing and `links = {}` restores the defaults.
#include <QString>
#include <QStringList>
#include "platform/runtime/hooks.h"

#include <array>
#include <cstdint>
#include <functional>

namespace dataset {

// The current fine tuning of graduation marks, as savetuning stores it:
// margins[k][0] and [k][1] are margins(k + 1, 1) and margins(k + 1, 2).
struct CurrentTuning {
    std::array<std::array<float, 2>, 5> margins{};
    double plotfontsize = 0;
    std::int16_t scrwidth = 0;
    QString paperorient;
};

namespace plain {
// The save dialog of the data sets: the common dialog with the ".xy" filter.
QString choosesavefile();
} // namespace plain

struct DataSetLinks {
    static constexpr runtime::OptionalHook optional[] = {
        {"choosesavefile", "the data sets' own save dialog; the hook lets a test answer it"},
    };

    // --- dataset: its own dialogs, replaceable by a test ----------------------
    // The save dialog for a data set without a file name (the chosen path,
    // empty when cancelled).
    std::function<QString()> choosesavefile = plain::choosesavefile;

    // --- shell -------------------------------------------------------------------
    // The name of the operation now running (the shell's curmodule), read
    // for the "soapcall" dialog.
    std::function<QString()> curmodule = [] { return QString(); };
    // Names the operation now running; without the plot frame, which keeps
    // it, nothing is named.
    std::function<void(const QString &name)> setcurmodule = [](const QString &) {};

    // --- not built yet: the plot subsystems ------------------------------------
    // The current fine tuning (empty until the plot subsystems fill it).
    std::function<CurrentTuning()> currenttuning = [] { return CurrentTuning{}; };

    // --- not built yet: data entry -------------------------------------------------
    // The data entry that starts at once on an empty file under "entry" (its
    // argument is empty).
    std::function<void(const QString &)> progentry = [](const QString &) {};

    // --- generated curves: the merge of data sets ---------------------------
    // The path of the set the merge selected last (empty before its first
    // selection): under "fusion" the opening leaves that set's members.
    std::function<QString()> lastmergepath = [] { return QString(); };
    // The merge's clean-up of the members it recorded, after a regroup.
    std::function<void()> mergecleanup = [] {};

    // --- not built yet: import --------------------------------------------------
    // The text forms of the x value of the first point of each imported
    // curve (curves 1..ncurves of importpts), for splitdate of an empty text.
    std::function<QStringList()> importfirstx = [] { return QStringList(); };
    // The day number of a date text split at datesep in the order dateorder
    // (0 when it cannot be converted).
    std::function<double(const QString &text)> parsedate = [](const QString &) { return 0.0; };
};

inline DataSetLinks links;

} // namespace dataset
