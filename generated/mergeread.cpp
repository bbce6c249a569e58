// The merge's passes over the points: the selected sets read into the
// in-memory curve tables, curve after curve in selection order, and the
// merged curves written into the new set. Both touch every point, so the
// points move in large blocks of records, straight between the file and
// the contiguous runs of the point table.
#include "generated/mergeread.h"

#include "generated/merge.h"
#include "dataset/dataset.h"
#include "platform/files/filenum.h"
#include "platform/runtime/vberror.h"
#include "plot/curves/curves.h"
#include "plot/curves/state.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace generated {

using dataset::ds;
using plot::curves::cv;

namespace {

// Point records written by one file access.
constexpr std::int32_t BlockRecords = 8192;
constexpr int RecordLength = dataset::pointrec::length;

int mainfile(int set) { return 4 * (set - 1) + 1; }
int curvefile(int set) { return 4 * (set - 1) + 2; }
int weightfile(int set) { return 4 * (set - 1) + 4; }

void sizecurvetables(int total)
{
    plot::curves::sizecurverecs(total);
    ds.weightfirst.redim(0, total);
    cv.curvepal.redim(0, total);
}

// Reads the points first..first + n - 1 of a set's main file into the runs
// of merged curve k.
void readpoints(int file, std::int16_t setcurves, std::int32_t first, std::int32_t n, int k)
{
    std::vector<float> &xs = cv.pointtab.run(1, k);
    std::vector<float> &ys = cv.pointtab.run(2, k);
    dataset::PointBlockReader reader = dataset::PointBlockReader::fromRecord(file, setcurves, first, std::max(n, 0));
    for (std::int32_t j = 1; j <= n; ++j) {
        const dataset::PointBytes record = reader.next();
        xs[std::size_t(j)] = float(record.x());
        ys[std::size_t(j)] = float(record.y());
    }
}

// The weight records of merged curve k, next in the set's member 7 from
// record next on. Their first field is the running record number, in their
// own set, of the point they belong to: kept as the rank of that point
// within its curve, before the set's points ahead of the curve, so that the
// writing can name the point in the merged set.
void readweights(int file, std::int32_t &next, int k, std::int32_t before)
{
    for (std::int32_t w = 1; w <= ds.weightcount[k]; ++w, ++next) {
        dataset::getrec(0, file, 0, next, 7, QStringLiteral("r"));
        mst.mergeweights(1, w, k) = ds.weightbuf.x;
        mst.mergeweights(2, w, k) = ds.weightbuf.weight;
        mst.mergeweights(3, w, k) = float(std::int64_t(ds.weightbuf.seqno) - before);
    }
}

// The point of one merged curve that each of its weights belongs to. The
// program matches a weight to its point by curve and abscissa (the plot,
// the editors, the check), while the record number only names it, and a
// number can be out of date where points were added before it since the
// weight was entered: the point the record names is taken when it holds
// the weight's abscissa, else the first point of the curve that does. A
// weight whose abscissa no point holds keeps the rank its record gives,
// brought within the curve, so that every record names a point of its own
// curve.
class CurvePoints {
public:
    CurvePoints(const std::vector<float> &xs, std::int32_t n) : xs_(xs), n_(n) {}

    // The rank within the curve of the point of the weight at abscissa x
    // whose record names the rank given; 0 when the curve has no point.
    std::int32_t pointof(float x, std::int32_t named)
    {
        if (n_ < 1)
            return 0;
        if (named >= 1 && named <= n_ && xs_[std::size_t(named)] == x)
            return named;
        if (first_.empty()) {
            for (std::int32_t j = 1; j <= n_; ++j)
                first_.emplace(xs_[std::size_t(j)], j);
        }
        const auto found = first_.find(x);
        if (found != first_.end())
            return found->second;
        return std::clamp(named, 1, n_);
    }

private:
    const std::vector<float> &xs_;
    std::int32_t n_;
    // The first point of each abscissa, made at the first weight whose
    // record does not name its point.
    std::unordered_map<float, std::int32_t> first_;
};

// The points a set's curves claim must all be in its main file and end at
// its marker "C3"; otherwise the claims would take weights, comments or
// bytes past the end of the file for points, and the set is refused.
void checkclaims(int file, std::int16_t setcurves, std::int64_t points)
{
    dataset::XyLayout layout;
    layout.ncurves = setcurves;
    layout.npoints = points;
    const qint64 marker = layout.markerPos(3);
    if (files::LOF(file) < marker + 1 || files::Get(file, marker, 2) != dataset::sectionMarker(3))
        runtime::raise(runtime::err::InputPastEnd);
}

} // namespace

void readmergedcurves(const std::vector<MergeSetFlags> &sets)
{
    int total = 0;
    for (const MergeSetFlags &set : sets)
        total += set.ncurves;
    sizecurvetables(total);
    mst.mergeweights.redim({3, std::max<int>(mst.maxweights, 0), total});
    cv.maxstored = 2;
    int k = 0;
    for (int i = 1; i <= int(sets.size()); ++i) {
        std::int64_t claimed = 0;
        for (int c = 1; c <= sets[std::size_t(i - 1)].ncurves; ++c) {
            ++k;
            dataset::getrec(0, curvefile(i), 0, c, 2, QStringLiteral("r"));
            const dataset::curverec &curve = ds.curvebuf;
            plot::curves::takecurverec(k, curve);
            cv.maxstored = std::max(cv.maxstored, curve.npoints);
            claimed += curve.npoints;
        }
        checkclaims(mainfile(i), sets[std::size_t(i - 1)].ncurves, claimed);
    }
    plot::curves::blockrule(cv.maxstored, cv.nblocks, cv.blockdim);
    cv.pointtab.redim({2, cv.blockdim, cv.nblocks, total});
    dataset::ds.ncurves = std::int16_t(total);

    mst.mergepoints = 0;
    k = 0;
    for (int i = 1; i <= int(sets.size()); ++i) {
        std::int32_t p = 1;
        std::int32_t nextweight = 1;
        for (int c = 1; c <= sets[std::size_t(i - 1)].ncurves; ++c) {
            ++k;
            const std::int32_t n = ds.storedpoints[k];
            mst.mergepoints += n;
            cv.pointtab.hold(k, n);
            readpoints(mainfile(i), sets[std::size_t(i - 1)].ncurves, p, n, k);
            readweights(weightfile(i), nextweight, k, p - 1);
            p += n;
        }
    }
}

std::int32_t writemergedcurves()
{
    const int total = dataset::ds.ncurves;
    const QByteArray pattern = dataset::encode(ds.pointbuf);
    QByteArray block;
    std::int32_t p = 0;
    std::int32_t weightrec = 0;
    ds.nweights = 0;
    // The save writes the weight section curve by curve from the merged
    // curves' counts, which the reading left in weightcount.
    ds.delweights = 0;
    for (int c = 1; c <= total; ++c) {
        const dataset::curverec curve = plot::curves::curverecat(c, ds.curvebuf);
        files::Put(2, c, dataset::encode(curve));
        dataset::setdirty(2, -1);

        const std::vector<float> &xs = cv.pointtab.run(1, c);
        const std::vector<float> &ys = cv.pointtab.run(2, c);
        const std::int32_t n = curve.npoints;
        for (std::int32_t done = 0; done < n;) {
            const std::int32_t records = std::min(BlockRecords, n - done);
            block.resize(qsizetype(records) * RecordLength);
            char *record = block.data();
            for (std::int32_t r = 0; r < records; ++r, record += RecordLength) {
                const std::int32_t j = done + r + 1;
                std::memcpy(record, pattern.constData(), RecordLength);
                qToLittleEndian<double>(double(xs[std::size_t(j)]), record + dataset::pointfield::X);
                qToLittleEndian<double>(double(ys[std::size_t(j)]), record + dataset::pointfield::Y);
                qToLittleEndian<std::int16_t>(std::int16_t(c), record + dataset::pointfield::Curve);
                qToLittleEndian<std::int32_t>(j, record + dataset::pointfield::Point);
            }
            files::Put(1, dataset::pointpos(std::int16_t(total), p + done + 1), block);
            done += records;
        }

        // Each weight names its point by the point's running record number
        // in the merged set. The merged set stays in use: its weights are
        // found from the curve's first record on, as the opening counts it.
        ds.weightfirst[c] = ds.nweights + 1;
        CurvePoints points(xs, n);
        for (std::int32_t w = 1; w <= curve.nweights; ++w) {
            dataset::weightrec rec;
            rec.x = mst.mergeweights(1, w, c);
            // A rank beyond the curve stays beyond it, whatever its size.
            const double named = std::clamp(std::nearbyint(double(mst.mergeweights(3, w, c))), 0.0, double(n) + 1);
            const std::int32_t point = points.pointof(rec.x, std::int32_t(named));
            rec.seqno = point > 0 ? p + point : 0;
            rec.curve = std::int16_t(c);
            rec.weight = mst.mergeweights(2, w, c);
            files::Put(7, ++weightrec, dataset::encode(rec));
            ++ds.nweights;
        }
        p += n;
    }
    ds.hasweights = ds.nweights > 0 ? QStringLiteral("O") : QStringLiteral("n");
    return p;
}

} // namespace generated
