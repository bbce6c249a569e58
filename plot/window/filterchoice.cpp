// The points that pass the data filter of a plot, counted per curve before
// the points are loaded, so that a choice that leaves nothing to plot can be
// made again. The main file is read in blocks of records, not one positioned
// read per point.
#include "plot/window/pipeline.h"

#include "dataset/dataset.h"
#include "dataset/layout.h"
#include "dataset/records.h"
#include "messages/errors.h"
#include "messages/progress.h"
#include "platform/files/filenum.h"
#include "plot/curves/curves.h"
#include "surfaces/surfaces.h"

#include <QElapsedTimer>

#include <algorithm>

namespace plot::window {

namespace {

using plot::curves::cv;

constexpr int Hourglass = 11;
// Records read at once, and how often the progress line is refreshed: a
// few times a second whatever the length of the curve.
constexpr int ChunkRecords = 8192;
constexpr qint64 ProgressMillis = 200;
constexpr std::int32_t ProgressFrom = 10000;

// The filter code of each point record of the main file, in order.
class CodeReader {
public:
    explicit CodeReader(std::int64_t count) : remaining_(count)
    {
        number_ = files::FreeFile();
        files::Open(dataset::ds.datafile, files::Mode::Binary, number_, 0, files::Lock::Shared,
                    files::Access::Read);
        position_ = dataset::pointpos(dataset::ds.ncurves, 1);
    }
    ~CodeReader() { files::Close(number_); }
    CodeReader(const CodeReader &) = delete;
    CodeReader &operator=(const CodeReader &) = delete;

    QString next()
    {
        if (at_ >= held_) {
            const std::int64_t records = std::min<std::int64_t>(remaining_, ChunkRecords);
            buffer_.resize(qsizetype(records * dataset::pointrec::length));
            files::Get(number_, position_, buffer_);
            position_ += buffer_.size();
            remaining_ -= records;
            held_ = int(records);
            at_ = 0;
        }
        const QByteArray record = QByteArray::fromRawData(
            buffer_.constData() + qsizetype(at_++) * dataset::pointrec::length, dataset::pointrec::length);
        return dataset::decode<dataset::pointrec>(record).filtercode;
    }

private:
    int number_ = 0;
    qint64 position_ = 0;
    std::int64_t remaining_ = 0;
    QByteArray buffer_;
    int held_ = 0;
    int at_ = 0;
};

bool passes(const QString &code, std::int16_t set)
{
    return code == QLatin1String("o") || plot::curves::infilterset(std::int16_t(code.toInt()), set) == 1;
}

} // namespace

bool countkeptpoints()
{
    const auto &ds = dataset::ds;
    surfaces::drz_mousepointer(0, 0, Hourglass);
    std::int64_t records = 0;
    for (int c = 1; c <= dataset::ds.ncurves; ++c)
        records += ds.storedpoints[c];
    CodeReader reader(records);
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
