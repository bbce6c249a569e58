#include "dataset/saving.h"

#include "dataset/choice.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/links.h"
#include "dataset/marker.h"
#include "dataset/members.h"
#include "dataset/recordaccess.h"
#include "dataset/records.h"
#include "dataset/replace.h"
#include "dataset/services.h"
#include "dataset/state.h"
#include "messages/faults.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/fullwrite.h"
#include "platform/files/fs.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/flags.h"
#include "shell/state.h"

#include <cmath>

namespace dataset {

namespace {

using runtime::vberror;
namespace err = runtime::err;

const QString info = QStringLiteral("information");

void putText(int fileno, const char *text)
{
    files::Put(fileno, 0, QByteArray(text));
}

void putMarker(int fileno, int n)
{
    files::Put(fileno, 0, sectionMarker(n));
}

// A member opened under a number of the rewrite; a failure is raised.
void openMember(const QString &path, int fileno, int reclen)
{
    openfile(1, path, fileno, QStringLiteral("r"), reclen, 1);
}

std::int16_t roundedRecords(qint64 length, int reclen)
{
    return runtime::CInt(static_cast<double>(length) / reclen);
}

// A data file open for reading only must not be replaced either.
void refuseReadOnlySet()
{
    if (shell::shell.sharemode == 1 || ds.readonly == 1
        || (files::exists(ds.datafile) && (files::GetAttr(ds.datafile) & files::vbReadOnly)))
        runtime::raise(err::PathFileAccess);
}

// The new main file, written as number 1 beside the old one; the old one
// stays open for reading as number source while the new one is written.
class NewMainFile {
public:
    NewMainFile()
    {
        refuseReadOnlySet();
        temp_ = createBeside(ds.datafile);
        files::Open(temp_, files::Mode::Binary, 1, 0, files::Lock::Shared,
                    files::Access::ReadWrite);
        ds.opentable[1] = 1;
        source_ = files::FreeFile();
        files::Open(ds.datafile, files::Mode::Binary, source_, 0, files::Lock::Shared,
                    files::Access::Read);
    }
    ~NewMainFile()
    {
        if (done_)
            return;
        files::Close(source_);
        try {
            closefile(1);
        } catch (...) {
        }
        discard(temp_);
    }
    int source() const { return source_; }
    // Closes the new file (what is still buffered is written now, and may
    // fail) and puts it in the place of the old one.
    void commit()
    {
        files::Close(source_);
        files::Close(1);
        ds.opentable[1] = 0;
        replaceWith(temp_, ds.datafile);
        done_ = true;
    }

private:
    QString temp_;
    int source_ = 0;
    bool done_ = false;
};

struct XyRewrite {
    bool stampTag = false;      // the tag follows tagflag (regroupement)
    bool checkTunings = false;  // through copytunings (regroupement)
    bool withTunings = true;    // fileopt "S" leaves them out (saveset)
};

// Rewrites the main file of an xy set from its members. Members 2, 3, 4, 5
// and 7 are opened as 3, 4, 5, 6 and 7; they are closed afterwards. The
// point records are copied from the old main file, where the modules keep
// them, to the same place in the new one.
std::int32_t rewriteXy(const XyRewrite &how)
{
    const QString B = membersbase();
    if (ds.setfile2.isEmpty())
        ds.setfile2 = memberPath(B, 2);
    if (ds.setfile3.isEmpty())
        ds.setfile3 = memberPath(B, 3);
    ds.setfile4 = memberPath(B, 4);
    ds.setfile5 = memberPath(B, 5);
    if (ds.setfile7.isEmpty())
        ds.setfile7 = memberPath(B, 7);
    openMember(ds.setfile2, 3, curverec::length);
    openMember(ds.setfile3, 4, generalrec::length);
    ds.ntunings = 0;
    if (how.withTunings) {
        openMember(ds.setfile5, 6, tuningrec::length);
        ds.ntunings = roundedRecords(files::LOF(6), tuningrec::length);
    }
    openMember(ds.setfile7, 7, weightrec::length);
    const std::int32_t nw = countweights();

    getrec(0, 4, 0, 1, 3, QStringLiteral("r"));
    ds.ncurves = ds.generalbuf.ncurves;
    ds.recpoints.redim(0, std::max<int>(0, ds.ncurves));
    ds.storedpoints.redim(0, std::max<int>(0, ds.ncurves));
    const bool extended = extendedComments(ds.generalbuf.extcomments);
    ds.extcomments = extended ? QStringLiteral("1") : QStringLiteral("0");
    ds.commentreclen = static_cast<std::int16_t>(commentLength(extended));
    openMember(ds.setfile4, 5, ds.commentreclen);
    if (how.stampTag) {
        ds.generalbuf.tag = regrouptag() ? QStringLiteral("88888") : QStringLiteral("00000");
        ds.tagflag.clear();
    }

    NewMainFile file;
    files::Put(1, 1, encode(ds.generalbuf));
    putMarker(1, 1);
    qint64 T = 0;
    for (int i = 1; i <= ds.ncurves; ++i) {
        getrec(0, 3, 0, i, 2, QStringLiteral("r"));
        ds.recpoints[i] = ds.curvebuf.npoints;
        ds.storedpoints[i] = ds.curvebuf.npoints;
        T += ds.curvebuf.npoints;
        files::Put(1, 0, encode(ds.curvebuf));
    }
    putMarker(1, 2);
    const qint64 pointsAt = 106 + 62 * qint64(ds.ncurves);
    // A full disk tells what the whole new file needs, about the old one's
    // length, rather than the block of the copy that found it full.
    const files::WholeWriteNeeds needs(std::max(files::LOF(file.source()), pointsAt + pointrec::length * T));
    copyBytes(file.source(), pointsAt, pointrec::length * T, 1);
    putweights(nw, static_cast<std::int32_t>(pointsAt + pointrec::length * T), 1);
    for (int m = 1; m <= CommentCount; ++m) {
        if (extended) {
            getrec(0, 5, 0, m, 6, QStringLiteral("r"));
            files::Put(1, 0, encode(ds.commentxbuf));
        } else {
            getrec(0, 5, 0, m, 4, QStringLiteral("r"));
            files::Put(1, 0, encode(ds.commentbuf));
        }
    }
    putMarker(1, 5);
    if (how.checkTunings) {
        copytunings();
    } else {
        for (int t = 1; t <= ds.ntunings; ++t) {
            getrec(0, 6, 0, t, 5, QStringLiteral("r"));
            files::Put(1, 0, encode(ds.tuningbuf));
        }
    }
    for (int n = 3; n <= 7; ++n)
        closefile(n);
    file.commit();
    return static_cast<std::int32_t>(T);
}

// Rewrites a statistics variant: header with the tag "00000", a blank,
// then its value records.
void rewriteVariant(SetKind kind)
{
    const bool tms = kind == SetKind::tms;
    const int headerLength = tms ? deasrec::length : linrrec::length;
    const QString values = valueMemberPath(ds.setbase, kind);
    openMember(ds.setbase, 2, headerLength);
    openMember(values, 3, 8);
    QByteArray header = files::Get(2, 1, headerLength);
    qint64 count = 0;
    if (tms) {
        deasrec rec = decode<deasrec>(header);
        rec.tag = QStringLiteral("00000");
        count = std::max<qint64>(0, rec.nperiods);
        header = encode(rec);
    } else {
        linrrec rec = decode<linrrec>(header);
        rec.tag = QStringLiteral("00000");
        count = linValueCount(std::max<qint64>(0, rec.dimx), std::max<qint64>(0, rec.dimy));
        header = encode(rec);
    }
    NewMainFile file;
    files::Put(1, 1, header);
    putText(1, " ");
    for (qint64 v = 1; v <= count; ++v)
        files::Put(1, 0, files::Get(3, v, 8));
    closefile(2);
    closefile(3);
    file.commit();
    closefile(0);
    if (link::ending()) {
        files::killFile(ds.setbase);
        files::killFile(values);
    } else if (tms) {
        setdirty(12, 0);
        setdirty(13, 0);
    } else {
        setdirty(10, 0);
        setdirty(11, 0);
    }
}

void reportRewriteFailure(const vberror &e)
{
    link::msgbox(0, messages::writefault(e, ds.datafile), ui::vbExclamation, messages::msgtext(37));
}

void clearDirtyFlags()
{
    for (int i = 1; i <= 15; ++i)
        ds.dirtyflags[i] = 0;
    ds.modified = 0;
    link::majsavemnu(0);
}

// True when the marker counts another user besides this run, who works on
// the members too: this run leaves the marker (one user fewer) and the
// members to that user.
bool leftToOthers(const QString &marker)
{
    bool shared = false;
    updatemarker(marker, [&](InUseMarker &held) {
        shared = held.count > 1;
        if (shared)
            leavemarker(held);
        return shared;
    });
    return shared;
}

// After a full rewrite the members go, but not while the marker counts
// another user, who works on them too: its count is lowered instead, as at
// a closing without rewrite.
void deleteMembers()
{
    if (!ds.setfile0.isEmpty() && files::exists(ds.setfile0) && leftToOthers(ds.setfile0))
        return;
    for (const QString &member : {ds.setfile0, ds.setfile2, ds.setfile3, ds.setfile4, ds.setfile5,
                                  ds.setfile7}) {
        if (member.isEmpty())
            continue;
        try {
            if (files::exists(member))
                files::killFile(member);
        } catch (const vberror &) {
        }
    }
}

// A data file name for a set that has none: the save dialog, again while the
// user wants to retry.
bool nameDataFile()
{
    while (ds.datafile.isEmpty()) {
        shell::shell.dlgbusy = QStringLiteral("o");
        ds.datafile = links.choosesavefile();
        shell::shell.dlgbusy = QStringLiteral("n");
        if (!ds.datafile.isEmpty())
            break;
        const QString text = messages::msgtext(18) + QStringLiteral(" ") + messages::msgtext(196);
        if (link::msgask(text, ui::vbYesNo + ui::vbQuestion, messages::msgtext(11)) != ui::vbYes) {
            link::countop();
            return false;
        }
    }
    return true;
}

void fullRewrite()
{
    closefile(0);
    if (!nameDataFile())
        return;
    try {
        if (ds.statkind == QLatin1String("linrelat")) {
            rewriteVariant(SetKind::lin);
            return;
        }
        if (ds.statkind == QLatin1String("deseas")) {
            rewriteVariant(SetKind::tms);
            return;
        }
        if (ds.setbase.isEmpty())
            ds.setbase = runtime::Left(ds.datafile, std::max(0, int(ds.datafile.size()) - 3));
        rewriteXy({true, true, true});
        closefile(0);
        deleteMembers();
        clearDirtyFlags();
    } catch (const vberror &e) {
        closefile(0);
        reportRewriteFailure(e);
    }
}

QString folderOf(const QString &path)
{
    const int cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.left(cut + 1);
}

// The members stay while another user has the set open.
void leaveOrDropMembers()
{
    if (ds.setfile0.isEmpty() || !files::exists(ds.setfile0)) {
        closefile(0);
        killmembers();
        return;
    }
    if (leftToOthers(ds.setfile0)) {
        link::msgbox(0, messages::msgtext(1333) + QStringLiteral(" : ") + folderOf(ds.datafile),
                     ui::vbInformation, info);
        return;
    }
    killmembers();
}

void closeWithoutRewrite()
{
    // The set is being closed: whatever a save left open (saveset keeps the
    // main file and the members open) is closed first, so that the tag can
    // be written through a number of its own and the members deleted.
    closefile(0);
    const bool K = !ds.datafile.isEmpty() && !declinedsetinuse()
        && ds.altplace.isEmpty() && ds.readonly == 0;
    if (K && regrouptag()) {
        openfile(1, ds.datafile, 1, QStringLiteral("b"), 0, 1);
        files::Put(1, 1, QByteArray("88888"));
        closefile(1);
        ds.tagflag.clear();
    }
    if (!K) {
        killmembers();
        return;
    }
    if (!ds.statkind.isEmpty()) {
        closefile(0);
        for (const QString &member : {ds.setbase, ds.setfile2}) {
            if (!member.isEmpty() && files::exists(member))
                files::killFile(member);
        }
        return;
    }
    if (ds.datafilename.isEmpty())
        ds.datafilename = ds.selname;
    if (runtime::Left(ds.datafilename, std::max(0, int(ds.datafilename.size()) - 3)) != ds.settitle
        && !mergedsets()) {
        closefile(0);
        killmembers();
        return;
    }
    leaveOrDropMembers();
}

} // namespace

void finishdataset()
{
    if (temporaryset()) {
        if (!ds.datafile.isEmpty())
            files::killFile(ds.datafile);
        ds.tagflag.clear();
    } else {
        regroupement();
    }
    // A working file still held now belongs to an operation that will not
    // go on: the run leaves nothing beside the sets.
    discardAll();
    forgetreadings();
}

QString plain::choosesavefile()
{
    return choosedatafile(true);
}

void saveset()
{
    closefile(0);
    if (!anydirty(2, 15)) {
        ds.modified = 0;
        return;
    }
    try {
        const std::int32_t T = rewriteXy({false, false, runtime::UCase(ds.fileopt) != QLatin1String("S")});
        // A set with no point keeps its flag: only a set the program made
        // for itself is dropped at shut-down, never one the user saved.
        if (T > 0)
            ds.tagflag = QStringLiteral("n");
        clearDirtyFlags();
        QString mask = QStringLiteral("111");
        mask += ds.setfile4.isEmpty() ? u'0' : u'1';
        mask += ds.setfile5.isEmpty() ? u'0' : u'1';
        mask += ds.setfile7.isEmpty() ? u'0' : u'1';
        openset(0, mask, ds.commentreclen);
    } catch (const vberror &e) {
        closefile(0);
        const QString text = e.number() == err::PathFileAccess
            ? messages::msgtext(1311)
            : messages::writefault(e, ds.datafile);
        link::msgbox(0, text, ui::vbExclamation, info);
    }
}

void savecmd()
{
    link::setmodword(QStringLiteral("sauve"));
    link::msgbox(0, messages::msgtext(858), ui::vbInformation, messages::msgtext(859));
    saveset();
}

void regroupement()
{
    link::setcurmodule(QStringLiteral("regroupement"));
    if (ds.rodeclined == QLatin1String("o"))
        return;
    if (anydirty(2, 15)) {
        fullRewrite();
    } else {
        try {
            closeWithoutRewrite();
        } catch (const vberror &e) {
            closefile(0);
            if (e.number() != err::FileNotFound)
                reportRewriteFailure(e);
        }
    }
    // What the merge left of the sets it read goes with the set's own
    // members.
    links.mergecleanup();
    // The set is closed: a later rewrite of its name is a new set's.
    forgetreadings();
}

void killmembers()
{
    for (const QString &member : {ds.setfile0, ds.setfile2, ds.setfile3, ds.setfile4, ds.setfile5,
                                  ds.setfile7, ds.tuningpath}) {
        if (member.isEmpty())
            continue;
        try {
            files::killFile(member);
        } catch (const vberror &) {
        }
    }
}

void putweights(std::int32_t limit, std::int32_t seekpos, int fileno)
{
    const int f = fileno == 0 ? 1 : fileno;
    if (seekpos > 0)
        files::Seek(1, seekpos);
    putMarker(f, 3);
    if (shell::isO(ds.hasweights)) {
        std::int32_t s = 0;
        for (int c = 1; c <= ds.ncurves; ++c) {
            if (ds.weightcount[c] <= 0)
                continue;
            std::int32_t written = 0;
            std::int32_t last = s;
            bool oneRun = true;
            for (std::int32_t j = s + 1; j <= limit && written < ds.weightcount[c]; ++j) {
                getrec(0, 7, 0, j, 7, QStringLiteral("r"));
                if (ds.weightbuf.curve != c)
                    continue;
                files::Put(f, 0, encode(ds.weightbuf));
                ++written;
                oneRun = oneRun && j == last + 1;
                last = j;
            }
            if (oneRun && written > 0)
                s = last;
        }
    }
    putMarker(f, 4);
}

void growweighttables(int ncurves)
{
    const int before = ds.weightcount.size() == 0 ? 0 : ds.weightcount.ubound();
    if (ncurves <= before)
        return;
    ds.weightcount.redim(0, ncurves, true);
    ds.weightfirst.redim(0, ncurves, true);
    for (int c = before + 1; c <= ncurves; ++c)
        ds.weightfirst[c] = ds.nweights + 1;
}

void moveweights(std::int32_t from, std::int32_t by)
{
    if (by == 0 || ds.setfile7.isEmpty() || !files::exists(ds.setfile7))
        return;
    if (ds.opentable[7] == 0 && openfile(0, ds.setfile7, 7, QStringLiteral("r"), weightrec::length, 1) != 0)
        return;
    const std::int32_t n = static_cast<std::int32_t>(files::LOF(7) / weightrec::length);
    for (std::int32_t r = 1; r <= n; ++r) {
        weightrec w = decode<weightrec>(files::Get(7, r, weightrec::length));
        if (w.seqno < from)
            continue;
        w.seqno += by;
        files::Put(7, r, encode(w));
        setdirty(7, -1);
    }
}

std::int32_t countweights()
{
    if (ds.setfile7.isEmpty())
        return -ds.delweights;
    if (ds.opentable[7] == 0 && openfile(0, ds.setfile7, 7, QStringLiteral("r"), weightrec::length, 1) != 0)
        return 0;
    const qint64 length = files::LOF(7);
    const std::int32_t n = static_cast<std::int32_t>(length / weightrec::length);
    if (length % weightrec::length != 0 || n != ds.nweights + ds.delweights)
        link::msgbox(0, messages::msgtext(1112) + QString::number(n) + QStringLiteral(" : ")
                            + QString::number(ds.nweights),
                     ui::vbInformation, info);
    return n - ds.delweights;
}

void savetuning()
{
    if (plotsmodel())
        return;
    if (ds.tuningchanged < 1) {
        closefile(5);
        return;
    }
    if (link::msgask(messages::msgtext(224), ui::vbYesNo + ui::vbQuestion, messages::msgtext(225))
        != ui::vbYes) {
        ds.tuningchanged = 0;
        closefile(5);
        return;
    }
    ds.tuningpath = memberPath(membersbase(), 5);
    closefile(5);
    if (openfile(0, ds.tuningpath, 5, QStringLiteral("r"), tuningrec::length, 0) != 0)
        return;
    const CurrentTuning now = links.currenttuning();
    const std::int16_t n = roundedRecords(files::LOF(5), tuningrec::length);
    enum class Decision { append, replace, keep } decision = Decision::append;
    int t = 1;
    const QString orient = runtime::Left(now.paperorient + QStringLiteral("  "), 2);
    for (t = 1; t <= n; ++t) {
        getrec(0, 5, 0, t, 5, QStringLiteral("r"));
        const tuningrec &r = ds.tuningbuf;
        if (r.fontsize != now.plotfontsize || r.scrwidth != now.scrwidth || r.orient != orient) {
            decision = Decision::append;
            continue;
        }
        if (link::msgask(messages::msgtext(226), ui::vbYesNo + ui::vbQuestion,
                         QStringLiteral("confirmation")) == ui::vbYes) {
            decision = Decision::replace;
            break;
        }
        decision = Decision::keep;
        link::msgbox(0, messages::msgtext(227), ui::vbInformation, messages::msgtext(11));
    }
    if (decision == Decision::keep)
        return;
    tuningrec &r = ds.tuningbuf;
    r.syv = now.margins[0][0];
    r.syh = now.margins[0][1];
    r.sxv = now.margins[1][0];
    r.sxh = now.margins[1][1];
    r.pyv = now.margins[2][0];
    r.pyh = now.margins[2][1];
    r.pxv = now.margins[3][0];
    r.pxh = now.margins[3][1];
    r.wxyv = now.margins[4][0];
    r.fontsize = runtime::CInt(now.plotfontsize);
    r.scrwidth = now.scrwidth;
    r.orient = orient;
    files::Put(5, decision == Decision::replace ? t : n + 1, encode(r));
    setdirty(5, -1);
    ds.tuningchanged = 0;
    closefile(5);
}

} // namespace dataset
