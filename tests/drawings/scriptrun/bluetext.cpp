// Checks a saved picture of the text console for text printed in blue (the
// colour of a check line whose length matched): enough pixels whose blue
// clearly dominates, anti-aliased edges included.
//
//   bellowsrun_bluetext PICTURE        exit 0 when blue text is there
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

// Fewer than this many pixels would be a stray mark, not a line of text.
constexpr int MinimumPixels = 40;

bool isblue(QRgb pixel)
{
    return qBlue(pixel) > 150 && qRed(pixel) < 90 && qGreen(pixel) < 90;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bellowsrun_bluetext PICTURE\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isblue(image.pixel(x, y)) ? 1 : 0;
    if (count < MinimumPixels) {
        std::fprintf(stderr, "%d blue pixels in %s\n", count, argv[1]);
        return 1;
    }
    return 0;
}
