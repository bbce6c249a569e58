// The helpers of the checks that need no window: the direction of a curve
// and the lines of the tunings zone.
#include "listing/checks.h"

#include "listing/state.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"

#include <algorithm>

namespace listing {

// Steps fall at each threshold because the divisor changes: 500 points give 25 + 10 = 35, but 2000
// give 10 + 15 = 25. Below 100 points the count never exceeds n itself.
int monotonysteps(std::int32_t n)
{
    if (n < 100)
        return std::min<std::int32_t>(n, 10);
    if (n < 1000)
        return runtime::CInt(n / 20.0) + 10;
    if (n < 10000)
        return runtime::CInt(n / 200.0) + 15;
    return 75;
}

// Walks inward from both ends at once and answers at the first depth where an end value equals an
// extreme. For 2, 1, 5, 9, 8 depth 0 gives nothing, depth 1 meets 1 and 9: "cr". The equality is
// exact, so min and max must come from these same values. A constant curve gives "cr", an empty
// one "n/a".
QString monotony(const std::vector<float> &values, float min, float max)
{
    const auto n = std::int64_t(values.size());
    const int m = monotonysteps(std::int32_t(n));
    for (std::int64_t i = 0; i <= m && i < n; ++i) {
        const float a = values[std::size_t(i)];
        const float b = values[std::size_t(n - 1 - i)];
        if (a == min && b == max)
            return QStringLiteral("cr");
        if (a == max && b == min)
            return QStringLiteral("dec");
        if (a == min)
            return QStringLiteral("cr0");
        if (a == max)
            return QStringLiteral("dec0");
        if (b == max)
            return QStringLiteral("cr0");
        if (b == min)
            return QStringLiteral("dec0");
    }
    return QStringLiteral("n/a");
}

QString tunetext(float v)
{
    if (v > -0.01F && v < 0.01F)
        return QStringLiteral("n/s");
    return runtime::Format(v, QStringLiteral("#.#"));
}

QString pickval(int mode, std::int32_t number, const QString &text)
{
    if (mode == 1)
        return QString::number(number);
    if (mode == 2)
        return text;
    return QString();
}

namespace {

// Same order as the values array in tuneline and as cells 4 to 12 of a tunecells row; the three
// must change together.
const char *const tunecodes[] = {"SYV", "SYH", "SXV", "SXH", "PYV", "PYH", "PXV", "PXH", "WXYV"};

// Lines are numbered from 1 to 20, so row 0 stays unused.
void sizecells()
{
    if (ls.tunecells.size() < 21)
        ls.tunecells.resize(21);
}

} // namespace

// The cells keep each value in full while the line shows it shortened by tunetext, so a record
// rebuilt from the cells does not take the displayed rounding.
void tuneline(int i, const dataset::tuningrec &r)
{
    sizecells();
    const float values[] = {r.syv, r.syh, r.sxv, r.sxh, r.pyv, r.pyh, r.pxv, r.pxh, r.wxyv};
    auto &row = ls.tunecells[std::size_t(i)];
    row[1] = runtime::CStr(int(r.scrwidth));
    row[2] = runtime::CStr(int(r.fontsize));
    row[3] = pickval(2, 0, r.orient);
    QString line = pickval(1, i, QString()) + QStringLiteral(" ; ") + pickval(1, r.scrwidth, QString())
                   + QStringLiteral(" ; ") + pickval(1, r.fontsize, QString()) + QStringLiteral(" ; ") + row[3]
                   + QStringLiteral(" = ");
    for (int v = 0; v < 9; ++v) {
        row[std::size_t(4 + v)] = runtime::CStr(values[v]);
        if (v > 0)
            line += QStringLiteral(" ; ");
        line += QLatin1Char(' ') + QString::fromLatin1(tunecodes[v]) + QLatin1Char(' ') + tunetext(values[v]);
    }
    row[13] = r.status;
    ls.zonelines[i] = line + QStringLiteral(" = ") + r.status;
}

// Needs a row that tuneline has filled: the values are converted back from its text, and cell 13
// supplies the status, which the caller may have changed since.
void retuneline(int i)
{
    sizecells();
    const auto &row = ls.tunecells[std::size_t(i)];
    QString line = QString::number(i) + QStringLiteral(" ; ") + row[1] + QStringLiteral(" ; ") + row[2]
                   + QStringLiteral(" ; ") + row[3];
    for (int v = 0; v < 9; ++v)
        line += QStringLiteral(" = ") + QStringLiteral(" (") + QString::fromLatin1(tunecodes[v]) + QStringLiteral(") ")
                + tunetext(runtime::CSng(row[std::size_t(4 + v)]));
    ls.zonelines[i] = line + QStringLiteral(" = ") + row[13];
}

} // namespace listing
