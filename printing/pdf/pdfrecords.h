#pragma once
// The record types of the PDF writer: a colour as the caller gives it, a
// colour split into its bytes, and one link annotation of a page.
#include <QString>

#include <cstdint>

namespace printing {

struct colorrec {
    // "#" and six hexadecimal digits: red, green, blue.
    QString html;
    // red + 256 x green + 65536 x blue.
    std::int32_t colornum = 0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    // Which form holds the colour: 1 html, 2 colornum, 3 the three bytes.
    std::uint8_t kind = 0;
};

struct rgbrec {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// In points, in the page's own coordinates: y is the top edge measured from
// the bottom of the page, and the rectangle extends h downwards.
struct linkrectrec {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    QString uri;
};

} // namespace printing
