#pragma once
// The weight editor.
#include <cstdint>

namespace editing {

// The weight editor of member 7 (file 7): "files", "param", "O" or
// unchanged.
void editweight();

// As locatepoint, with showweightvalues: the curve of rank k, or ncurves + 1
// when no curve holds it.
std::int16_t locateweight(std::int32_t k, std::int32_t day);

} // namespace editing
