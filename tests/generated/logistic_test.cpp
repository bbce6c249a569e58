// The logistic sequences: the choice between the two variants, the
// interval of r and its curves, the first-term variant and its names, the
// overflow of a diverging curve, and a name answered "annul".
#include "tests/generated/seqfixture.h"

#include "generated/sequences.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"

#include <cmath>

using dataset::ds;
using messages::msgtext;

namespace {

// The terms of one curve as the sequence keeps them: each step in double,
// kept in single.
std::vector<double> logisticterms(double r, double first, int n)
{
    // Term n is element n - 1. The first term stays as given, unrounded; each later one is worked
    // out in double and narrowed before the next step uses it. With r = 2.5 and 0.2 the terms run
    // 0.2, 0.4, 0.6. Rounding only at the end would drift from the saved values.
    std::vector<double> terms{first};
    for (int i = 2; i <= n; ++i) {
        const double z = terms.back();
        terms.push_back(double(float(r * z * (1 - z))));
    }
    return terms;
}

} // namespace

class LogisticTest : public SequenceTest {
protected:
    // The coefficient variant up to the first term; the file is "log".
    void coefrun(const QString &points, const QStringList &intervals, const QString &first,
                 const QString &file = QStringLiteral("log"))
    {
        // The script is consumed in the order of the questions, so these lines must keep it:
        // variant, file, points, interval, first term. The intervals may hold several replies,
        // refused ones first and the accepted one last.
        reply(QStringLiteral("1"));
        answer(QStringLiteral("dialog ") + path(file));
        reply(points);
        replies(intervals);
        reply(first);
    }
};

// Curves are 0.1 apart and the upper bound is left out: 2.5 to 3 gives r = 2.5, 2.6, 2.7, 2.8 and
// 2.9. Five curves of six points make the 30 points of the expected size.
TEST_F(LogisticTest, TheIntervalTwoAndAHalfToThreeGivesFiveCurves)
{
    coefrun(QStringLiteral("6"), {QStringLiteral("2.5-3")}, QStringLiteral("0.2"));
    reply(QString());   // curve 1 keeps its proposed name
    ending();
    generated::runlogistic1();
    EXPECT_EQ(shell::shell.modword, QStringLiteral("progsuitb2"));
    const SavedSet set = saved(QStringLiteral("log"));
    ASSERT_EQ(set.bytes.size(), SavedSet::sizefor(5, 30));
    ASSERT_EQ(set.curves(), 5);
    // Only the first name is put to the user; the others are built by the program and carry the
    // extra colon.
    const char *names[] = {"r= 2.5", "r= : 2.6", "r= : 2.7", "r= : 2.8", "r= : 2.9"};
    // Points are numbered through the whole set, so k is not restarted with each curve: curve 2
    // begins at point 7.
    int k = 1;
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(set.curvename(c), QString::fromLatin1(names[c - 1]));
        EXPECT_EQ(set.curvepoints(c), 6);
        // The bound is narrowed to single first and the offset added in double, as the sequence
        // does. Writing 2.7 directly for curve 3 could differ in the last bit.
        const std::vector<double> terms = logisticterms(double(2.5f) + (c - 1) / 10.0, double(0.2f), 6);
        for (int n = 1; n <= 6; ++n, ++k) {
            const SavedPoint p = set.point(k);
            EXPECT_EQ(p.x, n);
            EXPECT_EQ(float(p.y), float(terms[std::size_t(n - 1)])) << "term " << n;
            EXPECT_EQ(p.curve, c);
            EXPECT_EQ(p.point, n);
        }
    }
}

TEST_F(LogisticTest, IntervalsThatGiveNoCurveOrTooManyAreAskedAgain)
{
    // No "-", a bound that is no number, fewer than one curve: asked again
    // at once; 26 curves: message 1023 in the prompt window, then again.
    coefrun(QStringLiteral("2"),
            {QStringLiteral("3"), QStringLiteral("a-3"), QStringLiteral("3-2"), QStringLiteral("2-2.01"),
             QStringLiteral("2-4.6"), QString(), QStringLiteral("2-4.5")},
            QStringLiteral("0.5"));
    reply(QString());
    ending();
    generated::runlogistic1();
    const SavedSet set = saved(QStringLiteral("log"));
    // The accepted 2-4.5 gives exactly 25 curves, the most allowed, and the last has r = 2 + 24 /
    // 10 = 4.4. Two points each make 50.
    ASSERT_EQ(set.curves(), 25);
    EXPECT_EQ(set.curvename(25), QStringLiteral("r= : 4.4"));
    EXPECT_EQ(set.bytes.size(), SavedSet::sizefor(25, 50));
}

TEST_F(LogisticTest, PointCountsOutsideTwoToTwentyThousandAreRefused)
{
    reply(QStringLiteral("1"));
    answer(QStringLiteral("dialog ") + path(QStringLiteral("log")));
    // "abc" is asked again without a box, while 1 is a number below the minimum and brings message
    // 275 with the bound 2.
    replies({QStringLiteral("abc"), QStringLiteral("1")});
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("20001"));
    answer(QStringLiteral("box ok"));
    // Two points is the smallest count accepted, and 1-1.1 gives a single curve, so the saved set
    // holds just two points.
    replies({QStringLiteral("2"), QStringLiteral("1-1.1"), QStringLiteral("0.5"), QString()});
    ending();
    generated::runlogistic1();
    const QStringList texts = boxtexts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[0], msgtext(275) + QStringLiteral(" 2"));
    EXPECT_EQ(texts[1], msgtext(236));
    EXPECT_EQ(saved(QStringLiteral("log")).bytes.size(), SavedSet::sizefor(1, 2));
}

// The typed choice is rounded to a whole number, halves to the even one: 2.5 becomes 2 and takes
// the first-term variant, while 2.6 becomes 3. Whatever does not round to 2, the empty answer
// included, takes the coefficient variant.
TEST_F(LogisticTest, TheChoiceRoundsHalvesToEvenAndTwoVariesTheFirstTerm)
{
    const struct {
        const char *typed;
        const char *word;
    } rows[] = {{"1", "progsuitb2"}, {"3", "progsuitb2"}, {"2.6", "progsuitb2"}, {"", "progsuitb2"},
                {"2", "progsuitc2"}, {"1.6", "progsuitc2"}, {"2.5", "progsuitc2"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        // The word is cleared so that a row cannot pass on the value the row before it left.
        shell::shell.modword.clear();
        reply(QString::fromLatin1(row.typed));
        // The save dialog given up: message 9, No ends the command.
        answer(QStringLiteral("dialog cancel"));
        answer(QStringLiteral("box no"));
        generated::runlogistic1();
        EXPECT_EQ(shell::shell.modword, QString::fromLatin1(row.word));
        EXPECT_TRUE(ui::Script::instance().idle());
        // Ending the command leaves its state behind; it is reset so that the next row starts
        // afresh.
        messages::resetop();
    }
}

TEST_F(LogisticTest, TheFirstTermVariantOfTheExplanation)
{
    reply(QStringLiteral("2"));
    answer(QStringLiteral("dialog ") + path(QStringLiteral("first")));
    reply(QStringLiteral("3"));
    // 101 curves and none: message 236; then 10.
    reply(QStringLiteral("101"));
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("0"));
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("10"));
    reply(QStringLiteral("3"));       // r
    reply(QStringLiteral("0.001"));   // start
    // Parameters 0 and 8 asked again without a box.
    replies({QStringLiteral("0"), QStringLiteral("8"), QStringLiteral("3")});
    reply(QString());
    ending();
    generated::runlogistic1();
    EXPECT_EQ(shell::shell.modword, QStringLiteral("progsuitc2"));
    const SavedSet set = saved(QStringLiteral("first"));
    ASSERT_EQ(set.curves(), 10);
    ASSERT_EQ(set.bytes.size(), SavedSet::sizefor(10, 30));
    EXPECT_EQ(set.curvename(1), QStringLiteral("t1= 1.00E-03"));
    EXPECT_EQ(set.curvename(2), QStringLiteral("t1= : 2.00E-03"));
    EXPECT_EQ(set.curvename(10), QStringLiteral("t1= : 1.00E-02"));
    const double step = double(float(0.001));
    for (int c = 1; c <= 10; ++c) {
        SCOPED_TRACE(c);
        // The first term is the sum in double, written unrounded.
        const double first = (c - 1) * step + double(0.001f);
        const std::vector<double> terms = logisticterms(3, first, 3);
        for (int n = 1; n <= 3; ++n) {
            const SavedPoint p = set.point(3 * (c - 1) + n);
            // Only the first term is compared in full double, since it is saved unrounded; the
            // check after it narrows both sides for all terms.
            if (n == 1) {
                EXPECT_EQ(p.y, first);
            }
            EXPECT_EQ(float(p.y), float(terms[std::size_t(n - 1)]));
        }
    }
}

TEST_F(LogisticTest, ACurveThatLeavesTheSingleRangeEndsAtTheOverflowBox)
{
    // Z = 2 with r = 3 runs away: -6, -126, ...
    coefrun(QStringLiteral("50"), {QStringLiteral("3-3.1")}, QStringLiteral("2"));
    answer(QStringLiteral("box ok"));
    reply(QString());
    ending();
    generated::runlogistic1();
    // The expected end is found by running the same recurrence: 2, -6, -126, -48006, about -6.9E9
    // and -1.4E20 fit, and the seventh term, about -6E40, does not. So over becomes 7 and six
    // terms remain.
    std::vector<double> terms{2};
    int over = 0;
    for (int i = 2; i <= 50 && over == 0; ++i) {
        const double z = terms.back();
        const double next = 3 * z * (1 - z);
        // This is the largest finite single. The test comes before the narrowing, because
        // converting a larger double to float would not give a usable term.
        if (std::fabs(next) > 3.4028234663852886e38)
            over = i;
        else
            terms.push_back(double(float(next)));
    }
    ASSERT_GT(over, 2);
    // A fatal failure inside the helper returns only from the helper; the wrapper ends this test
    // as well, before the saved set is read.
    ASSERT_NO_FATAL_FAILURE(expectoverflow(QStringLiteral("log"), over));
    const SavedSet set = saved(QStringLiteral("log"));
    EXPECT_EQ(float(set.point(over - 1).y), float(terms.back()));
}

TEST_F(LogisticTest, CancelAtTheOverflowBoxSavesNothing)
{
    coefrun(QStringLiteral("50"), {QStringLiteral("3-3.1")}, QStringLiteral("2"));
    // The run is the one of the previous test up to the box. Cancel ends it there, so no name or
    // closing answers are scripted.
    answer(QStringLiteral("box cancel"));
    generated::runlogistic1();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_TRUE(leftnothing(QStringLiteral("log")));
}

TEST_F(LogisticTest, AFirstTermBeyondTheSingleRangeEndsAtTheErrorBox)
{
    // 1E+39 is a valid double but lies above the single maximum of about 3.4E+38, so the first
    // term itself fails, before any curve is computed.
    coefrun(QStringLiteral("3"), {QStringLiteral("2.5-3")}, QStringLiteral("1E+39"));
    // The common error box: No ends the operation, nothing is computed.
    answer(QStringLiteral("box no"));
    generated::runlogistic1();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_TRUE(leftnothing(QStringLiteral("log")));
}

TEST_F(LogisticTest, AnnulOrCancelAtTheFirstNameWritesEveryPointOnce)
{
    const struct {
        const char *name;
        QString action;
    } rows[] = {{"annul typed", QStringLiteral("type Feuille3.Texte2 annul")},
                {"cancel button", QString()}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The row before may have left script and operation state; both are reset so that each way
        // of giving up the name is tested alone.
        ui::Script::instance().reset();
        messages::resetop();
        // Each row saves under its own name, so the second never meets the first one's file and
        // the question about replacing it.
        const QString file = QString::fromLatin1(row.name).replace(QLatin1Char(' '), QLatin1Char('_'));
        coefrun(QStringLiteral("4"), {QStringLiteral("2.5-2.7")}, QStringLiteral("0.3"), file);
        if (row.action.isEmpty()) {
            answer(QStringLiteral("click Feuille3.Commande2"));
        } else {
            answer(row.action);
            answer(QStringLiteral("click Feuille3.Commande1"));
        }
        answer(QStringLiteral("box ok"));   // message 29
        // After the box the names are asked again from curve 1. The points were already written by
        // then, and the size check below would show it if they were written a second time.
        reply(QStringLiteral("first"));
        ending();
        generated::runlogistic1();
        EXPECT_TRUE(ui::Script::instance().idle());
        const SavedSet set = saved(file);
        ASSERT_EQ(set.bytes.size(), SavedSet::sizefor(2, 8));
        EXPECT_EQ(set.curvename(1), QStringLiteral("first"));
        EXPECT_EQ(set.curvename(2), QStringLiteral("r= : 2.6"));
        for (int k = 1; k <= 8; ++k) {
            SCOPED_TRACE(k);
            // Two curves of four points: k = 5 must be curve 2, point 1.
            EXPECT_EQ(set.point(k).curve, (k - 1) / 4 + 1);
            EXPECT_EQ(set.point(k).point, (k - 1) % 4 + 1);
        }
    }
}

TEST_F(LogisticTest, TheStepsKeepSingleTermsAndOverflowBeyondIt)
{
    // The second index is the curve and the first the term. Each step call for term 2 reads term 1
    // of the curve in seqcurve, so both must be set before the calls.
    generated::gs.seqterm.redim(0, 2, 0, 2);
    generated::gs.seqcurve = 2;
    generated::gs.seqterm(1, 2) = 0.1;
    // Curve 2 of an interval from 2.5 takes r = 2.6.
    EXPECT_EQ(generated::logstepcoef(2.5f, 2), float((2.5 + 0.1) * 0.1 * 0.9));
    EXPECT_EQ(generated::logstepterm(3.0f, 2), float(3.0 * 0.1 * 0.9));
    // From 1E20 the next term would be about 3 * 1E20 * -1E20 = -3E40, beyond single precision, so
    // the step must throw and not return an infinity.
    generated::gs.seqterm(1, 2) = 1e20;
    EXPECT_THROW(generated::logstepterm(3.0f, 2), runtime::vberror);
}
