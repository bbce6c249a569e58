// Navigation through the records: the dispatcher of the navigation words,
// the four page buttons, the page slider and the window's one-second timer.
#include "grid/navigation.h"

#include "grid/criteria.h"
#include "grid/feuille8.h"
#include "grid/grid.h"
#include "grid/pages.h"
#include "grid/waitpointer.h"

#include "messages/errors.h"

#include <algorithm>
#include <functional>

namespace grid {

namespace {

void enablebuttons(bool back, bool forward)
{
    Feuille8 &f = feuille8();
    f.Commande11.setEnabled(back);
    f.Commande12.setEnabled(back);
    f.Commande13.setEnabled(forward);
    f.Commande14.setEnabled(forward);
}

// The slider's value, kept inside its range: a step onto an end may ask
// one step beyond it.
void setslider(int value)
{
    ui::Slider &s = feuille8().Slider1;
    s.setValue(std::clamp(value, s.Min(), s.Max()));
}

// A page button's steps under the grid's error box: the move, the grid
// emptied and filled again through the navigation word gridwords[word],
// its layout, then the page buttons set as the button sets them.
void turnpage(const std::function<void()> &move, int word, const std::function<void()> &buttons)
{
    // The move comes first because gridnav works out its window from gridpage and the slider; the
    // buttons come last so that their tests see the new page.
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    scope.step(move);
    scope.step([] { cleargrid(); });
    scope.step([] { gridrows(); });
    scope.step([word] {
        hourglass();
        gridnav(grid.gridwords[word]);
    });
    scope.step([] { gridlayout(0); });
    scope.step([&] {
        buttons();
        defaultpointer();
    });
}

} // namespace

// navwindow turns the word, page and slider position into a record range and a start row. Clearing
// and the row-zero text come before the branches, so criteria words get them too before critword
// takes over. In criteria mode any other word loads nothing.
void gridnav(const QString &word)
{
    Feuille8 &f = feuille8();
    const NavWindow w = navwindow(word, grid.gridcount, grid.gridpage, f.Slider1.Value(), f.Slider1.Max());
    if (w.clearfirst)
        cleargrid();
    if (w.blankrow0)
        clearrow(0);
    grid.rowzero = w.rowzero.isEmpty() ? grid.rowzero : w.rowzero;
    if (w.criteria) {
        critword(word);
        return;
    }
    if (critmode() || !w.known)
        return;
    for (int k = 1; k <= 4; ++k)
        grid.datawidths[k] = 0;
    grid.navfirst = w.first;
    grid.navrow = w.row;
    // Loading works on a local copy, so navrow keeps the window's start row. With first 20 and
    // last 29 loadrow is called ten times, unless flag 1 ends the loop early; the flag is tested
    // after a load, so a non-empty window loads at least one record.
    std::int32_t row = w.row;
    for (std::int32_t record = w.first; record <= w.last; ++record) {
        loadrow(record, row);
        if (messages::testflag(1))
            break;
    }
}

void gofirst()
{
    grid.gridpage = 0;
    grid.sliderbyprog = QStringLiteral("o");
    setslider(feuille8().Slider1.Min());
}

void golast()
{
    // gridpages is the index of the last page, not a count: with 4, the pages run from 0 to 4.
    grid.gridpage = grid.gridpages;
    grid.sliderbyprog = QStringLiteral("o");
    setslider(feuille8().Slider1.Max());
}

void steppage(int n, int button)
{
    ui::Slider &s = feuille8().Slider1;
    // The page is not clamped here, unlike the slider, so callers must first check that there is a
    // page to step to.
    grid.gridpage += n;
    grid.sliderbyprog = QStringLiteral("o");
    // While the tag is set, Slider1_Change turns no page, which keeps the step from being carried
    // out twice. It must be emptied again afterwards, or later moves of the slider would be
    // ignored.
    s.setTag(QString::number(button));
    setslider(s.Value() + n);
    s.setTag(QString());
}

// "<<": the first page (its routines report their own errors).
void Feuille8::Commande11_Click()
{
    gofirst();
    if (critmode()) {
        showmatches();
        return;
    }
    firstpage();
}

void Feuille8::Commande12_Click()
{
    if (grid.gridpage <= 0)
        return;
    turnpage([] { steppage(-1, 12); }, critpages() ? 8 : 4, [] { enablebuttons(grid.gridpage > 0, true); });
}

void Feuille8::Commande13_Click()
{
    if (grid.gridpage >= grid.gridpages)
        return;
    turnpage([] { steppage(+1, 13); }, critpages() ? 7 : 3,
             [] { enablebuttons(true, grid.gridpage < grid.gridpages); });
}

void Feuille8::Commande14_Click()
{
    turnpage([] { golast(); }, critmode() ? 14 : 5, [] { enablebuttons(true, false); });
}

void Feuille8::Slider1_Change()
{
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    ui::Slider &s = Slider1;
    scope.step([&] {
        if (!s.Tag().isEmpty())
            return;
        if (s.Value() == s.Max()) {
            // Arriving at an end from the position next to it counts as a one-page step; from
            // farther away it is a jump. With Max 10, going from 9 to 10 acts as the next-page
            // button, from 4 to 10 as the last-page button.
            if (grid.sliderlast == s.Max() - 1)
                Commande13_Click();
            else
                Commande14_Click();
            return;
        }
        if (s.Value() == s.Min()) {
            if (grid.sliderlast == s.Min() + 1)
                Commande12_Click();
            else
                Commande11_Click();
            return;
        }
        if (grid.sliderbyprog == QLatin1String("o") || grid.gridpages <= 10) {
            grid.sliderbyprog = QStringLiteral("n");
            grid.sliderlast = s.Value();
            return;
        }
        // The division is done in double because integers would give 0 below Max. Value 33 of 100
        // with gridpages 40 gives 13.2, cut to page 13.
        grid.gridpage = std::int32_t(double(s.Value()) / s.Max() * grid.gridpages);
        cleargrid();
        hourglass();
        gridrows();
        gridnav(grid.gridwords[critmode() ? 13 : 12]);
        gridlayout(0);
        Commande11.setEnabled(grid.gridpage > 0);
        Commande12.setEnabled(grid.gridpage > 0);
        Commande13.setEnabled(grid.gridpage < grid.gridpages);
        Commande14.setEnabled(grid.gridpage < grid.gridpages);
    });
    // The returns above leave only the lambda, so these lines still run after them; sliderlast
    // must follow each change for the end test to work.
    defaultpointer();
    grid.sliderbyprog = QStringLiteral("n");
    grid.sliderlast = s.Value();
}

void Feuille8::Timer1_Timer()
{
    // The curve list is refreshed on every 21st tick, and an empty list leaves the text as it was.
    if (++tickcount > 20) {
        const QString list = curvelist();
        if (!list.isEmpty())
            Text3.setText(list);
        tickcount = 0;
    }
    if (!fixedwidths())
        gridlayout(1);
    // Zero means no count is running. Started at 1, the count reaches 11 on the tenth tick, which
    // sets coche3 and stops it.
    if (hovercount >= 1 && ++hovercount > 10) {
        coche3.setValue(2);
        hovercount = 0;
    }
}

} // namespace grid
