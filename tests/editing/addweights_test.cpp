// The weight records of a weighted set after a point is appended to a
// curve or inserted into one through the add-data program: each record must
// still name, by its running number, the point it weighs, whichever curve
// the point went into and whichever curves carry weights, also when two
// points of one curve share their abscissa.
#include "editing/adddata.h"

#include "tests/editing/programfixture.h"
#include "tests/editing/xyfixture.h"

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace xyfixture;
using namespace programfixture;

// Three curves of three points, x = 10 c + k (records 1 to 9); points 1 and
// 3 of each curve weighted, at records 1, 3, 4, 6, 7 and 9.
SetSpec weightedspec(bool twins)
{
    SetSpec spec{{3, 3, 3}, true, false, 46};
    spec.weightof = [twins](int c, int k) {
        if (twins && c == 2)
            return k == 3 ? 0.0f : float(k) + 0.5f;
        return k == 2 ? 0.0f : float(c) + float(k) / 4;
    };
    // Curve 2's first two points share the abscissa 21, both weighted.
    if (twins)
        spec.adjust = [](dataset::pointrec &p) {
            if (p.curve == 2 && p.point == 2)
                p.x = 21;
        };
    return spec;
}

struct Row {
    const char *name;
    bool insert;   // a manual insertion, else an append
    int curve;     // the curve of the new point
    int position;  // insertion: the running number the new point takes
    double x;      // its abscissa
    bool twins;    // the set of weightedspec(true)
    std::vector<int> seqnos;  // the weight records' numbers afterwards
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

class AddedPointWeights : public ProgramTest, public testing::WithParamInterface<Row> {
protected:
    // Choice 1, the curve, the point; no more points, no other curve, the
    // end, no check.
    void append(const Row &row)
    {
        reply(QStringLiteral("1"));
        reply(QString::number(row.curve));
        reply(QString::number(row.x));
        reply(QStringLiteral("5"));
        replies({QStringLiteral("N"), QStringLiteral("N"), QString()});
        box("no");
    }
    // Choice 2, manual positioning, the position confirmed, the point, the
    // count raised; no more insertions, the end, no check.
    void insert(const Row &row)
    {
        reply(QStringLiteral("2"));
        reply(QStringLiteral("1"));
        reply(QString::number(row.position));
        reply(QStringLiteral("Y"));
        reply(QString::number(row.x));
        reply(QStringLiteral("5"));
        reply(QString());
        reply(QStringLiteral("N"));
        reply(QString());
        box("no");
    }
};

TEST_P(AddedPointWeights, EachWeightStillNamesItsOwnPoint)
{
    const Row &row = GetParam();
    makeset(weightedspec(row.twins));
    const QByteArray weightsbefore = bytes.weights;
    reply(QString());
    box("ok");
    answer(QStringLiteral("dialog ") + file);
    box("no");
    if (row.insert)
        insert(row);
    else
        append(row);
    editing::progajout(QString());
    expectScriptClean();
    const Read r = readback();
    ASSERT_EQ(r.points.size(), 10u);
    ASSERT_EQ(r.tail.left(2), QByteArray("C3"));
    ASSERT_EQ(r.tail.mid(2 + 14 * 6, 2), QByteArray("D4")) << "six weight records";
    std::vector<int> seqnos;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        const auto before = dataset::decode<dataset::weightrec>(weightsbefore.mid(14 * i, 14));
        const auto w = dataset::decode<dataset::weightrec>(r.tail.mid(2 + 14 * i, 14));
        EXPECT_EQ(w.curve, before.curve);
        EXPECT_EQ(w.x, before.x);
        EXPECT_EQ(w.weight, before.weight);
        seqnos.push_back(w.seqno);
        ASSERT_GE(w.seqno, 1);
        ASSERT_LE(w.seqno, 10);
        const dataset::pointrec &p = r.points[std::size_t(w.seqno - 1)];
        EXPECT_EQ(p.curve, w.curve) << "the record a weight names is of its curve";
        EXPECT_EQ(float(p.x), w.x) << "and holds its abscissa";
    }
    EXPECT_EQ(seqnos, row.seqnos);
}

std::string rowname(const testing::TestParamInfo<Row> &info)
{
    std::string name;
    for (const char *c = info.param.name; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

// The weights before: records 1, 3 (curve 1), 4, 6 (curve 2), 7, 9 (curve
// 3); with twins, 1, 3, 4 and 5 (both of abscissa 21), 7, 9.
INSTANTIATE_TEST_SUITE_P(
    Additions, AddedPointWeights,
    testing::Values(Row{"append to first", false, 1, 4, 14, false, {1, 3, 5, 7, 8, 10}},
                    Row{"append to middle", false, 2, 7, 24, false, {1, 3, 4, 6, 8, 10}},
                    Row{"append to last", false, 3, 10, 34, false, {1, 3, 4, 6, 7, 9}},
                    Row{"insert into first", true, 1, 2, 11.5, false, {1, 4, 5, 7, 8, 10}},
                    Row{"insert into middle", true, 2, 5, 21.5, false, {1, 3, 4, 7, 8, 10}},
                    Row{"insert into last", true, 3, 8, 31.5, false, {1, 3, 4, 6, 7, 10}},
                    Row{"append to first with twins", false, 1, 4, 14, true, {1, 3, 5, 6, 8, 10}},
                    Row{"insert a third twin between", true, 2, 5, 21, true, {1, 3, 4, 6, 8, 10}}),
    rowname);

} // namespace
