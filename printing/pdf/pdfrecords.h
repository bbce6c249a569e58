#pragma once
// The record types of the PDF writer: a colour as the caller gives it, a
// colour split into its bytes, and one link annotation of a page.
#include <QByteArray>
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

// One JPEG picture as its markers describe it; the numbers are kept as
// their decimal texts.
struct imagerec {
    QString width;
    QString height;
    // "DeviceGray", "DeviceRGB" or "DeviceCMYK".
    QString colorspace;
    QString bpc;
    QString filter;
    // The file's bytes, unchanged.
    QByteArray data;
    // The JFIF density unit: "Dots", "Dots/inch (DPI)" or "Dots/cm".
    QString resunit;
    QString filesize;
};

// One bookmark and its place in the outline tree (indexes into the list of
// bookmarks; a top-level item's parent is the number of bookmarks, which
// stands for the outline root).
struct bookmarkrec {
    QString text;
    std::int16_t level = 0;
    // User units, measured down from the top of the page.
    double y = 0;
    std::int16_t page = 0;
    bool hasprev = false;
    bool hasnext = false;
    bool hasfirst = false;
    bool haslast = false;
    std::int16_t first = 0;
    std::int16_t next = 0;
    std::int16_t prev = 0;
    std::int16_t last = 0;
    std::int16_t parent = 0;
};

// A corner of a polygon, in user units.
struct PdfPoint {
    double x = 0;
    double y = 0;
};

} // namespace printing
