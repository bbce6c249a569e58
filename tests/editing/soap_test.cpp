// Points from web-service results through the add-data program's windows:
// a new curve from rows of three labelled fields under both decimal
// separators, the point-number field, a one-row curve with both answers to
// its notice, refused field numbers, and the reading in single precision.
#include "editing/adddata.h"
#include "editing/soappoint.h"

#include "tests/editing/programfixture.h"
#include "tests/editing/xyfixture.h"
#include "platform/runtime/locale.h"

namespace {

using dataset::ds;
using namespace xyfixture;
using namespace programfixture;

class SoapTest : public ProgramTest {
protected:
    // Rows of a symbol, a last price and a date, each as label=value.
    void results(const std::vector<QString> &prices)
    {
        editing::ad.soapresults.assign(prices.size() + 1, {});
        for (std::size_t r = 1; r <= prices.size(); ++r) {
            auto &row = editing::ad.soapresults[r];
            row[0] = QStringLiteral("symbol=ABC");
            row[1] = QStringLiteral("last=") + prices[r - 1];
            row[2] = QStringLiteral("date=15/07/2023");
        }
    }
    // The file and a new curve.
    void startnew()
    {
        answer(QStringLiteral("dialog ") + file);
        reply(QStringLiteral("2"));
    }
    // The new curve's name and No to the check.
    static void finish()
    {
        reply(QStringLiteral("web"));
        box("no");
    }
    void expectcurve(const std::vector<std::pair<double, double>> &xy)
    {
        const Read r = readback();
        ASSERT_EQ(r.curves.size(), 4u);
        EXPECT_EQ(r.curves[3].npoints, std::int32_t(xy.size()));
        ASSERT_EQ(r.points.size(), bytes.npoints + xy.size());
        for (std::size_t k = 0; k < xy.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "point " << k + 1);
            const dataset::pointrec &p = r.points[std::size_t(bytes.npoints) + k];
            EXPECT_EQ(p.x, xy[k].first);
            EXPECT_EQ(p.y, xy[k].second);
            EXPECT_EQ(p.curve, 4);
            EXPECT_EQ(p.point, std::int32_t(k + 1));
        }
    }
};

// The price as the service wrote it, under the system's decimal separator.
struct SeparatorRow {
    const char *name;
    QChar decimal;
    const char *price;
};

class Separators : public SoapTest, public testing::WithParamInterface<SeparatorRow> {};

TEST_P(Separators, AValueIsReadUnderEitherSeparator)
{
    const SeparatorRow &row = GetParam();
    const runtime::ScopedLocale locale(runtime::Locale(row.decimal, row.decimal == u'.' ? u',' : u' '));
    makeset(SetSpec{{5, 4, 6}, false, false, 46});
    results({QString::fromLatin1(row.price), QStringLiteral("14")});
    startnew();
    reply(QStringLiteral("-1:1"));
    finish();
    editing::progajout(QStringLiteral("frmsoap"));
    expectScriptClean();
    expectcurve({{1, 12.5}, {2, 14}});
    EXPECT_EQ(editing::ad.addstate.lastpair, QStringLiteral("-1:1"));
}

INSTANTIATE_TEST_SUITE_P(Systems, Separators,
                         testing::Values(SeparatorRow{"DotInACommaSystem", u',', "12.5"},
                                         SeparatorRow{"CommaInADotSystem", u'.', "12,5"},
                                         SeparatorRow{"DotInADotSystem", u'.', "12.5"}),
                         [](const testing::TestParamInfo<SeparatorRow> &info) {
                             return std::string(info.param.name);
                         });

// A curve of one row: Yes reads another point from the row (the table and
// the question again), No copies the point as point 2.
class OneRow : public SoapTest, public testing::WithParamInterface<bool> {};

TEST_P(OneRow, TheNoticeOffersAnotherPointOrACopy)
{
    const bool another = GetParam();
    makeset(SetSpec{{5, 4, 6}, false, false, 46});
    results({QStringLiteral("12.5")});
    startnew();
    reply(QStringLiteral("-1:1"));
    if (another) {
        box("yes");  // message 1225
        reply(QStringLiteral("1:1"));
    }
    box("no");
    finish();
    editing::progajout(QStringLiteral("crtime"));
    expectScriptClean();
    expectcurve({{1, 12.5}, another ? std::pair<double, double>{12.5, 12.5} : std::pair<double, double>{1, 12.5}});
}

INSTANTIATE_TEST_SUITE_P(Answers, OneRow, testing::Bool(), [](const testing::TestParamInfo<bool> &info) {
    return std::string(info.param ? "AnotherPoint" : "Copied");
});

TEST_F(SoapTest, OnlyPrintedFieldsCanBeChosenAndMappedResultsAskForEveryRow)
{
    makeset(SetSpec{{5, 4, 6}, false, false, 46});
    results({QStringLiteral("1.23456789"), QStringLiteral("3")});
    editing::ad.soapresults[1][5] = QStringLiteral("no label");
    editing::ad.soapmapped = QStringLiteral("O");
    startnew();
    for (const char *refused : {"5:1", "1:-1", "-2:1", "1", "3:1"}) {
        reply(QString::fromLatin1(refused));
        box("yes");  // message 9
    }
    reply(QStringLiteral("-1:1"));
    reply(QStringLiteral("1:1"));  // mapped: the second row asks again
    finish();
    editing::progajout(QStringLiteral("frmsoap"));
    expectScriptClean();
    expectcurve({{1, double(1.23456789f)}, {3, 3}});
}

// The rows appended to existing curves: all to the curve chosen first
// (answer 1) or each to the curve chosen for it (answer 3).
class ToExisting : public SoapTest, public testing::WithParamInterface<int> {};

TEST_P(ToExisting, EachRowIsAPointOfItsCurve)
{
    const int choice = GetParam();
    const SetSpec spec{{5, 4, 6}, false, false, 46};
    makeset(spec);
    results({QStringLiteral("12.5"), QStringLiteral("14")});
    answer(QStringLiteral("dialog ") + file);
    reply(QString::number(choice));
    reply(QStringLiteral("2"));     // the curve of the first row
    reply(QStringLiteral("-1:1"));
    if (choice == 3)
        reply(QStringLiteral("3"));  // the curve of the second row
    reply(QString());               // the end line
    box("no");
    editing::progajout(QStringLiteral("frmsoap"));
    expectScriptClean();
    const Read r = readback();
    ASSERT_EQ(r.curves.size(), 3u);
    std::vector<dataset::pointrec> want;
    for (int c = 1; c <= 3; ++c) {
        for (int k = 1; k <= spec.counts[std::size_t(c - 1)]; ++k)
            want.push_back(point(c, k));
        auto add = [&](int number, double y) {
            dataset::pointrec p = point(c, number);
            p.x = number;
            p.y = y;
            want.push_back(p);
        };
        if (c == 2) {
            add(5, 12.5);
            if (choice == 1)
                add(6, 14);
        }
        if (c == 3 && choice == 3)
            add(7, 14);
    }
    expectpoints(r.points, want);
    EXPECT_EQ(r.tail, tailbefore());
}

INSTANTIATE_TEST_SUITE_P(Answers, ToExisting, testing::Values(1, 3), [](const testing::TestParamInfo<int> &info) {
    return std::string(info.param == 1 ? "OneCurve" : "SeveralCurves");
});

TEST_F(SoapTest, NoRowEndsTheProgram)
{
    makeset(SetSpec{{5, 4, 6}, false, false, 46});
    answer(QStringLiteral("dialog ") + file);
    box("ok");  // message 285
    editing::progajout(QStringLiteral("frmsoap"));
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
    files::Reset();
    EXPECT_EQ(read(file), bytes.main());
}

} // namespace
