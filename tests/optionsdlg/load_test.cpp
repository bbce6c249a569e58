// The options dialog's loading in its three modes: captions and tool tips by
// language, the tuning rows, the saved options, the last plot type, the
// curve list, the turbo box, the text font size and the resolution.
#include "dialogfixture.h"

#include "platform/runtime/numtext.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "plot/content/state.h"
#include "shell/settingskeys.h"

#include <gtest/gtest.h>

namespace dialogtest {
namespace {

using LoadTest = DialogTest;

// Each letter gets a dialog of its own: the letter is set, the form loaded, the texts compared,
// then the form released. The title is compared with message 929 rather than with a literal, so it
// follows the message table.
TEST_F(LoadTest, CaptionsAndTipsFollowTheLanguageLetter)
{
    struct Row {
        const char *letter;
        const char *plottypes, *scatter, *pattern, *close;
        const char *filtertip;  // start of ListeModifiable5's tool tip
        const char *spacingtip; // Label4's tool tip
    } rows[] = {
        {"F", "Options de tracé", "nuage de points", "Motif", "fermer", "Filtrage par courbe",
         "décalage des noms de courbes"},
        {"A", "Plotting options", "scatter of points", "Style", "close", "Filtering by curve numbers",
         "space between names of curves"},
        // English captions, French tool tips on the three boxes.
        {"U", "Plotting options", "scatter of points", "Style", "close", "Filtrage par courbe",
         "space between names of curves"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.letter);
        shell::shell.langletter = QString::fromLatin1(row.letter);
        Feuille7 &f = load();
        EXPECT_EQ(f.Cadre3.Caption(), QString::fromUtf8(row.plottypes));
        EXPECT_EQ(f.Option5.Caption(), QString::fromUtf8(row.scatter));
        EXPECT_EQ(f.label1.Caption(), QString::fromUtf8(row.pattern));
        EXPECT_EQ(f.Commande2.Caption(), QString::fromUtf8(row.close));
        EXPECT_EQ(f.Commande1.Caption(), QStringLiteral("ok"));
        EXPECT_EQ(f.coche17.Caption(), QStringLiteral("cumul"));
        EXPECT_TRUE(f.ListeModifiable5.ToolTipText().startsWith(QString::fromUtf8(row.filtertip)));
        EXPECT_EQ(f.Label4.ToolTipText(), QString::fromUtf8(row.spacingtip));
        EXPECT_EQ(f.windowTitle(), messages::msgtext(929));
        // Both steps are needed before the next pass: the dialog is released and the table of
        // loaded forms emptied, so that the next load writes its captions again instead of meeting
        // a form already loaded.
        options::dialog::releaseoptionsdialog();
        shell::forms = {};
    }
}

// The limit lies between 799 and 800. Only the French captions have a short form; the English rows
// expect the same three texts on both sides of the limit.
TEST_F(LoadTest, ShortCaptionsBelow800Pixels)
{
    struct Row {
        int width;
        const char *letter;
        const char *filter, *marks, *cancel;
    } rows[] = {
        {799, "F", "filtre s.", "marques pts", "annul."},
        {800, "F", "filtre souris", "marques de points", "annulation"},
        {799, "A", "m. filter", "points' marks", "cancel"},
        {800, "A", "mouse filter", "points' marks", "cancel"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + row.letter);
        shell::shell.langletter = QString::fromLatin1(row.letter);
        options::setscreensize(std::int16_t(row.width), 600);
        // Queued ahead of the load, because the box opens while the form is loading.
        if (row.width == 799)
            answer(QStringLiteral("box ok"));  // message 420: not a standard width
        Feuille7 &f = load();
        EXPECT_EQ(f.Coche8.Caption(), QString::fromUtf8(row.filter));
        EXPECT_EQ(f.label3.Caption(), QString::fromUtf8(row.marks));
        EXPECT_EQ(f.Commande3.Caption(), QString::fromUtf8(row.cancel));
        options::dialog::releaseoptionsdialog();
        shell::forms = {};
    }
}

// Ten calls are made, two in each of five passes. Only the call for form 7 in mode "center" adds a
// row, and that mode comes up three times, so the count ends at 3. Calls for form 5, and the modes
// "presolution" and "plot", leave it alone.
TEST_F(LoadTest, TuningRowsGrowInCenterAndPreglageOnly)
{
    for (const char *mode : {"center", "center", "presolution", "plot", "center"}) {
        shell::shell.modword = QString::fromLatin1(mode);
        options::dialog::growoptslots(7);
        options::dialog::growoptslots(5);
    }
    EXPECT_EQ(plotopts.gradrows, 3);
    // A mark in the last row: the growth that follows must keep it and add a fourth row of zero.
    plotopts.gradvalues[3] = 1.5f;
    shell::shell.modword = QStringLiteral("preglage");
    options::dialog::growoptslots(7);
    EXPECT_EQ(plotopts.gradrows, 4);
    // The four tables share one row number, so each must end at the same bound as gradrows.
    EXPECT_EQ(plotopts.gradvalues.ubound(), 4);
    EXPECT_EQ(plotopts.gradaxes.ubound(), 4);
    EXPECT_EQ(plotopts.graddirs.ubound(), 4);
    EXPECT_EQ(plotopts.gradwinh.ubound(), 4);
    EXPECT_FLOAT_EQ(plotopts.gradvalues[3], 1.5f) << "rows of earlier openings stay";
    EXPECT_FLOAT_EQ(plotopts.gradvalues[4], 0.0f);
}

// Values unlike the load's defaults are set first. The load saves them and then writes its own,
// and the restore must bring the first ones back. Without the checks in between, a load that
// changed nothing would pass as well.
TEST_F(LoadTest, LoadSavesTheOptionsThatAnnulationRestores)
{
    plotopts.histoplot = QStringLiteral("O");
    plotopts.thickline = QStringLiteral("O");
    plotopts.thinline = QStringLiteral("N");
    pf.sc.histdir = QStringLiteral("histhori");
    pf.sc.thickness = 7;
    shell::cmds.backpicok = 1;
    plot::content::pc.donecurve = 4;
    pf.su.fixedscale = QStringLiteral("O");
    pf.printopt = QStringLiteral("o");
    plotopts.pointmark = 3;
    plotopts.borderline = QStringLiteral("dots");
    plotopts.progdisplay = QStringLiteral("n");
    plotopts.lineplot = QStringLiteral("O");  // not among the saved ones

    load();
    EXPECT_EQ(plotopts.histoplot, QStringLiteral("N"));
    EXPECT_EQ(plotopts.pointmark, 1);
    EXPECT_EQ(shell::cmds.backpicok, 0);
    EXPECT_EQ(shell::cmds.autobackcolor, 0xFFFFFF);
    EXPECT_EQ(plotopts.mousefilter, QStringLiteral("n"));

    // Changed after the load so that the last check can tell: a restore that also wrote lineplot
    // would bring back the "O" set at the start.
    plotopts.lineplot = QStringLiteral("N");
    options::dialog::restoreplotopts();
    EXPECT_EQ(plotopts.histoplot, QStringLiteral("O"));
    EXPECT_EQ(plotopts.thickline, QStringLiteral("O"));
    EXPECT_EQ(plotopts.thinline, QStringLiteral("N"));
    EXPECT_EQ(pf.sc.histdir, QStringLiteral("histhori"));
    EXPECT_EQ(pf.sc.thickness, 7);
    EXPECT_EQ(shell::cmds.backpicok, 1);
    EXPECT_EQ(plot::content::pc.donecurve, 4);
    EXPECT_EQ(pf.su.fixedscale, QStringLiteral("O"));
    EXPECT_EQ(pf.printopt, QStringLiteral("o"));
    EXPECT_EQ(plotopts.pointmark, 3);
    EXPECT_EQ(plotopts.borderline, QStringLiteral("dots"));
    EXPECT_EQ(plotopts.progdisplay, QStringLiteral("n"));
    EXPECT_EQ(plotopts.lineplot, QStringLiteral("N")) << "lineplot is not saved";
}

// Calls the save and the restore directly, without a form. The tables hold pointers to the
// variables, so the same list fills, clears and checks them, and a variable added to the saved set
// needs just one new entry here.
TEST_F(LoadTest, EachSavedOptionComesBackToItsOwnVariable)
{
    options::PlotOptions &po = plotopts;
    const std::pair<const char *, QString *> texts[] = {
        {"histoplot", &po.histoplot},     {"thickline", &po.thickline},     {"scatterplot", &po.scatterplot},
        {"thinline", &po.thinline},       {"histdir", &pf.sc.histdir},      {"linehisto", &po.linehisto},
        {"stackplot", &po.stackplot},     {"threedplot", &po.threedplot},   {"surfaceopt", &po.surfaceopt},
        {"polarplot", &po.polarplot},     {"fixedscale", &pf.su.fixedscale}, {"printopt", &pf.printopt},
        {"borderline", &po.borderline},   {"progdisplay", &po.progdisplay},
    };
    const std::pair<const char *, std::int16_t *> numbers[] = {
        {"thickness", &pf.sc.thickness},
        {"backpicok", &shell::cmds.backpicok},
        {"donecurve", &plot::content::pc.donecurve},
        {"pointmark", &po.pointmark},
    };
    // Every variable a value of its own, so that two variables swapped
    // between the save and the restore show.
    for (const auto &[name, var] : texts)
        *var = QString::fromLatin1(name);
    // The numbers run from 10 to 13 in table order. The count starts again at 10 for the check, so
    // both loops must walk the table in the same order.
    std::int16_t n = 10;
    for (const auto &[name, var] : numbers)
        *var = n++;
    options::dialog::saveplotopts();
    // Wiped between the save and the restore, so that a variable the restore forgets shows up
    // empty or zero instead of keeping its old value.
    for (const auto &[name, var] : texts)
        var->clear();
    for (const auto &[name, var] : numbers)
        *var = 0;
    options::dialog::restoreplotopts();
    for (const auto &[name, var] : texts)
        EXPECT_EQ(*var, QString::fromLatin1(name)) << name;
    n = 10;
    for (const auto &[name, var] : numbers)
        EXPECT_EQ(*var, n++) << name;
}

// A remembered thickness is looked up in the list of 13 entries: 4 is found at index 2 and 15 at
// index 9. 25 is not among them, so it is appended as entry 14 and selected at index 13. A
// thickness of 0 means none remembered: nothing is selected, the text reads "2" and Coche13 stays
// unticked.
TEST_F(LoadTest, LastPlotTypeAndThicknessSelectedAgain)
{
    struct Row {
        const char *kind;
        std::int16_t thickness;
        const char *typeflag;  // the flag set to "O", or "" for none
        int thickindex;
        int thickcount;
        const char *thicktext;
    } rows[] = {
        {"nuage", 0, "scatter", -1, 13, "2"},
        {"histo", 15, "histo", 9, 13, "15"},
        {"histo", 25, "histo", 13, 14, "25"},
        {"linhisto", 4, "linehisto", 2, 13, "4"},
        {"t3d", 0, "threed", -1, 13, "2"},
        {"other", 0, "", -1, 13, "2"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " " + std::to_string(row.thickness));
        // Each row starts from empty options, so that a flag seen after the load comes from this
        // row's plot type and not from the row before.
        plotopts = {};
        plotopts.lastplottype = QString::fromLatin1(row.kind);
        plotopts.lastthickness = row.thickness;
        Feuille7 &f = load();
        const std::string flag = row.typeflag;
        // Compared in both directions: the flag named in the row must be "O" and the other three
        // must not. The kind "other" names no flag, so there all four must stay off.
        EXPECT_EQ(plotopts.scatterplot == u"O", flag == "scatter");
        EXPECT_EQ(plotopts.histoplot == u"O", flag == "histo");
        EXPECT_EQ(plotopts.linehisto == u"O", flag == "linehisto");
        EXPECT_EQ(plotopts.threedplot == u"O", flag == "threed");
        EXPECT_EQ(f.ListeModifiable2.ListIndex(), row.thickindex);
        EXPECT_EQ(f.ListeModifiable2.ListCount(), row.thickcount);
        EXPECT_EQ(f.ListeModifiable2.Text(), QString::fromLatin1(row.thicktext));
        EXPECT_EQ(f.Coche13.Value(), row.thickness > 0 ? 1 : 0);
        // With no remembered thickness the row makes no claim about pf.sc.thickness.
        if (row.thickness > 0) {
            EXPECT_EQ(pf.sc.thickness, row.thickness);
        }
        options::dialog::releaseoptionsdialog();
        shell::forms = {};
    }
}

// The remembered style is used directly as a list index counted from 0. With "surface" the list
// reaches 6, and the selection also arrives in plotopts.fillstyle. With "histo" the indexes end at
// 2, so 5 must leave the list without a selection rather than fail the load.
TEST_F(LoadTest, FillStylePastTheListIsSkipped)
{
    plotopts.lastplottype = QStringLiteral("surface");
    plotopts.lastfillstyle = 6;
    Feuille7 &f = load();
    EXPECT_EQ(f.Liste1.ListIndex(), 6);
    EXPECT_EQ(plotopts.fillstyle, 6);
    options::dialog::releaseoptionsdialog();
    shell::forms = {};

    plotopts.lastplottype = QStringLiteral("histo");
    plotopts.lastfillstyle = 5;  // the bar list has three entries
    Feuille7 &g = load();
    EXPECT_EQ(g.Liste1.ListIndex(), -1);
}

// A single curve leaves nothing to filter: the list shows "n/a" and is disabled, and filteravail
// is 0. With several, the list opens with the whole range, then gives each curve number plain and
// starred, so two curves make 1 + 2 x 2 = 5 entries.
TEST_F(LoadTest, CurveListForOneAndForSeveralCurves)
{
    // Takes the place of the three curves from the fixture, and must come before the load, which
    // fills the list.
    setcurves(1);
    Feuille7 &one = load();
    EXPECT_EQ(one.ListeModifiable5.Text(), QStringLiteral("n/a"));
    EXPECT_FALSE(one.ListeModifiable5.Enabled());
    EXPECT_EQ(one.filteravail, 0);
    options::dialog::releaseoptionsdialog();
    shell::forms = {};

    setcurves(2);
    Feuille7 &two = load();
    EXPECT_EQ(items(two.ListeModifiable5),
              (QStringList{QStringLiteral("1-2"), QStringLiteral("1"), QStringLiteral("1*"), QStringLiteral("2"),
                           QStringLiteral("2*")}));
    EXPECT_EQ(two.ListeModifiable5.Text(), QStringLiteral("1-2"));
    EXPECT_TRUE(two.ListeModifiable5.Enabled());
    EXPECT_EQ(two.filteravail, 1);
}

TEST_F(LoadTest, TurboBoxFromTenThousandPoints)
{
    // The limit is exclusive: exactly 10000 points leave the box disabled, and one more enables
    // it.
    for (const auto &[points, enabled] : {std::pair{10000, false}, std::pair{10001, true}}) {
        SCOPED_TRACE(points);
        cv.totalpoints = points;
        Feuille7 &f = load();
        EXPECT_EQ(f.Check7.Enabled(), enabled);
        options::dialog::releaseoptionsdialog();
        shell::forms = {};
    }
}

TEST_F(LoadTest, TextFontSizeByScreenWidth)
{
    // The heights keep the 4:3 shape, 480, 600 and 960. The expected sizes do not grow in step
    // with the width: doubling 640 to 1280 takes the font from 8 to 14, not to 16.
    for (const auto &[width, size] : {std::pair{640, 8}, std::pair{800, 9}, std::pair{1280, 14}}) {
        SCOPED_TRACE(width);
        options::setscreensize(std::int16_t(width), std::int16_t(width * 3 / 4));
        load();
        EXPECT_EQ(pf.su.textfontsize, size);
        options::dialog::releaseoptionsdialog();
        shell::forms = {};
    }
}

// The two warnings are separate. 960 x 720 raises both and selects no button. 1280 x 720 raises
// only 421 and still selects Option7, the button that 1152 x 864 selects too.
TEST_F(LoadTest, ResolutionButtonAndWarningsByScreenSize)
{
    struct Row {
        int width, height;
        const char *selected;  // the resolution button selected, "" none
        bool warn420, warn421;
    } rows[] = {
        {640, 480, "Option1", false, false},  {800, 600, "Option2", false, false},
        {1024, 768, "Option3", false, false}, {1152, 864, "Option7", false, false},
        {960, 720, "", true, true},           {1280, 720, "Option7", false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        // Starts the script afresh, so that boxes() lists only what this row opened and no answer
        // is left over from the row before.
        ui::Script::instance().reset();
        options::setscreensize(std::int16_t(row.width), std::int16_t(row.height));
        // One answer for each expected box, queued before the load that opens them. The expected
        // texts below follow the same order, 420 before 421.
        if (row.warn420)
            answer(QStringLiteral("box ok"));
        if (row.warn421)
            answer(QStringLiteral("box ok"));
        Feuille7 &f = load("presolution");
        const QString selected = QString::fromLatin1(row.selected);
        // Exactly the named button may be selected, or none when the name is empty. The buttons
        // only report the resolution in this mode, so they are disabled even when selected.
        for (ui::OptionButton *b : {&f.Option1, &f.Option2, &f.Option3, &f.Option7}) {
            EXPECT_EQ(b->Value(), b->Name() == selected) << b->Name().toStdString();
            EXPECT_FALSE(b->Enabled());
        }
        QStringList expected;
        if (row.warn420)
            expected << messages::msgtext(420);
        if (row.warn421)
            expected << messages::msgtext(421);
        EXPECT_EQ(boxes(), expected);
        // Checked within the row, since the reset at the top of the next one starts the script
        // over.
        expectScriptClean();
        options::dialog::releaseoptionsdialog();
        shell::forms = {};
    }
}

// Loads twice. Cancelling the confirmation raises the cancelled state and ends the load before the
// lists are filled; accepting it lets the load run to its end.
TEST_F(LoadTest, PreglageConfirmsAndCancelEndsTheLoad)
{
    // The confirmation names this file, so the path has to be set before the load.
    dataset::ds.tuningpath = QStringLiteral("c:\\data\\set.5");
    answer(QStringLiteral("box cancel"));
    Feuille7 &f = load("preglage");
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(messages::ops.opcount, 1);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes()[0].contains(QStringLiteral("c:\\data\\set.5")));
    EXPECT_EQ(f.ListeModifiable1.ListCount(), 0) << "the load ended at the confirmation";
    options::dialog::releaseoptionsdialog();
    shell::forms = {};
    // The cancelled state outlives the released form, so it is cleared here. Otherwise the second
    // load would start already cancelled.
    messages::ops = {};

    answer(QStringLiteral("box ok"));
    Feuille7 &g = load("preglage");
    EXPECT_FALSE(messages::cancelled());
    // The entries checked fit steps of a half from -10: entry 21 is -10 + 21 x 0.5 = 0.5, and the
    // 41st, at index 40, would be 10.
    EXPECT_EQ(g.ListeModifiable1.ListCount(), 41);
    EXPECT_EQ(g.ListeModifiable1.List(0), QStringLiteral("-10"));
    // The expected text comes from the runtime's own conversion, so the test does not fix how the
    // decimal sign is written.
    EXPECT_EQ(g.ListeModifiable1.List(21), runtime::CStr(0.5f));
    // In this mode the third list reads "N/A" and several controls are switched off, while Coche1
    // stays usable.
    EXPECT_EQ(g.ListeModifiable3.Text(), QStringLiteral("N/A"));
    EXPECT_FALSE(g.Cadre4.Enabled());
    EXPECT_FALSE(g.Coche9.Enabled());
    EXPECT_TRUE(g.Coche1.Enabled());
    EXPECT_FALSE(g.Option4.Enabled());
}

} // namespace
} // namespace dialogtest
