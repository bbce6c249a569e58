#include "dataset/opening.h"

#include "dataset/capacity.h"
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
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace dataset {

namespace {

using runtime::vberror;
namespace err = runtime::err;

const QString info = QStringLiteral("information");
constexpr int MaxStatValues = 4094;
constexpr int MaxTunings = 20;

void notice(int message, int icon, const QString &title)
{
    link::msgbox(0, messages::msgtext(message), icon, title);
}

bool askYes(const QString &text, int style, const QString &title)
{
    return link::msgask(text, style, title) == ui::vbYes;
}

void cancelOperation()
{
    messages::markcancelled();
    link::countop();
}

// The set is not opened: every file closed, the result "n".
void notOpened()
{
    closefile(0);
    ds.openresult = QStringLiteral("n");
}

// The same after the operation is cancelled.
void refuseOpening()
{
    cancelOperation();
    notOpened();
}

// Deletes the one file at path; a missing file or a failure is passed over.
void deleteQuietly(const QString &path)
{
    if (path.isEmpty() || !files::exists(path))
        return;
    messages::resumenext([&] { files::killFile(path); });
}

// What this opening made, so that an opening that does not end with the set
// open leaves nothing beside the data file: the files it wrote, and the
// marker of another user whose count it raised.
struct Made {
    QStringList files;
    QString raisedMarker;
    // The user chose to go on with points the curves claim and the file
    // does not hold: the count's own question is not asked again.
    bool pointsAccepted = false;
};

Made &made()
{
    static Made opening;
    return opening;
}

void lowerMarkerCount(const QString &marker)
{
    messages::resumenext([&] {
        updatemarker(marker, [](InUseMarker &held) {
            leavemarker(held);
            return true;
        });
    });
}

// The opening failed or was refused. Members another user shares stay (they
// hold what that user works on), only the count goes back; otherwise every
// file the opening wrote goes, and no member name points to it any more.
void undoOpening()
{
    closefile(1);
    if (!made().raisedMarker.isEmpty()) {
        lowerMarkerCount(made().raisedMarker);
        made() = {};
        return;
    }
    for (const QString &file : made().files) {
        deleteQuietly(file);
        for (QString *name : {&ds.setfile0, &ds.setfile2, &ds.setfile3, &ds.setfile4, &ds.setfile5,
                              &ds.setfile7}) {
            if (*name == file)
                name->clear();
        }
    }
    made() = {};
}

// A member's whole content, written afresh as its records one after the
// other (a random file of fixed records holds nothing else).
void writeMember(const QString &path, const QByteArray &content)
{
    deleteQuietly(path);
    made().files.append(path);
    const int n = files::FreeFile();
    files::Open(path, files::Mode::Binary, n, 0, files::Lock::Shared, files::Access::ReadWrite);
    try {
        if (!content.isEmpty())
            files::Put(n, 1, content);
        files::Close(n);
    } catch (...) {
        files::Close(n);
        throw;
    }
}

QByteArray mainBytes(qint64 position, qint64 length)
{
    if (length <= 0)
        return {};
    return files::Get(1, position, static_cast<int>(length));
}

// The bytes of the main file from position on, at most length of them: what
// a member copies, which never goes beyond the end of the file, whatever
// the counts claim.
QByteArray heldBytes(qint64 position, qint64 length)
{
    return mainBytes(position, std::min(length, files::LOF(1) - position + 1));
}

std::int16_t int16At(qint64 position)
{
    return files::ByteReader(mainBytes(position, 2)).i16();
}

bool isFallbackError(int number)
{
    static const int numbers[] = {53, 57, 61, 67, 68, 70, 71, err::PathFileAccess, err::PathNotFound};
    return std::find(std::begin(numbers), std::end(numbers), number) != std::end(numbers);
}

// The opening stopped on an error: the user is told and the set is not open.
void failOpening(const vberror &e)
{
    switch (e.number()) {
    case err::Overflow:
        notice(883, ui::vbCritical, messages::msgtext(98));
        break;
    case err::SubscriptOutOfRange:
    case err::BadFileNameOrNumber:
        notice(1115, ui::vbCritical, messages::msgtext(98));
        break;
    default:
        notice(36, ui::vbCritical, messages::msgtext(37));
        break;
    }
    refuseOpening();
}

// The folder of the members that cannot live beside the data file.
const QString FallbackFolder = QStringLiteral("c:\\tarvosk\\");

// The members an earlier run wrote for the set in the fallback folder and
// could not take back (its disk was full at its end): of use to nobody once
// no other user holds the set.
void removeFallbackMembers()
{
    for (int member : {2, 3, 4, 5, 7})
        deleteQuietly(memberPath(FallbackFolder + ds.settitle, member));
}

// The members cannot live beside the data file: they go to the fallback
// folder, named after the set's title.
void moveToFallback(bool &marked)
{
    // The members already written beside the data file are abandoned; the
    // in-use marker keeps its place and its name.
    QStringList kept;
    for (const QString &file : made().files) {
        if (file == ds.setfile0)
            kept.append(file);
        else
            deleteQuietly(file);
    }
    made().files = kept;
    ds.altplace = QStringLiteral("dro");
    try {
        files::MkDir(QStringLiteral("c:\\tarvosk"));
    } catch (const vberror &) {
    }
    ds.altfolder = FallbackFolder;
    if (!marked && ds.markopt == 1 && ds.markon == 1)
        marked = markinuse() == 1;
}

struct XyCounts {
    qint64 np = 0;
    qint64 nw = 0;
    qint64 P = 0;
};

// Copies the 25 comment records; false when the file is too short for them
// (the comments and tunings are then lost). A file that ends with the last
// byte of the last comment holds them all: only the end marker and the
// tunings behind them are missing, which the count of the point records
// tells the user about.
bool copyComments(const XyCounts &c)
{
    const qint64 block = ds.commentreclen;
    if (files::LOF(1) >= c.P + block - 1) {
        ds.setfile4 = memberPath(membersbase(), 4);
        writeMember(ds.setfile4, heldBytes(c.P, block));
        return true;
    }
    notice(839, ui::vbQuestion, messages::msgtext(37));
    return false;
}

void copyTuningRecords(const XyCounts &c)
{
    qint64 T = c.P + CommentCount * ds.commentlen + 2;
    ds.ntunings = 0;
    const qint64 length = files::LOF(1);
    const qint64 R = length - (T - 1);
    if (R > 0 && R % tuningrec::length != 0)
        notice(861, ui::vbInformation, messages::msgtext(37));
    ds.setfile5 = memberPath(membersbase(), 5);
    QByteArray content;
    int j = 0;
    while (length > T && j < MaxTunings) {
        ++j;
        // A last record cut short by the end of the file reads as zeros,
        // as Get gives them.
        QByteArray record = heldBytes(T, tuningrec::length);
        record.resize(tuningrec::length, '\0');
        if (decode<tuningrec>(record).status != QLatin1String("*")) {
            content.resize((j - 1) * tuningrec::length, '\0');
            content.append(record);
        }
        T += tuningrec::length;
    }
    ds.ntunings = static_cast<std::int16_t>(j);
    if (j > 0)
        writeMember(ds.setfile5, content);
}

// The tuning area once found non-empty has its own handling: an overflow
// stops the opening (but for the consistency check), any other error asks
// whether to go on.
bool copyTuningsHandled(const XyCounts &c)
{
    try {
        copyTuningRecords(c);
        return true;
    } catch (const vberror &e) {
        if (e.number() == err::Overflow) {
            if (link::modword() == QStringLiteral("détection"))
                return true;
            notice(862, ui::vbCritical, messages::msgtext(58));
            cancelOperation();
            closefile(0);
            return false;
        }
        const QString text = e.description() + QStringLiteral(" . ") + messages::msgtext(698);
        if (askYes(text, ui::vbYesNo + ui::vbCritical, messages::msgtext(11)))
            return true;
        cancelOperation();
        closefile(0);
        return false;
    }
}

void copyCurves()
{
    ds.setfile2 = memberPath(membersbase(), 2);
    writeMember(ds.setfile2, heldBytes(104, qint64(curverec::length) * ds.ncurves));
}

void copyGeneral()
{
    ds.setfile3 = memberPath(membersbase(), 3);
    writeMember(ds.setfile3, heldBytes(1, generalrec::length));
}

// The member steps from the comments on; once moved to the fallback folder
// every later error is passed over.
bool writeMembers(const XyCounts &c, bool &marked)
{
    bool passOver = false;
    for (;;) {
        try {
            const bool comments = copyComments(c);
            if (comments && !copyTuningsHandled(c))
                return false;
            if (!comments) {
                ds.ntunings = 0;
                ds.setfile5.clear();
            }
            break;
        } catch (const vberror &e) {
            if (passOver)
                break;
            if (!isFallbackError(e.number()))
                throw;
            moveToFallback(marked);
            passOver = true;
        }
    }
    for (void (*step)() : {copyCurves, copyGeneral, copyweights}) {
        try {
            step();
        } catch (const vberror &e) {
            if (!passOver && isFallbackError(e.number())) {
                moveToFallback(marked);
                passOver = true;
                return writeMembers(c, marked);
            }
            if (!passOver)
                throw;
        }
    }
    return true;
}

// A file whose counts cannot be those of a data set: the user is told it is
// not in the expected format and nothing is opened.
void refuseDamaged()
{
    notice(36, ui::vbCritical, messages::msgtext(37));
    refuseOpening();
}

// A file that counts more curves than a data set holds, told with its count.
void refuseCurveCount()
{
    const QString text = shell::french()
        ? QString::fromUtf8("Ce fichier compte %1 courbes, plus que les %2 qu'un fichier de données peut contenir : "
                            "il n'est pas ouvert.")
        : QStringLiteral("This file counts %1 curves, more than the %2 a data set can hold: it is not opened.");
    link::msgbox(0, text.arg(QString::number(ds.ncurves), QString::number(MaxSetCurves)), ui::vbCritical,
                 messages::msgtext(37));
    refuseOpening();
}

// True when the points the curves claim are all in the file and end where
// the weights' marker "C3" begins: otherwise a reader taking the claims
// would read weights, comments or the end of the file as points.
bool claimsHeld(const XyCounts &c)
{
    XyLayout layout;
    layout.ncurves = ds.ncurves;
    layout.npoints = c.np;
    const qint64 marker = layout.markerPos(3);
    return files::LOF(1) >= marker + 1 && mainBytes(marker, 2) == sectionMarker(3);
}

// Points claimed beyond what the file holds: the coordinates themselves are
// in doubt, and the set opens only when the user says so.
bool acceptClaims(const XyCounts &c)
{
    if (claimsHeld(c))
        return true;
    if (!askYes(messages::msgtext(976), ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2, info)) {
        refuseOpening();
        return false;
    }
    made().pointsAccepted = true;
    return true;
}

bool negativeCounts()
{
    for (int i = 1; i <= ds.ncurves; ++i) {
        if (ds.recpoints[i] < 0 || ds.weightcount[i] < 0)
            return true;
    }
    return false;
}

void openXy()
{
    bool marked = false;
    if (ds.markopt == 1 && ds.markon == 1) {
        marked = markinuse() == 1;
        if (!marked && messages::cancelled()) {
            messages::abortop();
            return;
        }
    }
    // A rewrite killed part-way left its new file; nobody else is writing
    // the set unless the marker counts another user.
    if (!marked || ds.inusecount <= 1) {
        removeleftovers(ds.datafile);
        removeFallbackMembers();
    }
    // So did a rewrite of the marker itself, which a live run holds.
    if (marked)
        removeleftovers(ds.setfile0);
    ds.ncurves = int16At(6);
    if (ds.ncurves < 0)
        runtime::raise(err::Overflow);
    // No place for the points of more curves: the set the writers would
    // have refused to make is refused here too, before any count is read.
    if (ds.ncurves > MaxSetCurves)
        return refuseCurveCount();
    // The general record and every curve record must be in the file before
    // any count of theirs is believed.
    XyLayout layout;
    layout.ncurves = ds.ncurves;
    if (files::LOF(1) < layout.curvePos(ds.ncurves + 1) - 1)
        return refuseDamaged();
    ds.recpoints.redim(0, ds.ncurves);
    ds.weightcount.redim(0, ds.ncurves);
    ds.weightfirst.redim(0, ds.ncurves);
    ds.nweights = 0;
    ds.delweights = 0;
    const QString letter(runtime::cp1252::decodeByte(static_cast<unsigned char>(mainBytes(97, 1).at(0))));
    const bool extended = extendedComments(letter);
    ds.extcomments = extended ? QStringLiteral("1") : QStringLiteral("0");
    ds.commentlen = static_cast<std::int16_t>(commentLength(extended));
    ds.commentreclen = static_cast<std::int16_t>(CommentCount * ds.commentlen);
    curvecounts(1);
    if (negativeCounts())
        return refuseDamaged();
    XyCounts c;
    c.np = ds.reccount;
    c.nw = ds.nweights;
    c.P = 110 + 62 * qint64(ds.ncurves) + 30 * c.np + 14 * c.nw;
    if (!acceptClaims(c))
        return;
    if (!writeMembers(c, marked))
        return;
    // From here on the comment member is read record by record.
    ds.commentreclen = ds.commentlen;
    ds.callertag = QStringLiteral("openregroup");
    checkset();
    ds.callertag.clear();
    closefile(1);
    if (messages::cancelled())
        return;
    ds.openresult = QStringLiteral("o");
}

// A variant's length disagrees with its counts: go on only when the user
// says so.
bool acceptLength(qint64 actual, qint64 expected)
{
    const QString text = messages::msgtext(877) + QString::number(actual - expected)
        + QStringLiteral(" ") + messages::msgtext(755) + ds.datafile;
    return askYes(text, ui::vbYesNo + ui::vbQuestion, messages::msgtext(37));
}

// The path without the extension of its file name. The kind of a file is
// told by its bytes, not by its extension, so the extension's length is not
// known in advance; a file without one gets a base of its own, so that no
// member is ever named as the data file itself.
QString withoutExtension(const QString &path)
{
    const int separator = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot > separator + 1)
        return path.left(dot);
    return path + QLatin1Char('~');
}

void takeVariantNames()
{
    if (!ds.chosenfile.isEmpty())
        ds.datafile = ds.chosenfile;
    const int dot = ds.selname.lastIndexOf(QLatin1Char('.'));
    ds.settitle = dot > 0 ? ds.selname.left(dot) : ds.selname;
    ds.setbase = withoutExtension(ds.datafile);
}

// The names of a statistics set and its two members, no member of an
// earlier opening left: the header member's path (the set's base).
QString startVariant(SetKind kind)
{
    takeVariantNames();
    removeleftovers(ds.datafile);
    const QString B = ds.setbase;
    deleteQuietly(B);
    deleteQuietly(ds.setfile2);
    ds.setfile2 = valueMemberPath(B, kind);
    return B;
}

void openTms()
{
    const QString B = startVariant(SetKind::tms);
    const deasrec header = decode<deasrec>(mainBytes(1, deasrec::length));
    if (header.periodicity != QLatin1String("M") && header.periodicity != QLatin1String("T")
        && header.periodicity != QLatin1String("S")) {
        notice(36, ui::vbCritical, messages::msgtext(37));
        notOpened();
        return;
    }
    // A negative number of periods is no series: it would open with
    // nothing listed and nothing said.
    if (header.nperiods < 0)
        return refuseDamaged();
    if (header.nperiods > MaxStatValues) {
        notice(862, ui::vbCritical, messages::msgtext(58));
        refuseOpening();
        return;
    }
    writeMember(B, mainBytes(1, deasrec::length));
    const qint64 n = std::max<qint64>(0, header.nperiods);
    if (files::LOF(1) != tmsLength(n) && !acceptLength(files::LOF(1), tmsLength(n))) {
        notOpened();
        return;
    }
    QByteArray values;
    files::ByteWriter out(values);
    // Values the file does not hold are not copied: the member's records
    // beyond its end read as zeros, as they would have from the file.
    for (qint64 i = 1; i <= n && tmsValuePos(i) + 3 <= files::LOF(1); ++i) {
        deasvalrec rec = ds.deasvalbuf;
        rec.value = files::ByteReader(mainBytes(tmsValuePos(i), 4)).f32();
        write(out, rec);
    }
    writeMember(ds.setfile2, values);
    ds.statkind = QStringLiteral("deseas");
    closefile(0);
    ds.openresult = QStringLiteral("o");
}

void openLin()
{
    const QString B = startVariant(SetKind::lin);
    const linrrec header = decode<linrrec>(mainBytes(1, linrrec::length));
    // A negative number of criteria is no table: with both negative their
    // product would be taken for a count of cells, which the editing would
    // list and write over the criteria's own records.
    if (header.dimx < 0 || header.dimy < 0)
        return refuseDamaged();
    writeMember(B, mainBytes(1, linrrec::length));
    const qint64 count = linValueCount(header.dimx, header.dimy);
    if (count > MaxStatValues)
        runtime::raise(err::Overflow);
    const qint64 expected = linLength(header.dimx, header.dimy);
    if (files::LOF(1) != expected && !acceptLength(files::LOF(1), expected)) {
        notOpened();
        return;
    }
    writeMember(ds.setfile2, heldBytes(linValuePos(1), 8 * count));
    ds.statkind = QStringLiteral("linrelat");
    closefile(0);
    ds.openresult = QStringLiteral("o");
}

// The main file could not be opened for writing: a read-only data file is
// opened for reading only when the user agrees.
// The error that stops the reading of the file at all, 0 when it can be
// read (a missing file, or a folder, is not refused here).
int unreadable()
{
    const int n = files::FreeFile();
    try {
        files::Open(ds.datafile, files::Mode::Binary, n, 0, files::Lock::Shared, files::Access::Read);
        files::Close(n);
        return 0;
    } catch (const vberror &e) {
        return e.number() == err::PermissionDenied ? e.number() : 0;
    }
}

bool openMainFile()
{
    // A folder, or a path that names nothing, is no data file: the caller
    // says so (message 17), and nothing is made at that path.
    const QFileInfo chosen(files::mapPath(ds.datafile));
    if (!chosen.exists() || chosen.isDir()) {
        ds.openresult = QStringLiteral("n");
        return false;
    }
    // A file that cannot even be read is not offered read-only access: the
    // user is told why it cannot be opened.
    if (const int number = unreadable()) {
        link::msgbox(0, runtime::vberror(number).description() + QStringLiteral(" : ") + ds.datafile,
                     ui::vbCritical, messages::msgtext(37));
        cancelOperation();
        ds.openresult = QStringLiteral("n");
        return false;
    }
    try {
        openfile(1, ds.datafile, 1, QStringLiteral("b"), 0, 0);
        notereading(ds.datafile);
        return true;
    } catch (const vberror &e) {
        if (e.number() != err::PathFileAccess && e.number() != err::PermissionDenied)
            throw;
    }
    if (link::msgask(messages::msgtext(902), ui::vbYesNoCancel + ui::vbCritical,
                     messages::msgtext(37)) != ui::vbYes) {
        cancelOperation();
        ds.rodeclined = QStringLiteral("o");
        closefile(0);
        ds.setfile4.clear();
        ds.setfile2.clear();
        ds.setfile3.clear();
        ds.setfile5.clear();
        return false;
    }
    shell::shell.sharemode = 1;
    ds.markopt = 0;
    openfile(1, ds.datafile, 1, QStringLiteral("b"), 0, 0);
    return true;
}

void openKind()
{
    if (!openMainFile())
        return;
    if (files::LOF(1) == 0) {
        cancelOperation();
        closefile(1);
        return;
    }
    const SetKind kind = setKind(mainBytes(1, std::min<qint64>(files::LOF(1), 13)));
    switch (kind) {
    case SetKind::tms:
        return openTms();
    case SetKind::lin:
        return openLin();
    case SetKind::xy:
        ds.statkind.clear();
        ds.setbase = withoutExtension(ds.datafile);
        return openXy();
    }
}

// The signed floor of a / b for b > 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    return static_cast<qint64>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
}

bool gridAskedForNewFile()
{
    return makingset() && link::modword() == QLatin1String("grille");
}

void refuseExistingData()
{
    notice(1126, ui::vbCritical, info);
    link::countop();
    ds.hasdata = QStringLiteral("o");
    messages::markcancelled();
}

std::int64_t pointsOfCurves()
{
    const bool wasOpen = ds.opentable[2] != 0;
    if (!wasOpen)
        openset(0, QStringLiteral("010000"), curverec::length);
    std::int64_t s = 0;
    for (int i = 1; i <= ds.ncurves; ++i) {
        getrec(0, 2, 0, i, 2, QStringLiteral("r"));
        s += ds.curvebuf.npoints;
    }
    if (!wasOpen)
        closefile(2);
    return s;
}

// While the merge selects its sets, the members of the set it selected
// just before are its own to delete.
bool keepsmergedmembers()
{
    if (link::modword() != QLatin1String("fusion"))
        return false;
    const QString path = links.lastmergepath();
    if (path.isEmpty())
        return true;
    if (path.size() <= 3) {
        notice(58, ui::vbExclamation, messages::msgtext(37));
        return true;
    }
    return path.left(path.size() - 3) + QLatin1Char('2') == ds.setfile2;
}

} // namespace

void openregroup()
{
    ds.openresult.clear();
    ds.datechecked = 0;  // the date option is tested again for this set
    ds.altplace.clear();
    ds.rodeclined.clear();
    ds.inusedeclined.clear();
    // Read-only access was accepted for one data set only.
    shell::shell.sharemode = -1;
    ds.markopt = 1;
    if (!keepsmergedmembers()) {
        for (const QString &member : {ds.setfile0, ds.setfile2, ds.setfile3, ds.setfile4, ds.setfile5,
                                      ds.setfile7})
            deleteQuietly(member);
        ds.merged.clear();
    }
    ds.reccount = 0;
    ds.datafilename = ds.datafile.mid(ds.datafile.lastIndexOf(QLatin1Char('\\')) + 1);
    if (ds.datafilename.contains(QLatin1Char('/')))
        ds.datafilename = ds.datafilename.mid(ds.datafilename.lastIndexOf(QLatin1Char('/')) + 1);
    made() = {};
    // The set is read anew: what an earlier opening read of a file at its
    // name is no longer what this run works on.
    forgetreading(ds.datafile);
    try {
        openKind();
    } catch (const vberror &e) {
        failOpening(e);
    }
    if (!setopened()) {
        forgetreading(ds.datafile);
        undoOpening();
    }
    made() = {};
}

namespace {

// A set that ends after its comments: the points the curves claim, the
// weights and the comments all stand at their places, and only what follows
// them (the end marker and the tunings) is missing. The count of the point
// records then falls short only because the end marker is counted in the
// head, and the points themselves are whole.
bool cutAfterComments(std::int64_t points)
{
    XyLayout layout;
    layout.ncurves = ds.ncurves;
    layout.npoints = points;
    layout.nweights = ds.nweights;
    layout.commentlen = ds.commentlen;
    layout.ntunings = ds.ntunings;
    const qint64 length = files::LOF(1);
    const qint64 end = layout.markerPos(5);
    return length >= end - 1 && length < end + 2 && mainBytes(layout.markerPos(3), 2) == sectionMarker(3)
        && mainBytes(layout.markerPos(4), 2) == sectionMarker(4);
}

QString cutAfterCommentsText()
{
    return shell::french()
        ? QString::fromUtf8("Le fichier de données s'arrête après ses commentaires : sa marque de fin \"E5\" et ses "
                            "réglages manquent ; ses points, ses poids et ses commentaires sont entiers. Voulez-vous "
                            "continuer avec ce fichier ?")
        : QStringLiteral("The data file ends after its comments : its end marker \"E5\" and its tunings are "
                         "missing ; its points, weights and comments are whole. Do you want to continue with "
                         "this file ?");
}

} // namespace

void checkset()
{
    const qint64 length = files::LOF(1);
    const qint64 H = 111 + 62 * qint64(ds.ncurves) + 14 * qint64(ds.nweights)
        + CommentCount * qint64(ds.commentlen) + 46 * qint64(ds.ntunings);
    const qint64 R = length - H;
    if (R > 0 && R % pointrec::length == 0) {
        ds.npointrecs = static_cast<std::int32_t>(R / pointrec::length);
        if (gridAskedForNewFile())
            refuseExistingData();
        return;
    }
    const qint64 g = R > 0 ? R / pointrec::length
                           : floorDiv(length - (103 + 62 * qint64(ds.ncurves)), pointrec::length);
    if (g <= 0)
        return;
    const std::int64_t s = pointsOfCurves();
    const bool asking = ds.callertag == QLatin1String("openregroup");
    if (s > 0) {
        if (g < s && made().pointsAccepted) {
            ds.npointrecs = static_cast<std::int32_t>(g);
            return;
        }
        if (g > s) {
            if (asking && !askYes(messages::msgtext(977), ui::vbYesNo + ui::vbInformation, info)) {
                cancelOperation();
                return;
            }
            ds.npointrecs = static_cast<std::int32_t>(s);
        } else if (g < s && cutAfterComments(s)) {
            if (asking && !askYes(cutAfterCommentsText(), ui::vbYesNo + ui::vbExclamation, info)) {
                cancelOperation();
                return;
            }
            ds.npointrecs = static_cast<std::int32_t>(s);
        } else if (g < s) {
            if (asking && !askYes(messages::msgtext(976),
                                  ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2, info)) {
                cancelOperation();
                return;
            }
            ds.npointrecs = static_cast<std::int32_t>(g);
        } else {
            ds.npointrecs = static_cast<std::int32_t>(g);
            if (gridAskedForNewFile())
                refuseExistingData();
        }
        return;
    }
    const bool grid = link::modword() == QLatin1String("grille");
    if (mainBytes(1, 5) == "88888") {
        if (grid) {
            ds.emptyset = QStringLiteral("o");
            return;
        }
        notice(1095, ui::vbCritical, info);
        ds.tagflag = QStringLiteral("n");
        cancelOperation();
        return;
    }
    if (gridAskedForNewFile()) {
        ds.emptyset = QStringLiteral("o");
        return;
    }
    notice(1080, ui::vbCritical, info);
    cancelOperation();
}

namespace {

// A count or a sum of counts as a Long: beyond its range is an overflow.
std::int32_t asLong(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        runtime::raise(err::Overflow);
    return static_cast<std::int32_t>(value);
}

// Curve record i, from the main file (mode 1) or from member 2 (mode 2).
curverec curveRecord(int mode, int i)
{
    if (mode == 1) {
        const XyLayout layout;
        return decode<curverec>(heldBytes(layout.curvePos(i), curverec::length).leftJustified(curverec::length, '\0'));
    }
    getrec(0, 2, 0, i, 2, QStringLiteral("r"));
    return ds.curvebuf;
}

} // namespace

std::int32_t curvecounts(int mode)
{
    if (mode != 1 && mode != 2)
        return 0;
    bool redimmed = false;
    for (;;) {
        try {
            std::int64_t total = 0;
            for (int i = 1; i <= ds.ncurves; ++i) {
                ds.weightfirst[i] = asLong(std::int64_t(ds.nweights) + 1);
                const curverec rec = curveRecord(mode, i);
                if (mode == 1)
                    ds.recpoints[i] = rec.npoints;
                else
                    ds.storedpoints[i] = rec.npoints;
                total += rec.npoints;
                ds.weightcount[i] = rec.nweights;
                ds.nweights = asLong(std::int64_t(ds.nweights) + rec.nweights);
            }
            std::int32_t &sum = mode == 1 ? ds.reccount : ds.storedtotal;
            sum = asLong(sum + total);
            ds.hasweights = ds.nweights > 0 ? QStringLiteral("O") : QStringLiteral("n");
            return sum;
        } catch (const vberror &e) {
            if (e.number() != err::SubscriptOutOfRange || redimmed)
                throw;
            redimmed = true;
            ds.weightfirst.redim(0, ds.ncurves);
            ds.weightcount.redim(0, ds.ncurves);
            if (mode == 1)
                ds.recpoints.redim(0, ds.ncurves);
            else
                ds.storedpoints.redim(0, ds.ncurves);
            ds.nweights = 0;
        }
    }
}

namespace {

// What the user is told when the set was left marked by a run that ended
// without closing it.
QString staleRunText()
{
    // A new set is written under a working name until its save: the box
    // names the set the user chose.
    const QString name = setnameof(ds.datafile);
    if (shell::french())
        return QStringLiteral("Le fichier : ") + name
            + QStringLiteral(" était resté marqué en cours d'utilisation par une exécution interrompue ; "
                             "ses fichiers de travail ont été supprimés et il est ouvert normalement.");
    return QStringLiteral("The file : ") + name
        + QStringLiteral(" was left marked in use by a run that ended abnormally ; its working files "
                         "have been removed and it is opened as usual.");
}

// The members of the set and whatever a killed rewrite left beside the data
// file or a member.
QStringList runfiles()
{
    QStringList files{setnameof(ds.datafile)};
    for (int member : {0, 2, 3, 4, 5, 7})
        files.append(memberPath(membersbase(), member));
    return files;
}

// Every user of the marker ended without closing the set: its members and
// the new files of its unfinished rewrites are of no use to anybody. They
// go, and the user is told once, before the set opens as usual.
void clearStaleRun()
{
    const QStringList files = runfiles();
    for (const QString &file : files)
        removeleftovers(file);
    for (const QString &member : files.mid(1))
        deleteQuietly(member);
    link::msgbox(0, staleRunText(), ui::vbInformation, messages::msgtext(37));
}

// What the user is told when another run of the program has the set at
// file open.
QString openElsewhereText(const QString &file, std::int32_t pid)
{
    const QString name = setnameof(file);
    const QString process = QString::number(pid);
    if (shell::french())
        return QStringLiteral("Le fichier : ") + name
            + QStringLiteral(" est ouvert par une autre exécution du programme (processus ") + process
            + QStringLiteral("), qui travaille sur ses fichiers de travail et les y réécrira : il ne peut pas "
                             "être ouvert ici en même temps, sinon les modifications de l'une des deux "
                             "exécutions seraient perdues. Fermez-le dans l'autre exécution, puis ouvrez-le "
                             "de nouveau.");
    return QStringLiteral("The file : ") + name + QStringLiteral(" is open in another run of the program (process ")
        + process
        + QStringLiteral("), which works on its working files and will write them back into it : it cannot be "
                         "opened here at the same time, or the changes of one of the two runs would be lost. "
                         "Close it in the other run, then open it again.");
}

// Another run of the program that still runs has the set open. Both runs
// would work on the same members, each opening and each rewrite taking
// the other's changes away, and a rewrite from counts the other run has
// since changed breaks the set: the set is refused, saying why, as if the
// user had declined to share it. A marker that counts users without naming
// them, or names runs of other machines only, was written by no run this
// program can see, and still asks.
bool refuseLiveHolder(const InUseMarker &held, const QString &file)
{
    const std::optional<runtime::ProcessStamp> holder = liveholder(held);
    if (!holder)
        return false;
    link::msgbox(0, openElsewhereText(file, holder->pid), ui::vbExclamation, messages::msgtext(11));
    cancelOperation();
    ds.inusedeclined = QStringLiteral("o");
    ds.setfile0.clear();
    return true;
}

// The marker of a live user asks whether to share the set with it; true
// when the user goes on.
bool shareWithOthers(const InUseMarker &held)
{
    ds.inusecount = held.count;
    ds.usercount = held.count;
    if (!askYes(messages::msgtext(903), ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2,
                messages::msgtext(11))) {
        cancelOperation();
        ds.inusedeclined = QStringLiteral("o");
        ds.setfile0.clear();
        return false;
    }
    made().raisedMarker = ds.setfile0;
    return true;
}

} // namespace

int markinuse()
{
    ds.setfile0 = memberPath(membersbase(), 0);
    try {
        // The reading of the marker and this run's claim on a set nobody
        // uses are one step under the folder's lock: two runs opening the
        // set at the same instant cannot both find it free. The questions
        // are asked outside the lock, which no box may keep from others.
        bool claimed = false;
        bool stalerun = false;
        bool cleared = false;
        InUseMarker held;
        do {
            stalerun = false;
            held = updatemarker(ds.setfile0, [&](InUseMarker &marker) {
                // This run's own name in the marker is no other user: it is
                // left from an earlier opening of the set by this run, which
                // a road switched away from without closing it. Warning the
                // user that the set is open elsewhere would be false.
                leaveallmine(marker);
                // The stale run's files go before anything is claimed; a
                // marker still there after that is taken as nobody's.
                if (stale(marker) && !cleared) {
                    stalerun = true;
                    return false;
                }
                if (stale(marker) || marker.count <= 0)
                    marker = {};
                claimed = marker.count == 0;
                if (claimed)
                    joinmarker(marker);
                return claimed;
            });
            if (stalerun) {
                clearStaleRun();
                cleared = true;
            }
        } while (stalerun);
        if (claimed) {
            made().files.append(ds.setfile0);
        } else {
            if (refuseLiveHolder(held, ds.datafile) || !shareWithOthers(held))
                return 0;
            held = updatemarker(ds.setfile0, [](InUseMarker &marker) {
                leaveallmine(marker);
                joinmarker(marker);
                return true;
            });
        }
        ds.inusecount = held.count;
        ds.usercount = held.count;
        return 1;
    } catch (const vberror &) {
        return 0;
    }
}

bool openelsewhere(const QString &marker, const QString &file)
{
    InUseMarker held;
    try {
        held = readmarker(marker);
    } catch (const vberror &) {
        // A marker that cannot be read names nobody here; the set's own
        // opening meets it again.
        return false;
    }
    leaveallmine(held);
    return refuseLiveHolder(held, file);
}

void releasemarker(const QString &path)
{
    if (path.isEmpty() || !files::exists(path))
        return;
    std::int16_t count = 0;
    messages::resumenext([&] { count = readmarker(path).count; });
    if (count > 1)
        lowerMarkerCount(path);
    else
        deleteQuietly(path);
}

void copyweights()
{
    ds.setfile7 = memberPath(membersbase(), 7);
    const qint64 from = 108 + 62 * qint64(ds.ncurves) + 30 * qint64(ds.reccount);
    writeMember(ds.setfile7, heldBytes(from, qint64(weightrec::length) * ds.nweights));
}

} // namespace dataset
