#pragma once
// The companion library's dialogs and small services of the plot window:
// the three questions of the selection window (filters, variations, x
// origin), the curve list of a crowded plot, the option box of a fractal
// plot, the curve colour choice, a bit shift and the release of a memory
// device context. Under a script (ui::Script active) every question takes
// its answer from the next "dialog" action: "dialog N" answers the number N
// (showsel1..3 and tboxt the choice, dboxd the palette index), "dialog
// cancel" closes the question without a choice. The curve list is modeless
// and needs no answer.
#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace companion {

// Apply the data filters to this plot? 0 no, 1 yes, 9 abandon. answer
// receives the result as well.
std::int16_t showsel1(std::int16_t kind, std::int16_t &answer, std::int16_t mode);
// 0 a plain plot, 1 the variations between successive points, 9 abandon.
std::int16_t showsel2(std::int16_t kind, std::int16_t &answer, std::int16_t mode);
// 0 the x origin at the bound nearest 0, 1 the stored shift kept, 9 abandon.
std::int16_t showsel3(std::int16_t kind, float xshift, std::int16_t &answer, std::int16_t mode);

// m shifted right by k bits (0 for a shift of 32 bits or more).
std::int32_t decalr(std::int32_t m, std::int32_t k);

// Releases a memory device context of a background picture (openmemdc); an
// unknown or already released context is passed over.
std::int16_t deldc(std::int32_t dc);

// The list of the n curves of a crowded plot, each name in its colour (red in
// the low byte): lengths(1..n) the names' lengths, codes the names'
// character codes one after another with a zero after each. Modeless.
std::int16_t spans(std::int16_t langcode, std::int16_t mode, std::int16_t n,
                   const std::vector<std::int16_t> &lengths, const std::vector<std::int16_t> &codes,
                   const std::vector<std::int32_t> &colours);
// The window of the curve list, nullptr when none was shown.
QWidget *curvelistwindow();

// The option box of a Julia or Mandelbrot plot at (x, y): answers(i) is 1
// for the choice taken (0 zoom on, 1 zoom off, 2 reference point at the last
// press, 3 close, 4 save the view). The result is the choice, -1 for none.
std::int16_t tboxt(std::int16_t langcode, std::int16_t mode, std::int16_t x, std::int16_t y,
                   std::int16_t (&answers)[6]);

// The curve colour choice among the palette colours (red in the low byte,
// index 0..139): the chosen index 1..139, 0 for none. value is the caller's
// and left as it is.
std::int16_t dboxd(std::int16_t langcode, std::int16_t mode, std::int32_t &value,
                   const std::vector<std::int32_t> &palette);

} // namespace companion
