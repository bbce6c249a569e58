// The new data set of a generator: its explanation on the plot picture, the
// choice of its file, its members, the number of curves and the in-use
// marker; then the steps with which every generator writes its points,
// names its curves, writes its general record, blanks its comments and saves
// it; and the removal of a set whose generator ended without its save.
#include "generated/generated.h"

#include "dataset/general.h"
#include "dataset/dataset.h"
#include "dataset/filechoice.h"
#include "dataset/replace.h"
#include "editing/digits.h"
#include "generated/merge.h"
#include "generated/newset.h"

#include "generated/fractals.h"
#include "generated/links.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/convert.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/folders.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"

#include <QFile>
#include <QFileInfo>

namespace generated {

using dataset::ds;
using messages::msg;
using messages::msgtext;

namespace {

constexpr int MaxCurves = 15;
constexpr int NameLength = 40;

void removefile(const QString &path)
{
    if (!path.isEmpty())
        QFile::remove(files::mapPath(path));
}

bool exists(const QString &path)
{
    return QFileInfo(files::mapPath(path)).isFile();
}

// The name chosen for a new set is another run's set: none is current, so
// that neither the end of the command nor the program's quit touches that
// set or its members.
void forgetchosenset()
{
    for (QString *name : {&ds.datafile, &ds.setbase, &ds.settitle, &ds.setfile0, &ds.setfile2, &ds.setfile3,
                          &ds.setfile4, &ds.setfile5, &ds.setfile7})
        name->clear();
}

} // namespace

void showexplanation(const QStringList &lines)
{
    surfaces::drz_autoredraw(11, 0, -1);
    surfaces::drz_cls(11, 0);
    if (surfaces::drz.nest) {
        surfaces::drz.nest->setcurtarget(0);
        surfaces::drz.nest->ivisible(0, 0);
    }
    for (const QString &line : lines)
        surfaces::drz_print(11, 0, line, 0, 0);
}

void showplotwindow()
{
    plot::window::Feuille1 &window = plot::window::mainplot();
    window.Commande1.setVisible(false);
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    window.Show();
}

bool choosenewset(const QString &filter)
{
    dataset::asksave();
    dataset::killset();
    // The set the main window held is left for the new one: its in-use
    // marker goes with its members, or its next opening takes it for
    // another user's.
    dataset::releasemarker(ds.setfile0);
    ds.setfile0.clear();
    gs.replacedfile.clear();
    for (;;) {
        shell::shell.dlgbusy = QStringLiteral("o");
        // The dialog asks before a file is replaced: a new set replaces the
        // whole file, and the user must know that before it is lost.
        shell::setdlgflags(6, 2, QStringLiteral("save"));
        shell::wrappers.dlgresult[1].clear();
        shell::wrappers.dlgresult[2].clear();
        const ui::Outcome chosen =
            shell::filedialog(2, 0, QString(), QString(), filter, 0, QStringLiteral("xy"), shell::getworkdir(0));
        ds.chosenfile = shell::wrappers.dlgresult[1];
        ds.selname = shell::filepart(ds.chosenfile);
        shell::shell.dlgbusy = QStringLiteral("n");
        ds.datafile = ds.chosenfile;
        // Cancel, the close box or no name: Yes shows the dialog again.
        if (chosen != ui::Outcome::answered || ds.datafile.isEmpty()) {
            if (messages::msgask(msgtext(9), ui::vbYesNo + ui::vbQuestion, msgtext(118)) == ui::vbYes)
                continue;
            ++messages::ops.opcount;
            messages::markcancelled();
            messages::abortop();
            return false;
        }
        const bool extended = ds.datafile.right(3).toUpper() != QLatin1String(".XY");
        if (extended)
            ds.datafile += QStringLiteral(".xy");
        // The dialog asked about the name it was given; a name the
        // extension made is asked about here.
        if (extended && exists(ds.datafile) && !shell::confirmreplace(ds.datafile))
            continue;
        break;
    }
    ds.settitle = ds.selname.left(ds.selname.size() - 3);
    ds.setbase = ds.datafile.left(ds.datafile.size() - 3);
    dataset::fitnames();
    shell::setworkdir(shell::getparent(ds.datafile), 0);
    ds.setfile2 = dataset::memberPath(ds.setbase, 2);
    ds.setfile3 = dataset::memberPath(ds.setbase, 3);
    ds.setfile4 = dataset::memberPath(ds.setbase, 4);
    ds.setfile5.clear();
    ds.setfile7.clear();
    ds.setfile0 = dataset::memberPath(ds.setbase, 0);
    dataset::closefile(0);
    if (!beginnewset())
        return false;
    dataset::openset(0, QStringLiteral("111100"), ds.commentreclen);
    return messages::testflag(4) == 0;
}

bool beginnewset()
{
    // The members of the name are those of any run that has the set open,
    // the file itself too once that run writes it back: while one does, the
    // name is not written anew, and nothing of it is removed.
    if (dataset::openelsewhere(dataset::memberPath(ds.setbase, 0), ds.datafile)) {
        forgetchosenset();
        return false;
    }
    // The new set is written beside the file of its name and takes that
    // name at the save, complete: a run given up or killed on the way
    // leaves the name with the old file, or with no file, never with a set
    // cut short. The opening of that name removes what a killed run left;
    // where the name has no file yet, there is nothing to open, and the next
    // start removes it through the run's journal.
    gs.replacedfile = ds.datafile;
    ds.datafile = dataset::beginNewSet(gs.replacedfile, ds.setbase);
    ds.commentreclen = dataset::commentreclenFor(ds.extcomments);
    gs.newsetopen = true;
    return true;
}

void newseqset()
{
    const QString &word = shell::shell.modword;
    plot::frame::pf.curmodule = QStringLiteral("suitecom");
    plot::frame::pf.plotresize = QStringLiteral("o");
    shell::unloadform(1);
    // The mode is the last character of the word read as a number, 0 for
    // a letter.
    const QChar last = word.isEmpty() ? QChar(u'0') : word.back();
    const int mode = last.isDigit() ? last.digitValue() : 0;
    QStringList lines;
    if (word == QLatin1String("progsuitberno"))
        lines << msgtext(1172);
    else if (mode == 3)
        lines << msgtext(1068) << QString();
    else if (mode == 2 || mode == 4) {
        lines << msgtext(1065);
        if (word == QLatin1String("progsuitb2"))
            lines << msgtext(1066);
        else if (word == QLatin1String("progsuitc2"))
            lines << msgtext(1155);
        else
            lines << msgtext(1067);
    } else {
        lines << msgtext(999) << QString();
    }
    lines << msgtext(614) + msgtext(1181);

    messages::ErrorScope scope(messages::HandlerForm::Resume);
    bool opened = false;
    resumeon53(scope, [&] {
        showexplanation(lines);
        showplotwindow();
    });
    resumeon53(scope, [&] { opened = choosenewset(QStringLiteral("fichiers coordonnées xy|*.xy")); });
    if (scope.abandoned() || !opened)
        return;
    if (word == QLatin1String("progsuitb2") || word == QLatin1String("progsuitc2")
        || word == QLatin1String("progsuit4") || word == QLatin1String("progsuit5")) {
        resumeon53(scope, [] { dataset::markinuse(); });
        return;
    }
    for (;;) {
        const QString question =
            msgtext(521) + QLatin1Char(' ') + msgtext(277) + QString::number(MaxCurves) + QStringLiteral(")");
        if (!promptanswered(question, QStringLiteral("o"), false))
            return;
        QString typed = msg.answer;
        const QString check = shell::checknum(typed, 1, MaxCurves);
        if (check == QLatin1String("ok")) {
            ds.ncurves = runtime::CInt(typed);
            break;
        }
        if (check == QLatin1String("nonum"))
            messages::msgok(msgtext(274), ui::vbCritical, msgtext(118));
        else if (check == QLatin1String("noint"))
            messages::msgok(msgtext(275) + QStringLiteral(" 1"), ui::vbCritical, msgtext(118));
        else
            messages::msgok(msgtext(236), ui::vbQuestion, msgtext(98));
    }
    resumeon53(scope, [] { dataset::markinuse(); });
}

void resumeon53(messages::ErrorScope &scope, const std::function<void()> &body)
{
    scope.step([&] {
        try {
            body();
        } catch (const runtime::vberror &e) {
            // A file that is not there is nothing to stop for.
            if (e.number() != runtime::err::FileNotFound)
                throw;
        }
    });
}

void clearcomments()
{
    messages::closeask();
    msg.prompt = messages::addprompt(1, msgtext(164) + shell::shell.nl + msgtext(165));
    msg.needanswer = QStringLiteral("n");
    messages::Feuille3::instance().commande2.setEnabled(false);
    msg.richpane = QStringLiteral("o");
    // This question never ends the operation: a close box (its cancel flag)
    // is taken back, and there is no Cancel button.
    if (messages::showask() == ui::Outcome::closed && messages::cancelled())
        messages::clearcancel();
    if (msg.answer.toUpper() == QLatin1String("N"))
        return;
    // The whole record of the length the member holds is blanked, the
    // extended one included; kind and flag stay as the buffer has them.
    for (int m = 1; m <= dataset::CommentCount; ++m) {
        if (ds.commentreclen == dataset::commentxrec::length) {
            ds.commentxbuf.text = QString(dataset::commentxrec::textLength, QLatin1Char(' '));
            ds.commentxbuf.label = QString(10, QLatin1Char(' '));
            files::Put(4, m, dataset::encode(ds.commentxbuf));
        } else {
            ds.commentbuf.text = QString(dataset::commentrec::textLength, QLatin1Char(' '));
            ds.commentbuf.label = QString(10, QLatin1Char(' '));
            files::Put(4, m, dataset::encode(ds.commentbuf));
        }
    }
    dataset::setdirty(4, -1);
}

void markcommentlength(dataset::generalrec &g, std::int16_t marks)
{
    // Item 21 tells the opening the length of the comment records; it must
    // say what was written.
    std::int16_t code = std::int16_t(g.extcomments.isEmpty() ? 32 : g.extcomments.at(0).unicode());
    std::int16_t flag = std::int16_t((ds.commentreclen == dataset::commentxrec::length ? 1 : 0) | marks);
    const QString bits = editing::mergebits(code, flag);
    if (bits != QLatin1String("undef"))
        g.extcomments = bits;
}

void runvgame()
{
    // Two empty loops, as the command always did: it shows nothing.
    volatile int counted = 0;
    for (int i = 1; i <= 1024; ++i)
        counted = i;
    for (int i = 1; i <= 768; ++i)
        counted = i;
    (void)counted;
}

void writepoint(std::int32_t k, double x, double y, std::int16_t curve, std::int32_t point)
{
    ds.pointbuf.x = x;
    ds.pointbuf.y = y;
    ds.pointbuf.curve = curve;
    ds.pointbuf.point = point;
    files::Put(1, dataset::pointpos(ds.ncurves, k), dataset::encode(ds.pointbuf));
}

Naming namecurve(std::int16_t c, std::int32_t npoints, const QString &defname)
{
    ds.curvebuf.npoints = npoints;
    ds.curvebuf.weight = 1;
    msg.defanswer = defname;
    const QString question =
        msgtext(288, 1) + QLatin1Char(' ') + QString::number(c) + QLatin1Char(' ') + msgtext(728, 1) + defname;
    // The name may be cancelled, whatever the questions before it allowed.
    if (!promptanswered(question, QStringLiteral("n"), true))
        return Naming::Cancelled;
    if (msg.answer == QLatin1String("annul")) {
        messages::msgok(msgtext(29), ui::vbInformation, msgtext(99));
        return Naming::Restart;
    }
    writecurverec(c, npoints, msg.answer);
    return Naming::Named;
}

void writecurverec(std::int16_t c, std::int32_t npoints, const QString &name)
{
    ds.curvebuf.npoints = npoints;
    ds.curvebuf.weight = 1;
    plot::curves::cv.curvenames[c] = name;
    ds.curvebuf.name = name.leftJustified(NameLength, QLatin1Char(' '), true);
    files::Put(2, c, dataset::encode(ds.curvebuf));
}

void writegeneral(std::int32_t count, float val1, float val2, float val3, std::int16_t marks)
{
    dataset::refreshgeneralrec();
    dataset::generalrec &g = ds.generalbuf;
    g.ncurves = ds.ncurves;
    g.xshift = QStringLiteral("n");
    g.yshift = QStringLiteral("n");
    g.weighted = QStringLiteral("n");
    g.xdates = QStringLiteral("n");
    g.dateopt = 0;
    g.nnames = 0;
    // Item 21 tells the opening the length of the comment records; it must
    // say what was written.
    std::int16_t code = std::int16_t(g.extcomments.isEmpty() ? 32 : g.extcomments.at(0).unicode());
    std::int16_t flag = std::int16_t((ds.commentreclen == dataset::commentxrec::length ? 1 : 0) | marks);
    const QString bits = editing::mergebits(code, flag);
    if (bits != QLatin1String("undef"))
        g.extcomments = bits;
    askgraphparams(count, val1, val2, val3);
    files::Put(3, 1, dataset::encode(g));
    dataset::setdirty(3, -1);
}

bool savenewset()
{
    dataset::saveset();
    // A failed save keeps the members marked modified; the caller's end
    // then removes the unsaved set, and a replaced file stays as it was.
    if (dataset::anydirty(0, 15))
        return false;
    dataset::closefile(0);
    if (!gs.replacedfile.isEmpty()) {
        dataset::replaceWith(ds.datafile, gs.replacedfile);
        ds.datafile = gs.replacedfile;
        gs.replacedfile.clear();
    }
    gs.newsetopen = false;
    return true;
}

void finishset()
{
    clearcomments();
    if (!savenewset())
        return;
    ++messages::ops.opcount;
    messages::abortop();
}

void dropnewset()
{
    if (!gs.newsetopen)
        return;
    gs.newsetopen = false;
    dataset::closefile(0);
    // The main file is the new one the generator made (beside the replaced
    // file when there is one), never the file the user had before.
    dataset::dropNewSet(ds.datafile, ds.setbase);
    removefile(dataset::memberPath(ds.setbase, 0));
    gs.replacedfile.clear();
    ds.datafile.clear();
    ds.setbase.clear();
    ds.settitle.clear();
    ds.setfile0.clear();
    ds.setfile2.clear();
    ds.setfile3.clear();
    ds.setfile4.clear();
    ds.dirtyflags.fill(0);
    ds.modified = 0;
}

bool overflowbox(const runtime::vberror &error, std::int16_t curve, const QString &point)
{
    const QString text = error.description() + QStringLiteral(" ; ") + msgtext(1077) + msgtext(577)
        + QStringLiteral(" : ") + QString::number(curve) + QStringLiteral(" : ") + QStringLiteral("point : ") + point;
    if (messages::msgask(text, ui::vbOKCancel + ui::vbCritical, msgtext(98)) == ui::vbOK)
        return true;
    messages::markcancelled();
    messages::abortop();
    return false;
}

void resetstate()
{
    gs = {};
    mst = {};
    fr = {};
    dbmdlbuf = {};
    fraclinks() = {};
    genlinks = {};
}

} // namespace generated
