// The selection dialogues of Feuille4 and Feuille10 answered as a person
// answers them: record ranges, axes, summaries, the criteria loop, cancels
// and restarts, a press nested in a wait, and the refused 16th curve.
#include "dbimport/browserform.h"
#include "dbimport/criteriaform.h"
#include "dbimport/select.h"
#include "dbimport/selection.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "tests/dbimport/formtest.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace dbimport;
using messages::msgtext;

namespace fixtures {

// The base of the dialogue tests: a 10-record table a, b, c on the import's
// records and on the browser's data control.
class SelectTest : public FormTest {
protected:
    // The same ten records are built twice. One set belongs to state.adors, the other to the
    // fixture, and Feuille10's data control points to it. Each form thus reads its own copy, with
    // its own current record.
    void SetUp() override
    {
        FormTest::SetUp();
        std::vector<std::vector<QVariant>> rows;
        // Record i holds i, 1.5 times i and 100 minus i, so record 3 is 3, 4.5 and 97. Ten records
        // fix the limits that the range questions print and enforce.
        for (int i = 1; i <= 10; ++i)
            rows.push_back({i, i * 1.5, 100 - i});
        const std::vector<db::Field> fields{{QStringLiteral("a"), db::type::Integer, 4},
                                            {QStringLiteral("b"), db::type::Double, 8},
                                            {QStringLiteral("c"), db::type::Integer, 4}};
        state.adors = std::make_unique<db::Recordset>(fields, rows);
        browsed = std::make_unique<db::Recordset>(fields, rows);
        Feuille10::instance().adodc.recordset = browsed.get();
    }
    // The data control keeps a plain pointer to these records, so they are freed only after the
    // base's teardown has run.
    void TearDown() override
    {
        FormTest::TearDown();
        browsed.reset();
    }
    // The two forms spell the button differently, with a capital on Feuille4 and without one on
    // Feuille10; named() picks the spelling that fits the form under test.
    void close() { answer(QStringLiteral("click %1.%2").arg(form(), named("Commande3", "commande3"))); }
    // Button names can hold accents, as sélectionner does, so they are read as UTF-8.
    void click(const char *button) { answer(QStringLiteral("click %1.%2").arg(form(), QString::fromUtf8(button))); }
    // One press runs its whole dialogue before it returns, so every answer must be queued
    // beforehand.
    void press()
    {
        if (f10)
            browserselect();
        else
            dbselect();
    }
    // The first field of a curve: both ends of its range taken as offered,
    // then the field as x.
    void wholerangeasx()
    {
        // An ok() without text accepts what the form offers: beginning 1, then end 10.
        ok();
        ok();
        ok(QStringLiteral("x"));
    }
    // The summary, a field screen and the closing summary answered OK: the
    // run of a press that adds no criterion ends.
    void finish()
    {
        ok();
        ok();
        ok();
    }
    static bool boxsaid(const QString &text)
    {
        for (const auto &box : ui::Script::instance().answered())
            if (box.text.contains(text))
                return true;
        return false;
    }
    static QString line(int message, const QString &rest = {}) { return msgtext(message) + rest; }

    std::unique_ptr<db::Recordset> browsed;
};

} // namespace fixtures

namespace {

using fixtures::SelectTest;

QString n(long v) { return QString::number(v); }

// Both forms, named on failure.
class BothForms : public SelectTest, public testing::WithParamInterface<bool> {
protected:
    // The form is chosen before the test body queues anything, because press() and the button
    // names depend on it.
    void SetUp() override
    {
        SelectTest::SetUp();
        f10 = GetParam();
    }
};

TEST_P(BothForms, FirstPressOnTenRecordsWithDefaultsAsksRangeAxisAndShowsTheOddSummary)
{
    // screen() stands before the answer to the same question, so it records the lines while that
    // question is still shown. lines() reads them back by this name after the run.
    screen(QStringLiteral("begin"));
    ok();
    screen(QStringLiteral("end"));
    ok();
    screen(QStringLiteral("axis"));
    ok(QStringLiteral("x"));
    screen(QStringLiteral("summary"));
    close();
    press();
    EXPECT_EQ(sel.selcount, 1);
    EXPECT_EQ(sel.selclicks, 1);
    EXPECT_EQ(sel.selcurve, 1);
    // Entry 0 stays empty so that the indexes of the list agree with the field count, which starts
    // at 1.
    EXPECT_EQ(sel.selfields, (QStringList{QString(), QStringLiteral("a")}));
    EXPECT_EQ(sel.selfirst[1], 1);
    EXPECT_EQ(sel.sellast[1], 10);
    EXPECT_EQ(sel.storedpoints[1], 10);
    // The first index is the axis, 1 for x and 2 for y, and the second is the curve. The value is
    // the field's number counted from 1, so a is 1, and 0 means that the axis has no field yet.
    EXPECT_EQ(sel.selaxes[1][1], 1);
    EXPECT_EQ(sel.selaxes[2][1], 0);
    EXPECT_EQ(sel.selmade, QStringLiteral("o"));
    EXPECT_EQ(messages::msg.defanswer, QStringLiteral("vide"));
    const QString numbered = msgtext(374) + QStringLiteral(" 1, a");
    const QString crit = msgtext(377) + u' ';
    // The press prints its field before the first question clears.
    EXPECT_EQ(lines(QStringLiteral("begin")),
              (QStringList{numbered, crit, line(398, QStringLiteral(" 10)")), line(395), line(399)}));
    // Feuille4 names the lowest end it accepts, 2, one above the beginning 1. Feuille10 prints
    // just the upper limit, as it also accepts an end equal to the beginning.
    EXPECT_EQ(lines(QStringLiteral("end")),
              (QStringList{msgtext(374) + QStringLiteral(" a"), crit,
                           line(397, f10 ? QStringLiteral(" 10)") : QStringLiteral(" 2 à/to 10)")), line(395),
                           line(396)}));
    EXPECT_EQ(lines(QStringLiteral("axis")), (QStringList{numbered, crit, line(400)}));
    const QStringList heading = f10 ? QStringList{msgtext(374) + QStringLiteral("1, a"), msgtext(377)}
                                    : QStringList{numbered, crit};
    const QStringList summary = heading + QStringList{msgtext(381) + QStringLiteral(" 1 ") + msgtext(382), line(385),
                                                      line(387, QStringLiteral(" 1"))};
    EXPECT_EQ(lines(QStringLiteral("summary")), summary);
    DbForm &f = dbform();
    // After one field curve 1 still lacks its y, so another field can be selected but the
    // selection cannot be ended.
    EXPECT_TRUE(f.selectionner.Enabled());
    EXPECT_FALSE(f.finselect.Enabled());
    EXPECT_EQ(f.classement.Enabled(), f10);
    EXPECT_TRUE(f.critere.Enabled());
}

// In each list all answers but the last are refused, and the same question returns without a box.
// For the first row 0 and 11 lie outside 1 to 10, 3 is accepted, then 7: the range holds 7 - 3 + 1
// = 5 points.
TEST_P(BothForms, RefusedBeginningsAndEndsAreAskedAgain)
{
    struct Row {
        const char *name;
        std::vector<const char *> begin, end;
        int first, last;
    } rows[] = {
        {"0 and 11 asked again", {"0", "11", "3"}, {"7"}, 3, 7},
        {"not whole", {"2.5", "4"}, {"9"}, 4, 9},
        {"end outside the table", {"2"}, {"11", "0", "6"}, 2, 6},
        {"end below the beginning", {"5"}, {"3", "8"}, 5, 8},
        {"empty end is the record count", {"4"}, {""}, 4, 10},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Only the first field of a curve asks for a range, so each row needs an empty selection
        // to get the two questions again.
        sel = {};
        sel.critpending = QStringLiteral("n");
        for (const char *a : r.begin)
            ok(QString::fromLatin1(a));
        for (const char *a : r.end)
            ok(QString::fromLatin1(a));
        ok(QStringLiteral("y"));
        close();
        messages::ops.cancelflag = QStringLiteral("N");
        press();
        EXPECT_EQ(sel.selfirst[1], r.first);
        EXPECT_EQ(sel.sellast[1], r.last);
        EXPECT_EQ(sel.storedpoints[1], r.last - r.first + 1);
        expectScriptClean();
    }
}

// Feuille10 accepts 5 to 5, a range of one record. Feuille4 asks again, which is why one more
// answer is queued for it.
TEST_P(BothForms, AnEndEqualToTheBeginningIsRefusedOnlyOnFeuille4)
{
    ok(QStringLiteral("5"));
    ok(QStringLiteral("5"));
    if (!f10)
        ok(QStringLiteral("6"));
    ok(QStringLiteral("x"));
    close();
    press();
    EXPECT_EQ(sel.sellast[1], f10 ? 5 : 6);
}

TEST_P(BothForms, AWordOnlyRepeatsThePromptLines)
{
    ok(QStringLiteral("abc"));
    screen(QStringLiteral("again"));
    ok(QStringLiteral("2"));
    ok(QStringLiteral("xyz"));
    screen(QStringLiteral("endagain"));
    ok(QStringLiteral("10"));
    ok(QStringLiteral("x"));
    close();
    press();
    // Three lines come back after a word. The first display had five, with the field and its
    // criterion above them.
    EXPECT_EQ(lines(QStringLiteral("again")), (QStringList{line(398, QStringLiteral(" 10)")), line(395), line(399)}));
    EXPECT_EQ(lines(QStringLiteral("endagain")).size(), 3);
    EXPECT_EQ(sel.selfirst[1], 2);
    EXPECT_EQ(sel.sellast[1], 10);
}

TEST_P(BothForms, AxisTakenLowerCaseXAndAnswersOtherThanXOrY)
{
    // The first field of curve 1 is its x.
    wholerangeasx();
    finish();
    press();
    // The refusal tested below needs x of curve 1 to be filled already, so the test stops here if
    // it is not.
    ASSERT_EQ(sel.selaxes[1][1], 1);
    // The second field: no range; x is taken, "z" and an empty entry are
    // neither axis, then "Y".
    sel.scratchpos = 1;
    screen(QStringLiteral("axis"));
    // x belongs to field a by now and is refused by message 378 on the form itself, without a box.
    // "z" and the empty entry each bring box 380, which gives the two boxes counted below. "Y"
    // shows that the letter case is ignored.
    ok(QStringLiteral("x"));
    screen(QStringLiteral("refused"));
    ok(QStringLiteral("z"));
    answer(QStringLiteral("box ok"));
    ok();
    answer(QStringLiteral("box ok"));
    ok(QStringLiteral("Y"));
    screen(QStringLiteral("summary"));
    close();
    press();
    EXPECT_EQ(sel.selaxes[2][1], 2);
    EXPECT_EQ(sel.selcount, 2);
    EXPECT_EQ(sel.selfirst[1], 1) << "the second field asks no range";
    const QString numbered = msgtext(374) + QStringLiteral(" 2, b");
    const QString crit = msgtext(377) + u' ';
    EXPECT_EQ(lines(QStringLiteral("axis")), (QStringList{numbered, crit, line(400)}));
    // Feuille10 leaves its lines standing and adds the refusal under them. Feuille4 prints the
    // question anew, with the field unnumbered and the refusal above the axis line.
    EXPECT_EQ(lines(QStringLiteral("refused")),
              f10 ? (QStringList{numbered, crit, line(400), line(378)})
                  : (QStringList{msgtext(374) + QStringLiteral(" b"), crit, line(378), line(400)}));
    const auto &boxes = ui::Script::instance().answered();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, msgtext(380));
    EXPECT_EQ(boxes[1].text, msgtext(380));
    // The even summary offers finselect and names no missing axis.
    const QStringList summary = lines(QStringLiteral("summary"));
    ASSERT_EQ(summary.size(), 5);
    EXPECT_EQ(summary[2], msgtext(381) + QStringLiteral(" 2 ") + msgtext(382));
    EXPECT_EQ(summary[3], msgtext(383));
    EXPECT_EQ(summary[4], msgtext(384));
    EXPECT_TRUE(dbform().finselect.Enabled());
}

TEST_P(BothForms, TheFirstFieldOfACurveWithACriterionAsksNoRange)
{
    // Starts as if curve 1 already had both its fields, so this press is field 3, the first one of
    // curve 2. The criterion is stored under that curve's number, and index 2 points at field c.
    sel.selcount = 2;
    sel.selclicks = 2;
    sel.selfields = {QString(), QStringLiteral("a"), QStringLiteral("b")};
    sel.crittext[2] = QStringLiteral("c>90");
    sel.scratchpos = 2;
    screen(QStringLiteral("axis"));
    ok(QStringLiteral("x"));
    screen(QStringLiteral("summary"));
    close();
    press();
    EXPECT_EQ(sel.selcurve, 2);
    EXPECT_EQ(sel.selaxes[1][2], 3);
    // Without a range question no points are counted at this stage, so the entry of curve 2 stays
    // 0.
    EXPECT_EQ(sel.storedpoints[2], 0);
    EXPECT_EQ(lines(QStringLiteral("axis"))[1], msgtext(377) + QStringLiteral(" c>90"));
    const QStringList summary = lines(QStringLiteral("summary"));
    ASSERT_GE(summary.size(), 2);
    EXPECT_TRUE(summary[1].endsWith(QStringLiteral("c>90")));
    // Curve 2 lacks its y: the odd summary names it.
    EXPECT_EQ(summary.last(), msgtext(387) + QStringLiteral(" 2"));
}

TEST_P(BothForms, ClosingSummaryFollowsTheParity)
{
    wholerangeasx();
    ok();  // summary
    ok();  // field screen
    screen(QStringLiteral("closing1"));
    ok();
    press();
    EXPECT_FALSE(dbform().finselect.Enabled());
    sel.scratchpos = 1;
    // The second field of a curve goes straight to the axis question, so "y" is followed by the
    // summary, the field screen and the closing summary.
    ok(QStringLiteral("y"));
    ok();
    ok();
    screen(QStringLiteral("closing2"));
    ok();
    press();
    EXPECT_TRUE(dbform().finselect.Enabled());
    // With one field the closing summary names curve 1 as incomplete, message 387. With two it
    // gives messages 394 and 384 instead, and the end of selection is offered.
    const QStringList odd = lines(QStringLiteral("closing1"));
    ASSERT_EQ(odd.size(), 4);
    EXPECT_EQ(odd[2], msgtext(381) + QStringLiteral(" 1 ") + msgtext(382));
    EXPECT_EQ(odd[3], msgtext(387) + QStringLiteral(" 1"));
    const QStringList even = lines(QStringLiteral("closing2"));
    ASSERT_EQ(even.size(), 4);
    EXPECT_EQ(even[2], msgtext(381) + QStringLiteral(" 2 ") + msgtext(394));
    EXPECT_EQ(even[3], msgtext(384));
    EXPECT_EQ(sel.selcount, 2);
    EXPECT_FALSE(messages::cancelled());
}

TEST_P(BothForms, RestartYesAndNoTakeTheCountsBack)
{
    struct Row {
        const char *name;
        // With 5 fields, curves 1 and 2 are complete and curve 3 has its x; the press then adds
        // field 6. Cancelling with "no" drops the whole of curve 3, so the count falls from 6 to 4
        // and not to 5. "yes" takes it to 0.
        int before;  // fields selected before the press
        const char *reply;
        int selcount, selclicks;
        bool restart;
    } rows[] = {
        {"yes at the first field", 0, "yes", 0, 0, true},
        {"no at the first field", 0, "no", 0, 0, false},
        {"no at the second field of curve 3", 5, "no", 4, 4, false},
        {"yes at the second field of curve 3", 5, "yes", 0, 0, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        sel = {};
        sel.critpending = QStringLiteral("n");
        sel.selcount = std::int16_t(r.before);
        sel.selclicks = std::int16_t(r.before);
        sel.selfields.clear();
        for (int i = 0; i <= r.before; ++i)
            sel.selfields << QStringLiteral("f%1").arg(i);
        // Fills both axes of curves 1 and 2 and leaves curve 3 empty; the next line gives curve 3
        // its x in the rows that start with 5 fields.
        for (int c = 1; c <= 3; ++c)
            sel.selaxes[1][std::size_t(c)] = sel.selaxes[2][std::size_t(c)] = std::int16_t(c <= 2 ? 1 : 0);
        sel.selaxes[1][3] = std::int16_t(r.before == 5 ? 1 : 0);
        sel.critfields[3] = QStringLiteral(", c");
        cancel();
        answer(QStringLiteral("box ") + QString::fromLatin1(r.reply));
        // "no" leads to a second box, message 753 with the number of the dropped curve, and that
        // needs its own answer.
        if (QLatin1String(r.reply) == QLatin1String("no"))
            answer(QStringLiteral("box ok"));
        press();
        EXPECT_EQ(sel.selcount, r.selcount);
        EXPECT_EQ(sel.selclicks, r.selclicks);
        // "yes" does not clear the tables at once: it leaves this mark, and the next press does
        // the clearing and takes the mark away.
        EXPECT_EQ(sel.selrestart, r.restart ? QStringLiteral("o") : QString());
        EXPECT_EQ(messages::msg.answer, QString());
        const auto &boxes = ui::Script::instance().answered();
        ASSERT_GE(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, msgtext(375));
        const int curve = r.before == 5 ? 3 : 1;
        if (!r.restart) {
            ASSERT_EQ(boxes.size(), 2u);
            EXPECT_EQ(boxes[1].text, msgtext(753) + n(curve));
            EXPECT_EQ(sel.selmade, QStringLiteral("o"));
        }
        EXPECT_EQ(sel.selaxes[1][std::size_t(curve)], 0);
        EXPECT_TRUE(sel.critfields[std::size_t(curve)].isEmpty());
        if (r.restart) {
            // The next press is field 1 of curve 1 with empty tables, and
            // the one after it counts field 2 without another reset.
            sel.selaxes[2][2] = 4;
            // Planted leftovers for curve 2: the press that carries out the restart has to bring
            // them back to 0.
            sel.selfirst[2] = 3;
            ok();
            ok();
            ok(QStringLiteral("x"));
            finish();
            press();
            EXPECT_EQ(sel.selcount, 1);
            EXPECT_EQ(sel.selcurve, 1);
            EXPECT_EQ(sel.selaxes[2][2], 0);
            EXPECT_EQ(sel.selfirst[2], 0);
            EXPECT_TRUE(sel.selrestart.isEmpty());
            ok(QStringLiteral("y"));
            finish();
            press();
            EXPECT_EQ(sel.selcount, 2);
            // The x of the press before is still there, so the restart was carried out once and
            // not again at field 2.
            EXPECT_EQ(sel.selaxes[1][1], 1);
        }
        expectScriptClean();
    }
}

TEST_P(BothForms, CancelOnEachScreen)
{
    struct Row {
        const char *name;
        // Each list answers the questions that come before the screen to be cancelled. For the
        // closing summary these are beginning, end, axis "x", summary and field screen.
        std::vector<const char *> before;  // answers up to the screen
        bool restartbox;                   // the restart question follows
        bool box29;                        // acknowledged by box 29 first
    } rows[] = {
        {"beginning", {}, true, false},
        {"end", {""}, true, false},
        {"axis", {"", ""}, true, false},
        {"summary", {"", "", "x"}, true, true},
        {"closing summary", {"", "", "x", "", ""}, true, false},
        {"field screen", {"", "", "x", ""}, false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        sel = {};
        sel.critpending = QStringLiteral("n");
        messages::msg.answer.clear();
        messages::ops.cancelflag = QStringLiteral("N");
        for (const char *a : r.before)
            ok(QString::fromLatin1(a));
        cancel();
        // Cancelling at the summary shows box 29 ahead of the restart question, so that row
        // answers three boxes where the others with a restart have two.
        if (r.box29)
            answer(QStringLiteral("box ok"));
        if (r.restartbox) {
            answer(QStringLiteral("box no"));
            answer(QStringLiteral("box ok"));
        } else {
            // The field's step is asked again: its beginning.
            screen(QStringLiteral("again"));
            close();
        }
        press();
        const auto &boxes = ui::Script::instance().answered();
        if (r.restartbox) {
            ASSERT_EQ(boxes.size(), r.box29 ? 3u : 2u);
            EXPECT_EQ(boxes[0].text, msgtext(r.box29 ? 29 : 375));
            EXPECT_EQ(sel.selcount, 0);
            EXPECT_EQ(sel.selclicks, 0);
        } else {
            // Cancelling the field screen raises no box and undoes no count: the field stays
            // selected and its beginning is asked once more.
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(lines(QStringLiteral("again"))[2], line(398, QStringLiteral(" 10)")));
            EXPECT_EQ(sel.selcount, 1);
        }
        expectScriptClean();
    }
}

TEST_P(BothForms, AnotherCriterionOnlyForOAndTheCountsGoBack)
{
    // Just the single letter o, in either case, means yes. "oui" begins with it and still counts
    // as no, as do an empty entry and any other reply in the table.
    struct Row {
        const char *reply;
        bool again;
    } rows[] = {{"o", true}, {"O", true}, {"oui", false}, {"y", false}, {"", false}, {"N", false}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.reply);
        ui::Script::instance().reset();
        sel = {};
        // Starts with one criterion given and field a already the x of curve 1. The press is then
        // field 2, which asks for its axis and, after the summary, whether another criterion is
        // wanted.
        sel.critpending = QStringLiteral("o");
        sel.critcount = 1;
        sel.critagain = QStringLiteral("n");
        sel.selcount = 1;
        sel.selclicks = 1;
        sel.selfields = {QString(), QStringLiteral("a")};
        sel.selaxes[1][1] = 1;
        sel.scratchpos = 1;
        ok(QStringLiteral("y"));  // axis
        ok();                     // summary
        screen(QStringLiteral("more"));
        ok(QString::fromLatin1(r.reply));
        // A yes brings back the summary and then the same question, so two more answers are
        // needed. The second is empty and ends the asking.
        if (r.again) {
            // The summary again, where the other criterion could be given;
            // then no.
            ok();  // summary
            ok();  // the question again, answered no
        }
        ok();  // closing summary
        press();
        EXPECT_EQ(lines(QStringLiteral("more")), QStringList{msgtext(393)});
        EXPECT_EQ(sel.critcount, 0);
        EXPECT_EQ(sel.critpending, QStringLiteral("n"));
        // the no that ends the asking also ends the other criterion asked for
        EXPECT_EQ(sel.critagain, QStringLiteral("n"));
        expectScriptClean();
    }
}

TEST_P(BothForms, ThePressOfA16thCurveIsRefusedAndRecordsNothing)
{
    // Thirty fields are 15 complete curves, so the next press would open curve 16. It is refused
    // by one box before any question, and the counts and field names stay as they were.
    sel.selcount = 30;
    sel.selclicks = 30;
    for (int i = 1; i <= 30; ++i)
        sel.selfields << QStringLiteral("f%1").arg(i);
    const Selection before = sel;
    answer(QStringLiteral("box ok"));
    press();
    EXPECT_EQ(sel.selcount, 30);
    EXPECT_EQ(sel.selclicks, 30);
    EXPECT_EQ(sel.selfields, before.selfields);
    const auto &boxes = ui::Script::instance().answered();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, msgtext(236));
    EXPECT_EQ(boxes[0].caption, msgtext(98));
    // A pending restart makes that press field 1 again.
    sel.selrestart = QStringLiteral("o");
    // The count is still 30 here, but the pending restart is dealt with before the limit applies,
    // so the press goes through as field 1.
    wholerangeasx();
    close();
    press();
    EXPECT_EQ(sel.selcount, 1);
}

TEST_P(BothForms, APressDuringAWaitRunsInsideItAndTheOuterRunReadsWhatItLeft)
{
    // Press 1 to its summary; a press there is run 2, inside that wait.
    wholerangeasx();
    // Both runs draw on the same queue. This click is run 1's answer at its summary; the next four
    // lines go to run 2, and run 1 takes up the queue again when run 2 has ended.
    click("sélectionner");
    ok(QStringLiteral("y"));  // run 2: axis
    ok();                     // run 2: summary
    ok();                     // run 2: field screen
    ok();                     // run 2: closing summary; run 2 ends
    // Run 1 goes on after its summary, reading the state run 2 left.
    screen(QStringLiteral("outer"));
    ok();
    ok();
    press();
    // Both presses count. The field index did not move between them, so field a serves as x from
    // run 1 and as y from run 2.
    EXPECT_EQ(sel.selcount, 2);
    EXPECT_EQ(sel.selaxes[1][1], 1);
    EXPECT_EQ(sel.selaxes[2][1], 1);
    const QStringList outer = lines(QStringLiteral("outer"));
    ASSERT_EQ(outer.size(), 5);
    // Run 1 prints number 2, the count run 2 left behind, and not the 1 it started with: nothing
    // from before the wait is kept for this line.
    EXPECT_EQ(outer[0], msgtext(374) + QStringLiteral(" 2, a"));
    EXPECT_EQ(outer[3], msgtext(391));
    EXPECT_TRUE(dbform().finselect.Enabled());
    EXPECT_FALSE(messages::cancelled());
}

TEST_P(BothForms, TheEndOfSelectionDuringAFieldScreenEndsTheRun)
{
    DbForm &f = dbform();
    // The end of selection is not this dialogue's; a stand-in marks it.
    f.finselect.Click = [&f] {
        // Marks the selection as ended and hides the form to end the wait. The run must then stop
        // by itself: no answer is queued for a closing summary.
        sel.selended = QStringLiteral("O");
        f.Hide();
    };
    sel.selcount = 1;
    sel.selclicks = 1;
    sel.selfields = {QString(), QStringLiteral("a")};
    sel.selaxes[1][1] = 1;
    ok(QStringLiteral("y"));
    ok();  // summary
    click("finselect");
    press();
    // The form is shared by later tests, so the handler is removed before the reference it
    // captured goes out of scope.
    f.finselect.Click = {};
    // Ending the selection is no cancel: the field chosen in this press stays counted.
    EXPECT_EQ(sel.selcount, 2);
    EXPECT_FALSE(messages::cancelled());
}

// After Yes to another criterion the summary lets the user move to the
// field of that criterion and give it there, on both forms.
TEST_P(BothForms, AfterAnotherCriterionTheSummaryKeepsTheMovesAndTheCriteriaButton)
{
    // One criterion is already given and field a is the x of curve 1, so the press goes from the
    // axis through the summary to the question about another criterion.
    sel.critpending = QStringLiteral("o");
    sel.critcount = 1;
    sel.selcount = 1;
    sel.selclicks = 1;
    sel.selfields = {QString(), QStringLiteral("a")};
    sel.selaxes[1][1] = 1;
    sel.scratchpos = 1;
    ok(QStringLiteral("y"));  // axis
    ok();                     // summary
    ok(QStringLiteral("o"));  // another criterion
    close();                  // at the summary shown again
    press();
    EXPECT_TRUE(dbform().suivant.Enabled());
    EXPECT_TRUE(dbform().precedent.Enabled());
    EXPECT_TRUE(dbform().critere.Enabled());
    EXPECT_TRUE(dbform().selectionner.Enabled());
}

TEST_P(BothForms, AnErrorAsksWhetherToResumeAndNoAbandons)
{
    // No field can be named: the records are gone.
    state.adors.reset();
    Feuille10::instance().adodc.recordset = nullptr;
    answer(QStringLiteral("box no"));
    // The count of operations must have grown after the "no", so its value is taken before the
    // press.
    const auto before = messages::ops.opcount;
    press();
    ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
    EXPECT_TRUE(ui::Script::instance().answered()[0].text.endsWith(msgtext(698)));
    EXPECT_TRUE(messages::cancelled());
    EXPECT_GT(messages::ops.opcount, before);
    // Feuille4's routing names a missing field as empty: there the record
    // count of the range question fails, after the press was counted.
    EXPECT_EQ(sel.selclicks, f10 ? 0 : 1);
}

// false runs each test on Feuille4, true on Feuille10. The function puts the form's name at the
// end of the test's name, where a bare index would stand otherwise.
INSTANTIATE_TEST_SUITE_P(Forms, BothForms, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("Feuille10") : std::string("Feuille4");
                         });

} // namespace
