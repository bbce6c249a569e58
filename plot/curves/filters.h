#pragma once
// The filter codes of the points.
#include <QString>

#include <cstdint>

namespace plot::curves {

// --- filter codes --------------------------------------------------------------------
std::int16_t filterlevel(const QString &code);
QString filtercodetext(std::int16_t code);
QString filtermark(const QString &oldcode, std::int16_t n);
void filtercodeof(std::int16_t n);
void savefilterdesc(std::int16_t n);
std::int16_t askfilterset(const QString &count);
std::int16_t infilterset(std::int16_t p, std::int16_t q);
// Starts a marking pass: warning 992 is shown again at its first anomaly.
void startfilterpass();

} // namespace plot::curves
