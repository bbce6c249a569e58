#include "platform/ui/fittext.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

struct FitQuestion {
    QFont font;
    QString text;
    QSize room;
    int flags = 0;
    bool operator==(const FitQuestion &) const = default;
};

// A long text is hashed by its length and its two ends: a search for a
// fitting size asks about a whole answer of a megabyte at each size it
// tries, and the questions kept are told apart by their whole texts.
size_t qHash(const FitQuestion &q, size_t seed = 0) noexcept
{
    constexpr qsizetype End = 512;
    const QStringView text(q.text);
    const bool longText = text.size() > 2 * End;
    return qHashMulti(seed, q.font, text.size(), longText ? text.first(End) : text,
                      longText ? text.last(End) : QStringView(), q.room.width(), q.room.height(), q.flags);
}

// The answers already measured. A control asks again at every paint, and a
// search for a fitting size asks again at the sizes it ends on; each measure
// lays the text out anew, and the first at a new size loads a font for it.
// The answer depends only on the question (the fonts asked about are the
// controls' own, at the screen's resolution, and no font is added while the
// program runs), so a kept one is what a new measure would give. Only the UI
// thread, which draws the controls, asks.
QHash<FitQuestion, bool> &answers()
{
    static QHash<FitQuestion, bool> kept;
    return kept;
}

constexpr qsizetype KeptAnswers = 512;

// Characters of the Latin, Common and Inherited scripts only, which Qt lays
// out in the font's own engine for all scripts (the one its metrics give).
bool latinOne(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// True when the beginning of a text far longer than its room holds is
// already beyond the room by more than a line, or more than a character's
// width on one line: the lines laid out from the start are the same
// whatever text follows them, but for the last, so the whole text does not
// fit either. A search for a fitting size measures a long result text at
// every size it tries; its beginning tells at most sizes.
bool beyondRoom(const QFontMetricsF &metrics, const QRectF &box, const QString &text, QSize room, int flags)
{
    constexpr qsizetype Beginning = 4096;
    if (text.size() <= 2 * Beginning)
        return false;
    qsizetype length = Beginning;
    if (text[length - 1].isHighSurrogate())
        --length;
    const QRectF start = metrics.boundingRect(box, flags, text.left(length));
    return start.height() > room.height() + metrics.lineSpacing()
           || start.width() > room.width() + metrics.maxWidth();
}

bool measureFits(const QFont &font, const QString &text, QSize room, int flags)
{
    const QFontMetricsF metrics(font);
    // A line is as tall as the font's ascent and descent or taller (a glyph
    // taken from a fallback font only adds to them), and each further line
    // adds the line spacing: a room lower than one line holds no layout of
    // the text, which then need not be shaped to learn it. Shaping is most
    // of a measure at a size already loaded, and a fitting search tries many
    // sizes too tall for its room.
    if (metrics.height() > room.height() && metrics.lineSpacing() >= 0 && latinOne(text))
        return false;
    // The same text layout as the drawing: a wrapped text is laid out in the
    // room's width and may only grow downwards.
    const QRectF box(0, 0, room.width(), 1e6);
    if (beyondRoom(metrics, box, text, room, flags))
        return false;
    const QRectF needed = metrics.boundingRect(box, flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

} // namespace

bool textFits(const QFont &font, const QString &text, QSize room, int flags)
{
    if (text.isEmpty())
        return true;
    FitQuestion question{font, text, room, flags};
    QHash<FitQuestion, bool> &kept = answers();
    if (const auto found = kept.constFind(question); found != kept.cend())
        return *found;
    if (kept.size() >= KeptAnswers)
        kept.clear();
    const bool fits = measureFits(font, text, room, flags);
    kept.insert(std::move(question), fits);
    return fits;
}

QFont fittingFont(const QFont &font, const QString &text, QSize room, int flags)
{
    if (textFits(font, text, room, flags) || font.pointSizeF() <= SmallestPoints)
        return font;
    QFont smaller = font;
    // Qt lays a font out in the engine of its whole pixel size, which the
    // quarter points around it share: a size laid out in the engine of a
    // size that did not fit does not fit either, and is not measured.
    QRawFont tooLarge = QRawFont::fromFont(font);
    // From the largest quarter point below the font's size downwards.
    double points = std::ceil(font.pointSizeF() * 4 - 1) / 4;
    for (; points > SmallestPoints; points -= 0.25) {
        smaller.setPointSizeF(points);
        QRawFont engine = QRawFont::fromFont(smaller);
        if (engine.isValid() && engine == tooLarge)
            continue;
        if (textFits(smaller, text, room, flags))
            return smaller;
        tooLarge = std::move(engine);
    }
    smaller.setPointSizeF(SmallestPoints);
    return smaller;
}

CaptionLook captionLook(const QFont &font, const QString &text, QSize room, int flags)
{
    if (textFits(font, text, room, flags))
        return {font, flags};
    const int oneLine = flags & ~int(Qt::TextWordWrap);
    const int wrapped = flags | int(Qt::TextWordWrap);
    const QFont single = fittingFont(font, text, room, oneLine);
    const QFont wrapping = fittingFont(font, text, room, wrapped);
    const bool singleFits = textFits(single, text, room, oneLine);
    if (textFits(wrapping, text, room, wrapped) && (!singleFits || wrapping.pointSizeF() > single.pointSizeF()))
        return {wrapping, wrapped};
    return {single, oneLine};
}

} // namespace ui
