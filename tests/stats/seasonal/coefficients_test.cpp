// The computing part of the seasonal stage against values worked out apart
// from the program: R's decompose() on whole years (on the logarithms for
// the multiplicative model), the partial averages by hand, and the result
// text with its pages in both languages.
#include "stats/seasonal/seasonal.h"

#include "messages/msgtext.h"
#include "shell/state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stats::seasonal::deas;
using messages::msgtext;

// The stage works on the globals deas and shell::shell, so both are reset before and after each
// test; otherwise a series, a flag or a language set by one test could reach the next.
class Coefficients : public ::testing::Test {
protected:
    void SetUp() override
    {
        deas = {};
        shell::shell = {};
    }
    void TearDown() override
    {
        deas = {};
        shell::shell = {};
    }

    // Loads a series as the stage expects it: allocate comes first because the loop writes into
    // its arrays. Periods count from 1, so values[0] goes to series[1]. The count is narrowed to
    // 16 bits, which limits a test series to 32767 values.
    static void setseries(const std::vector<double> &values, std::int16_t p, const char *model = "+")
    {
        const auto n = std::int32_t(values.size());
        stats::seasonal::allocate(n, p);
        deas.deascount = std::int16_t(n);
        deas.deasmodel = QString::fromLatin1(model);
        for (std::int32_t i = 1; i <= n; ++i)
            deas.series[i] = values[std::size_t(i - 1)];
    }
    // The whole stage's computations as the module runs them.
    static void compute()
    {
        // The yearly extremes are taken while the series still holds the raw values; after
        // takelogs they would be extremes of logarithms.
        stats::seasonal::yearlyextremes();
        if (deas.deasmodel == QLatin1String("*")) {
            ASSERT_TRUE(stats::seasonal::takelogs());
        }
        stats::seasonal::coefficients();
        stats::seasonal::deseasonalise();
    }
    // A text that ends with a line break yields a last empty item, which is why the page tests
    // subtract 1 from the size.
    static QStringList lines(const QString &text)
    {
        return text.split(QStringLiteral("\r\n"));
    }
};

TEST_F(Coefficients, WholeYearsMatchDecompose)
{
    struct Case {
        const char *name;
        std::vector<double> series;
        std::int16_t p;
        const char *model;
        std::vector<double> figure;     // decompose()$figure
        // For the multiplicative model the figure is a logarithm, but these values are on the
        // original scale: 110 / exp(-0.12285) = 124.379.
        std::vector<double> adjusted;   // the series less its seasonal part
    };
    const std::vector<Case> cases = {
        {"quarterly additive",
         {12.5, 8.25, 10.75, 15.5, 13.25, 9.5, 11.25, 16.75, 14.5, 10.25, 12.75, 17.5},
         4,
         "+",
         {1.03125, -3.21875, -1.34375, 3.53125},
         {11.46875, 11.46875, 12.09375, 11.96875, 12.21875, 12.71875, 12.59375, 13.21875, 13.46875, 13.46875,
          14.09375, 13.96875}},
        {"monthly multiplicative",
         {110, 95,  120, 130, 150, 170, 180, 175, 140, 125, 105, 100, 121, 104, 133, 142, 166, 186,
          199, 192, 153, 138, 115, 111, 134, 114, 146, 157, 182, 205, 219, 211, 169, 151, 127, 121},
         12,
         "*",
         {-0.122853025018, -0.287356587326, -0.048492728876, 0.012707027804, 0.156767983300, 0.265214757511,
          0.321148801775, 0.281248616298, 0.048264022912, -0.068009651063, -0.254307180280, -0.304332037037},
         {124.379004358862, 126.625445259544, 125.962528725925, 128.358537527088, 128.235358115974,
          130.397004752497, 130.556756655679, 132.097113130976, 133.403503959138, 133.796954836482,
          135.404626691532, 135.571913032841, 136.816904794749, 138.621540073606, 139.608469337900,
          140.207017914204, 141.913796315012, 142.669664023321, 144.337747636001, 144.929404120842,
          145.790972183915, 147.711838139476, 148.300305424059, 150.484823466453, 151.516241673523,
          151.950534311453, 153.254409949875, 155.017618398098, 155.592234514049, 157.243446907423,
          158.844053931077, 159.271376403634, 161.037086922103, 161.626721442470, 163.775119903091,
          164.042014769737}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setseries(c.series, c.p, c.model);
        compute();
        for (int s = 1; s <= c.p; ++s) {
            EXPECT_NEAR(deas.seasoncoef[s], c.figure[std::size_t(s - 1)], 1e-9) << "season " << s;
            // The flag "n" marks a coefficient taken from partial averages, which whole years must
            // not need.
            EXPECT_NE(deas.seasonflag[s], QStringLiteral("n"));
        }
        for (std::size_t i = 1; i <= c.adjusted.size(); ++i)
            EXPECT_NEAR(deas.deseasval[int(i)], c.adjusted[i - 1], 1e-8) << "period " << i;
    }
}

// Twelve years of a line plus a monthly pattern: the coefficients are the
// pattern less its mean, the deseasonalised series the line raised by that
// mean; and c r^i f(season) under the multiplicative model gives ln f less
// its mean.
TEST_F(Coefficients, PatternsComeBackExactly)
{
    // The lowest entry is -3.5, so adding 4 leaves at least 0.5 and the logarithms below exist.
    // The entries sum to 12.5, a mean of about 1.0417 that the coefficients must lose.
    const std::vector<double> pattern = {3, -2, 1.5, 4.25, -1, 0.5, 2, -3.5, 1, -0.75, 2.5, 5};
    double mean = 0, logmean = 0;
    for (double f : pattern) {
        mean += f / 12;
        logmean += std::log(f + 4) / 12;
    }
    std::vector<double> line, exponential;
    for (int i = 1; i <= 144; ++i) {
        // The index wraps after twelve periods: i = 1 and i = 13 both take pattern[0].
        line.push_back(5 + 0.5 * i + pattern[std::size_t((i - 1) % 12)]);
        exponential.push_back(2.5 * std::pow(1.01, i) * (pattern[std::size_t((i - 1) % 12)] + 4));
    }
    setseries(line, 12);
    compute();
    for (int s = 1; s <= 12; ++s)
        EXPECT_NEAR(deas.seasoncoef[s], pattern[std::size_t(s - 1)] - mean, 1e-9) << s;
    // The mean removed from the coefficients stays in the series: period 1 is 5 + 0.5 + 3 = 8.5,
    // its coefficient is 3 - 1.0417 = 1.9583, and 6.5417 remains, which is 5.5 + 1.0417.
    for (int i = 1; i <= 144; ++i)
        EXPECT_NEAR(deas.deseasval[i], 5 + 0.5 * i + mean, 1e-9) << i;

    // In logarithms the growth 1.01^i becomes a straight line, so a centred moving average follows
    // it exactly and only the pattern is left.
    setseries(exponential, 12, "*");
    compute();
    for (int s = 1; s <= 12; ++s)
        EXPECT_NEAR(deas.seasoncoef[s], std::log(pattern[std::size_t(s - 1)] + 4) - logmean, 1e-9) << s;
    // Message 323 labels the multiplicative coefficients, where the additive model shows 322.
    const QStringList text = lines(stats::seasonal::resulttext(QStringLiteral("M")));
    EXPECT_TRUE(text[0].contains(msgtext(323))) << text[0].toStdString();
}

// Six quarters: moving averages at periods 3 and 4 only; seasons 1 and 2
// come from partial averages of 3 and 4 values, with their notes.
TEST_F(Coefficients, SixQuartersUsePartialAverages)
{
    setseries({10, 14, 9, 12, 11, 15}, 4);
    compute();
    // Index 0 is padding. The averages at periods 3 and 4 are 11.375 and 11.625, giving deviations
    // -2.375 and 0.375; less their mean of -1 these become -1.375 and 1.375. Seasons 1 and 2 are
    // not centred: 10 - (10 + 14 + 9) / 3 = -1 and 14 - (10 + 14 + 9 + 12) / 4 = 2.75.
    const double coef[] = {0, -1, 2.75, -1.375, 1.375};
    for (int s = 1; s <= 4; ++s)
        EXPECT_DOUBLE_EQ(deas.seasoncoef[s], coef[s]) << s;
    EXPECT_EQ(deas.seasonflag[1], QStringLiteral("n"));
    EXPECT_EQ(deas.seasonflag[2], QStringLiteral("n"));
    EXPECT_EQ(deas.mavcount[1], 3);
    EXPECT_EQ(deas.mavcount[2], 4);
    const double adjusted[] = {0, 11, 11.25, 10.375, 10.625, 12, 12.25};
    for (int i = 1; i <= 6; ++i)
        EXPECT_DOUBLE_EQ(deas.deseasval[i], adjusted[i]) << i;

    const QStringList text = lines(stats::seasonal::resulttext(QStringLiteral("T")));
    // The note is expected in French because the fixture has just reset the shell state and the
    // test sets no language.
    const QString note = QString::fromUtf8("     ") + QString::fromUtf8("  calcul sur moins d'un an faute de données");
    EXPECT_EQ(text[0], QStringLiteral("n° de term  1     ") + msgtext(322) + QStringLiteral("   -1.000") + note);
    EXPECT_EQ(text[1], QStringLiteral("n° de term  2     ") + msgtext(322) + QStringLiteral("   2.750") + note);
    EXPECT_EQ(text[2], QStringLiteral("n° de term  3     ") + msgtext(322) + QStringLiteral("   -1.375"));
    // The period lines are found by searching, since headings stand between them and the
    // coefficients. The 11.000 is the deseasonalised value 10 - (-1), and the 3 after it is the
    // number of values in the partial average.
    const int first = text.indexOf(msgtext(330) + QStringLiteral("  1  ") + msgtext(328) + QStringLiteral("  1    11.000     ")
                                   + msgtext(327) + QStringLiteral("  3 ") + msgtext(329));
    // The four coefficient lines come first, and a line that is not found gives -1, so this one
    // check covers both a wrong place and a missing line.
    EXPECT_GT(first, 4);
    EXPECT_EQ(text[first + 2], msgtext(330) + QStringLiteral("  3  ") + msgtext(328) + QStringLiteral("  3    10.375     "));
}

// A deviation of exactly 0 is counted in its season: seasons 1, 3 and 4
// have only zero deviations and still take their coefficient from them.
TEST_F(Coefficients, ZeroDeviationCounts)
{
    // Only the average at period 10 is touched by the final 16: (4 + 8 + 8 + 8 + 8) / 4 = 9, a
    // deviation of -1. Season 2 then averages 0 and -1 to -0.5, and taking off the overall mean of
    // -0.125 gives -0.375 there and 0.125 elsewhere.
    setseries({8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 16}, 4);
    compute();
    const double coef[] = {0, 0.125, -0.375, 0.125, 0.125};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_DOUBLE_EQ(deas.seasoncoef[s], coef[s]) << s;
        // Averages exist for periods 3 to 10, so each season has two deviations. Skipping zeros
        // would lower these counts and make season 2 come out as -1 before centring.
        EXPECT_EQ(deas.seasoncount[s], 2) << s;
        EXPECT_NE(deas.seasonflag[s], QStringLiteral("n")) << s;
    }
}

TEST_F(Coefficients, YearlyExtremesAndNullMaximum)
{
    setseries({3, -1, 7, 7, 2, 9, -4, 1, 5, 6}, 4);
    stats::seasonal::yearlyextremes();
    EXPECT_EQ(deas.yearmin[1], -1);
    EXPECT_EQ(deas.yearmax[1], 7);
    EXPECT_EQ(deas.yearmin[2], -4);
    EXPECT_EQ(deas.yearmax[2], 9);
    EXPECT_EQ(deas.yearmin[3], 5);  // a last year of two periods
    EXPECT_EQ(deas.yearmax[3], 6);
    EXPECT_EQ(deas.deasmax, 9);
    // The largest value here is exactly 0, among negatives, and must be kept as the maximum.
    setseries({-3, -1, 0, -7, -2, -9}, 4);
    stats::seasonal::yearlyextremes();
    EXPECT_EQ(deas.deasmax, 0);
    // No logarithm of a value that is not positive, and nothing changed.
    EXPECT_EQ(stats::seasonal::firstnotpositive(), 1);
    // The refusal must leave the series as it was, so the first value is still -3 and not a
    // logarithm.
    EXPECT_FALSE(stats::seasonal::takelogs());
    EXPECT_EQ(deas.series[1], -3);
}

TEST_F(Coefficients, PagesOfFiftyLines)
{
    std::vector<double> values;
    for (int i = 1; i <= 120; ++i)
        values.push_back(100 + i % 4 + 0.1 * i);
    setseries(values, 4);
    compute();
    const QString text = stats::seasonal::resulttext(QStringLiteral("T"));
    // Page 1 holds the coefficients and page 2 is kept for a second half that four seasons do not
    // need. The 120 periods then fill pages 3 to 5 as 50, 50 and 20.
    ASSERT_EQ(deas.resultpages.ubound(), 5);
    EXPECT_EQ(lines(deas.resultpages[1]).size() - 1, 4);
    EXPECT_TRUE(deas.resultpages[2].isEmpty());
    // Indexed by page number, so the first three entries are unused. The extra 3 on page 3 are its
    // heading lines.
    const int counts[] = {0, 0, 0, 50 + 3, 50, 20};
    for (int page = 3; page <= 5; ++page)
        EXPECT_EQ(lines(deas.resultpages[page]).size() - 1, counts[page]) << page;
    EXPECT_TRUE(deas.resultpages[3].startsWith(msgtext(324) + QStringLiteral("\r\n") + msgtext(325)
                                               + QStringLiteral("  5") + msgtext(326)));
    EXPECT_TRUE(deas.resultpages[4].startsWith(msgtext(330) + QStringLiteral("  51  ")));
    EXPECT_TRUE(deas.resultpages[5].endsWith(QStringLiteral("\r\n")));
    // The viewer's text holds every page.
    EXPECT_TRUE(text.endsWith(deas.resultpages[5]));
    EXPECT_TRUE(text.startsWith(deas.resultpages[1]));
}

TEST_F(Coefficients, WeeklyCoefficientsSplitAfterSeason26InBothLanguages)
{
    std::vector<double> values;
    for (int i = 1; i <= 104; ++i)
        values.push_back(50 + (i % 52) * 0.25 + i * 0.01);
    for (const char *language : {"F", "E"}) {
        SCOPED_TRACE(language);
        shell::shell.langletter = QString::fromLatin1(language);
        // The series is loaded and computed again on each pass, so the pages come from a fresh run
        // in the language just set.
        setseries(values, 52);
        compute();
        stats::seasonal::resulttext(QStringLiteral("S"));
        const QStringList first = lines(deas.resultpages[1]);
        const QStringList second = lines(deas.resultpages[2]);
        // The 52 coefficients are split evenly, so page 2 opens with week 27.
        ASSERT_EQ(first.size() - 1, 26);
        ASSERT_EQ(second.size() - 1, 26);
        const QString word = shell::french() ? QStringLiteral("semaine") : QStringLiteral("week");
        EXPECT_TRUE(first[0].startsWith(QStringLiteral("n° de ") + word + QStringLiteral("  1     ")));
        EXPECT_TRUE(second[0].startsWith(QStringLiteral("n° de ") + word + QStringLiteral("  27     ")));
    }
    // periodword follows the language letter at the time of the call, so changing the letter is
    // enough and nothing has to be recomputed.
    shell::shell.langletter = QStringLiteral("F");
    EXPECT_EQ(stats::seasonal::periodword(QStringLiteral("T")), QStringLiteral("trimestre"));
    EXPECT_EQ(stats::seasonal::periodword(QStringLiteral("M")), QStringLiteral("mois"));
    shell::shell.langletter = QStringLiteral("E");
    EXPECT_EQ(stats::seasonal::periodword(QStringLiteral("M")), QStringLiteral("month"));
}

TEST_F(Coefficients, LengthsAndYears)
{
    struct Case {
        std::int32_t n, p;
        bool enough;
        std::int32_t years;
    };
    // A series is long enough from two periods beyond a year: 5 quarters are refused and 6
    // accepted. Years are rounded up, so 10 quarters count as 3 while 104 weeks are exactly 2.
    const Case cases[] = {{5, 4, false, 2}, {6, 4, true, 2},   {10, 4, true, 3},   {13, 12, false, 2},
                          {14, 12, true, 2}, {53, 52, false, 2}, {54, 52, true, 2}, {104, 52, true, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " of " << c.p);
        EXPECT_EQ(stats::seasonal::longenough(c.n, c.p), c.enough);
        EXPECT_EQ(stats::seasonal::yearsof(c.n, c.p), c.years);
    }
}

} // namespace
