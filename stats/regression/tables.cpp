/*
 * Converts the table records to and from their file bytes and gives the test routines checked
 * access to the loaded tables. Each reader takes the fields in the order its writer puts them, so
 * a change to one must be made to the other. Look-ups compare their indexes with statsizes before
 * touching a table.
 */
#include "stats/regression/tables.h"

#include "platform/runtime/vberror.h"

namespace stats::regression {

namespace err = runtime::err;

void write(files::ByteWriter &out, const studentrec &rec)
{
    out.i16(rec.df).f32(rec.t);
}

void write(files::ByteWriter &out, const chi2rec &rec)
{
    out.i16(rec.df).f32(rec.qlow).f32(rec.qhigh);
}

void write(files::ByteWriter &out, const fisherrec &rec)
{
    out.i16(rec.dfden).i16(rec.dfnum).f32(rec.fval);
}

void read(files::ByteReader &in, studentrec &rec)
{
    // Filled apart and copied at the end, so a read that fails halfway leaves the caller's record
    // unchanged.
    studentrec r;
    r.df = in.i16();
    r.t = in.f32();
    rec = r;
}

void read(files::ByteReader &in, chi2rec &rec)
{
    chi2rec r;
    r.df = in.i16();
    r.qlow = in.f32();
    r.qhigh = in.f32();
    rec = r;
}

void read(files::ByteReader &in, fisherrec &rec)
{
    fisherrec r;
    r.dfden = in.i16();
    r.dfnum = in.i16();
    r.fval = in.f32();
    rec = r;
}

namespace {

// A degree of freedom outside the loaded rows is a fault of the caller,
// which the test routines' handlers catch as error 9.
void checkdegree(int value, int size)
{
    if (value < 1 || value > size)
        runtime::raise(err::SubscriptOutOfRange);
}

} // namespace

float studentat(int k)
{
    checkdegree(k, stattables.statsizes[0]);
    return stattables.studtab[2][k];
}

Chi2Bounds chi2at(int k)
{
    checkdegree(k, stattables.statsizes[0]);
    return {stattables.chi2tab[2][k], stattables.chi2tab[3][k]};
}

float fisherat(int d, int n)
{
    // The denominator comes first, the reverse of the usual F(n, d) notation.
    checkdegree(d, stattables.statsizes[0]);
    checkdegree(n, stattables.statsizes[1]);
    return stattables.fishertab[d][n];
}

} // namespace stats::regression
