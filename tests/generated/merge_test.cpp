// The merge of data sets: fixture sets written byte by byte, selected
// through the open dialog, merged and read back; the combination of the
// general values; the refusals (member 3 of another length, dates with
// numbers, the save dialog cancelled); and what the clean-up deletes.
#include "tests/generated/fixture.h"

#include "dataset/links.h"
#include "generated/merge.h"
#include "generated/newset.h"
#include "messages/msgtext.h"
#include "platform/files/bytes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

using dataset::ds;
using generated::mst;
using messages::msgtext;

namespace {

struct SetCurve {
    QString name;
    std::int16_t color = 0;
    std::int32_t xshift = 0;
    float weight = 1;
    std::vector<std::pair<double, double>> points;
    // (first field, abscissa, weight) of each weight record of the curve.
    std::vector<std::tuple<std::int32_t, float, float>> weights;
};

struct SetBytes {
    QString xdates = QStringLiteral("n");
    QString xshift = QStringLiteral("o");
    QString yshift = QStringLiteral("o");
    QString weighted = QStringLiteral("n");
    std::int16_t dateopt = 0;
    std::int16_t coloropt = 0;
    std::vector<SetCurve> curves;
};

// The main file of a data set: general record, "A1", curve records, "B2",
// points, "C3", weights, "D4", 25 short comments, "E5".
QByteArray setfile(const SetBytes &set)
{
    using namespace dataset;
    QByteArray bytes;
    files::ByteWriter out(bytes);
    generalrec g;
    g.tag = QStringLiteral("00000");
    g.ncurves = std::int16_t(set.curves.size());
    g.xshift = set.xshift;
    g.yshift = set.yshift;
    g.weighted = set.weighted;
    g.xdates = set.xdates;
    g.dateopt = set.dateopt;
    g.coloropt = set.coloropt;
    g.ydigits = 3;
    g.xdigits = 3;
    g.nlines = 25;
    g.ncols = 80;
    g.title = QStringLiteral("fixture");
    g.extcomments = QStringLiteral("0");
    write(out, g);
    out.bytes(sectionMarker(1));
    for (const SetCurve &c : set.curves) {
        curverec rec;
        rec.npoints = std::int32_t(c.points.size());
        rec.name = c.name;
        rec.weight = c.weight;
        rec.nweights = std::int32_t(c.weights.size());
        rec.color = c.color;
        rec.xshift = c.xshift;
        write(out, rec);
    }
    out.bytes(sectionMarker(2));
    for (std::size_t c = 0; c < set.curves.size(); ++c) {
        std::int32_t j = 0;
        for (const auto &[x, y] : set.curves[c].points) {
            pointrec p;
            p.x = x;
            p.y = y;
            p.curve = std::int16_t(c + 1);
            p.point = ++j;
            p.filtercode = QStringLiteral("0");
            write(out, p);
        }
    }
    out.bytes(sectionMarker(3));
    for (std::size_t c = 0; c < set.curves.size(); ++c) {
        for (const auto &[seqno, x, weight] : set.curves[c].weights) {
            weightrec w;
            w.seqno = seqno;
            w.curve = std::int16_t(c + 1);
            w.x = x;
            w.weight = weight;
            write(out, w);
        }
    }
    out.bytes(sectionMarker(4));
    for (int m = 0; m < CommentCount; ++m)
        write(out, commentrec{});
    out.bytes(sectionMarker(5));
    return bytes;
}

// Set A: three curves, a weighted second curve, colours and shifts. A
// weight record's first field is its point's running record number in the
// set, over all the set's curves: beta's points are the set's 3 to 5.
SetBytes setA()
{
    SetBytes a;
    a.weighted = QStringLiteral("O");
    a.curves = {
        {QStringLiteral("alpha"), 9, 0, 1, {{1, 10}, {2, 20}}, {}},
        {QStringLiteral("beta"), 12, 5, 2, {{3, 30}, {4, 40}, {5, 50}}, {{3, 3.5f, 0.25f}, {4, 4.5f, 0.75f}}},
        {QStringLiteral("gamma"), 4, 0, 1, {{6, 60}}, {}},
    };
    return a;
}

// Set B: two curves, the second weighted, an x shift off and colour option 1;
// epsilon's first point is the set's third.
SetBytes setB()
{
    SetBytes b;
    b.xshift = QStringLiteral("n");
    b.coloropt = 1;
    b.weighted = QStringLiteral("o");
    b.curves = {
        {QStringLiteral("delta"), 2, 0, 1, {{-1.5, 0.5}, {-2.5, 1.5}}, {}},
        {QStringLiteral("epsilon"), 14, -3, 3, {{7, 70}, {8, 80}}, {{3, 7.25f, 2.0f}}},
    };
    return b;
}

struct ReadSet {
    dataset::generalrec general;
    std::vector<dataset::curverec> curves;
    std::vector<dataset::pointrec> points;
    std::vector<dataset::weightrec> weights;
};

ReadSet readset(const QByteArray &bytes)
{
    using namespace dataset;
    ReadSet set;
    set.general = decode<generalrec>(bytes.left(generalrec::length));
    const int n = set.general.ncurves;
    std::int32_t total = 0;
    std::int32_t nweights = 0;
    for (int c = 0; c < n; ++c) {
        set.curves.push_back(decode<curverec>(bytes.mid(103 + 62 * c, curverec::length)));
        total += set.curves.back().npoints;
        nweights += set.curves.back().nweights;
    }
    for (std::int32_t k = 1; k <= total; ++k)
        set.points.push_back(decode<pointrec>(bytes.mid(pointpos(std::int16_t(n), k) - 1, pointrec::length)));
    const qint64 weightsAt = 107 + 62 * qint64(n) + 30 * qint64(total);
    for (std::int32_t w = 0; w < nweights; ++w)
        set.weights.push_back(decode<weightrec>(bytes.mid(weightsAt + 14 * w, weightrec::length)));
    return set;
}

class MergeTest : public GeneratedTest {
protected:
    void SetUp() override
    {
        GeneratedTest::SetUp();
        plot::curves::cv = {};
        dataset::choice = {};
        dataset::links = {};
        shell::shell.nl = QStringLiteral("\r\n");
    }
    void TearDown() override
    {
        plot::curves::cv = {};
        GeneratedTest::TearDown();
    }
    QString make(const QString &name, const SetBytes &set)
    {
        const QString file = path(name);
        writeAll(file, setfile(set));
        return file;
    }
    // The introduction, message 344 and the first set chosen in the dialog
    // (no data set open).
    static void selectfirst(const QString &file)
    {
        answer(QStringLiteral("click Feuille1.Commande1"));
        answer(QStringLiteral("box ok"));
        answer(QStringLiteral("dialog ") + file);
    }
    // The report page of the next set, then the set chosen.
    static void selectnext(const QString &file)
    {
        answer(QStringLiteral("click Feuille1.Commande1"));
        answer(QStringLiteral("dialog ") + file);
    }
    // No other set (message 345 answered empty), confirmed; the naming
    // notice taken.
    static void endselection()
    {
        reply(QString());
        boxreply(QStringLiteral("yes"));
        reply(QString());
    }
    static void params(const QString &title)
    {
        for (const char *value : {"3", "3", "80", "25"})
            answer(QStringLiteral("input ") + QLatin1String(value));
        answer(QStringLiteral("input ") + title);
    }
    bool present(const QString &name) const { return QFileInfo::exists(path(name)); }
};

TEST_F(MergeTest, TwoSetsMergeInSelectionOrderWithTheirWeightsRaised)
{
    const QString a = make(QStringLiteral("seta.xy"), setA());
    const QString b = make(QStringLiteral("setb.xy"), setB());
    selectfirst(a);
    selectnext(b);
    endselection();
    answer(QStringLiteral("dialog ") + path(QStringLiteral("both.xy")));
    params(QStringLiteral("Both"));
    generated::mergesets();

    const ReadSet merged = readset(readAll(path(QStringLiteral("both.xy"))));
    EXPECT_EQ(merged.general.ncurves, 5);
    EXPECT_EQ(merged.general.xshift, QStringLiteral("n"));
    EXPECT_EQ(merged.general.yshift, QStringLiteral("o"));
    EXPECT_EQ(merged.general.coloropt, 1);
    EXPECT_EQ(merged.general.weighted, QStringLiteral("O"));
    EXPECT_EQ(merged.general.nnames, 0);
    EXPECT_EQ(merged.general.title, QStringLiteral("Both").leftJustified(50));

    const struct {
        const char *name;
        std::int16_t color;
        std::int32_t xshift;
        std::int32_t npoints;
        std::int32_t nweights;
    } curves[] = {{"alpha", 9, 0, 2, 0}, {"beta", 12, 5, 3, 2}, {"gamma", 4, 0, 1, 0},
                  {"delta", 2, 0, 2, 0}, {"epsilon", 14, -3, 2, 1}};
    ASSERT_EQ(merged.curves.size(), std::size(curves));
    for (std::size_t c = 0; c < std::size(curves); ++c) {
        SCOPED_TRACE(curves[c].name);
        EXPECT_EQ(merged.curves[c].name, QString::fromLatin1(curves[c].name).leftJustified(40));
        EXPECT_EQ(merged.curves[c].color, curves[c].color);
        EXPECT_EQ(merged.curves[c].xshift, curves[c].xshift);
        EXPECT_EQ(merged.curves[c].npoints, curves[c].npoints);
        EXPECT_EQ(merged.curves[c].nweights, curves[c].nweights);
    }

    const std::vector<std::tuple<double, double, int, int>> points = {
        {1, 10, 1, 1}, {2, 20, 1, 2}, {3, 30, 2, 1}, {4, 40, 2, 2}, {5, 50, 2, 3},
        {6, 60, 3, 1}, {-1.5, 0.5, 4, 1}, {-2.5, 1.5, 4, 2}, {7, 70, 5, 1}, {8, 80, 5, 2}};
    ASSERT_EQ(merged.points.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(merged.points[k].x, std::get<0>(points[k]));
        EXPECT_EQ(merged.points[k].y, std::get<1>(points[k]));
        EXPECT_EQ(merged.points[k].curve, std::get<2>(points[k]));
        EXPECT_EQ(merged.points[k].point, std::get<3>(points[k]));
    }

    // A's weights keep their numbers; B's are raised by A's 6 points, not by
    // the 8 of the four merged curves before epsilon, which would count
    // delta twice: each names its own point of its own curve.
    ASSERT_EQ(merged.weights.size(), 3u);
    const std::tuple<std::int32_t, std::int16_t, float, float> weights[] = {
        {3, 2, 3.5f, 0.25f}, {4, 2, 4.5f, 0.75f}, {9, 5, 7.25f, 2.0f}};
    for (std::size_t w = 0; w < 3; ++w) {
        SCOPED_TRACE(w + 1);
        EXPECT_EQ(merged.weights[w].seqno, std::get<0>(weights[w]));
        EXPECT_EQ(merged.weights[w].curve, std::get<1>(weights[w]));
        EXPECT_EQ(merged.weights[w].x, std::get<2>(weights[w]));
        EXPECT_EQ(merged.weights[w].weight, std::get<3>(weights[w]));
        const std::int32_t point = merged.weights[w].seqno;
        ASSERT_TRUE(point >= 1 && point <= std::int32_t(merged.points.size()));
        EXPECT_EQ(merged.points[std::size_t(point - 1)].curve, merged.weights[w].curve);
    }

    EXPECT_EQ(mst.mergepoints, 10);
    EXPECT_EQ(mst.mergecount, 2);
    EXPECT_EQ(mst.tempsdone, QStringLiteral("O"));
    EXPECT_EQ(ds.merged, QStringLiteral("O"));
    EXPECT_EQ(ds.ncurves, 5);
    EXPECT_EQ(ds.datafile, path(QStringLiteral("both.xy")));
    EXPECT_FALSE(messages::cancelled());
    for (const char *set : {"seta", "setb"})
        for (const char *member : {"0", "2", "3", "4", "5", "7"}) {
            SCOPED_TRACE((QString::fromLatin1(set) + QLatin1String(member)).toStdString());
            EXPECT_FALSE(present(QLatin1String(set) + QLatin1String(member)));
        }
    // The sets themselves are left as they were.
    EXPECT_EQ(readAll(a), setfile(setA()));
    EXPECT_EQ(readAll(b), setfile(setB()));
}

// A curve of the weight table: its abscissae (each ordinate ten times its
// abscissa) and its weights, by abscissa, with the record number each
// record carries: 0 for its point's running record number in the set, as
// the program numbers a weight when it is entered.
struct TableCurve {
    std::vector<double> xs;
    std::vector<std::pair<float, std::int32_t>> weights;
};

// A set of the weight table; every weight is a quarter of its abscissa.
SetBytes tableset(const std::vector<TableCurve> &curves)
{
    SetBytes set;
    std::int32_t before = 0;
    for (const TableCurve &curve : curves) {
        SetCurve c{QStringLiteral("c%1").arg(set.curves.size() + 1), 0, 0, 1, {}, {}};
        for (double x : curve.xs)
            c.points.push_back({x, 10 * x});
        for (auto [x, seqno] : curve.weights) {
            if (seqno == 0) {
                const auto at = std::find(curve.xs.begin(), curve.xs.end(), double(x));
                seqno = before + std::int32_t(at - curve.xs.begin()) + 1;
            }
            c.weights.push_back({seqno, x, x / 4});
            set.weighted = QStringLiteral("O");
        }
        before += std::int32_t(curve.xs.size());
        set.curves.push_back(c);
    }
    return set;
}

// Every weight record of a merged set names, by its first field, a point of
// its own curve in the merged set: the point of its abscissa, whichever
// curve of which set it came from, and whether the sets before it had
// weights or not. A record whose number no longer names its point (points
// were added before it since the weight was entered) is named by its
// abscissa; one whose abscissa no point holds keeps its rank in its curve.
TEST_F(MergeTest, EachMergedWeightNamesAPointOfItsOwnCurve)
{
    using Weight = std::pair<std::int32_t, std::int16_t>;  // (first field, curve)
    const struct {
        const char *row;
        std::vector<std::vector<TableCurve>> sets;
        std::vector<Weight> weights;
    } rows[] = {
        {"two sets, weights on the first curve of each",
         {{{{1, 2, 3}, {{1.f, 0}, {3.f, 0}}}, {{4, 5}, {}}, {{6}, {}}}, {{{7, 8}, {{8.f, 0}}}, {{9, 10, 11}, {}}}},
         {{1, 1}, {3, 1}, {8, 4}}},
        {"two sets, weights on the middle curve of each",
         {{{{1, 2}, {}}, {{3, 4, 5}, {{4.f, 0}}}, {{6}, {}}},
          {{{7}, {}}, {{8, 9}, {{8.f, 0}, {9.f, 0}}}, {{10, 11}, {}}}},
         {{4, 2}, {8, 5}, {9, 5}}},
        {"two sets, weights on the last curve of each",
         {{{{1, 2}, {}}, {{3}, {}}, {{4, 5}, {{5.f, 0}}}}, {{{6, 7, 8}, {}}, {{9, 10}, {{9.f, 0}, {10.f, 0}}}}},
         {{5, 3}, {9, 5}, {10, 5}}},
        {"three sets, the first weighted on its first curve, the middle without weights, the last on its middle "
         "curve",
         {{{{1, 2}, {{1.f, 0}, {2.f, 0}}}, {{3}, {}}},
          {{{4, 5, 6}, {}}, {{7}, {}}},
          {{{8}, {}}, {{9, 10}, {{10.f, 0}}}, {{11}, {}}}},
         {{1, 1}, {2, 1}, {10, 6}}},
        {"three sets, the first without weights, the others on their last curve",
         {{{{1}, {}}, {{2, 3}, {}}}, {{{4}, {}}, {{5, 6}, {{6.f, 0}}}}, {{{7, 8}, {}}, {{9}, {{9.f, 0}}}}},
         {{6, 4}, {9, 6}}},
        {"three sets of 2, 1 and 2 curves: C's second curve counted once",
         {{{{1, 2, 3}, {{1.f, 0}, {3.f, 0}}}, {{4, 5}, {}}},
          {{{6, 7, 8}, {{6.f, 0}, {7.f, 0}, {8.f, 0}}}},
          {{{9}, {}}, {{10, 11}, {{11.f, 0}}}}},
         {{1, 1}, {3, 1}, {6, 3}, {7, 3}, {8, 3}, {11, 5}}},
        {"a record naming a point of another curve, left so by a point added before it",
         {{{{1, 2, 3}, {}}, {{4, 5}, {{4.f, 3}}}}, {{{6}, {{6.f, 0}}}}},
         {{4, 2}, {6, 3}}},
        {"a record of a later set naming another point of its own curve",
         {{{{1, 2}, {}}, {{3, 4, 5}, {}}}, {{{6, 7}, {}}, {{8, 9}, {{9.f, 3}}}}},
         {{9, 4}}},
        {"of two points of one abscissa, the one the record names",
         {{{{0.5}, {}}}, {{{1, 2, 2, 3}, {{2.f, 3}}}}},
         {{4, 2}}},
        {"abscissae no point holds: the rank in the curve, brought within it",
         {{{{1, 2}, {}}, {{3, 4, 5}, {{4.5f, 4}, {4.75f, 9}, {4.875f, -3}}}}, {{{6}, {}}}},
         {{4, 2}, {5, 2}, {3, 2}}},
    };
    int run = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        ++run;
        dataset::closefile(0);
        ds = {};
        mst = {};
        plot::curves::cv = {};
        plot::curves::cv.curvenames.redim(0, 15);
        dataset::choice = {};
        QStringList files;
        for (std::size_t s = 0; s < row.sets.size(); ++s)
            files << make(QStringLiteral("r%1set%2.xy").arg(run).arg(s + 1), tableset(row.sets[s]));
        selectfirst(files[0]);
        for (int s = 1; s < files.size(); ++s) {
            if (s > 1)
                reply(QStringLiteral("y"));
            selectnext(files[s]);
        }
        endselection();
        const QString result = path(QStringLiteral("r%1merged.xy").arg(run));
        answer(QStringLiteral("dialog ") + result);
        params(QStringLiteral("Merged"));
        generated::mergesets();
        ASSERT_FALSE(messages::cancelled());

        const ReadSet merged = readset(readAll(result));
        std::vector<Weight> weights;
        for (const dataset::weightrec &w : merged.weights) {
            weights.push_back({w.seqno, w.curve});
            EXPECT_EQ(w.weight, w.x / 4) << "the weight of abscissa " << w.x;
            ASSERT_TRUE(w.seqno >= 1 && w.seqno <= std::int32_t(merged.points.size())) << w.seqno;
            EXPECT_EQ(merged.points[std::size_t(w.seqno - 1)].curve, w.curve) << "record " << w.seqno;
        }
        EXPECT_EQ(weights, row.weights);
        // The merged set is the one in use: each weight is found at its
        // point, by curve and abscissa, as the listing and the plot look
        // it up.
        for (std::size_t w = 0; w < merged.weights.size(); ++w) {
            const dataset::weightrec &rec = merged.weights[w];
            std::int32_t found = 0;
            std::int32_t errors = 0;
            EXPECT_EQ(dataset::findweight(1, rec.curve, rec.x, found, errors), rec.weight) << "abscissa " << rec.x;
            EXPECT_EQ(found, std::int32_t(w + 1)) << "abscissa " << rec.x;
        }
    }
}

TEST_F(MergeTest, TheGeneralValuesCombine)
{
    using generated::MergeSetFlags;
    const auto set = [](const char *dates, const char *xshift, const char *yshift, std::int16_t dateopt,
                        std::int16_t coloropt, const char *weighted) {
        return MergeSetFlags{QLatin1String(dates), QLatin1String(xshift), QLatin1String(yshift), dateopt, coloropt,
                             QLatin1String(weighted), 1};
    };
    const struct {
        const char *row;
        std::vector<MergeSetFlags> sets;
        const char *xshift;
        const char *yshift;
        std::int16_t coloropt;
        std::int16_t dateopt;
        const char *weighted;
    } rows[] = {
        {"all shifts on", {set("n", "o", "o", 0, 0, "n"), set("n", "o", "o", 0, 0, "n")}, "o", "o", 0, 0, "n"},
        {"an x shift N", {set("n", "o", "o", 0, 0, "n"), set("n", "N", "o", 0, 0, "n")}, "n", "o", 0, 0, "n"},
        {"a y shift n", {set("n", "o", "n", 0, 0, "n"), set("n", "o", "o", 0, 0, "n")}, "o", "n", 0, 0, "n"},
        {"one colour option 1", {set("n", "o", "o", 0, 0, "n"), set("n", "o", "o", 0, 1, "n")}, "o", "o", 1, 0, "n"},
        {"a colour option 2 is not 1", {set("n", "o", "o", 0, 2, "n"), set("n", "o", "o", 0, 0, "n")}, "o", "o", 0, 0, "n"},
        {"weights o", {set("n", "o", "o", 0, 0, "o"), set("n", "o", "o", 0, 0, "n")}, "o", "o", 0, 0, "O"},
        {"weights O", {set("n", "o", "o", 0, 0, "n"), set("n", "o", "o", 0, 0, "O")}, "o", "o", 0, 0, "O"},
        {"dates 1 and 2", {set("O", "o", "o", 1, 0, "n"), set("O", "o", "o", 2, 0, "n")}, "o", "o", 0, 2, "n"},
        {"dates 3 and 4", {set("o", "o", "o", 4, 0, "n"), set("O", "o", "o", 3, 0, "n")}, "o", "o", 0, 3, "n"},
        {"dates 1 and 4", {set("O", "o", "o", 4, 0, "n"), set("O", "o", "o", 1, 0, "n")}, "o", "o", 0, 1, "n"},
        {"dates 4 alone", {set("O", "o", "o", 4, 0, "n"), set("O", "o", "o", 4, 0, "n")}, "o", "o", 0, 4, "n"},
        {"dates 5 matches none", {set("O", "o", "o", 5, 0, "n"), set("O", "o", "o", 0, 0, "n")}, "o", "o", 0, 0, "n"},
        {"no dates keep no option", {set("n", "o", "o", 2, 0, "n"), set("n", "o", "o", 1, 0, "n")}, "o", "o", 0, 0, "n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        EXPECT_TRUE(generated::mergecompatible(row.sets));
        const generated::MergedFlags merged = generated::combineflags(row.sets);
        EXPECT_EQ(merged.xshift, QLatin1String(row.xshift));
        EXPECT_EQ(merged.yshift, QLatin1String(row.yshift));
        EXPECT_EQ(merged.coloropt, row.coloropt);
        EXPECT_EQ(merged.dateopt, row.dateopt);
        EXPECT_EQ(merged.weighted, QLatin1String(row.weighted));
    }
    EXPECT_FALSE(generated::mergecompatible({set("O", "o", "o", 1, 0, "n"), set("n", "o", "o", 0, 0, "n")}));
    EXPECT_FALSE(generated::mergecompatible({set("n", "o", "o", 0, 0, "n"), set("o", "o", "o", 1, 0, "n")}));
}

TEST_F(MergeTest, DatesWithNumbersAreRefusedAfterAThirdSetAndNothingIsWritten)
{
    SetBytes dates = setB();
    dates.xdates = QStringLiteral("O");
    dates.dateopt = 1;
    const QString a = make(QStringLiteral("seta.xy"), setA());
    const QString b = make(QStringLiteral("setb.xy"), setB());
    const QString d = make(QStringLiteral("dated.xy"), dates);
    // The result takes the name of an existing file, which must stay whole.
    const QString kept = make(QStringLiteral("kept.xy"), setB());
    selectfirst(a);
    selectnext(b);
    // "y": another set.
    reply(QStringLiteral("y"));
    selectnext(d);
    endselection();
    answer(QStringLiteral("dialog ") + kept);
    answer(QStringLiteral("box yes"));  // the save dialog's replace question
    answer(QStringLiteral("box ok"));   // message 352
    generated::mergesets();

    EXPECT_EQ(mst.mergecount, 3);
    EXPECT_EQ(mst.mergetitles[3], QStringLiteral("dated.xy"));
    EXPECT_TRUE(boxtexts().contains(msgtext(352)));
    EXPECT_EQ(readAll(kept), setfile(setB()));
    EXPECT_FALSE(present(QStringLiteral("kept2")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("kept")),
              QStringList{QStringLiteral("kept.xy")});
}

// Sets of 300 and 227 curves would merge into 527, one more than a data set
// holds: told with the count and the limit, and nothing is written.
TEST_F(MergeTest, MoreCurvesThanADataSetHoldsAreRefusedAndNothingIsWritten)
{
    const auto curves = [](int n) {
        SetBytes set;
        for (int c = 1; c <= n; ++c)
            set.curves.push_back({QStringLiteral("c%1").arg(c), 0, 0, 1, {{1, double(c)}}, {}});
        return set;
    };
    const QString a = make(QStringLiteral("seta.xy"), curves(300));
    const QString b = make(QStringLiteral("setb.xy"), curves(227));
    const QString kept = make(QStringLiteral("kept.xy"), setB());
    selectfirst(a);
    selectnext(b);
    endselection();
    answer(QStringLiteral("dialog ") + kept);
    answer(QStringLiteral("box yes"));  // the save dialog's replace question
    answer(QStringLiteral("box ok"));   // too many curves
    generated::mergesets();

    EXPECT_TRUE(boxtexts().contains(
        QStringLiteral("The data set would hold 527 curves, more than the 526 a data set can hold: the sets are not merged.")));
    EXPECT_EQ(readAll(kept), setfile(setB()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("kept")),
              QStringList{QStringLiteral("kept.xy")});
}

TEST_F(MergeTest, AGeneralMemberOfAnotherLengthAsksAndYesGoesBackToTheSelection)
{
    const QString a = make(QStringLiteral("seta.xy"), setA());
    const QString b = make(QStringLiteral("setb.xy"), setB());
    // The set is open, its members made by its opening; its general member
    // is then damaged.
    ds.datafile = a;
    ds.selname = QStringLiteral("seta.xy");
    ds.chosenfile = a;
    ds.settitle = QStringLiteral("seta");
    ds.setbase = a;
    dataset::openregroup();
    ASSERT_EQ(ds.openresult, QStringLiteral("o"));
    dataset::closefile(0);
    writeAll(path(QStringLiteral("seta3")), QByteArray(50, 'x'));

    answer(QStringLiteral("click Feuille1.Commande1"));
    answer(QStringLiteral("box ok"));   // 344
    answer(QStringLiteral("box yes"));  // 755: go on with the open set
    selectnext(b);
    endselection();
    answer(QStringLiteral("dialog ") + path(QStringLiteral("both.xy")));
    answer(QStringLiteral("box yes"));  // 350/351: back to the selection
    answer(QStringLiteral("box ok"));   // 344 again
    answer(QStringLiteral("box no"));   // 755
    answer(QStringLiteral("dialog cancel"));
    answer(QStringLiteral("box no"));   // the open dialog's message 196
    generated::mergesets();

    const QString format = msgtext(350) + QStringLiteral("1") + msgtext(351);
    const QStringList texts = boxtexts();
    EXPECT_TRUE(texts.contains(format)) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(texts.count(msgtext(344)), 2);
    EXPECT_FALSE(present(QStringLiteral("both.xy")));
    EXPECT_TRUE(messages::cancelled());
}

TEST_F(MergeTest, CancelInTheSaveDialogAsksWhetherToStartAgain)
{
    for (const bool again : {true, false}) {
        SCOPED_TRACE(again ? "yes" : "no");
        ds = {};
        mst = {};
        messages::resetstate();
        ui::Script::instance().reset();
        const QString a = make(QStringLiteral("seta.xy"), setA());
        const QString b = make(QStringLiteral("setb.xy"), setB());
        selectfirst(a);
        selectnext(b);
        endselection();
        answer(QStringLiteral("dialog cancel"));
        answer(QStringLiteral("box ") + QLatin1String(again ? "yes" : "no"));  // 196
        if (again) {
            // The merge starts at its introduction; the set chosen last is
            // offered, refused, and the dialog cancelled ends it.
            answer(QStringLiteral("click Feuille1.Commande1"));
            answer(QStringLiteral("box ok"));
            answer(QStringLiteral("box no"));
            answer(QStringLiteral("dialog cancel"));
            answer(QStringLiteral("box no"));
        }
        generated::mergesets();
        const QStringList texts = boxtexts();
        const QString retry = runtime::vberror(runtime::err::CommonDialogCancel).description()
            + QStringLiteral(". ") + msgtext(196);
        EXPECT_EQ(texts.count(retry), again ? 2 : 1) << texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(texts.count(msgtext(344)), again ? 2 : 1);
        EXPECT_TRUE(messages::cancelled());
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty());
        dataset::closefile(0);
    }
}

TEST_F(MergeTest, TheCleanUpDeletesExactlyTheRecordedMembers)
{
    const QString a = make(QStringLiteral("seta.xy"), setA());
    // The merge is cancelled at the second selection.
    selectfirst(a);
    answer(QStringLiteral("click Feuille1.Commande1"));
    answer(QStringLiteral("dialog cancel"));
    answer(QStringLiteral("box no"));
    generated::mergesets();
    ASSERT_TRUE(messages::cancelled());
    // A merge left before its writing leaves none of its selections'
    // members.
    EXPECT_FALSE(present(QStringLiteral("seta2")));
    EXPECT_EQ(mst.tempsdone, QStringLiteral("O"));
    // Members recorded but not yet deleted, as a merge ended by the end of
    // the program leaves them, for the clean-up.
    mst.tempfiles = {QString(), path(QStringLiteral("seta2")), path(QStringLiteral("seta3")),
                     path(QStringLiteral("seta4")), QString(), path(QStringLiteral("seta7"))};
    for (const QString &member : mst.tempfiles)
        if (!member.isEmpty())
            writeAll(member, "member");
    mst.tempsdone.clear();

    // Another set is current now, and the current folder holds a file of
    // the same name as a merged member.
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    writeAll(elsewhere.filePath(QStringLiteral("seta2")), "someone else's");
    const QString current = path(QStringLiteral("other"));
    ds.datafile = current + QStringLiteral(".xy");
    for (QString *member : {&ds.setfile0, &ds.setfile2, &ds.setfile3, &ds.setfile4, &ds.setfile5, &ds.setfile7}) {
        *member = current + QString::number(member == &ds.setfile0 ? 0 : member - &ds.setfile2 + 2);
        writeAll(*member, "member");
    }
    // A kept member of an open set taken as first selection goes too.
    mst.keptfiles = {path(QStringLiteral("open2"))};
    writeAll(mst.keptfiles.front(), "kept");

    generated::cleanmergefiles();
    QDir::setCurrent(previous);

    for (const char *member : {"seta0", "seta2", "seta3", "seta4", "seta7", "open2"}) {
        SCOPED_TRACE(member);
        EXPECT_FALSE(present(QLatin1String(member)));
    }
    for (const QString &member : {ds.setfile0, ds.setfile2, ds.setfile3, ds.setfile4, ds.setfile5, ds.setfile7})
        EXPECT_TRUE(QFileInfo::exists(member)) << member.toStdString();
    EXPECT_EQ(readAll(elsewhere.filePath(QStringLiteral("seta2"))), QByteArray("someone else's"));
    EXPECT_EQ(readAll(a), setfile(setA()));
    EXPECT_EQ(mst.tempsdone, QStringLiteral("O"));
}

TEST_F(MergeTest, TheRegroupCallsTheCleanUpAndTheOpeningKeepsTheMergedMembers)
{
    int cleanups = 0;
    dataset::links.mergecleanup = [&] { ++cleanups; };
    dataset::regroupement();
    EXPECT_EQ(cleanups, 1);

    // Under "fusion" the members of the set selected last stay; under any
    // other word the opening deletes them.
    const QString a = make(QStringLiteral("seta.xy"), setA());
    const QString b = make(QStringLiteral("setb.xy"), setB());
    const auto open = [&](const QString &file, const QString &name) {
        // No in-use marker: each row opens the same sets again.
        ds.markon = 0;
        ds.datafile = file;
        ds.selname = name + QStringLiteral(".xy");
        ds.settitle = name;
        ds.setbase = file;
        dataset::openregroup();
        dataset::closefile(0);
    };
    const struct {
        const char *row;
        const char *word;
        QString last;
        bool kept;
    } rows[] = {
        {"the set merged last", "fusion", a, true},
        {"no set merged yet", "fusion", QString(), true},
        {"a path too short: message 58", "fusion", QStringLiteral(".xy"), true},
        {"another set merged last", "fusion", b, false},
        {"another module", "center", a, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        ui::Script::instance().reset();
        shell::shell.modword.clear();
        open(a, QStringLiteral("seta"));
        ASSERT_TRUE(present(QStringLiteral("seta2")));
        const QString last = row.last;
        dataset::links.lastmergepath = [last] { return last; };
        const bool warned = last.size() == 3;
        if (warned)
            answer(QStringLiteral("box ok"));
        shell::shell.modword = QLatin1String(row.word);
        open(b, QStringLiteral("setb"));
        EXPECT_EQ(present(QStringLiteral("seta2")), row.kept);
        EXPECT_TRUE(present(QStringLiteral("setb2")));
        EXPECT_EQ(boxtexts(), warned ? QStringList{msgtext(58)} : QStringList());
        shell::shell.modword.clear();
        dataset::killmembers();
        for (const char *member : {"seta2", "seta3", "seta4", "seta7"})
            QFile::remove(path(QLatin1String(member)));
    }
}

} // namespace

namespace {

TEST_F(MergeTest, ADeletionThatFailsAsksWhetherToGoOn)
{
    for (const bool goon : {true, false}) {
        SCOPED_TRACE(goon ? "yes" : "no");
        mst = {};
        ui::Script::instance().reset();
        // A member under a file instead of a folder cannot be reached; a
        // member already gone is passed over without a question.
        const QString blocker = path(QStringLiteral("blocker"));
        writeAll(blocker, "a file");
        const QString folder = blocker + QStringLiteral("/stuck2");
        const QString member = path(QStringLiteral("stuck3"));
        writeAll(member, "general");
        mst.mergecount = 1;
        mst.tempfiles = {QString(), path(QStringLiteral("gone7")), folder, member, QString(), QString()};
        answer(QStringLiteral("box ") + QLatin1String(goon ? "yes" : "no"));
        generated::killtempfiles();
        ASSERT_EQ(boxtexts().size(), 1);
        EXPECT_TRUE(boxtexts().front().endsWith(QStringLiteral(". ") + msgtext(101)));
        EXPECT_EQ(QFileInfo::exists(member), !goon);
        EXPECT_EQ(mst.tempsdone, goon ? QStringLiteral("O") : QString());
    }
}

// A set whose first curve claims one point more than it holds: the opening
// asks whether to go on (Yes here, then the lost comments' notice), and the
// merge refuses to read its weight record as a point. The run ends on the
// error, writes no merged set and leaves no member of the chosen sets.
TEST_F(MergeTest, ASetClaimingMorePointsThanItHoldsIsRefusedAndLeavesNoMember)
{
    const QString a = make(QStringLiteral("seta.xy"), setA());
    QByteArray claiming = setfile(setB());
    claiming[103] = 3;  // delta: 3 points claimed, 2 held
    const QString b = path(QStringLiteral("setb.xy"));
    writeAll(b, claiming);
    selectfirst(a);
    selectnext(b);
    answer(QStringLiteral("box yes"));  // 976: go on with the damaged set
    answer(QStringLiteral("box ok"));   // 839: the comments are lost
    endselection();
    answer(QStringLiteral("dialog ") + path(QStringLiteral("both.xy")));
    answer(QStringLiteral("box ok"));   // the error, and the end of the merge
    generated::mergesets();

    const QStringList texts = boxtexts();
    EXPECT_TRUE(texts.contains(msgtext(976))) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(texts.contains(runtime::vberror(runtime::err::InputPastEnd).description() + QStringLiteral(". ")
                               + msgtext(698)))
        << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(present(QStringLiteral("both.xy")));
    for (const char *set : {"seta", "setb"})
        for (const char *member : {"0", "2", "3", "4", "5", "7"}) {
            SCOPED_TRACE((QString::fromLatin1(set) + QLatin1String(member)).toStdString());
            EXPECT_FALSE(present(QLatin1String(set) + QLatin1String(member)));
        }
    EXPECT_EQ(readAll(a), setfile(setA()));
    EXPECT_EQ(readAll(b), claiming);
    EXPECT_TRUE(messages::cancelled());
}

} // namespace

namespace {

// A new set is written under a name of its own beside the name chosen and
// takes that name complete at the save: a run killed on the way leaves no
// set cut short under the chosen name, and the next opening of that name
// removes what the run left beside it.
TEST_F(MergeTest, ANewSetTakesItsNameOnlyOnceSaved)
{
    const QString target = path(QStringLiteral("new.xy"));
    ds.datafile = target;
    ds.setbase = path(QStringLiteral("new"));
    // A run that writes half a set into its new file and is killed there:
    // nothing under the name.
    const pid_t child = ::fork();
    if (child == 0) {
        if (!generated::beginnewset())
            ::_exit(2);
        writeAll(ds.datafile, "A1 cut short");
        ::_exit(ds.datafile != target ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the new set is written under a name of its own";
    const QStringList made = QDir(QFileInfo(target).absolutePath())
                                 .entryList(QStringList{QStringLiteral("new.xy.quorel-*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(made.size(), 1) << "the new file beside the name chosen";
    const QString written = QFileInfo(target).absoluteDir().filePath(made.front());
    EXPECT_FALSE(present(QStringLiteral("new.xy")));
    plot::curves::cv = {};
    ds = {};

    // A later set under that name opens, and the killed run's file goes.
    writeAll(target, setfile(setA()));
    ds.datafile = ds.chosenfile = target;
    ds.selname = QStringLiteral("new.xy");
    ds.settitle = QStringLiteral("new");
    ds.setbase = target;
    dataset::openregroup();
    EXPECT_EQ(ds.openresult, QStringLiteral("o"));
    EXPECT_FALSE(QFileInfo::exists(written));
    dataset::closefile(0);
    dataset::killmembers();
}

} // namespace
