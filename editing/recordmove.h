#pragma once
// The move of point records towards the end of the main file, which makes
// room for a new point or for new curve records.
#include <QByteArray>

#include <cstdint>
#include <functional>

namespace editing {

// Moves point records first..last of the main file in large blocks, the last
// block first, so that no record is overwritten before it is copied: record
// r is read at its place under oldcurves curve records and written at the
// place of record r + by under newcurves. Each block read passes through
// treat before it is written; moved(from) follows the write of the block
// that starts at record from.
void moverecords(std::int32_t first, std::int32_t last, std::int16_t oldcurves, std::int16_t newcurves,
                 std::int32_t by, const std::function<void(QByteArray &block)> &treat = {},
                 const std::function<void(std::int32_t from)> &moved = {});

} // namespace editing
