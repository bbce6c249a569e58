// regref: the expected report lines of the two-variable regression's tests
// and forecasts for the series of series.txt, computed apart from the
// program: textbook least-squares formulas in long double, the 5% values
// read straight from the shipped tables' bytes (stored Singles), and the
// number patterns written out by hand. Its output is reference.txt.
//
//     g++ -std=c++20 -O1 regref.cpp -o regref
//     ./regref ../../../../data/stat_tables series.txt > ../reference.txt
//
// Not part of the build: the tests read only its output.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using real = long double;

// Binary mode keeps the bytes untranslated, and the stream buffer iterators, unlike formatted
// input, do not skip bytes that look like white space.
static std::vector<unsigned char> bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Builds the 32 bits from low byte to high by shifts, so the result does not depend on the byte
// order of the machine, then copies them into a float unchanged. All four bytes from at onwards
// must lie inside b.
static float singleat(const std::vector<unsigned char> &b, std::size_t at)
{
    std::uint32_t u = b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// "0.####": at least one whole digit, up to four decimals rounded half away
// from zero, trailing zeros dropped; the point stays when no decimal
// follows ("1.").
static std::string f4(real v)
{
    const bool neg = v < 0;
    // Works in whole ten-thousandths from here on, so the rounding happens once: -0.66667 becomes
    // 6667, which splits into 0 and 6667 and prints as "-0.6667".
    const real scaled = std::round(std::fabs(v) * 10000.0L);
    const long long whole = (long long)(scaled / 10000.0L);
    long long frac = (long long)(scaled - (real)whole * 10000.0L);
    // The sign is dropped when the value rounds to zero: -0.00001 gives "0." and not "-0.".
    std::string out = (neg && scaled != 0 ? "-" : "") + std::to_string(whole);
    if (frac != 0) {
        char digits[8];
        // The padding to four digits keeps the leading zeros of the decimals: for 1.005 frac is
        // 50, which becomes "0050" and then "005". Without it the result would read 1.5.
        std::snprintf(digits, sizeof digits, "%04lld", frac);
        std::string d = digits;
        while (!d.empty() && d.back() == '0')
            d.pop_back();
        out += "." + d;
    } else {
        out += ".";
    }
    return out;
}

// A Single in its shortest form: seven significant digits at most, no
// trailing zeros.
static std::string single(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(v));
    std::string s = text;
    // Zeros may be cut only behind a decimal point, or 100 would become 1, and not in the exponent
    // form, where a last zero belongs to the exponent, as in 1e+10.
    if (s.find('.') != std::string::npos && s.find('e') == std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

// A value is close to a rounding tie of "0.####": the program's double
// sums could fall on the other side.
static void tiecheck(real v, const std::string &what)
{
    // Counts in units of the fourth decimal: 1.00005 gives 10000.5, whose fraction is exactly one
    // half. The warning goes to the error stream and so stays out of the reference text on
    // standard output.
    const real r = std::fabs(v) * 10000.0L;
    if (std::fabs(r - std::floor(r) - 0.5L) < 1e-6L)
        std::cerr << "near a tie: " << what << "\n";
}

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const auto student = bytes(std::string(argv[1]) + "/studnt95");
    const auto chi2 = bytes(std::string(argv[1]) + "/ki295");
    std::ifstream series(argv[2]);
    std::string line;
    std::vector<real> x, y;
    // The series file works as a small script. Points pile up after a "series" line, and each
    // "tests", "forecast" or "couple" line reports on the points read so far. These lines are
    // copied to the output, so every result stands below its input; a line with another key is
    // passed over silently.
    while (std::getline(series, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "series") {
            x.clear();
            y.clear();
            std::cout << line << "\n";
        } else if (key == "point") {
            // Read as double and widened only afterwards, so 0.1 carries the rounding of a double
            // into the long double sums.
            double px, py;
            words >> px >> py;
            x.push_back(px);
            y.push_back(py);
            std::cout << line << "\n";
        } else if (key == "tests" || key == "forecast" || key == "couple") {
            // At least three points are needed: with n = 2 there is no degree of freedom left, and
            // both the variance and the record number k - 1 below lose their meaning. The x values
            // must also differ, since sxx is a divisor.
            const std::size_t n = x.size();
            real sx = 0, sy = 0;
            for (std::size_t i = 0; i < n; ++i) {
                sx += x[i];
                sy += y[i];
            }
            const real xm = sx / n, ym = sy / n;
            // Sums of products around the means, which lose fewer digits than raw sums corrected
            // afterwards.
            real sxx = 0, syy = 0, sxy = 0;
            for (std::size_t i = 0; i < n; ++i) {
                sxx += (x[i] - xm) * (x[i] - xm);
                syy += (y[i] - ym) * (y[i] - ym);
                sxy += (x[i] - xm) * (y[i] - ym);
            }
            const real a = sxy / sxx, b = ym - a * xm;
            // The residual sum of squares without a second pass over the points. For points
            // exactly on a line it should be 0 but may come out slightly negative, hence the test
            // before the square root.
            const real rss = syy - sxy * sxy / sxx;
            const real s = rss > 0 ? std::sqrt(rss / (n - 2)) : 0;
            const std::size_t k = n - 2;
            // Record k of a table belongs to k degrees of freedom. A Student record is 6 bytes, a
            // 16-bit number and a Single, so for k = 3 the value starts at 6 * 2 + 2 = 14. A
            // chi-square record is 10 bytes with its Singles at offsets 2 and 6.
            const float t = singleat(student, 6 * (k - 1) + 2);
            const float lo = singleat(chi2, 10 * (k - 1) + 2);
            const float hi = singleat(chi2, 10 * (k - 1) + 6);
            std::cout << line << "\n";
            if (key == "tests") {
                // The standard errors of slope and constant. That of the constant grows with the
                // distance of the mean x from 0, where the line is read.
                const real sea = s / std::sqrt(sxx), seb = s * std::sqrt(1.0L / n + xm * xm / sxx);
                // An exact fit has standard errors of 0. T is then set to 0 instead of being
                // divided, and the report below prints "impossible" or "undefined" where it
                // applies.
                const real ta = sea != 0 ? a / sea : 0, tb = seb != 0 ? b / seb : 0;
                const real amin = a - t * sea, amax = a + t * sea;
                const real bmin = b - t * seb, bmax = b + t * seb;
                // The larger chi-square value gives the smaller variance, so hi belongs to the
                // minimum and lo to the maximum.
                const real vmin = s * s * (n - 2) / hi, vmax = s * s * (n - 2) / lo;
                for (real v : {amin, amax, bmin, bmax, vmin, vmax, ta, tb, (amin + amax) / 2, (bmin + bmax) / 2})
                    tiecheck(v, line);
                const std::string ts = single(t);
                std::cout << "\n"
                          << "at the error level of : 5 % in the function y=ax+b\n\n"
                          << "minimal value of 'a': " << f4(amin) << "\n"
                          << "central value of 'a' : " << f4((amin + amax) / 2) << "\n"
                          << "maximal value of 'a' : " << f4(amax) << "\n\n"
                          << "signification of coefficient 'a' : 'T='  : " << f4(ta) << "\n"
                          << "T must be compared to 't' : " << ts << "\n"
                          << "If the sample value 'T' is > 't' :\n"
                          << "coefficient 'a' can be considered significative\n\n";
                if (s == 0)
                    std::cout << "signification test for 'a' impossible\n";
                else if (std::fabs(float(ta)) > t)
                    std::cout << "The value of coefficient 'a' printed above can be considered significant\n";
                else
                    std::cout << "The value of coefficient 'a' cannot be considered significant\n";
                std::cout << "\n"
                          << "minimal value of 'b' : " << f4(bmin) << "\n"
                          << "central value of 'b' : " << f4((bmin + bmax) / 2) << "\n"
                          << "maximal value of 'b' : " << f4(bmax) << "\n\n";
                if (seb != 0)
                    std::cout << "constant term 'b' signification : " << f4(tb) << "\n";
                else
                    std::cout << "constant term 'b' signification : undefined\n";
                std::cout << "must be compared to 't' : " << ts << "\n\n"
                          << "if sample value 'T' > 't' \n"
                          << "constant 'b' is significant otherwise it can be considered as null\n\n";
                if (seb == 0)
                    std::cout << "Signification test of constant 'b' impossible\n";
                else if (std::fabs(float(tb)) > t)
                    std::cout << "The value of coefficient 'b' printed above can be considered significant\n";
                else
                    std::cout << "The value of coefficient 'b' cannot be considered significant\n";
                std::cout << "\n"
                          << "minimal variance of incertitude factor : " << f4(vmin) << "\n"
                          << "maximal variance of incertitude factor : " << f4(vmax) << "\n";
            } else {
                double x0d, y0d = 0;
                words >> x0d;
                if (key == "couple")
                    words >> y0d;
                // The typed values are narrowed to Singles before use, so a forecast at 0.1 is
                // worked out at the float nearest to 0.1.
                const float x0 = float(x0d), y0 = float(y0d);
                const real fc = a * x0 + b;
                const real spread = (x0 - xm) * (x0 - xm) / sxx + 1.0L / n;
                // wi is the half width for a single new value, wm the one for the mean of y at x0.
                // The added 1 stands for the scatter of the new value itself, so wi is the wider
                // one unless s is 0.
                const real wi = t * s * std::sqrt(spread + 1), wm = t * s * std::sqrt(spread);
                if (key == "forecast") {
                    for (real v : {fc, fc - wi, fc + wi, 2 * wi, fc - wm, fc + wm})
                        tiecheck(v, line);
                    std::cout << "evaluated value : " << single(x0) << "\n"
                              << "ponctual forecast : " << f4(fc) << "\n"
                              << "minimal value : " << f4(fc - wi) << "\n"
                              << "maximal value : " << f4(fc + wi) << "\n"
                              << "amplitude : " << f4(2 * wi) << "\n"
                              << "interval of statistical expectancy : " << f4(fc - wm) << "    "
                              << f4(fc + wm) << "\n";
                } else {
                    // The bounds are narrowed like y0, and both ends count as inside, so a y0 that
                    // equals a rounded bound still matches.
                    const bool fits = float(fc - wi) <= y0 && y0 <= float(fc + wi);
                    std::cout << "The couple  " << single(x0) << "   " << single(y0) << " "
                              << (fits ? "  at an error level of 5 % matches with the studied series"
                                       : "  at an error level of 5 % doesn't match with the studied series")
                              << "\n";
                }
            }
            // Closes each report, so a reader can find its end without counting lines, whose
            // number differs from key to key.
            std::cout << "end\n";
        }
    }
}
