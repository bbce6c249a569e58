#pragma once
// The display of a table of criteria: its lists, its cells and its pages.
#include <cstdint>

namespace stats::criteria {

void critlists();
void crittable();
std::int16_t critcell(std::int32_t i, std::int32_t j, int k);
void critmoveto(float x, float y, int xmode, int ymode);
void critheader();
bool critpage(std::int16_t a);
std::int16_t critxitem(std::int32_t i);
void crityitem(std::int32_t j);
std::int16_t critxheader();
void critlognote();
int critpagefull(std::int16_t wrapped);
// Hide the plot window, P prints it, show it modally, then clear the
// picture. True when the run must stop.
bool pagewait();

} // namespace stats::criteria
