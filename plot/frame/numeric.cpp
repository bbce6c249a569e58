// Point-table and numeric helpers of the plot engine, the plot-type flags,
// the speed benchmark with its prompt, and the angle functions.
#include "plot/frame/numeric.h"

#include "plot/frame/frame.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "platform/runtime/convert.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/state.h"

#include <chrono>
#include <cmath>

namespace plot::frame {

using plot::curves::BlockPoints;
using plot::curves::cv;

namespace {

// More digits than the 1.5708 in arccos, so angles that angleof takes from this constant can
// differ slightly in the last digits from those that come through arccos.
constexpr float Pi = 3.1415927f;

// A plot-type flag: the stored type letter of the graph shown again, or the
// option as it stands.
QString typeflag(QChar letter, const QString &option)
{
    // The stored letter counts only in view mode "pictur"; an empty stored code then gives "N"
    // whatever the option says.
    if (pf.viewmode != u"pictur")
        return option;
    const QString &code = options::plotopts.plotcode[pf.viewgraph];
    return !code.isEmpty() && code.at(0) == letter ? QStringLiteral("O") : QStringLiteral("N");
}

} // namespace

// --- point tables ---------------------------------------------------------------

std::int16_t splitpoint(std::int16_t &block, std::int32_t point, std::int32_t &offset)
{
    // Offsets run from 1 to BlockPoints: point BlockPoints stays in block 1, and the next one
    // moves to block 2 at offset 1. The block never goes back and moves one step at most, so a
    // caller must pass rising points without skipping a whole block.
    if (std::int32_t(block) * BlockPoints < point)
        ++block;
    offset = point - (std::int32_t(block) - 1) * BlockPoints;
    return block;
}

std::int16_t findprev(std::int32_t, std::int16_t &block, std::int32_t &offset)
{
    const int curve = surfaces::drz.curcurve;
    // The starting point itself is tested first. Start at offset 1 or higher, because the walk
    // ends only on a hit or at exactly offset 0 of block 1, which is the "none" result.
    do {
        if (cv.inzoom(offset, block, curve) != 0)
            break;
        --offset;
        if (offset == 0 && block > 1) {
            --block;
            offset = BlockPoints;
        }
    } while (offset != 0 || block != 1);
    return offset > 0 ? 1 : 0;
}

float pointweight(int curve, int first, float x)
{
    runstaterec &run = pf.runstate;
    // The cursor and last weight live in pf.runstate between calls, so each curve's scan must
    // begin with first = 1 and not be interleaved with another's.
    if (first == 1) {
        run.weightcursor = 1;
        run.lastweight = -1;
    }
    // Weights hold from their abscissa on: the highest record not beyond x.
    for (std::int32_t k = cv.loadedweights[curve]; k >= run.weightcursor; --k) {
        // Suits abscissas that rise from call to call. With records at 0, 10 and 20, x = 5 takes
        // record 1 and moves the cursor to 2; x = 7 finds nothing new and keeps that weight; x =
        // 12 takes record 2.
        if (cv.weighttab(1, k, 1, curve) <= x) {
            run.lastweight = cv.weighttab(2, k, 1, curve);
            ++run.weightcursor;
            return run.lastweight;
        }
    }
    // Still -1 means no record has been reached yet, so the curve's own weight applies.
    return run.lastweight > -1 ? run.lastweight : cv.curveweight[curve];
}

std::int16_t isweightpass(int mode)
{
    // Without weights in the data set the mode makes no difference; with them, mode 0 needs
    // weightpasses to be exactly 2.
    if (dataset::ds.nweights == 0)
        return pf.weightpasses != 0 ? 1 : 0;
    if (mode == 0)
        return pf.weightpasses == 2 ? 1 : 0;
    return pf.weightpasses != 0 ? 1 : 0;
}

std::int16_t rowkind(float value, float first, float last, float step)
{
    // Tested before last, so a single-row range reports 1.
    if (value == first)
        return 1;
    if (value == last)
        return 2;
    // For rising steps: with last 10 and step 2, value 9 is the last row because 11 would pass it,
    // while value 8 gives 0 because 10 is still to come.
    if (float(value + step) > last)
        return 2;
    return 0;
}

float zeroposfactor()
{
    return 1;
}

float infocolshift()
{
    const float width = shell::shell.scrwidth;
    // At a width of 1280 this is 1, or 2 with overscan.
    return options::overscan() ? width / 640 : width / 1280;
}

std::int16_t minint(std::int16_t a, std::int16_t b)
{
    return b < a ? b : a;
}

std::int16_t maxint(std::int16_t a, std::int16_t b)
{
    return a < b ? b : a;
}

std::int32_t minlong(std::int32_t a, std::int32_t b)
{
    return b < a ? b : a;
}

std::int32_t maxlong(std::int32_t a, std::int32_t b)
{
    return a < b ? b : a;
}

float sumsng(float p, float q)
{
    return float(double(p) + double(q));
}

float ratiosng(float p, float q)
{
    return float(double(p) / double(q));
}

float sumratiosng(float p, float q, float r)
{
    // The sum stays in double until after the division, so the result is rounded to float only
    // once.
    return float((double(p) + double(q)) / double(r));
}

// --- plot-type flags ------------------------------------------------------------

QString ispolar() { return typeflag(u'P', options::plotopts.polarplot); }
QString issurface() { return typeflag(u'S', options::plotopts.surfaceopt); }
QString ishisto() { return typeflag(u'H', options::plotopts.histoplot); }
QString isstacked() { return typeflag(u'E', options::plotopts.stackplot); }
QString is3d() { return typeflag(u'3', options::plotopts.threedplot); }
QString islinehisto() { return typeflag(u'L', options::plotopts.linehisto); }
QString isscatter() { return typeflag(u'N', options::plotopts.scatterplot); }

// --- speed benchmark ---------------------------------------------------------------

std::int32_t speedtest(std::int32_t enough)
{
    // A monotonic clock: the figure counts 50 ms of elapsed time even when
    // the system clock is set meanwhile.
    using clock = std::chrono::steady_clock;
    const clock::time_point end = clock::now() + std::chrono::milliseconds(50);
    std::int32_t count = 0;
    while (count < enough && clock::now() < end) {
        // Only the time taken matters, so the result is dropped; the cosine keeps the argument
        // within -1..1, where arccos raises nothing.
        arccos(float(std::cos(double(count))));
        if (messages::testflag(1) != 0)
            return 0;
        ++count;
    }
    return count;
}

std::int16_t askspeed()
{
    using messages::msgtext;
    // Measured before the prompt is built, since the count is part of its text; a cancelled
    // measurement shows 0 and the question is still asked.
    pf.speedcount = speedtest();
    const QString prompt = msgtext(1005) + QString::number(pf.speedcount) + u' ' + msgtext(1006)
                           + shell::shell.crlf + msgtext(1061);
    const QString title = msgtext(1007);
    for (;;) {
        QString reply;
        if (messages::askbox(reply, prompt, title, QStringLiteral("5"), 0, 0) == ui::Outcome::closed)
            return 0;
        // An emptied box counts as the offered 5, whereas closing it returns 0 above.
        if (reply.isEmpty())
            reply = QStringLiteral("5");
        if (shell::isnumtext(reply) == 0)
            continue;
        // A figure far outside 1..10 is asked again like any other, rather
        // than overflowing the whole-number conversion.
        const double value = runtime::CDbl(reply);
        if (value < 0.5 || value > 10.5)
            continue;
        const std::int16_t factor = runtime::CInt(value);
        // Checked again after the conversion, because a value such as 0.5 passes the test above
        // and may still round to 0.
        if (factor >= 1 && factor <= 10)
            return factor;
    }
}

// --- angle functions -----------------------------------------------------------------

float arccos(float x)
{
    // Remains the result if the step ends before assigning one, as for an x beyond -1..1.
    float result = 0;
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] {
        const float room = 1 - x * x;
        if (room == 0) {
            // The system's formula divides by zero at -1; the arc cosine there is π.
            result = x < 0 ? float(1.5708 * 2) : 0;
            return;
        }
        if (room < 0)
            runtime::raise(runtime::err::InvalidCall);
        // The arctangent gives minus the arc sine, and adding a quarter turn makes it the arc
        // cosine: x = 0.5 gives -0.5236 + 1.5708 = 1.0472.
        result = float(std::atan(-double(x) / std::sqrt(double(room))) + 1.5708);
    });
    return result;
}

float angleof(float x, float y, double r)
{
    // The first-quadrant angle, mirrored below into the quadrant of (x, y). For (-1, 1) with r =
    // 1.4142 it is 0.7854, so the result is Pi - 0.7854 = 2.3562. Here r must be nonzero and no
    // smaller than |x|; points on an axis return before r is used.
    auto base = [&] { return arccos(float(std::fabs(double(x)) / r)); };
    if (x == 0 && y > 0)
        return Pi / 2;
    if (x == 0 && y < 0)
        return 3 * Pi / 2;
    if (x > 0 && y == 0)
        return 0;
    if (x < 0 && y == 0)
        return Pi;
    if (x > 0 && y > 0)
        return base();
    if (x > 0 && y < 0)
        return 2 * Pi - base();
    if (x < 0 && y > 0)
        return Pi - base();
    if (x < 0 && y < 0)
        return base() + Pi;
    // The origin has no direction and gets 0 without dividing by r.
    return 0;
}

double maxdbl(double a, double b)
{
    // If either value is NaN the comparison fails and b is returned; mindbl returns a in that
    // case.
    return a >= b ? a : b;
}

double mindbl(double a, double b)
{
    return a > b ? b : a;
}

} // namespace plot::frame
