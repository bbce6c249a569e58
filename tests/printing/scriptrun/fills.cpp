// Checks the filled areas of a surface plot on a rendered page: the plot
// frame is found from the black axes (the y axis is the column with the
// most black pixels, its black extent the frame's height; the frame reaches
// right to the last black pixel between those rows, the x axis' end), and
// every colour given must cover at least a fiftieth of the frame (a filled
// area, not a line), lie inside the frame but for a few pixels (the curves'
// names below it are in their colours), and together they must span most of
// the frame's width. Colours are given as RRGGBB.
//
//   printrun_fills PICTURE COLOUR...   exit 0 when the areas are right
#include "tests/common/picturecheck.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using picturecheck::colourOf;
using picturecheck::picture;

constexpr QRgb Black = 0x000000;
// Edges and antialiasing may reach a pixel or two past the axes.
constexpr int Slack = 2;

QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// The index with the largest count.
int busiest(const std::vector<int> &counts)
{
    return int(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

QRect frameOf(const QImage &image)
{
    std::vector<int> incolumn(image.width());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) == Black)
                ++incolumn[x];
    const int axisx = busiest(incolumn);
    int top = image.height(), bottom = -1, right = -1;
    for (int y = 0; y < image.height(); ++y)
        if (at(image, axisx, y) == Black) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    for (int y = top; y <= bottom; ++y)
        for (int x = axisx; x < image.width(); ++x)
            if (at(image, x, y) == Black)
                right = std::max(right, x);
    return QRect(QPoint(axisx, top), QPoint(right, bottom));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: printrun_fills PICTURE COLOUR...\n");
        return 2;
    }
    const QImage image = picture(argv[1]);
    if (image.isNull())
        return 2;
    const QRect frame = frameOf(image);
    if (frame.width() < 10 || frame.height() < 10) {
        std::fprintf(stderr, "no axes found\n");
        return 1;
    }
    const QRect allowed = frame.adjusted(-Slack, -Slack, Slack, Slack);
    const long area = long(frame.width()) * frame.height();
    int status = 0;
    QRect all;
    for (int k = 2; k < argc; ++k) {
        const QRgb colour = colourOf(argv[k]);
        long inside = 0, outside = 0;
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (at(image, x, y) != colour)
                    continue;
                if (allowed.contains(x, y)) {
                    ++inside;
                    box |= QRect(x, y, 1, 1);
                } else {
                    ++outside;
                }
            }
        all |= box;
        if (inside * 50 < area) {
            std::fprintf(stderr, "colour %s on %ld pixels: no filled area in the frame %d,%d-%d,%d\n", argv[k], inside,
                         frame.left(), frame.top(), frame.right(), frame.bottom());
            status = 1;
        } else if (outside * 50 > inside) {
            std::fprintf(stderr, "colour %s on %ld pixels outside the frame %d,%d-%d,%d, %ld inside\n", argv[k],
                         outside, frame.left(), frame.top(), frame.right(), frame.bottom(), inside);
            status = 1;
        }
    }
    if (status == 0 && all.width() * 10 < frame.width() * 9) {
        std::fprintf(stderr, "the filled areas span %d of the frame's %d pixels across\n", all.width(), frame.width());
        status = 1;
    }
    return status;
}
