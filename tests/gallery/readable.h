// The readability of a picture, from the drawing layer's own record of what
// it painted (a script's `painted` file) or from a page's words: every text
// high enough to read, inside its picture, clear of every other text and of
// the fills painted after it.
#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace gallery {

// A piece of what was painted, in pixels of the picture: a text in its box,
// or a filled area (text empty).
struct Painted {
    QString text;
    QRectF box;
    QPolygonF area;
};

// The pieces of a `painted` file, in the order they were painted, with the
// picture's size from its first line.
std::vector<Painted> paintedpieces(const QString &content, QSizeF *picture);

// The texts that show: a text wholly inside a box filled after it was wiped
// out by it (a line printed again in its place), one painted again in the
// same box counts once (the places of those in pieces).
std::vector<size_t> showntexts(const std::vector<Painted> &pieces);

struct Readability {
    double minheight = 7;  // the least height of a text, in the picture's units
    double slack = 1;      // overlaps up to this many units are no overlap
    bool sizeonly = false; // only the height of each text is checked
    bool once = false;     // no text painted again in its own place
};

// The first fault a person reading the picture would see, or none: a text
// too small, one running out of the picture, two texts over each other, a
// text under a fill painted after it; with once, a text painted again in
// its own place (a page drawn twice, whose every line prints over itself).
std::optional<QString> readabilityfault(const std::vector<Painted> &pieces, const QSizeF &picture,
                                        const Readability &rules);

} // namespace gallery
