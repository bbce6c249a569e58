// The class sharing: introduction, optional data filter, a fresh load of
// every point into the in-memory curves, the ranges, the lower limit and the
// width of the classes, the counting and the class log. Both members share
// the load and the questions; the regression by classes counts x classes,
// the linear relation cells of x by y classes.
#include "stats/regression/classshare.h"

#include "stats/regression/regprivate.h"
#include "stats/regression/regression.h"

#include "dataset/layout.h"
#include "dataset/pointblocks.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/progress.h"
#include "messages/prompt.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/curves.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "shell/diagnostics.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <memory>

namespace stats::regression {

using messages::msg;
using messages::msgtext;
using plot::curves::cv;
using plot::frame::pf;

namespace {

constexpr std::int16_t StatisticsLog = 10;

QString I(std::int64_t value)
{
    return runtime::CStr(int(value));
}
QString S(float value)
{
    return runtime::CStr(value);
}

void logline(const QString &text)
{
    shell::writediag(StatisticsLog, text);
}

void openlog()
{
    if (shell::diag.diagtab[2][StatisticsLog] == 0)
        shell::opendiag(StatisticsLog, QString());
}

bool numeric(const QString &text)
{
    try {
        runtime::CDbl(text);
        return true;
    } catch (...) {
        return false;
    }
}

// How one question of the dialogue ended.
enum class Asked { Value, Leave, Again };

// One prompt-window question; Leave when the user cancelled (an "annul"
// answer cancels the operation).
Asked askprompt(const QString &question, const QString &prefill, QString &answer)
{
    messages::closeask();
    msg.prompt = messages::addprompt(1, question);
    msg.needanswer = QStringLiteral("o");
    msg.prefill = prefill;
    const ui::Outcome outcome = messages::showask();
    if (outcome == ui::Outcome::closed)
        return Asked::Leave;
    answer = msg.answer;
    if (outcome == ui::Outcome::cancelled) {
        messages::cancelop();
        return Asked::Leave;
    }
    return Asked::Value;
}

// Message 337 after a refused answer: Yes asks again, No cancels.
Asked refused()
{
    if (askyes(msgtext(337), msgtext(98)))
        return Asked::Again;
    messages::cancelop();
    return Asked::Leave;
}

// A limit or width typed; the critshare member repairs the text first.
bool numericanswer(QString &answer, bool repair)
{
    if (repair)
        return shell::isnumtext(answer) != 0;
    return numeric(answer);
}

// One axis's bounds as the dialogue knows them.
struct Range {
    QChar axis;       // 'X' or 'Y'
    int spreadno;     // message 964 or 965
    float low, high;
};

bool asklower(const Range &range, bool repair, float &lower)
{
    for (;;) {
        const QString question = msgtext(range.spreadno) + msgtext(962) + range.axis;
        QString answer;
        if (askprompt(question, S(range.low), answer) == Asked::Leave)
            return false;
        if (!numericanswer(answer, repair))
            continue;
        const float value = runtime::CSng(runtime::CDbl(answer));
        // A single value everywhere makes one class from any limit at or
        // below it; otherwise a limit must leave the largest value above it.
        if (range.high > range.low ? value >= range.high : value > range.high) {
            if (refused() == Asked::Leave)
                return false;
            continue;
        }
        if (value > range.low && !askyes(msgtext(967), QStringLiteral("confirmation")))
            continue;
        lower = value;
        return true;
    }
}

// The width question; suggestion sets the suggested width into prefill and
// its class count into sugcount, which message 970 shows.
bool askwidth(const Range &range, bool repair, void (*suggestion)(), const QString &sugcount, float lower,
              ClassAxis &axis)
{
    for (;;) {
        msg.prefill.clear();
        suggestion();
        share.msgclasses = sugcount;
        const QString question = msgtext(963) + range.axis + QStringLiteral("\n") + msgtext(970);
        QString answer;
        if (askprompt(question, msg.prefill, answer) == Asked::Leave)
            return false;
        if (!numericanswer(answer, repair))
            continue;
        const double typed = runtime::CDbl(answer);
        const float spread = std::fabs(range.high - range.low);
        if (spread > 0 && double(spread) < typed)
            continue;
        const double rounded = std::nearbyint(typed);
        const std::int32_t n = rounded >= 1 && rounded <= 2147483647.0
                                   ? ClassAxis::countfor(range.high, lower, std::int32_t(rounded))
                                   : 0;
        if (n < 1 || n > MostClasses) {
            if (refused() == Asked::Leave)
                return false;
            continue;
        }
        axis = ClassAxis(lower, std::int32_t(rounded), n);
        return true;
    }
}

// Step 1: the two pages of introduction.
bool introduction()
{
    for (int no : {960, 961}) {
        messages::closeask();
        msg.prompt = msgtext(no);
        msg.needanswer = QStringLiteral("n");
        msg.richpane = QStringLiteral("o");
        // An introduction page's Cancel turns the page as its OK does.
        if (messages::showask() == ui::Outcome::closed)
            return false;
    }
    return true;
}

void filterquestion()
{
    if (plot::window::pw.filteropt != QLatin1String("o")) {
        cv.filteron = QStringLiteral("n");
        return;
    }
    const int answer =
        messages::msgask(msgtext(120), ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, msgtext(121));
    cv.filteron = answer == ui::vbYes ? QStringLiteral("o") : QStringLiteral("n");
}

std::int32_t curvecount(std::int16_t c)
{
    return dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length)).npoints;
}

// The point records of every curve, block by block, each handed to take
// with its curve and its number in the curve; false when cancelled.
template <typename Take>
bool eachrecord(bool progress, Take take)
{
    using dataset::ds;
    std::int32_t recno = 0;
    for (std::int16_t c = 1; c <= ds.ncurves; ++c) {
        const std::int32_t count = std::max(ds.storedpoints[c], 0);
        dataset::PointBlockReader reader = dataset::PointBlockReader::fromRecord(1, ds.ncurves, recno + 1, count);
        for (std::int32_t k = 1; k <= count; ++k) {
            if (progress && !pointprogress(count, k, c))
                return false;
            take(c, k, reader.next());
        }
        recno += count;
    }
    return true;
}

bool passes(dataset::PointBytes record)
{
    return record.code() == 'o';
}

// Steps 2 to 7: the kept points counted, the tables sized and loaded.
bool loadcurves()
{
    using dataset::ds;
    const std::int16_t n = ds.ncurves;
    cv.keptpts.redim(0, n);
    ds.storedpoints.redim(0, n);
    for (std::int16_t c = 1; c <= n; ++c)
        ds.storedpoints[c] = curvecount(c);
    if (plot::curves::filtered()) {
        surfaces::drz_mousepointer(0, 0, 11);
        const bool done = eachrecord(true, [](std::int16_t c, std::int32_t, dataset::PointBytes record) {
            if (passes(record))
                ++cv.keptpts[c];
        });
        surfaces::drz_mousepointer(0, 0, 0);
        if (!done)
            return false;
    } else {
        for (std::int16_t c = 1; c <= n; ++c)
            cv.keptpts[c] = ds.storedpoints[c];
    }
    cv.maxstored = 0;
    for (std::int16_t c = 1; c <= n; ++c)
        cv.maxstored = std::max(cv.maxstored, cv.keptpts[c]);
    plot::curves::blockrule(cv.maxstored, cv.nblocks, cv.blockdim);
    cv.pointtab.redim({2, cv.blockdim, cv.nblocks, n});
    cv.curvepoints.redim(0, n);
    cv.totalpoints = 0;
    for (std::int16_t c = 1; c <= n; ++c) {
        cv.pointtab.hold(c, cv.keptpts[c]);
        cv.totalpoints += ds.storedpoints[c];
    }
    // The places of each curve, taken once: the pass stores straight into
    // them.
    std::vector<float *> xs(std::size_t(n) + 1, nullptr), ys(std::size_t(n) + 1, nullptr);
    for (std::int16_t c = 1; c <= n; ++c) {
        xs[std::size_t(c)] = cv.pointtab.run(1, c).data();
        ys[std::size_t(c)] = cv.pointtab.run(2, c).data();
    }
    const bool keep = plot::curves::filtered();
    std::int32_t place = 0;
    std::int16_t current = 0;
    eachrecord(false, [&](std::int16_t c, std::int32_t, dataset::PointBytes record) {
        if (c != current) {
            current = c;
            place = 0;
        }
        if (keep && !passes(record))
            return;
        ++place;
        xs[std::size_t(c)][place] = float(record.x());
        ys[std::size_t(c)][place] = float(record.y());
    });
    cv.maxpoints = 0;
    for (std::int16_t c = 1; c <= n; ++c) {
        cv.curvepoints[c] = keep ? cv.keptpts[c] : ds.storedpoints[c];
        cv.maxpoints = std::max(cv.maxpoints, cv.curvepoints[c]);
    }
    if (!keep)
        cv.maxpoints = cv.blockdim;
    return true;
}

// Step 8 over every point loaded: the points a plot leaves out at the end of
// its curves belong to that plot, not to the classes.
bool ranges()
{
    std::int16_t first = 0;
    for (std::int16_t c = 1; c <= dataset::ds.ncurves && first == 0; ++c)
        first = cv.curvepoints[c] > 0 ? c : 0;
    if (first == 0)
        return false;
    float x1 = cv.pointtab.run(1, first)[1], x2 = x1;
    float y1 = cv.pointtab.run(2, first)[1], y2 = y1;
    for (std::int16_t c = first; c <= dataset::ds.ncurves; ++c) {
        const float *xs = cv.pointtab.run(1, c).data();
        const float *ys = cv.pointtab.run(2, c).data();
        const std::int32_t n = cv.curvepoints[c];
        for (std::int32_t k = 1; k <= n; ++k) {
            x1 = std::min(x1, xs[k]);
            x2 = std::max(x2, xs[k]);
            y1 = std::min(y1, ys[k]);
            y2 = std::max(y2, ys[k]);
        }
    }
    pf.plotx1 = x1;
    pf.plotx2 = x2;
    pf.ploty1 = y1;
    pf.ploty2 = y2;
    return true;
}

// The introduction, the filter, the load and the ranges that both members
// share; false when the member ends here.
bool prepare(bool severalquestion)
{
    if (!introduction())
        return false;
    filterquestion();
    if (severalquestion) {
        crit.critntab = 1;
        if (dataset::ds.ncurves > 1 && askyes(msgtext(968), msgtext(969)) == false)
            crit.critntab = dataset::ds.ncurves;
    }
    if (!loadsharedpoints()) {
        if (messages::testflag(1))
            return false;
        // Nothing to share: the filter or the data set left no point.
        messages::msgbox(0, msgtext(571) + QStringLiteral(" : 1 / ") + I(dataset::ds.ncurves), ui::vbCritical,
                         msgtext(98));
        messages::cancelop();
        return false;
    }
    return true;
}

// The share's preparation as a step of the run's scope: true when it went
// through and the run goes on.
bool prepared(messages::ErrorScope &scope, bool severalquestion)
{
    bool on = false;
    scope.step([&] { on = prepare(severalquestion); });
    return !scope.abandoned() && on;
}

} // namespace

bool loadsharedpoints()
{
    return loadcurves() && ranges();
}

namespace {

// The set of x values seen, by the bits of each value (0 and -0 as one), in
// one open-addressed table: a pass over a million points stays linear.
class SeenValues {
public:
    explicit SeenValues(std::size_t expected)
    {
        std::size_t size = 16;
        while (size < expected * 2)
            size *= 2;
        slots_.assign(size, Empty);
        mask_ = size - 1;
    }
    // True the first time the value is offered.
    bool insert(float value)
    {
        const std::uint32_t key = std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value);
        if (key == Empty) {
            const bool first = !seenempty_;
            seenempty_ = true;
            return first;
        }
        for (std::size_t at = (key * 0x9E3779B1u) & mask_;; at = (at + 1) & mask_) {
            if (slots_[at] == key)
                return false;
            if (slots_[at] == Empty) {
                slots_[at] = key;
                return true;
            }
        }
    }

private:
    // A NaN pattern no coordinate read from a record holds.
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;
    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
    bool seenempty_ = false;
};

} // namespace

void distinctvalues()
{
    share.distinctx.clear();
    std::vector<float> &found = share.distinctx;
    // While the values only rise (or repeat the last), each is new or the
    // last one, and found stays in ascending order; the first value that
    // goes back is looked up in it, and from the first that is new there on
    // the values go through a hash set.
    std::unique_ptr<SeenValues> seen;
    std::size_t total = 0;
    for (std::int16_t c = 1; c <= dataset::ds.ncurves; ++c)
        total += std::size_t(std::max(cv.curvepoints[c], 0));
    found.reserve(total);
    for (std::int16_t c = 1; c <= dataset::ds.ncurves; ++c) {
        const std::vector<float> &xs = cv.pointtab.run(1, c);
        const std::int32_t count = cv.curvepoints[c];
        for (std::int32_t k = 1; k <= count; ++k) {
            const float x = xs[std::size_t(k)];
            if (seen) {
                if (seen->insert(x))
                    found.push_back(x);
                continue;
            }
            if (found.empty() || x > found.back()) {
                found.push_back(x);
                continue;
            }
            if (x == found.back() || std::binary_search(found.begin(), found.end(), x))
                continue;
            seen = std::make_unique<SeenValues>(total);
            for (float value : found)
                seen->insert(value);
            seen->insert(x);
            found.push_back(x);
        }
    }
}

namespace {

// The block of running point k, as the log lines name it.
std::int16_t blockof(std::int32_t k)
{
    std::int16_t block = 1;
    std::int32_t offset = k;
    plot::curves::pointplace(k, block, offset);
    return block;
}

void unassignedbox(std::int16_t c, std::int32_t count)
{
    if (count > 0)
        messages::msgbox(0, msgtext(966) + I(c) + QStringLiteral(" = ") + I(count), ui::vbInformation,
                         QStringLiteral("information"));
}

QString label(const ClassAxis &axis, std::int32_t c)
{
    const QString pattern = QStringLiteral("0.0##");
    return runtime::Format(axis.lowerbound(c), pattern) + QStringLiteral("-")
           + runtime::Format(axis.upperbound(c), pattern);
}

} // namespace

void closestatisticslog()
{
    files::Close(shell::diag.diagtab[1][StatisticsLog]);
    shell::diag.diagtab[2][StatisticsLog] = 0;
}

ClassAxis::ClassAxis(float lower, std::int32_t width, std::int32_t count)
    : lower_(lower), width_(width), count_(count), inverse_(1.0 / double(width)),
      bounds_(std::size_t(std::max(count, 0)) + 1)
{
    for (std::int32_t c = 0; c <= count; ++c)
        bounds_[std::size_t(c)] = float(double(lower) + double(c) * double(width));
}

std::int32_t ClassAxis::countfor(float largest, float lower, std::int32_t width)
{
    const double q = (double(largest) - double(lower)) / double(width);
    const double whole = std::floor(q);
    const double n = q == whole ? q : whole + 1;
    if (n > MostClasses)
        return MostClasses + 1;
    // One value everywhere: the class from the limit holds it.
    return std::max<std::int32_t>(std::int32_t(n), q >= 0 ? 1 : 0);
}

float ClassAxis::centre(std::int32_t c) const
{
    return float(lowerbound(c) + float(width_) / 2.0f);
}


QString suggestedwidth(float range)
{
    if (range < 100)
        return QStringLiteral("5");
    if (range < 1000)
        return QStringLiteral("10");
    if (range < 10000)
        return QStringLiteral("100");
    if (double(range) < 100000)
        return QStringLiteral("1000");
    return QString();
}

namespace {

void suggest(float range, QString &count)
{
    const QString width = suggestedwidth(range);
    if (width.isEmpty())
        return;
    msg.prefill = width;
    count = I(std::int64_t(runtime::Int(std::fabs(double(range)) / runtime::Val(width))));
}

} // namespace

void suggestwidthx()
{
    suggest(pf.plotx2 - pf.plotx1, share.sugcountx);
}

void suggestwidthy()
{
    suggest(pf.ploty2 - pf.ploty1, share.sugcounty);
}

void countclasses(const ClassAxis &axis, bool log)
{
    const std::int32_t n = axis.count();
    cls.nclasses = n;
    cls.classcount.redim(0, n);
    share.classmid.redim(0, n);
    for (std::int32_t c = 1; c <= n; ++c)
        share.classmid[c] = axis.centre(c);
    share.classy.assign(std::size_t(n) + 1, {});
    share.unassigned.redim(0, dataset::ds.ncurves);
    // Room for an even share of the points in each class, so that evenly
    // spread data grows no class while it is counted.
    std::size_t points = 0;
    for (std::int16_t c = 1; c <= dataset::ds.ncurves; ++c)
        points += std::size_t(std::max(cv.curvepoints[c], 0));
    for (std::int32_t c = 1; c <= n; ++c)
        share.classy[std::size_t(c)].reserve(points / std::size_t(n) + 1);
    for (std::int16_t c = 1; c <= dataset::ds.ncurves; ++c) {
        const std::vector<float> &xs = cv.pointtab.run(1, c);
        const std::vector<float> &ys = cv.pointtab.run(2, c);
        std::int32_t missed = 0;
        const std::int32_t count = cv.curvepoints[c];
        for (std::int32_t k = 1; k <= count; ++k) {
            const float x = xs[std::size_t(k)], y = ys[std::size_t(k)];
            const std::int32_t at = axis.classof(x);
            if (at > 0) {
                share.classy[std::size_t(at)].push_back(y);
                if (log)
                    logline(QStringLiteral("classe : ") + I(at) + QStringLiteral(" point : ") + I(blockof(k))
                            + QStringLiteral(";") + I(k) + QStringLiteral("-- abs.,ord. : ") + S(x)
                            + QStringLiteral(";") + S(y));
                continue;
            }
            ++missed;
            if (log) {
                const QString head = QStringLiteral("NOAFFECT courbe : ") + I(c) + QStringLiteral(" point : ")
                                     + I(blockof(k)) + QStringLiteral(";") + I(k);
                logline(head + QStringLiteral(" ordinate : ") + S(y));
                logline(head + QStringLiteral(" abscissae : ") + S(x));
            }
        }
        share.unassigned[c] = missed;
    }
    std::int32_t most = 0, total = 0;
    for (std::int32_t c = 1; c <= n; ++c) {
        const std::int32_t count = std::int32_t(share.classy[std::size_t(c)].size());
        cls.classcount[c] = float(count);
        most = std::max(most, count);
        total += count;
    }
    share.maxclasscount = std::int16_t(std::min(most, 32767));
    const bool equal = std::int64_t(most) * std::int64_t(share.distinctx.size()) == total;
    share.eqcountflag = equal ? 1 : 0;
    if (equal)
        cls.eqclasses = QStringLiteral("o");
}

void clsshare()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    if (!prepared(scope, false))
        return;
    // A failed question goes on after the handler's box, as after the
    // preparation.
    bool on = true;
    float lower = 0;
    ClassAxis axis;
    scope.step([&] {
        const Range x{QLatin1Char('X'), 964, pf.plotx1, pf.plotx2};
        on = asklower(x, false, lower) && askwidth(x, false, suggestwidthx, share.sugcountx, lower, axis);
    });
    if (scope.abandoned() || !on)
        return;
    share.xaxis = axis;
    scope.step([&] {
        distinctvalues();
        openlog();
        logline(QStringLiteral("file : ") + dataset::ds.datafile);
        logline(QStringLiteral("module : ") + QStringLiteral("regression classes"));
        countclasses(axis, true);
        for (std::int16_t c = 1; c <= dataset::ds.ncurves; ++c)
            unassignedbox(c, share.unassigned[c]);
        clsresbuf.classn.redim(0, cls.nclasses);
        clsresbuf.classmeany.redim(0, cls.nclasses);
        logclasscounts(std::int16_t(cls.nclasses));
    });
}

void logclasscounts(std::int16_t n)
{
    for (std::int32_t c = 1; c <= n; ++c) {
        if (cls.classcount[c] > 0)
            logline(QStringLiteral("clasx:") + I(c) + QStringLiteral(" = ")
                    + I(std::int64_t(std::nearbyint(cls.classcount[c]))));
    }
}

void logcritcounts(std::int16_t, std::int16_t)
{
    for (int t = 1; t <= crit.critntab; ++t) {
        for (std::int32_t i = 1; i <= crit.critnx; ++i) {
            for (std::int32_t j = 1; j <= crit.critny; ++j) {
                const float count = crit.count(t, j, i);
                if (!(count > 0))
                    continue;
                logline(QStringLiteral("curve:") + I(t) + QStringLiteral("clasx:") + I(i) + QStringLiteral(":")
                        + crit.critxlab[i] + QStringLiteral(":") + QStringLiteral("--clasy:") + I(j)
                        + QStringLiteral(":") + crit.critylab[j] + QStringLiteral(" = ")
                        + I(std::int64_t(std::nearbyint(count))));
                if (messages::testflag(4)) {
                    messages::ops.fileerr.clear();
                    return;
                }
            }
        }
    }
}

namespace {

void critarrays(const ClassAxis &xs, const ClassAxis &ys)
{
    crit.critnx = xs.count();
    crit.critny = ys.count();
    crit.critxlab.redim(0, crit.critnx);
    crit.critxval.redim(0, crit.critnx);
    crit.critylab.redim(0, crit.critny);
    crit.crityval.redim(0, crit.critny);
    for (std::int32_t i = 1; i <= crit.critnx; ++i) {
        crit.critxlab[i] = label(xs, i);
        crit.critxval[i] = xs.centre(i);
    }
    for (std::int32_t j = 1; j <= crit.critny; ++j) {
        crit.critylab[j] = label(ys, j);
        crit.crityval[j] = ys.centre(j);
    }
    crit.critcount.assign(std::size_t(crit.critntab + 1) * std::size_t(crit.critny + 1)
                              * std::size_t(crit.critnx + 1),
                          0.0f);
    crit.critsumxj.redim(0, crit.critnx);
    crit.critunassigned.redim(0, crit.critntab);
}

void critcounting(const ClassAxis &xs, const ClassAxis &ys)
{
    for (std::int16_t c = 1; c <= dataset::ds.ncurves; ++c) {
        openlog();
        const int t = crit.critntab == 1 ? 1 : c;
        crit.critunassigned[t] = 0;
        const std::vector<float> &xv = cv.pointtab.run(1, c);
        const std::vector<float> &yv = cv.pointtab.run(2, c);
        const std::int32_t count = cv.curvepoints[c];
        for (std::int32_t k = 1; k <= count; ++k) {
            const float x = xv[std::size_t(k)], y = yv[std::size_t(k)];
            const std::int32_t i = xs.classof(x), j = ys.classof(y);
            if (i > 0 && j > 0) {
                crit.count(t, j, i) += 1;
                continue;
            }
            ++crit.critunassigned[t];
            const QString head = QStringLiteral("courbe : ") + I(c) + QStringLiteral(" point : ") + I(blockof(k))
                                 + QStringLiteral(";") + I(k);
            logline(head + QStringLiteral(" ordinate : ") + S(y));
            logline(head + QStringLiteral(" abscissae : ") + S(x));
        }
        unassignedbox(c, crit.critunassigned[t]);
    }
}

} // namespace

void critshare()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    if (!prepared(scope, true))
        return;
    // A failed question goes on after the handler's box, as after the
    // preparation.
    bool on = true;
    float xlower = 0, ylower = 0;
    ClassAxis xs, ys;
    scope.step([&] {
        const Range x{QLatin1Char('X'), 964, pf.plotx1, pf.plotx2};
        const Range y{QLatin1Char('Y'), 965, pf.ploty1, pf.ploty2};
        on = asklower(x, true, xlower) && asklower(y, true, ylower)
             && askwidth(x, true, suggestwidthx, share.sugcountx, xlower, xs)
             && askwidth(y, true, suggestwidthy, share.sugcounty, ylower, ys);
    });
    if (scope.abandoned() || !on)
        return;
    scope.step([&] {
        critarrays(xs, ys);
        critcounting(xs, ys);
        logcritcounts(std::int16_t(crit.critnx), std::int16_t(crit.critny));
        closestatisticslog();
    });
}

} // namespace stats::regression
