// Checks a saved picture of the prompt window for the lines of its pane:
// the pane is the white box at the top whose column near the right edge,
// past the end of the texts, is white; each
// line of text in it is a run of rows holding dark pixels. The pane must show
// LINES lines, each whole: none as short as a line cut by the pane's edge,
// none touching its last row.
//
//   statlookup_panelines PICTURE LINES   exit 0 when the pane shows them all
#include "tests/common/picturecheck.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool iswhite(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

bool isdark(QRgb pixel)
{
    return qGray(pixel) < 110;
}

struct Run {
    int first = 0;
    int last = -1;
    int length() const { return last - first + 1; }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: statlookup_panelines PICTURE LINES\n");
        return 2;
    }
    const QImage image = picturecheck::picture(argv[1]);
    if (image.isNull())
        return 2;
    const int wanted = std::atoi(argv[2]);
    const int middle = image.width() * 95 / 100;
    // The pane: the first run of white rows at that column.
    Run pane;
    int y = 0;
    while (y < image.height() && !iswhite(image.pixel(middle, y)))
        ++y;
    pane.first = y;
    while (y < image.height() && iswhite(image.pixel(middle, y)))
        ++y;
    pane.last = y - 1;
    // Its width: the white run of the row under its top, around the column.
    int left = middle, right = middle;
    const int row = pane.first + 1;
    while (left > 0 && iswhite(image.pixel(left - 1, row)))
        --left;
    while (right + 1 < image.width() && iswhite(image.pixel(right + 1, row)))
        ++right;
    std::vector<Run> lines;
    for (int r = pane.first; r <= pane.last; ++r) {
        bool dark = false;
        for (int x = left; x <= right && !dark; ++x)
            dark = isdark(image.pixel(x, r));
        if (!dark)
            continue;
        if (!lines.empty() && lines.back().last == r - 1)
            lines.back().last = r;
        else
            lines.push_back({r, r});
    }
    if (int(lines.size()) != wanted) {
        std::fprintf(stderr, "%d lines in the pane (rows %d to %d), not %d\n", int(lines.size()), pane.first,
                     pane.last, wanted);
        return 1;
    }
    const int tallest = std::max_element(lines.begin(), lines.end(), [](const Run &a, const Run &b) {
                            return a.length() < b.length();
                        })->length();
    for (const Run &line : lines) {
        if (line.length() * 10 < tallest * 7 || line.last >= pane.last - 1) {
            std::fprintf(stderr, "a line of rows %d to %d is cut by the pane's edge at row %d\n", line.first,
                         line.last, pane.last);
            return 1;
        }
    }
    return 0;
}
