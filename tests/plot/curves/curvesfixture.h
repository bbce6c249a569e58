#pragma once
// The plot frame's test forms and state (tests/plot/frame/framefixture.h)
// with the curves' own state reset around each test, and small ".xy" main
// files written by the test: only the point section is read by the walk, so
// the bytes before it are zeros.
#include "tests/plot/frame/framefixture.h"

#include "dataset/dataset.h"
#include "messages/messages.h"
#include "messages/msgstate.h"
#include "platform/files/filenum.h"
#include "plot/curves/curves.h"
#include "shell/shellcmds.h"
#include "tests/common/testenv.h"
#include "tests/common/writefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace curvestest {

using plot::curves::cv;

struct Point {
    double x = 0;
    double y = 0;
    char code = '0';
};
using Curve = std::vector<Point>;

class Curves : public frametest::Frame {
protected:
    void SetUp() override
    {
        Frame::SetUp();
        reset();
    }
    void TearDown() override
    {
        reset();
        Frame::TearDown();
    }

    static void reset()
    {
        files::Reset();
        dataset::choice = {};
        shell::cmds = {};
        messages::msg = {};
        plot::curves::setpointmemlimit(0);
        plot::curves::resetstackindex();
        plot::curves::links = {};
    }

    // Writes the curves' points as the main file of a data set, names the
    // set in ds with the file option "L", and runs the sizing step.
    void writeset(const std::vector<Curve> &curves)
    {
        const int n = int(curves.size());
        QByteArray bytes(62 * n + 105, '\0');
        std::int32_t running = 0;
        for (int c = 0; c < n; ++c)
            for (const Point &p : curves[std::size_t(c)]) {
                dataset::pointrec rec;
                rec.x = p.x;
                rec.y = p.y;
                rec.curve = std::int16_t(c + 1);
                rec.point = ++running;
                rec.filtercode = QString(QChar(p.code));
                bytes += dataset::encode(rec);
            }
        const QString path = dir.filePath(QStringLiteral("set.xy"));
        ASSERT_NO_FATAL_FAILURE(testenv::writefile(path, bytes));
        dataset::DataSetState &ds = dataset::ds;
        ds.datafile = path;
        ds.fileopt = QStringLiteral("L");
        ds.ncurves = std::int16_t(n);
        ds.storedpoints.redim(0, n);
        ds.weightcount.redim(0, n);
        for (int c = 1; c <= n; ++c)
            ds.storedpoints[c] = std::int32_t(curves[std::size_t(c - 1)].size());
        plot::curves::sizecurves(ds.fileopt);
    }

    // Sizing, allocation and the walk, as the pipeline runs them.
    bool load(const std::vector<Curve> &curves)
    {
        writeset(curves);
        if (plot::curves::allocpoints(cv.nblocks, plot::curves::PointRoom::Reserved) != 1)
            return false;
        plot::curves::allocsisters(dataset::ds.fileopt);
        const bool done = plot::curves::loadpoints();
        plot::curves::countstoplot();
        return done;
    }

    static float x(std::int32_t k, int c) { return at(1, k, c); }
    static float y(std::int32_t k, int c) { return at(2, k, c); }
    static float at(int row, std::int32_t k, int c)
    {
        std::int16_t block;
        std::int32_t offset;
        plot::curves::pointplace(k, block, offset);
        return cv.pointtab(row, offset, block, c);
    }

    QTemporaryDir dir;
};

// n points of x = 1..n and y = base + k.
inline Curve ramp(int n, double base = 0)
{
    Curve curve;
    for (int k = 1; k <= n; ++k)
        curve.push_back({double(k), base + k});
    return curve;
}

} // namespace curvestest
