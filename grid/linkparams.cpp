// The questions that settle where the linked rows go and how many there
// are: the target data set, the curve count and the points of each curve,
// the sheet and the worksheet rows, and the first target record.
#include "grid/linkparams.h"

#include "grid/link.h"
#include "grid/linkboxes.h"
#include "grid/linkrun.h"
#include "grid/feuille9.h"
#include "grid/state.h"
#include "grid/newset.h"
#include "platform/ui/dialogs.h"

#include "dataset/general.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/members.h"
#include "dataset/opening.h"
#include "dataset/records.h"
#include "dataset/replace.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "shell/folders.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace grid {

namespace {

using dataset::ds;
using messages::msgtext;

using namespace linkboxes;

// The outcome of one checked whole-number question.
enum class Asked { Value, Closed, Refused };

// askbox until checknum accepts the answer in min..max: 337 for a refused
// value and 118 + 97 for an empty one, whose No ends with onno.
Asked asknumber(const QString &prompt, const QString &title, const QString &defaulttext, std::int32_t min,
                std::int32_t max, int emptytitle, const std::function<void()> &onno, std::int32_t &value)
{
    for (;;) {
        QString answer;
        if (messages::askbox(answer, prompt, title, defaulttext, 0, 0) == ui::Outcome::closed)
            return Asked::Closed;
        if (!answer.isEmpty()) {
            if (shell::checknum(answer, min, max) == QLatin1String("ok")) {
                value = std::int32_t(std::lround(runtime::CDbl(answer)));
                return Asked::Value;
            }
            if (box(msgtext(337), ui::vbYesNo + ui::vbQuestion, msgtext(98)) != ui::vbYes) {
                onno();
                return Asked::Refused;
            }
            continue;
        }
        if (box(msgtext(118) + nl() + msgtext(97), ui::vbYesNo + ui::vbQuestion, msgtext(emptytitle)) != ui::vbYes) {
            onno();
            return Asked::Refused;
        }
    }
}

void abandontarget()
{
    ++lienz.linkcount;
    if (linkformmade())
        feuille9().Hide();
    linkrun.targetcancel = QStringLiteral("o");
}

bool fromgrid() { return grid.fromgrid == QLatin1String("grille"); }

} // namespace

QString firstcellitem(const QString &service, bool &known)
{
    known = true;
    if (service == QLatin1String("excel"))
        return QStringLiteral("l1c1");
    if (service == QLatin1String("123w") || service == QLatin1String("1-2-3"))
        return QStringLiteral("a:a1");
    if (service == QLatin1String("soffice"))
        return QStringLiteral("a1");
    known = false;
    return QStringLiteral("l1c1");
}

int linkparams(int mode)
{
    bool keep = false;
    if (mode != ParamsAgain && !fromgrid()) {
        if (lienz.curveparams == QLatin1String("o"))
            keep = box(msgtext(496), ui::vbYesNo + ui::vbQuestion, msgtext(497)) == ui::vbYes;
        if (!keep) {
            linktarget();
            if (targetabandoned())
                return TargetAbandoned;
            if (messages::testflag(4) || messages::cancelled())
                return 0;
        }
    }
    if (!keep) {
        askcurvepoints();
        if (messages::testflag(1)) {
            closelinkform();
            return 0;
        }
    }
    bool known = true;
    const QString item = firstcellitem(lienz.ddeservice, known);
    if (!known)
        notice(msgtext(498), ui::vbInformation, msgtext(11));
    ddesetitem(LinkChannel, item);
    return 0;
}

std::int32_t existingpoints(qint64 mainlength, int ncurves, int nweights, int commentlength, int ntunings)
{
    const qint64 others = 111 + 62LL * ncurves + 14LL * nweights + 25LL * commentlength + 46LL * ntunings;
    const qint64 rest = mainlength - others;
    if (rest <= 0)
        return 0;
    return std::int32_t(std::llround(double(rest) / 30.0));
}

void linktarget()
{
    if (fromgrid())
        return;
    linkrun.targetcancel.clear();
    shell::shell.dlgbusy = QStringLiteral("o");
    if (box(msgtext(865), ui::vbYesNo + ui::vbQuestion, msgtext(866)) == ui::vbYes) {
        dataset::choosefile();
        if (messages::testflag(2) || messages::testflag(4) || ds.datafile.isEmpty()) {
            abandontarget();
            return;
        }
        ds.updexisting = QStringLiteral("o");
    } else {
        ds.updexisting = QStringLiteral("n");
        newlinkset();
        if (targetabandoned() || messages::testflag(4))
            return;
    }
    ds.commentreclen = ds.extcomments == QLatin1String("1") ? 212 : 82;
    dataset::openset(0, QStringLiteral("111100"), ds.commentreclen);
    if (messages::testflag(4))
        return;
    if (!updatingset()) {
        ds.npointrecs = 0;
        return;
    }
    readgeneral();
    ds.ncurves = ds.generalbuf.ncurves;
    ds.npointrecs = existingpoints(files::LOF(1), ds.ncurves, ds.nweights, ds.commentreclen, ds.ntunings);
}

void readgeneral()
{
    if (files::LOF(3) < dataset::generalrec::length)
        return;
    dataset::loadgeneralrec();
}

void newlinkset()
{
    for (;;) {
        const ui::Outcome outcome =
            shell::filedialog(2, 2, QString(), QString(),
                              QStringLiteral("ficher quorel (*.xy)|*.xy|tous fichiers (*.*)|*.*"), 1,
                              QStringLiteral("xy"), lienz.srcfolder);
        // A Cancel is read as the empty name: the box offers the dialog again.
        QString name = outcome == ui::Outcome::answered ? shell::wrappers.dlgresult[1] : QString();
        shell::wrappers.dlgresult[1].clear();
        ds.datafile = name;
        ds.chosenfile = name;
        shell::shell.dlgbusy = QStringLiteral("n");
        if (name.isEmpty()) {
            if (box(msgtext(499), ui::vbOKCancel + ui::vbCritical, msgtext(118)) == ui::vbOK)
                continue;
            abandontarget();
            return;
        }
        if (!ds.datafile.toUpper().endsWith(QLatin1String(".XY")))
            ds.datafile += QStringLiteral(".xy");
        break;
    }
    // A run of the program that has the set of that name open works on its
    // members and writes them back into it: the link would write through
    // them, and that run's save over the link. Nothing of it is touched:
    // the link dialog comes back, to choose again.
    if (dataset::openelsewhere(dataset::memberPath(ds.datafile.left(ds.datafile.size() - 3), 0), ds.datafile)) {
        ds.datafile.clear();
        ds.chosenfile.clear();
        messages::clearcancel();
        abandontarget();
        return;
    }
    if (files::FreeFile() != 1) {
        notice(msgtext(900), ui::vbInformation, QStringLiteral("information"));
        dataset::closefile(0);
    }
    // A file the name holds is replaced only where it could be written: one
    // the system refuses (read-only) is told as at any opening.
    if (files::exists(ds.datafile)) {
        dataset::openfile(0, ds.datafile, 1, QStringLiteral("b"), 0, 0);
        if (messages::testflag(4))
            return;
        dataset::closefile(0);
    }
    const QString name = ds.datafile;
    const QString file = shell::filepart(name);
    ds.settitle = file.left(file.size() - 3);
    ds.selname = file;
    ds.setbase = name.left(name.size() - 3);
    // A new set is written beside its name and takes it, complete, at the
    // link's commit: a link given up, failed or killed on the way leaves
    // the name with the file it had, or with none, and what it wrote goes
    // at its end or at the next start.
    dropnewtarget();
    ds.datafile = dataset::beginNewSet(name, ds.setbase);
    linkrun.newtarget = name;
    linkrun.newfile = ds.datafile;
    dataset::fitnames();
    ds.setname = ds.settitle;
    dataset::namemembers();
}

void askcurvepoints()
{
    const bool update = updatingset();
    QString prompt = msgtext(124);
    QString defaulttext = QStringLiteral("1");
    if (update) {
        linkrun.oldcurves = ds.ncurves;
        prompt = msgtext(880) + nl() + msgtext(1147);
        defaulttext = QString::number(ds.ncurves);
    }
    std::int32_t curves = 0;
    if (asknumber(prompt, msgtext(96), defaulttext, 1, 15, 99, messages::setcancel, curves) != Asked::Value)
        return;
    ds.ncurves = std::int16_t(curves);
    ds.storedpoints.redim(0, curves);
    ds.weightcount.redim(0, curves);
    ds.weightfirst.redim(0, curves);
    ds.reccount = 0;
    linkrun.maxcurvepoints = 0;
    for (int i = 1; i <= curves; ++i) {
        if (files::isOpen(2) && files::LOF(2) / 62 >= i)
            ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, i, dataset::curverec::length));
        const std::int32_t held = ds.curvebuf.npoints;
        const QString preset = QString::number(held > 0 && held <= 32767 ? held : 2);
        std::int32_t points = 0;
        if (asknumber(msgtext(881) + QStringLiteral("  ") + QString::number(i), prompt, preset, 1, 32767, 99,
                      messages::setcancel, points)
            != Asked::Value)
            return;
        ds.storedpoints[i] = points;
        linkrun.maxcurvepoints = std::max(linkrun.maxcurvepoints, points);
        ds.reccount += points;
    }
    lienz.curveparams = QStringLiteral("o");
}

QString defsheet()
{
    if (lienz.ddeservice == QLatin1String("123w"))
        return QStringLiteral("A");
    return shell::french() ? QStringLiteral("feuille1") : QStringLiteral("sheet1");
}

void askrows()
{
    const QString &service = lienz.ddeservice;
    if (service == QLatin1String("123w") || service == QLatin1String("soffice")) {
        for (;;) {
            QString sheet;
            if (messages::askbox(sheet, msgtext(505), msgtext(506), defsheet(), 0, 0) == ui::Outcome::closed)
                return;
            if (sheet.isEmpty()) {
                if (box(msgtext(118) + nl() + msgtext(97), ui::vbYesNo + ui::vbQuestion, msgtext(98)) != ui::vbYes) {
                    ++messages::ops.opcount;
                    messages::markcancelled();
                    return;
                }
                continue;
            }
            const int c = sheet.at(0).unicode();
            if (service == QLatin1String("123w") && (c > 123 || (c >= 91 && c <= 96))) {
                notice(msgtext(507), ui::vbQuestion, msgtext(98));
                continue;
            }
            linkrun.sheetname = sheet;
            break;
        }
    }
    for (;;) {
        if (asknumber(msgtext(508), msgtext(506), QStringLiteral("2"), 1, 32767, 98, messages::setcancel,
                      linkrun.rowfirst)
            != Asked::Value)
            return;
        const bool whole = !updatingset() || ds.npointrecs <= 0;
        const std::int32_t last = whole ? linkrun.rowfirst + ds.reccount - 1
                                        : linkrun.rowfirst + ds.reccount - ds.npointrecs - 1;
        if (asknumber(msgtext(509), msgtext(506), QString::number(last), 1, 32767, 98, messages::setcancel,
                      linkrun.rowlast)
            != Asked::Value)
            return;
        if (linkrun.rowlast >= linkrun.rowfirst)
            return;
        notice(msgtext(510), ui::vbQuestion, msgtext(514));
    }
}

bool askfirstrecord()
{
    if (!updatingset()) {
        linkrun.firstrec = 1;
        return true;
    }
    // The first target record lies within the records the set holds, or
    // right after the last: beyond, old tail bytes would be read as points.
    const std::int32_t highest = ds.npointrecs + 1;
    if (box(msgtext(513), ui::vbYesNo + ui::vbQuestion + 256, msgtext(515)) == ui::vbYes) {
        if (linkrun.rowfirst <= highest) {
            linkrun.firstrec = linkrun.rowfirst;
            return true;
        }
        if (box(msgtext(337), ui::vbYesNo + ui::vbQuestion, msgtext(98)) != ui::vbYes) {
            messages::abortop();
            return false;
        }
    }
    for (;;) {
        std::int32_t first = 0;
        const Asked asked = asknumber(msgtext(867), msgtext(516), QStringLiteral("1"), 1, highest, 98,
                                      messages::abortop, first);
        if (asked != Asked::Value) {
            if (asked == Asked::Refused)
                messages::markcancelled();
            return false;
        }
        linkrun.firstrec = first;
        return true;
    }
}

} // namespace grid
