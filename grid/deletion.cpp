// Deleting the point record of a grid row. The remaining records are
// copied, renumbered curve by curve, to a scratch file beside the data
// set, and the main file is rebuilt from the members and that file. The main file itself is never written in place: until the
// rebuild puts the new file in its place it stays as it was, so a refused
// count, a cancel or a failure only has to put the members back.
#include "grid/deletion.h"

#include "grid/editing.h"

#include "grid/feuille8.h"
#include "grid/grid.h"
#include "grid/memberstep.h"
#include "grid/state.h"
#include "platform/ui/dialogs.h"

#include "dataset/general.h"
#include "dataset/backup.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/records.h"
#include "dataset/saving.h"
#include "dataset/state.h"
#include "editing/rebuild.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/runtime/vberror.h"
#include "shell/state.h"

#include <QtEndian>

#include <algorithm>

namespace grid {

namespace {

using dataset::ds;
using messages::msgtext;

// Point records copied per read and write.
constexpr std::int32_t CopyBlock = 32768;
// Offsets of the curve and point numbers in a point record.
constexpr int CurveField = 16;
constexpr int PointField = 18;

QString blanks() { return QStringLiteral("  "); }

// The record the selected row shows.
std::int32_t selectedrecord()
{
    return grid.navfirst + feuille8().Grid1.RowSel() - grid.navrow;
}

// The rows of the window shown read again from the data file.
void refillpage()
{
    ui::FlexGrid &g = feuille8().Grid1;
    std::int32_t row = grid.navrow;
    for (std::int32_t record = grid.navfirst; record <= grid.gridcount && row < g.Rows(); ++record)
        loadrow(record, row);
    while (row < g.Rows())
        clearrow(row++);
}

// Copies the point records of the main file, record `skip` left out (0:
// none), to a new scratch file with their curve and point numbers made consecutive
// from the curve counts; returns the number of records copied.
std::int32_t writetransit(std::int32_t skip)
{
    const QString transit = editing::newtransit();
    const int out = files::FreeFile(1);
    files::Open(transit, files::Mode::Binary, out, 0, files::Lock::Shared, files::Access::ReadWrite);
    std::int32_t copied = 0;
    try {
        std::int16_t k = 1;
        std::int32_t j = 0;
        std::int32_t total = 0;
        for (int c = 1; c <= ds.ncurves; ++c)
            total += ds.storedpoints[c];
        QByteArray block;
        while (copied < total) {
            // The next run of source records that does not cross the left-out one.
            const std::int32_t first = copied + 1 >= skip && skip > 0 ? copied + 2 : copied + 1;
            std::int32_t count = std::min(CopyBlock, total - copied);
            if (skip > first - 1 && first + count - 1 >= skip)
                count = skip - first;
            block.resize(qsizetype(count) * dataset::pointrec::length);
            files::Get(dataset::MainFile, dataset::pointpos(ds.ncurves, first), block);
            for (std::int32_t r = 0; r < count; ++r) {
                while (k <= ds.ncurves && j >= ds.storedpoints[k]) {
                    ++k;
                    j = 0;
                }
                ++j;
                char *rec = block.data() + qsizetype(r) * dataset::pointrec::length;
                qToLittleEndian<std::int16_t>(k, rec + CurveField);
                qToLittleEndian<std::int32_t>(j, rec + PointField);
            }
            files::Put(out, 0, block);
            copied += count;
        }
        files::Close(out);
    } catch (...) {
        files::Close(out);
        throw;
    }
    return copied;
}

// The count text in the prompt window, answered by OK only; false when the
// user abandoned the window.
bool counttext(std::int32_t copied, std::int32_t expected)
{
    const bool french = shell::french();
    QString text;
    if (copied > expected)
        text = french ? QStringLiteral("le nouveau fichier comprend plus d'enregistrements que prévu")
                      : QStringLiteral("the new file has more records than forecasted");
    else if (copied < expected)
        text = french ? QStringLiteral("le nouveau fichier comprend moins d'enregistrements que prévu")
                      : QStringLiteral("the new file has less records than forecasted");
    else
        text = french ? QStringLiteral("le nouveau fichier comprend le nombre d'enregistrements prévu")
                      : QStringLiteral("the new file has the number of records forecasted");
    return messages::showprompt(text, QStringLiteral("n"), false) != ui::Outcome::closed;
}

// The weight records of the deleted point's curve: the one of that point
// goes, and those of later points hold record numbers one lower.
void dropweights(std::int16_t curve, std::int32_t record)
{
    if (ds.nweights <= 0 || ds.setfile7.isEmpty())
        return;
    const std::int32_t first = ds.weightfirst[curve];
    for (std::int32_t r = first; r <= first + ds.weightcount[curve] - 1; ++r) {
        const auto w = dataset::decode<dataset::weightrec>(files::Get(7, r, dataset::weightrec::length));
        if (w.curve == curve && w.seqno == record) {
            removeweight(curve, r);
            break;
        }
    }
    dataset::moveweights(record + 1, -1);
}

enum class Outcome { Ended, Deleted, Kept, Refused };

// Steps 5 to 12 on the members and "transit"; what the rebuild then does.
Outcome deletion(std::int32_t c, std::int32_t &copied)
{
    dataset::loadgeneralrec();
    grid.gridcount = ds.reccount;
    ds.ncurves = ds.generalbuf.ncurves;
    const std::int16_t nc = std::max<std::int16_t>(0, ds.ncurves);
    ds.storedpoints.redim(0, nc);
    runtime::DynArray<std::int32_t> cumpoints(0, nc);
    std::int32_t deleted = 0;
    ui::FlexGrid &g = feuille8().Grid1;
    for (std::int16_t k = 1; k <= nc; ++k) {
        ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, k, dataset::curverec::length));
        ds.storedpoints[k] = ds.curvebuf.npoints;
        cumpoints[k] = cumpoints[k - 1] + ds.storedpoints[k];
        if (deleted != 0 || cumpoints[k] < c)
            continue;
        if (ds.storedpoints[k] <= 2) {
            messages::msgbox(0, msgtext(932), ui::vbCritical, QStringLiteral("information"));
            return Outcome::Ended;
        }
        const std::int32_t now = ds.storedpoints[k] - 1;
        const QString text = msgtext(51) + blanks() + QString::number(k) + blanks() + msgtext(688) + blanks()
                           + QString::number(now + 1) + blanks() + msgtext(689) + blanks() + QString::number(now)
                           + blanks() + msgtext(287);
        if (messages::msgask(text, ui::vbYesNo + ui::vbQuestion, msgtext(102)) != ui::vbYes)
            return Outcome::Ended;
        ds.storedpoints[k] = now;
        ds.curvebuf.npoints = now;
        const int rows = g.Rows();
        g.RemoveItem(g.RowSel());
        g.setRows(rows);
        --grid.gridcount;
        files::Put(2, k, dataset::encode(ds.curvebuf));
        dataset::setdirty(2, -1);
        dropweights(k, c);
        deleted = c;
    }
    if (deleted != 0) {
        --ds.reccount;
        --ds.npointrecs;
    }
    if (grid.gridcount == 0) {
        messages::msgbox(0, msgtext(54), ui::vbInformation, msgtext(11));
        ds.pointbuf.x = 0;
        ds.pointbuf.y = 0;
    }
    copied = writetransit(deleted);
    return copied == grid.gridcount ? (deleted != 0 ? Outcome::Deleted : Outcome::Kept) : Outcome::Refused;
}

void dropTransit()
{
    editing::droptransit();
}

} // namespace

void delrecord()
{
    messages::clearcancel();
    shell::shell.modword = QStringLiteral("grillesup");
    const QString question = msgtext(44);
    if (messages::msgask(question, ui::vbYesNo + ui::vbQuestion, msgtext(45)) != ui::vbYes)
        return;
    dataset::closefile(0);
    ds.backupname = msgtext(46) + ds.datafile;
    if (dataset::backupdata() == ui::Outcome::cancelled) {
        reopenmembers();
        return;
    }
    reopenmembers();
    if (messages::testflag(4))
        return;
    const std::int32_t c = selectedrecord();
    if (c == 1 && messages::msgask(msgtext(47), ui::vbYesNo + ui::vbQuestion, msgtext(102)) != ui::vbYes)
        return;
    MemberStep step;
    Outcome outcome = Outcome::Ended;
    std::int32_t copied = 0;
    if (!step.run([&] { outcome = deletion(c, copied); })) {
        dropTransit();
        pagesetup(grid.gridcount);
        refillpage();
        return;
    }
    if (outcome == Outcome::Ended) {
        // Nothing was written; the counts read on the way are put back.
        step.restore();
        return;
    }
    const bool goon = counttext(copied, grid.gridcount);
    if (outcome == Outcome::Refused || !goon) {
        dropTransit();
        step.restore();
        pagesetup(grid.gridcount);
        refillpage();
        return;
    }
    const editing::Rebuilt failure = editing::rebuildxy();
    if (failure) {
        editing::reportrebuild(*failure);
        dropTransit();
        step.restore();
        pagesetup(grid.gridcount);
        refillpage();
        return;
    }
    reopenmembers();
    pagesetup(grid.gridcount);
}

} // namespace grid
