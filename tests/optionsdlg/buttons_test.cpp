// The buttons at the foot of the options dialog, driven by script after a
// load as the program loads it: OK in its three modes with the questions of
// the tuning pass, the stored tunings of a data set and the shift added to
// the label margins; close and cancel.
#include "plot/frame/state.h"
#include "tests/common/recordfile.h"
#include "shell/state.h"
#include "dialogfixture.h"

#include "messages/result.h"
#include "options/dialog/state.h"

#include "dataset/records.h"
#include "platform/runtime/texts.h"
#include "shell/settingskeys.h"
#include "surfaces/nestimg.h"
#include "surfaces/surfaces.h"


#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace dialogtest {
namespace {

using surfaces::drz;

// Fixture for the dialog's foot buttons. A test opens the dialog, ticks an axis and a direction,
// picks a shift and runs OK with the answers to its questions queued in advance; it then reads the
// margins, the flags and the boxes that the script recorded. Table tests go through reopen() and
// endrow(), so that one row's dialog and script do not reach the next.
class ButtonsTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        shell::settings = {};
        messages::resfont = {};
        options::dialog::tunings = {};
        drz.margins = {};
        drz.nest.reset();
        pf.portrait = QStringLiteral("O");
        // The tuning member of the set: none yet unless a test writes it.
        dataset::ds.tuningpath = dir.filePath(QStringLiteral("set5"));
    }
    void TearDown() override
    {
        drz.nest.reset();
        shell::settings = {};
        messages::resfont = {};
        DialogTest::TearDown();
    }
    // Looks the dialog up at each call, because reopen() releases the old one and a reference kept
    // across it would no longer be valid.
    Feuille7 &f() { return options::dialog::optionsdialog(); }
    // Loads the dialog and shows it as the plot does (here without waiting).
    Feuille7 &open(const char *mode = "center")
    {
        // Queued before the load, since the box comes up while load() is still running.
        if (QString::fromLatin1(mode) == u"preglage")
            answer(QStringLiteral("box ok"));  // the confirmation of the set
        Feuille7 &form = load(mode);
        // The plot type that the user's pick of "lignes" leaves, which the
        // closing step of OK remembers.
        plotopts.lineplot = QStringLiteral("O");
        // Modeless, so Show returns at once and the test can go on to tick boxes and queue its
        // script.
        form.Show(ui::vbModeless);
        return form;
    }
    // Gives a table row a newly loaded dialog, a known screen width and a cleared tuning flag. A
    // row that needs an unknown width, or other starting values that the load may touch, sets them
    // after this call.
    void reopen(const char *mode = "center")
    {
        options::dialog::releaseoptionsdialog();
        shell::forms = {};
        options::setscreensize(1024, 768);
        dataset::ds.tuningchanged = 0;
        open(mode);
    }
    // The end of one row of a table: what the script saw is checked, then
    // forgotten for the next row.
    static void endrow()
    {
        // The check comes first, because the reset discards what it looks at. After the reset
        // boxes() starts empty again, which the rows that count boxes rely on.
        expectScriptClean();
        ui::Script::instance().reset();
    }
    // The first line is the action and those in after answer the questions it raises, in the order
    // they appear. A missing or surplus answer changes the outcome, so each list must match the
    // dialog's path exactly. The script gets 5000 ms to finish; the assertion on it ends this
    // helper, not the calling test.
    void run(const QString &line, const QStringList &after = {})
    {
        answer(line);
        for (const QString &a : after)
            answer(a);
        ASSERT_TRUE(ui::Script::instance().waitUntilDone(5000));
    }
    void ok(const QStringList &after = {}) { run(QStringLiteral("click Feuille7.Commande1"), after); }
    static void tick(ui::CheckBox &box) { box.setValue(ui::vbChecked); }
    // A tuning shift picked in the dialog's list.
    void shift(const char *value) { run(QStringLiteral("choose Feuille7.ListeModifiable1 ") + QString::fromLatin1(value)); }
    // The answer typed into the input box.
    static QStringList typed(const QString &text)
    {
        // One input box takes two script lines, the text and the click that accepts it. Tables
        // join several of these with + when questions follow one another.
        return {QStringLiteral("type feuille13.Text2 ") + text, QStringLiteral("click feuille13.commande1")};
    }
    static QStringList typed(const char *text) { return typed(QString::fromLatin1(text)); }
    // The nine margins are base + 1 to base + 9 in the order of the cells they fill: syv goes to
    // margin(1, 1), syh to margin(1, 2), and so on to wxyv in margin(5, 1). With bases 10 apart, a
    // value read back tells both its record and its field: 34 is sxh of the record with base 30.
    static dataset::tuningrec record(int width, int size, const char *orient, float base)
    {
        dataset::tuningrec r;
        r.scrwidth = std::int16_t(width);
        r.fontsize = std::int16_t(size);
        r.orient = QString::fromLatin1(orient);
        r.syv = base + 1, r.syh = base + 2, r.sxv = base + 3, r.sxh = base + 4, r.pyv = base + 5;
        r.pyh = base + 6, r.pxv = base + 7, r.pxh = base + 8, r.wxyv = base + 9;
        r.status = QStringLiteral(" ");
        return r;
    }
    void writetunings(const std::vector<dataset::tuningrec> &records)
    {
        testenv::writerecords(dataset::ds.tuningpath, records);
    }
    // Both indexes count from 1. Rows 1 to 4 belong to the axes ticked with Coche1 to Coche4 and
    // row 5 to the window height of Coche10. For the axes, column 1 goes with Coche6 and column 2
    // with Coche5.
    static float margin(int row, int column) { return drz.margins[row][column]; }
    static bool asked(int message)
    {
        const QString text = messages::msgtext(message);
        for (const QString &box : boxes()) {
            if (box.contains(text))
                return true;
        }
        return false;
    }

    // A new folder for each test, since the test framework builds the fixture anew each time; it
    // is removed with the fixture, along with any tuning file a test leaves.
    QTemporaryDir dir;
};

TEST_F(ButtonsTest, OkInPresolutionAcknowledgesAndHides)
{
    Feuille7 &form = open("presolution");
    // Read after open(), so that operations counted during the load do not enter the difference.
    const int before = messages::ops.opcount;
    ok({QStringLiteral("box ok")});
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0], messages::msgtext(406));
    EXPECT_EQ(ui::Script::instance().answered().back().caption, messages::msgtext(37));
    EXPECT_EQ(messages::ops.opcount, before + 1);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(dataset::ds.tuningchanged, 0);
    EXPECT_EQ(plotopts.lastplottype, QString()) << "nothing of the plot is taken";
}

TEST_F(ButtonsTest, NoTuningBoxTickedAsksNothing)
{
    Feuille7 &form = open();
    // Cleared after the load, so that the value checked below is the one OK leaves.
    dataset::ds.tuningchanged = 0;
    const int before = messages::ops.opcount;
    ok();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(dataset::ds.tuningchanged, 0);
    EXPECT_FALSE(QFile::exists(dataset::ds.tuningpath)) << "no tuning file opened";
    // The closing step and the mode ending each count one operation.
    EXPECT_EQ(messages::ops.opcount, before + 2);
    EXPECT_EQ(plotopts.lastplottype, QStringLiteral("ligne"));
    EXPECT_EQ(plot::frame::pf.plotdone, -1);
    EXPECT_EQ(pf.sc.thickness, 2) << "no thickness picked";
}

TEST_F(ButtonsTest, MissingDirectionAnsweredNoAppliesNothing)
{
    Feuille7 &form = open();
    // An axis without a direction: neither Coche5 nor Coche6 is ticked, which is what raises
    // message 408. The shift is picked so that a margin would change if the tuning were applied.
    tick(form.Coche1);
    shift("1.5");
    plotopts.stackplot = QStringLiteral("O");
    pf.su.cumulopt = QStringLiteral("O");
    // No to message 408; the stacked values and the running totals then
    // run, and on a plot without points each stops at its own error box.
    ok({QStringLiteral("box no"), QStringLiteral("box no"), QStringLiteral("box no")});
    ASSERT_EQ(boxes().size(), 3);
    EXPECT_EQ(boxes()[0], messages::msgtext(408));
    EXPECT_TRUE(boxes()[1].startsWith(QStringLiteral("Subscript out of range"))) << "stacked values built";
    EXPECT_TRUE(boxes()[2].startsWith(QStringLiteral("Subscript out of range"))) << "running totals built";
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(margin(1, 1) + margin(1, 2), 0.0f);
    EXPECT_EQ(dataset::ds.tuningchanged, 0);
    EXPECT_EQ(plotopts.lastplottype, QString()) << "rememberplotkind did not run";
}

TEST_F(ButtonsTest, MissingDirectionAnsweredYesShowsTheDialogAgain)
{
    Feuille7 &form = open();
    // No direction and no shift are given, so the two questions follow one another and each Yes
    // brings the dialog back once: two boxes, two reshows.
    tick(form.Coche1);
    // Yes to 408 goes back to the dialog; the value is still missing, and
    // Yes to 410 goes back again, then closes without a tuning.
    ok({QStringLiteral("box yes"), QStringLiteral("box yes")});
    EXPECT_EQ(boxes(), (QStringList{messages::msgtext(408), messages::msgtext(410)}));
    EXPECT_EQ(reshows, 2);
    EXPECT_EQ(dataset::ds.tuningchanged, 0);
    EXPECT_EQ(plotopts.lastplottype, QStringLiteral("ligne")) << "the closing step ran";
}

TEST_F(ButtonsTest, Message410BothWays)
{
    struct Row {
        const char *answer;
        int reshows;
        std::int16_t tuningchanged;
    } rows[] = {{"yes", 1, 0}, {"no", 0, 1}};
    // Axis and direction are ticked but no shift is picked, which raises message 410. Yes shows
    // the dialog again and ends without a tuning; No goes on without the value and still marks the
    // tuning as changed.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.answer);
        reopen();
        reshows = 0;
        dataset::ds.tuningchanged = 0;
        tick(f().Coche2);
        tick(f().Coche6);
        ok({QStringLiteral("box ") + QString::fromLatin1(row.answer)});
        EXPECT_EQ(boxes().back(), messages::msgtext(410));
        EXPECT_EQ(reshows, row.reshows);
        EXPECT_EQ(dataset::ds.tuningchanged, row.tuningchanged);
        EXPECT_FALSE(f().Visible());
        endrow();
    }
}

// With the width unknown the script answers two questions, the width and then the font size. A
// refused number asks whether to try again: after 1000, Yes leads to a new input and 800 is taken,
// while No leaves the width at 0. A fraction is accepted as a whole number, 1152.4 as 1152, and
// 99999 would not fit the 16-bit width.
TEST_F(ButtonsTest, ScreenWidthAnswers)
{
    struct Row {
        const char *name;
        QStringList answers;
        std::int16_t scrwidth;
        bool cancelled, shown;
    } rows[] = {
        {"640", typed("640") + typed("8"), 640, false, false},
        {"1280", typed("1280") + typed("8"), 1280, false, false},
        {"1152", typed("1152.4") + typed("8"), 1152, false, false},
        // Refused and answered No: abandoned, the dialog stays, the width is
        // not taken.
        {"1000 no", typed("1000") + QStringList{QStringLiteral("box no")}, 0, true, true},
        {"1000 then 800", typed("1000") + QStringList{QStringLiteral("box yes")} + typed("800") + typed("8"), 800,
         false, false},
        {"huge", typed("99999") + QStringList{QStringLiteral("box no")}, 0, true, true},
        // Not a number: message 97, No ends without abandoning.
        {"abc", typed("abc") + QStringList{QStringLiteral("box no")}, 0, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        reopen();
        // Cleared for each row, so that an abandoned operation in one row does not show up in the
        // next.
        messages::ops = {};
        // Must follow reopen(), which sets the width to 1024; the 0 here is what makes OK ask for
        // it.
        options::setscreensize(0, 768);
        messages::resfont.plotfontsize = 8;
        tick(f().Coche1);
        tick(f().Coche5);
        shift("1");
        ok(row.answers);
        EXPECT_EQ(shell::shell.scrwidth, row.scrwidth);
        EXPECT_EQ(shell::shell.scrwidth, row.scrwidth) << "every copy of the width";
        EXPECT_EQ(messages::cancelled(), row.cancelled);
        EXPECT_EQ(f().Visible(), row.shown);
        endrow();
    }
}

// Accepted sizes give 8 and 12 here, while 7 and 13 just outside them are refused with message 9
// and abandon the operation. An answer of 0 gets message 97 and does not abandon. In the rows a
// size of 0 marks a refusal, since the stored size then stays 0.
TEST_F(ButtonsTest, FontSizeAnswers)
{
    struct Row {
        const char *answer;
        float size;
        bool cancelled;
    } rows[] = {
        {"8", 8, false}, {"12", 12, false}, {"7", 0, true}, {"13", 0, true}, {"0", 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.answer);
        reopen();
        messages::ops = {};
        // The unknown size makes OK ask although the width is known; the width question still
        // comes first, so its answer is queued too.
        messages::resfont.plotfontsize = 0;
        tick(f().Coche1);
        tick(f().Coche5);
        shift("1");
        const bool refused = row.size == 0;
        QStringList answers = typed("1024") + typed(row.answer);
        if (refused)
            answers << QStringLiteral("box no");
        ok(answers);
        EXPECT_EQ(messages::resfont.plotfontsize, row.size);
        EXPECT_EQ(messages::cancelled(), row.cancelled);
        EXPECT_EQ(boxes().size(), refused ? 1 : 0);
        if (refused) {
            EXPECT_EQ(boxes()[0], messages::msgtext(row.cancelled ? 9 : 97));
        }
        EXPECT_EQ(dataset::ds.tuningchanged, refused ? 0 : 1);
        endrow();
    }
}

// A portrait value of "*" makes OK ask for the paper: A4 gives "po" and A4R gives "pa", in
// capitals or small letters. A5 is refused, and Yes to the box allows another answer. "O" and "N"
// settle the orientation without a question.
TEST_F(ButtonsTest, PaperOrientation)
{
    struct Row {
        const char *portrait;
        QStringList answers;
        const char *orient;
    } rows[] = {
        {"*", typed("A4"), "po"},
        {"*", typed("a4"), "po"},
        {"*", typed("a4r"), "pa"},
        {"*", typed("A5") + QStringList{QStringLiteral("box no")}, ""},
        {"*", typed("A5") + QStringList{QStringLiteral("box yes")} + typed("A4R"), "pa"},
        {"O", {}, "po"},
        {"N", {}, "pa"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.portrait) + row.answers.join(u' ').toStdString());
        reopen();
        // Emptied for each row, so that an orientation left by the row before cannot pass for this
        // one's result.
        options::dialog::tunings.paperorient.clear();
        pf.portrait = QString::fromLatin1(row.portrait);
        tick(f().Coche3);
        tick(f().Coche6);
        shift("1");
        ok(row.answers);
        EXPECT_EQ(options::dialog::tunings.paperorient, QString::fromLatin1(row.orient));
        endrow();
    }
    // Without a printer axis the orientation is neither asked nor changed.
    reopen();
    // Starts from "pa" together with a portrait value that would raise the question for a printer
    // axis; an unchanged "pa" and no queued answer show that a screen axis skips the step.
    options::dialog::tunings.paperorient = QStringLiteral("pa");
    pf.portrait = QStringLiteral("*");
    tick(f().Coche1);
    tick(f().Coche6);
    shift("1");
    ok();
    EXPECT_EQ(options::dialog::tunings.paperorient, QStringLiteral("pa"));
}

TEST_F(ButtonsTest, StoredTuningsByWidthSizeAndOrientation)
{
    messages::resfont.plotfontsize = 8;
    // Width 1024 and size 8 rule out the second and third records. For the screen axis the first
    // and fourth remain and the later one gives margins 31 to 39. For the printer axis the
    // portrait "O" of SetUp means "po", so the first gives 1 to 9.
    writetunings({record(1024, 8, "po", 0), record(800, 8, "po", 10), record(1024, 10, "po", 20),
                  record(1024, 8, "pa", 30)});
    struct Row {
        const char *name;
        ui::CheckBox Feuille7::*axis;
        float base;
    } rows[] = {
        // Without a printer axis the orientation is not compared: the later
        // of the two matching records wins.
        {"screen axis", &Feuille7::Coche1, 30},
        // With one, only the record of the printer's orientation applies.
        {"printer axis", &Feuille7::Coche4, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        reopen();
        drz.margins = {};
        tick(f().*row.axis);
        tick(f().Coche5);
        // A shift of 0 satisfies the dialog and adds nothing, so the margins read below are the
        // stored ones.
        shift("0");
        ok();
        const float expected[5][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 0}};
        for (int r = 1; r <= 5; ++r) {
            EXPECT_FLOAT_EQ(margin(r, 1), row.base + expected[r - 1][0]) << r;
            // Row 5 has a single stored value, so its second column is left out here and checked
            // for 0 after the loop.
            if (r < 5) {
                EXPECT_FLOAT_EQ(margin(r, 2), row.base + expected[r - 1][1]) << r;
            }
        }
        EXPECT_FLOAT_EQ(margin(5, 2), 0);
        EXPECT_TRUE(QFile::exists(dataset::ds.tuningpath)) << "a member with records stays";
    }
}

// Reads the whole table after each OK, so a shift that reached a second cell would be noticed:
// Coche3 with Coche5 and 2.5 must change margin(3, 2) and leave the other nine at 0.
TEST_F(ButtonsTest, ShiftForEachAxisAndDirection)
{
    struct Row {
        ui::CheckBox Feuille7::*axis;
        ui::CheckBox Feuille7::*direction;
        int row, column;
    } rows[] = {
        {&Feuille7::Coche1, &Feuille7::Coche5, 1, 2}, {&Feuille7::Coche1, &Feuille7::Coche6, 1, 1},
        {&Feuille7::Coche2, &Feuille7::Coche5, 2, 2}, {&Feuille7::Coche2, &Feuille7::Coche6, 2, 1},
        {&Feuille7::Coche3, &Feuille7::Coche5, 3, 2}, {&Feuille7::Coche3, &Feuille7::Coche6, 3, 1},
        {&Feuille7::Coche4, &Feuille7::Coche5, 4, 2}, {&Feuille7::Coche4, &Feuille7::Coche6, 4, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.row) + "," + std::to_string(row.column));
        reopen();
        // The shift is added to what the margins hold, so they go back to 0 before each row.
        drz.margins = {};
        tick(f().*row.axis);
        tick(f().*row.direction);
        shift("2.5");
        ok();
        for (int r = 1; r <= 5; ++r) {
            for (int c = 1; c <= 2; ++c)
                EXPECT_FLOAT_EQ(margin(r, c), r == row.row && c == row.column ? 2.5f : 0.0f) << r << "," << c;
        }
        EXPECT_FALSE(QFile::exists(dataset::ds.tuningpath)) << "the empty member made by the open goes";
    }
    // Both directions on the screen's y axis: both cells.
    reopen();
    drz.margins = {};
    tick(f().Coche1);
    tick(f().Coche5);
    tick(f().Coche6);
    shift("-1");
    ok();
    EXPECT_FLOAT_EQ(margin(1, 1), -1);
    EXPECT_FLOAT_EQ(margin(1, 2), -1);
}

TEST_F(ButtonsTest, WindowHeightMovesTheFrameTop)
{
    open();
    cv.curgraph = 3;
    // The nest must exist before its targets are set, and SetUp leaves it empty.
    surfaces::makenest();
    // The frame of window 3 at 100; another frame is current.
    drz.nest->setcurtarget(3);
    drz.nest->settop_position(100);
    // Leaves another target current, so the test passes only if OK itself selects the frame of the
    // current window. The top then goes from 100 to 100 + 4 = 104. No direction is ticked, as the
    // window height does not need one.
    drz.nest->setcurtarget(0);
    tick(f().Coche10);
    shift("4");
    ok();
    EXPECT_FLOAT_EQ(margin(5, 1), 4);
    EXPECT_EQ(drz.nest->curtarget(), 3);
    EXPECT_FLOAT_EQ(drz.nest->top_position(), 104);
    EXPECT_EQ(dataset::ds.tuningchanged, 1);
}

TEST_F(ButtonsTest, EmptyTuningMemberGoesAndTheShiftIsStillAdded)
{
    // Writes a member that exists but holds no record. OK removes it and still adds the shift to
    // the margin of 0, giving 1.5.
    writetunings({});
    ASSERT_TRUE(QFile::exists(dataset::ds.tuningpath));
    open();
    tick(f().Coche2);
    tick(f().Coche6);
    shift("1.5");
    ok();
    EXPECT_FALSE(QFile::exists(dataset::ds.tuningpath));
    EXPECT_FLOAT_EQ(margin(2, 1), 1.5f);
    EXPECT_EQ(dataset::ds.tuningchanged, 1);
}

TEST_F(ButtonsTest, ModelPictureWithoutTuningPathAsksForNoFile)
{
    dataset::ds.tuningpath.clear();
    dataset::ds.modelplot = QStringLiteral("O");
    // The load's own warning about the model picture's files.
    answer(QStringLiteral("box ok"));
    open();
    // Drops the box shown during the load, so that boxes() below holds just what OK raises.
    ui::Script::instance().reset();
    // Even with the width unknown nothing is asked: no dialog, no input box.
    options::setscreensize(0, 768);
    tick(f().Coche1);
    tick(f().Coche6);
    shift("2");
    ok();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_FLOAT_EQ(margin(1, 1), 2);
    EXPECT_EQ(dataset::ds.tuningchanged, 1);
    EXPECT_TRUE(dataset::ds.datafile.isEmpty());
}

// In center mode both buttons abandon the operation and empty the chain; close also marks the plot
// as done, while cancel answers "annul" and puts the saved options back. In preglage mode either
// button hides the dialog and leaves these values alone.
TEST_F(ButtonsTest, CloseAndCancel)
{
    struct Row {
        const char *mode, *button;
        bool cancelled, plotended, annul;
    } rows[] = {
        {"center", "Commande2", true, true, false},
        {"preglage", "Commande2", false, false, false},
        {"center", "Commande3", true, false, true},
        {"preglage", "Commande3", false, false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.mode) + " " + row.button);
        // Set before reopen(), because the load saves the options that cancel restores. The "N"
        // set later stands for a change made in the dialog, and cancel must bring back this "O".
        plotopts.histoplot = QStringLiteral("O");
        reopen(row.mode);
        // In preglage mode the load has already used its confirmation; the reset removes it before
        // the button's own script.
        ui::Script::instance().reset();
        // These values are set after the load, so the checks below see the effect of the button
        // alone, including exactly one counted operation.
        messages::ops = {};
        pf.su.answer.clear();
        plot::frame::pf.plotdone = 0;
        shell::shell.chain = QStringLiteral("o");
        // A choice made in the dialog, which cancel takes back.
        plotopts.histoplot = QStringLiteral("N");
        run(QStringLiteral("click Feuille7.") + QString::fromLatin1(row.button));
        EXPECT_FALSE(f().Visible());
        EXPECT_EQ(messages::ops.opcount, 1);
        EXPECT_EQ(messages::cancelled(), row.cancelled);
        EXPECT_EQ(plot::frame::pf.plotdone, row.plotended ? -1 : 0);
        EXPECT_EQ(pf.su.answer, row.annul ? QStringLiteral("annul") : QString());
        EXPECT_EQ(shell::shell.chain.isEmpty(), row.cancelled);
        if (row.annul) {
            EXPECT_EQ(plotopts.histoplot, QStringLiteral("O")) << "the options saved at the load";
        }
        // Neither button runs the closing step of OK, which is what remembers the plot type.
        EXPECT_EQ(plotopts.lastplottype, QString());
    }
}

TEST_F(ButtonsTest, DoubleClickInThePatternListCloses)
{
    open();
    // Raised directly on the list instead of through the script, so the handler has finished when
    // the checks run and there is nothing to wait for.
    f().Liste1.DblClick();
    EXPECT_FALSE(f().Visible());
    EXPECT_TRUE(messages::cancelled());
}

} // namespace
} // namespace dialogtest
