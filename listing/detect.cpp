// The consistency check "détection": the frame (introduction, choice and
// opening of the data set, the end), the counts of curves and points, and
// the curve and point numbers of the point records with their repairs.
//
// Every change to the main file goes to a working copy of it, which takes
// the file's place when a repair is confirmed and at the end of the run; a
// cancelled run or a failed write puts the data set back as it was.
#include "listing/detect.h"

#include "listing/checks.h"
#include "listing/names.h"
#include "listing/report.h"
#include "listing/state.h"
#include "dataset/general.h"
#include "dataset/filetable.h"
#include "editing/ask.h"
#include "editing/rebuild.h"
#include "dataset/dataset.h"
#include "dataset/workcopy.h"
#include "messages/errors.h"
#include "messages/faults.h"
#include "messages/hiddencontrols.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/progress.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "plot/curves/state.h"
#include "plot/window/form.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/events.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"

#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace listing {

namespace {

using plot::curves::cv;

// Number of the member that holds the curve records; it serves both as file number and as index
// into the table of open files.
constexpr int CurveFile = 2;
// Point records read and written per block.
constexpr int BlockRecords = 4096;
// The fields of a point record: the loops that mark the points change them
// in the bytes, in place.
namespace field = dataset::pointfield;
constexpr int RecordLength = dataset::pointrec::length;

// The array type admits only literals of exactly three characters plus the closing zero, and the
// zero is not copied. The first character carries 'c' for a wrong curve number, the second 'p' for
// a wrong point number, the third 'a' for a value out of order.
void setmark(char *record, const char (&mark)[4])
{
    std::memcpy(record + field::Indicator, mark, 3);
}

const QString Black = QStringLiteral("0");
const QString Green = QStringLiteral("10");
const QString Red = QStringLiteral("12");

// Curve records 1 to count of member 2, as they stand.
QByteArray curvebytes(int count)
{
    // Appending in record order keeps curve c at offset 62 * (c - 1), which eliminate relies on
    // when it replaces the counts.
    QByteArray bytes;
    for (int c = 1; c <= count; ++c)
        bytes += files::Get(CurveFile, c, dataset::curverec::length);
    return bytes;
}

// The errors of a write to the data set: a path or file access error, and
// the disk errors that the working copy may meet where a write in place
// would have met none.
bool writeerror(const runtime::vberror &error)
{
    // Errors outside these three are thrown on by the callers, so a fault that has nothing to do
    // with the disk is not reported as a refused write.
    const int n = error.number();
    return n == runtime::err::PathFileAccess || n == runtime::err::DeviceIO || n == runtime::err::DiskFull;
}

QString num(qint64 n)
{
    return QString::number(n);
}

ReportLines &lines()
{
    return ls.reportlines;
}

// The progress line of a long loop: shown every 1024 points at most five
// times a second, and at the last point, which takes it away. False when
// the user ended the operation.
bool showprogress(qint64 total, qint64 k, int curve)
{
    // The pacer outlives the call and is shared by all loops, so a loop has to begin at k = 1 for
    // the timing to start afresh.
    static messages::ProgressPacer pacer;
    if (k == 1)
        pacer.restart();
    // The last point passes even when the pacer is not due; otherwise the line would stay on the
    // screen after the loop.
    if (k != total && !pacer.due(k))
        return true;
    messages::ifprgri(std::int32_t(total), std::int32_t(k), std::int32_t(k), std::int16_t(curve));
    return messages::testflag(1) == 0;
}

// The run: its flags, the lines each check hands on, and the working copy.
class Detect {
public:
    void go();

private:
    // Runs one check inside the shared error scope and records whether the run may go on.
    bool step(bool (Detect::*check)());
    bool start();
    bool chooseandopen();
    bool countcurves();
    bool countpoints();
    bool numbers();
    bool abscissae();
    bool weights();
    bool names();
    bool comments();
    bool tunings();
    void end();

    // The zone check of the comment records: field 1 (label) or 2 (text).
    bool zone(int L, int field, const QString &question, const QString &title, int emptied, bool &ran);
    // The interval a-b of lines 1 to last; false when the run ends, a 0
    // when the user annulled.
    bool askinterval(int last, int &a, int &b);
    // Opens members 4 and 5 if they are closed, since the comment and tuning checks may write to
    // them.
    void reopenmembers();
    void readcomments();
    void showzone(int first, int last);
    bool zonequestion(const QString &question);

    // Rebuilds cum_ from ds.storedpoints; needed again each time those counts change.
    void runningtotals();
    // The tested coordinate of every point of each curve that the file
    // holds, with the curves' extremes and the extremes of all.
    void loadtested(std::vector<std::vector<float>> &values, float &low, float &high);
    bool testcurve(int c, const std::vector<float> &values, float r, float &lo, float &hi, qint64 &anomalies,
                   qint64 &validated);

    bool repaircurves(int held);
    bool listnumbers(qint64 anomalies);
    bool askrepair(int &choice);
    bool eliminate();
    bool recalculate();

    // The data file may be written: neither its attribute nor the opening
    // is read-only.
    bool writable() const;
    // Message 1312, once per run; after a write that failed on the disk
    // (full, or a device error) the box of that error with the data file
    // and what the write needed instead.
    void refusewrite(const runtime::vberror *failure = nullptr);
    // Byte position of point record k in the main file as it stands.
    qint64 pointat(qint64 k) const { return 62 * qint64(curverecs_) + 106 + 30 * (k - 1); }
    // Reads through the main file's number, so once the working copy exists the bytes come from
    // the copy, earlier marks included.
    QByteArray readpoints(qint64 first, int count) const;
    // The count point records from record first on, read in blocks.
    dataset::PointBlockReader pointsfrom(qint64 first, qint64 count) const
    {
        return dataset::PointBlockReader::fromPosition(dataset::MainFile, pointat(first), count, BlockRecords);
    }
    // Runs body(first record, count, bytes) over the count records from
    // first in blocks; a block whose bytes the body changed is written
    // back. False when the body ended the loop.
    template <typename Body>
    bool markblocks(qint64 first, qint64 count, Body body)
    {
        // When the body ends the loop, the block in hand is dropped without being written, while
        // the blocks before it have already gone to the working copy.
        for (qint64 at = 0; at < count; at += BlockRecords) {
            const int block = int(std::min<qint64>(BlockRecords, count - at));
            const QByteArray before = readpoints(first + at, block);
            // The two arrays share their bytes until the body writes through data(), which
            // detaches after; before thus keeps the old content for the comparison below.
            QByteArray after = before;
            if (!body(first + at, block, after))
                return false;
            // On a read-only set the body still runs and its counts are right; the marks alone are
            // not stored. An unchanged block causes no write, so a file whose marks are already
            // correct gets no working copy.
            if (after != before && writable())
                writemain(pointat(first + at), after);
        }
        return true;
    }
    // Writes bytes at position of the working copy (made on the first
    // write); a path or file access error stops every later write.
    void writemain(qint64 position, const QByteArray &bytes);
    // The working copy takes the file's place; the file is opened again.
    bool commit();
    void rollback();
    bool progress(qint64 k, int curve);
    void writecurves(const QByteArray &bytes);
    // Record i of a member, unless a write failed before in this run.
    void writemember(int member, int i, const QByteArray &bytes);

    // One scope serves the whole run: once it is abandoned in one check, step refuses to go on and
    // go() takes the changes back.
    messages::ErrorScope scope_{messages::HandlerForm::Resume};
    bool ended_ = false;
    // "o" once check 2 has found the counts in agreement. The names, comments and tunings checks
    // do nothing without it.
    QString pointsok_;
    // Set after the first notice about a refused write, so that the user sees it once and not at
    // each later attempt.
    int writerefused_ = 0;
    // Set by the first failed write. Later writes through writemain and writemember are then
    // skipped, but the run goes on reading and counting.
    int writefailed_ = 0;
    // Last report line used by the listing of check 2, or 0 when the counts agreed; check 3 places
    // itself from it.
    int L2_ = 0;
    int T_ = 0;
    // Last line used by the listing of kept points in eliminate; stays 0 when that listing was not
    // asked for.
    int Lc_ = 0;
    int line4_ = 0;
    // 1 when check 4 added its line about inapplicable curves. The sections below it move down by
    // as much.
    int e_ = 0;
    // First line of the weights section, 0 when the set has no weights; names and comments then
    // place themselves from line4_.
    int base5_ = 0;
    int line6_ = 0;
    int line7_ = 0;
    // 1 when the names check wrote its result. It shifts the printed numbers of the following
    // checks: comments is 6) or 7), tunings 7) or 8).
    int ran6_ = 0;
    // kind, label, text and flag of each comment record, 1..25.
    std::array<std::array<QString, 4>, 26> zonefields_{};
    // Keeps readcomments from reading the main file a second time, which would bring back labels
    // the names check has just cleared in memory.
    bool fieldsread_ = false;
    // Running totals of the curves' point counts, 0..ncurves.
    runtime::DynArray<std::int32_t> cum_;
    // The curve records the main file holds: its point records start
    // behind them.
    int curverecs_ = 0;
    // Exists from the first write to the main file until commit or rollback. While it exists, the
    // main file's number reads and writes the copy.
    std::unique_ptr<dataset::WorkCopy> copy_;
    // State of the set that rollback returns to. It is taken after opening and again after each
    // completed repair, so a later cancel does not undo a repair already confirmed.
    std::unique_ptr<dataset::SetSnapshot> snapshot_;
};

bool Detect::step(bool (Detect::*check)())
{
    // Stays false when an error keeps the check from reaching its return, so such a check ends the
    // run just as one that answers false.
    bool goon = false;
    scope_.step([&] { goon = (this->*check)(); });
    if (scope_.abandoned() || !goon)
        ended_ = true;
    return !ended_;
}

void Detect::go()
{
    // The listing state is shared with other code and outlives a run; without this reset, lines
    // and tallies of an earlier run would show up again.
    ls = {};
    // The order matters: later checks use the counts, running totals and line positions left by
    // earlier ones. The chain stops at the first step that ends the run.
    const bool complete = step(&Detect::start) && step(&Detect::chooseandopen) && step(&Detect::countcurves)
                          && step(&Detect::countpoints) && step(&Detect::numbers)
                          && step(&Detect::abscissae) && step(&Detect::weights)
                          && step(&Detect::names) && step(&Detect::comments) && step(&Detect::tunings);
    // A cancel, the program's end or an error answered No takes back what
    // the run wrote; a run left early otherwise keeps it.
    if (scope_.abandoned() || messages::testflag(2) != 0) {
        rollback();
        return;
    }
    // commit() comes first so that a run left early still has its marks put into the file. The
    // closing question follows only if both the commit and all checks succeeded.
    if (!commit() || !complete)
        return;
    scope_.step([&] { end(); });
}

bool Detect::start()
{
    plot::frame::pf.plotresize = QStringLiteral("o");
    clearlines(0, 0);
    reportwin();
    shell::shell.modword = QStringLiteral("détection");
    surfaces::drz_cls(11, 0);
    messages::resultfont(3, 1);
    if (messages::testflag(1) != 0)
        return false;
    lines().set(1, msgtext(772), Black);
    lines().set(2, msgtext(773), Black);
    return showpage(1, 2);
}

bool Detect::chooseandopen()
{
    if (!dataset::choosebackedup())
        return false;
    // Members still open from earlier work are closed first, since the set chosen now takes the
    // same file numbers.
    dataset::closefile(0);
    ds.commentreclen = dataset::commentreclenFor(ds.extcomments);
    if (!dataset::opencheckedset(QStringLiteral("111110"), ds.commentreclen))
        return false;
    // First assumption for the position of the points; repaircurves and eliminate change it when
    // they rebuild the main file with another number of curve records.
    curverecs_ = std::max<int>(0, ds.ncurves);
    cv.totalpoints = 0;
    cv.blockdim = 0;
    ds.generalbuf.xdates = ds.generalbuf.xdates.toUpper();
    cv.xdates = ds.generalbuf.xdates;
    const int n = std::max<int>(0, ds.ncurves);
    cv.curvenames.redim(0, n);
    ds.storedpoints.redim(0, n);
    ls.curvetally.redim(0, n);
    // Taken once the set is open and before the first check can write, so a cancel in any check
    // finds a state to return to.
    snapshot_ = std::make_unique<dataset::SetSnapshot>();
    return true;
}

bool Detect::writable() const
{
    // Both conditions are needed: the attribute can forbid writing to the file itself, and the set
    // can have been opened read-only.
    return (files::GetAttr(ds.datafile) & files::vbReadOnly) == 0 && ds.readonly == 0;
}

void Detect::refusewrite(const runtime::vberror *failure)
{
    if (writerefused_ != 0)
        return;
    // A path or file access error gets the general message 1312, as does a call without an error;
    // a full disk or a device error gets its own text naming the data file.
    const bool disk = failure && failure->number() != runtime::err::PathFileAccess;
    messages::msgbox(0, disk ? messages::writefault(*failure, ds.datafile) : msgtext(1312), ui::vbExclamation,
                     QStringLiteral("information"));
    writerefused_ = 1;
}

// --- check 1 --------------------------------------------------------------------------------

bool Detect::countcurves()
{
    const int declared = ds.generalbuf.ncurves;
    // Derived from the length of member 2 in records of 62 bytes, independent of the number
    // declared in the general data that it is compared with.
    const int held = runtime::CInt(double(files::LOF(CurveFile)) / dataset::curverec::length);
    if (held == declared) {
        lines().set(1, lang("1) ce contrôle vérifie la cohérence entre le nombre de courbes et le nombre de données par courbe",
                            "1) This procedure checks the coherence between the number of curves and the number of lines in the curves file"),
                    Black);
        lines().set(2, lang("cohérence entre lignes de données fichier 2 et fichier 3",
                            "coherence between number of records in file 2 and file 3"),
                    Green);
        lines().set(3, QString(), Black);
        lines().set(4, QString(), Black);
        return showpage(1, 4);
    }
    lines().set(1, lang("1) Ce contrôle vérifie la cohérence entre le nombre de courbes et le nombre de données par courbe",
                        "1) This procedure checks the coherence between the number of curves and the number of lines in the curves file"),
                Black);
    lines().set(2, lang("nombre de records fichiers données par courbe                = ",
                        "number of records in curves file                = ") + num(held),
                Red);
    lines().set(3, lang("nombre de courbes déclarées dans fichier données générales   = ",
                        "number of declared curves in general data file   = ") + num(declared),
                Red);
    lines().set(4, QString(), Black);
    if (!showpage(1, 4))
        return false;
    // The repair can only cut surplus records off the end of member 2. Missing ones cannot be made
    // up, so the mismatch is reported and the run goes on.
    if (held < declared)
        return true;
    // The main file holds as many curve records as member 2 or as declared:
    // its marker "B2" follows the last of them.
    const auto markerafter = [](int k) { return files::Get(dataset::MainFile, 104 + 62 * qint64(k), 2) == "B2"; };
    // The marker lies two bytes before the first point. With 5 curve records it is read at 104 +
    // 310 = 414 and the points start at 416. If it is found at neither position the layout is
    // unknown, and no repair is offered.
    int inmain = 0;
    if (markerafter(held))
        inmain = held;
    else if (markerafter(declared))
        inmain = declared;
    else
        return true;
    if (!writable()) {
        refusewrite();
        return true;
    }
    return repaircurves(inmain);
}

bool Detect::repaircurves(int held)
{
    // The setting is shared by all prompts, so its old value is put back right after the question,
    // before any return.
    const QString kept = msg.hidecancel;
    msg.hidecancel = QStringLiteral("N");
    const editing::Reply reply = editing::ask(lang("voulez-vous ajuster le nombre de records du fichier 2 ",
                                                   "do you want to adjust the number of records in file 2 ")
                                                  + msgtext(62, 1),
                                              false, false, false);
    msg.hidecancel = kept;
    if (reply == editing::Reply::Stopped)
        return false;
    lines().set(5, QString(), Black);
    lines().set(6, QString(), Black);
    if (messages::testflag(2) != 0)
        return false;
    // Anything but a clear yes leaves the files as they are and lets the remaining checks run.
    if (reply != editing::Reply::Given || !editing::yes())
        return true;
    // Two further confirmations stand before the first write, the second with No as its default
    // button, because records are about to be cut off.
    if (messages::msgask(msgtext(850), ui::vbOKCancel + ui::vbCritical, msgtext(37)) != ui::vbOK)
        return messages::testflag(2) == 0;
    if (messages::msgask(msgtext(19), ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2, msgtext(102)) == ui::vbNo) {
        messages::msgbox(0, msgtext(20), ui::vbInformation, msgtext(37));
        return messages::testflag(2) == 0;
    }
    const int declared = ds.generalbuf.ncurves;
    // Keeps the first records up to the declared number and drops those behind them.
    writecurves(curvebytes(declared));
    // Member 2 could not be written, so the main file must keep its curve records too; rebuilding
    // it now would make the two disagree.
    if (writefailed_ != 0)
        return true;
    // The points, and everything behind them, move towards the start by
    // the curve records the main file holds beyond the declared ones.
    if (held != declared) {
        // The rebuild reads from a copy of the main file. Marks already written are in copy_, so
        // an existing copy is used as it is; otherwise one is made here. In both cases it is
        // released first, as the rebuild opens it by its path.
        if (copy_) {
            copy_->release();
        } else {
            files::Close(dataset::MainFile);
            copy_ = std::make_unique<dataset::WorkCopy>(ds.datafile);
            copy_->release();
        }
        ds.opentable[dataset::MainFile] = 0;
        // The position is that of the first point in the old layout. With 5 records held and 3
        // declared it is 310 + 106 = 416, whereas the rebuilt file has it at 186 + 106 = 292: the
        // points move by two records of 62 bytes.
        const editing::Rebuilt failure = editing::rebuildxy({copy_->copypath(), 62 * qint64(held) + 106, false});
        // The copy was just the source of the rebuild and goes whether that succeeded or not;
        // committing it later would put the old layout back.
        copy_->discard();
        copy_.reset();
        if (failure) {
            editing::reportrebuild(*failure);
            rollback();
            return false;
        }
    }
    // From here pointat and the positions of weights, comments and tunings are computed for the
    // shorter layout.
    curverecs_ = declared;
    dataset::setdirty(2, -1);
    // The repaired set becomes the state that a later rollback returns to.
    snapshot_ = std::make_unique<dataset::SetSnapshot>();
    return messages::testflag(2) == 0;
}

void Detect::writecurves(const QByteArray &bytes)
{
    try {
        files::Close(CurveFile);
        ds.opentable[CurveFile] = 0;
        // QSaveFile writes to a temporary file and replaces the target at commit, so a failure on
        // the way leaves the old member 2 whole.
        QSaveFile file(files::mapPath(ds.setfile2));
        // Raised inside the try block so that a failed save takes the same path as a failure of
        // the file calls above.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            runtime::raise(runtime::err::PathFileAccess);
    } catch (const runtime::vberror &error) {
        if (!writeerror(error))
            throw;
        writefailed_ = 1;
        refusewrite();
    }
    // Runs after success and after failure alike: the checks that follow read the curve records
    // again by this number.
    dataset::openfile(0, ds.setfile2, CurveFile, QStringLiteral("r"), dataset::curverec::length, 0);
}

// --- check 2 --------------------------------------------------------------------------------

bool Detect::countpoints()
{
    cv.totalpoints = 0;
    cv.maxstored = 0;
    for (int c = 1; c <= ds.generalbuf.ncurves; ++c) {
        const auto r = dataset::decode<dataset::curverec>(files::Get(CurveFile, c, dataset::curverec::length));
        ds.storedpoints[c] = r.npoints;
        cv.maxstored = std::max(cv.maxstored, r.npoints);
        cv.totalpoints += r.npoints;
    }
    cv.blockdim = cv.maxstored;
    cv.nblocks = 1;
    // Splits the longest curve into blocks of 32766 points. For 70000 points the rest goes 70000,
    // 37234, 4468, which gives 3 blocks; exactly 32766 points still make a single block.
    while (cv.blockdim > 32766) {
        ++cv.nblocks;
        cv.blockdim -= 32766;
    }
    cv.blockdim = cv.nblocks > 1 ? 32766 : cv.maxstored;
    // Dimensions are coordinate, place in block, block and curve; testcurve computes its indexes
    // with the same 32766.
    cv.pointtab.redim({2, int(cv.blockdim), int(cv.nblocks), std::max<int>(0, ds.ncurves)});
    if (cv.totalpoints == ds.reccount) {
        lines().set(5, lang("2) ce contrôle vérifie la cohérence entre le nombre d'enregistrement du fichier 1 contenant les ",
                            "2) This procedure checks coherence between the number of records in file 1 containing the "),
                    Black);
        lines().set(6, lang("coordonnées des points et les paramêtres nombre de courbes (fichier 3) et nombre de points ",
                            "coordinates of the points and the parameters number of curves (file 3) and number of points "),
                    Black);
        lines().set(7, lang("par courbe (fichier 2)", "by curve (file 2)"), Black);
        lines().set(8, lang("cohérence entre lignes de coordonnées fichier 1 et fichiers 2 et 3",
                            "coherence between number of records in file 1 and files 2 and 3"),
                    Green);
        lines().set(9, QString(), Black);
        if (!showpage(1, 9))
            return false;
        pointsok_ = QStringLiteral("o");
        L2_ = 0;
        return true;
    }
    lines().set(5, lang("2) le nombre total de points est calculé par cumul du nombre de points par courbe (fichier 2)",
                        "2) The number of points is calculated by cumul of the number of points by curve (file 2)"),
                Black);
    lines().set(6, lang("dans une boucle limitée par le nombre de courbes (fichier 3)",
                        "in a loop limited by the number of curves (file 3)"),
                Black);
    const QString total = lang("nombre total de points d'après fichier 2 et 3      = ",
                               "total number of points according to files 2 and 3      = ")
                          + num(cv.totalpoints);
    const QString records = lang("nombre de lignes de coordonnées fichier 1          = ",
                                 "total number of coordinates file 1          = ")
                            + num(ds.reccount);
    lines().set(7, total, Red);
    lines().set(8, records, Red);
    L2_ = 8;
    for (int c = 1; c <= ds.generalbuf.ncurves; ++c) {
        lines().text(L2_ + 1) = lang("courbe ", "curve ") + num(c) + lang(" nombre de points ", " number of points ")
                                + num(ds.storedpoints[c]);
        if (shell::french())
            lines().color(L2_ + 1) = Red;
        if (L2_ < 18) {
            ++L2_;
            continue;
        }
        if (!showpage(1, L2_ + 1))
            return false;
        clearlines(1, 18);
        lines().set(1, lang("2° contrôle (suite) :", "2° control (continued) :"), Black);
        lines().set(2, total, Black);
        lines().set(3, records, Black);
        L2_ = 3;
    }
    lines().set(L2_ + 1, QString(), Black);
    lines().set(L2_ + 2, QString(), Black);
    return showpage(1, L2_ + 2);
}

// --- check 3 --------------------------------------------------------------------------------

QByteArray Detect::readpoints(qint64 first, int count) const
{
    return files::Get(dataset::MainFile, pointat(first), RecordLength * count);
}

void Detect::writemain(qint64 position, const QByteArray &bytes)
{
    // After a failure the set has been put back and opened again; further marks would otherwise
    // start a new working copy in the middle of a loop.
    if (writefailed_ != 0)
        return;
    try {
        if (!copy_) {
            // The file is closed first because the copy takes over its number. Reads and writes
            // elsewhere in the run need no change, as they go by that number.
            files::Close(dataset::MainFile);
            ds.opentable[dataset::MainFile] = 0;
            copy_ = std::make_unique<dataset::WorkCopy>(ds.datafile, dataset::MainFile);
            ds.opentable[dataset::MainFile] = 1;
        }
        files::Put(dataset::MainFile, position, bytes);
    } catch (const runtime::vberror &error) {
        if (!writeerror(error))
            throw;
        writefailed_ = 1;
        // The order matters: the copy goes and the set is restored before the notice appears, and
        // the set is then opened again so that the loop in progress can go on reading.
        rollback();
        refusewrite(&error);
        dataset::openset(-1, QStringLiteral("111110"), ds.commentreclen);
    }
}

void Detect::writemember(int member, int i, const QByteArray &bytes)
{
    if (writefailed_ != 0)
        return;
    try {
        // Members 4 and 5 are written in place, without a working copy; what protects them against
        // a cancel is the snapshot.
        files::Put(member, i, bytes);
    } catch (const runtime::vberror &error) {
        if (!writeerror(error))
            throw;
        writefailed_ = 1;
        refusewrite(&error);
    }
}

bool Detect::commit()
{
    // Without a working copy the main file was not touched, so there is nothing to replace and the
    // snapshot can go.
    if (!copy_) {
        snapshot_.reset();
        return true;
    }
    std::optional<runtime::vberror> failure;
    try {
        copy_->commit();
    } catch (const runtime::vberror &error) {
        // The error is kept instead of handled here, so that the copy is dropped and the file
        // marked closed before the set is restored.
        failure = error;
    }
    copy_.reset();
    ds.opentable[dataset::MainFile] = 0;
    if (failure) {
        rollback();
        refusewrite(&*failure);
        return false;
    }
    snapshot_ = std::make_unique<dataset::SetSnapshot>();
    // The main file was closed for the replacement; a commit in the middle of a run needs it open
    // again for the next check, so a failed opening counts as a failed commit.
    return dataset::openfile(0, ds.datafile, dataset::MainFile, QStringLiteral("b"), 0, 0) == 0;
}

void Detect::rollback()
{
    // The copy is dropped before the snapshot restores the files, since it holds the main file's
    // number.
    if (copy_) {
        copy_->discard();
        copy_.reset();
        ds.opentable[dataset::MainFile] = 0;
    }
    if (snapshot_)
        messages::resumenext([&] { snapshot_->restore(); });
    // A second call finds neither copy nor snapshot and does nothing, so callers may roll back and
    // still return through go().
    snapshot_.reset();
}

bool Detect::progress(qint64 k, int curve)
{
    // Short files run without a progress line, and so without a chance to interrupt the loop.
    // Callers set msg.progtotal before their loop.
    if (ds.reccount <= 10000)
        return true;
    return showprogress(msg.progtotal, k, curve);
}

bool Detect::numbers()
{
    surfaces::drz_forecolor(11, 0, 0);
    qint64 anomalies = 0;
    qint64 coherent = 0;
    qint64 inrange = 0;
    msg.progtotal = ds.reccount;
    const int n = ds.generalbuf.ncurves;
    ls.curvetally[0] = 0;
    // The counts are read again from member 2, because the running totals built below must match
    // the file as it stands now.
    for (int c = 1; c <= n; ++c) {
        const auto r = dataset::decode<dataset::curverec>(files::Get(CurveFile, c, dataset::curverec::length));
        ds.storedpoints[c] = r.npoints;
        ls.curvetally[c] = 0;
    }
    runningtotals();
    const auto &cum = cum_;
    // The records the file holds: the curves' total may claim more.
    const qint64 scanned = std::min<qint64>(cum[std::max(n, 0)], ds.reccount);
    // Runs along with the records and is not reset per block, as the body is called block after
    // block in file order.
    int curve = 1;
    const bool done = markblocks(1, scanned, [&](qint64 first, int count, QByteArray &after) {
        for (int i = 0; i < count; ++i) {
            const qint64 k = first + i;
            if (!progress(k, curve))
                return false;
            char *record = after.data() + RecordLength * i;
            const int number = qFromLittleEndian<std::int16_t>(record + field::Curve);
            const qint64 point = qFromLittleEndian<std::int32_t>(record + field::Point);
            // Finds the curve that record k should belong to, stepping over empty ones. With
            // counts 3, 0, 2 the totals are 0, 3, 3, 5: record 4 passes curves 1 and 2 and belongs
            // to curve 3, as its point 4 - 3 = 1.
            while (curve < n && cum[curve] < k)
                ++curve;
            // Such a number has no place in curvetally, so the record is marked before the tally
            // is touched. It is left out of inrange too, which suppresses the gap list below.
            if (number > ds.ncurves || number < 0) {
                setmark(record, "c  ");
                ++anomalies;
                continue;
            }
            ++ls.curvetally[number];
            ++inrange;
            // Number 0 passes the range test and is tallied, but ends here as an anomaly, because
            // the expected curve is at least 1.
            if (number != curve) {
                setmark(record, "c  ");
                ++anomalies;
            } else if (point != k - cum[curve - 1]) {
                record[field::Indicator + 1] = 'p';
                record[field::Indicator + 2] = ' ';
                ++anomalies;
            } else {
                // Also clears marks left by an earlier run, so a record that has become coherent
                // no longer counts as an anomaly.
                setmark(record, "   ");
                ++coherent;
            }
        }
        return true;
    });
    if (!done)
        return false;
    QString gaps = lang("Nombre de points par courbe d'après indicateurs n° de courbe",
                        "Number of points per curve from indicators n° curve")
                   + shell::shell.nl + lang("Ecarts détectés par courbe : ", "Detected gaps by curves : ");
    // The gaps are listed only if the scan covered the whole file and each number fell in range;
    // otherwise the tallies are incomplete. A curve with 10 stored points and 8 tallied shows
    // "delta" -2. Entry 0 is compared with 0, as no curve has that number.
    if (inrange == ds.reccount) {
        bool any = false;
        for (int c = 0; c <= ds.ncurves; ++c) {
            const qint64 stored = c == 0 ? 0 : ds.storedpoints[c];
            if (ls.curvetally[c] != stored) {
                gaps += QStringLiteral(" - delta ") + num(c) + QStringLiteral(" = ") + num(ls.curvetally[c] - stored);
                any = true;
            }
        }
        if (!any)
            gaps += QStringLiteral(" néant/nothing");
    }
    surfaces::drz_mousepointer(0, 0, 0);
    T_ = L2_ > 9 ? L2_ + 1 : 10;
    const QString &colour = anomalies > 0 ? Red : Green;
    lines().set(T_, lang("3) ce contrôle vérifie la cohérence des indicateurs n° courbe, n° point",
                         "3) this procedure checks coherence of indicators n° curve, n° point"),
                Black);
    lines().set(T_ + 1, lang("nombre de records fichier 1 marqués en anomalie par",
                             "number of records file 1 considered in anomaly "),
                colour);
    lines().set(T_ + 2, lang("rapport aux paramêtres nombre de courbes, nombre de points par courbe  = ",
                             "in respect of parameters number of curves, number of points by curve  = ")
                            + num(anomalies),
                colour);
    lines().set(T_ + 3, lang("nombre de records fichier 1 correspondant aux paramêtres ",
                             "number of  records in file 1 coherent with parameters "),
                colour);
    lines().set(T_ + 4, lang("nombre de courbes, nombre de points par courbe                         = ",
                             "number of curves, number of points by curve                         = ")
                            + num(coherent),
                colour);
    lines().set(T_ + 5, gaps, colour);
    lines().set(T_ + 6, QString(), colour);
    if (!showpage(1, T_ + 5))
        return false;
    return listnumbers(anomalies);
}

bool Detect::listnumbers(qint64 anomalies)
{
    if (anomalies == 0)
        return true;
    // Both repairs write, and eliminate also reads the marks of the scan back from the file, so
    // neither is offered when marks could not be stored.
    if (!writable() || writefailed_ != 0) {
        refusewrite();
        return true;
    }
    int choice = 0;
    if (!askrepair(choice))
        return false;
    if (choice == 1)
        return eliminate();
    if (choice == 2)
        return recalculate();
    // The user gave up the repair: the marks stay and the next check runs.
    return true;
}

// The repair question: 1 or 2 in choice, 0 for "annul"; false when the
// run ends.
bool Detect::askrepair(int &choice)
{
    // Leaves by a choice of 1 or 2, by "annul" with choice still 0, or by ending the run. A number
    // such as 3 or 1.5 gets a notice and the question again.
    for (;;) {
        const ui::Outcome outcome = messages::showprompt(lang("voulez-vous éliminer les records en anomalie par rapport aux paramêtres (1);",
                                  "do you want to eliminate records in anomaly according to parameters (1);")
                                 + shell::shell.nl
                                 + lang("ou recalculer tous les paramêtres n° courbe et n° point (2) ",
                                        "or recalculate all parameters n° curve and n° point (2) ")
                                 + shell::shell.nl
                                 + lang("(cliquez sur 'annul' pour abandonner cette opération)",
                                        "(click on 'cancel' to give up this step)"),
                             QStringLiteral("o"), true, true);
        // The question's Cancel is an answer the loop below reads ("annul").
        if (outcome == ui::Outcome::closed)
            return false;
        QString answer = msg.answer;
        // The window refuses an empty answer: one means it was not answered.
        if (answer.isEmpty())
            return false;
        if (answer == QLatin1String("annul")) {
            messages::msgbox(0, msgtext(21), ui::vbInformation, msgtext(99));
            return true;
        }
        if (shell::isnumtext(answer) == 0) {
            // For text that is no number the user decides whether to try again; a refusal counts
            // as an ended operation and stops the whole run.
            if (messages::msgask(msgtext(9), ui::vbYesNo + ui::vbQuestion, msgtext(98)) != ui::vbYes) {
                ++messages::ops.opcount;
                return false;
            }
            continue;
        }
        const double value = runtime::Val(answer);
        if (value == 1 || value == 2) {
            choice = int(value);
            return true;
        }
        messages::msgbox(0, msgtext(22), ui::vbCritical, msgtext(98));
    }
}

void Detect::runningtotals()
{
    const int n = std::max<int>(0, ds.generalbuf.ncurves);
    cum_.redim(0, n);
    // cum_[c] is the running number of the last record of curve c, so its points are records
    // cum_[c - 1] + 1 to cum_[c]. Counts 3, 0, 2 give 0, 3, 3, 5, and the empty curve 2 gets an
    // empty range.
    for (int c = 1; c <= n; ++c)
        cum_[c] = cum_[c - 1] + ds.storedpoints[c];
}

bool Detect::recalculate()
{
    msg.progtotal = ds.reccount;
    const int n = ds.generalbuf.ncurves;
    const auto &cum = cum_;
    int curve = 1;
    // Unlike the scan, this goes over all records of the file, including those beyond the total of
    // the curves.
    const bool done = markblocks(1, ds.reccount, [&](qint64 first, int count, QByteArray &after) {
        for (int i = 0; i < count; ++i) {
            const qint64 k = first + i;
            if (!progress(k, 1))
                return false;
            char *record = after.data() + RecordLength * i;
            // Same walk as in numbers(): the position in the file alone decides the curve,
            // whatever number the record held.
            while (curve < n && cum[curve] < k)
                ++curve;
            // The test on n comes first because with no curves cum has no entry 1. Records behind
            // the last curve's total fail the second test and receive 99 as both curve and point
            // number.
            if (n >= 1 && cum[curve] >= k) {
                qToLittleEndian<std::int16_t>(std::int16_t(curve), record + field::Curve);
                qToLittleEndian<std::int32_t>(std::int32_t(k - cum[curve - 1]), record + field::Point);
                setmark(record, "   ");
            } else {
                qToLittleEndian<std::int16_t>(99, record + field::Curve);
                qToLittleEndian<std::int32_t>(99, record + field::Point);
            }
        }
        return true;
    });
    if (!done)
        return false;
    surfaces::drz_mousepointer(0, 0, 0);
    // writemain has already restored the set, so nothing is left to commit; the run goes on with
    // the old numbers.
    if (writefailed_ != 0)
        return true;
    // Commits at once, so a cancel in a later check does not take this repair back.
    return commit();
}

bool Detect::eliminate()
{
    // The marks of the scan stay whatever the user decides next.
    if (!commit())
        return false;
    ds.backupname = msgtext(24) + ds.datafile;
    // Without a backup nothing is eliminated, but the remaining checks still run.
    if (dataset::backupdata() == ui::Outcome::cancelled)
        return true;
    dataset::openset(0, QStringLiteral("111000"), 0);
    if (messages::testflag(4) != 0)
        return false;
    // The kept records go to a scratch file, renumbered from 1 in each
    // curve; the curves' counts follow them.
    const int n = ds.generalbuf.ncurves;
    // Indexed by curve number: counts the records kept so far in each curve, which is also the
    // last point number given out.
    runtime::DynArray<std::int32_t> kept(0, std::max(n, 0));
    QByteArray keptbytes;
    keptbytes.reserve(qsizetype(RecordLength) * ds.reccount);
    msg.progtotal = ds.reccount;
    ls.eliminated = 0;
    dataset::PointBlockReader reader = pointsfrom(1, ds.reccount);
    for (qint64 k = 1; k <= ds.reccount; ++k) {
        const dataset::PointBytes record = reader.next();
        if (!progress(k, 0))
            return false;
        const int number = record.curve();
        // The bounds on number protect the index into kept. Records behind the curves' total were
        // not scanned and carry no fresh mark, so they are excluded by their position.
        const bool inside = k <= cv.totalpoints && number >= 1 && number <= n;
        // Only the marks for curve and point numbers decide; an 'a' in the third character, from
        // the order check, does not remove a record.
        if (!inside || record.indicator(0) == 'c' || record.indicator(1) == 'p') {
            ++ls.eliminated;
            continue;
        }
        const qint64 at = keptbytes.size();
        keptbytes.append(record.bytes(), RecordLength);
        // Closes the holes left by dropped records: if the second of three points of a curve goes,
        // the others become 1 and 2. The offset is taken before the append, so it points at the
        // start of the new record.
        qToLittleEndian<std::int32_t>(++kept[number], keptbytes.data() + at + field::Point);
    }
    // However the elimination ends, its scratch file goes: the rebuild
    // takes it away once the new main file is in place.
    const auto scratch = qScopeGuard([] { editing::droptransit(); });
    {
        // The scratch file is a new file of ours, written in place.
        QFile file(editing::newtransit());
        // The data set has not been changed yet, so a failure here just gives up the elimination
        // and the run continues.
        if (!file.open(QIODevice::WriteOnly) || file.write(keptbytes) != keptbytes.size() || !file.flush()) {
            writefailed_ = 1;
            refusewrite();
            return true;
        }
    }
    surfaces::drz_mousepointer(0, 0, 0);
    // Asks whether to list the kept points first. Without the listing the rebuild follows
    // directly; with it a further confirmation is asked afterwards.
    editing::Reply reply = editing::ask(msgtext(26, 1), true, false, false);
    if (reply == editing::Reply::Stopped)
        return false;
    if (reply == editing::Reply::Given && editing::yes()) {
        Lc_ = 1;
        clearlines(0, 0);
        const qint64 total = keptbytes.size() / 30;
        for (qint64 k = 0; k < total; ++k) {
            const auto p = dataset::decode<dataset::pointrec>(keptbytes.mid(RecordLength * k, RecordLength));
            if (Lc_ <= 25) {
                ++Lc_;
            } else {
                if (!showpage(1, Lc_))
                    return false;
                Lc_ = 1;
                clearlines(0, 0);
            }
            lines().set(Lc_, QStringLiteral("courbe : ") + num(p.curve) + QStringLiteral(" point : ") + num(p.point)
                                 + QStringLiteral(" absc = ") + runtime::Str(p.x).trimmed()
                                 + QStringLiteral(" ordo = ") + runtime::Str(p.y).trimmed(),
                        Black);
        }
        if (!showpage(1, Lc_))
            return false;
        // The blocks of the later checks start below the listing's last
        // line: the page grows to hold them.
        lines().grow(2 * ReportLines::Last);
        reply = editing::ask(msgtext(27, 1) + QStringLiteral(" ") + num(ls.eliminated) + QStringLiteral(" ")
                                 + msgtext(28, 1),
                             false, false, false);
        if (reply == editing::Reply::Stopped)
            return false;
        // The user saw the list and declined: so far only the scratch file was written, and the
        // guard removes it.
        if (reply != editing::Reply::Given || !editing::yes())
            return true;
    }
    QByteArray curves = curvebytes(n);
    for (int c = 1; c <= n; ++c) {
        auto r = dataset::decode<dataset::curverec>(curves.mid(62 * (c - 1), 62));
        // The count must equal the number of records kept for the curve, since the reader of the
        // set finds each curve's points by summing these counts.
        r.npoints = kept[c];
        curves.replace(62 * (c - 1), 62, dataset::encode(r));
    }
    writecurves(curves);
    // The rebuild replaces the main file, so it must not stay open under its number here.
    files::Close(dataset::MainFile);
    ds.opentable[dataset::MainFile] = 0;
    const editing::Rebuilt failure = editing::rebuildxy();
    if (failure) {
        editing::reportrebuild(*failure);
        rollback();
        return false;
    }
    // The sizes in memory must follow the rebuilt file: the positions of weights, comments and
    // tunings are computed from ds.reccount.
    ds.reccount -= ls.eliminated;
    ds.npointrecs -= ls.eliminated;
    for (int c = 1; c <= n; ++c)
        ds.storedpoints[c] = kept[c];
    // The curves' ranges have moved, and the next two checks find their points through cum_.
    runningtotals();
    curverecs_ = n;
    snapshot_ = std::make_unique<dataset::SetSnapshot>();
    return true;
}

// --- check 4 --------------------------------------------------------------------------------

constexpr float SingleMin = -3.402823e38F;
// Offsets in a point record.

bool testsy()
{
    // When the names lie on the Y axis, check 4 tests the Y values in place of X.
    return ds.generalbuf.nnames > 0 && ds.generalbuf.namesaxis.toUpper() == QLatin1String("Y");
}

float tested(dataset::PointBytes record, bool ony)
{
    return float(ony ? record.y() : record.x());
}

// The records of curve c that the file holds: from running number first,
// count of them.
void heldrange(const runtime::DynArray<std::int32_t> &cum, int c, qint64 &first, qint64 &count)
{
    first = qint64(cum[c - 1]) + 1;
    // Cuts the range at the end of the file. With totals 0, 3, 3, 5 and 4 records held, curve 3
    // starts at 4 and has 1 point; with 2 records held the difference is negative and becomes 0.
    count = std::max<qint64>(0, std::min<qint64>(cum[c], ds.reccount) - first + 1);
}

// Reads all curves before the first is tested, because the limits for each curve depend on the
// extremes of all. The caller supplies starting extremes in low and high. An empty curve keeps its
// reversed start values in curvemin and curvemax.
void Detect::loadtested(std::vector<std::vector<float>> &values, float &low, float &high)
{
    const int n = std::max<int>(0, ds.generalbuf.ncurves);
    const bool ony = testsy();
    values.assign(std::size_t(n) + 1, {});
    for (int c = 1; c <= n; ++c) {
        ls.curvemin[c] = runtime::SingleMax;
        ls.curvemax[c] = SingleMin;
        qint64 first = 0;
        qint64 count = 0;
        heldrange(cum_, c, first, count);
        auto &curve = values[std::size_t(c)];
        curve.reserve(std::size_t(count));
        dataset::PointBlockReader reader = pointsfrom(first, count);
        for (qint64 i = 0; i < count; ++i) {
            const float v = tested(reader.next(), ony);
            low = std::min(low, v);
            high = std::max(high, v);
            ls.curvemin[c] = std::min(ls.curvemin[c], v);
            ls.curvemax[c] = std::max(ls.curvemax[c], v);
            curve.push_back(v);
        }
    }
}

bool Detect::abscissae()
{
    const int n = std::max<int>(0, ds.generalbuf.ncurves);
    ls.curvemin.redim(0, n);
    ls.curvemax.redim(0, n);
    float low = runtime::SingleMax;
    float high = SingleMin;
    std::vector<std::vector<float>> values;
    loadtested(values, low, high);
    QString shift = ds.generalbuf.xshift;
    float t = -ds.generalbuf.xshiftval;
    // For Y the limit comes from the data and not from the stored shift: the lowest value if all
    // are positive, the highest if all are negative, else 0.
    if (testsy()) {
        shift = ds.generalbuf.yshift;
        t = 0;
        if (low > 0)
            t = low;
        if (high < 0)
            t = high;
    }
    float lo = 0;
    float hi = 0;
    qint64 anomalies = 0;
    qint64 validated = 0;
    int inapplicable = 0;
    for (int c = 1; c <= n; ++c) {
        // Data on both sides of zero take their own extremes as limits, whatever the shift letter
        // says.
        if (low < 0 && high > 0) {
            lo = low;
            hi = high;
        } else if (shell::isOany(shift)) {
            // With a shift value of -5 and all abscissae positive, t is 5 and lo becomes 5: a
            // first point below 5 is then an anomaly.
            if (low > 0)
                lo = std::abs(t);
            if (high < 0)
                hi = t;
        } else {
            lo = low;
            hi = high;
        }
        // Limit for a curve's first point, which has no predecessor to be compared with: the upper
        // limit when the range is wholly on the negative side, otherwise the lower one.
        const float r = lo < 0 && hi <= 0 ? hi : lo;
        messages::closeask();
        msg.prompt = messages::addprompt(1, msgtext(367, 1) + QStringLiteral(" ; ") + msgtext(577, 1) + num(c)
                                                + QStringLiteral("/") + num(n));
        messages::showmsg();
        // Lets the waiting events run, so that the curve's message is drawn and a request to end
        // is seen by the test below.
        runtime::DoEvents();
        if (messages::testflag(1) != 0)
            return false;
        const auto &curve = values[std::size_t(c)];
        if (curve.empty())
            continue;
        // Neither end of the curve reaches an extreme, so no direction can be assumed. The curve
        // is counted apart, and its points are neither marked nor validated.
        if (monotony(curve, ls.curvemin[c], ls.curvemax[c]) == QLatin1String("n/a")) {
            ++inapplicable;
            continue;
        }
        if (!testcurve(c, curve, r, lo, hi, anomalies, validated))
            return false;
    }
    surfaces::drz_mousepointer(0, 0, 0);
    shell::unloadform(3);
    line4_ = std::max(Lc_ + 1, T_ + 7);
    const QString &colour = anomalies > 0 ? Red : Green;
    lines().set(line4_, lang("4) ce contrôle vérifie que les valeurs sur l'axe x sont croissantes ",
                             "4) This procedure checks that values on 'ox' axis are in increasing order "),
                Black);
    lines().set(line4_ + 1, lang(" et supérieures à la valeur du changement de variable",
                                 " and above the value of the shift of variable"),
                Black);
    lines().set(line4_ + 2,
                (shell::french() ? QStringLiteral("nombre de points en anomalie sur l'axe x             = ")
                 : anomalies > 0 ? QStringLiteral("number of points in anomaly on 'ox' axis             = ")
                                 : QStringLiteral("number of points in anomaly on 'ox' axis            = "))
                    + num(anomalies),
                colour);
    lines().set(line4_ + 3,
                (shell::french() ? QStringLiteral("nombre de points validés dans le contrôle axe x      = ")
                 : anomalies > 0 ? QStringLiteral("number of points validated in this check-up     = ")
                                 : QStringLiteral("number of points validated in this check-up      = "))
                    + num(validated),
                colour);
    e_ = 0;
    if (inapplicable > 0) {
        lines().set(line4_ + 4,
                    lang("Ce contrôle a été trouvé inapplicable à certaines courbes au nombre de : ",
                         "This check-out has been found inapplicable to the following number of curves : ")
                        + num(inapplicable),
                    QStringLiteral("13"));
        e_ = 1;
    }
    // Two blank lines close the section, pushed down by e_ so that they do not wipe the line on
    // inapplicable curves.
    lines().set(line4_ + 4 + e_, QString(), Black);
    lines().set(line4_ + 5 + e_, QString(), Black);
    return showpage(1, line4_ + 5);
}

bool Detect::testcurve(int c, const std::vector<float> &values, float r, float &lo, float &hi, qint64 &anomalies,
                       qint64 &validated)
{
    // The prefix covers "cr" and "cr0" alike; "n/a" does not come here, as the caller has sorted
    // it out.
    const bool rising = monotony(values, ls.curvemin[c], ls.curvemax[c]).startsWith(QLatin1String("cr"));
    const int axis = testsy() ? 2 : 1;
    const qint64 start = qint64(cum_[c - 1]) + 1;
    msg.progtotal = ds.storedpoints[c];
    float previous = 0;
    return markblocks(start, qint64(values.size()), [&](qint64 first, int count, QByteArray &after) {
        for (int i = 0; i < count; ++i) {
            // Running number within the curve, from 1, also across blocks. A curve starting at
            // record 4 has k = 1 there.
            const qint64 k = first - start + i + 1;
            if (ds.storedpoints[c] > 10000 && !showprogress(msg.progtotal, k, c))
                return false;
            const float v = values[std::size_t(k - 1)];
            // Stores the value even if it turns out to be an anomaly. Point 32767 falls on place 1
            // of block 2.
            cv.pointtab(axis, int((k - 1) % 32766 + 1), int((k - 1) / 32766 + 1), c) = v;
            bool anomaly = false;
            if (k == 1)
                anomaly = r < 0 && hi <= 0 ? v > hi : v < r;
            else
                anomaly = rising ? v < previous || v < lo : v > previous || v > hi;
            // Moves on for anomalies too, whereas lo or hi below moves only for validated points.
            previous = v;
            if (anomaly) {
                after[RecordLength * i + field::Indicator + 2] = 'a';
                ++anomalies;
                continue;
            }
            (rising ? lo : hi) = v;
            // Clears an older 'a' in the third character; the marks for curve and point numbers
            // next to it stay untouched.
            after[RecordLength * i + field::Indicator + 2] = ' ';
            ++validated;
        }
        return true;
    });
}

// --- check 5 --------------------------------------------------------------------------------

bool Detect::weights()
{
    base5_ = 0;
    if (ds.nweights <= 0)
        return true;
    base5_ = line4_ + 5 + e_;
    const int n = std::max<int>(0, ds.generalbuf.ncurves);
    // Two bytes separate the points from the weights. With 3 curve records and 10 points, the
    // points fill bytes 292 to 591 and the weights start at 186 + 300 + 108 = 594.
    const qint64 first = 62 * qint64(curverecs_) + 30 * qint64(ds.reccount) + 108;
    // File positions count from 1, hence the + 1. The division drops an incomplete last record,
    // and a file that ends before the weights gives 0.
    const qint64 held = std::max<qint64>(0, (files::LOF(dataset::MainFile) - first + 1) / dataset::weightrec::length);
    const qint64 count = std::min<qint64>(ds.nweights, held);
    const QByteArray bytes = files::Get(dataset::MainFile, first, int(dataset::weightrec::length * count));
    // The abscissae of each curve's points, indexed the first time a
    // weight of that curve asks.
    std::vector<std::vector<float>> index(std::size_t(n) + 1);
    std::vector<bool> indexed(std::size_t(n) + 1, false);
    // Weights that are declared but not in the file count as anomalies from the start.
    qint64 anomalies = ds.nweights - count;
    qint64 validated = 0;
    for (qint64 w = 0; w < count; ++w) {
        const char *record = bytes.constData() + dataset::weightrec::length * w;
        const int wc = qFromLittleEndian<std::int16_t>(record + 4);
        const float wx = qFromLittleEndian<float>(record + 6);
        // The test also protects the index into the per-curve tables below.
        if (wc < 1 || wc > n) {
            ++anomalies;
            continue;
        }
        auto &xs = index[std::size_t(wc)];
        if (!indexed[std::size_t(wc)]) {
            // Set before reading, so that a curve without usable points is not read again for each
            // of its weights.
            indexed[std::size_t(wc)] = true;
            qint64 at = 0;
            qint64 points = 0;
            heldrange(cum_, wc, at, points);
            dataset::PointBlockReader reader = pointsfrom(at, points);
            for (qint64 i = 0; i < points; ++i) {
                const dataset::PointBytes p = reader.next();
                // A record in the curve's range that carries another curve number does not confirm
                // a weight. The abscissa is always X here, even when check 4 tested Y.
                if (p.curve() == wc)
                    xs.push_back(tested(p, false));
            }
            // binary_search needs sorted values, and the file's order cannot be relied on, since
            // check 4 reports anomalies without moving points.
            std::sort(xs.begin(), xs.end());
        }
        // Equality is exact, on singles: a weight a rounding step away from its point counts as an
        // anomaly.
        if (std::binary_search(xs.begin(), xs.end(), wx))
            ++validated;
        else
            ++anomalies;
    }
    const bool bad = anomalies > 0;
    const bool fr = shell::french();
    lines().set(base5_, lang("5) ce contrôle vérifie que les valeurs n° courbe et position des pondérations ",
                             "5) This procedure checks that values n° curve and position of the weights "),
                Black);
    lines().text(base5_ + 1) = lang(" correspondent effectivement à des coordonnées de points ",
                                    " are consistent with the coordinates of points");
    const QString &colour = bad ? Red : Green;
    lines().set(base5_ + 2,
                (fr ? (bad ? QStringLiteral("nombre de lignes de pondération en anomalie              = ")
                           : QStringLiteral("nombre de lignes de pondération en anomalie             = "))
                    : (bad ? QStringLiteral("number of lines of weight in anomaly             = ")
                           : QStringLiteral("number of lines of weight in anomaly            = ")))
                    + num(anomalies),
                colour);
    lines().set(base5_ + 3,
                (fr ? (bad ? QStringLiteral("nombre de lignes de pondération validées       = ")
                           : QStringLiteral("nombre de lignes de pondération validées     = "))
                    : (bad ? QStringLiteral("number of lines of weight validated     = ")
                           : QStringLiteral("number of lines of weight validated      = ")))
                    + num(validated),
                colour);
    lines().set(base5_ + 4, QString(), Black);
    lines().set(base5_ + 5, QString(), Black);
    return showpage(1, base5_ + 5);
}

// --- checks 6 and 7 ------------------------------------------------------------------------

// Where the sections behind the points lie, from the counts of the run.
qint64 commentsat(int curverecs)
{
    // Continues the layout behind the weights of 14 bytes each, with two more bytes between. For 3
    // curve records, 10 points and 2 weights: 186 + 300 + 28 + 110 = 624.
    return 62 * qint64(curverecs) + 30 * qint64(ds.reccount) + 14 * qint64(std::max(ds.nweights, 0)) + 110;
}

void Detect::reopenmembers()
{
    if (ds.opentable[4] == 0)
        dataset::openfile(0, ds.setfile4, 4, QStringLiteral("r"), ds.commentreclen, 0);
    if (ds.opentable[5] == 0)
        dataset::openfile(0, ds.setfile5, 5, QStringLiteral("r"), dataset::tuningrec::length, 0);
}

void Detect::readcomments()
{
    if (fieldsread_)
        return;
    // Comments reuses the fields that names has read and perhaps changed. Changes go to member 4
    // while this reads the main file, so a second read would return the old labels.
    fieldsread_ = true;
    const int length = ds.commentreclen;
    const qint64 first = commentsat(curverecs_);
    const qint64 held = std::max<qint64>(0, files::LOF(dataset::MainFile) - first + 1);
    // What lies behind the file's end reads as blank records.
    QByteArray bytes = files::Get(dataset::MainFile, first, int(std::min<qint64>(held, 25 * length)));
    // Padding to 25 full records lets the loop cut and decode each one without testing for the end
    // of the file.
    bytes = bytes.leftJustified(25 * length, ' ');
    for (int i = 1; i <= 25; ++i) {
        const QByteArray record = bytes.mid(length * (i - 1), length);
        auto &f = zonefields_[std::size_t(i)];
        // The set uses one of two record formats, told apart by their length; both end up as kind,
        // label, text, flag, so that the rest need not know which it was.
        if (length == dataset::commentxrec::length) {
            const auto r = dataset::decode<dataset::commentxrec>(record);
            f = {r.kind, r.label, r.text, r.flag};
        } else {
            const auto r = dataset::decode<dataset::commentrec>(record);
            f = {r.kind, r.label, r.text, r.flag};
        }
    }
}

QByteArray commentbytes(const std::array<QString, 4> &f, int length)
{
    // The records take text before label, whereas the array holds label before text, hence the
    // exchanged indexes 2 and 1.
    if (length == dataset::commentxrec::length)
        return dataset::encode(dataset::commentxrec{f[0], f[2], f[1], f[3]});
    return dataset::encode(dataset::commentrec{f[0], f[2], f[1], f[3]});
}

void Detect::showzone(int first, int last)
{
    plot::window::Feuille1 &page = plot::window::mainplot();
    page.Commande1.setEnabled(false);
    // Hidden first and shown modeless at the end, so that the zone is visible while the question
    // is asked on top of it.
    page.Hide();
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    showlines(first, last);
    page.Show(ui::vbModeless);
}

bool Detect::zonequestion(const QString &question)
{
    const ui::Outcome outcome = messages::showprompt(question, QStringLiteral("n"));
    // The zone stays in view only while the question is asked.
    plot::window::mainplot().Hide();
    // Closing the box ends the whole run, unlike "annul", which the callers read from msg.answer
    // as giving up one check.
    if (outcome == ui::Outcome::closed) {
        messages::abortop();
        return false;
    }
    return true;
}

bool Detect::askinterval(int last, int &a, int &b)
{
    // 0 is outside the accepted range and therefore tells the caller that the user annulled.
    a = b = 0;
    for (;;) {
        if (!zonequestion(lang("Entrez l'intervalle de lignes à supprimer sous la forme 'a-b' avec a et b compris entre 1 et ",
                               "Enter the interval of the lines to delete according to the format 'a-b' with a & b between 1 & ")
                          + num(last)))
            return false;
        const QString answer = msg.answer;
        if (answer == QLatin1String("annul"))
            return true;
        const auto sides = shell::splitrange(answer);
        if (!sides)
            continue;
        const double x = runtime::Val(sides->low);
        const double y = runtime::Val(sides->high);
        // Both ends must be whole numbers from 1 to last; "3-7" gives 3 and 7, while "0-7" or
        // "2.5-7" brings the question back without a notice.
        if (x != std::floor(x) || y != std::floor(y) || x < 1 || x > last || y < 1 || y > last)
            continue;
        a = int(x);
        b = int(y);
        return true;
    }
}

bool Detect::zone(int L, int field, const QString &question, const QString &title, int emptied, bool &ran)
{
    // Stays false when the check is annulled. names() turns it into the shift of the numbers
    // printed by later checks.
    ran = false;
    reopenmembers();
    readcomments();
    for (int i = 1; i <= 25; ++i) {
        ls.zonelines[i] = num(i) + QStringLiteral("     ") + zonefields_[std::size_t(i)][std::size_t(field)];
        lines().set(L + i, ls.zonelines[i], Black);
    }
    showzone(L, L + 25);
    if (!zonequestion(question))
        return false;
    const auto skipped = [] { messages::msgbox(0, msgtext(21), ui::vbInformation, msgtext(99)); };
    if (msg.answer == QLatin1String("annul")) {
        skipped();
        return true;
    }
    clearlines(L, L + 25);
    // Any answer other than "n" or "N" confirms the lines shown.
    if (msg.answer.compare(QLatin1String("n"), Qt::CaseInsensitive) != 0) {
        lines().set(L, title, Black);
        lines().set(L + 1, msgtext(1085), Green);
        for (int i = 0; i < emptied; ++i)
            lines().set(L + 2 + i, QString(), Black);
        ran = true;
        return showpage(1, L + 2);
    }
    int a = 0;
    int b = 0;
    if (!askinterval(25, a, b))
        return false;
    if (a == 0) {
        skipped();
        return true;
    }
    for (int i = a; i <= b; ++i) {
        // Empties just the field under test; kind, flag and the other text are written back with
        // the record, so a label can go without its comment.
        zonefields_[std::size_t(i)][std::size_t(field)].clear();
        writemember(4, i, commentbytes(zonefields_[std::size_t(i)], ds.commentreclen));
    }
    lines().set(L, title, Black);
    lines().set(L + 1, msgtext(a == 1 && b == 25 ? 1083 : 1084), QStringLiteral("2"));
    for (int i = 0; i < emptied; ++i)
        lines().set(L + 2 + i, QString(), Black);
    ran = true;
    const bool goon = showpage(1, L + 2);
    // Placed before the return value is used, so that member 4 is known as changed even when the
    // user ends the run on that page.
    dataset::setdirty(4, -1);
    return goon && messages::testflag(2) == 0;
}

bool Detect::names()
{
    // Reset even if the check is then skipped, so that comments() reads the fields itself in that
    // case.
    fieldsread_ = false;
    zonefields_ = {};
    line6_ = 0;
    ran6_ = 0;
    if (pointsok_ != QLatin1String("o") || ds.generalbuf.nnames <= 0)
        return true;
    // Takes the line after the weights section if there is one, otherwise after check 4 with its
    // optional extra line.
    line6_ = base5_ > 0 ? base5_ + 5 : line4_ + 5 + e_;
    const QString question
        = lang("Contrôle des valeurs de la variable non numérique :", "Checking of the values of the non numerical variable :")
          + shell::shell.nl
          + lang("Confirmez vous les lignes affichées comme noms de variable non numérique ?",
                 "Do you confirm the displayed lines as names of non numerical variable ?")
          + shell::shell.nl + lang("Au delà de : ", "Beyond : ") + num(ds.generalbuf.nnames)
          + lang(" les lignes devraient être vides.", " the lines should be empty.");
    const QString title = lang("6) ce contrôle vérifie le contenu de la zone variable non numérique du fichier de données",
                               "6) This procedure checks the content of the area of the non numerical variable in the data file");
    bool ran = false;
    const bool goon = zone(line6_, 1, question, title, 2, ran);
    ran6_ = ran ? 1 : 0;
    return goon;
}

bool Detect::comments()
{
    line7_ = 0;
    if (pointsok_ != QLatin1String("o"))
        return true;
    // Follows the names section when it was placed, else the lower of checks 4 and 5. With line4_
    // = 17, e_ = 0 and no weights or names this is 17 + 5 = 22.
    line7_ = line6_ > 0 ? line6_ + 3 : std::max(line4_ + e_, base5_) + 5;
    surfaces::drz_fontsize(11, 0, ds.commentreclen == dataset::commentxrec::length ? 8 : 10);
    const QString title = num(6 + ran6_)
                          + lang(") Ce contrôle vérifie le contenu de la zone commentaires du fichier de données",
                                 ") This procedure checks the content of the comments area in the data file");
    bool ran = false;
    return zone(line7_, 2, lang("Confirmez vous les lignes affichées comme commentaires ?",
                                "Do you confirm the displayed lines as comments ?"),
                title, 1, ran);
}

// --- check 8 --------------------------------------------------------------------------------

bool Detect::tunings()
{
    if (pointsok_ != QLatin1String("o"))
        return true;
    reopenmembers();
    // Row 0 is unused; rows 1 to 20 are filled by tuneline below and read again when the records
    // are written.
    ls.tunecells.assign(21, {});
    const int base8 = line7_ + 3;
    // The tunings follow the 25 comment records and two more bytes, so the position depends on the
    // comment format of the set.
    const qint64 first = commentsat(curverecs_) + 25 * qint64(ds.commentreclen) + 2;
    const qint64 held = std::max<qint64>(0, (files::LOF(dataset::MainFile) - first + 1) / dataset::tuningrec::length);
    const QByteArray bytes = files::Get(dataset::MainFile, first, int(std::min<qint64>(held, 20) * dataset::tuningrec::length));
    for (int i = 1; i <= 20; ++i) {
        // A record the file does not hold shows as zeros: "n/s".
        const dataset::tuningrec r = i <= held ? dataset::decode<dataset::tuningrec>(bytes.mid(46 * (i - 1), 46))
                                               : dataset::tuningrec{};
        tuneline(i, r);
    }
    const QString number = num(7 + ran6_);
    int turn = 1;
    bool modified = false;
    bool allmarked = false;
    // Each "n" marks an interval and shows the zone again for a new confirmation. The loop ends
    // with a confirmation, or at once when all 20 lines are marked together.
    for (;;) {
        for (int i = 1; i <= 20; ++i)
            lines().set(base8 + i, ls.zonelines[i], Black);
        lines().set(base8 + 21, QStringLiteral("S/P: screen/printer ; Y/X: axis ; V/H: vertical/horizontal ; WXY : window XY)"),
                    Black);
        showzone(base8, base8 + 21);
        QString question = turn > 1 ? lang("Demande de confirmation : ", "Confirmation request : ") + num(turn)
                                          + QStringLiteral(". ")
                                    : QString();
        question += lang("Confirmez vous les lignes affichées comme réglages ?", "Do you confirm the displayed lines as tunings ?");
        const char *const notesfr[] = {
            "(les lignes avec '#' en dernière position sont considérées comme non valides par le programme",
            "(et seront ultérieurement supprimés du fichier des données et paramêtres)",
            "('n/s' signifie valeur proche de zéro non utilisable en tant que réglage)",
            "Si la zone ne contient que des 'n/s', cela correspond à une zone vide et elle peut être confirmée."};
        const char *const notesen[] = {
            "(lines with a final '#' are considered as unvalid by the programme",
            "(and will be soon erased from the data and parameters file)",
            "('n/s' stands for quasi null value unusable as tuning)",
            "If the area displays only some 'n/s' this is equivalent to an empty area and it should be confirmed."};
        for (int i = 0; i < 4; ++i)
            question += shell::shell.nl + lang(notesfr[i], notesen[i]);
        if (!zonequestion(question))
            return false;
        if (msg.answer == QLatin1String("annul")) {
            messages::msgbox(0, msgtext(21), ui::vbInformation, msgtext(99));
            // Nothing has been written so far, so "#" marks set in earlier turns are dropped with
            // the annulment.
            return true;
        }
        if (msg.answer.compare(QLatin1String("n"), Qt::CaseInsensitive) != 0)
            break;
        int a = 0;
        int b = 0;
        if (!askinterval(20, a, b))
            return false;
        if (a == 0) {
            messages::msgbox(0, msgtext(21), ui::vbInformation, msgtext(99));
            return true;
        }
        // Deleting a tuning means setting its status to "#"; its values stay in the cells and are
        // written back unchanged.
        for (int i = a; i <= b; ++i)
            ls.tunecells[std::size_t(i)][13] = QStringLiteral("#");
        ++turn;
        modified = true;
        if (a == 1 && b == 20) {
            allmarked = true;
            break;
        }
        // Only the marked lines changed, so only their text is built again for the next turn.
        for (int i = a; i <= b; ++i)
            retuneline(i);
    }
    const QString french = allmarked ? QStringLiteral(") Ce contrôle vérifie le contenu de la zone réglages du fichier de données")
                                     : QStringLiteral(") Ce contrôle vérifie le contenu de la zone réglagess du fichier de données");
    lines().set(base8, number + lang(french.toUtf8().constData(), ") This procedure checks the content of the tuningss area in the data file"),
                Black);
    if (allmarked)
        lines().set(base8 + 1, msgtext(1083), QStringLiteral("2"));
    else if (modified)
        lines().set(base8 + 1, msgtext(1084), QStringLiteral("4"));
    else
        lines().set(base8 + 1, msgtext(1085), Green);
    lines().set(base8 + 2, QString(), Black);
    const bool goon = showpage(1, base8 + 2);
    if (modified)
        dataset::setdirty(5, -1);
    if (!goon)
        return false;
    if (!modified)
        return true;
    // Only the records member 5 holds are written again.
    const qint64 records = std::min<qint64>(20, files::LOF(5) / dataset::tuningrec::length);
    for (int i = 1; i <= records; ++i) {
        const auto &row = ls.tunecells[std::size_t(i)];
        // Starts from the record in member 5 and replaces the fields held in the cells. Those
        // cells were filled from the main file, so its values go into member 5 along with the new
        // status.
        dataset::tuningrec r = dataset::decode<dataset::tuningrec>(files::Get(5, i, dataset::tuningrec::length));
        r.scrwidth = runtime::CInt(row[1]);
        r.fontsize = runtime::CInt(row[2]);
        r.orient = row[3];
        float *values[] = {&r.syv, &r.syh, &r.sxv, &r.sxh, &r.pyv, &r.pyh, &r.pxv, &r.pxh, &r.wxyv};
        for (int v = 0; v < 9; ++v)
            *values[v] = runtime::CSng(row[std::size_t(4 + v)]);
        r.status = row[13];
        writemember(5, i, dataset::encode(r));
    }
    return true;
}

// --- the end --------------------------------------------------------------------------------

void Detect::end()
{
    shell::unloadform(1);
    msg.prompt.clear();
    ui::Outcome outcome;
    {
        // The cancel control is hidden just for this prompt; the inner block ends the object's
        // life, and with it the hiding, before the answer is looked at.
        const messages::HiddenControls hidden{&messages::MessagesState::hidecancel};
        outcome = messages::showprompt(
            lang("fin du module de détection des anomalies", "End of the anomalies detection module"),
            QStringLiteral("n"));
    }
    // A closed box counts as an ended operation and leaves at once, with the set's files still
    // open.
    if (outcome != ui::Outcome::answered) {
        ++messages::ops.opcount;
        return;
    }
    msg.lastreply = msg.answer;
    messages::abortop();
    shell::shell.modword = QStringLiteral("fin");
    dataset::closefile(0);
}

} // namespace

void progdetect()
{
    // A new object for each run gives flags, line positions and copies their starting values; only
    // ls, which outlives it, is reset in go().
    Detect().go();
}

} // namespace listing
