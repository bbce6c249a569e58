#pragma once
// Generated curves: new xy data sets made from rational functions and from
// sequences. This header holds the working tables the generators share, the
// questions that end every new data set (its graph parameters and title,
// the blanking of its comments), the opening of a new set and the steps
// with which every generator writes its points, curves and general record.
#include "platform/runtime/array.h"
#include "platform/runtime/vberror.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace generated {

// A table of two dimensions with the bounds the generators declare, indexed
// (i, j); an index outside the bounds is error 9, as on the platform.
template <typename T>
class Table2 {
public:
    void redim(int lo1, int hi1, int lo2, int hi2)
    {
        if (hi1 < lo1 - 1 || hi2 < lo2 - 1)
            runtime::raise(runtime::err::SubscriptOutOfRange);
        lo1_ = lo1, hi1_ = hi1, lo2_ = lo2, hi2_ = hi2;
        items_.assign(std::size_t(hi1 - lo1 + 1) * std::size_t(hi2 - lo2 + 1), T{});
    }
    T &operator()(int i, int j) { return items_[offset(i, j)]; }
    const T &operator()(int i, int j) const { return items_[offset(i, j)]; }
    int ubound1() const { return hi1_; }
    int ubound2() const { return hi2_; }

private:
    std::size_t offset(int i, int j) const
    {
        if (i < lo1_ || i > hi1_ || j < lo2_ || j > hi2_)
            runtime::raise(runtime::err::SubscriptOutOfRange);
        return std::size_t(i - lo1_) * std::size_t(hi2_ - lo2_ + 1) + std::size_t(j - lo2_);
    }
    int lo1_ = 0, hi1_ = -1, lo2_ = 0, hi2_ = -1;
    std::vector<T> items_;
};

struct GeneratedState {
    // --- the sequence generators, indexed (term, curve) from 0 ---------------
    std::int16_t seqcurve = 0;      // the curve being computed
    Table2<double> seqterm;         // the terms Z(n), or the vectors' moduli
    Table2<double> seqx;            // abscissa written for each point
    Table2<double> seqy;            // ordinate written for each point
    Table2<std::int32_t> seqindex;  // term number of each point

    Table2<double> seqarg;          // the vectors' arguments in degrees
    Table2<double> bifterm;         // the bifurcation's terms (ratio, cycle)
    Table2<float> bifratio;         // the bifurcation's ratios (ratio, cycle)

    // --- the rational functions, per curve 1..ncurves (0 unused) -------------
    runtime::DynArray<std::int16_t> numdeg;   // degree of a(x); negative: powers of 1/x
    runtime::DynArray<std::int16_t> dendeg;   // degree of b(x)
    Table2<float> numcoef;                    // (power, curve)
    Table2<float> dencoef;
    Table2<double> numsum;                    // (rounded x + sumoffset, curve)
    Table2<double> densum;
    std::int16_t sumoffset = 0;
    std::int16_t fncurve = 0;                 // curve being entered or computed
    // The answer to the division question: "x" skip the point, "w" modify
    // the denominator, "" none.
    QString divflag;

    // --- the new data set being written --------------------------------------
    // True from the opening of its members until its save: a generator that
    // ends otherwise removes what it made (dropnewset).
    bool newsetopen = false;
    // The existing file that the new set replaces, once the user agreed;
    // the new set is written beside it and takes its place at the save.
    QString replacedfile;
};

inline GeneratedState gs;

// The answer to the division question: skip the point, or modify the
// denominator.
inline bool skipdivision() { return gs.divflag == u"x"; }
inline bool modifydenominator() { return gs.divflag == u"w"; }

// The parameters of a new data set: generated/params.h, included below.

// --- the new data set -------------------------------------------------------------------
// The first step of every sequence generator: explanation, file choice,
// members opened, number of curves, in-use marker. The caller tests the
// cancel flag afterwards.
void newseqset();
// Offers to blank the 25 comment records of member 4; never cancels.
void clearcomments();
// "proggame": no visible effect.
void runvgame();

// The steps every generator shares, after its points are computed.
// Fills the point record (the fields not named are those of an empty
// record) and writes it at pointpos(ncurves, k) of file 1.
void writepoint(std::int32_t k, double x, double y, std::int16_t curve, std::int32_t point);
// How the naming of a curve ended.
enum class Naming { Named, Restart, Cancelled };
// Ends curve c of npoints points: asks its name (empty: defname) and writes
// its curve record as record c of file 2. Restart after "annul" (the
// caller computes every curve again), Cancelled after a cancel (the
// operation is ended).
Naming namecurve(std::int16_t c, std::int32_t npoints, const QString &defname);
// Curve record c of npoints points named name (cut or padded to 40),
// weight 1, written as record c of file 2; the name kept in curvenames.
void writecurverec(std::int16_t c, std::int32_t npoints, const QString &name);
// The general record of the new set: read back, the counts and flags of a
// new set, the graph parameters asked, written as record 1 of file 3.
// marks are bits of item 21 that the generator sets beside the comment
// length (2 marks a bifurcation for the plot window).
void writegeneral(std::int32_t count, float val1, float val2, float val3, std::int16_t marks = 0);
// The current data set's names are those of a new set: the new set is
// written beside its file (whether or not one exists) and takes its name at
// the save; when the file exists (the user agreed to replace it) its old
// members are removed. The comment length follows extcomments.
// The set is open from here until finishset saves it or dropnewset.
// False, with nothing removed and no set current, when another run has the
// set of that name open: the user was told, and the operation cancelled.
[[nodiscard]] bool beginnewset();
// The comments, the save, the end of the operation; an existing file the
// user agreed to replace is replaced here, by the complete new set.
void finishset();
// A new set whose generator ended without its save: its marker, its members
// and the main file it made are removed, and it is no longer current. An
// existing file it was to replace stays as it was. Nothing when no new set
// is open.
void dropnewset();
// The overflow box of a point: OK (true) ends the curve at the points
// already written, Cancel (false) sets the cancel flag and ends the
// operation.
bool overflowbox(const runtime::vberror &error, std::int16_t curve, const QString &point);

// Functions to points: generated/functions.h, included below.

// Resets the subsystem's state, as a test starts.
void resetstate();

} // namespace generated

#include "generated/functions.h"
#include "generated/params.h"
