// Point identification, the window kind and the date parts.
#include "tests/plot/curves/curvesfixture.h"

#include "dataset/state.h"
#include "options/plotoptions.h"
#include "shell/state.h"

namespace curvestest {
namespace {

using plot::frame::pf;

// Each test fills the state that pointat() reads through curves(), then changes single bounds,
// weights or the language letter. Such changes have to come after the call, because curves() sets
// the bounds to 0..10 and the weights to 1 again.
class Identify : public Curves {
protected:
    // Curves at x = 1..n, read back by name from member 2.
    void curves(const std::vector<Curve> &set, const std::vector<QString> &names)
    {
        ASSERT_TRUE(load(set));
        const QString member = dir.filePath(QStringLiteral("set.B2"));
        QFile file(member);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString &name : names) {
            // One encoded record per name, in curve order: the first name belongs to curve 1, the
            // second to curve 2. The list therefore needs as many names as the set has curves.
            dataset::curverec rec;
            rec.name = name;
            file.write(dataset::encode(rec));
        }
        // Closed before the path is handed over, so that the buffered records are on disk when the
        // names are read.
        file.close();
        dataset::ds.setfile2 = member;
        // With a weight of 1 the ordinates are compared as loaded.
        for (int c = 1; c <= dataset::ds.ncurves; ++c)
            cv.ycoef[c] = 1;
        cv.usecurvefactor = -1;
        // The plot from 0 to 10 both ways on a screen 1000 wide: the
        // tolerance is 10 / 100 = 0.1.
        shell::shell.scrwidth = 1000;
        pf.plotx1 = 0;
        pf.plotx2 = 10;
        pf.ploty1 = 0;
        pf.ploty2 = 10;
        cv.curgraph = 0;
    }
};

TEST_F(Identify, TheCurveOfThePointUnderThePosition)
{
    // The position (2.05, 6.05) is 0.05 from (2, 6) both ways, within 0.1. Around (1.02, 5.02)
    // both curves qualify, with offsets in y of 0.02 and 0.03, and curve 1 is the answer. Names
    // come back exactly 12 characters long, so the first one is cut after "curve ".
    curves({{{1, 5}, {2, 6}}, {{1, 5.05}, {3, 3}}}, {QStringLiteral("first curve name"), QStringLiteral("short")});
    EXPECT_EQ(plot::curves::pointat(2.05f, 6.05f), QStringLiteral("first curve "));
    EXPECT_EQ(plot::curves::pointat(1.02f, 5.02f), QStringLiteral("first curve ")) << "the lower curve wins";
    EXPECT_EQ(plot::curves::pointat(3, 3), QStringLiteral("short       ")) << "padded to 12";
}

TEST_F(Identify, TheFirstPointNearInXDecidesForItsCurve)
{
    // Both points lie within 0.1 of x = 1.02. The first has y = 5, which is 3 away from 8, and
    // that rules the curve out although its second point has exactly y = 8.
    curves({{{1, 5}, {1.05, 8}}}, {QStringLiteral("only")});
    shell::shell.langletter = QStringLiteral("A");
    EXPECT_EQ(plot::curves::pointat(1.02f, 8), QStringLiteral("not identified"));
}

TEST_F(Identify, NotIdentifiedInTheLanguageOfTheLetter)
{
    // The only point is 6 away in x from the position (7, 7), so the search fails for each letter
    // and just the wording differs.
    curves({{{1, 5}}}, {QStringLiteral("c")});
    const struct {
        const char *letter;
        const char *text;
    } rows[] = {{"A", "not identified"}, {"a", "not identified"}, {"U", "non identifié"}, {"F", "non identifié"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.letter);
        shell::shell.langletter = QLatin1String(row.letter);
        // The expected text holds an accented letter and is read as UTF-8; the letters above are
        // plain ASCII.
        EXPECT_EQ(plot::curves::pointat(7, 7), QString::fromUtf8(row.text));
    }
}

TEST_F(Identify, ARangeSpanningZeroHasAToleranceOfItsExtent)
{
    curves({{{-4.9, 0.5}}}, {QStringLiteral("spanning")});
    // The extent is 5 - (-5) = 10, so the tolerance is again 0.1. The first position is 0.05 off
    // both ways and is found; the second is 0.2 off in x and is not.
    pf.plotx1 = -5;
    pf.plotx2 = 5;
    pf.ploty1 = -5;
    pf.ploty2 = 5;
    EXPECT_EQ(plot::curves::pointat(-4.85f, 0.45f), QStringLiteral("spanning    "));
    shell::shell.langletter = QStringLiteral("A");
    EXPECT_EQ(plot::curves::pointat(-4.7f, 0.5f), QStringLiteral("not identified"));
}

TEST_F(Identify, WeightedOrdinatesAreCompared)
{
    curves({{{1, 2}, {2, 2}}}, {QStringLiteral("weighted")});
    // The ordinate 2 times 3 gives 6, the y asked for. Unweighted, the point would be 4 away and
    // not found.
    cv.ycoef[1] = 3;
    EXPECT_EQ(plot::curves::pointat(2, 6), QStringLiteral("weighted    "));
}

// Element 1 of a window's entry holds the kind and element 2 its detail: the fill style as text
// for a surface, the engine name for a model plot. The options persist between the calls, so each
// is set back to "N" before the next kind is tried.
TEST_F(Curves, TheWindowKindOfSurfacePolarAndModelPlots)
{
    options::plotopts.surfaceopt = QStringLiteral("O");
    options::plotopts.fillstyle = 4;
    plot::curves::setwinkind(3);
    EXPECT_EQ(cv.winkind[3][1], QStringLiteral("surface"));
    EXPECT_EQ(cv.winkind[3][2], QStringLiteral("4"));
    options::plotopts.surfaceopt = QStringLiteral("N");
    options::plotopts.polarplot = QStringLiteral("O");
    plot::curves::setwinkind(4);
    EXPECT_EQ(cv.winkind[4][1], QStringLiteral("polar"));
    options::plotopts.polarplot = QStringLiteral("N");
    dataset::ds.modelplot = QStringLiteral("O");
    plot::frame::pf.su.fracengine = QStringLiteral("vb");
    plot::curves::setwinkind(3);
    EXPECT_EQ(cv.winkind[3][1], QStringLiteral("backpic"));
    EXPECT_EQ(cv.winkind[3][2], QStringLiteral("vb"));
    plot::frame::pf.su.fracengine.clear();
    // Polar is off and the engine name is empty by now, so window 4 keeps the kind it got from the
    // earlier call.
    plot::curves::setwinkind(4);
    EXPECT_EQ(cv.winkind[4][1], QStringLiteral("polar")) << "kept as it was";
}

TEST_F(Curves, DateParts)
{
    plot::curves::cdatrec part;
    EXPECT_EQ(plot::curves::fmtcdat(part, QStringLiteral("0")), QStringLiteral("???"));
    plot::curves::letcdat(1, 1999, QString(), part);
    EXPECT_EQ(plot::curves::fmtcdat(part, QStringLiteral("0000")), QStringLiteral("1999"));
    // Selector 1 sets the year, 2 the month as text and 3 the day. The month is padded to three
    // characters, so "ja" becomes "ja ".
    plot::curves::letcdat(2, 0, QStringLiteral("ja"), part);
    EXPECT_EQ(part.month, QStringLiteral("ja "));
    EXPECT_EQ(part.kind, QStringLiteral("m"));
    plot::curves::letcdat(3, 7, QString(), part);
    EXPECT_EQ(plot::curves::fmtcdat(part, QStringLiteral("00")), QStringLiteral("07"));
    // Queued before the call, since selector 4 raises a message that waits for an answer. The part
    // then still holds the day 7 set before, not the 5 passed in.
    answer("ok");  // "letcdat : valeur inconnue"
    plot::curves::letcdat(4, 5, QStringLiteral("x"), part);
    EXPECT_EQ(part.kind, QStringLiteral("d"));
    EXPECT_EQ(part.day, 7);
}

TEST(MaxSingle, TheLargerOrTheFirst)
{
    EXPECT_EQ(plot::curves::maxsingle(1, 2), 2);
    EXPECT_EQ(plot::curves::maxsingle(3, 2), 3);
    // Zero and minus zero compare equal, so only the sign bit shows that a tie returns the first
    // argument.
    EXPECT_TRUE(std::signbit(plot::curves::maxsingle(-0.0f, 0.0f)));
}

} // namespace
} // namespace curvestest

namespace curvestest {
namespace {

TEST_F(Identify, TheFoundCurvesPaletteEntryColoursThePicture)
{
    curves({{{1, 5}}, {{2, 6}}}, {QStringLiteral("one"), QStringLiteral("two")});
    // Starts at -1, which is no palette index, so a hook that is not called would show up in the
    // check below.
    int asked = -1;
    plot::curves::links.palette = [&asked](int index) {
        asked = index;
        // The colour itself is not checked; the test looks at the index asked for and the one
        // stored for the curve.
        return std::int32_t(0x00FF00);
    };
    cv.curvepal.redim(0, 2);
    EXPECT_EQ(plot::curves::pointat(2, 6), QStringLiteral("two         "));
    EXPECT_EQ(asked, 2) << "curve 2 without the colour option takes entry 2";
    EXPECT_EQ(cv.curvepal[2], 2);
}

} // namespace
} // namespace curvestest
