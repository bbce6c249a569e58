// The sums and coefficients of the two-variable regression: calculs on
// small series worked by hand, its summary box, its refusal of a series
// whose x are all 0, and regslope and regcorr on their edge cases.
#include "tests/stats/regression/regfixture.h"

#include "messages/msgtext.h"

#include <cmath>

namespace regtest {
namespace {

using stats::regression::calculs;
using stats::regression::regcorr;
using stats::regression::regslope;
using stats::regression::regsums;

class Sums : public RegressionTest {};

TEST_F(Sums, TheWorkedSeriesGivesItsSumsLineAndResidual)
{
    setseries({{1, 2}, {2, 4}, {3, 7}});
    ASSERT_TRUE(regsums());
    EXPECT_EQ(reg.sumx, 6);
    EXPECT_EQ(reg.sumy, 13);
    EXPECT_EQ(reg.sumxy, 31);
    EXPECT_EQ(reg.sumx2, 14);
    EXPECT_EQ(reg.sumy2, 69);
    EXPECT_DOUBLE_EQ(reg.ssx, 2);
    EXPECT_DOUBLE_EQ(reg.spxy, 5);
    EXPECT_NEAR(reg.ssy, 38.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(reg.slope, 2.5);
    EXPECT_NEAR(reg.intercept, -2.0 / 3, 1e-12);
    EXPECT_NEAR(reg.intercept2, -2.0 / 3, 1e-12);
    EXPECT_NEAR(reg.resstd, std::sqrt(1.0 / 6), 1e-12);
    EXPECT_NEAR(reg.regfit[3], 2.5 * 3 - 2.0 / 3, 1e-12);
    EXPECT_NEAR(reg.regfit2[3], std::pow(2.5 * 3 - 2.0 / 3, 2), 1e-9);
    EXPECT_NEAR(reg.tslope, 2.5 / (std::sqrt(1.0 / 6) / std::sqrt(2.0)), 1e-9);
    EXPECT_EQ(reg.slopena, QString());
}

// The summary box: the variances, covariance and squares to "0.###", and
// the title naming the curve, the first five characters of its name and
// its point count.
TEST_F(Sums, TheSummaryBoxShowsTheSquaresAndNamesTheCurve)
{
    setseries({{1, 2}, {2, 4}, {3, 7}}, QStringLiteral("measures of May"));
    reg.nclasscurves = 3;
    reg.regcurve = 1;
    say(QStringLiteral("box ok"));
    calculs();
    ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
    const auto &box = ui::Script::instance().answered()[0];
    EXPECT_EQ(box.text, QStringLiteral("Variance x= 0.667; variance y= 4.222; covariance x,y= 1.667; "
                                       "Estimator of perturbation= 0.408; \r\nSum ot total squares= 12.667; \r\n"
                                       "Sum of explained squares= 12.5; \r\nSum of residual squares= 0.167"));
    EXPECT_TRUE(box.caption.contains(QStringLiteral("Statistical results : curve1 / 3 ;measu number of points :3")))
        << box.caption.toStdString();
    EXPECT_FALSE(messages::cancelled());
}

TEST_F(Sums, EqualXLeaveTheSlopeUndeterminedAndTheBoxShort)
{
    setseries({{4, 1}, {4, 2}, {4, 3}});
    say(QStringLiteral("box ok"));
    calculs();
    EXPECT_EQ(reg.slope, 0);
    EXPECT_EQ(reg.slopena, QStringLiteral("n/a"));
    EXPECT_EQ(reg.tslope, 0);
    EXPECT_EQ(reg.intercept2, 0);
    EXPECT_EQ(reg.sea, 0);
    EXPECT_EQ(reg.seb, 0);
    EXPECT_EQ(boxtexts(), QStringList{QStringLiteral("Variance x= 0.; variance y= 0.667; covariance x,y= 0.")});
}

TEST_F(Sums, XAllZeroIsRefusedWithMessage246AndCancels)
{
    setseries({{0, 1}, {0, 5}, {0, 2}});
    const auto before = messages::ops.opcount;
    say(QStringLiteral("box ok"));
    calculs();
    EXPECT_EQ(boxtexts(), QStringList{messages::msgtext(246)});
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(messages::ops.opcount, before + 1);
}

// An exact fit: the residual is 0 (or a rounding below it), so s, the
// Student statistic and both standard errors are 0.
TEST_F(Sums, AnExactFitHasNoResidual)
{
    const struct {
        const char *name;
        std::vector<Point> points;
    } rows[] = {
        {"rising 1:1", {{1, 1}, {2, 2}, {3, 3}}},
        {"decimals that round", {{0.1, 0.3}, {0.2, 0.6}, {0.3, 0.9}, {0.7, 2.1}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setseries(row.points);
        ASSERT_TRUE(regsums());
        EXPECT_LT(reg.resstd, 1e-7);
        EXPECT_FALSE(std::isnan(reg.resstd));
        EXPECT_LT(std::fabs(reg.sea), 1e-6);
        EXPECT_LT(std::fabs(reg.seb), 1e-6);
    }
}

// r is spxy / sqrt(ssx ssy): it carries the sign of the slope, so a falling
// line gives the rising one's r negated, and no spread of y gives 0.
TEST_F(Sums, CorrelationCarriesTheSignOfTheSlope)
{
    const struct {
        const char *name;
        std::vector<Point> points;
        double r;
    } rows[] = {
        {"exact falling line", {{1, 9}, {2, 7}, {3, 5}, {4, 3}}, -1},
        {"exact rising line", {{1, 3}, {2, 5}, {3, 7}, {4, 9}}, 1},
        {"noisy falling line", {{1, 9}, {2, 8}, {3, 5}, {4, 4}}, -0.97618706018395},
        {"noisy rising line", {{1, 4}, {2, 5}, {3, 8}, {4, 9}}, 0.97618706018395},
        {"flat y", {{1, 2}, {2, 2}, {3, 2}}, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setseries(row.points);
        ASSERT_TRUE(regsums());
        EXPECT_NEAR(regcorr(), row.r, 1e-12);
        EXPECT_EQ(reg.corr, regcorr());
    }
}

TEST_F(Sums, AnUndeterminedSlopeShowsMessage784WithTheCurve)
{
    setseries({{4, 1}, {4, 2}, {4, 3}});
    ASSERT_TRUE(regsums());
    reg.slopena.clear();
    reg.regcurve = 2;
    reg.nclasscurves = 3;
    say(QStringLiteral("box ok"));
    double n = 3;
    EXPECT_EQ(regslope(reg.sumx, reg.sumy, n, reg.sumxy), 0);
    EXPECT_EQ(reg.slopena, QStringLiteral("n/a"));
    EXPECT_EQ(boxtexts(), QStringList{QStringLiteral("Adjustment straight line undeterminate ! curve 2/3")});
}

} // namespace
} // namespace regtest
