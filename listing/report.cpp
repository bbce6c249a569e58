// The report page of the consistency check: its lines, the plot window set
// up to show them, and the modal show that every check's page goes through.
#include "listing/report.h"

#include "listing/state.h"
#include "messages/errors.h"
#include "plot/window/form.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"
#include "platform/gdi/color.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/form.h"

#include <algorithm>

namespace listing {

std::array<QString, 3> &ReportLines::at(int i)
{
    if (i < 0 || i >= int(rows_.size()))
        runtime::raise(runtime::err::SubscriptOutOfRange);
    return rows_[std::size_t(i)];
}

void ReportLines::grow(int last)
{
    if (last > ubound())
        rows_.resize(std::size_t(last) + 1, {QString(), QString(), QString()});
}

void reportwin()
{
    plot::window::Feuille1 &page = plot::window::mainplot();
    page.Commande1.setVisible(true);
    page.Commande1.setEnabled(true);
    page.Commande1.setDefault(true);
    const float width = shell::shell.scrwidth;
    const float height = shell::shell.scrheight;
    surfaces::drz_scalemode(1, 0, 3);
    surfaces::drz_scaleheight(1, 0, height);
    surfaces::drz_scalewidth(1, 0, width);
    if (surfaces::drz.nest) {
        surfaces::drz.nest->setcurtarget(0);
        surfaces::drz.nest->ivisible(0, 0);
    }
    // Each page is printed while the window is hidden: the picture keeps it
    // for the showing, whatever the command before left AutoRedraw at.
    surfaces::drz_autoredraw(11, 0, -1);
    // The window's scale is in pixels, the controls are placed in twips.
    page.Commande1.setTop(0.8 * height * shell::shell.twipsy);
    page.Commande1.setLeft(0.8 * width * shell::shell.twipsx);
}

void showlines(int first, int last)
{
    ReportLines &lines = ls.reportlines;
    surfaces::drz_cls(11, 0);
    for (int i = first; i <= last; ++i) {
        const QString colour = lines.color(i);
        surfaces::drz_forecolor(11, 0, gdi::QBColor(colour.isEmpty() ? 0 : runtime::CInt(colour)));
        surfaces::drz_print(11, 0, lines.text(i), 0, 0);
    }
}

void clearlines(int first, int last)
{
    if (first == 0)
        first = 1;
    if (last == 0)
        last = 50;
    for (int i = first; i <= last; ++i)
        ls.reportlines.set(i, QString(), QStringLiteral("0"));
}

bool showpage(int first, int last)
{
    plot::window::Feuille1 &page = plot::window::mainplot();
    page.Commande1.setEnabled(true);
    page.Hide();
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    showlines(first, last);
    // The page waits for its ok: the button has the focus as the page comes
    // up, so that Enter and the first click both go on.
    if (page.Commande1.Visible())
        page.Commande1.SetFocus();
    surfaces::showform(1, 0, 0);
    return messages::testflag(2) == 0;
}

} // namespace listing
