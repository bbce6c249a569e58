// Checks a saved picture of a plot: the frame is the box of the pixels of
// its background colour, and every curve colour must be found on
// enough pixels strictly inside it (a legend drawn beside the frame does not
// count). Colours are given as RRGGBB; a FRAME of "whole" takes the whole
// picture, for an image that covers its frame.
//
//   plotrun_pixels PICTURE FRAME COLOUR...   exit 0 when every colour is there
//   plotrun_pixels PICTURE drawn             exit 0 when the picture shows a
//                                            drawing: besides its most common
//                                            colour, another on enough pixels
//   plotrun_pixels PICTURE inside COLOUR     exit 0 when the colour is found
//                                            and all of it stands off the
//                                            picture's sides, within its
//                                            middle four fifths
//   plotrun_pixels PICTURE FRAME reaches COLOUR PERCENT
//                                            exit 0 when a pixel of the
//                                            colour inside the frame stands
//                                            at least PERCENT of the frame's
//                                            height above its bottom
#include "tests/common/picturecheck.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace {

using picturecheck::colourOf;
using picturecheck::picture;

// Fewer than this many pixels would be a stray mark, not a drawn curve.
constexpr int MinimumPixels = 50;

// Axes drawn across the frame leave a few places short of its background.
constexpr int AxisGap = 4;

// The longest run of places whose count passes half of the other side, gaps
// of an axis' width bridged.
std::pair<int, int> longestrun(const std::vector<int> &counts, int side)
{
    int best = 0, bestlength = 0;
    int start = -1, last = -1;
    for (int k = 0; k < int(counts.size()); ++k) {
        if (2 * counts[k] <= side)
            continue;
        if (start < 0 || k - last > AxisGap + 1)
            start = k;
        last = k;
        if (last - start + 1 > bestlength) {
            best = start;
            bestlength = last - start + 1;
        }
    }
    return {best, bestlength};
}

// The frame's rows and columns are the longest runs of those mostly of its
// background; a line of that colour along the picture's edge or a label's
// box elsewhere does not widen it.
QRect frameOf(const QImage &image, QRgb background)
{
    std::vector<int> inrow(image.height()), incolumn(image.width());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == background) {
                ++inrow[y];
                ++incolumn[x];
            }
    const auto [top, height] = longestrun(inrow, image.width());
    const auto [left, width] = longestrun(incolumn, image.height());
    return QRect(left, top, width, height);
}

// A blank picture holds one colour, or specks of others.
bool drawn(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    int most = 0, inked = 0;
    for (const auto &[colour, n] : counts)
        most = std::max(most, n);
    for (const auto &[colour, n] : counts)
        if (n != most)
            inked += n;
    if (inked >= MinimumPixels)
        return true;
    std::fprintf(stderr, "the picture is blank: %d pixels besides its background\n", inked);
    return false;
}

// The columns that hold the colour stand within the middle four fifths of
// the width: marks scaled onto the picture's side are not inside.
bool inside(const QImage &image, QRgb colour)
{
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == colour) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    if (last < 0) {
        std::fprintf(stderr, "no pixel of colour %06x\n", colour);
        return false;
    }
    const int margin = image.width() / 10;
    if (first >= margin && last < image.width() - margin)
        return true;
    std::fprintf(stderr, "colour %06x from column %d to %d of %d: too near a side\n", colour, first, last,
                 image.width());
    return false;
}

// How high the colour reaches inside the frame, in percent of its height
// above the bottom; a curve's highest point tells its largest ordinate.
bool reaches(const QImage &image, const QRect &frame, QRgb colour, int percent)
{
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == colour) {
                const int height = 100 * (frame.bottom() - y) / std::max(1, frame.height());
                if (height >= percent)
                    return true;
                std::fprintf(stderr, "colour %06x reaches %d%% of the frame's height, not %d%%\n", colour, height,
                             percent);
                return false;
            }
    std::fprintf(stderr, "no pixel of colour %06x inside the frame\n", colour);
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: plotrun_pixels PICTURE FRAME COLOUR...\n");
        return 2;
    }
    const QImage image = picture(argv[1]);
    if (image.isNull())
        return 2;
    if (argc == 3 && std::strcmp(argv[2], "drawn") == 0)
        return drawn(image) ? 0 : 1;
    if (argc == 4 && std::strcmp(argv[2], "inside") == 0)
        return inside(image, colourOf(argv[3])) ? 0 : 1;
    const QRect frame = QLatin1String(argv[2]) == QLatin1String("whole")
                            ? image.rect().adjusted(-1, -1, 1, 1)
                            : frameOf(image, colourOf(argv[2]));
    if (frame.width() < 3 || frame.height() < 3) {
        std::fprintf(stderr, "no frame of colour %s\n", argv[2]);
        return 1;
    }
    if (argc == 6 && std::strcmp(argv[3], "reaches") == 0)
        return reaches(image, frame, colourOf(argv[4]), std::atoi(argv[5])) ? 0 : 1;
    std::map<QRgb, int> counts;
    for (int y = frame.top() + 1; y < frame.bottom(); ++y)
        for (int x = frame.left() + 1; x < frame.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    int status = 0;
    for (int k = 3; k < argc; ++k) {
        const int found = counts[colourOf(argv[k])];
        if (found < MinimumPixels) {
            std::fprintf(stderr, "colour %s on %d pixels inside the frame\n", argv[k], found);
            status = 1;
        }
    }
    if (status != 0) {
        std::fprintf(stderr, "colours inside the frame %d,%d-%d,%d:", frame.left(), frame.top(),
                     frame.right(), frame.bottom());
        for (const auto &[colour, n] : counts)
            if (n >= MinimumPixels)
                std::fprintf(stderr, " %06x:%d", colour, n);
        std::fprintf(stderr, "\n");
    }
    return status;
}
