// The computation of one table of counts and the result lines it gives.
#include "stats/criteria/compute.h"

#include "stats/criteria/criteria.h"

#include "stats/criteria/private.h"

#include "dataset/state.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "stats/regression/classshare.h"

#include <cmath>

namespace stats::criteria {

using regression::crit;

namespace {

// The square root as the runtime takes it: a negative argument is an
// invalid call rather than a quiet NaN on the results page.
double root(double v)
{
    // A NaN gets past this test because no comparison with it is true. An empty table therefore
    // runs through computetable with NaN results instead of raising, and Run::table turns it away
    // by its total of 0.
    if (v < 0)
        runtime::raise(runtime::err::InvalidCall);
    return std::sqrt(v);
}

QString f3(double v) { return runtime::Format(v, QStringLiteral("0.###")); }
QString f4(double v) { return runtime::Format(v, QStringLiteral("0.####")); }
QString f6(double v) { return runtime::Format(v, QStringLiteral("0.######")); }

} // namespace

// Works in three stages: raw sums over the cells, then means and variances for each x and y value,
// then the whole-table figures built from both. Table k must already be filled, with indices
// running from 1, so element 0 of each array stays unused.
TableResults computetable(int k)
{
    const std::int32_t nx = crit.critnx, ny = crit.critny;
    TableResults res;
    runtime::DynArray<double> ni, nj, sxx, sxy, sy, syy;
    ni.redim(0, nx);
    nj.redim(0, ny);
    sy.redim(0, nx);
    syy.redim(0, nx);
    sxx.redim(0, ny);
    sxy.redim(0, ny);
    // This array belongs to the shared crit, so each table replaces the sums of the one before.
    crit.critsumxj.redim(0, ny);
    res.my.redim(0, nx);
    res.vyi.redim(0, nx);
    res.mx.redim(0, ny);
    res.vxj.redim(0, ny);
    // One pass over the cells gives every marginal and conditional sum.
    for (std::int32_t i = 1; i <= nx; ++i) {
        const double x = crit.critxval[i];
        for (std::int32_t j = 1; j <= ny; ++j) {
            // The order of the indices is table, y, x, the reverse of the loops. The count is
            // stored as a float and widened here, so the products below are formed in double.
            const double n = crit.count(k, j, i);
            const double y = crit.crityval[j];
            ni[i] += n;
            nj[j] += n;
            crit.critsumxj[j] += x * n;
            sxx[j] += x * x * n;
            sxy[j] += x * n * y;
            sy[i] += y * n;
            syy[i] += y * y * n;
        }
    }
    // The x side and the y side are each summed from their own marginals; total and total2 add up
    // the same cells in a different order.
    double total = 0, sx = 0, sxx2 = 0, total2 = 0, sy2 = 0, syy2 = 0;
    for (std::int32_t i = 1; i <= nx; ++i) {
        const double x = crit.critxval[i];
        total += ni[i];
        sx += x * ni[i];
        sxx2 += x * x * ni[i];
    }
    for (std::int32_t j = 1; j <= ny; ++j) {
        const double y = crit.crityval[j];
        total2 += nj[j];
        sy2 += y * nj[j];
        syy2 += y * y * nj[j];
    }
    for (std::int32_t j = 1; j <= ny; ++j) {
        // A y value without any count keeps mean and variance 0. That does not disturb the sums
        // below, where its weight nj is 0 too.
        if (nj[j] != 0) {
            res.mx[j] = crit.critsumxj[j] / nj[j];
            res.vxj[j] = sxx[j] / nj[j] - res.mx[j] * res.mx[j];
        }
    }
    for (std::int32_t i = 1; i <= nx; ++i) {
        if (ni[i] != 0) {
            res.my[i] = sy[i] / ni[i];
            res.vyi[i] = syy[i] / ni[i] - res.my[i] * res.my[i];
        }
    }
    res.total = total;
    res.meany = sy2 / total2;
    res.meanx = sx / total;
    double rvy = 0, rvx = 0, evx = 0, evy = 0, sumxy = 0;
    // Each conditional variance and squared deviation is weighted by its count, so residual and
    // explained parts add up to the marginal variance. With x and y both 1, 2 and counts n(1,1)=1,
    // n(1,2)=1, n(2,2)=2, rvy is 0.125, evy 0.0625 and vy 0.1875.
    for (std::int32_t i = 1; i <= nx; ++i) {
        rvy += res.vyi[i] * ni[i];
        evy += (res.my[i] - res.meany) * (res.my[i] - res.meany) * ni[i];
    }
    for (std::int32_t j = 1; j <= ny; ++j) {
        rvx += res.vxj[j] * nj[j];
        evx += (res.mx[j] - res.meanx) * (res.mx[j] - res.meanx) * nj[j];
        sumxy += sxy[j];
    }
    res.rvy = rvy / total;
    res.rvx = rvx / total2;
    res.evx = evx / total2;
    res.evy = evy / total;
    res.vy = syy2 / total2 - res.meany * res.meany;
    res.vx = sxx2 / total - res.meanx * res.meanx;
    // Mean of the products less the product of the means: in the same example 11/4 - 1.5 * 1.75 =
    // 0.125, which over vx = 0.25 gives a = 0.5 and b = 1.
    res.cov = sumxy / total - res.meanx * res.meany;
    // When all counted x are equal vx is 0 and no slope exists; a is then 0 and the line becomes
    // the constant y = meany.
    res.a = res.vx != 0 ? res.cov / res.vx : 0;
    res.b = res.meany - res.a * res.meanx;
    res.a2 = res.vy != 0 ? res.cov / res.vy : 0;
    res.b2 = res.meanx - res.a2 * res.meany;
    res.r = res.vx * res.vy != 0 ? res.cov / root(res.vx * res.vy) : 0;
    res.ratioyx = res.vx != 0 ? root(res.evx / res.vx) : 0;
    res.ratioxy = res.vy != 0 ? root(res.evy / res.vy) : 0;
    return res;
}

QString curvepart(int k)
{
    if (numericcriteria() || dataset::ds.ncurves == 1)
        return QString();
    // As many tables as curves means table k is curve k alone; otherwise the title names the whole
    // range of curves.
    if (crit.critntab == dataset::ds.ncurves)
        return QStringLiteral(" courbe/curve :") + runtime::CStr(k);
    return QString::fromUtf8(" courbes/curves : 1 à/to :") + runtime::CStr(int(dataset::ds.ncurves));
}

std::vector<ResultLine> resultlines(const TableResults &res, int k)
{
    using messages::msgtext;
    const QString tab = QStringLiteral("\t");
    // Sets the coefficient of y = a x + b on the left against that of x = a' y + b' on the right.
    const QString sep = tab + QStringLiteral("-+-") + tab;
    return {
        {Black, msgtext(789) + dataset::ds.settitle + curvepart(k)},
        {Black, QString()},
        {Red, msgtext(793) + tab + f3(res.meanx)},
        {Red, msgtext(794) + tab + f3(res.meany)},
        {Red, msgtext(795) + tab + f3(res.vx)},
        {Red, msgtext(796) + tab + f3(res.vy)},
        {Red, msgtext(797) + tab + f3(res.evx)},
        {Red, msgtext(798) + tab + f3(res.evy)},
        {Red, msgtext(799) + tab + f3(res.rvx)},
        {Red, msgtext(800) + tab + f3(res.rvy)},
        {Red, QStringLiteral("covariance x,y :") + tab + f3(res.cov)},
        {Red, msgtext(801) + QStringLiteral(" y/x") + tab + f6(res.ratioyx)},
        {Red, msgtext(801) + QStringLiteral(" x/y") + tab + f6(res.ratioxy)},
        {Red, QString()},
        {Black, msgtext(609)},
        {Black, QString()},
        {Red, msgtext(610) + tab + f6(res.a) + sep + f6(res.a2)},
        {Red, QString()},
        {Red, msgtext(611) + QString(10, QLatin1Char(' ')) + tab + f4(res.b) + QStringLiteral("  ") + sep + f6(res.b2)},
        {Red, QString()},
        {Red, msgtext(612) + tab + f6(res.r)},
    };
}

QString xitem(std::int32_t i)
{
    // The label arrays have no items for numeric tables, since dimension() cuts them to element 0,
    // so the kind must be tested before indexing.
    return numericcriteria() ? runtime::CStr(crit.critxval[i]) : crit.critxlab[i];
}

QString yitem(std::int32_t j)
{
    return numericcriteria() ? runtime::CStr(crit.crityval[j]) : crit.critylab[j];
}

} // namespace stats::criteria
