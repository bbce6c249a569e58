// Checks the text printed on one picture of a form, from a script's
// `painted` file of it: every text inside the picture and clear of the
// others and, given the same picture at the same moment on the screen the
// forms were made for, a line as high a share of the picture's height as
// it is there, so that the text grows with its picture on a larger screen.
//
//   dbimport_textfits PAINTED [DESIGN]   exit 0 when it fits, 1 with the
//                                        fault on standard error
#include "readable.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

// A line drawn at least this share of its design share of the picture's
// height still reads in proportion: the fonts' pixel sizes round.
constexpr double LeastShare = 0.85;

struct Picture {
    QSizeF size;
    std::vector<gallery::Painted> pieces;
};

bool load(const char *path, Picture &picture)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    picture.pieces = gallery::paintedpieces(QString::fromUtf8(file.readAll()), &picture.size);
    return !picture.size.isEmpty();
}

// The height of the tallest text over the picture's height (0 when nothing
// was printed).
double lineshare(const Picture &picture)
{
    double tallest = 0;
    for (const gallery::Painted &piece : picture.pieces)
        if (!piece.text.isEmpty())
            tallest = std::max(tallest, piece.box.height());
    return tallest / picture.size.height();
}

int fail(const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3)
        return fail(QStringLiteral("usage: dbimport_textfits PAINTED [DESIGN]"));
    Picture picture;
    if (!load(argv[1], picture))
        return fail(QStringLiteral("%1 is no painted record").arg(QString::fromLocal8Bit(argv[1])));
    if (const auto fault = gallery::readabilityfault(picture.pieces, picture.size, {}))
        return fail(*fault);
    if (argc < 3)
        return 0;
    Picture design;
    if (!load(argv[2], design))
        return fail(QStringLiteral("%1 is no painted record").arg(QString::fromLocal8Bit(argv[2])));
    const double share = lineshare(picture), designed = lineshare(design);
    if (share < LeastShare * designed)
        return fail(QStringLiteral("a line takes %1 of the picture's height (%2 pixels high), %3 on the design "
                                   "screen: the text did not grow with its picture")
                        .arg(share, 0, 'f', 3)
                        .arg(picture.size.height())
                        .arg(designed, 0, 'f', 3));
    return 0;
}
