// The date-conversion frame of the grid window: what the boxes keep as the
// user types, the two conversions with their data errors, the half-to-even
// rounding of a day number, a round trip over several centuries, and the
// entry frame's box fed only while it waits for an abscissa.
#include "tests/grid/gridfixture.h"

#include "messages/msgtext.h"
#include "platform/calc/calc.h"

#include <functional>

// Each test starts from a freshly opened grid of ten points and works on the window's own
// controls. setText stands for typing, the Commande8_Click and Commande9_Click handlers are called
// directly, and results are read back from the boxes.
class GridDates : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        openGrid(points(10));
    }
    // Gives an empty string when nothing has been answered, so a missing box fails the comparison
    // instead of calling back() on an empty list.
    QString lastbox()
    {
        const auto &boxes = ui::Script::instance().answered();
        return boxes.empty() ? QString() : boxes.back().text;
    }
};

TEST_F(GridDates, TypingInTheDateBoxes)
{
    grid::Feuille8 &f = f8();
    // The rows run in order on one window without a reset. After day 3 is kept, day 32 must leave
    // the box empty, not showing the earlier 3. The year box differs from the others: letters stay
    // in it, while a fraction clears it.
    const struct {
        const char *name;
        std::function<void()> type;
        std::function<QString()> shown;
        const char *text;
    } rows[] = {
        {"day 3", [&] { f.Combo1.setText(QStringLiteral("3")); }, [&] { return f.Combo1.Text(); }, "3"},
        {"day 32", [&] { f.Combo1.setText(QStringLiteral("32")); }, [&] { return f.Combo1.Text(); }, ""},
        {"day 0", [&] { f.Combo1.setText(QStringLiteral("0")); }, [&] { return f.Combo1.Text(); }, ""},
        {"day 2.5", [&] { f.Combo1.setText(QStringLiteral("2.5")); }, [&] { return f.Combo1.Text(); }, ""},
        {"day 99999", [&] { f.Combo1.setText(QStringLiteral("99999")); }, [&] { return f.Combo1.Text(); }, ""},
        {"day x", [&] { f.Combo1.setText(QStringLiteral("x")); }, [&] { return f.Combo1.Text(); }, ""},
        {"month 12", [&] { f.Combo2.setText(QStringLiteral("12")); }, [&] { return f.Combo2.Text(); }, "12"},
        {"month 13", [&] { f.Combo2.setText(QStringLiteral("13")); }, [&] { return f.Combo2.Text(); }, ""},
        {"year 1999.5", [&] { f.Text1.setText(QStringLiteral("1999.5")); }, [&] { return f.Text1.Text(); }, ""},
        {"year of letters", [&] { f.Text1.setText(QStringLiteral("abc")); }, [&] { return f.Text1.Text(); }, "abc"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        r.type();
        EXPECT_EQ(r.shown(), QString::fromLatin1(r.text));
    }
    // Day and year given, month empty: the date button stays off.
    f.Combo1.setText(QStringLiteral("4"));
    f.Text1.setText(QStringLiteral("2000"));
    // The month is empty only because the last Combo2 row above typed 13, which was cleared.
    // Reordering the table can change this check.
    EXPECT_FALSE(f.Commande9.Enabled());
    f.Combo2.setText(QStringLiteral("5"));
    EXPECT_TRUE(f.Commande9.Enabled());
    // Day 4 and month 5 are still in place, so the year alone decides here: 99999999999 is above
    // 2147483647.
    f.Text1.setText(QStringLiteral("99999999999"));
    EXPECT_FALSE(f.Commande9.Enabled()) << "a year beyond 32 bits";
}

TEST_F(GridDates, TheNumberBoxTurnsItsButton)
{
    grid::Feuille8 &f = f8();
    // Order matters, as 12.5 is listed twice with different results. After 12 the button stays on
    // and after abc it stays off, so a fraction leaves the button as it was, while the whole
    // number -7 turns it on again.
    const struct {
        const char *text;
        bool enabled;
    } rows[] = {{"12", true}, {"12.5", true}, {"abc", false}, {"12.5", false}, {"3000000000", false}, {"-7", true}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.text);
        f.Text2.setText(QString::fromLatin1(r.text));
        EXPECT_EQ(f.Commande8.Enabled(), r.enabled);
    }
}

TEST_F(GridDates, NumberToDateRoundsHalvesToEven)
{
    grid::Feuille8 &f = f8();
    calc::CalcComponent &c = calc::calcobj();
    // Both halves go to the even neighbour: 12.5 down to 12, 13.5 up to 14. Plain rounding up
    // would give 13 for the first. The whole numbers, one of them negative, must pass unchanged.
    const struct {
        const char *typed;
        std::int32_t day;
    } rows[] = {{"12.5", 12}, {"13.5", 14}, {"730000", 730000}, {"-400", -400}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.typed);
        f.Text2.setText(QString::fromLatin1(r.typed));
        f.Commande8_Click();
        // The expected date comes from the same component, so this checks which day number was
        // used, not the calendar itself.
        EXPECT_EQ(f.Combo1.Text(), QString::number(c.dayofmonth(r.day)));
        EXPECT_EQ(f.Combo2.Text(), QString::number(c.daymonth(r.day)));
        EXPECT_EQ(f.Text1.Text(), QString::number(c.dayyear(r.day)));
        EXPECT_EQ(f.Text2.Text(), QString::fromLatin1(r.typed)) << "left as typed";
        // The click fills day, month and year, which is what turns the opposite conversion's
        // button on.
        EXPECT_TRUE(f.Commande9.Enabled());
    }
}

TEST_F(GridDates, DataErrors)
{
    grid::Feuille8 &f = f8();
    const QString bad = messages::msgtext(285);
    f.Text2.setText(QStringLiteral("abc"));
    // The answer is queued before the click because the box opens during the call.
    answer(QStringLiteral("box ok"));
    f.Commande8_Click();
    // This direction adds a second line, text 1177, to the error; the date conversion below shows
    // text 285 alone.
    EXPECT_EQ(lastbox(), bad + QStringLiteral("\r\n") + messages::msgtext(1177));
    // The first year is no number. The second fits in 32 bits, but its day number, roughly 36.5
    // billion, does not.
    const struct {
        const char *day, *month, *year;
    } rows[] = {{"4", "5", "abc"}, {"31", "12", "99999999"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.year);
        f.Combo1.setText(QString::fromLatin1(r.day));
        f.Combo2.setText(QString::fromLatin1(r.month));
        f.Text1.setText(QString::fromLatin1(r.year));
        // A marker that no conversion could produce, so any write to the box after an error would
        // show.
        f.Text2.setText(QStringLiteral("kept"));
        answer(QStringLiteral("box ok"));
        f.Commande9_Click();
        EXPECT_EQ(lastbox(), bad);
        EXPECT_EQ(f.Text2.Text(), QStringLiteral("kept"));
    }
}

TEST_F(GridDates, DatesRoundTripOverCenturiesAndFeedTheEntryBox)
{
    grid::Feuille8 &f = f8();
    // The step of 7919 days is nearly 22 years and gives 127 numbers, from -200000 to 797794,
    // falling on varied days and months.
    for (std::int32_t n = -200000; n <= 800000; n += 7919) {
        SCOPED_TRACE(n);
        f.Text2.setText(QString::number(n));
        f.Commande8_Click();
        // Emptied so that the number read below can only come from Commande9_Click, not from what
        // was typed.
        f.Text2.setText(QString());
        f.Commande9_Click();
        ASSERT_EQ(f.Text2.Text(), QString::number(n));
    }
    EXPECT_EQ(f.Text5.Text(), QString()) << "no entry waits";
    // With this value the date conversion also writes its result to Text5; the loop above ran
    // without it and left Text5 empty.
    f.entryphase = QStringLiteral("o");
    f.Combo1.setText(QStringLiteral("31"));
    f.Combo2.setText(QStringLiteral("2"));
    f.Text1.setText(QStringLiteral("2001"));
    f.Commande9_Click();
    const QString n = QString::number(calc::calcobj().daynumber(31, 2, 2001));
    EXPECT_EQ(f.Text2.Text(), n) << "31 February goes to the component as it is";
    EXPECT_EQ(f.Text5.Text(), n);
}
