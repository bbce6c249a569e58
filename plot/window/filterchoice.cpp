// The points that pass the data filter of a plot, counted per curve before
// the points are loaded, so that a choice that leaves nothing to plot can be
// made again. The main file is read in blocks of records, not one positioned
// read per point.
#include "plot/window/filterchoice.h"

#include "plot/window/pipeline.h"

#include "dataset/dataset.h"
#include "dataset/layout.h"
#include "messages/errors.h"
#include "messages/progress.h"
#include "plot/curves/curves.h"
#include "surfaces/surfaces.h"

#include <QElapsedTimer>

#include <algorithm>

namespace plot::window {

namespace {

using plot::curves::cv;

constexpr int Hourglass = 11;
// How often the progress line is refreshed: a few times a second whatever
// the length of the curve.
constexpr qint64 ProgressMillis = 200;
constexpr std::int32_t ProgressFrom = 10000;

bool passes(dataset::PointBytes record, std::int16_t set)
{
    return record.code() == 'o' || plot::curves::infilterset(record.codedigit(), set) == 1;
}

} // namespace

bool countkeptpoints()
{
    const auto &ds = dataset::ds;
    surfaces::drz_mousepointer(0, 0, Hourglass);
    std::int64_t records = 0;
    for (int c = 1; c <= dataset::ds.ncurves; ++c)
        records += ds.storedpoints[c];
    dataset::PointBlockReader reader =
        dataset::PointBlockReader::openShared(ds.datafile, dataset::pointpos(ds.ncurves, 1), records);
    const std::int16_t set = std::int16_t(cv.filtersel.right(1).toInt());
    cv.keptpts.redim(0, dataset::ds.ncurves);
    QElapsedTimer clock;
    clock.start();
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        const std::int32_t stored = ds.storedpoints[c];
        std::int32_t kept = 0;
        for (std::int32_t k = 1; k <= stored; ++k) {
            if (stored > ProgressFrom && (k == 1 || k == stored || clock.elapsed() >= ProgressMillis)) {
                messages::ifprgri(stored, k, k, std::int16_t(c));
                clock.restart();
            }
            if (messages::cancelled())
                return false;
            if (passes(reader.next(), set))
                ++kept;
        }
        cv.keptpts[c] = kept;
    }
    return true;
}

} // namespace plot::window
