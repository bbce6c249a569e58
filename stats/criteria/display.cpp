// The display of a table before its results: the lists of the y and x
// values, then one row of cells per y value, in character units on the plot
// picture, with a wait on the plot window whenever the picture is full.
#include "stats/criteria/display.h"

#include "stats/criteria/criteria.h"

#include "stats/criteria/private.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "plot/window/window.h"
#include "shell/diagnostics.h"
#include "stats/regression/classshare.h"
#include "stats/regression/regprivate.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace stats::criteria {

using messages::msgtext;
using regression::crit;
using regression::PlotPicture;

namespace {

// Cells start at this column of the picture, row headers too until the
// picture was cleared twice.
constexpr float CellColumn = 10;

void print(const QString &text, int mode)
{
    critprint(text, mode);
}
// Column 10 of the next row.
void nextrow()
{
    critmoveto(CellColumn, 1, 0, 1);
}

} // namespace

void critprint(const QString &text, int mode)
{
    surfaces::drz_print(PlotPicture, 0, text, mode, 0);
}

void colour(long c)
{
    surfaces::drz_forecolor(PlotPicture, 0, c);
}

bool pagewait()
{
    const bool stop = regression::waitplot();
    surfaces::drz_cls(PlotPicture, 0);
    return stop;
}

void critmoveto(float x, float y, int xmode, int ymode)
{
    if (xmode == 0 || xmode == 1)
        surfaces::drz_currentx(PlotPicture, 0, x, xmode, 0);
    if (ymode == 0 || ymode == 1)
        surfaces::drz_currenty(PlotPicture, 0, y, ymode, 0);
}

void critheader()
{
    print(msgtext(807) + dataset::ds.settitle + curvepart(surfaces::drz.curcurve), 0);
}

std::int16_t critxitem(std::int32_t i)
{
    const QString text = runtime::CStr(int(i)) + QStringLiteral(":") + xitem(i);
    print(text + QStringLiteral("  "), 1);
    return std::int16_t(text.size());
}

void crityitem(std::int32_t j)
{
    print(yitem(j) + QStringLiteral("  "), 1);
}

std::int16_t critcell(std::int32_t i, std::int32_t j, int k)
{
    const float count = crit.count(k, j, i);
    const QString shown = count > 0 ? runtime::CStr(count) : QStringLiteral("0 ");
    const QString text = runtime::CStr(int(i)) + QStringLiteral(":") + shown + QStringLiteral("  ");
    print(text, 1);
    return std::int16_t(text.size());
}

void critlognote()
{
    // The class log is named only once a class sharing has written it; a
    // table typed or read in before any sharing has no log to point to.
    const QString &log = shell::diag.diagname[10];
    if (log.isEmpty())
        return;
    critmoveto(2, crt.critline, 0, 0);
    print(msgtext(1470) + log, 0);
}

int critpagefull(std::int16_t wrapped)
{
    return crt.critline > (wrapped > 0 ? 5 : 30) ? 1 : 0;
}

namespace {

// One list of the criteria's items after an empty line: its heading
// (message heading) and an empty line, the lines counted that far, then
// items 1 to count in red from column 1, and an empty line.
void itemlist(int heading, int lines, std::int32_t count, void (*item)(std::int32_t))
{
    print(msgtext(heading), 0);
    print(QString(), 0);
    crt.critline += lines;
    crt.critcol = 1;
    colour(Red);
    for (std::int32_t k = 1; k <= count; ++k) {
        item(k);
        ++crt.critcol;
    }
    colour(Black);
    print(QString(), 0);
}

} // namespace

void critlists()
{
    crt.critline = 1;
    surfaces::drz_cls(PlotPicture, 0);
    plot::window::mainplot().Commande1.setEnabled(true);
    critmoveto(10, 1, 0, 0);
    colour(Black);
    print(msgtext(1350), 0);
    critheader();
    print(QString(), 0);
    itemlist(607, 4, crit.critny, [](std::int32_t j) { crityitem(j); });
    itemlist(606, 3, crit.critnx, [](std::int32_t i) { critxitem(i); });
}

bool critpage(std::int16_t a)
{
    if (!(crt.critline > 30))
        return false;
    pagewait();
    critheader();
    if (crit.critnx <= 50)
        critxheader();
    crt.critline = float(a + 1);
    return true;
}

std::int16_t critxheader()
{
    crt.critcol = 1;
    if (crt.headerwidth == 0)
        crt.headerwidth = 3;
    critmoveto(1, crt.critline, 0, 0);
    for (std::int32_t i = 1; i <= crit.critnx; ++i) {
        std::int16_t len = 0;
        if (crt.critcolmax * 2 + crt.headerwidth / 4.0f >= crt.critcol) {
            len = critxitem(i);
            crt.critcol = std::int16_t(crt.critcol + crt.headerwidth);
        } else {
            crt.critline += 1;
            critmoveto(1, crt.critline, 0, 0);
            len = critxitem(i);
            crt.critcol = 1;
        }
        // The width follows the printed lengths two cells late.
        std::int16_t &counter = len > crt.headerwidth ? crt.widercells : crt.narrowercells;
        if (++counter == 2) {
            crt.headerwidth = len;
            counter = 0;
        }
        if (crt.critline > crt.critrowmax) {
            pagewait();
            critheader();
            crt.critline = 2;
            critmoveto(1, 2, 0, 0);
        }
    }
    return runtime::CInt(double(crt.critline));
}

void crittable()
{
    const int k = surfaces::drz.curcurve;
    crt.critcol = 1;
    crt.critline += 2;
    std::int16_t wrapped = 0;
    std::int16_t last = 0;
    for (std::int32_t j = 1; j <= crit.critny; ++j) {
        const bool fresh = surfaces::drz.clscount <= 1;
        crt.critcol = 1;
        critmoveto(fresh ? CellColumn : 2, crt.critline, 0, 0);
        print(msgtext(608) + runtime::CStr(int(j)) + QStringLiteral(" ") + yitem(j) + QStringLiteral(":  ")
                  + QStringLiteral("    "),
              1);
        crt.critline += fresh ? 1 : 3;
        crt.critcol = 1;
        colour(Red);
        for (std::int32_t i = 1; i <= crit.critnx; ++i) {
            if (crt.critcolmax * 3 + last / 4.0f >= crt.critcol) {
                last = critcell(i, j, k);
                crt.critcol = std::int16_t(crt.critcol + last);
            } else {
                nextrow();
                crt.critline += 1;
                wrapped = 1;
                last = critcell(i, j, k);
                crt.critcol = last;
            }
            if (critpage(0)) {
                if (messages::testflag(2))
                    return;
                nextrow();
                crt.critline += 1;
            }
        }
        colour(Black);
        if (critpagefull(wrapped) == 1) {
            critlognote();
            if (pagewait())
                return;
            critheader();
            nextrow();
            crt.critline = 3;
        }
    }
    if (crt.critline > 10) {
        critlognote();
        if (pagewait())
            return;
        crt.critline = 1;
    }
}

} // namespace stats::criteria
