#pragma once
// A small xy data set made byte by byte: its main file (general record,
// curves, points, weights, comments, tunings with their markers), and the
// members the opening would split it into, for the tests of the add-data
// program and of the rebuild.
#include "dataset/dataset.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <vector>

namespace xyfixture {

struct SetSpec {
    std::vector<int> counts{5, 4, 6};  // points per curve
    bool weights = false;              // one weight per point of curve 1
    bool extended = false;             // 212-byte comments
    int tuningbytes = 92;              // member 5's length
    // Changes to the general record (dates, filters).
    std::function<void(dataset::generalrec &)> general = [](dataset::generalrec &) {};
    // The weight of point k of curve c, 0 for none, when weights is on;
    // unset, each point k of curve 1 weighs k / 2.
    std::function<float(int c, int k)> weightof;
    // Changes to each point record before it is written (its abscissa).
    std::function<void(dataset::pointrec &)> adjust = [](dataset::pointrec &) {};
};

inline dataset::pointrec point(int c, int k)
{
    dataset::pointrec p;
    p.x = 10 * c + k;
    p.y = 100 * c + k + 0.25;
    p.curve = std::int16_t(c);
    p.point = k;
    p.filtercode = QStringLiteral("0");
    p.indicator = QStringLiteral("   ");
    p.spare = QStringLiteral("    ");
    return p;
}

struct SetBytes {
    QByteArray general, curves, points, weights, comments, tunings;
    int ncurves = 0;
    int npoints = 0;
    int nweights = 0;
    int commentlen = 82;

    QByteArray main() const
    {
        return general + "A1" + curves + "B2" + points + "C3" + weights + "D4" + comments + "E5" + tunings;
    }
};

inline SetBytes make(const SetSpec &spec)
{
    using namespace dataset;
    SetBytes b;
    b.ncurves = int(spec.counts.size());
    generalrec g = newgeneralrec();
    g.ncurves = std::int16_t(b.ncurves);
    g.weighted = spec.weights ? QStringLiteral("O") : QStringLiteral("n");
    g.title = QStringLiteral("made by the test");
    if (spec.extended)
        g.extcomments = QStringLiteral("X");
    spec.general(g);
    b.general = encode(g);
    const auto weightof = [&spec](int c, int k) {
        if (!spec.weights)
            return 0.0f;
        if (spec.weightof)
            return spec.weightof(c, k);
        return c == 1 ? float(k) / 2 : 0.0f;
    };
    for (int c = 1; c <= b.ncurves; ++c) {
        curverec r;
        r.npoints = spec.counts[std::size_t(c - 1)];
        r.name = QStringLiteral("curve %1").arg(c);
        r.weight = 1;
        for (int k = 1; k <= r.npoints; ++k)
            r.nweights += weightof(c, k) != 0 ? 1 : 0;
        r.color = std::int16_t(c);
        r.spare = QStringLiteral("    ");
        b.curves += encode(r);
        for (int k = 1; k <= r.npoints; ++k) {
            pointrec p = point(c, k);
            spec.adjust(p);
            b.points += encode(p);
            ++b.npoints;
            if (weightof(c, k) != 0) {
                weightrec w;
                w.seqno = b.npoints;
                w.curve = std::int16_t(c);
                w.x = float(p.x);
                w.weight = weightof(c, k);
                b.weights += encode(w);
                ++b.nweights;
            }
        }
    }
    b.commentlen = spec.extended ? commentxrec::length : commentrec::length;
    for (int m = 1; m <= CommentCount; ++m) {
        QByteArray rec(b.commentlen, ' ');
        rec[0] = 'k';
        const QByteArray text = "comment " + QByteArray::number(m);
        rec.replace(1, text.size(), text);
        b.comments += rec;
    }
    for (int i = 0; i < spec.tuningbytes; ++i)
        b.tunings += char('a' + i % 26);
    return b;
}

inline void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

inline QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace xyfixture
