// Writes the three 95% statistical tables the statistics read: "studnt95"
// (Student's t, two-sided 5%), "ki295" (the chi-square 2.5% and 97.5%
// quantiles) and "fisher95" (Fisher's F, one-sided 5%), computed from the
// distributions themselves.
//
//   quorel_mkstattables <folder> [rows] [fisher-denominators] [fisher-numerators]
#include "platform/files/bytes.h"
#include "platform/files/wholefile.h"

#include <QDir>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// The continued fraction of the regularised incomplete beta function
// (modified Lentz), good where x < (a + 1) / (a + b + 2).
double betafraction(double a, double b, double x)
{
    // Stands in for a denominator that comes out near zero, so that neither 1 / d nor aa / c
    // divides by zero.
    const double tiny = 1e-300;
    double c = 1, d = 1 - (a + b) * x / (a + 1);
    d = 1 / (std::fabs(d) < tiny ? tiny : d);
    double h = d;
    for (int m = 1; m <= 1000; ++m) {
        const double m2 = 2.0 * m;
        double aa = m * (b - m) * x / ((a + m2 - 1) * (a + m2));
        d = 1 + aa * d;
        c = 1 + aa / c;
        d = 1 / (std::fabs(d) < tiny ? tiny : d);
        c = std::fabs(c) < tiny ? tiny : c;
        h *= d * c;
        aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1));
        d = 1 + aa * d;
        c = 1 + aa / c;
        d = 1 / (std::fabs(d) < tiny ? tiny : d);
        c = std::fabs(c) < tiny ? tiny : c;
        const double step = d * c;
        h *= step;
        // Once a factor is 1 to within 1e-15, further passes would no longer change h noticeably.
        if (std::fabs(step - 1) < 1e-15)
            break;
    }
    return h;
}

// The regularised incomplete beta function. The ends are answered first because log(x) or log(1 -
// x) is infinite there.
double incbeta(double a, double b, double x)
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    // Summing logarithms before the one exp keeps large gamma values from overflowing.
    const double front = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x)
                                  + b * std::log(1 - x));
    // The fraction converges fast below this bound; above it, swapping a with b and x with 1 - x
    // brings the argument back under. For a = b = 0.5 the bound is 1.5 / 3 = 0.5.
    if (x < (a + 1) / (a + b + 2))
        return front * betafraction(a, b, x) / a;
    return 1 - front * betafraction(b, a, 1 - x) / b;
}

// The regularised lower incomplete gamma function P(a, x).
double incgamma(double a, double x)
{
    if (x <= 0)
        return 0;
    const double front = std::exp(-x + a * std::log(x) - std::lgamma(a));
    // Below a + 1 the power series gives P itself; from there on the continued fraction gives the
    // complement, hence 1 - front * h.
    if (x < a + 1) {
        double term = 1 / a, sum = term;
        for (int n = 1; n < 10000 && std::fabs(term) > std::fabs(sum) * 1e-16; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return front * sum;
    }
    const double tiny = 1e-300;
    // Here x >= a + 1, so b starts at 2 or more and 1 / b needs no guard.
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        d = 1 / (std::fabs(d) < tiny ? tiny : d);
        c = b + an / c;
        c = std::fabs(c) < tiny ? tiny : c;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < 1e-15)
            break;
    }
    return 1 - front * h;
}

// The x at which an increasing distribution function reaches p.
double quantile(const std::function<double(double)> &cdf, double p)
{
    double low = 0, high = 1;
    // Doubles high until it brackets p, which cdf must reach or the loop would not end. For
    // Student's t with k = 1 the answer is 12.706, so high goes 1, 2, 4, 8, 16.
    while (cdf(high) < p)
        high *= 2;
    // The width is measured against high, so small quantiles keep their digits too.
    for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
        const double middle = (low + high) / 2;
        (cdf(middle) < p ? low : high) = middle;
    }
    return (low + high) / 2;
}

// Half of incbeta is the upper tail for t >= 0: at t = 0 its argument is 1 and the distribution
// function 0.5. Leaving 2.5% above t makes 5% over both sides.
double student975(int k)
{
    return quantile([k](double t) { return 1 - 0.5 * incbeta(k / 2.0, 0.5, k / (k + t * t)); }, 0.975);
}

// With k = 2 the distribution function is 1 - exp(-x / 2), so p = 0.975 gives -2 ln 0.025 = 7.378.
double chisquare(int k, double p)
{
    return quantile([k](double x) { return incgamma(k / 2.0, x / 2); }, p);
}

double fisher95(int n, int d)
{
    return quantile([n, d](double x) { return incbeta(n / 2.0, d / 2.0, n * x / (n * x + d)); }, 0.95);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [rows] [fisher-denominators] [fisher-numerators]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int rows = argc > 2 ? std::atoi(argv[2]) : 200;
    const int denominators = argc > 3 ? std::atoi(argv[3]) : 100;
    const int numerators = argc > 4 ? std::atoi(argv[4]) : 30;
    QDir().mkpath(folder);

    QByteArray student, chi2, fisher;
    files::ByteWriter ws(student), wc(chi2), wf(fisher);
    for (int k = 1; k <= rows; ++k) {
        ws.i16(std::int16_t(k)).f32(float(student975(k)));
        wc.i16(std::int16_t(k)).f32(float(chisquare(k, 0.025))).f32(float(chisquare(k, 0.975)));
    }
    for (int d = 1; d <= denominators; ++d) {
        // Numerators run fastest. The record holds d before n, while fisher95 takes n first.
        for (int n = 1; n <= numerators; ++n)
            wf.i16(std::int16_t(d)).i16(std::int16_t(n)).f32(float(fisher95(n, d)));
    }
    // The first failed write ends the chain, so the tables after it are not attempted.
    const bool ok = files::writewholefile(folder + QStringLiteral("/studnt95"), student) && files::writewholefile(folder + QStringLiteral("/ki295"), chi2)
                    && files::writewholefile(folder + QStringLiteral("/fisher95"), fisher);
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write the tables in %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
