// The options dialog driven by script after a load in mode "center": plot
// types, the option check, the combo boxes, the small boxes and the check
// boxes.
#include "surfaces/state.h"
#include "dialogfixture.h"

#include "platform/runtime/numtext.h"
#include "plot/content/content.h"

#include <gtest/gtest.h>

namespace dialogtest {
namespace {

// Here the dialog is shown modeless, so control comes back to the test after each action and the
// controls can be read between two answers. Tests that set a control's value directly do not need
// to show it.
class ControlsTest : public DialogTest {
protected:
    Feuille7 &f() { return options::dialog::optionsdialog(); }
    void click(const char *control, const QStringList &after = {})
    {
        run(QStringLiteral("click Feuille7.") + QString::fromLatin1(control), after);
    }
    // The action, then the answers of the windows it opens.
    void run(const QString &line, const QStringList &after = {})
    {
        // The action goes in first and its answers behind it, since the window they are meant for
        // opens only once the action runs. A failed wait leaves this helper only, not the test
        // that called it.
        answer(line);
        for (const QString &a : after)
            answer(a);
        ASSERT_TRUE(ui::Script::instance().waitUntilDone(5000));
    }
};

TEST_F(ControlsTest, PlotTypeButtonsSetOneFlagAndTheirCode)
{
    load();
    f().Show(ui::vbModeless);
    // The flag is the one option expected at "O" after the click. Option4 has none: its null
    // pointer matches no address in the loop below, so all seven flags must read "N". polarplot
    // has no row and must stay "N" throughout.
    struct Row {
        const char *button;
        const char *code;
        QString *flag;
    } rows[] = {
        {"Option5", "N", &plotopts.scatterplot}, {"Option6", "S", &plotopts.surfaceopt},
        {"Option8", "H", &plotopts.histoplot},   {"Option11", "L", &plotopts.linehisto},
        {"Option12", "E", &plotopts.stackplot},  {"Option10", "3", &plotopts.threedplot},
        {"Option4", "0", nullptr},
    };
    for (bool picture : {false, true}) {
        // Both values are put in place before the clicks. With the picture, the code goes from
        // "0B" to "NB" on Option5, then to "SB" on Option6: the first letter changes and the "B"
        // stays.
        pf.su.backpicopt = QString::fromLatin1(picture ? "O" : "N");
        // A picture chosen after a plot type stays through later types.
        plotopts.plotcode[1] = QString::fromLatin1(picture ? "0B" : "0");
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.button) + (picture ? " with picture" : ""));
            click(row.button);
            EXPECT_EQ(plotopts.plotcode[1], QString::fromLatin1(row.code) + (picture ? QStringLiteral("B") : QString()));
            for (QString *flag : {&plotopts.scatterplot, &plotopts.surfaceopt, &plotopts.histoplot,
                                  &plotopts.linehisto, &plotopts.stackplot, &plotopts.threedplot,
                                  &plotopts.polarplot})
                EXPECT_EQ(*flag, flag == row.flag ? QStringLiteral("O") : QStringLiteral("N"));
            EXPECT_EQ(plotopts.mousefilter, QStringLiteral("N"));
        }
    }
    // The enabled controls of two of them.
    click("Option6");
    EXPECT_TRUE(f().Liste1.Enabled());
    EXPECT_TRUE(f().Check6.Enabled());
    EXPECT_FALSE(f().Liste3.Enabled());
    EXPECT_EQ(items(f().Liste1).size(), 8);
    // The picture option is still "O" from the last pass, so this click leaves the code at "HB",
    // the starting point for the removal below.
    click("Option8");
    EXPECT_TRUE(f().Liste2.Enabled());
    EXPECT_FALSE(f().Check6.Enabled());
    // Removing the picture from "HB" leaves "H".
    pf.su.backpicopt = QStringLiteral("N");
    f().majspelh(QStringLiteral("b"));
    EXPECT_EQ(plotopts.plotcode[1], QStringLiteral("H"));
}

TEST_F(ControlsTest, CheckOfTheOptionsListsItsReasonsInOrder)
{
    // Each row is checked by a fresh load, with no click. The reasons are message numbers in the
    // order they must appear, and directions is the number of entries in Liste2. The two rows on
    // variations stand on either side of a limit: 5001 points add message 1078, 5000 do not.
    struct Row {
        const char *name;
        std::function<void()> setup;
        std::vector<int> reasons;
        bool check3enabled;
        int directions;
    } rows[] = {
        {"named x, English", [] { pf.nonnum = QStringLiteral("O"); pf.nonnumaxis = QStringLiteral("X"); shell::shell.langletter = QStringLiteral("A"); },
         {947}, true, 1},
        {"dates and weights", [] { cv.xdates = QStringLiteral("o"); cv.weighton = QStringLiteral("O"); }, {945, 946}, true, 1},
        {"variations, 5001 points", [] { surfaces::drz.variationopt = QStringLiteral("o"); cv.maxpoints = 5001; }, {942, 1078}, false, 2},
        {"variations, 5000 points", [] { surfaces::drz.variationopt = QStringLiteral("o"); cv.maxpoints = 5000; }, {942}, false, 2},
        {"semilog, vertical bars", [] { pf.semilogmode = QStringLiteral("semilog"); }, {941, 943}, false, 2},
        {"nothing", [] {}, {}, false, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A row's variation answer must not reach the next row.
        surfaces::drz.variationopt.clear();
        row.setup();
        Feuille7 &form = load();
        QString expected;
        for (int n : row.reasons)
            expected += messages::msgtext(n) + shell::shell.nl;
        // Every reason ends with a line break. For {945, 946} the text must end with a break,
        // message 945, a break, message 946 and a last break, so a wrong order or a further reason
        // behind them fails. With no reason, only the closing break is asked for.
        EXPECT_TRUE(form.Texte1.Text().endsWith(shell::shell.nl + expected)) << form.Texte1.Text().toStdString();
        EXPECT_EQ(form.check3.Enabled(), row.check3enabled);
        EXPECT_EQ(form.Liste2.ListCount(), row.directions);
        // With a named x axis only the vertical direction remains. The list shows the caption in
        // the current language, while histdir holds a fixed word that does not depend on it.
        if (row.name == std::string("named x, English")) {
            EXPECT_EQ(items(form.Liste2), QStringList{QStringLiteral("Vertical bars")});
            EXPECT_EQ(pf.sc.histdir, QStringLiteral("histvert"));
            EXPECT_TRUE(expected.contains(QStringLiteral("horizontal")));
        }
        // The list of reasons picks out the semilog row, the only one with these two numbers.
        if (row.reasons == std::vector<int>{941, 943}) {
            EXPECT_FALSE(form.Coche9.Enabled());
            EXPECT_FALSE(form.Option12.Enabled());
        }
        // The next row needs a new dialog and clean data. Emptying cv also drops the curves and
        // the current graph, so both are set again, and the language goes back to "F" after the
        // English row.
        options::dialog::releaseoptionsdialog();
        shell::forms = {};
        pf = {};
        cv = {};
        setcurves(3);
        cv.curgraph = 1;
        plot::window::pw = {};
        shell::shell.langletter = QStringLiteral("F");
    }
}

TEST_F(ControlsTest, LongitudinalHatchingNeedsThicknessSix)
{
    load();
    f().Show(ui::vbModeless);
    // The pattern is tried on a bar plot with Coche13 clicked, and the two passes then differ only
    // in thickness.
    click("Option8");
    click("Coche13");
    for (int thickness : {5, 6}) {
        SCOPED_TRACE(thickness);
        // The box and the reshow of thickness 5 must not be counted again for thickness 6, which
        // expects none of either.
        ui::Script::instance().reset();
        reshows = 0;
        pf.sc.thickness = std::int16_t(thickness);
        // Both passes choose the same entry. Without a selection to start from, the second choice
        // would not be a change.
        f().Liste1.setListIndex(-1);
        run(QStringLiteral("choose Feuille7.Liste1 hachures longitudinales"),
            thickness == 5 ? QStringList{QStringLiteral("box ok")} : QStringList{});
        // The pattern is stored at both thicknesses: at 5, message 422 and one reshow come on top,
        // but the choice is not undone.
        EXPECT_EQ(plotopts.fillpattern, QStringLiteral("hachures longitudinales"));
        EXPECT_EQ(reshows, thickness == 5 ? 1 : 0);
        EXPECT_EQ(boxes(), thickness == 5 ? QStringList{messages::msgtext(422)} : QStringList{});
    }
}

TEST_F(ControlsTest, TuningValueTypedPickedAndRefused)
{
    load();
    f().Show(ui::vbModeless);
    // The value goes to the last row, the one gradrows points at, and typing it also sets
    // gradvalueset.
    run(QStringLiteral("type Feuille7.ListeModifiable1 2.5"));
    EXPECT_FLOAT_EQ(plotopts.gradvalues[plotopts.gradrows], 2.5f);
    EXPECT_EQ(plotopts.gradvalueset, QStringLiteral("o"));
    // The entry is named through CStr, so that the text sought is written the way the runtime
    // writes numbers.
    run(QStringLiteral("choose Feuille7.ListeModifiable1 ") + runtime::CStr(-1.5f));
    EXPECT_FLOAT_EQ(plotopts.gradvalues[plotopts.gradrows], -1.5f);
    // Text that is not a number gives one message and one reshow, and the row keeps -1.5, the last
    // good value.
    run(QStringLiteral("type Feuille7.ListeModifiable1 abc"), {QStringLiteral("box ok")});
    EXPECT_EQ(boxes(), QStringList{messages::msgtext(407) + QStringLiteral(" : réglages/settings")});
    EXPECT_EQ(reshows, 1);
    EXPECT_FLOAT_EQ(plotopts.gradvalues[plotopts.gradrows], -1.5f);
}

TEST_F(ControlsTest, ThicknessAndTheXScaleAboveTen)
{
    // Both scales start equal at 2.0, so that a change made by the thickness stands out.
    pf.sc.xscale0 = 2.0;
    pf.sc.xscale = 2.0;
    load();
    f().Show(ui::vbModeless);
    click("Option8");
    click("Coche13");
    // Thickness 2 and 3 lie on either side of the point where Liste3 becomes disabled. Neither
    // touches the scale, which is still 2.0 after the 3.
    run(QStringLiteral("choose Feuille7.ListeModifiable2 2"));
    EXPECT_TRUE(f().Liste3.Enabled());
    run(QStringLiteral("choose Feuille7.ListeModifiable2 3"));
    EXPECT_FALSE(f().Liste3.Enabled());
    EXPECT_DOUBLE_EQ(pf.sc.xscale, 2.0);
    run(QStringLiteral("choose Feuille7.ListeModifiable2 15"));
    EXPECT_EQ(pf.sc.thickness, 15);
    // At 15 the scale becomes 0.95 * 2.0 = 1.9, and the copy kept for window 1 has to follow it.
    EXPECT_DOUBLE_EQ(pf.sc.xscale, 0.95 * 2.0);
    EXPECT_DOUBLE_EQ(pf.sc.winxscale[1], 0.95 * 2.0);
}

TEST_F(ControlsTest, CurveFilterSequences)
{
    // Five curves set the limits used below: "1-5" is the whole range and 9 is out of it.
    setcurves(5);
    load();
    f().Show(ui::vbModeless);
    // The first pick gives one bound and the second completes the range, so 2 and then 4 read
    // "2-4".
    run(QStringLiteral("choose Feuille7.ListeModifiable5 2"));
    run(QStringLiteral("choose Feuille7.ListeModifiable5 4*"));
    EXPECT_EQ(f().ListeModifiable5.Text(), QStringLiteral("2-4"));
    EXPECT_EQ(pf.su.keepscales, QStringLiteral("o"));
    EXPECT_EQ(plotopts.curvefilteron, QStringLiteral("o"));
    // A third pick asks which bound to replace; a wrong answer asks again.
    run(QStringLiteral("choose Feuille7.ListeModifiable5 1"),
        {QStringLiteral("type feuille13.Text2 3"), QStringLiteral("click feuille13.commande1"),
         QStringLiteral("type feuille13.Text2 2"), QStringLiteral("click feuille13.commande1")});
    EXPECT_EQ(f().ListeModifiable5.Text(), QStringLiteral("1-2"));
    EXPECT_EQ(f().firstcurve, 1);
    EXPECT_EQ(f().lastcurve, 2);
    EXPECT_EQ(pf.su.keepscales, QStringLiteral("n"));
    // The whole range keeps the filter on with both bounds 0.
    run(QStringLiteral("choose Feuille7.ListeModifiable5 1-5"));
    EXPECT_EQ(f().ListeModifiable5.Text(), QStringLiteral("0"));
    EXPECT_EQ(plotopts.curvefilteron, QStringLiteral("o"));
    // A curve that does not exist: message 236, the bounds as they were.
    run(QStringLiteral("choose Feuille7.ListeModifiable5 3"));
    // Coming from bounds of 0, a single pick fills both, hence 3-3.
    EXPECT_EQ(f().ListeModifiable5.Text(), QStringLiteral("3-3"));
    run(QStringLiteral("type Feuille7.ListeModifiable5 9"), {QStringLiteral("box ok")});
    EXPECT_EQ(boxes(), QStringList{messages::msgtext(236)});
    // The bounds and the text are checked separately, since the typed 9 has to disappear from the
    // box as well.
    EXPECT_EQ(f().firstcurve, 3);
    EXPECT_EQ(f().lastcurve, 3);
    EXPECT_EQ(f().ListeModifiable5.Text(), QStringLiteral("3-3"));
}

TEST_F(ControlsTest, TurboColoursAndRefusedLevel)
{
    // The point count is set before the load, ahead of the click on Check7 that must leave the
    // level box enabled.
    cv.totalpoints = 20000;
    load();
    f().Show(ui::vbModeless);
    click("Check7");
    ASSERT_TRUE(f().perftext.Enabled());
    // The background follows the level typed. Levels 0 and 50 share one colour, so 50 is checked
    // right after 9, whose colour differs. It also comes last because the refusal below must leave
    // the level at 50.
    struct Row {
        const char *text;
        long colour;
    } rows[] = {{"0", 0xC080FF}, {"2", 0x00FF00}, {"4", 0xDDFFFF}, {"7", 0xC0C0FF}, {"9", 0x4080FF}, {"50", 0xC080FF}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        run(QStringLiteral("type Feuille7.perftext ") + QString::fromLatin1(row.text));
        EXPECT_EQ(f().perftext.BackColor(), row.colour);
        EXPECT_EQ(plotopts.turbolevel, QString::fromLatin1(row.text).toInt());
    }
    // 101 is refused with message 18, and the stored level remains the 50 of the last row.
    run(QStringLiteral("type Feuille7.perftext 101"), {QStringLiteral("box ok")});
    EXPECT_EQ(boxes(), QStringList{messages::msgtext(18)});
    EXPECT_EQ(plotopts.turbolevel, 50);
}

TEST_F(ControlsTest, InformationButtonsWriteTheirTextAndKeepTheColour)
{
    load();
    f().Show(ui::vbModeless);
    // Read before the first click, as the reference for the colour after each button.
    const long colour = f().Texte1.ForeColor();
    // The two options go from both off (Option15) to axes only (Option14) to both on (Option13).
    // The case matters in the comparison: the line option is written "o" and the axes option "O".
    struct Row {
        const char *button;
        const char *line, *axes;
        int message;
    } rows[] = {{"Option15", "n", "n", 1010}, {"Option14", "n", "O", 1009}, {"Option13", "o", "O", 1008}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        click(row.button);
        EXPECT_EQ(plotopts.infoline, QString::fromLatin1(row.line));
        EXPECT_EQ(pf.sc.infoaxes, QString::fromLatin1(row.axes));
        // The button's message is added behind optinfotext and does not replace it, so the text is
        // checked at both ends.
        EXPECT_TRUE(f().Texte1.Text().startsWith(plotopts.optinfotext));
        EXPECT_TRUE(f().Texte1.Text().endsWith(messages::msgtext(row.message)));
        EXPECT_EQ(f().Texte1.ForeColor(), colour);
    }
}

TEST_F(ControlsTest, EndOfPlotPresetSetsTheButtonsAsClicksWould)
{
    load();
    f().Show(ui::vbModeless);
    // The first three fields are the preset's input and the other four the options it must
    // produce. For example {14, 1, false} selects Option14 and ticks the grid, giving "n", "O",
    // "o" and "N".
    struct Row {
        int infochoice, grid;
        bool threed;
        const char *line, *axes, *gridopt, *threedplot;
    } rows[] = {
        {15, 0, false, "n", "n", "n", "N"},
        {14, 1, false, "n", "O", "o", "N"},
        {13, 0, true, "o", "O", "n", "O"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.infochoice);
        // The boxes start from the other state, so the preset's change shows.
        f().Option4.setValue(true);
        f().Coche7.setValue(row.grid == 1 ? ui::vbUnchecked : ui::vbChecked);
        options::dialog::presetoptions({row.infochoice, row.grid, row.threed});
        EXPECT_EQ(plotopts.infoline, QString::fromLatin1(row.line));
        EXPECT_EQ(pf.sc.infoaxes, QString::fromLatin1(row.axes));
        EXPECT_EQ(plotopts.gridopt, QString::fromLatin1(row.gridopt));
        EXPECT_EQ(plotopts.threedplot, QString::fromLatin1(row.threedplot));
    }
    // None of the three named, and the grid box as it is: nothing changes.
    const QString gridopt = plotopts.gridopt;
    const bool thirteen = f().Option13.Value();
    options::dialog::presetoptions({0, -1, false});
    EXPECT_EQ(plotopts.gridopt, gridopt);
    EXPECT_EQ(f().Option13.Value(), thirteen);
}

TEST_F(ControlsTest, CheckBoxesStoreTheirOption)
{
    load();
    f().Show(ui::vbModeless);
    // The value is read through a function because the tuning entries are looked up again in the
    // current row at each check. What is stored differs from box to box: Coche4 stores its axis
    // number 4, Coche6 a plain 1, and Check8 writes capitals where the other letter options are
    // lower case.
    struct Row {
        const char *box;
        std::function<QString()> value;
        const char *on, *off;
    } rows[] = {
        {"Coche7", [] { return plotopts.gridopt; }, "o", "n"},
        {"Coche9", [] { return plotopts.regropt; }, "o", "n"},
        {"Check8", [] { return cv.blackwhite; }, "O", "N"},
        {"Coche18", [] { return plotopts.overscanopt; }, "o", "n"},
        {"Coche1", [] { return QString::number(plotopts.gradaxes[plotopts.gradrows][1]); }, "1", "0"},
        {"Coche4", [] { return QString::number(plotopts.gradaxes[plotopts.gradrows][4]); }, "4", "0"},
        {"Coche6", [] { return QString::number(plotopts.graddirs[plotopts.gradrows][2]); }, "1", "0"},
        {"Coche10", [] { return QString::number(plotopts.gradwinh[plotopts.gradrows]); }, "1", "0"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.box);
        // The boxes do not all start in the same state. The first click must give the opposite of
        // the state found and the second must bring it back, so the test holds for either start.
        const bool wason = row.value() == QString::fromLatin1(row.on);
        click(row.box);
        EXPECT_EQ(row.value(), QString::fromLatin1(wason ? row.off : row.on));
        click(row.box);
        EXPECT_EQ(row.value(), QString::fromLatin1(wason ? row.on : row.off));
    }
}

TEST_F(ControlsTest, PrintingWithAndWithoutAPrinter)
{
    for (bool printer : {true, false}) {
        SCOPED_TRACE(printer);
        // Set before the load, which decides from it whether check5 is enabled and whether the
        // printer note is written.
        companion::printcheck.noprinter = !printer;
        Feuille7 &form = load();
        EXPECT_EQ(form.check5.Enabled(), printer);
        EXPECT_EQ(plotopts.prnnotetext.isEmpty(), printer);
        // Emptied after the load, so that an "o" found below can come only from the tick.
        pf.printopt.clear();
        // The box opens only when there is no printer. Queued in the other case, this answer would
        // be left over and the script would not end clean.
        if (!printer)
            answer(QStringLiteral("box ok"));
        // Without a printer the load leaves check5 disabled. Enabling it by force lets the tick
        // run its action, which must then refuse: printopt stays empty, the frame is disabled and
        // the list reads "N/A".
        form.check5.setEnabled(true);
        form.check5.setValue(ui::vbChecked);
        EXPECT_EQ(pf.printopt, QString::fromLatin1(printer ? "o" : ""));
        EXPECT_EQ(form.Cadre4.Enabled(), printer);
        EXPECT_EQ(form.ListeModifiable3.Text(), QString::fromLatin1(printer ? "1" : "N/A"));
        EXPECT_EQ(boxes(), printer ? QStringList{} : QStringList{messages::msgtext(956)});
        // Has to come before the reset, which would wipe what is being checked.
        expectScriptClean();
        ui::Script::instance().reset();
        options::dialog::releaseoptionsdialog();
        shell::forms = {};
        plotopts = {};
    }
}

TEST_F(ControlsTest, AutomaticBackColourAddsWholeColours)
{
    setcurves(2);
    cv.coloropt = 1;
    Feuille7 &form = load();
    // The palette is written after the load and before the tick, because the tick computes the
    // colour from it.
    plot::content::pc.palette[1] = 0xFF0000;
    plot::content::pc.palette[2] = 0x0000FF;
    form.Coche14.setEnabled(true);
    form.Coche14.setValue(ui::vbChecked);
    // Each colour is halved as one whole number, not per component: 0xFF0000 / 2 = 0x7F8000 and
    // 0x0000FF / 2 = 0x7F. Their sum is 0x7F807F and the result 0x807F80, where the bit lost by
    // the top byte reappears in the middle one. Halving each component would give another value.
    EXPECT_EQ(shell::cmds.autobackcolor, 0xFFFFFF - (0xFF0000 / 2 + 0x0000FF / 2));
    EXPECT_EQ(pf.su.autoback, QStringLiteral("O"));
}

TEST_F(ControlsTest, CumulatedCurveAnswers)
{
    setcurves(4);
    Feuille7 &form = load();
    form.Show(ui::vbModeless);
    // A good list.
    click("coche17", {QStringLiteral("type feuille13.Text2 1,3"), QStringLiteral("click feuille13.commande1")});
    EXPECT_EQ(cv.cumulcurves[1], 1);
    EXPECT_EQ(cv.cumulcurves[2], 0);
    EXPECT_EQ(cv.cumulcurves[3], 1);
    // The two arrays are indexed differently: cumulcurves by curve number, cumultyped by position
    // in the list. For "1,3" the second item typed is curve 3.
    EXPECT_EQ(plotopts.cumultyped[2], 3);
    click("coche17");
    EXPECT_EQ(pf.su.cumulopt, QStringLiteral("n"));
    // A refused item, then Yes and a good answer.
    cv.cumulcurves.redim(0, 4);
    // There are four curves, so the 5 is refused. "box yes" asks for the list again and "2" is
    // accepted.
    click("coche17", {QStringLiteral("type feuille13.Text2 1,5"), QStringLiteral("click feuille13.commande1"),
                      QStringLiteral("box yes"), QStringLiteral("type feuille13.Text2 2"),
                      QStringLiteral("click feuille13.commande1")});
    // Curve 1 was valid in the refused list, yet it must not stay marked: the list is taken as a
    // whole or not at all.
    EXPECT_EQ(cv.cumulcurves[1], 0);
    EXPECT_EQ(cv.cumulcurves[2], 1);
    EXPECT_EQ(form.cumullist, QStringLiteral("2"));
    // Unticks the box, so that the next click ticks it and asks for a list once more.
    click("coche17");
    // An empty answer unticks the box.
    click("coche17", {QStringLiteral("type feuille13.Text2 "), QStringLiteral("click feuille13.commande1")});
    EXPECT_EQ(form.coche17.Value(), 0);
    EXPECT_EQ(pf.su.cumulopt, QStringLiteral("n"));
}

TEST_F(ControlsTest, MouseFilterByPlotKindAndData)
{
    struct Row {
        const char *name;
        std::function<void()> setup;
        const char *button;
        bool enabled;
    } rows[] = {
        {"lines", [] {}, "Option4", true},
        {"scatter", [] {}, "Option5", true},
        {"bars", [] {}, "Option8", false},
        {"dates", [] { cv.xdates = QStringLiteral("O"); }, "Option5", false},
        {"weights", [] { cv.weighton = QStringLiteral("O"); }, "Option4", false},
        {"plot mode across 0", [] { pf.curmodule = QStringLiteral("prog3a"); }, "Option5", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Set again for each row, because the last one changes it and the reset at the end of the
        // loop does not restore it.
        pf.curmodule = QStringLiteral("prog1a");
        row.setup();
        Feuille7 &form = load();
        form.Show(ui::vbModeless);
        // Starting from bars makes the click on Option4 or Option5 a real change of plot type, one
        // that has to settle the state of Coche8 anew.
        form.Option8.setValue(true);
        click(row.button);
        EXPECT_EQ(form.Coche8.Enabled(), row.enabled);
        options::dialog::releaseoptionsdialog();
        shell::forms = {};
        // The rows on dates and weights write into cv, so it is emptied and the curves are set up
        // again before the next load.
        cv = {};
        setcurves(3);
        cv.curgraph = 1;
    }
}

// Choosing a plot type turns the mouse filter off: the box is unticked with
// it, so that the box says what the drag will do.
TEST_F(ControlsTest, APlotTypeUnticksTheMouseFilterItResets)
{
    pf.curmodule = QStringLiteral("prog1a");
    Feuille7 &form = load();
    form.Show(ui::vbModeless);
    for (const char *button : {"Option5", "Option8", "Option6", "Option10"}) {
        SCOPED_TRACE(button);
        // Back to lines in each pass: bars, for one, disable the filter box, and it must be
        // enabled to be ticked again.
        click("Option4");
        ASSERT_TRUE(form.Coche8.Enabled());
        click("Coche8");
        // Fatal checks that the filter is really on. If it were not, the two expectations after
        // the click would hold without anything having been reset.
        ASSERT_EQ(form.Coche8.Value(), ui::vbChecked);
        ASSERT_EQ(plotopts.mousefilter, QStringLiteral("O"));
        click(button);
        EXPECT_EQ(plotopts.mousefilter, QStringLiteral("N"));
        EXPECT_EQ(form.Coche8.Value(), ui::vbUnchecked);
    }
}

TEST_F(ControlsTest, RestrictionsForAPolarWindowAndAModelPicture)
{
    // Read for window 1 during the load: the dialog opens with the polar type selected and the
    // other plot types tested here closed to the user.
    cv.winpolar[1] = QStringLiteral("o");
    Feuille7 &polar = load();
    EXPECT_TRUE(polar.Option9.Value());
    EXPECT_EQ(plotopts.polarplot, QStringLiteral("O"));
    for (ui::OptionButton *b : {&polar.Option4, &polar.Option5, &polar.Option6, &polar.Option8})
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    EXPECT_FALSE(polar.check2.Enabled());
    EXPECT_FALSE(polar.Cadre2.Enabled());
    // The dialog is released and the polar mark removed, so that the second half sees only the
    // restrictions of a model picture.
    options::dialog::releaseoptionsdialog();
    shell::forms = {};
    cv.winpolar[1].clear();

    dataset::ds.modelplot = QStringLiteral("O");
    pf.su.fracengine = QStringLiteral("vb");
    pf.curmodule = QStringLiteral("prog1a");
    Feuille7 &model = load();
    // A model picture opens as a scatter plot. The frames and Coche13 are closed, but the mouse
    // filter remains available, as for scatter plots in general in this module.
    EXPECT_TRUE(model.Option5.Value());
    EXPECT_FALSE(model.Cadre3.Enabled());
    EXPECT_FALSE(model.Cadre7.Enabled());
    EXPECT_FALSE(model.Coche13.Enabled());
    EXPECT_TRUE(model.Coche8.Enabled());
}

TEST_F(ControlsTest, RememberPlotKindWithNoFlagKeepsTheLastType)
{
    Feuille7 &form = load();
    plotopts.lastplottype = QStringLiteral("histo");
    // Clears the line and scatter flags, so that no plot kind is found and "histo" must survive
    // the call.
    plotopts.lineplot = plotopts.scatterplot = QStringLiteral("N");
    plotopts.fillstyle = 4;
    options::dialog::rememberplotkind(form);
    EXPECT_EQ(plotopts.lastplottype, QStringLiteral("histo"));
    // The fill style is remembered even though the plot kind was not updated.
    EXPECT_EQ(plotopts.lastfillstyle, 4);
    plotopts.linehisto = QStringLiteral("O");
    options::dialog::rememberplotkind(form);
    // Once a flag is set the kind is replaced. The stored word is "linhisto", not the name of the
    // flag.
    EXPECT_EQ(plotopts.lastplottype, QStringLiteral("linhisto"));
}

} // namespace
} // namespace dialogtest
