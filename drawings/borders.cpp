#include "drawings/borders.h"

#include "drawings/numtexts.h"
#include "drawings/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "shell/state.h"

#include <cmath>

namespace drawings {

namespace {

constexpr std::int16_t CriticalOk = 16;
// Pi as the single-precision constant the geometry was laid out with.
constexpr double SinglePi = 3.1415927410125732;

// The cosine and sine terms of a direction, never a negative cosine.
struct Direction {
    float c = 0;
    float s = 0;
};

enum class Vector { First, Second };

// The terms of the direction (dx, dy); a vertical direction points up for
// the first vector and down for the second, whatever the sign of dy.
Direction direction(float dx, float dy, Vector which)
{
    float a = 0;
    Direction d;
    if (dx < 0) {
        a = static_cast<float>(SinglePi - std::atan(double(dy) / double(-dx)));
        d.c = static_cast<float>(-std::cos(double(a)));
    } else if (dx > 0) {
        a = static_cast<float>(std::atan(double(dy) / double(dx)));
        d.c = static_cast<float>(std::cos(double(a)));
    } else {
        const float half = static_cast<float>(SinglePi / 2);
        a = which == Vector::First ? half : -half;
        d.c = static_cast<float>(std::cos(double(a)));
    }
    d.s = static_cast<float>(std::sin(double(a)));
    return d;
}

// The direction from the start point of line from to that of line to.
Direction between(int to, int from, Vector which)
{
    const linerec &a = dwg.linetab[to];
    const linerec &b = dwg.linetab[from];
    return direction(runtime::CSng(a.x1 - b.x1), runtime::CSng(a.y1 - b.y1), which);
}

struct Shift {
    float u = 0;
    float v = 0;
};

// Writes a border from (x1, y1) to (x2, y2) moved by the shift, with its
// length; nothing else of the record changes.
void place(linerec &border, double x1, double y1, double x2, double y2, Shift by)
{
    border.x1 = x1 + by.u;
    border.y1 = y1 + by.v;
    border.x2 = x2 + by.u;
    border.y2 = y2 + by.v;
    border.length = calcdist(border.x1, border.y1, border.x2, border.y2);
}

void moveline(linerec &border, int n, Shift by)
{
    const linerec &line = dwg.linetab[n];
    place(border, line.x1, line.y1, line.x2, line.y2, by);
}

// From the start point of line from to the end point of line n.
void startToEnd(linerec &border, int from, int n, Shift by)
{
    const linerec &start = dwg.linetab[from];
    const linerec &end = dwg.linetab[n];
    place(border, start.x1, start.y1, end.x2, end.y2, by);
}

void startToStart(linerec &border, int from, int to, Shift by)
{
    const linerec &start = dwg.linetab[from];
    const linerec &end = dwg.linetab[to];
    place(border, start.x1, start.y1, end.x1, end.y1, by);
}

Shift times(float w, float c, float s) { return {w * c, w * s}; }

// The develop and compact models share their directions and their first
// borders; they differ in the start of V2 for line 5 and in where the second
// border of lines 2 to 4 ends.
enum class Corner { Develop, Compact };

void cornerborders(int n, float w, int count, Corner model)
{
    if (n < 1 || n > 5)
        return;
    Direction d1, d2;
    if (n < count) {
        const int j1 = n == 2 ? 8 : n == 3 ? 10 : n == 4 ? 12 : n;
        d1 = between(n + 1, j1, Vector::First);
        int j2 = n == 3 ? 8 : n == 4 ? 10 : n - 1;
        if (model == Corner::Compact && n == 5)
            j2 = 12;
        // Line 1 has no second border, so it needs no second direction.
        if (n > 1)
            d2 = between(n, j2, Vector::Second);
    }
    const Shift outward = times(w, -d1.c, d1.s);
    const Shift inward = times(w, d2.c, -d2.s);
    if (n == 1) {
        moveline(dwg.border2tab[1], 1, outward);
        return;
    }
    moveline(dwg.border1tab[n], n, inward);
    if (n == 5)
        return;
    const int k = n == 2 ? 8 : n == 3 ? 10 : 12;
    if (model == Corner::Develop)
        startToEnd(dwg.border2tab[n], k, n, outward);
    else
        startToStart(dwg.border2tab[n], k, k + 1, outward);
}

void overlapborders(int n, float w, int count)
{
    if (n < 10 || n > 13)
        return;
    const bool formed = n < count;
    Direction d1, d2;
    switch (n) {
    case 10:
        if (formed)
            d1 = between(12, 20, Vector::First);
        moveline(dwg.border1tab[10], 10, {0, -w});
        startToEnd(dwg.border2tab[10], 20, 10, times(w, -d1.c, d1.s));
        break;
    case 11:
        if (formed) {
            d1 = between(22, 11, Vector::First);
            d2 = between(11, 13, Vector::Second);
        }
        startToEnd(dwg.border1tab[11], 22, 11, times(w, -d2.c, -d2.s));
        moveline(dwg.border2tab[11], 11, {0, w});
        break;
    case 12:
        if (formed) {
            d1 = between(14, 24, Vector::First);
            d2 = between(12, 20, Vector::Second);
        }
        moveline(dwg.border1tab[12], 12, times(w, d2.c, -d2.s));
        startToEnd(dwg.border2tab[12], 24, 12, times(w, -d1.c, d1.s));
        break;
    case 13:
        if (formed) {
            d1 = between(22, 13, Vector::First);
            d2 = between(28, 15, Vector::Second);
        }
        startToEnd(dwg.border1tab[13], 28, 13, times(w, -d2.c, -d2.s));
        moveline(dwg.border2tab[13], 13, times(w, d1.c, d1.s));
        break;
    }
}

// The lines of a model's pattern that its borders are laid out from: the
// corner models read up to line 13, the overlap model up to line 28.
int patternlines(const QString &model)
{
    return model == QLatin1String("overlap") ? 28 : 13;
}

// What a failed border says: a file with fewer lines than its model's
// pattern is told so, in place of the subscript error its missing lines
// raise.
QString bordererror(const runtime::vberror &error, int count)
{
    const QString &model = dwg.linesmodel;
    const int needed = patternlines(model);
    if (error.number() != runtime::err::SubscriptOutOfRange || count >= needed)
        return error.description();
    const QString detail = shell::french()
                               ? QStringLiteral("Les bordures du modèle \"%1\" se calculent sur les %2 lignes de son "
                                                "motif ; ce fichier en a %3.")
                               : QStringLiteral("The borders of the model \"%1\" are laid out from the %2 lines of "
                                                "its pattern; this file has %3.");
    return messages::msgtext(1435) + QLatin1Char(' ') + detail.arg(model).arg(needed).arg(count);
}

} // namespace

int calcborders(int n, float w, int count)
{
    try {
        const QString &model = dwg.linesmodel;
        if (model == QLatin1String("develop"))
            cornerborders(n, w, count, Corner::Develop);
        else if (model == QLatin1String("compact"))
            cornerborders(n, w, count, Corner::Compact);
        else if (model == QLatin1String("overlap"))
            overlapborders(n, w, count);
        return 1;
    } catch (const runtime::vberror &error) {
        messages::msgbox(0, bordererror(error, count) + messages::ops.errwheretext, CriticalOk, messages::msgtext(98));
        return 0;
    }
}

} // namespace drawings
