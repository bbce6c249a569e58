// The ways out of the grid window and the buttons of its frame: "fermer",
// "ok", the close box, "copier", "liaison", "statistiques", with the two
// closing rules every way out applies (resolveshifts, dropemptyset).
#include "grid/window.h"

#include "grid/feuille8.h"
#include "grid/editing.h"
#include "grid/grid.h"
#include "grid/links.h"
#include "grid/newset.h"
#include "platform/ui/dialogs.h"

#include "dataset/general.h"
#include "dataset/filetable.h"
#include "dataset/recordaccess.h"
#include "dataset/records.h"
#include "dataset/saving.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/runtime/vberror.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace grid {

namespace {

using dataset::ds;

bool setchanged()
{
    return ds.dirtyflags[1] != 0 || ds.dirtyflags[2] != 0 || ds.dirtyflags[7] != 0;
}

void writegeneral()
{
    files::Put(3, 1, dataset::encode(ds.generalbuf));
    dataset::setdirty(3, -1);
}

// Hides the window and shows it again modally, so that the user goes on in
// the grid; returns when that showing ends.
void showagain(Feuille8 &f)
{
    f.Hide();
    f.Show(ui::vbModal);
}

} // namespace

QString shiftletter(double min, double max)
{
    const double r = std::fabs(max - min);
    return r >= std::fabs(min) || max - min == 0 ? QStringLiteral("n") : QStringLiteral("o");
}

void resolveshifts()
{
    dataset::loadgeneralrec();
    bool changed = false;
    if (ds.generalbuf.xshift == QLatin1String("t")) {
        bounds.xshift = shiftletter(bounds.xmin, bounds.xmax);
        ds.generalbuf.xshift = bounds.xshift;
        changed = true;
    }
    if (ds.generalbuf.yshift == QLatin1String("t")) {
        bounds.yshift = shiftletter(bounds.ymin, bounds.ymax);
        ds.generalbuf.yshift = bounds.yshift;
        changed = true;
    }
    if (changed)
        writegeneral();
}

void dropemptyset()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] {
        try {
            if (shell::shell.modword == QLatin1String("grille") && feuille8().Grid1.Rows() > 2)
                return;
            if (ds.emptyset != QLatin1String("o"))
                return;
            const int answer = messages::msgask(messages::msgtext(729), ui::vbYesNo + ui::vbQuestion, QStringLiteral("confirmation"));
            if (answer != ui::vbYes) {
                ds.tagflag = QStringLiteral("n");
                return;
            }
            dropnewmembers();
        } catch (const runtime::vberror &e) {
            // An overflow is passed over without a message.
            if (e.number() != runtime::err::Overflow)
                throw;
        }
    });
}

QString copytext(int c1, int c2, int r1, int r2)
{
    // The range runs between the two ends of the selection, whichever way the
    // user dragged: a selection made right to left or bottom to top copies
    // the same cells as the other way round.
    ui::FlexGrid &g = feuille8().Grid1;
    const int cfirst = std::min(c1, c2), clast = std::max(c1, c2);
    const int rfirst = std::min(r1, r2), rlast = std::max(r1, r2);
    const auto cell = [&g](int r, int c) {
        g.setRow(r);
        g.setCol(c);
        return g.Text();
    };
    const QString tab = QStringLiteral("\t"), crlf = QStringLiteral("\r\n");
    QString text = tab;
    for (int c = cfirst; c <= clast; ++c)
        text += cell(0, c) + (c < clast ? tab : QString());
    text += crlf;
    for (int r = rfirst; r <= rlast; ++r) {
        text += cell(r, 0) + tab;
        for (int c = cfirst; c <= clast; ++c)
            text += cell(r, c) + (c < clast ? tab : QString());
        text += crlf;
    }
    return text;
}

void Feuille8::Commande3_Click()
{
    closeentry();
    // "fermer": an error of the closing window (30015) is passed over; any
    // other ends the button with a notice.
    const auto run = [](const std::function<void()> &body) {
        try {
            body();
            return true;
        } catch (const runtime::vberror &e) {
            if (e.number() == runtime::err::GridClosing)
                return true;
            messages::msgbox(0, messages::msgtext(591) + e.description(), ui::vbInformation, QStringLiteral("information"));
            return false;
        }
    };
    if (!run([] { grid.fromgrid.clear(); }) || !run([] { resolveshifts(); }))
        return;
    if (!run([] {
            if (setchanged())
                dataset::saveset();
            else
                dropemptyset();
        }))
        return;
    if (!run([] { ++messages::ops.opcount; }) || !run([] { shell::unloadform(8); }))
        return;
    messages::markcancelled();
}

void Feuille8::Commande4_Click()
{
    closeentry();
    grid.fromgrid.clear();
    cleargrid();
    resolveshifts();
    if (setchanged())
        dataset::saveset();
    else
        dropemptyset();
    ++messages::ops.opcount;
    messages::markcancelled();
    Hide();
}

void Feuille8::Form_QueryUnload(int &cancel, int unloadMode)
{
    (void)cancel;
    // A series still open keeps its finished points before the set is saved.
    closeentry();
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    const QString kind = shell::unloadkind(unloadMode, 8);
    scope.step([&] {
        if (kind == QLatin1String("ui")) {
            if (setchanged())
                dataset::saveset();
            dropemptyset();
            ++messages::ops.opcount;
            messages::markcancelled();
            shell::shell.cmdword.clear();
        } else if (kind == QLatin1String("system") || kind == QLatin1String("undef")) {
            if (messages::msgask(messages::msgtext(845), ui::vbYesNo + ui::vbExclamation + ui::vbSystemModal, messages::msgtext(11)) == ui::vbYes) {
                if (setchanged())
                    dataset::regroupement();
                shell::quitprogram(*this);
            } else {
                showagain(*this);
            }
        }
    });
    f8_loaded = false;
    Grid1.setClosing(true);
    shell::markunloading(8);
}

void Feuille8::Commande5_Click()
{
    const int answer = messages::msgask(messages::msgtext(55), ui::vbOKCancel + ui::vbQuestion, QStringLiteral("message"));
    if (answer != 1)
        showagain(*this);
    if (messages::testflag(2))
        return;
    const int c1 = Grid1.Col(), c2 = Grid1.ColSel(), r1 = Grid1.Row(), r2 = Grid1.RowSel();
    shell::setcliptext(copytext(c1, c2, r1, r2));
    showagain(*this);
}

void Feuille8::Commande6_Click()
{
    grid.fromgrid = QStringLiteral("grille");
    if (ds.dirtyflags[1] != 0)
        dataset::saveset();
    if (messages::msgask(messages::msgtext(56), ui::vbYesNo + ui::vbQuestion, messages::msgtext(11)) == ui::vbYes) {
        Hide();
        return;
    }
    showagain(*this);
}

void Feuille8::Commande7_Click()
{
    grid.fromgrid = QStringLiteral("grille");
    if (ds.dirtyflags[1] != 0)
        dataset::saveset();
    QString answer;
    for (;;) {
        if (messages::askbox(answer, messages::msgtext(712), messages::msgtext(713), QStringLiteral("1"), 0, 0)
            == ui::Outcome::closed)
            return;
        if (shell::checknum(answer, 1, 3) == QLatin1String("ok"))
            break;
        if (messages::msgask(messages::msgtext(337), ui::vbYesNo + ui::vbQuestion, messages::msgtext(98)) != ui::vbYes) {
            messages::setcancel();
            return;
        }
    }
    switch (answer.toInt()) {
    case 1: links.run_regression(); break;
    case 2: links.run_regclassgrid(); break;
    case 3: links.run_deseason(); break;
    }
    reopenset();
}

void reopenset()
{
    // The statistics modules close every data file at their end, and their
    // tables take the numbers of the set's first files: the grid, which goes
    // on reading and writing the set, opens its files again as it opened
    // them.
    dataset::closefile(0);
    dataset::openset(0, QStringLiteral("111111"), dataset::commentreclenFor(ds.extcomments));
}

} // namespace grid
