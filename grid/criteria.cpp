// The criteria filter: one match test, in double precision on the bounds as
// the search built them, serves the count of the search, the block index of
// the apply and the rows of every page of matches, so that the count, the
// pages it announces and the matches each page shows always agree.
#include "grid/criteria.h"

#include "grid/feuille8.h"
#include "grid/grid.h"
#include "grid/pages.h"
#include "grid/waitpointer.h"
#include "platform/ui/dialogs.h"

#include "dataset/layout.h"
#include "dataset/pointblocks.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/companion/sboxs.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/events.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/screen.h"
#include "shell/state.h"

#include <algorithm>
#include <cmath>

namespace grid {

namespace {

using dataset::ds;

// Records read at once by the scans.
constexpr std::int32_t ScanBlock = 4096;

// The start record of a criteria word that starts at a block of the index:
// 0 when the page lies beyond the index.
std::int32_t indexstart(std::int32_t page)
{
    if (page < 0 || page >= std::int32_t(grid.matchindex.size()))
        return 0;
    return grid.matchindex[std::size_t(page)];
}

// Calls each(record, bytes) for the point records first..last of the main
// file, read a block at a time; each returns false to stop.
template <typename Each>
void scanblocks(std::int32_t first, std::int32_t last, Each each)
{
    dataset::PointBlockReader reader = dataset::PointBlockReader::fromRecord(
        1, ds.generalbuf.ncurves, first, std::max<std::int64_t>(0, std::int64_t(last) - first + 1), ScanBlock);
    for (std::int32_t record = first; record <= last; ++record) {
        if (!each(record, reader.next()))
            return;
    }
}

// The match test on a record's abscissa and ordinate.
bool bytesmeet(dataset::PointBytes record)
{
    return recordmeets(record.x(), record.y());
}

// Writes the matches from record start on into rows 0 on, a page at most.
void loadmatches(std::int32_t start)
{
    grid.matchrows = 0;
    if (start < 1)
        return;
    for (int k = 1; k <= 4; ++k)
        grid.datawidths[k] = 0;
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    scope.step([&] {
        scanblocks(start, grid.gridcount, [](std::int32_t record, dataset::PointBytes bytes) {
            if (bytesmeet(bytes))
                loadrow(record, grid.matchrows);
            return grid.matchrows < PageRows && messages::testflag(1) == 0;
        });
    });
}

} // namespace

std::optional<double> boundvalue(std::int16_t whole, std::int16_t digits, std::int16_t exponent)
{
    try {
        const double v = runtime::Val(companion::boundtext(whole, digits, exponent));
        if (!std::isfinite(v))
            return std::nullopt;
        return v;
    } catch (const runtime::vberror &) {
        return std::nullopt;
    }
}

bool critmet(double v, std::int16_t op, double low, double high)
{
    switch (op) {
    case 60: return v < low;
    case 61: return v == low;
    case 62: return v > low;
    case 121: return v <= low;
    case 123: return v >= low;
    case 91: return low <= v && v <= high;
    case 93: return low < v && v < high;
    default: return true;
    }
}

bool recordmeets(double x, double y)
{
    return critmet(x, grid.critxop, grid.critxlow, grid.critxhigh)
           && critmet(y, grid.crityop, grid.critylow, grid.crityhigh);
}

QString searchreport(const QString &letter)
{
    const bool english = letter == QLatin1String("A");
    return runtime::CStr(grid.critxlow) + QStringLiteral(" - ") + runtime::CStr(grid.critxhigh)
           + QStringLiteral(" : ") + runtime::CStr(grid.critylow) + QStringLiteral(" - ")
           + runtime::CStr(grid.crityhigh) + QStringLiteral("\r\n")
           + (english ? QStringLiteral("nbr pts found=") : QStringLiteral("nbr pts trouvés="))
           + QString::number(grid.critcount) + QStringLiteral("\r\n")
           + (english ? QStringLiteral("nbr pts rejected=") : QStringLiteral("nbr pts rejetés="))
           + QString::number(grid.rejectcount);
}

QString timingline(double seconds, bool hires)
{
    // The pattern drops the zeros of the decimals, so a time that rounds to
    // whole seconds, 0 above all, would end on its bare separator: it is
    // written with its zero decimals instead.
    const QString decimals = hires ? QStringLiteral("#####") : QStringLiteral("###");
    QString elapsed = runtime::Format(seconds, QStringLiteral("#.") + decimals);
    if (elapsed.isEmpty() || !elapsed.back().isDigit())
        elapsed = runtime::Format(seconds, QStringLiteral("#.") + QString(decimals.size(), u'0'));
    const QString note = hires ? QString() : messages::msgtext(1098);
    return messages::msgtext(1097) + QStringLiteral(" en/in ") + elapsed + QStringLiteral(" s.")
           + QStringLiteral(" (") + note + QStringLiteral(")");
}

void countmatches()
{
    grid.critcount = 0;
    grid.rejectcount = 0;
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    scope.step([&] {
        std::int32_t found = 0, rejected = 0;
        scanblocks(1, grid.gridcount, [&](std::int32_t, dataset::PointBytes bytes) {
            ++(bytesmeet(bytes) ? found : rejected);
            return true;
        });
        grid.critcount = found;
        grid.rejectcount = rejected;
    });
}

void matchrow(std::int32_t record)
{
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    scope.step([&] {
        const std::int32_t pos = dataset::pointpos(ds.generalbuf.ncurves, record);
        ds.pointbuf = dataset::decode<dataset::pointrec>(files::Get(1, pos, dataset::pointrec::length));
        if (recordmeets(ds.pointbuf.x, ds.pointbuf.y))
            loadrow(record, grid.matchrows);
    });
}

void indexmatches()
{
    grid.matchindex.assign(2, 0);
    std::int32_t block = 1;
    std::int32_t running = 0;
    const bool hires = companion::qph2() != 0;
    if (hires)
        companion::qpc2(0);
    const std::int32_t ticks = runtime::GetTickCount();
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    scope.step([&] {
        scanblocks(1, grid.gridcount, [&](std::int32_t record, dataset::PointBytes bytes) {
            if (bytesmeet(bytes) && ++running == PageRows) {
                grid.matchindex[std::size_t(block)] = record;
                ++block;
                grid.matchindex.push_back(0);
                running = 0;
            }
            return true;
        });
    });
    grid.matchblocks = std::int16_t(block - 1);
    const std::int32_t endticks = runtime::GetTickCount();
    const double seconds = hires ? companion::qpc2(1) : (endticks - ticks) / 1000.0;
    feuille8().Text3.setText(timingline(seconds, hires));
}

void showmatches()
{
    cleargrid();
    pagesetup(grid.critcount);
    hourglass();
    gridnav(grid.gridwords[9]);
    // cleargrid keeps row 0, which holds a record of the page before when
    // the titles stand in the labels: with no match it is left blank.
    if (grid.matchrows == 0 && !titlesinrow(grid.gridclass0 + grid.gridclass))
        clearrow(0);
    defaultpointer();
    gridlayout(0);
    grid.sliderbyprog = QStringLiteral("n");
}

void critframe()
{
    feuille8().Frame1.setBackColor(critmode() ? 0xFF0000 : 0x8000000F);
}

void critbuttons()
{
    Feuille8 &f = feuille8();
    f.Commande17.setEnabled(critmode());
    f.Commande1.setEnabled(!critmode());
    f.Commande2.setEnabled(!critmode());
    f.coche1.setEnabled(!critmode());
}

void critword(const QString &word)
{
    std::int32_t start = 1;
    if (word == QLatin1String("crit app")) {
        if (grid.critcount >= PageRows)
            grid.critpages = QStringLiteral("o");
    } else if (word == QLatin1String("crit suiv")) {
        start = indexstart(grid.gridpage);
    } else if (word == QLatin1String("crit prec") || word == QLatin1String("crit sldchg")) {
        start = indexstart(grid.gridpage);
        if (start == 0)
            start = 1;
    } else if (word == QLatin1String("crit der")) {
        start = indexstart(grid.matchblocks);
        if (start == 0)
            start = 1;
    } else {
        return;
    }
    loadmatches(start);
}

void Feuille8::Commande15_Click()
{
    grid.criterion = {};
    Text4.setText(QString());
    const auto lang = std::int16_t(shell::shell.langletter.isEmpty() ? 0 : shell::shell.langletter.at(0).unicode());
    // The dialog answers 0 only when the user cancelled or closed it: no
    // search, and nothing to say.
    if (companion::sboxs(lang, grid.criterion) != 1)
        return;
    std::optional<double> b[4];
    for (int k = 0; k < 4; ++k) {
        b[k] = boundvalue(grid.criterion[3 * k + 1], grid.criterion[3 * k + 2], grid.criterion[3 * k + 3]);
        if (!b[k]) {
            messages::ErrorScope scope(messages::HandlerForm::Unexpected);
            scope.step([] { runtime::raise(runtime::err::Overflow); });
            return;
        }
    }
    grid.critxlow = *b[0];
    grid.critylow = *b[1];
    grid.critxhigh = *b[2];
    grid.crityhigh = *b[3];
    grid.critxop = grid.criterion[13];
    grid.crityop = grid.criterion[14];
    countmatches();
    Text4.setText(searchreport(shell::shell.langletter));
    if (grid.critcount > 0)
        Commande16.setEnabled(true);
}

void Feuille8::Commande16_Click()
{
    grid.critmode = QStringLiteral("o");
    critframe();
    gofirst();
    Text3.setText(messages::msgtext(367));
    for (ui::CommandButton *b : {&Commande11, &Commande12, &Commande13, &Commande14})
        b->setEnabled(false);
    runtime::DoEvents();
    indexmatches();
    showmatches();
    critbuttons();
    runtime::DoEvents();
}

void Feuille8::Commande17_Click()
{
    grid.critmode.clear();
    grid.critpages.clear();
    critframe();
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    scope.step([] {
        gofirst();
        pagesetup(grid.gridcount);
        hourglass();
        gridnav(grid.gridwords[10]);
    });
    scope.step([this] {
        gridlayout(0);
        Commande11.setEnabled(false);
        Commande12.setEnabled(false);
        critbuttons();
    });
    defaultpointer();
}

} // namespace grid
