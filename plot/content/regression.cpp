// The least-squares straight line of every curve over its abscissa range
// (limited to a complete zoom rectangle), and its note: the slope, or on a
// date axis the yearly relative rate, in percent.
#include "plot/content/regression.h"

#include "plot/content/content.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "messages/msgtext.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"

#include "platform/runtime/format.h"
#include "platform/runtime/vberror.h"

namespace plot::content {

namespace {

using plot::curves::cv;
using plot::frame::pf;

constexpr std::int16_t Exclamation = 48, Critical = 16;

template <typename Visit>
void eachpoint(int c, std::int32_t n, Visit visit)
{
    // The running number k becomes the block and offset that index the point tables; both
    // variables live across the passes.
    std::int16_t block = 1;
    std::int32_t offset = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        plot::frame::splitpoint(block, k, offset);
        visit(block, offset);
    }
    (void)c;
}

QString note(const ContentState::RegrLine &line)
{
    const bool dates = curves::datedx();
    const double span = line.x2 - line.x1;
    double rate = 0;
    if (dates) {
        if (line.y1 == 0 || span == 0)
            return QStringLiteral("n/d");
        // The rise relative to the first ordinate is scaled to 365 days: from 200 to 210 over 73
        // days gives 0.25, shown as 25 percent. A zero first ordinate has no such rate.
        rate = (line.y2 - line.y1) / line.y1 * 365 / span;
    } else {
        if (span == 0)
            return QStringLiteral("n/d");
        rate = (line.y2 - line.y1) / span;
    }
    const QString text = runtime::Format(100 * rate, QStringLiteral("0.00")) + QLatin1Char('%');
    // Only a rise gets a plus sign, judged before rounding, so a tiny positive rate can read as
    // plus zero.
    return rate > 0 ? QLatin1Char('+') + text : text;
}

void undetermined(int c)
{
    const QString text = messages::msgtext(784) + QLatin1Char(' ') + messages::msgtext(577) + QLatin1Char(' ')
                         + QString::number(c) + QLatin1Char('/') + QString::number(dataset::ds.ncurves);
    messages::msgbox(0, text, Exclamation, messages::msgtext(37));
}

void fitcurve(int c)
{
    ContentState::RegrLine &line = pc.regrcoefs[c];
    const std::int32_t n = cv.curvepoints[c];
    const bool zoom = pf.mfcorner1 == u"o" && pf.su.mfcorner2 == u"o";
    // The ends start swapped, so that the first point counted pulls both inwards; if none is
    // counted they stay swapped.
    line.x1 = pf.sc.xmax;
    line.x2 = pf.sc.xmin;
    double sx = 0, sy = 0;
    eachpoint(c, n, [&](std::int16_t b, std::int32_t k) {
        const double x = cv.pointtab(1, k, b, c), y = cv.pointtab(2, k, b, c);
        sx += x;
        sy += y;
        // The sums are taken before this test: the fit uses every point of the curve, and the zoom
        // only limits where the line starts and ends.
        if (zoom && cv.inzoom(k, b, c) != 1)
            return;
        line.x1 = std::min(line.x1, x);
        line.x2 = std::max(line.x2, x);
    });
    pc.sumx = sx;
    pc.sumy = sy;
    // Leaves before the division by n; the curve gets no note.
    if (n < 1) {
        line.y1 = line.y2 = 0;
        line.determined = false;
        return;
    }
    // Summing deviations from the means keeps precision when abscissas are large and close
    // together, as dates are.
    const double mx = sx / n, my = sy / n;
    double sxy = 0, sxx = 0;
    eachpoint(c, n, [&](std::int16_t b, std::int32_t k) {
        const double dx = cv.pointtab(1, k, b, c) - mx;
        sxy += dx * (cv.pointtab(2, k, b, c) - my);
        sxx += dx * dx;
    });
    // The sum of squares is zero when all abscissas are equal, which includes a curve of a single
    // point.
    line.determined = sxx != 0;
    if (!line.determined) {
        // No line through points of one abscissa: none is drawn; the note
        // says so as the end points would.
        undetermined(c);
        line.y1 = line.x1;
        line.y2 = line.x2;
    } else {
        // Points (0, 1), (1, 3), (2, 5) give sxy 4 and sxx 2, so a = 2, b = (9 - 3 * 2) / 3 = 1,
        // and the line runs from 1 to 5.
        const double a = sxy / sxx;
        const double b = (sy - sx * a) / n;
        line.y1 = a * line.x1 + b;
        line.y2 = a * line.x2 + b;
    }
    pc.regrtext[c] = note(line);
}

} // namespace

void drregression()
{
    pf.cursubmodule = QStringLiteral("drregression");
    // Curves are numbered from 1, so slot 0 stays unused.
    pc.regrcoefs.redim(0, dataset::ds.ncurves);
    pc.regrtext.redim(0, dataset::ds.ncurves);
    try {
        for (int c = 1; c <= dataset::ds.ncurves; ++c)
            fitcurve(c);
        // Set only once every curve is through: a vberror in one curve skips the remaining ones
        // and leaves the flag at 0.
        pc.regrdone = 1;
    } catch (const runtime::vberror &e) {
        const QString text = e.description() + QStringLiteral(" ; ") + messages::msgtext(114)
                             + messages::ops.errwheretext + QStringLiteral(". ") + messages::msgtext(835);
        messages::msgbox(0, text, Critical, messages::msgtext(11));
        pc.regrdone = 0;
    }
}

} // namespace plot::content
