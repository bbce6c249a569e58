#pragma once
// ds: the current data set's state, "data set" (dataset).
// Shared state of the data sets subsystem: the current data set's names and
// counts, the record buffers every read and write passes through, the
// open-file table and the sharing settings. One instance, dataset::ds;
// a test resets the subsystem with ds = {}.
#include "dataset/records.h"
#include "platform/runtime/array.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace dataset {

struct DataSetState {
    // --- the current data set -------------------------------------------------
    QString datafile;       // full path of the main file
    QString setbase;        // datafile without its extension: the members' base
    QString settitle;       // file name without folder and extension
    QString selname;        // name of the file last chosen, without folder
    QString chosenfile;     // path of the file last chosen
    // 1 once the plot frame tested the date option against the x span;
    // opening a data set clears it.
    std::int16_t datechecked = 0;
    QString setname;        // the data set's name, for the backup copies
    QString datafilename;   // datafile's name without its folder
    QString setfile0;       // in-use marker
    QString setfile2;       // curves
    QString setfile3;       // general record
    QString setfile4;       // comments
    QString setfile5;       // tunings
    QString setfile7;       // weights
    QString tuningpath;     // the tunings member a plot uses (= setfile5)
    QString statkind;       // "deseas" (.tms), "linrelat" (.lin), "" (xy)
    QString openresult;     // "o" opened, "n" refused or failed, "" cancelled
    QString altplace;       // "dro" when the members went to the fallback folder
    QString altfolder;      // "c:\tarvosk\" then
    QString callertag;      // "openregroup" while the opening runs checkset
    QString rodeclined;     // "o" when read-only access was refused
    QString inusedeclined;  // "o" when the user declined a set in use
    QString merged;         // "O" when the members are those of merged sets
    QString emptyset;       // "o" for a grid set with no point yet
    QString hasdata;        // "o" when a new grid file already holds data
    QString updexisting;    // "n" when the grid was asked for a new file
    // "o": shut-down deletes the data file (a temporary set of the program);
    // "n": the next regrouping writes the tag "88888"; "": the tag "00000".
    QString tagflag;
    QString emptyfile;
    QString fileopt;        // "S": saving leaves the tunings out

    std::int16_t ncurves = 0;
    std::int32_t reccount = 0;      // points claimed by the curve records
    std::int32_t storedtotal = 0;   // the same, from member 2
    std::int32_t nweights = 0;
    std::int32_t delweights = 0;    // stale records at the end of member 7
    QString hasweights = QStringLiteral("n");
    std::int16_t ntunings = 0;
    QString extcomments = QStringLiteral("0");
    std::int16_t commentlen = commentrec::length;
    std::int16_t commentreclen = commentrec::length;
    std::int32_t npointrecs = 0;
    runtime::DynArray<std::int32_t> recpoints;
    runtime::DynArray<std::int32_t> storedpoints;
    runtime::DynArray<std::int32_t> weightcount;
    runtime::DynArray<std::int32_t> weightfirst;

    // In-use marking: markinuse runs when both are 1.
    std::int16_t markopt = 1;
    std::int16_t markon = 1;
    std::int16_t inusecount = 0;
    std::int16_t usercount = 0;

    // findweight's cursor and its use count.
    std::int32_t weightcursor = 0;
    std::int32_t weightsused = 0;
    // findweight's memory between calls: the curve looked up last and the
    // count of out-of-range failures.
    std::int16_t lastweightcurve = 0;
    std::int32_t weightfailures = 0;

    // Fine tuning of graduation marks, for savetuning.
    std::int16_t tuningchanged = 0;
    QString modelplot;

    // Backup copies.
    QString backupabort;
    QString backupname;

    // --- files by number ------------------------------------------------------
    runtime::Array<std::int16_t, 0, 30> opentable{};
    // The sharing setting is the shell's (shell::shell.sharemode), set at
    // start and changed here when read-only access is accepted.
    // 1 while data files are opened for reading only.
    std::int16_t readonly = 0;
    runtime::Array<std::int16_t, 0, 15> dirtyflags{};
    std::int16_t modified = 0;

    // --- record buffers -------------------------------------------------------
    generalrec generalbuf;
    curverec curvebuf;
    pointrec pointbuf;
    weightrec weightbuf;
    commentrec commentbuf;
    commentxrec commentxbuf;
    tuningrec tuningbuf;
    deasrec deasbuf;
    deasvalrec deasvalbuf;
    linrrec linrbuf;
    linrvalrec linrvalbuf;
    // Records of the web-service modules, kept as their bytes until those
    // modules give them their fields.
    QByteArray soapresbuf;
    QByteArray quoteparmbuf;
    QByteArray rateparmbuf;
};

// The state of the subsystem; ds = {} resets it.
inline DataSetState ds;

// The plot shows a model's curve.
inline bool plotsmodel() { return ds.modelplot == u"O"; }
// The data file chosen was empty.
inline bool emptyfile() { return ds.emptyfile == u"o"; }

// The last opening of a set succeeded.
inline bool setopened()
{
    return ds.openresult == u"o";
}
// The last opening of a set was refused or failed (not cancelled).
inline bool openrefused()
{
    return ds.openresult == u"n";
}
// The members are those of merged sets.
inline bool mergedsets() { return ds.merged == u"O"; }
// The new grid file chosen already holds data.
inline bool hasgriddata() { return ds.hasdata == u"o"; }
// The set is a temporary one of the program: shut-down deletes its file.
inline bool temporaryset() { return ds.tagflag == u"o"; }
// The next regrouping writes the tag "88888".
inline bool regrouptag() { return ds.tagflag == u"n"; }
// The user declined the set in use when another module held it.
inline bool declinedsetinuse()
{
    return ds.inusedeclined == u"o";
}
// A run writes into an existing set (updexisting "o") or makes a new one
// ("n"); neither while the question was not asked.
inline bool updatingset()
{
    return ds.updexisting == u"o";
}
inline bool makingset()
{
    return ds.updexisting == u"n";
}

} // namespace dataset
