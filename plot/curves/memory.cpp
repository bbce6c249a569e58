// The block rule, the sizing step and the allocation of the point tables.
#include "plot/curves/memory.h"

#include "plot/curves/curves.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "surfaces/state.h"

#include <unistd.h>

#include <algorithm>
#include <new>

namespace plot::curves {

void takecurverec(int c, const dataset::curverec &rec)
{
    auto &ds = dataset::ds;
    ds.storedpoints[c] = rec.npoints;
    cv.curvenames[c] = rec.name;
    cv.curveweight[c] = rec.weight;
    ds.weightcount[c] = rec.nweights;
    cv.reccolor[c] = rec.color;
    cv.curveshift[c] = rec.xshift;
}

void sizecurverecs(int n)
{
    auto &ds = dataset::ds;
    ds.storedpoints.redim(0, n);
    ds.weightcount.redim(0, n);
    cv.curvenames.redim(0, n);
    cv.curveweight.redim(0, n);
    cv.reccolor.redim(0, n);
    cv.curveshift.redim(0, n);
}

dataset::curverec curverecat(int c, dataset::curverec base)
{
    const auto &ds = dataset::ds;
    base.npoints = ds.storedpoints[c];
    base.name = cv.curvenames[c];
    base.weight = cv.curveweight[c];
    base.nweights = ds.weightcount[c];
    base.color = cv.reccolor[c];
    base.xshift = cv.curveshift[c];
    return base;
}

namespace {

std::size_t memlimit = 0;

std::size_t physicalmemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pagesize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pagesize <= 0)
        return std::size_t(-1);
    return std::size_t(pages) * std::size_t(pagesize);
}

// The points curve c may hold: its stored count, bounded by the tables.
std::int64_t curveroom(int c)
{
    const auto &stored = dataset::ds.storedpoints;
    if (c < stored.lbound() || c > stored.ubound())
        return 0;
    return std::max<std::int32_t>(stored[c], 0);
}

// Per-curve tables that the curve records fill keep their values when the
// curve count is the same; the others start afresh.
template <typename T>
void keepsized(runtime::DynArray<T> &table, int ncurves)
{
    table.redim(0, ncurves, true);
}

// Room for every curve's stored points in a table of the point shape.
template <typename Table>
void holdall(Table &table)
{
    for (int c = 1; c <= dataset::ds.ncurves; ++c)
        table.hold(c, curveroom(c));
}

// The same room in both rows of the point table, reserved but not touched:
// each run holds its unused index 0 only.
void reserveall(XyTable &table)
{
    const std::int64_t capacity = std::int64_t(table.ubound(2)) * std::max(table.ubound(3), 1);
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        const std::size_t n = std::size_t(std::min(curveroom(c), capacity));
        for (int row = 1; row <= 2; ++row) {
            std::vector<float> &run = table.run(row, c);
            reserverun(run, n + 1);
            run.resize(1);
        }
    }
}

} // namespace

void setpointmemlimit(std::size_t bytes)
{
    memlimit = bytes;
}

std::size_t pointmemlimit()
{
    return memlimit != 0 ? memlimit : physicalmemory();
}

std::size_t pointbytes()
{
    return cv.pointtab.heldbytes() + cv.winptx.heldbytes() + cv.winpty.heldbytes()
           + cv.paperptx.heldbytes() + cv.paperpty.heldbytes() + cv.stacktop.heldbytes()
           + cv.ynegpoint.heldbytes() + cv.inzoom.heldbytes() + cv.vartab.heldbytes()
           + cv.weighttab.heldbytes() + cv.entryweights.heldbytes() + cv.runtotals.heldbytes();
}

void blockrule(std::int32_t maxstored, std::int16_t &nblocks, std::int32_t &blockdim)
{
    nblocks = 1;
    blockdim = maxstored;
    while (blockdim > BlockPoints) {
        ++nblocks;
        blockdim -= BlockPoints;
    }
    blockdim = nblocks == 1 ? maxstored : BlockPoints;
}

void pointplace(std::int32_t k, std::int16_t &block, std::int32_t &offset)
{
    block = static_cast<std::int16_t>((k - 1) / BlockPoints + 1);
    offset = (k - 1) % BlockPoints + 1;
}

void sizecurves(const QString &fileopt)
{
    dataset::DataSetState &ds = dataset::ds;
    const int n = dataset::ds.ncurves;
    keepsized(ds.storedpoints, n);
    keepsized(ds.weightcount, n);
    for (auto *table : {&cv.curvepoints, &cv.keptpts, &cv.loadedweights})
        table->redim(0, n);
    keepsized(cv.curveweight, n);
    keepsized(cv.ycoef, n);
    keepsized(cv.curveshift, n);
    keepsized(cv.reccolor, n);
    keepsized(cv.curvenames, n);
    keepsized(cv.curvepal, n);

    ds.storedpoints[0] = 0;
    cv.maxstored = 0;
    ds.npointrecs = 0;
    std::int64_t weightsum = 0;
    cv.maxweights = ds.weightcount[0];
    if (fileopt != u"M") {
        for (int c = 1; c <= n; ++c) {
            ds.npointrecs += ds.storedpoints[c];
            cv.maxstored = std::max(cv.maxstored, ds.storedpoints[c]);
            if (weighted()) {
                weightsum += ds.weightcount[c];
                cv.maxweights = std::max(cv.maxweights, ds.weightcount[c]);
            }
        }
    }
    blockrule(cv.maxstored, cv.nblocks, cv.blockdim);
    if (weighted()) {
        if (weightsum != ds.nweights)
            messages::msgbox(0, messages::msgtext(1115), ui::vbCritical, QStringLiteral("information"));
        else if (ds.nweights > 0)
            ++plot::frame::pf.weightpasses;
    }
    if (fileopt != u"L") {
        plot::frame::pf.yexponent = 0;
        ds.reccount = 0;
        ds.nweights = 0;
    }
}

std::int16_t allocpoints(std::int16_t n, PointRoom room)
{
    try {
        // Two rows of singles per point and the unused index 0 of each run.
        std::size_t bytes = 0;
        for (int c = 1; c <= dataset::ds.ncurves; ++c)
            bytes += 2 * (std::size_t(curveroom(c)) + 1) * sizeof(float);
        if (bytes > pointmemlimit())
            runtime::raise(runtime::err::OutOfMemory);
        cv.pointtab = {};
        cv.pointtab.redim({2, int(cv.blockdim), int(n), int(dataset::ds.ncurves)});
        if (room == PointRoom::Reserved)
            reserveall(cv.pointtab);
        else
            holdall(cv.pointtab);
        return 1;
    } catch (const std::bad_alloc &) {
        cv.pointtab = {};
        messages::msgbox(0, messages::msgtext(1309), ui::vbCritical, messages::msgtext(98));
    } catch (const runtime::vberror &error) {
        cv.pointtab = {};
        if (error.number() == runtime::err::OutOfMemory)
            messages::msgbox(0, messages::msgtext(1309), ui::vbCritical, messages::msgtext(98));
        else
            messages::msgbox(0, error.description() + messages::ops.errwheretext, ui::vbCritical,
                             messages::msgtext(98));
    }
    messages::setcancel();
    return 0;
}

void allocsisters(const QString &fileopt)
{
    const int blocks = cv.nblocks;
    const int dim = cv.blockdim;
    const int n = dataset::ds.ncurves;
    if (weighted()) {
        // Weight records sit in block 1 whatever the curve's length.
        cv.weighttab.redim({2, int(std::max(cv.maxweights, 0)), blocks, n});
        for (int c = 1; c <= n; ++c)
            cv.weighttab.hold(c, std::min<std::int64_t>(dataset::ds.weightcount[c], cv.maxweights));
    }
    // The window, paper, stacking and sign tables get their bounds only: the
    // curve pass makes room in the window tables for the points it places,
    // and the others grow when a paper pass, a stacked plot or a
    // semilogarithmic axis writes them. An element not held reads 0.
    for (PointTable *table : {&cv.winptx, &cv.winpty, &cv.paperptx, &cv.paperpty, &cv.stacktop})
        table->redim({dim, blocks, n});
    QString &variationopt = surfaces::drz.variationopt;
    if (fileopt.toUpper() == u"L") {
        if (2 * std::int64_t(dim) >= cv.maxpoly || n > cv.maxcurves) {
            messages::msgbox(0, messages::msgtext(749), ui::vbInformation, messages::msgtext(37));
            variationopt = QStringLiteral("n");
        } else {
            cv.vartab.redim({2, 2 * dim, n});
            for (int c = 1; c <= n; ++c)
                cv.vartab.hold(c, 2 * curveroom(c));
        }
    } else {
        variationopt = QStringLiteral("n");
    }
    plot::frame::pf.sc.curveymin.redim(0, n);
    plot::frame::pf.sc.curveymax.redim(0, n);
    cv.ynegpoint.redim({dim, blocks, n});
    // The date parts of the points; an entry makes them with its dates
    // question.
    if (fileopt.toUpper() == u"L" && datedx()) {
        cv.dateyear.redim({dim, blocks, n});
        cv.datemonth.redim({dim, blocks, n});
        cv.dateday.redim({dim, blocks, n});
    }
}

} // namespace plot::curves
