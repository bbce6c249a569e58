#pragma once
// How many curves a data set can hold: the point position multiplies the
// number of curves by the 62 bytes of a curve record as an Integer
// (`pointpos`, dataset/layout.h), so a set of more curves has no place for
// its points.
namespace dataset {

inline constexpr int MaxSetCurves = 32767 / 62;

} // namespace dataset
