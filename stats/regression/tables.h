#pragma once
// The 95% statistical tables every test of the statistics modules reads:
// the three record types of the table files "studnt95", "ki295" and
// "fisher95" with their codecs, the tables in memory with the sizes the user
// confirmed, and the one accessor per table through which the modules read
// them. A table that was not read has size 0 and is absent: its accessor
// raises error 9, never gives a zero.
#include "platform/files/bytes.h"
#include "platform/runtime/array.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace stats::regression {

// Record k of "studnt95": the two-sided 5% value of Student's t with k
// degrees of freedom (its 0.975 quantile).
struct studentrec {
    static constexpr int length = 6;
    std::int16_t df = 0;
    float t = 0;
};

// Record k of "ki295": the 0.025 and 0.975 quantiles of the chi-square
// distribution with k degrees of freedom.
struct chi2rec {
    static constexpr int length = 10;
    std::int16_t df = 0;
    float qlow = 0;
    float qhigh = 0;
};

// Record (d - 1) x B + n of "fisher95": the 0.95 quantile of F with n
// numerator and d denominator degrees of freedom. The last record's two
// Integers give the grid's dimensions A (dfden) and B (dfnum).
struct fisherrec {
    static constexpr int length = 8;
    std::int16_t dfden = 0;
    std::int16_t dfnum = 0;
    float fval = 0;
};

void write(files::ByteWriter &out, const studentrec &rec);
void write(files::ByteWriter &out, const chi2rec &rec);
void write(files::ByteWriter &out, const fisherrec &rec);
// Each read takes exactly the record's length; fewer bytes is error 9.
void read(files::ByteReader &in, studentrec &rec);
void read(files::ByteReader &in, chi2rec &rec);
void read(files::ByteReader &in, fisherrec &rec);

using files::decode;
using files::encode;

struct StatTables {
    // (1, k) the row's df, (2, k) its t; k = 0..statsizes(0).
    runtime::Array<runtime::DynArray<float>, 0, 2> studtab;
    // (1, k) df, (2, k) the lower bound, (3, k) the upper bound.
    runtime::Array<runtime::DynArray<float>, 0, 3> chi2tab;
    // (d, n): the first index the denominator, the second the numerator.
    runtime::DynArray<runtime::DynArray<float>> fishertab;
    // (0) rows of Student and chi-square and Fisher denominators, (1) Fisher
    // numerators; 0 while the table is not read.
    runtime::Array<std::int16_t, 0, 1> statsizes{};
    // "n" once the user went on without tables; never cleared.
    QString notables;
    studentrec studentbuf;
    chi2rec chi2buf;
    fisherrec fisherbuf;
};

inline StatTables stattables;

// The user went on without the statistical tables.
inline bool notables() { return stattables.notables == u"n"; }

struct Chi2Bounds {
    float low = 0;
    float high = 0;
};

// studtab(2, k); error 9 outside 1..statsizes(0).
float studentat(int k);
// chi2tab(2, k) and chi2tab(3, k); error 9 outside 1..statsizes(0).
Chi2Bounds chi2at(int k);
// fishertab(d, n) = F(n, d); error 9 outside 1..statsizes(0) for d or
// 1..statsizes(1) for n (0 when the Fisher table was not read).
float fisherat(int d, int n);

// The loading of the tables and the failed end of an operation: loader.h,
// included below.

// The folder looked in first for the tables, and its file names.
inline constexpr char16_t TablesFolder[] = u"c:\\pelmord\\";

} // namespace stats::regression

#include "stats/regression/loader.h"
