// The walk of the "L" option over the point records of the main file, the
// counts to plot and the variation plot.
#include "plot/curves/loading.h"

#include "plot/curves/curves.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "messages/msgstate.h"
#include "messages/progress.h"
#include "platform/companion/notices.h"
#include "platform/companion/plotdialogs.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/frame.h"
#include "surfaces/state.h"
#include "shell/state.h"
#include "shell/shell.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"
#include "shell/utils.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace plot::curves {

namespace {

// Points of a curve's room held at once ahead of the walk: a read block's
// worth of fresh memory touched between two turns of the events.
constexpr std::int32_t HoldAhead = dataset::PointBlockReader::DefaultBlock;

// One step of the staircase of curve c at its stored index i.
void stairstep(int c, std::int32_t i, float x, float y, float prevx, float prevy, bool dates)
{
    CurveTable<float, 3, true> &vt = cv.vartab;
    if (i == 1) {
        vt(2, 1, c) = 0;
        vt(1, 1, c) = 0;
        vt(2, 2, c) = 0;
        vt(1, 2, c) = x;
        return;
    }
    float v = prevy != 0 ? (y - prevy) / prevy : 0;
    const float dx = x - prevx;
    if (dx == 0)
        v = 0;
    else if (dates)
        v = v * (365 / dx);
    vt(2, 2 * i, c) = v;
    vt(2, 2 * i - 1, c) = v;
    vt(1, 2 * i, c) = x;
    vt(1, 2 * i - 1, c) = float(vt(1, 2 * i - 2, c));
}

struct Walk {
    bool staircase = false;  // the variation staircase is still built
    float shift = 0;         // the abscissa shift of the curve
    bool filtered = false;
    bool weighted = false;
    bool dates = false;
    std::int16_t filterset = 0;
    std::int32_t weightrecs = 0;  // findweight's failure count
    messages::ProgressPacer pacer;
};

// Whether a value is well inside the single range: it keeps its place in
// single precision as it stands. The bits of a magnitude order as its
// values do, NaNs above the infinity: one unsigned compare for the range.
bool wellinside(double value)
{
    constexpr std::uint64_t Sign = std::uint64_t(1) << 63;
    constexpr std::uint64_t Least = std::bit_cast<std::uint64_t>(1e-44);
    constexpr std::uint64_t Most = std::bit_cast<std::uint64_t>(double(runtime::SingleMax));
    const std::uint64_t magnitude = std::bit_cast<std::uint64_t>(value) & ~Sign;
    return magnitude - Least <= Most - Least || magnitude == 0;
}

// checksingle, without its call for the values well inside the range.
std::int16_t rangeof(double value)
{
    return wellinside(value) ? 0 : shell::checksingle(value);
}

// A value placed against the single range: beyond it the end of the range,
// below the smallest single the value kept for a vanishing one.
float inrange(std::int16_t range, float vanished)
{
    if (range == 2)
        return runtime::SingleMax;
    if (range == -2)
        return -runtime::SingleMax;
    return vanished;
}

// Reads the record into x and y and says whether the point is stored.
bool takepoint(Walk &walk, dataset::PointBytes record, float &fx, float &fy)
{
    const double x = record.x();
    const double y = record.y();
    const char code = record.code();
    const std::int16_t digit = record.codedigit();
    const float shift = walk.shift;
    if (walk.filtered) {
        if (infilterset(digit, walk.filterset) != 1 && code != 'o')
            return false;
        // Without the range check: a value outside single precision is the
        // overflow of the caller's handler.
        if (std::abs(x) > std::numeric_limits<float>::max()
            || std::abs(y) > std::numeric_limits<float>::max())
            runtime::raise(runtime::err::Overflow);
        fx = float(x) + shift;
        fy = float(y);
        return true;
    }
    const std::int16_t xrange = rangeof(x);
    const std::int16_t yrange = rangeof(y);
    if (xrange != 0)
        ++cv.xclamped;
    if (yrange != 0)
        ++cv.yclamped;
    if (xrange != 0 || yrange != 0) {
        surfaces::drz.variationopt = QStringLiteral("n");
        walk.staircase = false;
    }
    fx = xrange == 0 ? float(x) + shift : inrange(xrange, shift);
    fy = yrange == 0 ? float(y) : inrange(yrange, 0);
    return true;
}

void showprogress(Walk &walk, std::int32_t total, std::int32_t k, std::int32_t callno, int c)
{
    if (!walk.pacer.due(k))
        return;
    messages::msg.progtotal = total;
    messages::ifprgri(total, k, callno, std::int16_t(c));
}

// The points a curve of stored points has room for in the point table.
std::int32_t roomof(std::int32_t stored)
{
    if (cv.pointtab.empty())
        return 0;
    const std::int64_t capacity = std::int64_t(cv.pointtab.ubound(2)) * std::max(cv.pointtab.ubound(3), 1);
    return std::int32_t(std::clamp<std::int64_t>(stored, 0, capacity));
}

// Points of a curve's reserved room made present at once, ahead of the
// room held: one call makes 64 pages of fresh memory present where the
// walk's fill would take a page fault for each, which on this kind of
// virtual machine costs more than the fill.
constexpr std::int32_t PresentAhead = 65536;

// Makes the whole pages of bytes from..to-1 present. A kernel without the
// call leaves them to the page faults.
void presentbytes(char *from, char *to)
{
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGE_SIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(from) + page - 1) / page * page;
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(to) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
}

// Makes elements from..to-1 of a run's reserved room present, whole pages
// only.
void makepresent(std::vector<float> &run, std::size_t from, std::size_t to)
{
    to = std::min(to, run.capacity());
    if (to > from)
        presentbytes(reinterpret_cast<char *>(run.data() + from), reinterpret_cast<char *>(run.data() + to));
}

// Makes the reserved room of curve c present PresentAhead points past
// point n once the walk reaches `present`, without holding it.
void presentahead(int c, std::int32_t n, std::int32_t &present)
{
    if (n < present)
        return;
    for (int row = 1; row <= 2; ++row) {
        std::vector<float> &run = cv.pointtab.run(row, c);
        makepresent(run, run.size(), std::size_t(n) + 1 + PresentAhead);
    }
    present = n + PresentAhead;
}

// Holds points 1..n of curve c in both rows of the point table, within the
// room allocpoints gave it, the reserved room beyond them made present up
// to `present` points and PresentAhead more when n reaches it; returns n.
std::int32_t holdupto(int c, std::int32_t n, std::int32_t &present)
{
    if (n <= 0)
        return n;
    presentahead(c, n, present);
    for (int row = 1; row <= 2; ++row) {
        std::vector<float> &run = cv.pointtab.run(row, c);
        if (run.size() < std::size_t(n) + 1)
            growrun(run, std::size_t(n) + 1);
    }
    return n;
}

// Row row of curve c of the point table, or an empty run for a curve the
// table does not hold (its points then go through the checked access).
std::vector<float> &rowrun(int row, int c)
{
    static std::vector<float> none;
    none.clear();
    const XyTable &points = cv.pointtab;
    if (points.empty() || c < 0 || c > points.ubound(4) || row > std::max(points.ubound(1), 1))
        return none;
    return cv.pointtab.run(row, c);
}

// The reserved room of a run not yet written, as bytes.
struct Room {
    char *begin = nullptr;
    char *end = nullptr;
};

// Points of a file walk from which its reserved room is made present on a
// thread beside it; a smaller room, 2 MB or less, is left to the walk's own
// presentahead.
constexpr std::int64_t PresentBesidePoints = 262144;

// Bytes of a run's room made present at once beside the walk: a large page,
// so that the stop is heard within a millisecond or so.
constexpr std::size_t PresentChunk = std::size_t(2) << 20;

// The reserved room of both rows of every curve, in the walk's order,
// beyond what each run holds. The walk holds each run within the room
// allocpoints reserved (holdupto), so no run moves while the walk runs.
std::vector<Room> reservedrooms()
{
    std::vector<Room> rooms;
    for (int c = 1; c <= dataset::ds.ncurves; ++c)
        for (int row = 1; row <= 2; ++row) {
            std::vector<float> &run = rowrun(row, c);
            char *const data = reinterpret_cast<char *>(run.data());
            rooms.push_back({data + run.size() * sizeof(float), data + run.capacity() * sizeof(float)});
        }
    return rooms;
}

// Makes the rooms present a chunk of each row in turn, curve after curve, as
// the walk fills them, until done or stopped. The kernel's zeroing of the
// fresh pages then runs on another core; making a page present leaves its
// contents as they are, so the points the walk has written stay.
void presentrooms(std::stop_token stop, std::vector<Room> rooms)
{
    for (std::size_t curve = 0; curve + 1 < rooms.size(); curve += 2)
        for (std::size_t at = 0;; at += PresentChunk) {
            bool more = false;
            for (const Room &room : {rooms[curve], rooms[curve + 1]}) {
                if (stop.stop_requested())
                    return;
                const std::size_t left = std::size_t(room.end - room.begin);
                if (at >= left)
                    continue;
                presentbytes(room.begin + at, room.begin + std::min(left, at + PresentChunk));
                more = true;
            }
            if (!more)
                break;
        }
}

// The thread that makes the reserved room present beside a file walk of
// npoints points, or none for a small walk. Its destruction, however the
// walk ends, stops it between two chunks and waits for it.
std::jthread presentbeside(std::int64_t npoints)
{
    if (npoints < PresentBesidePoints || cv.pointtab.empty())
        return {};
    return std::jthread(presentrooms, reservedrooms());
}

// Stores the point at running number i of curve c, whose runs are xs and
// ys.
void storepoint(int c, std::vector<float> &xs, std::vector<float> &ys, std::int32_t i, float x, float y)
{
    if (std::size_t(i) < xs.size() && std::size_t(i) < ys.size()) {
        xs[std::size_t(i)] = x;
        ys[std::size_t(i)] = y;
        return;
    }
    std::int16_t block;
    std::int32_t offset;
    pointplace(i, block, offset);
    cv.pointtab(1, offset, block, c) = x;
    cv.pointtab(2, offset, block, c) = y;
}

// The loop cursor as the walk leaves it at point k of a curve.
void placecursor(std::int32_t k)
{
    if (k == 1) {
        cv.prevblock = cv.curblock;
        cv.prevpoint = cv.curpoint;
        cv.curblock = 1;
        cv.curpoint = 1;
        return;
    }
    pointplace(k - 1, cv.prevblock, cv.prevpoint);
    pointplace(k, cv.curblock, cv.curpoint);
}

// Points k..last of a curve whose runs hold exactly k points, read and
// appended: the runs are sized to the slice (a few pages, zeroed and
// written again while they are in the cache) and each record's values
// decoded where it lies in the block, straight into them. Returns last + 1.
std::int32_t appendslice(Walk &walk, dataset::PointBlockReader &reader, std::vector<float> &xs,
                         std::vector<float> &ys, std::int32_t k, std::int32_t last)
{
    xs.resize(std::size_t(last) + 1);
    ys.resize(std::size_t(last) + 1);
    float *const xp = xs.data();
    float *const yp = ys.data();
    const float shift = walk.shift;
    while (k <= last) {
        std::int32_t count = 0;
        const char *bytes = reader.take(last - k + 1, count);
        for (const char *end = bytes + std::ptrdiff_t(count) * dataset::pointrec::length; bytes < end;
             bytes += dataset::pointrec::length, ++k) {
            // What takepoint gives two values well inside the range, inline.
            const dataset::PointBytes record(bytes);
            const double x = record.x(), y = record.y();
            float fx = float(x) + shift, fy = float(y);
            if (!(wellinside(x) & wellinside(y)))
                takepoint(walk, record, fx, fy);
            xp[k] = fx;
            yp[k] = fy;
        }
    }
    return k;
}

// The walk of a curve read from the file with no filter, no weights and no
// staircase, whose every point is stored at its running number: the points
// between two of the pacer's turns at a time, appended to the curve's runs
// where their room is reserved (nothing zeroed that is written at once),
// the loop cursor placed where the events may look at it. False when
// cancelled.
bool plainwalk(Walk &walk, dataset::PointBlockReader &reader, int c, std::int32_t stored, std::int32_t room)
{
    std::vector<float> &xs = rowrun(1, c);
    std::vector<float> &ys = rowrun(2, c);
    std::int32_t held = 0;
    std::int32_t present = 0;
    for (std::int32_t k = 1; k <= stored;) {
        if (stored > 10000)
            showprogress(walk, stored, k, k, c);
        if ((k & 1023) == 1 && messages::testflag(1))
            return false;
        // Up to the point before the next one the pacer looks at.
        const std::int32_t last = std::min(stored, ((k - 1) | 1023) + 1);
        const bool appended = last <= room && xs.size() == std::size_t(k) && ys.size() == std::size_t(k)
                              && xs.capacity() > std::size_t(last) && ys.capacity() > std::size_t(last);
        if (appended) {
            presentahead(c, last, present);
            k = appendslice(walk, reader, xs, ys, k, last);
        }
        for (; k <= last; ++k) {
            // What takepoint gives two values well inside the range, inline.
            const dataset::PointBytes record = reader.next();
            const double x = record.x(), y = record.y();
            float fx = float(x) + walk.shift, fy = float(y);
            if (!wellinside(x) || !wellinside(y))
                takepoint(walk, record, fx, fy);
            if (k > held)
                held = holdupto(c, std::min(room, k + HoldAhead - 1), present);
            storepoint(c, xs, ys, k, fx, fy);
        }
        placecursor(last);
    }
    holdupto(c, room, present);
    return true;
}

} // namespace

bool loadpoints()
{
    dataset::DataSetState &ds = dataset::ds;
    Walk walk;
    walk.filtered = filtered();
    walk.weighted = weighted();
    walk.dates = datedx();
    walk.filterset = std::int16_t(cv.filtersel.right(1).toInt());
    walk.pacer.restart();
    cv.xclamped = 0;
    cv.yclamped = 0;
    cv.firstkeptcurve = 0;
    std::int32_t kepttotal = 0;
    const bool fromfile = ds.fileopt.toUpper() == u"L";
    std::optional<dataset::PointBlockReader> reader;
    if (fromfile)
        reader.emplace(dataset::PointBlockReader::openShared(ds.datafile, dataset::pointpos(ds.ncurves, 1),
                                                             ds.npointrecs));
    // Declared after the reader: stopped and joined before it is closed.
    const std::jthread presenter = presentbeside(fromfile ? ds.npointrecs : 0);

    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        const std::int32_t stored = ds.storedpoints[c];
        const std::int32_t room = roomof(stored);
        std::int32_t held = 0;
        std::int32_t present = 0;
        std::int32_t kept = 0;
        std::int32_t w = 0;
        float prevx = 0, prevy = 0;
        cv.curblock = 1;
        walk.shift = float(cv.curveshift[c]);
        walk.staircase = !surfaces::novariations() && !cv.vartab.empty();
        messages::msg.progtotal = stored;
        if (stored <= 10000 && !walk.dates)
            plot::frame::busyopen(ds.npointrecs, c);
        if (fromfile && !walk.filtered && !walk.weighted && !walk.staircase) {
            if (!plainwalk(walk, *reader, c, stored, room))
                return false;
            cv.keptpts[c] = 0;
            surfaces::drz_mousepointer(0, 0, 0);
            continue;
        }
        // The curve's runs: holding room in them never moves them.
        std::vector<float> &xs = rowrun(1, c);
        std::vector<float> &ys = rowrun(2, c);
        for (std::int32_t k = 1; k <= stored; ++k) {
            if (stored > 10000)
                showprogress(walk, stored, k, k, c);
            // Without weights the walk calls out to nothing that could
            // cancel it: the flag changes only while the progress turn lets
            // the events run, every 1024 points.
            if ((walk.weighted || (k & 1023) == 1) && messages::testflag(1))
                return false;
            cv.prevblock = cv.curblock;
            cv.prevpoint = cv.curpoint;
            if (k == 1) {
                cv.curblock = 1;
                cv.curpoint = 1;
            } else if (cv.curpoint == BlockPoints) {
                ++cv.curblock;
                cv.curpoint = 1;
            } else {
                ++cv.curpoint;
            }
            if (!fromfile)
                continue;
            float fx, fy;
            if (!takepoint(walk, reader->next(), fx, fy))
                continue;
            const std::int32_t i = walk.filtered ? ++kept : k;
            if (i > held)
                held = holdupto(c, std::min(room, i + HoldAhead - 1), present);
            if (walk.filtered && ++kepttotal == 1) {
                cv.firstkeptcurve = std::int16_t(c);
                pointplace(i, cv.firstkeptblock, cv.firstkeptpoint);
            }
            storepoint(c, xs, ys, i, fx, fy);
            if (walk.weighted) {
                std::int32_t rec = 0;
                const float weight =
                    dataset::findweight(c == 1 && k == 1 ? 1 : 0, c, fx, rec, walk.weightrecs);
                if (rec > 0 && w < cv.weighttab.ubound(2)) {
                    ++w;
                    cv.weighttab(1, w, 1, c) = fx;
                    cv.weighttab(2, w, 1, c) = weight;
                }
            }
            if (walk.staircase)
                stairstep(c, i, fx, fy, prevx, prevy, walk.dates);
            prevx = fx;
            prevy = fy;
        }
        holdupto(c, room, present);
        cv.keptpts[c] = kept;
        if (walk.weighted)
            cv.loadedweights[c] = w;
        surfaces::drz_mousepointer(0, 0, 0);
    }
    if (!walk.dates && (cv.xclamped > 0 || cv.yclamped > 0))
        messages::msgbox(0,
                         messages::msgtext(1345) + QString::number(cv.xclamped) + u'-'
                             + QString::number(cv.yclamped),
                         ui::vbExclamation, messages::msgtext(11));
    return true;
}

long pointsupto(int n)
{
    long points = 0;
    const auto &counts = cv.curvepoints;
    if (counts.size() == 0)
        return 0;
    for (int c = std::max(1, counts.lbound()); c <= std::min(n, counts.ubound()); ++c)
        points += counts[c];
    return points;
}

void countstoplot()
{
    const int n = dataset::ds.ncurves;
    if (!filtered()) {
        for (int c = 1; c <= n; ++c)
            cv.curvepoints[c] = dataset::ds.storedpoints[c];
        cv.maxpoints = cv.blockdim;
        return;
    }
    cv.maxpoints = 0;
    for (int c = 1; c <= n; ++c) {
        cv.curvepoints[c] = cv.keptpts[c];
        cv.maxpoints = std::max(cv.maxpoints, cv.keptpts[c]);
    }
}

void variationlayout()
{
    const int n = dataset::ds.ncurves;
    const int dim = 2 * cv.blockdim;
    surfaces::drz.variationopt = QStringLiteral("o");
    cv.skippoints = 1;
    cv.weighton = QStringLiteral("n");
    cv.pointtab = {};
    cv.pointtab.redim({2, dim, 1, n});
    for (PointTable *table : {&cv.winptx, &cv.paperptx, &cv.winpty, &cv.paperpty}) {
        table->redim({dim, 1, n});
    }
    cv.ynegpoint.redim({dim, 1, n});
    for (int c = 1; c <= n; ++c) {
        cv.curvepoints[c] *= 2;
        const std::int32_t points = cv.curvepoints[c];
        cv.pointtab.hold(c, points);
        std::vector<float> &xs = cv.pointtab.run(1, c);
        std::vector<float> &ys = cv.pointtab.run(2, c);
        for (std::int32_t k = 1; k <= points - 1 && std::size_t(k) < xs.size(); ++k) {
            xs[std::size_t(k)] = cv.vartab(1, k + 1, c);
            ys[std::size_t(k)] = cv.vartab(2, k + 1, c);
        }
    }
}

void offervariation()
{
    if (surfaces::novariations() || cv.totalpoints <= 2)
        return;
    plot::frame::FrameState &pf = plot::frame::pf;
    if (!frame::selectionopen()) {
        pf.selhandle = companion::showsel(0, shell::ascof(shell::shell.langletter),
                                          shell::shell.scrwidth, 1, pf.selstate);
        pf.selopen = QStringLiteral("o");
    }
    plot::frame::busyclose(dataset::ds.npointrecs);
    std::int16_t answer = 0;
    const std::int16_t choice = companion::showsel2(0, answer, 0);
    if (choice == 1)
        variationlayout();
    else if (choice == 9)
        messages::setcancel();
}

} // namespace plot::curves
