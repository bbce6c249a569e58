// Checks a saved picture of the trend plot for the two legends on one row:
// the first (red) must end before the column where the second (black)
// starts, on the row of text that starts at the given top. TOP and COLUMN
// are in the surface's scale, which LEFT, UP, WIDTH and HEIGHT give (as the
// driver's textat saves it); the picture covers that scale.
//
//   seasonal_legendgap PICTURE TOP COLUMN LEFT UP WIDTH HEIGHT
//       exit 0 when the red text of the row ends left of COLUMN and black
//       text starts at COLUMN or after
#include "tests/common/picturecheck.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A line of the legends' font is about this many pixels tall.
constexpr int RowHeight = 12;

bool isred(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool isblack(QRgb pixel)
{
    return qRed(pixel) < 70 && qGreen(pixel) < 70 && qBlue(pixel) < 70;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: seasonal_legendgap PICTURE TOP COLUMN LEFT UP WIDTH HEIGHT\n");
        return 2;
    }
    const QImage image = picturecheck::picture(argv[1]);
    if (image.isNull())
        return 2;
    const double left = std::atof(argv[4]), up = std::atof(argv[5]);
    const double width = std::atof(argv[6]), height = std::atof(argv[7]);
    const int top = int((std::atof(argv[2]) - up) * image.height() / height);
    const int column = int((std::atof(argv[3]) - left) * image.width() / width);
    int lastred = -1;
    int firstblack = image.width();
    for (int y = std::max(0, top); y < std::min(image.height(), top + RowHeight); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (isred(pixel) && x < column + 2 * RowHeight)
                lastred = std::max(lastred, x);
            if (isblack(pixel) && x >= column - 2 * RowHeight)
                firstblack = std::min(firstblack, x);
        }
    }
    if (lastred < 0 || firstblack >= image.width()) {
        std::fprintf(stderr, "no red or no black text on the row at %d\n", top);
        return 1;
    }
    if (lastred >= column || firstblack < column) {
        std::fprintf(stderr, "the red text ends at %d, the black one starts at %d, its column %d\n", lastred,
                     firstblack, column);
        return 1;
    }
    return 0;
}
