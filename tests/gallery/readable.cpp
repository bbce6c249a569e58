// The readability of a picture from the record of what was painted on it.
#include "readable.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace gallery {

namespace {

// Names a text in the fault messages by its words, size and position, the numbers rounded to one
// decimal: a width of 12.34 reads 12.3.
QString where(const Painted &t)
{
    return QStringLiteral("\"%1\" (%2 x %3 at %4,%5)")
        .arg(t.text)
        .arg(t.box.width(), 0, 'f', 1)
        .arg(t.box.height(), 0, 'f', 1)
        .arg(t.box.left(), 0, 'f', 1)
        .arg(t.box.top(), 0, 'f', 1);
}

// A box filled with Line BF: its polygon runs along its bounding box.
bool isbox(const QPolygonF &area)
{
    const QRectF r = area.boundingRect();
    // Each point must sit on a corner of the bounding box, not merely on an edge: for a box from
    // 0,0 to 10,10 a point at 10,0 passes and one at 5,0 fails.
    return std::all_of(area.begin(), area.end(), [&](const QPointF &p) {
        return (p.x() == r.left() || p.x() == r.right()) && (p.y() == r.top() || p.y() == r.bottom());
    });
}

// The share of the text's box that the area covers, from points 1 unit
// apart inside it.
double covered(const QRectF &box, const QPolygonF &area)
{
    int inside = 0, all = 0;
    // The points start half a unit in, so a box 3 wide and 2 high is tried at 6 points: x at 0.5,
    // 1.5 and 2.5 from its left, y at 0.5 and 1.5 from its top.
    for (double y = box.top() + 0.5; y < box.bottom(); y += 1)
        for (double x = box.left() + 0.5; x < box.right(); x += 1) {
            ++all;
            inside += area.containsPoint(QPointF(x, y), Qt::OddEvenFill);
        }
    // A box half a unit wide or high, or less, holds no point; it counts as not covered instead of
    // dividing by zero.
    return all == 0 ? 0 : double(inside) / all;
}

// The first text painted again in the same box with nothing filled over
// it in between: the same line printed twice in its place, which shows as
// one only as long as both passes print the same words.
std::optional<QString> paintedtwice(const std::vector<Painted> &pieces)
{
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Painted &t = pieces[k];
        if (t.text.isEmpty())
            continue;
        for (size_t later = k + 1; later < pieces.size(); ++later) {
            const Painted &p = pieces[later];
            // A fill that merely overlaps the box ends the search for this text, since a later
            // printing then stands on new ground. This must come before the comparison, in
            // painting order.
            if (p.text.isEmpty() && p.box.intersects(t.box))
                break;
            // Other words in the same box are no repeat here; readabilityfault finds those when it
            // compares the boxes of the shown texts.
            if (p.text == t.text && p.box == t.box)
                return QStringLiteral("the text %1 is painted twice in its place").arg(where(t));
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<Painted> paintedpieces(const QString &content, QSizeF *picture)
{
    const QStringList lines = content.split(u'\n');
    // Without this first line the size is left empty, which makes readabilityfault skip its check
    // against the picture's edges.
    static const QRegularExpression header(QStringLiteral(R"(^# scale .* pixels (\d+) (\d+))"));
    const auto h = header.match(lines.value(0));
    *picture = h.hasMatch() ? QSizeF(h.captured(1).toDouble(), h.captured(2).toDouble()) : QSizeF();
    // Four numbers (left, top, width, height), then the rest of the line with its spaces: "text 10
    // 20 35.5 12 Hello world" is "Hello world" in a box 35.5 x 12 at 10,20.
    static const QRegularExpression text(QStringLiteral(R"(^text ([-0-9.e+]+) ([-0-9.e+]+) ([-0-9.e+]+) ([-0-9.e+]+) (.*)$)"));
    std::vector<Painted> pieces;
    for (const QString &line : lines.mid(1)) {
        if (const auto t = text.match(line); t.hasMatch()) {
            pieces.push_back({t.captured(5),
                              QRectF(t.captured(1).toDouble(), t.captured(2).toDouble(), t.captured(3).toDouble(),
                                     t.captured(4).toDouble()),
                              QPolygonF()});
            continue;
        }
        if (!line.startsWith(QStringLiteral("fill ")))
            continue;
        // The first number after "fill " is passed over and the rest are taken in pairs: "fill 7 0
        // 0 10 0 10 5" gives the points 0,0 and 10,0 and 10,5. A last number without a partner is
        // dropped.
        const QStringList numbers = line.mid(5).split(u' ', Qt::SkipEmptyParts);
        QPolygonF area;
        for (qsizetype k = 1; k + 1 < numbers.size(); k += 2)
            area << QPointF(numbers[k].toDouble(), numbers[k + 1].toDouble());
        // The empty text is what marks a piece as a fill in all the functions that read the list.
        pieces.push_back({QString(), area.boundingRect(), area});
    }
    return pieces;
}

// Gives ascending indexes into pieces rather than copies, so that a caller can still look at what
// was painted after a text.
std::vector<size_t> showntexts(const std::vector<Painted> &pieces)
{
    std::vector<size_t> shown;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Painted &t = pieces[k];
        if (t.text.isEmpty())
            continue;
        const bool wiped = std::any_of(pieces.begin() + long(k) + 1, pieces.end(), [&](const Painted &later) {
            // One fill must hold the whole text by itself, with half a unit allowed on each side:
            // a box ending at 99.6 still wipes out a text ending at 100.
            return later.text.isEmpty() && isbox(later.area)
                   && later.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.box);
        });
        // Of several equal printings the last one stays, so a repeat is not reported as two texts
        // over each other.
        const bool again = std::any_of(pieces.begin() + long(k) + 1, pieces.end(), [&](const Painted &later) {
            return later.text == t.text && later.box == t.box;
        });
        if (!wiped && !again)
            shown.push_back(k);
    }
    return shown;
}

std::optional<QString> readabilityfault(const std::vector<Painted> &pieces, const QSizeF &picture,
                                        const Readability &rules)
{
    // This looks at all the pieces, before showntexts drops the earlier printings it has to find.
    if (rules.once)
        if (const auto twice = paintedtwice(pieces))
            return twice;
    std::vector<Painted> shown;
    for (size_t k : showntexts(pieces))
        shown.push_back(pieces[k]);
    // The picture grown by the slack on all sides: 100 x 50 with a slack of 1 reaches from -1,-1
    // to 101,51.
    const QRectF whole = QRectF(QPointF(0, 0), picture).adjusted(-rules.slack, -rules.slack, rules.slack, rules.slack);
    for (const Painted &t : shown) {
        if (t.box.height() < rules.minheight)
            return QStringLiteral("the text %1 is too small to read: %2 high, %3 at least")
                .arg(where(t))
                .arg(t.box.height(), 0, 'f', 1)
                .arg(rules.minheight);
        if (rules.sizeonly)
            continue;
        if (!picture.isEmpty() && !whole.contains(t.box))
            return QStringLiteral("the text %1 runs out of the picture (%2 x %3)")
                .arg(where(t))
                .arg(picture.width())
                .arg(picture.height());
    }
    if (rules.sizeonly)
        return std::nullopt;
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b) {
            // The common part must exceed the slack both ways: with a slack of 1, two lines
            // sharing a strip 30 wide and 0.8 high are still clear of each other.
            const QRectF common = shown[a].box.intersected(shown[b].box);
            if (common.width() > rules.slack && common.height() > rules.slack)
                return QStringLiteral("the texts %1 and %2 are printed over each other")
                    .arg(where(shown[a]), where(shown[b]));
        }
    // A fill painted after a text that still shows hides part of it.
    for (size_t k : showntexts(pieces)) {
        const Painted &t = pieces[k];
        // Only fills after the text can hide it. Boxes that hold it whole have already removed it
        // in showntexts, so what remains are partial covers and other shapes.
        for (size_t f = k + 1; f < pieces.size(); ++f) {
            const Painted &fill = pieces[f];
            if (!fill.text.isEmpty() || !fill.box.intersects(t.box))
                continue;
            // Fills are judged one at a time, and up to a tenth is let pass: in a box of 100 x 10,
            // tried at 1000 points, 100 covered points are accepted and 101 are a fault.
            if (covered(t.box, fill.area) > 0.1)
                return QStringLiteral("the text %1 lies under an area filled after it (%2 x %3 at %4,%5)")
                    .arg(where(t))
                    .arg(fill.box.width())
                    .arg(fill.box.height())
                    .arg(fill.box.left())
                    .arg(fill.box.top());
        }
    }
    return std::nullopt;
}

} // namespace gallery
