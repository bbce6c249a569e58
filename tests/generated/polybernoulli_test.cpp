// The polynomial sequences on the polynomial entry, and the Bernoulli
// sequence with its term tables, its refused first terms and a failing
// next term.
#include "tests/generated/seqfixture.h"

#include "generated/sequences.h"
#include "messages/msgtext.h"

using messages::msgtext;

class PolySeriesTest : public SequenceTest {
protected:
    // The degrees of every curve, then per curve its coefficients and Yes
    // to its text.
    static void polys(const QStringList &degrees, const QList<QStringList> &coefs)
    {
        // The degrees of all curves come before the first coefficient, numerator then denominator
        // for each curve. The scripted answers follow that order, so a list of the wrong length
        // would shift every later answer.
        replies(degrees);
        for (const QStringList &c : coefs) {
            replies(c);
            answer(QStringLiteral("box yes"));
        }
    }
};

TEST_F(PolySeriesTest, ANegativeDegreeNumeratorAlternates)
{
    // The script runs in the order of the questions: the file, the number of curves and of points,
    // the degrees and coefficients, the first term, the curve names and the ending.
    answer(QStringLiteral("dialog ") + path(QStringLiteral("poly")));
    replies({QStringLiteral("1"), QStringLiteral("6")});
    // y1 = 1/Z (degree -1, coefficients 0 and 1), y2 = 1.
    polys({QStringLiteral("-1"), QStringLiteral("0")}, {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")}});
    reply(QStringLiteral("2"));
    reply(QString());
    ending();
    generated::runpolyseries();
    const SavedSet set = saved(QStringLiteral("poly"));
    // The exact size is asserted first, so that the loop reads only points that exist.
    ASSERT_EQ(set.bytes.size(), SavedSet::sizefor(1, 6));
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(set.point(n).x, n);
        // From 2 the terms go 1/2 = 0.5, then 1/0.5 = 2, and so on. Both values are exact in
        // binary, so they can be compared for equality.
        EXPECT_EQ(set.point(n).y, n % 2 == 1 ? 2.0 : 0.5);
    }
    EXPECT_FALSE(set.curvename(1).isEmpty()) << "the function's text";
}

TEST_F(PolySeriesTest, AFirstTermOfZeroGivesTheProductOfTheConstants)
{
    answer(QStringLiteral("dialog ") + path(QStringLiteral("poly")));
    replies({QStringLiteral("2"), QStringLiteral("3")});
    // Curve 1: (2 + Z)(3 + Z); curve 2: 1/Z, whose 0 stays 0.
    polys({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("0")},
          {{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1")},
           {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")}});
    // One first term serves both curves; the two replies after it are their names, the first left
    // empty.
    reply(QStringLiteral("0"));
    replies({QString(), QStringLiteral("inverse")});
    ending();
    generated::runpolyseries();
    const SavedSet set = saved(QStringLiteral("poly"));
    ASSERT_EQ(set.curves(), 2);
    // Curve 1 goes from 0 to (2 + 0)(3 + 0) = 6 and then to (2 + 6)(3 + 6) = 72. Curve 2 would
    // divide by zero, and its terms stay 0 instead.
    const double terms[] = {0, 6, 8 * 9, 0, 0, 0};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(set.point(k).y, terms[k - 1]);
        // The points lie curve after curve, three each: k = 3 gives curve 1 and k = 4 gives (4 -
        // 1) / 3 + 1 = 2.
        EXPECT_EQ(set.point(k).curve, (k - 1) / 3 + 1);
    }
    EXPECT_EQ(set.curvename(2), QStringLiteral("inverse"));
}

TEST_F(PolySeriesTest, ASquareThatLeavesTheSingleRangeKeepsThePointsBeforeIt)
{
    answer(QStringLiteral("dialog ") + path(QStringLiteral("poly")));
    replies({QStringLiteral("1"), QStringLiteral("20")});
    polys({QStringLiteral("2"), QStringLiteral("0")},
          {{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")}});
    reply(QStringLiteral("2"));
    // 2, 4, 16, ..., 2^64; 2^128 is beyond the single range.
    answer(QStringLiteral("box ok"));
    reply(QString());
    ending();
    generated::runpolyseries();
    const QStringList texts = boxtexts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.contains(msgtext(286) + QStringLiteral("(x^2)/(1)") + msgtext(287)));
    const SavedSet set = saved(QStringLiteral("poly"));
    // Term n is 2^(2^(n-1)), so the seventh is 2^64, which a double holds exactly. The eighth
    // fails, and 7 of the 20 points asked for are kept.
    EXPECT_EQ(set.curvepoints(1), 7);
    EXPECT_EQ(set.point(7).y, 18446744073709551616.0);
}

class BernoulliTest : public SequenceTest {
protected:
    // Queues the answers every run begins with: the file, the number of curves and the terms per
    // curve. Call it before queuing first terms.
    void start(const QString &file, const QString &curves, const QString &n)
    {
        answer(QStringLiteral("dialog ") + path(file));
        replies({curves, n});
    }
};

TEST_F(BernoulliTest, TheTermsRunOnTheDecimalsOfTheFirstTerm)
{
    start(QStringLiteral("bern"), QStringLiteral("3"), QStringLiteral("8"));
    replies({QStringLiteral("0.3"), QStringLiteral("0.375"), QStringLiteral("0.1")});
    replies({QString(), QString(), QString()});
    ending();
    generated::runbernoulli();
    const SavedSet set = saved(QStringLiteral("bern"));
    ASSERT_EQ(set.curves(), 3);
    ASSERT_EQ(set.bytes.size(), SavedSet::sizefor(3, 24));
    // Each term is twice the one before, less 1 once that reaches 1: 0.6 gives 1.2 and so 0.2. The
    // 0.375 curve comes to 0.5, then 0, and stays there. Terms are held to the decimals of the
    // first term; otherwise the small binary error in 0.3 would double at every step.
    const double table[3][8] = {{0.3, 0.6, 0.2, 0.4, 0.8, 0.6, 0.2, 0.4},
                                {0.375, 0.75, 0.5, 0, 0, 0, 0, 0},
                                {0.1, 0.2, 0.4, 0.8, 0.6, 0.2, 0.4, 0.8}};
    // The escape is the degree sign in Latin-1, hence fromLatin1 below. It ends before the t,
    // which is no hexadecimal digit.
    const char *names[] = {"1\xb0terme = 0.3", "1\xb0terme = 0.375", "1\xb0terme = 0.1"};
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(set.curvename(c), QString::fromLatin1(names[c - 1]));
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE(n);
            // Eight points per curve, one curve after the other: the first point of curve 2 is
            // number 9.
            const SavedPoint p = set.point(8 * (c - 1) + n);
            EXPECT_EQ(p.x, n);
            EXPECT_EQ(float(p.y), float(table[c - 1][n - 1]));
        }
    }
    EXPECT_EQ(shell::shell.modword, QStringLiteral("progsuitberno"));
}

TEST_F(BernoulliTest, FirstTermsTheSequenceCannotRunOnAreRefused)
{
    start(QStringLiteral("bern"), QStringLiteral("1"), QStringLiteral("2"));
    // The first three are powers of one half; 0, -0.3, 1 and 1.5 lie outside the open range from 0
    // to 1; 1E-19 needs 19 decimals. A first term that merely reaches 0 later, such as 0.375
    // above, is accepted.
    const QStringList refused{QStringLiteral("0.5"), QStringLiteral("0.25"), QStringLiteral("0.125"), QStringLiteral("0"),
                              QStringLiteral("-0.3"), QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("1E-19")};
    for (const QString &first : refused) {
        reply(first);
        answer(QStringLiteral("box ok"));
    }
    // Not a number: asked again without a box.
    replies({QStringLiteral("abc"), QStringLiteral("0.999"), QString()});
    ending();
    generated::runbernoulli();
    // One box per refused number; the abc must not add to the count.
    EXPECT_EQ(boxtexts().count(msgtext(1175)), refused.size());
    const SavedSet set = saved(QStringLiteral("bern"));
    EXPECT_EQ(set.point(1).y, 0.999);
    EXPECT_EQ(float(set.point(2).y), 0.998f);
}

TEST_F(BernoulliTest, AFailingNextTermEndsWithoutSavingOrMarker)
{
    // Set before the run so that a later term fails. Neither a curve name nor an ending is queued,
    // because the run stops before it asks for them.
    companion::sequence.failfrom = 3;
    start(QStringLiteral("fail"), QStringLiteral("1"), QStringLiteral("5"));
    reply(QStringLiteral("0.3"));
    generated::runbernoulli();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_TRUE(leftnothing(QStringLiteral("fail")));
    EXPECT_TRUE(dataset::ds.datafile.isEmpty());
}

TEST_F(BernoulliTest, PrecisionAndRounding)
{
    // The precision is the number of decimals the first term is written with, found although most
    // of these values have no exact binary form.
    const struct {
        double first;
        std::int16_t decimals;
    } precisions[] = {{0.3, 1}, {0.123, 3}, {0.999, 3}, {0.000001, 6}, {1E-18, 18}};
    for (const auto &row : precisions) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(generated::bernoulliprecision(row.first), row.decimals);
    }
    // Halves to the even digit.
    EXPECT_EQ(generated::rounddecimals(0.125, 2), 0.12);
    EXPECT_EQ(generated::rounddecimals(0.375, 2), 0.38);
    // In doubles 2 * 0.8 - 1 comes out slightly above 0.6; rounding to one decimal gives back the
    // same double as the literal.
    EXPECT_EQ(generated::rounddecimals(2 * 0.8 - 1, 1), 0.6);
    double result = 0;
    std::int16_t precision = 1;
    // The term comes back through result, which starts at 0 so that the 0.6 must come from this
    // call.
    EXPECT_EQ(companion::yfunc5(0.8, 2, 0, result, precision), 1);
    EXPECT_DOUBLE_EQ(result, 0.6);
}
