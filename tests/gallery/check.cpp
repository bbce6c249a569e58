// Checks a picture of a plot as a person looks at it, from its pixels and
// from the places of the texts printed on it:
//   - the frame: the box of the plot area's colour (screen) or of the lines
//     drawn around the plot (paper) covers a good part of the picture;
//   - both axes: a long horizontal and a long vertical line;
//   - the graduation labels: each numeric label beside its axis stands at a
//     tick, clear of the x axis line, and the labels read a linear scale
//     through the ticks' places, which at the x axis reads the expected
//     value;
//   - the title and the information line: printed, and ink where they are.
//
//   gallery_check PICTURE TEXTS [key=value...]
//     TEXTS        the places of the screen's texts (a script's `textat`
//                  file, whose first line gives the surface's scale), or
//                  with dpi=R the words of a page as `pdftotext -bbox`
//                  writes them, the page rendered at R dots per inch
//     frame=RRGGBB the plot area's colour on the screen; without it the
//                  frame is the box of the long lines
//     title=TEXT   a printed line holding TEXT, with ink, above the frame
//                  (several allowed)
//     info=TEXT    the same for a piece of the information line
//     ylabels=N    at least N numeric y labels, each at a tick
//     xlabels=N    at least N texts below the x axis (graduations, dates,
//                  names)
//     yzero=V      the value the y labels' scale reads at the x axis; the
//                  labels below the axis are magnitudes of negative values
//     noaxes=1     a polar plot: no axes, the labels are not checked
//     ylog=1       a logarithmic y axis: the labels' logarithms make the scale
//     noframe=1    a picture that fills the window (a fractal image): no
//                  frame, no axes
//     inkedxlabels=N at least N numeric x labels showing black ink: not
//                  covered by the filled areas of a surface plot
//     coveredticks=1 the y ticks may be covered by filled areas: the y
//                  labels are not matched to ticks
//     ringlabels=N at least N numeric labels showing their red ink (the
//                  ring labels of a polar plot, not covered by its fill)
//     classnames=N at least N class names of a polar plot ("150-155")
//                  showing ink, none printed over a ring value
//     ringsinside=1 a polar plot's green rings off the grey bands around
//                  the plot area
//     zoomrange=1  a mouse zoom's plot: the information line's x range
//                  starts at the zoom's origin (del)
//     readout=1    the cursor's read-out ("x= ... y= ...") printed in
//                  black inside the yellow read-out box
//     clearaxis=RRGGBB with painted=FILE: the x axis is the longest line
//                  of this colour across the picture, and it runs through
//                  no painted text (a title printed just above it)
//     axiscolour=RRGGBB the axes are lines of this colour drawn over an
//                  image that fills the picture (a fractal image): each
//                  must run across a third of the picture at least
//     symmetry=mirror|point the image is mirrored about the x axis (a
//                  Mandelbrot image) or symmetric about the axes' crossing
//                  (a Julia image): the frame stands where the image has
//                  its zero, most pixels match their mirror
//     noaxisline=RRGGBB no line of this colour across a third of the
//                  picture: a zoomed image that does not hold x = 0 or
//                  y = 0 has no axis line there
//     hatched=1    the filled areas show: a good share of the plot area's
//                  box is not of its colour
//     insidering=1 a polar plot's curves stay inside its outer ring: no
//                  pixel of a curve's colour farther from the centre than
//                  the green outer ring
//     painted=FILE the record of what was painted on the picture (a
//                  script's `painted` file): every text at least 7 pixels
//                  high, inside the picture, over no other text and under
//                  no area filled after it; on paper (dpi=R) the same of
//                  the page's words, at least 6 points high
//     readable=size of the readability checks only the texts' heights
//     once=1       with painted=FILE: no text painted again in its own
//                  place, a page drawn once (a picture that draws its page
//                  twice prints every line over itself, and two times in
//                  its footer when a minute passes between the two)
//     ynames=N     at least N names of a named y axis beside it, each
//                  centred on a tick
//     ribbons=1    a 3-D plot: its axes are ribbons of lines as long as
//                  them; the x axis is the dark one the x labels stand by
//     marks=RRGGBB:N at least N points of this colour drawn as dots that
//                  stand apart (groups of its pixels smaller than a line),
//                  and fewer groups of one or two pixels than dots, texts
//                  aside (several allowed)
// Unless noframe=1, nothing is cut by the picture's edges: on paper no
// ink touches the page's top, left or right edge; on the screen no text
// runs past the picture's right edge.
// Exits 0 when every check passes; otherwise names the first that fails and
// what was found.
#include "readable.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Text {
    QString text;
    double x = 0, y = 0;  // top left, in pixels
    double width = 0, height = 0;
};

struct Options {
    std::optional<QRgb> frame;
    QStringList titles, infos;
    int ylabels = 0, xlabels = 0;
    std::optional<double> yzero;
    double dpi = 0;
    bool noaxes = false;
    bool noframe = false;
    bool ylog = false;
    int ringlabels = 0;
    int classnames = 0;
    bool zoomrange = false;
    bool ringsinside = false;
    int inkedxlabels = 0;
    bool coveredticks = false;
    std::optional<QRgb> axiscolour;
    std::optional<QRgb> clearaxis;
    QString symmetry;
    bool readout = false;
    QString painted;
    bool sizeonly = false;
    bool once = false;
    std::optional<QRgb> noaxisline;
    bool hatched = false;
    bool insidering = false;
    std::vector<std::pair<QRgb, int>> marks;
    bool ribbons = false;
    int ynames = 0;
};

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "%s\n", why.toUtf8().constData());
    std::exit(1);
}

QRgb rgb(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// The colour most pixels have.
QRgb backgroundOf(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            ++counts[rgb(image, x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

// Ink: a pixel far enough from both the background and the plot area's
// colour (pale fills and bands are no ink).
struct Ink {
    QRgb background;
    std::optional<QRgb> area;
    std::optional<QRgb> band;
    bool at(const QImage &image, int x, int y) const
    {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
            return false;
        const QRgb c = rgb(image, x, y);
        auto far = [c](QRgb other) {
            return std::abs(qRed(c) - qRed(other)) + std::abs(qGreen(c) - qGreen(other))
                       + std::abs(qBlue(c) - qBlue(other))
                   > 120;
        };
        return far(background) && (!area || far(*area)) && (!band || far(*band));
    }
};

// --- the texts ----------------------------------------------------------------

QString unescape(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// The words of pdftotext -bbox, in pixels of a page rendered at dpi.
std::vector<Text> pagewords(const QString &content, double dpi)
{
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    const double k = dpi / 72;
    std::vector<Text> words;
    for (auto m = word.globalMatch(content); m.hasNext();) {
        const auto w = m.next();
        const double x1 = w.captured(1).toDouble() * k, y1 = w.captured(2).toDouble() * k;
        const double x2 = w.captured(3).toDouble() * k, y2 = w.captured(4).toDouble() * k;
        words.push_back({unescape(w.captured(5)), x1, y1, x2 - x1, y2 - y1});
    }
    return words;
}

// The places of a `textat` file, in pixels; a text's size is estimated from
// the common 8-point font (7 pixels a character, 13 high).
std::vector<Text> screenplaces(const QString &content)
{
    const QStringList lines = content.split(u'\n');
    static const QRegularExpression header(
        QStringLiteral(R"(^# scale ([-0-9.e+]+) ([-0-9.e+]+) ([-0-9.e+]+) ([-0-9.e+]+) pixels (\d+) (\d+))"));
    const auto h = header.match(lines.value(0));
    if (!h.hasMatch())
        fail(QStringLiteral("the texts' file has no scale line"));
    const double left = h.captured(1).toDouble(), top = h.captured(2).toDouble();
    const double kx = h.captured(5).toDouble() / h.captured(3).toDouble();
    const double ky = h.captured(6).toDouble() / h.captured(4).toDouble();
    static const QRegularExpression place(QStringLiteral(R"(^([-0-9.e+]+) ([-0-9.e+]+) (.*)$)"));
    std::vector<Text> texts;
    for (const QString &line : lines.mid(1)) {
        const auto p = place.match(line);
        if (!p.hasMatch())
            continue;
        const QString text = p.captured(3).trimmed();
        if (text.isEmpty())
            continue;
        // Leading blanks of a padded field move the text right.
        const qsizetype pad = p.captured(3).indexOf(text);
        texts.push_back({text, (p.captured(1).toDouble() - left) * kx + 7 * double(pad),
                         (p.captured(2).toDouble() - top) * ky, 7.0 * double(text.size()), 13});
    }
    return texts;
}

// Words of one printed line joined, so that a title of several words reads
// as one text; a text printed in one piece stays as it is.
std::vector<Text> lines(const std::vector<Text> &texts)
{
    std::vector<Text> sorted = texts;
    std::sort(sorted.begin(), sorted.end(), [](const Text &a, const Text &b) {
        return std::fabs(a.y - b.y) > 3 ? a.y < b.y : a.x < b.x;
    });
    std::vector<Text> joined;
    for (const Text &t : sorted) {
        if (!joined.empty() && std::fabs(joined.back().y - t.y) <= 3
            && t.x - (joined.back().x + joined.back().width) < 3 * t.height) {
            Text &last = joined.back();
            last.text += u' ' + t.text;
            last.width = t.x + t.width - last.x;
            continue;
        }
        joined.push_back(t);
    }
    return joined;
}

int inkin(const QImage &image, const Ink &ink, const Text &t)
{
    int count = 0;
    for (int y = int(t.y); y < int(t.y + t.height); ++y)
        for (int x = int(t.x); x < int(t.x + t.width); ++x)
            count += ink.at(image, x, y);
    return count;
}

// The printed line holding piece, with ink where it is printed; a line that
// must stay out of the plot's box (the title above it) is given that box.
void expectline(const QImage &image, const Ink &ink, const std::vector<Text> &printed, const QString &what,
                const QString &piece, const QRect &outside = QRect())
{
    for (const Text &t : printed) {
        if (t.text.contains(piece)) {
            if (inkin(image, ink, t) < 3 * int(piece.size()))
                fail(QStringLiteral("the %1 \"%2\" is printed at %3,%4 but the picture shows no ink there")
                         .arg(what, t.text)
                         .arg(t.x)
                         .arg(t.y));
            if (outside.contains(int(t.x + t.width / 2), int(t.y + t.height / 2)))
                fail(QStringLiteral("the %1 \"%2\" at %3,%4 stands inside the plot's box (%5 x %6 at %7,%8)")
                         .arg(what, t.text)
                         .arg(t.x)
                         .arg(t.y)
                         .arg(outside.width())
                         .arg(outside.height())
                         .arg(outside.left())
                         .arg(outside.top()));
            return;
        }
    }
    QString all;
    for (const Text &t : printed)
        all += QStringLiteral("\n  %1,%2 %3").arg(t.x).arg(t.y).arg(t.text);
    fail(QStringLiteral("no %1 holding \"%2\" among the printed texts:%3").arg(what, piece, all));
}

// --- the lines ----------------------------------------------------------------

struct Run {
    int at = 0;      // the row (horizontal) or column (vertical)
    int from = 0;    // first pixel along it
    int length = 0;  // longest run of ink, gaps of 2 pixels bridged
};

// The longest run of ink along a row (or column) between from and to.
Run longest(const QImage &image, const Ink &ink, bool horizontal, int at, int from, int to)
{
    Run best{at, 0, 0};
    int start = -1, last = -10;
    for (int k = from; k < to; ++k) {
        const bool on = horizontal ? ink.at(image, k, at) : ink.at(image, at, k);
        if (!on)
            continue;
        if (k - last > 3)
            start = k;
        last = k;
        if (last - start + 1 > best.length)
            best = {at, start, last - start + 1};
    }
    return best;
}

// The longest runs of every row (column) within the box.
std::vector<Run> runs(const QImage &image, const Ink &ink, bool horizontal, const QRect &box)
{
    std::vector<Run> all;
    if (horizontal) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            all.push_back(longest(image, ink, true, y, box.left(), box.right() + 1));
    } else {
        for (int x = box.left(); x <= box.right(); ++x)
            all.push_back(longest(image, ink, false, x, box.top(), box.bottom() + 1));
    }
    return all;
}

// The frame: the box of the plot area's colour, or of the long lines.
QRect frameOf(const QImage &image, const Ink &ink, const Options &o)
{
    if (o.frame) {
        std::vector<int> inrow(image.height()), incolumn(image.width());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (rgb(image, x, y) == *o.frame) {
                    ++inrow[y];
                    ++incolumn[x];
                }
        // The longest run of rows (columns) with a good share of the area's
        // colour (filled areas may cover the most of it), gaps of an axis'
        // width bridged: a line of that colour along the picture's edge does
        // not widen it.
        auto longestrun = [](const std::vector<int> &counts, int side) {
            int best = 0, bestlength = 0, start = -1, last = -10;
            for (int k = 0; k < int(counts.size()); ++k) {
                if (25 * counts[k] <= side)
                    continue;
                if (k - last > 5)
                    start = k;
                last = k;
                if (last - start + 1 > bestlength) {
                    best = start;
                    bestlength = last - start + 1;
                }
            }
            return std::pair{best, bestlength};
        };
        const auto [top, height] = longestrun(inrow, image.width());
        const auto [left, width] = longestrun(incolumn, image.height());
        return QRect(left, top, width, height);
    }
    // On paper the frame is the box the axes span: the longest horizontal
    // and vertical lines.
    Run across, down;
    for (const Run &r : runs(image, ink, true, image.rect()))
        if (r.length > across.length)
            across = r;
    for (const Run &r : runs(image, ink, false, image.rect()))
        if (r.length > down.length)
            down = r;
    if (across.length == 0 || down.length == 0)
        return QRect();
    const QRect horizontal(across.from, across.at, across.length, 1);
    const QRect vertical(down.at, down.from, 1, down.length);
    return horizontal.united(vertical);
}

bool isnumber(const QString &text, double *value)
{
    QString t = text;
    t.replace(u',', u'.');
    bool ok = false;
    *value = t.toDouble(&ok);
    return ok;
}

// The rows of ticks on one side of the y axis at column x (side -1 left,
// 1 right): ink just beside the axis.
std::vector<int> tickrows(const QImage &image, const Ink &ink, int x, int side, int top, int bottom)
{
    std::vector<int> rows;
    for (int y = top; y <= bottom; ++y) {
        if (!(ink.at(image, x + 3 * side, y) && ink.at(image, x + 4 * side, y)))
            continue;
        if (!rows.empty() && y - rows.back() <= 1) {
            rows.back() = y;  // a thick tick counts once, at its lower row
            continue;
        }
        rows.push_back(y);
    }
    return rows;
}

// The tick row nearest to row middle, or -1 without ticks.
int nearestrow(const std::vector<int> &ticks, double middle)
{
    int nearest = -1;
    for (int row : ticks)
        if (nearest < 0 || std::fabs(row - middle) < std::fabs(nearest - middle))
            nearest = row;
    return nearest;
}

void checklabels(const QImage &image, const Ink &ink, const std::vector<Text> &texts, const Options &o,
                 const Run &xaxis, const Run &yaxis)
{
    const int top = std::max(0, yaxis.from - 4), bottom = std::min(image.height() - 1, yaxis.from + yaxis.length + 4);
    // The ticks stand on one side of the axis, the curves start on the
    // other (a 3-D plot's ribbon carries its ticks on the right): the side
    // whose ticks meet the most labels, so that a curve's ink beside the axis
    // does not pass for a tick.
    auto met = [&](const std::vector<int> &rows) {
        int count = 0;
        for (const Text &t : texts) {
            const double middle = t.y + t.height / 2;
            count += std::any_of(rows.begin(), rows.end(), [&](int row) { return std::fabs(row - middle) <= t.height; });
        }
        return count;
    };
    const std::vector<int> left = tickrows(image, ink, yaxis.at, -1, top, bottom);
    const std::vector<int> right = tickrows(image, ink, yaxis.at, 1, top, bottom);
    const std::vector<int> &ticks = met(right) > met(left) ? right : left;
    struct Pair {
        double value, row;
        QString text;
    };
    std::vector<Pair> pairs;
    QString seen;
    // The x axis runs along an end of the y axis when it is within a few
    // pixels of it; a 3-D plot's y axis runs on across the x axis' ribbon,
    // which stands out past the axis by its depth.
    const int endreach = o.ribbons ? 24 : 12;
    const bool axistop = xaxis.at <= yaxis.from + endreach;
    const bool axisfoot = xaxis.at >= yaxis.from + yaxis.length - endreach;
    // The y labels stand on one side of the y axis: the side most numeric
    // texts beside it are on (the right of an axis inside the plot or at
    // its right end).
    const auto leftof = [&](const Text &t) { return t.x + t.width <= yaxis.at + 12 && yaxis.at - t.x <= 160; };
    const auto rightof = [&](const Text &t) { return t.x >= yaxis.at - 12 && t.x - yaxis.at <= 160; };
    int lefts = 0, rights = 0;
    for (const Text &t : texts) {
        double value = 0;
        const double middle = t.y + t.height / 2;
        if (!isnumber(t.text, &value) || middle < yaxis.from || middle > yaxis.from + yaxis.length)
            continue;
        lefts += leftof(t);
        rights += rightof(t);
    }
    const bool labelsright = rights > lefts;
    // A y axis in the right half of the picture (the x values below 0) has
    // the plot on its left.
    const bool axisright = 2 * yaxis.at > image.width();
    for (const Text &t : texts) {
        double value = 0;
        // A y label: numeric, beside the y axis on the labels' side, on its
        // height.
        if (!isnumber(t.text, &value) || !(labelsright ? rightof(t) : leftof(t)))
            continue;
        // The x axis line, which may run from the picture's edge under the
        // labels, passes through none of them.
        // (On the screen a text's width is an estimate: the line must run
        // under the most of it.)
        const double along = std::min(t.x + t.width, double(xaxis.from + xaxis.length)) - std::max(t.x, double(xaxis.from));
        const bool under = 2 * along > t.width;
        if (under && t.y < xaxis.at && xaxis.at < t.y + t.height)
            fail(QStringLiteral("the x axis line (row %1, from column %2) runs through the y label \"%3\" at %4,%5")
                     .arg(xaxis.at)
                     .arg(xaxis.from)
                     .arg(t.text)
                     .arg(t.x)
                     .arg(t.y));
        const double middle = t.y + t.height / 2;
        // On paper the y axis is one black line, which reaches every label
        // beside it: one below its foot, away from the x axis' labels, hangs
        // in the air (on the screen, and above the curves' starts on paper,
        // curves drawn over the axis break its run).
        const bool pastends = middle < top - t.height || middle > bottom + t.height;
        // (a number of a longer line, the footer's date, is no label).
        const auto alone = [&] {
            const std::vector<Text> joined = lines(texts);
            return std::any_of(joined.begin(), joined.end(), [&](const Text &l) {
                return l.text == t.text && l.x == t.x && l.y == t.y;
            });
        };
        const bool below = middle > bottom + t.height;
        if (o.dpi > 0 && below && std::fabs(t.y - xaxis.at) > 40 && alone())
            fail(QStringLiteral("the y label \"%1\" (centred at row %2) stands below the y axis' foot (rows %3 to %4)")
                     .arg(t.text)
                     .arg(middle)
                     .arg(yaxis.from)
                     .arg(yaxis.from + yaxis.length - 1));
        if (pastends)
            continue;
        // With the x axis along the top of the y axis (y below 0) the texts
        // above it are x labels.
        if (axistop && middle < xaxis.at - 2)
            continue;
        // With the x axis at the foot of the y axis the texts printed under
        // it are x labels.
        if (axisfoot && t.y > xaxis.at - 2)
            continue;
        const int nearest = nearestrow(ticks, middle);
        seen += QStringLiteral("\n  \"%1\" centred at row %2, nearest tick row %3").arg(t.text).arg(middle).arg(nearest);
        if (o.coveredticks)
            continue;
        // On the screen a label stands centred on its tick, within a few
        // pixels (the texts' heights there are estimates); on paper within
        // its height.
        const double atTick = o.dpi > 0 ? t.height : 7;
        if (nearest < 0 || std::fabs(nearest - middle) > atTick)
            fail(QStringLiteral("the y label \"%1\" (centred at row %2) stands at no tick; ticks at rows %3")
                     .arg(t.text)
                     .arg(middle)
                     .arg([&] {
                         QStringList r;
                         for (int row : ticks)
                             r << QString::number(row);
                         return r.join(u' ');
                     }()));
        // Labels show magnitudes: with the x axis on the zero line, those
        // below it stand for negative values.
        if (o.yzero && nearest > xaxis.at)
            value = -std::fabs(value);
        if (o.ylog) {
            // Every row of a logarithmic axis stands for a positive value,
            // its base line too.
            if (value <= 0)
                fail(QStringLiteral("the y label \"%1\" of a logarithmic axis is not positive%2").arg(t.text, seen));
            value = std::log10(value);
        }
        pairs.push_back({value, double(nearest), t.text});
    }
    if (int(pairs.size()) < o.ylabels)
        fail(QStringLiteral("%1 y labels at ticks, %2 expected:%3").arg(pairs.size()).arg(o.ylabels).arg(seen));
    if (pairs.size() >= 3) {
        // The scale: value = a + b row, by least squares.
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const Pair &p : pairs) {
            sx += p.row;
            sy += p.value;
            sxx += p.row * p.row;
            sxy += p.row * p.value;
        }
        const double n = double(pairs.size());
        const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        const double a = (sy - b * sx) / n;
        std::vector<double> values;
        for (const Pair &p : pairs)
            values.push_back(p.value);
        std::sort(values.begin(), values.end());
        double step = 0;
        for (size_t k = 1; k < values.size(); ++k)
            if (values[k] > values[k - 1] && (step == 0 || values[k] - values[k - 1] < step))
                step = values[k] - values[k - 1];
        for (const Pair &p : pairs)
            if (std::fabs(a + b * p.row - p.value) > 0.45 * step)
                fail(QStringLiteral("the y label \"%1\" at row %2 is off the scale the labels make (%3 there)%4")
                         .arg(p.text)
                         .arg(p.row)
                         .arg(a + b * p.row)
                         .arg(seen));
        if (o.yzero && std::fabs(a + b * xaxis.at - *o.yzero) > 0.3 * step)
            fail(QStringLiteral("the y labels read %1 at the x axis (row %2), not %3%4")
                     .arg(a + b * xaxis.at)
                     .arg(xaxis.at)
                     .arg(*o.yzero)
                     .arg(seen));
    }
    // The x labels stand on the plot's side of the y axis.
    const auto plotside = [&](const Text &t) {
        return axisright ? t.x + t.width <= yaxis.at + 60 : t.x >= yaxis.at - 60;
    };
    // They are printed below the x axis, or above it on paper when it runs
    // along the top (y below 0).
    const auto nearaxis = [&](const Text &t) {
        const bool under = t.y > xaxis.at - 8 && t.y < xaxis.at + 40;
        const bool over = axistop && t.y + t.height < xaxis.at + 8 && t.y > xaxis.at - 40;
        return under || over;
    };
    int below = 0;
    for (const Text &t : texts)
        if (nearaxis(t) && plotside(t) && inkin(image, ink, t) > 0)
            ++below;
    if (below < o.xlabels)
        fail(QStringLiteral("%1 texts below the x axis (row %2), %3 expected").arg(below).arg(xaxis.at).arg(o.xlabels));
    // The x labels are printed in black: one under a filled area shows none.
    int inked = 0;
    QString xseen;
    for (const Text &t : texts) {
        double value = 0;
        if (!isnumber(t.text, &value) || !nearaxis(t) || !plotside(t))
            continue;
        int black = 0;
        for (int y = int(t.y); y < int(t.y + t.height); ++y)
            for (int x = int(t.x); x < int(t.x + t.width); ++x)
                black += x >= 0 && y >= 0 && x < image.width() && y < image.height() && rgb(image, x, y) == 0;
        xseen += QStringLiteral("\n  \"%1\" at %2,%3: %4 black pixels").arg(t.text).arg(t.x).arg(t.y).arg(black);
        inked += black >= 3;
    }
    if (inked < o.inkedxlabels)
        fail(QStringLiteral("%1 x labels show their black ink, %2 expected:%3").arg(inked).arg(o.inkedxlabels).arg(xseen));
}

// The read-out: a text "x= ..." on the yellow of its box, its letters dark.
void expectreadout(const QImage &image, const std::vector<Text> &texts)
{
    QString seen;
    for (const Text &t : texts) {
        if (!t.text.startsWith(QStringLiteral("x=")))
            continue;
        int yellow = 0, dark = 0, all = 0;
        for (int y = int(t.y); y < int(t.y + t.height); ++y)
            for (int x = int(t.x); x < int(t.x + t.width); ++x) {
                if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                    continue;
                const QRgb c = rgb(image, x, y);
                ++all;
                yellow += c == 0xFFFF00;
                dark += qRed(c) + qGreen(c) + qBlue(c) < 200;
            }
        seen += QStringLiteral("\n  \"%1\" at %2,%3: %4 yellow, %5 dark of %6 pixels")
                    .arg(t.text)
                    .arg(t.x)
                    .arg(t.y)
                    .arg(yellow)
                    .arg(dark)
                    .arg(all);
        if (all > 0 && 3 * yellow > all && dark >= 10)
            return;
    }
    fail(QStringLiteral("no read-out shown in its yellow box:%1").arg(seen));
}

// --- an image under its axes ---------------------------------------------------

// The longest run of the exact colour along a row (column), gaps of 3
// pixels bridged (texts and ticks cross the axes).
Run colourrun(const QImage &image, QRgb colour, bool horizontal, int at)
{
    const int end = horizontal ? image.width() : image.height();
    Run best{at, 0, 0};
    int start = -1, last = -10;
    for (int k = 0; k < end; ++k) {
        if ((horizontal ? rgb(image, k, at) : rgb(image, at, k)) != colour)
            continue;
        if (k - last > 4)
            start = k;
        last = k;
        if (last - start + 1 > best.length)
            best = {at, start, last - start + 1};
    }
    return best;
}

std::pair<Run, Run> imageaxes(const QImage &image, QRgb colour)
{
    Run xaxis, yaxis;
    for (int y = 0; y < image.height(); ++y)
        if (const Run r = colourrun(image, colour, true, y); r.length > xaxis.length)
            xaxis = r;
    for (int x = 0; x < image.width(); ++x)
        if (const Run r = colourrun(image, colour, false, x); r.length > yaxis.length)
            yaxis = r;
    if (xaxis.length * 3 < image.width())
        fail(QStringLiteral("no x axis over the image: the longest line of its colour is %1 pixels in %2")
                 .arg(xaxis.length)
                 .arg(image.width()));
    if (yaxis.length * 3 < image.height())
        fail(QStringLiteral("no y axis over the image: the longest line of its colour is %1 pixels in %2")
                 .arg(yaxis.length)
                 .arg(image.height()));
    return {xaxis, yaxis};
}

// The x axis, the longest line of its colour across the picture, runs
// through no text's box along its length: the boxes of what was painted,
// in pixels (the texts' places of a picture whose scale changed as it was
// drawn are in more than one scale).
void expectclearaxis(const QImage &image, const QString &painted, QRgb colour)
{
    QFile file(painted);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("clearaxis needs painted=FILE: cannot read \"%1\"").arg(painted));
    QSizeF picture;
    const Run xaxis = imageaxes(image, colour).first;
    for (const gallery::Painted &piece : gallery::paintedpieces(QString::fromUtf8(file.readAll()), &picture)) {
        const QRectF &box = piece.box;
        if (piece.text.isEmpty())
            continue;
        const bool along = box.left() < xaxis.from + xaxis.length && box.right() > xaxis.from;
        if (along && box.top() + 1 < xaxis.at && xaxis.at < box.bottom() - 1)
            fail(QStringLiteral("the x axis line (row %1) runs through \"%2\" at %3,%4")
                     .arg(xaxis.at)
                     .arg(piece.text)
                     .arg(box.left())
                     .arg(box.top()));
    }
}

// The share of the pixels that match their mirror about the x axis row, or
// about the axes' crossing: an image drawn off its frame matches far fewer.
void expectsymmetry(const QImage &image, const QString &kind, int row, int column)
{
    const bool point = kind == u"point";
    int same = 0, total = 0;
    for (int y = row + 3; y < image.height() && 2 * row - y >= 0; y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            const int mx = point ? 2 * column - x : x, my = 2 * row - y;
            if (mx < 0 || mx >= image.width())
                continue;
            const QRgb a = rgb(image, x, y), b = rgb(image, mx, my);
            ++total;
            same += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))
                    <= 60;
        }
    }
    if (total == 0 || 100 * same < 85 * total)
        fail(QStringLiteral("the image is not %1 about its axes (row %2, column %3): %4 of %5 pixels match")
                 .arg(point ? QStringLiteral("symmetric") : QStringLiteral("mirrored"))
                 .arg(row)
                 .arg(column)
                 .arg(same)
                 .arg(total));
}

// The points of one colour: the groups of its pixels (touching by a side or
// a corner) outside the texts, each a mark when smaller than a line; a
// group of one or two pixels is a point too small to see.
void expectmarks(const QImage &image, const std::vector<Text> &texts, QRgb colour, int wanted)
{
    const int w = image.width(), h = image.height();
    std::vector<char> seen(std::size_t(w) * std::size_t(h), 0);
    const auto intext = [&](int x, int y) {
        return std::any_of(texts.begin(), texts.end(), [&](const Text &t) {
            return QRectF(t.x - 2, t.y - 2, t.width + 4, t.height + 4).contains(x, y);
        });
    };
    int marks = 0, tiny = 0;
    QString where;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[std::size_t(y0) * w + x0] || rgb(image, x0, y0) != colour || intext(x0, y0))
                continue;
            std::vector<QPoint> todo{{x0, y0}};
            seen[std::size_t(y0) * w + x0] = 1;
            int size = 0;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++size;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h || seen[std::size_t(y) * w + x]
                            || rgb(image, x, y) != colour)
                            continue;
                        seen[std::size_t(y) * w + x] = 1;
                        todo.push_back({x, y});
                    }
            }
            if (size <= 2) {
                ++tiny;
                where = QStringLiteral("%1,%2").arg(x0).arg(y0);
            } else {
                marks += size <= 100;
            }
        }
    // A dot partly covered by another mark may leave a pixel or two.
    if (tiny > marks)
        fail(QStringLiteral("%1 points of colour %2 are drawn as one or two pixels (the last at %3), %4 as dots")
                 .arg(tiny)
                 .arg(colour, 6, 16, QLatin1Char('0'))
                 .arg(where)
                 .arg(marks));
    if (marks < wanted)
        fail(QStringLiteral("%1 points of colour %2 show as dots, %3 expected")
                 .arg(marks)
                 .arg(colour, 6, 16, QLatin1Char('0'))
                 .arg(wanted));
}

// Among a 3-D plot's ribbons, each fill line as long as the axis, the x
// axis: a dark line (the ribbons are pale) with the most texts along it,
// the x labels, and the lowest of those (a ribbon rises from its axis).
Run ribbonaxis(const QImage &image, const std::vector<Run> &across, const std::vector<Text> &texts, const Run &longest,
               const QRect &frame)
{
    const auto dark = [&](const Run &r) {
        int count = 0;
        for (int x = r.from; x < r.from + r.length; ++x) {
            const QRgb c = rgb(image, x, r.at);
            count += qRed(c) + qGreen(c) + qBlue(c) < 200;
        }
        return 2 * count > r.length;
    };
    const auto labelled = [&](const Run &r) {
        return int(std::count_if(texts.begin(), texts.end(), [&](const Text &t) {
            const double middle = t.y + t.height / 2;
            return std::fabs(middle - r.at) <= 30 && t.x > frame.left() + 0.1 * frame.width();
        }));
    };
    Run best;
    int bestlabels = -1;
    for (const Run &r : across) {
        if (r.length * 20 < longest.length * 19 || !dark(r))
            continue;
        const int labels = labelled(r);
        if (labels > bestlabels || (labels == bestlabels && r.at > best.at)) {
            best = r;
            bestlabels = labels;
        }
    }
    return bestlabels < 0 ? longest : best;
}

// The names of a named y axis: texts that are no numbers, starting left of
// the y axis on its height, each centred on one of its ticks (within a few
// pixels on the screen, whose texts' places are estimates, within its
// height on paper).
void expectnamesatticks(const QImage &image, const Ink &ink, const std::vector<Text> &texts, const Options &o,
                        const Run &yaxis)
{
    const int top = std::max(0, yaxis.from - 4), bottom = std::min(image.height() - 1, yaxis.from + yaxis.length + 4);
    const std::vector<int> ticks = tickrows(image, ink, yaxis.at, -1, top, bottom);
    int named = 0;
    QString seen;
    for (const Text &t : lines(texts)) {
        double value = 0;
        const double middle = t.y + t.height / 2;
        if (isnumber(t.text, &value) || t.x >= yaxis.at || yaxis.at - t.x > 160 || middle < top || middle > bottom)
            continue;
        const int nearest = nearestrow(ticks, middle);
        seen += QStringLiteral("\n  \"%1\" centred at row %2, nearest tick row %3").arg(t.text).arg(middle).arg(nearest);
        const double atTick = o.dpi > 0 ? t.height : 7;
        if (nearest < 0 || std::fabs(nearest - middle) > atTick)
            fail(QStringLiteral("the y name \"%1\" (centred at row %2) stands at no tick:%3").arg(t.text).arg(middle).arg(seen));
        ++named;
    }
    if (named < o.ynames)
        fail(QStringLiteral("%1 y names beside the y axis, %2 expected:%3").arg(named).arg(o.ynames).arg(seen));
}

// No axis line of the colour: a zoom that does not hold 0 draws none.
void expectnoaxisline(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        if (const Run r = colourrun(image, colour, true, y); r.length * 3 >= image.width())
            fail(QStringLiteral("an axis line runs along row %1 (%2 pixels) where the window holds no 0")
                     .arg(y)
                     .arg(r.length));
    for (int x = 0; x < image.width(); ++x)
        if (const Run r = colourrun(image, colour, false, x); r.length * 3 >= image.height())
            fail(QStringLiteral("an axis line runs down column %1 (%2 pixels) where the window holds no 0")
                     .arg(x)
                     .arg(r.length));
}

// The filled areas of a surface plot show on the plot area: a share of its
// box is of other colours than its own.
void expecthatched(const QImage &image, const QRect &frame, QRgb area)
{
    int other = 0, all = 0;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x) {
            ++all;
            other += rgb(image, x, y) != area;
        }
    if (all == 0 || 100 * other < 8 * all)
        fail(QStringLiteral("the filled areas do not show: %1 of the plot area's %2 pixels are not of its colour")
                 .arg(other)
                 .arg(all));
}

// A polar plot's curves inside its outer ring: the ring is the farthest
// green from the centre of the green pixels' box; any pixel of another
// plain colour than the plot's own (yellow areas, grey bands, green rings,
// red labels, black texts, the read-out's yellow box, which grows beyond its
// text on a large screen) farther out than the ring, and not in a text's
// box, is a curve run out of it.
void expectinsidering(const QImage &image, const std::vector<Text> &texts)
{
    constexpr QRgb ring = 0x00FF00;
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rgb(image, x, y) == ring)
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty())
        fail(QStringLiteral("no green ring"));
    const QPointF centre = QRectF(box).center();
    const double radius = std::max(box.width(), box.height()) / 2.0;
    const QRgb background = backgroundOf(image);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = rgb(image, x, y);
            const bool plain = c == background || c == ring || c == 0xC0C0C0 || c == 0xFFFFCC || c == 0xFFFFFF
                               || c == 0 || c == 0xFF0000 || c == 0xCCFFFF || c == 0xFFFF00;
            // The legend's marks stand far from the rings, below the plot.
            const double distance = std::hypot(x - centre.x(), y - centre.y());
            if (plain || distance <= 1.02 * radius + 2 || distance > 1.3 * radius)
                continue;
            const bool intext = std::any_of(texts.begin(), texts.end(), [&](const Text &t) {
                return QRectF(t.x - 2, t.y - 2, t.width + 4, t.height + 4).contains(x, y);
            });
            if (!intext)
                fail(QStringLiteral("a curve runs out of the outer ring (radius %1 about %2,%3): colour %4 at %5,%6")
                         .arg(radius)
                         .arg(centre.x())
                         .arg(centre.y())
                         .arg(c, 6, 16, QLatin1Char('0'))
                         .arg(x)
                         .arg(y));
        }
}

// Numeric texts showing red ink, as the ring labels of a polar plot are
// printed: a label under a filled area shows none.
void expectredlabels(const QImage &image, const std::vector<Text> &texts, int wanted)
{
    int shown = 0;
    QString seen;
    for (const Text &t : texts) {
        double value = 0;
        if (!isnumber(t.text, &value))
            continue;
        int red = 0;
        for (int y = int(t.y); y < int(t.y + t.height); ++y)
            for (int x = int(t.x); x < int(t.x + t.width); ++x)
                if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) {
                    const QRgb c = rgb(image, x, y);
                    red += qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
                }
        seen += QStringLiteral("\n  \"%1\" at %2,%3: %4 red pixels").arg(t.text).arg(t.x).arg(t.y).arg(red);
        shown += red >= 3;
    }
    if (shown < wanted)
        fail(QStringLiteral("%1 ring labels show their red ink, %2 expected:%3").arg(shown).arg(wanted).arg(seen));
}

// The class names of a polar plot ("150-155"): at least wanted of them
// showing ink where they are printed, none over a ring value.
void expectclassnames(const QImage &image, const Ink &ink, const std::vector<Text> &texts, int wanted, bool paper)
{
    // The screen's text widths are estimates (7 pixels a character): there
    // an overlap counts from one character on.
    const double slack = paper ? 1 : 7;
    if (wanted == 0)
        return;
    static const QRegularExpression classname(QStringLiteral(R"(^-?[0-9.,]+-[0-9.,]+$)"));
    int shown = 0;
    QString seen;
    for (const Text &t : texts) {
        if (!classname.match(t.text).hasMatch())
            continue;
        const int inked = inkin(image, ink, t);
        seen += QStringLiteral("\n  \"%1\" at %2,%3: %4 ink pixels").arg(t.text).arg(t.x).arg(t.y).arg(inked);
        shown += inked >= 3;
        const QRectF box(t.x, t.y, t.width, t.height);
        for (const Text &other : texts) {
            double value = 0;
            const QRectF common = box.intersected(QRectF(other.x, other.y, other.width, other.height));
            if (isnumber(other.text, &value) && common.width() > slack && common.height() > 1)
                fail(QStringLiteral("the class name \"%1\" at %2,%3 is printed over the ring value \"%4\" at %5,%6")
                         .arg(t.text)
                         .arg(t.x)
                         .arg(t.y)
                         .arg(other.text)
                         .arg(other.x)
                         .arg(other.y));
        }
    }
    if (shown < wanted)
        fail(QStringLiteral("%1 class names show their ink, %2 expected:%3").arg(shown).arg(wanted).arg(seen));
}

// The green rings of a polar plot stay off the grey bands around the plot
// area: no ring pixel on a row that is mostly grey.
void expectringsinside(const QImage &image)
{
    constexpr QRgb grey = 0xC0C0C0, ring = 0x00FF00;
    for (int y = 0; y < image.height(); ++y) {
        int greys = 0, rings = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = rgb(image, x, y);
            greys += c == grey;
            rings += c == ring;
        }
        if (2 * greys > image.width() && rings > 0)
            fail(QStringLiteral("a ring runs over the grey band at row %1").arg(y));
    }
}

// After a mouse zoom the information line gives the zoom's x range, whose
// lower bound is the zoom's origin: "x1,2=A,B,del=-A".
void expectzoomrange(const std::vector<Text> &printed)
{
    static const QRegularExpression range(QStringLiteral(R"(x1,2=([0-9.]+),([0-9.]+),?del=(-?[0-9.]+))"));
    for (const Text &t : printed) {
        const auto m = range.match(t.text);
        if (!m.hasMatch())
            continue;
        const double from = m.captured(1).toDouble(), origin = m.captured(3).toDouble();
        if (std::fabs(from - std::fabs(origin)) > 0.01)
            fail(QStringLiteral("the information line \"%1\" does not start the x range at the zoom's origin").arg(t.text));
        return;
    }
    fail(QStringLiteral("no x range with its origin in the information line"));
}

// The rightmost column inside the picture's border: the columns of one
// colour along the whole height at the right are the border.
int innerright(const QImage &image)
{
    int x = image.width() - 1;
    for (; x > 0; --x) {
        const QRgb first = rgb(image, x, 0);
        bool uniform = true;
        for (int y = 1; y < image.height() && uniform; ++y)
            uniform = rgb(image, x, y) == first;
        if (!uniform)
            break;
    }
    return x;
}

// Nothing cut by the edges: on paper no ink on the page's top, left and
// right edges; on the screen no dark ink (texts are dark) at the right
// edge inside the border, on the rows of a text that reaches it.
void expectinside(const QImage &image, const Ink &ink, const std::vector<Text> &texts, bool paper)
{
    const int w = image.width(), h = image.height();
    if (paper) {
        auto cut = [&](int x, int y) {
            if (ink.at(image, x, y))
                fail(QStringLiteral("the page is cut: ink at %1,%2 on its edge").arg(x).arg(y));
        };
        for (int x = 0; x < w; ++x)
            for (int y : {0, 1})
                cut(x, y);
        for (int y = 0; y < h; ++y)
            for (int x : {0, 1, w - 2, w - 1})
                cut(x, y);
        return;
    }
    const int right = innerright(image);
    for (const Text &t : texts) {
        if (t.x + t.width < right - 1)
            continue;
        // A glyph cut by the edge darkens several rows there; a line
        // drawn to the edge (the x axis) only one.
        int dark = 0;
        for (int y = std::max(0, int(t.y)); y < std::min(h, int(t.y + t.height)); ++y) {
            bool on = false;
            for (int x : {right - 1, right}) {
                const QRgb c = rgb(image, x, y);
                on = on || qRed(c) + qGreen(c) + qBlue(c) < 384;
            }
            dark += on;
        }
        if (dark >= 3)
            fail(QStringLiteral("the text \"%1\" at %2,%3 runs past the picture's right edge (%4)")
                     .arg(t.text)
                     .arg(t.x)
                     .arg(t.y)
                     .arg(right));
    }
}

// Every text readable: on a screen or a preview from the record of what was
// painted (7 pixels high at least), on paper from the page's words (6
// points).
void expectreadable(const std::vector<Text> &words, const Options &o, const QSize &size)
{
    std::vector<gallery::Painted> pieces;
    QSizeF picture = size;
    gallery::Readability rules;
    rules.sizeonly = o.sizeonly;
    rules.once = o.once;
    if (!o.painted.isEmpty()) {
        QFile file(o.painted);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read %1").arg(o.painted));
        pieces = gallery::paintedpieces(QString::fromUtf8(file.readAll()), &picture);
    } else if (o.dpi > 0) {
        for (const Text &w : words)
            pieces.push_back({w.text, QRectF(w.x, w.y, w.width, w.height), QPolygonF()});
        rules.minheight = 6 * o.dpi / 72;
    } else {
        return;
    }
    if (const auto fault = gallery::readabilityfault(pieces, picture, rules))
        fail(*fault);
}

Options parse(int argc, char **argv)
{
    Options o;
    for (int k = 3; k < argc; ++k) {
        const QString arg = QString::fromLocal8Bit(argv[k]);
        const QString key = arg.section(u'=', 0, 0), value = arg.section(u'=', 1);
        if (key == u"frame")
            o.frame = QColor(u'#' + value).rgb() & 0xFFFFFF;
        else if (key == u"title")
            o.titles << value;
        else if (key == u"info")
            o.infos << value;
        else if (key == u"ylabels")
            o.ylabels = value.toInt();
        else if (key == u"xlabels")
            o.xlabels = value.toInt();
        else if (key == u"yzero")
            o.yzero = value.toDouble();
        else if (key == u"dpi")
            o.dpi = value.toDouble();
        else if (key == u"noaxes")
            o.noaxes = value == u"1";
        else if (key == u"ylog")
            o.ylog = value == u"1";
        else if (key == u"coveredticks")
            o.coveredticks = value == u"1";
        else if (key == u"inkedxlabels")
            o.inkedxlabels = value.toInt();
        else if (key == u"ringlabels")
            o.ringlabels = value.toInt();
        else if (key == u"classnames")
            o.classnames = value.toInt();
        else if (key == u"zoomrange")
            o.zoomrange = value == u"1";
        else if (key == u"ringsinside")
            o.ringsinside = value == u"1";
        else if (key == u"noframe")
            o.noframe = o.noaxes = value == u"1";
        else if (key == u"readout")
            o.readout = value == u"1";
        else if (key == u"axiscolour")
            o.axiscolour = QColor(u'#' + value).rgb() & 0xFFFFFF;
        else if (key == u"clearaxis")
            o.clearaxis = QColor(u'#' + value).rgb() & 0xFFFFFF;
        else if (key == u"painted")
            o.painted = value;
        else if (key == u"readable" && value == u"size")
            o.sizeonly = true;
        else if (key == u"once")
            o.once = value == u"1";
        else if (key == u"noaxisline")
            o.noaxisline = QColor(u'#' + value).rgb() & 0xFFFFFF;
        else if (key == u"hatched")
            o.hatched = value == u"1";
        else if (key == u"marks" && value.contains(u':'))
            o.marks.emplace_back(QColor(u'#' + value.section(u':', 0, 0)).rgb() & 0xFFFFFF,
                                 value.section(u':', 1).toInt());
        else if (key == u"ynames")
            o.ynames = value.toInt();
        else if (key == u"ribbons")
            o.ribbons = value == u"1";
        else if (key == u"insidering")
            o.insidering = value == u"1";
        else if (key == u"symmetry" && (value == u"mirror" || value == u"point"))
            o.symmetry = value;
        else
            fail(QStringLiteral("unknown check %1").arg(arg));
    }
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: gallery_check PICTURE TEXTS [key=value...]\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        fail(QStringLiteral("%1 is not a picture").arg(QString::fromLocal8Bit(argv[1])));
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(file.fileName()));
    const QString content = QString::fromUtf8(file.readAll());
    const Options o = parse(argc, argv);
    const std::vector<Text> texts = o.dpi > 0 ? pagewords(content, o.dpi) : screenplaces(content);
    const std::vector<Text> printed = lines(texts);

    expectreadable(texts, o, image.size());
    Ink ink{backgroundOf(image), o.frame, std::nullopt};
    const QRect frame = frameOf(image, ink, o);
    if (!o.noframe && (frame.isNull() || frame.width() * 3 < image.width() || frame.height() * 3 < image.height()))
        fail(QStringLiteral("no frame: the plot's box is %1 x %2 pixels at %3,%4 in a picture of %5 x %6")
                 .arg(frame.width())
                 .arg(frame.height())
                 .arg(frame.left())
                 .arg(frame.top())
                 .arg(image.width())
                 .arg(image.height()));
    // The title has a band of its own above the plot area (a polar plot's
    // box of long lines is no plot area).
    for (const QString &title : o.titles)
        expectline(image, ink, printed, QStringLiteral("title line"), title, o.noaxes ? QRect() : frame);
    for (const QString &info : o.infos)
        expectline(image, ink, printed, QStringLiteral("information line"), info);
    expectredlabels(image, texts, o.ringlabels);
    expectclassnames(image, ink, texts, o.classnames, o.dpi > 0);
    if (o.zoomrange)
        expectzoomrange(printed);
    if (o.ringsinside)
        expectringsinside(image);
    if (o.readout)
        expectreadout(image, texts);
    // A fractal image fills its window and its page.
    if (!o.noframe)
        expectinside(image, ink, texts, o.dpi > 0);
    if (o.noaxisline)
        expectnoaxisline(image, *o.noaxisline);
    if (o.insidering)
        expectinsidering(image, texts);
    for (const auto &[colour, wanted] : o.marks)
        expectmarks(image, texts, colour, wanted);
    if (o.hatched && o.frame)
        expecthatched(image, frame, *o.frame);
    if (o.clearaxis)
        expectclearaxis(image, o.painted, *o.clearaxis);
    if (o.axiscolour) {
        const auto [xaxis, yaxis] = imageaxes(image, *o.axiscolour);
        if (!o.symmetry.isEmpty())
            expectsymmetry(image, o.symmetry, xaxis.at, yaxis.at);
        std::printf("image axes: x axis row %d, y axis column %d\n", xaxis.at, yaxis.at);
    }
    if (o.noaxes)
        return 0;

    // The axes: the longest lines inside the frame, each at least a third of
    // the frame long.
    Run xaxis, yaxis;
    // The bands around the plot area are no ink either.
    std::map<QRgb, int> outside;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (!frame.contains(x, y))
                ++outside[rgb(image, x, y)];
    if (!outside.empty())
        ink.band = std::max_element(outside.begin(), outside.end(), [](const auto &a, const auto &b) {
                       return a.second < b.second;
                   })->first;
    // A line along the frame's edge counts, as the x axis at the bottom.
    const QRect inside = frame.adjusted(-2, -2, 2, 2).intersected(image.rect());
    const std::vector<Run> across = runs(image, ink, true, inside);
    for (const Run &r : across)
        if (r.length > xaxis.length)
            xaxis = r;
    if (o.ribbons)
        xaxis = ribbonaxis(image, across, texts, xaxis, frame);
    for (const Run &r : runs(image, ink, false, inside))
        if (r.length > yaxis.length)
            yaxis = r;
    if (xaxis.length * 3 < frame.width())
        fail(QStringLiteral("no x axis: the longest horizontal line is %1 pixels, the frame %2 wide")
                 .arg(xaxis.length)
                 .arg(frame.width()));
    if (yaxis.length * 3 < frame.height())
        fail(QStringLiteral("no y axis: the longest vertical line is %1 pixels, the frame %2 high")
                 .arg(yaxis.length)
                 .arg(frame.height()));
    std::fprintf(stderr, "frame %dx%d at %d,%d; x axis row %d from %d, %d long; y axis column %d from %d, %d long\n",
                 frame.width(), frame.height(), frame.left(), frame.top(), xaxis.at, xaxis.from, xaxis.length,
                 yaxis.at, yaxis.from, yaxis.length);
    checklabels(image, ink, texts, o, xaxis, yaxis);
    if (o.ynames > 0)
        expectnamesatticks(image, ink, texts, o, yaxis);
    std::printf("frame %dx%d at %d,%d; x axis row %d; y axis column %d\n", frame.width(), frame.height(),
                frame.left(), frame.top(), xaxis.at, yaxis.at);
    return 0;
}
