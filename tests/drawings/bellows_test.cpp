// The bellows calculator: the camera name it keeps, the values it derives
// at their types, what it prints on the console and in the diagnostic file,
// and how a cancelled dialog or a failed computation ends it.
#include "bellowsfixture.h"

#include "drawings/bellows.h"
#include "drawings/numtexts.h"
#include "platform/runtime/numtext.h"

#include <cmath>
#include <type_traits>

namespace {

using drawings::dwg;
using drawingtest::BellowsTest;
using drawingtest::DialogEntry;

// cameraname drops each character outside the set and puts nothing in its place, so words close
// up: "Cam 4x5-B." gives "Cam4x5B". An accented letter is no letter here, which is why the fifth
// row keeps only "t9", and an empty name stays empty.
TEST(BellowsName, OnlyLettersDigitsAndUnderscoreStay)
{
    const struct {
        const char *typed;
        const char *kept;
    } rows[] = {
        {"Cam 4x5-B.", "Cam4x5B"},
        {"model=k45", "modelk45"},
        {"a:b;c<d=e>f?g@h", "abcdefgh"},
        {"x[y\\z]^_`w", "xyz_w"},
        {"\xc3\xa9t\xc3\xa9 9", "t9"},
        {"", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(drawings::cameraname(QString::fromUtf8(row.typed)), QString::fromUtf8(row.kept));
    }
}

TEST(BellowsAngles, DegreesUseSinglePi)
{
    // The result type is part of the contract and is checked at compile time. The two inputs below
    // are single pi widened to double, so the exact comparisons hold only if todegrees divides by
    // the same single value.
    static_assert(std::is_same_v<decltype(drawings::todegrees(0.0)), float>);
    EXPECT_EQ(drawings::todegrees(3.1415927410125732), 180.0f);
    // With the double pi the result would round to 180 as well; a quarter of
    // the single pi gives exactly 45.
    EXPECT_EQ(drawings::todegrees(3.1415927410125732 / 4), 45.0f);
}

// Fills the fields by hand and calls derivebellows directly, with no dialog, so the formulas are
// tested apart from the run. The expected values repeat each formula with its casts, since a
// single rounded at another step can differ in its last digit.
TEST_F(BellowsTest, DerivedValuesFollowTheirFormulasAtTheirTypes)
{
    auto &bel = dwg.bel;
    static_assert(std::is_same_v<decltype(bel.wff), float>);
    static_assert(std::is_same_v<decltype(bel.cenlentopfrm), double>);
    static_assert(std::is_same_v<decltype(bel.cornlentopfrm), double>);
    static_assert(std::is_same_v<decltype(bel.alphaxrad), double>);
    static_assert(std::is_same_v<decltype(bel.extraempatx), float>);
    static_assert(std::is_same_v<decltype(bel.rearwidthext), double>);
    static_assert(std::is_same_v<decltype(bel.nfolds), std::int16_t>);
    // Element 3 is the width of the front body; the other inputs have named fields of their own.
    bel.values[3] = 100;
    bel.rearwidth = 140;
    bel.rearheight = 120;
    bel.sidespacing = 2;
    bel.cenlentop = 210;
    bel.cenlensid = 200;
    bel.extralentop = 20;
    bel.extralensid = 10;
    drawings::derivebellows();
    // Rounded to single and then held as a double, because the later formulas start from the
    // rounded wff: 100 - 2 / 1.41421 is about 98.5858. Without the cast the expected empatx and
    // empaty would start from a slightly different number.
    const double wff = float(100 - 2 / std::sqrt(2.0));
    EXPECT_EQ(bel.wff, float(wff));
    // Half of what the rear exceeds wff by: (140 - 98.5858) / 2 is about 20.707 across, and (120 -
    // 98.5858) / 2 about 10.707 in height.
    EXPECT_EQ(bel.empatx, float((140 - wff) / 2));
    EXPECT_EQ(bel.empaty, float((120 - wff) / 2));
    // The length between the frames is the centre length less the extra length: 210 - 20 and 200 -
    // 10 both give 190, although their inputs differ.
    EXPECT_EQ(bel.cenlentopfrm, 190);
    EXPECT_EQ(bel.cenlensidfrm, 190);
    // The double results are compared within a few units in the last place, as hypot and atan may
    // be reached by another order of operations; the single ones must match exactly.
    EXPECT_DOUBLE_EQ(bel.cornlentopfrm, std::hypot(double(bel.empatx), 190.0));
    EXPECT_DOUBLE_EQ(bel.alphaxrad, std::atan(double(bel.empatx) / 190));
    EXPECT_EQ(bel.extraempatx, float(std::tan(bel.alphaxrad) * 20));
    // The 10 is the difference of the two extra lengths, 20 - 10. The tangent is about 20.707 /
    // 190 = 0.10899, so empatxdif is about 1.09.
    EXPECT_EQ(bel.empatxdif, float(std::tan(bel.alphaxrad) * 10));
    // The signs are opposite on the two axes: the x width loses twice its difference, 98.586 -
    // 2.180 = 96.406, while the y width gains twice its own.
    EXPECT_EQ(bel.wffxdif, float(double(bel.wff) - 2 * double(bel.empatxdif)));
    EXPECT_EQ(bel.wffydif, float(double(bel.wff) + 2 * double(bel.empatydif)));
    EXPECT_EQ(bel.alphax, drawings::todegrees(bel.alphaxrad));
    EXPECT_DOUBLE_EQ(bel.rearwidthext, 140 + 10 * std::tan(bel.alphaxrad));
    EXPECT_DOUBLE_EQ(bel.cornlentop, std::hypot(double(bel.empatxex), 210.0));
    EXPECT_DOUBLE_EQ(bel.extracornsid, bel.cornlensid - bel.cornlensidfrm);
    EXPECT_EQ(bel.overlaplen, 10.0f);
}

// With both extra lengths 15 their difference is 0, so both difference widths must equal wff
// whatever the angles are. The narrow rear also shows that a negative angle is a legal result and
// is not clamped to zero.
TEST_F(BellowsTest, EqualExtraLengthsLeaveTheDifferenceWidthsAtTheFrontFrame)
{
    auto &bel = dwg.bel;
    bel.values[3] = 100;
    bel.rearwidth = 90;  // narrower than the front frame
    bel.rearheight = 120;
    bel.cenlentop = bel.cenlensid = 200;
    bel.extralentop = bel.extralensid = 15;
    drawings::derivebellows();
    // A negative tangent times zero gives -0, which still compares equal to 0.
    EXPECT_EQ(bel.empatxdif, 0.0f);
    EXPECT_EQ(bel.empatydif, 0.0f);
    EXPECT_EQ(bel.wffxdif, bel.wff);
    EXPECT_EQ(bel.wffydif, bel.wff);
    // wff is 100 less the spacing over the root of two, so a rear of 90 gives a negative empatx
    // for any spacing below about 14.1.
    EXPECT_LT(bel.empatx, 0.0f);
    EXPECT_LT(bel.alphaxrad, 0.0);
}

TEST_F(BellowsTest, ARunWithoutModelsPrintsTheValuesAndBothChecks)
{
    DialogEntry entry;
    entry.name = QStringLiteral("Cam 4x5-B.");
    usedialog(entry);
    // The click is queued before the run, which has to find its answer waiting when Feuille3 comes
    // up.
    answer(QStringLiteral("click Feuille3.Commande1"));
    drawings::run_bellowscalc();

    EXPECT_EQ(calledlang_, 'A');
    EXPECT_EQ(calledmode_, 1);
    // The name array holds its length in element 0, the character codes from element 1 and a 0
    // after the last one. With 11 characters the last code is therefore in element 11 and the
    // closing 0 in element 12.
    EXPECT_EQ(calledname_[0], 11);
    EXPECT_EQ(calledname_[1], 'c');
    EXPECT_EQ(calledname_[11], 'e');
    EXPECT_EQ(calledname_[12], 0);
    const auto &bel = dwg.bel;
    EXPECT_EQ(bel.cameraname, QLatin1String("Cam4x5B"));
    EXPECT_EQ(shell::shell.modword, QLatin1String("progbalg"));
    EXPECT_EQ(bel.nfolds, 3);
    // The left/right value comes before the top/bottom one in the dialog's array, the reverse of
    // the printed order. The four lengths all differ, so a swapped pair would fail here.
    EXPECT_EQ(bel.cenlentop, 210);  // element 10
    EXPECT_EQ(bel.cenlensid, 200);  // element 9
    EXPECT_EQ(bel.extralentop, 20); // element 12
    EXPECT_EQ(bel.extralensid, 10); // element 11
    EXPECT_EQ(bel.shapedflag, 0);
    EXPECT_EQ(bel.shapeword, QLatin1String("cut-off"));

    // Taken from the values the run left in dwg.bel, so what follows checks wording, order and the
    // four decimals; the numbers themselves are checked by the test of the formulas. From the
    // formulas the frame difference is about 191.1250 - 190.3015 = 0.8236.
    const QString frame = drawings::fixedtext(bel.cornlentopfrm - bel.cornlensidfrm, 4);
    const QString total = drawings::fixedtext(bel.cornlentop - bel.cornlensid, 4);
    const QStringList expected = {
        QStringLiteral("This is a module to calculate a photographic bellows"),
        QStringLiteral("The result is data file(s) '.xy' and drawing script(s) for 'qcad'."),
        QStringLiteral("Focale : : 150"),
        QStringLiteral("Extension coefficient : : 1.5"),
        QStringLiteral("Width of front body : : 100"),
        QStringLiteral("Width of rear body : : 140"),
        QStringLiteral("Height of rear body : : 120"),
        QStringLiteral("Number of folds (summits): : 3"),
        QStringLiteral("Inter-sides spacing : 2"),
        QStringLiteral("Inter-ribs width : 5"),
        QStringLiteral("Section length at center top/bottom : 210"),
        QStringLiteral("Section length at center  left/right : 200"),
        QStringLiteral("extra length on top/botton section : 20"),
        QStringLiteral("extra length on left/right section : 10"),
        msg(1429),
        msg(1426) + QStringLiteral(" : ") + frame,
        msg(1430),
        msg(1426) + QStringLiteral(" : ") + total,
    };
    // Two introduction lines, twelve inputs and two checks of two lines each, compared whole so
    // that an added, lost or moved line fails.
    EXPECT_EQ(console(), expected);

    const QStringList diag = diagfile();
    // Two opening lines, two for the frame check, fifteen values and two for the total check make
    // 21. It stops the test here, since the lines below are read by index.
    ASSERT_EQ(diag.size(), 21) << diag.join(u'\n').toStdString();
    EXPECT_TRUE(diag[0].contains(u','));  // the channel's date-and-time line
    EXPECT_TRUE(diag[1].startsWith(QLatin1String("From progbalg : ")));
    EXPECT_EQ(diag[2], msg(1429));
    // The file joins the message and the number directly, where the console puts " : " between
    // them.
    EXPECT_EQ(diag[3], msg(1426) + frame);
    const QStringList values = {
        QStringLiteral("angle alphax degré : ") + runtime::CStr(bel.alphax),
        QStringLiteral("angle alphay degré : ") + runtime::CStr(bel.alphay),
        QStringLiteral("wff : ") + runtime::CStr(bel.wff),
        QStringLiteral("wffxex : ") + runtime::CStr(bel.wffxex),
        QStringLiteral("wffyex : ") + runtime::CStr(bel.wffyex),
        QStringLiteral("empatx : ") + runtime::CStr(bel.empatx),
        QStringLiteral("empaty : ") + runtime::CStr(bel.empaty),
        QStringLiteral("empatxex : ") + runtime::CStr(bel.empatxex),
        QStringLiteral("empatyex : ") + runtime::CStr(bel.empatyex),
        QStringLiteral("cornlentop : ") + runtime::CStr(bel.cornlentop),
        QStringLiteral("cornlensid : ") + runtime::CStr(bel.cornlensid),
        QStringLiteral("cornlentopfrm : ") + runtime::CStr(bel.cornlentopfrm),
        QStringLiteral("cornlensidfrm : ") + runtime::CStr(bel.cornlensidfrm),
        QStringLiteral("extralentop : 20"),
        QStringLiteral("extralensid : 10"),
    };
    EXPECT_EQ(diag.mid(4, 15), values);
    // Single values in the single text, double ones with their digits.
    EXPECT_LE(runtime::CStr(bel.wff).size(), 9);
    // The corner length is a root with no short decimal form, so its double text runs past 12
    // characters; had it passed through a single it would be cut to about seven digits.
    EXPECT_GT(runtime::CStr(bel.cornlentop).size(), 12);
    EXPECT_EQ(diag[19], msg(1430));
    EXPECT_EQ(diag[20], msg(1426) + total);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(messages::ops.cancelflag, QLatin1String("N"));
}

TEST_F(BellowsTest, FrenchTextsForTheFrenchLetter)
{
    // Set before the run, which takes its language from here both for the console texts and for
    // the letter it hands the dialog.
    shell::shell.langletter = QStringLiteral("F");
    usedialog(DialogEntry{});
    answer(QStringLiteral("click Feuille3.Commande1"));
    drawings::run_bellowscalc();
    EXPECT_EQ(calledlang_, 'F');
    const QStringList lines = console();
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Ceci est un programme de calcul d'un soufflet photographique"));
    EXPECT_EQ(lines[4], QStringLiteral("Largeur du corps avant : : 100"));
    // The dialog labels the camera name with the codes it is given.
    const QString label = QStringLiteral("nom de l'appareil");
    // Checks the length in element 0 before the loop uses it, so that a short array is reported as
    // a wrong length and not as a garbled label.
    ASSERT_EQ(calledname_[0], label.size());
    QString given;
    for (int i = 1; i <= label.size(); ++i)
        given += QChar(char16_t(calledname_[std::size_t(i)]));
    EXPECT_EQ(given, label);
}

// Cancelling is a normal end: no box is shown and cancelflag stays "N", unlike refused dimensions,
// which set it to "O". Nothing is queued for Feuille3, because the run must stop before it needs a
// click.
TEST_F(BellowsTest, ACancelledDialogEndsTheRunQuietly)
{
    DialogEntry entry;
    entry.result = 2;
    usedialog(entry);
    drawings::run_bellowscalc();
    EXPECT_EQ(console().size(), 2);  // the two introduction lines
    const QStringList diag = diagfile();
    ASSERT_EQ(diag.size(), 2);
    EXPECT_TRUE(diag[1].startsWith(QLatin1String("From progbalg : ")));
    EXPECT_EQ(messages::ops.cancelflag, QLatin1String("N"));
    EXPECT_EQ(messages::ops.opcount, 0);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(BellowsTest, AnUnwritableWorkFolderEndsTheRunBeforeTheDialog)
{
    // With its folder gone the diagnostic file cannot be opened. The empty console below shows
    // that this is found before even the introduction is printed.
    QDir(native(QStringLiteral("temp/z312"))).removeRecursively();
    bool asked = false;
    drawings::bellowslinks.bboxb = [&](auto, auto, auto &, auto &, auto &, auto &, auto &) {
        asked = true;
        // The same result as a cancelled dialog, so if the run did ask, it would end at once and
        // the test would fail on the flag.
        return std::int32_t(2);
    };
    drawings::run_bellowscalc();
    EXPECT_FALSE(asked);
    EXPECT_EQ(messages::ops.fileerr, QLatin1String("O"));
    EXPECT_TRUE(console().isEmpty());
}

// Dimensions the geometry or a rib-link file cannot be made from are refused
// before anything is derived or written, in a box that names them: a
// centre length equal to its extra length (no section between the frames),
// and ribs that end beyond their section's centre length (36 folds of step
// 8 and width 0.5 need 288 + 18 = 306 of a section of 300), which the
// rib-link file would give as fractions above 1.
TEST_F(BellowsTest, DimensionsThatCannotBeMadeAreRefusedByName)
{
    // Each row spoils one length of a set that otherwise fits. The first two fail on the geometry:
    // 20 - 20 and 10 - 10 leave nothing between the frames. The last two need a rib-link file
    // asked for, option 5 for top/bottom and option 4 for left/right, and are too short for ribs
    // ending at 306.
    const struct {
        const char *name;
        int element;
        float value;
        std::int16_t ribfile;
        const char *text;
    } rows[] = {
        {"top/bottom lengths", 10, 20, 0,
         "\"Section length at center top/bottom\" (20) and \"extra length on top/botton section\" (20) must differ"},
        {"left/right lengths", 9, 10, 0,
         "\"Section length at center  left/right\" (10) and \"extra length on left/right section\" (10) must differ"},
        {"ribs beyond the top/bottom section", 10, 300, 5,
         "The ribs of the top/bottom sections run from 8 to 306, outside the centre length of 0 to 300 "
         "(\"Section length at center top/bottom\"): reduce \"Number of folds (summits)\", \"Inter-ribs width\" "
         "or the rib steps, or lengthen the section."},
        {"ribs beyond the left/right section", 9, 290, 4,
         "The ribs of the left/right sections run from 8 to 306, outside the centre length of 0 to 290"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the script and the operation state, so that a box or a cancelflag from the row
        // before cannot satisfy this one.
        ui::Script::instance().reset();
        messages::ops = {};
        DialogEntry entry;
        entry.values[6] = 36;
        entry.values[8] = 0.5f;
        entry.values[9] = 400;
        entry.values[10] = 400;
        // Must follow the two lengths of 400, which it overwrites in one place; the other section
        // keeps 400 and has room for its ribs, so only the named one can be refused.
        entry.values[std::size_t(row.element)] = row.value;
        entry.top.assign(36, 8);
        entry.side.assign(36, 8);
        entry.options[std::size_t(row.ribfile)] = 1;
        usedialog(entry);
        answer(QStringLiteral("box ok"));
        drawings::run_bellowscalc();
        expectScriptClean();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].caption, msg(98));
        // Only the start is compared, as the last row gives just the opening of its message.
        EXPECT_TRUE(boxes()[0].text.startsWith(QString::fromUtf8(row.text))) << boxes()[0].text.toStdString();
        EXPECT_EQ(messages::ops.cancelflag, QLatin1String("O"));
        // Nothing derived: the checks of the corner lengths never came.
        EXPECT_FALSE(console().contains(msg(1429)));
        EXPECT_EQ(diagfile().size(), 2);
    }
}

TEST_F(BellowsTest, RibsThatFillTheirSectionAreWrittenWithinIt)
{
    // 36 ribs of step 8 and width 0.5 end at 306: a section of that length
    // takes them, the last fraction being 1.
    DialogEntry entry;
    entry.values[6] = 36;
    entry.values[8] = 0.5f;
    entry.values[9] = 306;
    entry.values[10] = 306;
    entry.top.assign(36, 8);
    entry.side.assign(36, 8);
    entry.options[4] = 1;
    usedialog(entry);
    // The file name is asked for before Feuille3 appears, so the answers are queued in that order.
    answer(QStringLiteral("dialog ") + native(QStringLiteral("Work/Drawings/dev.txt")));
    answer(QStringLiteral("click Feuille3.Commande1"));
    drawings::run_bellowscalc();
    expectScriptClean();
    const QStringList lines = filelines(QStringLiteral("Work/Drawings/dev.txt"));
    ASSERT_GT(lines.size(), 13);
    // The first 13 lines are the file's heading and hold no fractions; bracketed lines further
    // down are skipped as well.
    for (const QString &line : lines.mid(13)) {
        if (line.startsWith(u'['))
            continue;
        for (const QString &fraction : line.section(u'\t', 0, 0).split(u'-')) {
            SCOPED_TRACE(line.toStdString());
            const double value = QString(fraction).replace(u',', u'.').toDouble();
            EXPECT_GE(value, 0);
            EXPECT_LE(value, 1);
        }
    }
    // Two lines for each of the 36 ribs fill indexes 13 to 84, so index 85 is the closing one: 306
    // / 306 = 1.
    EXPECT_EQ(lines[13 + 2 * 36], QStringLiteral("1.00000"));
}

// 6.5 to 6 rules out rounding halves up, and 7.5 to 8 rules out cutting off the fraction. Option 6
// sets two things apart: any of the nonzero values tried gives the word "shaped", but only 1 sets
// shapedflag, so neither can be worked out from the other.
TEST_F(BellowsTest, FoldsRoundHalvesToEvenAndTheShapeFollowsOptionSix)
{
    const struct {
        const char *name;
        float folds;
        std::int16_t option6;
        std::int16_t nfolds;
        std::int16_t shapedflag;
        const char *shapeword;
    } rows[] = {
        {"6.5", 6.5f, 0, 6, 0, "cut-off"},
        {"7.5", 7.5f, 1, 8, 1, "shaped"},
        {"option 2", 3, 2, 3, 0, "shaped"},
    };
    // dwg.bel is not reset between rows, so the last row's 0, coming after a 1, shows that each
    // run writes shapedflag afresh.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        DialogEntry entry;
        entry.values[6] = row.folds;
        entry.options[6] = row.option6;
        usedialog(entry);
        answer(QStringLiteral("click Feuille3.Commande1"));
        drawings::run_bellowscalc();
        EXPECT_EQ(dwg.bel.nfolds, row.nfolds);
        EXPECT_EQ(dwg.bel.shapedflag, row.shapedflag);
        EXPECT_EQ(dwg.bel.shapeword, QLatin1String(row.shapeword));
        expectScriptClean();
    }
}

TEST_F(BellowsTest, TheValuesOutliveTheRun)
{
    DialogEntry entry;
    entry.name = QStringLiteral("k45");
    entry.options[6] = 1;
    usedialog(entry);
    answer(QStringLiteral("click Feuille3.Commande1"));
    drawings::run_bellowscalc();
    // The links are dropped before the values are read, so what follows must stand in dwg.bel
    // itself and cannot depend on the dialog still being connected.
    drawings::bellowslinks = {};
    EXPECT_EQ(dwg.bel.cameraname, QLatin1String("k45"));
    EXPECT_EQ(dwg.bel.shapedflag, 1);
    EXPECT_EQ(dwg.bel.ribsteptop[2], 20.0f);
    EXPECT_EQ(dwg.bel.drawingdir, QLatin1String("c:\\Work\\Drawings"));
}

} // namespace
