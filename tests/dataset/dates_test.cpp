// Dates: the companion's arithmetic on decimal texts, the calculator's
// conversions and dialogue, completing partial dates, date separators and
// the date format asked once per run.
#include "dataset/dates.h"
#include "dataset/links.h"

#include "messages/errors.h"
#include "messages/msgstate.h"
#include "platform/calc/calc.h"
#include "platform/companion/dates.h"
#include "platform/companion/settings.h"
#include "platform/ui/script.h"

#include <gtest/gtest.h>

#include <array>

using namespace dataset;

namespace {

using Packed = std::array<std::int16_t, companion::PackedTextSize>;

// The layout the companion reads and writes: element 0 holds the length, and each character then
// takes one 16-bit element from index 1. "86400" becomes 5, '8', '6', '4', '0', '0'. The text must
// be at most PackedTextSize - 1 characters long, as nothing here checks the bound.
Packed pack(const std::string &text)
{
    Packed buffer{};
    buffer[0] = static_cast<std::int16_t>(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        buffer[i + 1] = text[i];
    return buffer;
}

// Element 0 alone decides how much is read, so whatever an earlier, longer text left behind the
// current length does not show up in a comparison.
std::string unpack(const Packed &buffer)
{
    std::string text;
    for (int i = 1; i <= buffer[0]; ++i)
        text.push_back(static_cast<char>(buffer[i]));
    return text;
}

// Day numbers count from 1, so callers that need elapsed days subtract 1: 1.1.1970 is day 719178,
// which is 719177 days (1969 * 365 + 492) after day 1.
std::int32_t day(int d, int m, int y)
{
    return calc::calcobj().daynumber(std::int16_t(d), std::int16_t(m), y);
}

// Seconds between day 1 and 1 January 1970 under the component's rule
// (every fourth year a leap year): 1969 * 365 + 492 days.
constexpr long long EpochSeconds = (1969LL * 365 + 492) * 86400;

// Operation 3 with flags 1 and 0 computes daycount * 86400 + secs and leaves the decimal text in
// the buffer. Mode 0 counts from day 1, mode 1 from 1.1.1970. The day before 1970 at 23:59:59
// gives -86400 + 86399 = -1, so the result may be negative.
TEST(Calforgiga, DateToSecondsCountsPast32Bits)
{
    const struct {
        const char *name;
        std::int32_t daycount;
        std::int32_t secs;
        std::int16_t mode;
        std::string expected;
    } rows[] = {
        {"day 1 at midnight", 0, 0, 0, "0"},
        {"day 2 at 0:0:1", 1, 1, 0, "86401"},
        {"1.1.1970 from day 1", day(1, 1, 1970) - 1, 0, 0, std::to_string(EpochSeconds)},
        {"1.1.1970 from 1970", day(1, 1, 1970) - 1, 0, 1, "0"},
        {"31.12.1969 23:59:59 from 1970", day(31, 12, 1969) - 1, 86399, 1, "-1"},
        {"15.6.2000 10:30:15 from 1970", day(15, 6, 2000) - 1, 37815, 1,
         std::to_string((long long)(day(15, 6, 2000) - day(1, 1, 1970)) * 86400 + 37815)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The buffer serves for both input and output; a fresh one for each row keeps one result
        // from leaking into the next.
        Packed buffer = pack("0");
        ASSERT_EQ(companion::calforgiga(row.daycount, 86400, row.secs, 3, 1, buffer.data(), row.mode, 0), 1);
        EXPECT_EQ(unpack(buffer), row.expected);
    }
    // A date in 2000 counted from day 1 is far beyond 2^32 seconds.
    EXPECT_GT(std::stoll(secondsofdate(day(15, 6, 2000), 0, 0).toStdString()), 1LL << 32);
}

// Operation 5 with flags 0 and 1 sums the chain and divides by 86400, giving a text with ten
// decimals: 86400+3600 = 90000 gives 1.0416666667. One unit of the last decimal is under 9
// microseconds, so the whole second can still be recovered. Mode 1 adds the 719177 days before
// 1970. A leading minus is accepted when the total stays positive, but -1 alone is refused, as are
// 21 characters, doubled or trailing signs, points and blanks.
TEST(Calforgiga, SecondsToDaysTakesChainsOfUpToTwentyCharacters)
{
    const struct {
        const char *text;
        std::int16_t mode;
        const char *expected;  // nullptr: refused
    } rows[] = {
        {"0", 0, "0.0000000000"},
        {"86400", 0, "1.0000000000"},
        {"43200", 0, "0.5000000000"},
        {"86400+3600", 0, "1.0416666667"},
        {"90000-3600", 0, "1.0000000000"},
        {"-3600+90000", 0, "1.0000000000"},
        {"4294967296", 0, "49710.2696296296"},
        {"99999999999999999999", 0, "1157407407407407.4073958333"},
        {"0", 1, "719177.0000000000"},
        {"", 0, nullptr},
        {"123456789012345678901", 0, nullptr},
        {"86400+", 0, nullptr},
        {"86400++1", 0, nullptr},
        {"12.5", 0, nullptr},
        {"1 2", 0, nullptr},
        {"-1", 0, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        Packed buffer = pack(row.text);
        const std::int16_t result = companion::calforgiga(0, 86400, 0, 5, 0, buffer.data(), row.mode, 1);
        if (!row.expected) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(unpack(buffer), row.text) << "a refused text is left in the buffer";
            continue;
        }
        ASSERT_EQ(result, 1);
        EXPECT_EQ(unpack(buffer), row.expected);
    }
}

// Each call spoils one part of an accepted combination: operation 3 with the flags of the other
// direction, operation 5 with its last flag at 0, and a day length of 0, which would be a division
// by zero.
TEST(Calforgiga, RefusesOtherOperations)
{
    Packed buffer = pack("5");
    EXPECT_EQ(companion::calforgiga(0, 86400, 0, 3, 0, buffer.data(), 0, 1), 0);
    EXPECT_EQ(companion::calforgiga(0, 86400, 0, 5, 0, buffer.data(), 0, 0), 0);
    EXPECT_EQ(companion::calforgiga(0, 0, 0, 5, 0, buffer.data(), 0, 1), 0);
}

// Months 0 and 13 are included so that numbers outside the calendar are known to give 0 as well.
TEST(Ismonth1, ThirtyOneDayMonths)
{
    for (int month = 0; month <= 13; ++month) {
        SCOPED_TRACE(month);
        const bool longMonth = month == 1 || month == 3 || month == 5 || month == 7 || month == 8
                               || month == 10 || month == 12;
        EXPECT_EQ(companion::ismonth1(std::int16_t(month)), longMonth ? 1 : 0);
    }
}

// The rows reach both modes, the first day, the last second of a year and 29.2.1900, which exists
// here because every fourth year counts as a leap year. Comparing the parts separately shows
// whether the day or the time went wrong.
TEST(DateCalculatorConversions, DateToSecondsAndBackGiveTheSameDateAndTime)
{
    const struct {
        int d, m, y, h, min, s;
        std::int16_t mode;
    } rows[] = {
        {15, 6, 2000, 10, 30, 15, 0}, {15, 6, 2000, 10, 30, 15, 1}, {1, 1, 1970, 0, 0, 0, 1},
        {31, 12, 1999, 23, 59, 59, 0}, {29, 2, 1900, 12, 0, 1, 0},  {1, 1, 1, 0, 0, 59, 0},
        {28, 2, 2023, 6, 7, 8, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.d << "." << row.m << "." << row.y << " mode " << row.mode);
        const std::int32_t daynum = day(row.d, row.m, row.y);
        const QString seconds = secondsofdate(daynum, row.h * 3600 + row.min * 60 + row.s, row.mode);
        ASSERT_FALSE(seconds.isEmpty());
        SecondsDate back;
        ASSERT_TRUE(dateofseconds(seconds, row.mode, back));
        EXPECT_EQ(back.daynum, daynum);
        EXPECT_EQ(back.hours, row.h);
        EXPECT_EQ(back.minutes, row.min);
        EXPECT_EQ(back.seconds, row.s);
    }
}

TEST(DateCalculatorConversions, ChainsAddAndSubtractSeconds)
{
    SecondsDate when;
    ASSERT_TRUE(dateofseconds(QStringLiteral("86400+3600"), 0, when));
    // 90000 seconds are one full day and one hour after the start of day 1, hence day 2 at 1:00.
    EXPECT_EQ(when.daynum, 2);
    EXPECT_EQ(when.hours, 1);
    EXPECT_EQ(when.minutes, 0);

    // One day and one hour less than the seconds of 15.6.2000 10:30:15.
    const QString seconds = secondsofdate(day(15, 6, 2000), 37815, 1);
    // The count for this date is 961065015, so with the eleven characters added the chain is
    // exactly twenty long, the most that is accepted. Taking off 90000 seconds moves 10:30:15 back
    // to 9:30:15 on the day before.
    ASSERT_TRUE(dateofseconds(seconds + QStringLiteral("-86400-3600"), 1, when));
    EXPECT_EQ(when.daynum, day(14, 6, 2000));
    EXPECT_EQ(when.hours, 9);
    EXPECT_EQ(when.minutes, 30);
    EXPECT_EQ(when.seconds, 15);

    EXPECT_FALSE(dateofseconds(QStringLiteral("86400*2"), 0, when));
}

// Twenty nines are short enough for the chain, but divided by 86400 they give about 1.16e15 days,
// far above the 2147483647 a 32-bit day number holds. The conversion must throw Overflow rather
// than return false or a truncated day.
TEST(DateCalculatorConversions, ADayBeyondThirtyTwoBitsOverflows)
{
    SecondsDate when;
    try {
        dateofseconds(QStringLiteral("99999999999999999999"), 0, when);
        FAIL() << "no overflow";
    } catch (const runtime::vberror &error) {
        EXPECT_EQ(error.number(), runtime::err::Overflow);
    }
}

// Code 100 fills month and day, code 110 only the day; any other code here, or rule -1, changes
// neither. Rule 0 takes the middle, 1 the first day, 2 the last, and 3 gives 30 June for a year
// but the 15th for a month. The last day of February follows the four-year rule, so 1900 has 29.
TEST(Filldate, EveryCodeAndRule)
{
    const struct {
        int askcode, rule, year, month;
        int expectedMonth, expectedDay;  // what the point holds afterwards
    } rows[] = {
        {100, 0, 2001, 9, 6, 15},  {100, 1, 2001, 9, 1, 1},   {100, 2, 2001, 9, 12, 31},
        {100, 3, 2001, 9, 6, 30},  {110, 0, 2001, 9, 9, 15},  {110, 1, 2001, 9, 9, 1},
        {110, 2, 2001, 5, 5, 31},  {110, 2, 2001, 4, 4, 30},  {110, 2, 2001, 12, 12, 31},
        {110, 2, 1900, 2, 2, 29},  {110, 2, 2000, 2, 2, 29},  {110, 2, 2023, 2, 2, 28},
        {110, 3, 2001, 9, 9, 15},  {120, 0, 2001, 9, 9, 7},   {104, 0, 2001, 9, 9, 7},
        {100, -1, 2001, 9, 9, 7},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.askcode << "+" << row.rule << " " << row.month << "/" << row.year);
        std::int16_t month = std::int16_t(row.month);
        // Seven is a day no rule produces, so finding it afterwards proves that the day was left
        // alone.
        std::int16_t dayOfMonth = 7;
        filldate(std::int16_t(row.askcode), std::int16_t(row.rule), row.year, month, dayOfMonth);
        EXPECT_EQ(month, row.expectedMonth);
        EXPECT_EQ(dayOfMonth, row.expectedDay);
    }
}

class DateStateTest : public ::testing::Test {
protected:
    // The functions under test keep their state in these globals, and a date format chosen in one
    // test would silence the question in the next, so each test starts from empty ones.
    void SetUp() override
    {
        dates = {};
        links = {};
        messages::ops = {};
        messages::msg = {};
        ui::Script::instance().reset();
    }
    // Tests put lambdas into links that refer to their own local variables; clearing links here
    // keeps later code from calling them once those variables are gone.
    void TearDown() override
    {
        ui::Script::instance().reset();
        dates = {};
        links = {};
    }
    static void queue(const QString &line) { ui::Script::instance().queue(line); }
    // The next input box answered with text, or cancelled.
    static void input(const QString &text)
    {
        // The two lines together answer one box: the text is typed first, then commande1 confirms
        // it. Tests that cancel queue commande2 themselves.
        queue(QStringLiteral("type feuille13.Text2 ") + text);
        queue(QStringLiteral("click feuille13.commande1"));
    }
    static void box(const char *answer) { queue(QStringLiteral("box ") + QLatin1String(answer)); }
    // Failures reveal a box that nothing was queued for, idle reveals queued lines that were never
    // used. Only both checks together prove that the dialogue asked exactly the expected
    // questions.
    static void expectScriptDone()
    {
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(u'\n').toStdString();
        EXPECT_TRUE(ui::Script::instance().idle()) << "actions left unanswered";
    }
};

// A separator counts only with text on both sides, so "/12" and "2004-" are not dates. The colon
// is tried before the point, which is why a date with a time gives ":". On failure datesep keeps
// its former value, here the "#" set before each call.
TEST_F(DateStateTest, SplitdateTriesTheSeparatorsInOrderInsideTheText)
{
    const struct {
        const char *text;
        int result;
        const char *sep;  // datesep afterwards
    } rows[] = {
        {"12/05/2004", 1, "/"},  {"12.05.2004 10:30", 1, ":"}, {"12.05.2004", 1, "."},
        {"2004-05-12", 1, "-"},  {"12\\05\\2004", 1, "\\"},    {"/12", 0, "#"},
        {"2004-", 0, "#"},       {"/", 0, "#"},                {"-12/05", 1, "/"},
        {"12:", 0, "#"},         {"20040512", 0, "#"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        dates.datesep = QStringLiteral("#");
        EXPECT_EQ(splitdate(QString::fromUtf8(row.text)), row.result);
        EXPECT_EQ(dates.datesep, QString::fromUtf8(row.sep));
    }
}

// The curves are tested in order until one fails, and each success overwrites datesep. So a
// failure at the second curve leaves the "." of the first, while a failure at the first leaves
// "#". With no curves nothing fails and the result is 1.
TEST_F(DateStateTest, SplitdateOfAnEmptyTextTestsEveryImportedCurve)
{
    const struct {
        const char *name;
        QStringList firstx;
        int result;
        const char *sep;
    } rows[] = {
        {"all dated", {QStringLiteral("1.2.2003"), QStringLiteral("1/2/2003")}, 1, "/"},
        {"second not dated", {QStringLiteral("1.2.2003"), QStringLiteral("37000")}, 0, "."},
        {"first not dated", {QStringLiteral("37000"), QStringLiteral("1/2/2003")}, 0, "#"},
        {"no curve", {}, 1, "#"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        dates.datesep = QStringLiteral("#");
        links.importfirstx = [&] { return row.firstx; };
        EXPECT_EQ(splitdate(QString()), row.result);
        EXPECT_EQ(dates.datesep, QLatin1String(row.sep));
    }
}

TEST_F(DateStateTest, DateformatAsksOnceAndThenReusesTheFormat)
{
    QStringList converted;
    // Recording the separator and order at the moment of the call proves that both are set before
    // the text is converted.
    links.parsedate = [&](const QString &text) {
        converted << text + QLatin1Char(' ') + dates.datesep + QLatin1Char(' ') + dates.dateorder;
        return 730000.0;
    };
    queue(QStringLiteral("type Feuille3.Texte2 5 - JJ MM AA"));
    queue(QStringLiteral("click Feuille3.Commande1"));
    dateformat(QStringLiteral("12/05/04"));
    expectScriptDone();
    EXPECT_EQ(dates.addsettings.datefmtnum, 5);
    EXPECT_EQ(dates.addsettings.datefmtset, QLatin1String("o"));
    EXPECT_EQ(dates.datefmtchosen, QLatin1String("5"));
    EXPECT_EQ(dates.dateorder, QLatin1String("fr"));
    EXPECT_EQ(dates.datedaynum, 730000.0);

    // Nothing queued: a second question would fail the script.
    dateformat(QStringLiteral("2004-05-12"));
    expectScriptDone();
    // The format is remembered but the separator is found anew for each text, so the second date
    // arrives with "-" and the same order.
    EXPECT_EQ(converted, (QStringList{QStringLiteral("12/05/04 / fr"), QStringLiteral("2004-05-12 - fr")}));
    EXPECT_NE(messages::ops.cancelflag, QLatin1String("O"));
}

// Declining the error box abandons the operation through cancelflag, while accepting it or
// cancelling the window only sets stepback. A refused format must not be stored, or the next date
// would not be asked about.
TEST_F(DateStateTest, DateformatRefusals)
{
    // A format outside 1..6, answered No: the operation is abandoned.
    queue(QStringLiteral("type Feuille3.Texte2 7"));
    queue(QStringLiteral("click Feuille3.Commande1"));
    box("no");
    dateformat(QStringLiteral("12/05/04"));
    expectScriptDone();
    EXPECT_EQ(messages::ops.cancelflag, QLatin1String("O"));
    EXPECT_EQ(messages::ops.opcount, 1);
    EXPECT_TRUE(dates.addsettings.datefmtset.isEmpty());

    // Not a date, answered Yes: one step back.
    messages::ops = {};
    // Only a box is queued: a text without a separator is refused before the format window opens.
    box("yes");
    dateformat(QStringLiteral("12052004"));
    expectScriptDone();
    EXPECT_EQ(dates.stepback, QLatin1String("O"));
    EXPECT_NE(messages::ops.cancelflag, QLatin1String("O"));

    // Cancel in the prompt window: one step back too.
    dates.stepback.clear();
    queue(QStringLiteral("click Feuille3.commande2"));
    dateformat(QStringLiteral("12/05/04"));
    expectScriptDone();
    EXPECT_EQ(dates.stepback, QLatin1String("O"));
}

// The numbers are those the format window takes: 5 is the day, month, year order picked above as
// "5 - JJ MM AA".
TEST_F(DateStateTest, DatefmtlistUsesTheSeparator)
{
    EXPECT_EQ(datefmtlist(QStringLiteral("/")),
              QStringLiteral("1=AAAA/MM/DD, 2=AA/MM/DD, 3=MM/DD/AA, 4=MM/DD/AAAA, 5=DD/MM/AA, 6=DD/MM/AAAA"));
}

// The queue must follow the dialogue line by line, since each answer goes to whatever box comes
// next. The run goes from date to number, then back from number to date, and counts as one
// operation.
TEST_F(DateStateTest, CalculatorInDaysBothWays)
{
    box("ok");            // the explanation
    // Neither "4" nor "x" is followed by a box answer, so a wrong unit is asked again without a
    // message.
    input("4");           // no such unit: asked again
    input("x");
    // Unit 1 works in whole days and asks for no time, unlike units 2 and 3 below.
    input("1");
    input("15");
    input("6");
    input("2000");
    box("ok");            // the result
    box("no");            // another date? no: the number entry
    input("730000");
    box("ok");            // the matching date
    box("no");            // another number?
    box("no");            // another date?
    datecalc();
    expectScriptDone();
    EXPECT_EQ(messages::ops.opcount, 1);
    EXPECT_NE(messages::ops.cancelflag, QLatin1String("O"));
}

TEST_F(DateStateTest, CalculatorInSecondsWithTimesAndChains)
{
    box("ok");
    input("3");
    input("0.3");         // rounds to day 0: impossible day
    box("ok");
    input("31");
    input("2");           // 31 February is left to the day numbers
    input("2023");
    // A time with its colons but with an hour or minute out of range is simply asked again; no box
    // is queued for it.
    input("24:0:0");      // asked again
    input("10:60:0");
    input("10:30:15");
    box("ok");            // the result
    box("no");
    input("86400+3600");
    box("ok");
    box("yes");           // another number
    // At 21 characters this is one over the limit and is refused as text. The twenty nines that
    // follow pass that check and fail only when the day is computed, so the two cases reach
    // different messages.
    input("123456789012345678901");
    box("yes");           // too big: again
    input("99999999999999999999");
    box("ok");            // overflow: told, then the next step
    box("no");
    box("no");
    datecalc();
    expectScriptDone();
    EXPECT_EQ(messages::ops.opcount, 1);
}

// Covers the answers that lead to an error box, and the cancelling of the first question.
TEST_F(DateStateTest, CalculatorFaultsAndCancel)
{
    // A time without its colons is a fault: Yes goes on with the conversion.
    box("ok");
    input("2");
    input("1");
    input("1");
    input("1970");
    input("1030");
    box("yes");           // attempt to resume ?
    box("ok");            // the result at 0:0:0
    box("no");
    input("abc");         // not a count of seconds
    // Declining here ends the calculator at once, so no answer is queued for the question about
    // another date, and the operation still counts.
    box("no");
    datecalc();
    expectScriptDone();
    EXPECT_EQ(messages::ops.opcount, 1);

    // An empty unit cancels the operation.
    messages::ops = {};
    box("ok");
    queue(QStringLiteral("click feuille13.commande2"));
    datecalc();
    expectScriptDone();
    EXPECT_EQ(messages::ops.cancelflag, QLatin1String("O"));
}

} // namespace
