#pragma once
// The class sharing of an xy data set: the points of the open data set
// loaded into the in-memory curves, the lower limit and the width of the
// classes asked in the prompt window, every point counted into its class,
// and the class log on the statistics log (channel 10). One member serves
// the regression by classes (classes of x, each keeping the y of its
// points), the other the linear relation of two criteria (a table of counts
// of x classes by y classes).
#include "platform/runtime/array.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace stats::regression {

// Classes of equal width on one axis: class c (1..count) runs from
// L + (c - 1) w to L + c w, each bound worked out in double precision and
// rounded to single precision, as the coordinates are.
class ClassAxis {
public:
    ClassAxis() = default;
    ClassAxis(float lower, std::int32_t width, std::int32_t count);
    // The number of classes that reach the largest value from L.
    static std::int32_t countfor(float largest, float lower, std::int32_t width);
    std::int32_t count() const { return count_; }
    float lowerbound(std::int32_t c) const { return bounds_[std::size_t(c - 1)]; }
    float upperbound(std::int32_t c) const { return bounds_[std::size_t(c)]; }
    // The lower bound plus half the width, each rounded to single precision.
    float centre(std::int32_t c) const;
    // The first class that holds x (a point on an inner bound belongs to the
    // upper class, the last class holds its upper bound); 0 for none. The
    // class is found by division, then moved to the neighbour whose rounded
    // bounds hold x, so the answer is that of trying every class in order.
    std::int32_t classof(float x) const;

private:
    float lower_ = 0;
    std::int32_t width_ = 1;
    std::int32_t count_ = 0;
    double inverse_ = 1;  // 1 / width: the guess multiplies
    std::vector<float> bounds_;
};

inline std::int32_t ClassAxis::classof(float x) const
{
    if (count_ < 1 || !(x >= bounds_[0]) || x > bounds_[std::size_t(count_)])
        return 0;
    // x is at or above the first bound here, so the cut to a whole number
    // rounds down; the guess may be one off either way, which the walks mend.
    const double guess = (double(x) - double(lower_)) * inverse_;
    std::int32_t c = guess < double(count_) ? std::int32_t(guess) + 1 : count_;
    while (c > 1 && x < lowerbound(c))
        --c;
    while (c < count_ && x >= upperbound(c))
        ++c;
    return c;
}

// The refusals of the dialogue: a width rounding below 1, a lower limit at or
// above the largest value, or more classes than a 16-bit count holds.
inline constexpr std::int32_t MostClasses = 32767;

struct ShareState {
    runtime::DynArray<float> classmid;            // 0..nclasses, the centres
    // The y of the points counted in class c, in the order they came.
    std::vector<std::vector<double>> classy;      // 0..nclasses
    std::vector<float> distinctx;                 // in order of first appearance
    std::int16_t maxclasscount = 0;
    runtime::DynArray<std::int32_t> unassigned;   // 0..ncurves
    std::int16_t eqcountflag = 0;
    QString sugcountx, sugcounty;                 // classes of the suggested width
    QString msgclasses;                           // the count message 970 shows
    ClassAxis xaxis;
};

inline ShareState share;

// The state of the linear relation that its class sharing fills.
struct CritState {
    std::int16_t critntab = 0;   // tables: 1 for all curves, or one per curve
    std::int32_t critnx = 0, critny = 0;
    runtime::DynArray<QString> critxlab, critylab;
    runtime::DynArray<float> critxval, crityval;
    // (t, j, i): count of table t, y class j, x class i.
    std::vector<float> critcount;
    runtime::DynArray<double> critsumxj;
    runtime::DynArray<std::int32_t> critunassigned;
    float &count(int t, std::int32_t j, std::int32_t i)
    {
        return critcount[(std::size_t(t) * std::size_t(critny + 1) + std::size_t(j)) * std::size_t(critnx + 1)
                         + std::size_t(i)];
    }
};

inline CritState crit;

// The members; the caller tests testflag(1) afterwards.
void clsshare();
void critshare();
// The suggested width of the plot range put into prefill, and the number of
// classes it gives into sugcountx (sugcounty).
void suggestwidthx();
void suggestwidthy();
// The suggestion for a range: the width ("" for a range of 100000 or more)
// and the class count it gives.
QString suggestedwidth(float range);
// The closing lines of the class logs.
void logclasscounts(std::int16_t n);
void logcritcounts(std::int16_t nx, std::int16_t ny);

// Closes the file of the statistics log (channel 10).
void closestatisticslog();

// Steps of the members without their questions: every point of the open
// data set loaded into the in-memory curves (through the filter when
// plot::curves filteron is "o") with the plot bounds of the data, false when
// cancelled or no point was loaded; the distinct x values of the points
// loaded.
bool loadsharedpoints();
void distinctvalues();

// The counting of clsshare alone, without boxes: the loaded curve 1 into
// cls.classcount, share.classy and share.unassigned over the given axis,
// logging each point when log is true.
void countclasses(const ClassAxis &axis, bool log);

} // namespace stats::regression
