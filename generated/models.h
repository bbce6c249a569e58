#pragma once
// The numbered model files of the work folder: their count, their tidying
// into one numbering, the next number and the loading of a model's picture
// and parameters.
#include <QString>

#include <cstdint>

namespace generated {

std::int16_t countmodels(const QString &ext);
std::int16_t max3(std::int16_t a, std::int16_t b, std::int16_t c);
std::int16_t tidymodels();
void nextmodel(std::int16_t p);
std::int16_t loadmodel();

} // namespace generated
