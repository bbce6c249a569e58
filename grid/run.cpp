// The grid run: choosing or creating the data set, opening its members,
// giving a new set its general record and its blank comments, preparing the
// grid and showing the window until a way out ends the run.
#include "grid/run.h"

#include "grid/feuille8.h"
#include "grid/grid.h"
#include "grid/links.h"
#include "grid/newset.h"
#include "grid/pages.h"
#include "platform/ui/dialogs.h"

#include "dataset/general.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/opening.h"
#include "dataset/layout.h"
#include "dataset/records.h"
#include "dataset/services.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "messages/result.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/screen.h"
#include "plot/curves/state.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "surfaces/state.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace grid {

namespace {

using dataset::ds;
namespace err = runtime::err;

enum class Step { Go, Return, Again };

// The file choice of the command case (steps 3.3 to 3.11).
Step choosegridfile(int &reclen)
{
    if (shell::shell.scrwidth == 0) {
        shell::shell.scrwidth = 640;
        shell::shell.scrheight = 480;
    }
    messages::resultfont(2, 1);
    if (messages::testflag(1))
        return Step::Return;
    grid.gridfontsize = runtime::CInt(feuille8().Grid1.FontSize());
    if (grid.fromgrid == QLatin1String("grille"))
        return Step::Go;
    messages::msgbox(0, messages::msgtext(344), ui::vbInformation, messages::msgtext(37));
    for (;;) {
        dataset::choosefile();
        setgridedit();
        if (!dataset::hasgriddata())
            break;
        messages::ops.cancelflag = QStringLiteral("N");
        ds.hasdata.clear();
    }
    if (dataset::keptset() && ds.npointrecs == 0)
        recountpoints();
    if (messages::testflag(1))
        return Step::Return;
    if (QFileInfo(ds.datafile).size() == 0 && updatingset()) {
        if (messages::msgask(messages::msgtext(423), ui::vbYesNo + ui::vbQuestion, messages::msgtext(37)) != ui::vbYes) {
            dataset::closefile(0);
            QFile::remove(ds.datafile);
            return Step::Again;
        }
    }
    reclen = ds.extcomments == QLatin1String("1") ? 212 : 82;
    return Step::Go;
}

// A new set left at its first question holds nothing yet: its members go,
// and the empty file named for it goes at shut-down as a set dropped by the
// window's close does, so that the file is as it was before the grid.
void dropnewset()
{
    if (!updatingset())
        dropnewmembers();
}

// Step 6: a set with no general record gets one and its 25 blank comments.
bool newset()
{
    ds.emptyset = QStringLiteral("o");
    ds.generalbuf = dataset::newgeneralrec();
    ds.generalbuf.ncurves = 0;
    messages::msgbox(0, messages::msgtext(424), ui::vbExclamation, messages::msgtext(11));
    dataset::generalrec &g = ds.generalbuf;
    newsetlayout(g);
    QString answer;
    if (!askdates(answer)) {
        dropnewset();
        return false;
    }
    g.xdates = answer.toUpper().left(1);
    if (shell::isO(g.xdates))
        g.dateopt = 1;
    // The comments take the form member 4 was opened with: the extended form
    // when the set has extended comments, and the general record says so,
    // so that the regrouping reads them back in that form.
    const bool extended = ds.extcomments == QLatin1String("1");
    g.extcomments = extended ? QStringLiteral("1") : QStringLiteral("0");
    files::Put(3, 1, dataset::encode(g));
    dataset::setdirty(3, -1);
    for (int m = 1; m <= dataset::CommentCount; ++m) {
        if (extended) {
            ds.commentxbuf.label = QString();
            ds.commentxbuf.text = QString();
            files::Put(4, m, dataset::encode(ds.commentxbuf));
        } else {
            ds.commentbuf.label = QString();
            ds.commentbuf.text = QString();
            files::Put(4, m, dataset::encode(ds.commentbuf));
        }
    }
    dataset::setdirty(4, -1);
    Feuille8 &f = feuille8();
    f.Text3.setBackColor(65535);
    f.Text3.setForeColor(32768);
    f.Text3.setText(messages::msgtext(983));
    return true;
}

// Step 7: the general record, the weights' list and the counts.
bool loadset()
{
    dataset::loadgeneralrec();
    ds.ncurves = ds.generalbuf.ncurves;
    weightlist();
    ds.storedpoints.redim(0, ds.ncurves);
    ds.weightfirst.redim(0, ds.ncurves);
    grid.curvetotal = 0;
    ds.nweights = 0;
    if (ds.ncurves > 0 && grid.gridcount > 0) {
        grid.curvetotal = dataset::curvecounts(2);
        const std::int32_t merged = links.mergepoints();
        if (dataset::mergedsets() && merged != grid.curvetotal && grid.gridcount != grid.curvetotal) {
            if (messages::msgask(messages::msgtext(723), ui::vbYesNo + ui::vbQuestion, messages::msgtext(37)) != ui::vbYes) {
                ++messages::ops.opcount;
                return false;
            }
        } else if (dataset::mergedsets()) {
            grid.gridcount = merged;
        }
        feuille8().Text3.setText(curvelist());
    } else {
        grid.gridcount = 0;
    }
    return true;
}

// Step 8: the columns, the page model and the opening page.
void preparegrid()
{
    Feuille8 &f = feuille8();
    fixedheader();
    f.Grid1.setCols(GridCols);
    gridcolor();
    grid.gridclass0 = QStringLiteral("s0");
    pagesetup(grid.gridcount);
    const double digits = grid.gridcount > 0 ? double(digitsof(grid.gridcount)) * 100 * grid.gridfontsize / 8 : 1000;
    // The width of the record numbers is the least; the column also makes
    // room for its title, which a set of few records would cut.
    const double col0 = std::max(digits, double(grid.titlewidths[1]) * 100 * grid.gridfontsize / 8);
    f.Grid1.setColWidth(0, runtime::CInt(col0));
    if (weighted())
        f.Grid1.setColWidth(5, runtime::CInt(600.0 * grid.gridfontsize / 8));
    ui::Screen::setMousePointer(11);
    gridnav(grid.gridwords[1]);
    gridlayout(0);
    f.Commande11.setEnabled(false);
    f.Commande12.setEnabled(false);
    ui::Screen::setMousePointer(0);
}

// Errors 380 and 32755 ask to start the choice again; true for Yes.
bool retrychoice(const runtime::vberror &e)
{
    const QString text = e.description() + QStringLiteral(". ") + messages::msgtext(196);
    if (messages::msgask(text, ui::vbYesNo + ui::vbQuestion, messages::msgtext(98)) == ui::vbYes)
        return true;
    ++messages::ops.opcount;
    messages::markcancelled();
    messages::abortop();
    return false;
}

} // namespace

bool setupgrid()
{
    grid.gridcount = ds.npointrecs;
    if (!feuille8().Loaded())
        feuille8().Load();
    const auto generals = std::lround(double(files::LOF(3)) / dataset::generalrec::length);
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    bool go = true;
    if (generals == 0)
        scope.step([&] { go = newset(); });
    if (!go || scope.abandoned())
        return false;
    scope.step([&] { go = loadset(); });
    if (!go || scope.abandoned())
        return false;
    scope.step([&] { preparegrid(); });
    if (scope.abandoned())
        return false;
    return true;
}

void run_grid(const QString &path)
{
    shell::shell.modword = QStringLiteral("grille");
    dataset::link::setcurmodule(QStringLiteral("proggrille"));
    grid.gridadds = 0;
    fillgridwords();
    grid.gridpage = 0;
    grid.critmode.clear();
    grid.critpages.clear();
    int reclen = ds.commentreclen;
    bool reopened = false; // the link left the set open
    if (!path.isEmpty()) {
        ds.datafile = path;
        ds.setbase = path.left(path.lastIndexOf(QLatin1Char('.')));
        ds.selname = QFileInfo(path).fileName();
        dataset::openregroup();
        // A refused set has told the user why; its members were never made.
        if (!dataset::setopened())
            return;
        shell::shell.dlgbusy = QStringLiteral("o");
        Feuille8 &f = feuille8();
        f.Grid1.setFontName(QStringLiteral("arial"));
        f.Grid1.setFontSize(8);
        messages::resfont.prnfontname = QStringLiteral("arial");
        messages::resfont.prnfontsize = 8;
        grid.gridfontsize = 8;
        shell::shell.dlgbusy = QStringLiteral("n");
    } else if (grid.fromgrid == QLatin1String("liaison")) {
        reopened = true;
    } else {
        for (;;) {
            Step step = Step::Go;
            try {
                step = choosegridfile(reclen);
            } catch (const runtime::vberror &e) {
                if (e.number() != err::InvalidPropertyValue && e.number() != err::CommonDialogCancel)
                    throw;
                if (!retrychoice(e))
                    return;
                step = Step::Again;
            }
            if (step == Step::Return)
                return;
            if (step == Step::Go)
                break;
        }
    }
    if (!reopened && grid.fromgrid != QLatin1String("grille")) {
        dataset::openset(0, QStringLiteral("111111"), reclen);
        if (messages::testflag(4))
            return;
        ds.reccount = ds.npointrecs;
    }
    if (!setupgrid())
        return;
    Feuille8 &f = feuille8();
    for (;;) {
        f.setCaption(ds.selname);
        f.Show(ui::vbModal);
        if (messages::testflag(2))
            return;
        if (grid.fromgrid == QLatin1String("grille")) {
            shell::unloadform(8);
            run_ddelink();
        }
        if (messages::testflag(1))
            return;
    }
}

void setgridedit()
{
    // Both flags belong to the command loop, which refreshes the menus.
    auto &sh = shell::shell;
    sh.gridedit = ds.readonly == 1 ? 0 : 1;
    Feuille8 &f = feuille8();
    if (f.f8_loaded)
        f.f8disablero(sh.gridedit);
    sh.menurefresh = -1;
}

void fillgridwords()
{
    static const char *const words[] = {"affiche",   "suppres",   "suivant",  "precedt", "dernier",
                                        "premier",   "crit suiv", "crit prec", "crit app", "restaure",
                                        "free0",     "sldchange", "crit sldchg", "crit der"};
    grid.gridwords = {};
    for (int i = 1; i <= 14; ++i)
        grid.gridwords[i] = QString::fromLatin1(words[i - 1]);
}

void fixedheader()
{
    ui::FlexGrid &g = feuille8().Grid1;
    if (grid.gridcount < PageRows) {
        if (g.Rows() < 2)
            g.setRows(2);
        g.setFixedRows(1);
        grid.rowzero = QStringLiteral("n");
    } else {
        g.setFixedRows(0);
        grid.rowzero = QStringLiteral("o");
    }
    if (g.Cols() < 2)
        g.setCols(2);
    g.setFixedCols(1);
}

void gridcolor()
{
    feuille8().Grid1.setBackColor(11782754);
}

void recountpoints()
{
    int &c = surfaces::drz.curcurve;
    for (c = 1; c <= ds.ncurves; ++c) {
        ds.npointrecs += ds.storedpoints[c];
        auto &largest = plot::curves::cv.maxstored;
        largest = std::max(largest, ds.storedpoints[c]);
    }
}

void weightlist()
{
    Feuille8 &f = feuille8();
    if (!weighted()) {
        f.List1.setListIndex(1);
        f.List1.setEnabled(false);
        f.List1.setVisible(false);
        grid.editkind = QStringLiteral("pnt");
    } else {
        f.List1.setListIndex(0);
        f.List1.setEnabled(true);
        grid.editkind.clear();
    }
}

QString curvelist()
{
    QString list;
    try {
        for (int i = 1; i <= ds.ncurves; ++i) {
            const auto rec = dataset::decode<dataset::curverec>(files::Get(2, i, dataset::curverec::length));
            list += QString::number(i) + QStringLiteral(" : ") + rec.name.leftJustified(40, QLatin1Char(' '), true);
        }
    } catch (const runtime::vberror &) {
        return QString();
    }
    return list;
}

} // namespace grid
