// Compares two saved pictures of one image drawn two ways: each pixel of the
// first must have its colour in the second within a few pixels of the same
// place (the two ways may round the edges of the set's bands differently).
//
//   fractalrun_sameimage FIRST SECOND   exit 0 when at most 2% of the first's
//                                       pixels find no match
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// How far a pixel's match may stand, and how many may find none.
constexpr int Reach = 3;
constexpr double AllowedShare = 0.02;

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <= 12;
}

bool matched(const QImage &second, int x, int y, QRgb colour)
{
    for (int dy = -Reach; dy <= Reach; ++dy)
        for (int dx = -Reach; dx <= Reach; ++dx) {
            const int u = x + dx, v = y + dy;
            if (u >= 0 && v >= 0 && u < second.width() && v < second.height() && near(second.pixel(u, v), colour))
                return true;
        }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fractalrun_sameimage FIRST SECOND\n");
        return 2;
    }
    const QImage first(QString::fromLocal8Bit(argv[1])), second(QString::fromLocal8Bit(argv[2]));
    if (first.isNull() || second.isNull()) {
        std::fprintf(stderr, "a picture cannot be read\n");
        return 2;
    }
    if (first.size() != second.size()) {
        std::fprintf(stderr, "the pictures differ in size: %dx%d and %dx%d\n", first.width(), first.height(),
                     second.width(), second.height());
        return 1;
    }
    long unmatched = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            unmatched += !matched(second, x, y, first.pixel(x, y));
    const double share = double(unmatched) / (double(first.width()) * first.height());
    std::printf("%.2f%% of the pixels find no match\n", 100 * share);
    return share <= AllowedShare ? 0 : 1;
}
