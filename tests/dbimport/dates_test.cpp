// The date order of the user's short-date form, the conversion of imported
// x values to day numbers, and the import point table.
#include "dbimport/dates.h"
#include "dbimport/points.h"
#include "messages/msgtext.h"
#include "platform/calc/calc.h"
#include "platform/runtime/locale.h"
#include "tests/dbimport/fixtures.h"

namespace {

using namespace dbimport;
using testenv::errorOf;

// Checks the date side of the import through shared state. onepoint makes a point table with a
// single point and its date tables and makes that point the current one; importdate or
// importdatetext then converts it. The result is read back from the stored day, month, year and x
// value and from dataset::dates.baddatepoint. The order in dataset::dates.dateorder has to be set
// before a conversion, because it decides which part of the text is the day. The last test covers
// the blocks of the point table itself.
class Dates : public fixtures::ImportTest {
protected:
    // One point at (offset 1, block 1, curve 1) with the date tables.
    static void onepoint(double x)
    {
        state.importpts.allocate(1, 1);
        // allocate alone makes no date tables, and reading a day would then end in
        // SubscriptOutOfRange.
        state.importpts.allocatedates();
        state.curpoint = 1;
        state.curblock = 1;
        state.curcurve = 1;
        state.importpts.at(1, 1, 1, 1) = x;
    }
    static double x() { return state.importpts.at(1, 1, 1, 1); }
};

TEST_F(Dates, DateOrderOfSeveralShortDateForms)
{
    const struct {
        const char *form;
        const char *withshortyears;
        const char *longyearsonly;
    } rows[] = {
        {"dd/MM/yyyy", "fr", "fr"},   {"M/d/yyyy", "us", "us"},       {"yyyy-MM-dd", "ansi", "ansi"},
        {"dd.MM.yyyy", "autre", "autre"}, {"dd/MM/yy", "fr", "autre"}, {"M-d-yy", "us", "autre"},
        {"yy/M/d", "ansi", "autre"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.form);
        runtime::ScopedLocale form(runtime::Locale{u'.', u',', QString::fromLatin1(row.form)});
        // finddateorder leaves an earlier order alone when no form matches. Without this reset,
        // and the one before the second call, dd.MM.yyyy would show the order of the row before
        // instead of "autre".
        dataset::dates.dateorder.clear();
        finddateorder(true);
        EXPECT_EQ(dataset::dates.dateorder, QLatin1String(row.withshortyears));
        dataset::dates.dateorder.clear();
        // With false, forms that have a two-digit year no longer match: dd/MM/yy gives "autre"
        // where true gave "fr".
        finddateorder(false);
        EXPECT_EQ(dataset::dates.dateorder, QLatin1String(row.longyearsonly));
    }
}

TEST_F(Dates, AnOrderFoundEarlierStaysWhenNoFormMatches)
{
    runtime::ScopedLocale form(runtime::Locale{u'.', u',', QStringLiteral("dd.MM.yyyy")});
    dataset::dates.dateorder = QStringLiteral("us");
    finddateorder(true);
    EXPECT_EQ(dataset::dates.dateorder, QStringLiteral("us"));
    // dateorderof is handed the earlier order as its last argument and returns it when the form
    // matches nothing.
    EXPECT_EQ(dateorderof(QStringLiteral("x"), true, QStringLiteral("autre")), QStringLiteral("autre"));
}

TEST_F(Dates, ImportdateReadsTheTextInEveryOrder)
{
    // The parts are stored even when the date is refused: 13/5/1990 in "us" order leaves day 5 and
    // month 13 in the tables. A two-digit year stays as typed, so 90 is year 90 and not 1990.
    const struct {
        const char *order;
        const char *text;
        int day, month, year;
        bool accepted;
    } rows[] = {
        {"fr", "07/05/1990", 7, 5, 1990, true},  {"fr", "07/05/90", 7, 5, 90, true},
        {"fr", "7/5/1990", 7, 5, 1990, true},    {"fr", "17.5.1990", 17, 5, 1990, true},
        {"us", "05/07/1990", 7, 5, 1990, true},  {"us", "5/7/1990", 7, 5, 1990, true},
        {"us", "5/17/90", 17, 5, 90, true},      {"us", "12-31-1999", 31, 12, 1999, true},
        {"us", "13/5/1990", 5, 13, 1990, false}, {"ansi", "1990/05/07", 7, 5, 1990, true},
        {"ansi", "1990-05-07", 7, 5, 1990, true}, {"ansi", "1990-5-7", 7, 5, 1990, true},
        {"ansi", "90/05/07", 7, 5, 90, true},    {"ansi", "1990/5/17", 17, 5, 1990, true},
        {"fr", "33000", 33, 33, 3000, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.order) + " " + row.text);
        // x starts at 123, so a 0 found afterwards was written by the conversion and is not left
        // over.
        onepoint(123);
        dataset::dates.dateorder = QLatin1String(row.order);
        // -1 stands for no bad date. A refused text puts the number of the current point here,
        // which is 1 in these tests.
        dataset::dates.baddatepoint = -1;
        importdatetext(QLatin1String(row.text));
        EXPECT_EQ(state.importpts.dateday(1, 1, 1), row.day);
        EXPECT_EQ(state.importpts.datemonth(1, 1, 1), row.month);
        EXPECT_EQ(state.importpts.dateyear(1, 1, 1), row.year);
        if (row.accepted) {
            EXPECT_EQ(x(), calc::calcobj().daynumber(std::int16_t(row.day), std::int16_t(row.month), row.year));
            EXPECT_EQ(dataset::dates.baddatepoint, -1);
        } else {
            EXPECT_EQ(x(), 0);
            EXPECT_EQ(dataset::dates.baddatepoint, 1);
        }
    }
}

TEST_F(Dates, ImportdateOfTheXValueItself)
{
    // Without a text, importdate works on the x value already in the table. 33000 is split as the
    // text "33000" is in the test above, giving day 33 and a refusal.
    onepoint(33000);
    dataset::dates.dateorder = QStringLiteral("fr");
    importdate();
    EXPECT_EQ(state.importpts.dateday(1, 1, 1), 33);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(dataset::dates.baddatepoint, 1);
}

TEST_F(Dates, TextsWithoutPartsAndUnknownOrdersAreReported)
{
    const struct {
        const char *order;
        const char *text;
        int message;
    } rows[] = {{"fr", "12xxxxxx", 462}, {"us", "12xxxxxx", 462}, {"ansi", "1x-05-07", 462}, {"autre", "07/05/1990", 463}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.order) + " " + row.text);
        // Reset for each row, so that answered() holds only the box this row brings up.
        ui::Script::instance().reset();
        onepoint(123);
        dataset::dates.dateorder = QLatin1String(row.order);
        // The reply is set up before the call because the box opens while importdatetext is
        // running.
        answer(QStringLiteral("box ok"));
        importdatetext(QLatin1String(row.text));
        expectScriptClean();
        ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
        EXPECT_TRUE(ui::Script::instance().answered()[0].text.contains(messages::msgtext(row.message)));
        EXPECT_EQ(x(), 0);
        EXPECT_EQ(dataset::dates.baddatepoint, 1);
    }
    // A part read without a test that is no number is the conversion error.
    onepoint(123);
    dataset::dates.dateorder = QStringLiteral("fr");
    EXPECT_EQ(errorOf([] { importdatetext(QStringLiteral("x5/05/1990")); }), runtime::err::TypeMismatch);
}

TEST_F(Dates, PointTableSplitsCurvesIntoBlocks)
{
    // A block holds 32766 points, and blocks and offsets count from 1. Point 65533 is 2 * 32766 +
    // 1, so it is the first point of block 3.
    const struct {
        std::int32_t n;
        int block, offset;
    } rows[] = {{1, 1, 1}, {32766, 1, 32766}, {32767, 2, 1}, {65533, 3, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.n);
        const PointPlace place = pointplace(row.n);
        EXPECT_EQ(place.block, row.block);
        EXPECT_EQ(place.offset, row.offset);
    }
    ImportPoints &pts = state.importpts;
    // 40000 points leave 7234 for the second block, yet that block has its full size too: its
    // offset 32766 is written below.
    pts.allocate(2, 40000);
    EXPECT_EQ(pts.nblocks(), 2);
    EXPECT_EQ(pts.blockdim(), 32766);
    pts.at(1, 1, 1, 1) = 730135.75;
    pts.at(1, 1, 1, 2) = 2.5;
    pts.at(2, 32766, 2, 2) = 4;
    EXPECT_EQ(pts.at(1, 1, 1, 1), 730135.75) << "x keeps its time of day";
    EXPECT_EQ(pts.at(2, 32766, 2, 2), 4);
    // The same offset in the first block is still 0, so the blocks do not share storage and new
    // values start at zero.
    EXPECT_EQ(pts.at(1, 32766, 2, 2), 0);
    // Offset 32767 is one past the block, and the next line asks for a third curve out of two.
    // Both must raise the error instead of landing on a neighbouring value.
    EXPECT_EQ(errorOf([&] { pts.at(1, 32767, 1, 1); }), runtime::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { pts.at(1, 1, 3, 1); }), runtime::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { pts.dateday(1, 1, 1); }), runtime::err::SubscriptOutOfRange) << "no date tables yet";
    EXPECT_EQ(importfirstx(), (QStringList{QStringLiteral("730135.75"), QStringLiteral("2.5")}));
}

} // namespace
