// The vector sequences: vertices read back for ratios of modulus 1, 0 and
// -1, the default names, the overflow warning and its three answers, the
// overflow of a vertex, and the estimate itself.
#include "tests/generated/seqfixture.h"

#include "generated/sequences.h"
#include "messages/msgtext.h"

#include <cmath>

using messages::msgtext;

class VectorTest : public SequenceTest {
protected:
    void start(const QString &curves, const QString &n, const QString &r1, const QString &a1)
    {
        answer(QStringLiteral("dialog ") + path(QStringLiteral("vec")));
        reply(curves);
        replies({n, r1, a1});
    }
};

TEST_F(VectorTest, RatiosOfModulusOneZeroAndMinusOne)
{
    start(QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("0"));
    replies({QStringLiteral("1"), QStringLiteral("90"), QStringLiteral("0"), QStringLiteral("45"), QStringLiteral("-1"),
             QStringLiteral("90"), QStringLiteral("0.5"), QStringLiteral("30")});
    replies({QString(), QString(), QString(), QString()});
    ending();
    generated::runvectorseries();
    const SavedSet set = saved(QStringLiteral("vec"));
    ASSERT_EQ(set.curves(), 4);
    ASSERT_EQ(set.bytes.size(), SavedSet::sizefor(4, 20));
    EXPECT_EQ(set.curvename(1), QStringLiteral("K;mod,arg:1;90"));
    EXPECT_EQ(set.curvename(2), QStringLiteral("K;mod,arg:0;45"));
    EXPECT_EQ(set.curvename(3), QStringLiteral("K;mod,arg:-1;90"));
    EXPECT_EQ(set.curvename(4), QStringLiteral("K;mod,arg:0.5;30"));
    // The unit square, to single precision (pi is the single constant).
    const float square[][2] = {{1, 0}, {0.99999994f, 1}, {0, 1}, {0, 0}, {1, 0}};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const SavedPoint p = set.point(n);
        EXPECT_NEAR(p.x, double(square[n - 1][0]), 1e-6);
        EXPECT_NEAR(p.y, double(square[n - 1][1]), 1e-6);
        EXPECT_EQ(p.point, n);
        // k = 0: every later vertex stays on vertex 1.
        EXPECT_EQ(set.point(5 + n).x, 1.0);
        EXPECT_EQ(set.point(5 + n).y, 0.0);
        // k = -1 and 90 degrees turns every second vector: the vectors
        // of k = 1 and 270 degrees.
        double x = 0, y = 0;
        for (int j = 1; j <= n; ++j) {
            const double aj = 270.0 * (j - 1) * double(3.1415927f) / 180;
            x += std::cos(aj);
            y += std::sin(aj);
        }
        EXPECT_NEAR(set.point(10 + n).x, x, 1e-5);
        EXPECT_NEAR(set.point(10 + n).y, y, 1e-5);
    }
    EXPECT_EQ(set.point(2).x, double(0.99999994f));
    EXPECT_EQ(float(set.point(17).x), float(1 + 0.5 * std::cos(30 * double(3.1415927f) / 180)));
}

TEST_F(VectorTest, TheWarningAsksTheModulusAgainRestartsOrGoesOn)
{
    start(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("0"));
    // n: the modulus again; annul: every value again from the number of
    // terms; o: on to the argument.
    replies({QStringLiteral("10"), QStringLiteral("n"), QStringLiteral("10"), QStringLiteral("annul")});
    replies({QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("o"),
             QStringLiteral("0")});
    // The terms 10^(n-1) along x: the vertex whose sum leaves the single
    // range brings the overflow box.
    int over = 0;
    float x = 0;
    for (int n = 1; n <= 100 && over == 0; ++n) {
        const double next = double(x) + std::pow(10.0, n - 1);
        if (next > 3.4028234663852886e38)
            over = n;
        else
            x = float(next);
    }
    answer(QStringLiteral("box ok"));
    reply(QString());
    ending();
    generated::runvectorseries();
    ASSERT_NO_FATAL_FAILURE(expectoverflow(QStringLiteral("vec"), over));
    const SavedSet set = saved(QStringLiteral("vec"));
    EXPECT_EQ(float(set.point(over - 1).x), x);
}

TEST_F(VectorTest, TheEstimateAndItsFactor)
{
    const struct {
        const char *name;
        float k;
        std::int16_t n;
        float r;
        std::int16_t fits;
        const char *text;
    } rows[] = {
        {"constant modulus", 1, 20000, 1, 1, ""},
        {"too big", 10, 100, 1, 0, "2.94E+61"},
        {"too negative", -10, 101, 1, 0, "2.94E+62"},
        {"too small", 0.1f, 100, 1, 0, "1.40E+55"},
        {"beyond double", 10, 400, 1, 0, "undef"},
        {"zero", 0, 50, 1, 1, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        double factor = 0;
        EXPECT_EQ(generated::powercheck(row.k, row.n, row.r, factor), row.fits);
        if (row.fits == 0) {
            EXPECT_EQ(generated::factortext(factor), QString::fromLatin1(row.text));
        }
    }
}

TEST_F(VectorTest, AVertexBeyondTheSingleRangeIsAnOverflow)
{
    EXPECT_EQ(generated::polarx(1, 1, 90), 0.99999994f);
    EXPECT_EQ(generated::polary(0, 2, 90), 2.0f);
    EXPECT_THROW(generated::polarx(3e38, 1e38, 0), runtime::vberror);
    EXPECT_THROW(generated::polary(0, 1e39, 90), runtime::vberror);
}
