// The helpers of a drawing pass: the paper output, the printer line widths,
// the long-operation notice, the report of an impossible plot, the row scale,
// the x axis and bands of the prog1 drivers and the border strips as the
// calls they make on a plot window and on the preview picture.
#include "dataset/state.h"
#include "plot/frame/state.h"
#include "framefixture.h"

#include <QLabel>

using namespace plot::frame;
using frametest::Frame;
using frametest::Grey;
using frametest::lines;
using frametest::only;
using frametest::Pink;

namespace {

// Drives the helpers of a drawing pass and checks the state they leave and the drawing calls they
// make. Tests of pure state set fields of pf, call one helper and read the result back. Drawing
// tests compare recorded call strings instead: windowCalls for the plot window, paperCalls for the
// preview picture. Those lists keep growing, so they are emptied before each case, and slanted
// ribbon strokes are counted by the colour that ends their call. Dialog answers are queued before
// the call that opens the dialog.
constexpr const char *Yellow = ",65535";     // the window ribbons of a black axis

// The strokes of a call list in one colour.
int ribbons(const std::vector<QString> &calls, const char *colour)
{
    // The comma in front of the colour keeps ",65535" from matching a longer number with the same
    // ending. Filled bands end in ",BF" and are therefore not counted.
    return int(only(calls, [&](const QString &call) { return call.endsWith(QLatin1String(colour)); }).size());
}

TEST_F(Frame, PaperOutputOfEveryPrintAndPreviewPair)
{
    // The result is a sum: 1 for print "o", 2 for preview "o", so both together give 3. Case
    // matters, as a preview of "O" adds nothing, and print "O" adds its 1 only together with
    // preview "of".
    const struct {
        const char *print, *preview;
        int paperout;
    } rows[] = {
        {"", "", 0},   {"", "o", 2},   {"", "of", 0},
        {"o", "", 1},  {"o", "o", 3},  {"o", "of", 1},
        {"O", "", 0},  {"O", "o", 2},  {"O", "of", 1},
        {"n", "o", 2}, {"o", "O", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "'" << row.print << "' '" << row.preview << "'");
        pf.printopt = QString::fromLatin1(row.print);
        pf.previewflag = QString::fromLatin1(row.preview);
        // 9 is a value no row expects, so it shows whether the call wrote to the field at all.
        surfaces::drz.paperout = 9;
        EXPECT_EQ(setpaperout(0), row.paperout);
        EXPECT_EQ(surfaces::drz.paperout, row.paperout);
        surfaces::drz.paperout = 9;
        EXPECT_EQ(setpaperout(-1), 0);
        EXPECT_EQ(surfaces::drz.paperout, 9) << "-1 leaves the paper output alone";
    }
}

TEST_F(Frame, PrinterWidthsOutsideTheRangeBecomeOne)
{
    // Each width is judged on its own: whole numbers from 1 to 5 stay and anything else becomes 1.
    // So 2.5 is replaced although it lies inside the range, while a good partner value is kept, as
    // in {6, 3} giving {1, 3}.
    const struct {
        float axis;
        std::int16_t curve;
        float toaxis;
        std::int16_t tocurve;
    } rows[] = {{2.5f, 6, 1, 1}, {3, 0, 3, 1}, {0, 5, 1, 5}, {5, 1, 5, 1}, {6, 3, 1, 3}, {5.5f, 2, 1, 2},
                  // A negative density typed in the options dialog.
                  {-3, -3, 1, 1}, {2, -1, 2, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.axis << " " << row.curve);
        pf.prnaxiswidth = row.axis;
        pf.prncurvewidth = row.curve;
        checkwidth();
        EXPECT_FLOAT_EQ(pf.prnaxiswidth, row.toaxis);
        EXPECT_EQ(pf.prncurvewidth, row.tocurve);
    }
}

TEST_F(Frame, BusyNoticeAboveTwoThousandPointsInTheNoticesLanguage)
{
    // The limit is exclusive: 2000 points open nothing, 2001 do. Letter "A" gives English, the
    // other two letters here French. The curve line needs both a curve number and more than one
    // curve, so curve 2 of a set with one curve adds no line.
    const struct {
        const char *lang;
        std::int32_t count, curve;
        std::int16_t curves;
        const char *text;  // "" no notice
    } rows[] = {
        {"A", 2000, 0, 1, ""},
        {"A", 2001, 0, 1, "Please wait: plotting in progress"},
        {"F", 2001, 0, 1, "Patientez : tracé en cours"},
        {"U", 2001, 0, 1, "Patientez : tracé en cours"},
        {"A", 5000, 2, 3, "Please wait: plotting in progress\ncurve 2 of 3"},
        {"A", 5000, 2, 1, "Please wait: plotting in progress"},
        {"F", 5000, 1, 4, "Patientez : tracé en cours\ncourbe 1 sur 4"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.lang << " " << row.count << " curve " << row.curve);
        shell::shell.langletter = QString::fromLatin1(row.lang);
        dataset::ds.ncurves = row.curves;
        // Clears the handle of the previous row, so the checks below see what this call stored.
        pf.busynotice = 0;
        busyopen(row.count, row.curve);
        auto *notice = qobject_cast<QLabel *>(companion::busynoticewindow());
        if (*row.text == 0) {
            EXPECT_EQ(notice, nullptr);
            EXPECT_EQ(pf.busynotice, 0);
            // Nothing was opened, so there is no notice to read or close.
            continue;
        }
        ASSERT_NE(notice, nullptr);
        // The expected texts hold an accented letter and are UTF-8 in the source, so they must be
        // decoded as such.
        EXPECT_EQ(notice->text(), QString::fromUtf8(row.text));
        EXPECT_NE(pf.busynotice, 0);
        // busyclose applies the same limit as busyopen, so it must be given the count the notice
        // was opened with; a smaller one leaves the notice standing.
        busyclose(2000);
        EXPECT_NE(companion::busynoticewindow(), nullptr) << "2000 points never opened one";
        busyclose(row.count);
        EXPECT_EQ(companion::busynoticewindow(), nullptr);
    }
}

TEST_F(Frame, FailPlotClosesTheOpenSelectionWindowAndCancels)
{
    // failplot closes the window through this stored handle and the "o" flag, so both are set as
    // an open selection would leave them.
    pf.selhandle = companion::showsel(0, 70, 1024, 1, pf.selstate);
    pf.selopen = QStringLiteral("o");
    ASSERT_NE(companion::selectionwindow(), nullptr);
    ASSERT_NE(pf.selhandle, 0);
    // Starts from 4 to show that failplot adds one to the counter, giving 5, and does not set it
    // to a fixed value.
    messages::ops.opcount = 4;
    answer("ok");
    failplot();
    EXPECT_EQ(companion::selectionwindow(), nullptr);
    EXPECT_EQ(pf.selhandle, 0);
    EXPECT_EQ(pf.selopen, QStringLiteral("n"));
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
    EXPECT_EQ(messages::ops.opcount, 5);
}

TEST_F(Frame, FailPlotLeavesAClosedSelectionWindowAlone)
{
    std::int16_t work = 0;
    // The window is really on screen, but its handle is not kept and the flag says closed, so
    // failplot must go by the flag.
    companion::showsel(0, 70, 1024, 1, work);
    pf.selopen = QStringLiteral("n");
    answer("ok");
    failplot();
    EXPECT_NE(companion::selectionwindow(), nullptr) << "not ours to close";
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
}

TEST_F(Frame, RowScaleOfNamedAndNumericAxes)
{
    // Names on the y axis shrink the rows to (400 - 40 + 2 - 6) / 400 = 0.89, and a missing axis
    // letter counts as "Y". The offset is 1 only where the factor stays 1 and the plot is no
    // model; the label shift depends on the model flag alone.
    const struct {
        const char *name;
        const char *nonnum, *axis, *model;
        float factor;
        std::int16_t offset, shift;
    } rows[] = {
        {"names on y", "O", "Y", "", (400 - 40 + 2 - 6) / 400.0f, 0, 1},
        {"names on y, no axis letter", "O", "", "", (400 - 40 + 2 - 6) / 400.0f, 0, 1},
        {"names on x", "O", "X", "", 1, 1, 1},
        {"numbers", "", "Y", "", 1, 1, 1},
        {"a model picture", "", "", "O", 1, 0, 0},
        {"names on y of a model picture", "O", "Y", "O", (400 - 40 + 2 - 6) / 400.0f, 0, 0},
    };
    pf.plotheight = 400;
    pf.plottop = 40;
    pf.margeyo = 6;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.nonnum = QString::fromLatin1(row.nonnum);
        pf.nonnumaxis = QString::fromLatin1(row.axis);
        dataset::ds.modelplot = QString::fromLatin1(row.model);
        setrowscale();
        EXPECT_FLOAT_EQ(pf.yrowfactor, row.factor);
        EXPECT_EQ(pf.yrowoffset, row.offset);
        EXPECT_EQ(pf.ylabelrowshift, row.shift);
    }
    // A margin of 1 is raised to 2, so the factor becomes 360 / 400 = 0.9 instead of 361 / 400.
    pf.margeyo = 1;
    pf.nonnum = QStringLiteral("O");
    pf.nonnumaxis = QStringLiteral("Y");
    setrowscale();
    EXPECT_FLOAT_EQ(pf.yrowfactor, (400 - 40 + 2 - 2) / 400.0f) << "at least 2 units are kept";
}

// prefix1 on plot window 3 and on the preview picture, on the small plot
// area with 5 rows and 10 grid columns.
class Prefix1 : public frametest::SmallPlot {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so the values below are the ones that remain.
        SmallPlot::SetUp();
        pf.plotrows = 5;
        pf.sizefactor = 1;
        pf.gridcols = 10;
    }
};

TEST_F(Prefix1, WindowLinesAndBandsOfEveryCase)
{
    const QString grey = QString::fromLatin1(Grey);
    // Builds the call string of a filled grey box from its corners, since the bands differ in
    // nothing else.
    auto band = [&](const char *corners) { return QStringLiteral("Line %1,%2,BF").arg(QLatin1String(corners), grey); };
    // The calls are listed in drawing order, bands before lines. A flat axis line is red (255), a
    // 3-D one black (0) with a ribbon; on the right side the 3-D line stops at x = 80 instead of
    // 150. Ribbon strokes are not listed but counted, through ribbonlines.
    const struct {
        const char *name;
        char letter;
        bool right, threed;
        std::vector<QString> calls;
        int ribbonlines;
    } rows[] = {
        {"a right", 'a', true, false,
         {band("0,120,150,150"), band("0,20,150,0"), "Line 1,120,150,120,255"}, 0},
        {"a right 3-D", 'a', true, true,
         {band("0,120,150,150"), band("0,20,150,0"), "Line 1,120,80,120,0", "Line 1,20,80,20,0"}, 2},
        {"a left", 'a', false, false, {"Line 1,120,150,120,255"}, 0},
        {"a left 3-D", 'a', false, true, {"Line 1,120,150,120,0"}, 1},
        {"c right", 'c', true, false,
         {band("0,100,200,150"), band("0,20,150,0"), "Line 1,120,150,120,255"}, 0},
        {"c right 3-D", 'c', true, true,
         {band("0,100,200,150"), band("0,20,150,0"), "Line 1,120,80,120,0"}, 1},
        {"c left", 'c', false, false, {"Line 1,120,150,120,255"}, 0},
        {"c left 3-D", 'c', false, true, {"Line 1,120,150,120,0"}, 1},
        {"b right", 'b', true, false,
         {band("0,120,200,0"), band("0,110,200,150"), "Line 1,120,150,120,255"}, 0},
        {"b right 3-D", 'b', true, true,
         {band("1,120,201,0"), band("0,110,200,150"), "Line 1,120,80,120,0", "Line 1,110,80,110,0"}, 2},
        {"b left: shifted by the free columns", 'b', false, false, {"Line 25,120,174,120,255"}, 0},
        {"b left 3-D", 'b', false, true, {"Line 25,120,174,120,0"}, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        bounds(row.letter, row.right);
        options::plotopts.threedplot = row.threed ? QStringLiteral("O") : QStringLiteral("N");
        windowCalls.clear();
        int window = 3;
        prefix1(window, 1, 0);
        // frame() leaves out the ribbon strokes, which is why they are checked separately below.
        EXPECT_EQ(frame(windowCalls), row.calls);
        // Each ribbon: two slanted edges and seven strokes between them.
        EXPECT_EQ(ribbons(windowCalls, Yellow), 9 * row.ribbonlines);
    }
}

TEST_F(Prefix1, ModelPicturesAndRepaintsGetNoGreyBands)
{
    const QString pink = QString::fromLatin1(Pink);
    // In a model the grey bands give way to one pink box for letters a and b and to nothing for c.
    // A repaint draws just the axis line.
    const struct {
        const char *name;
        char letter;
        const char *model, *repainting;
        std::vector<QString> calls;
    } rows[] = {
        {"a model", 'a', "O", "", {QStringLiteral("Line 0,120,150,150,%1,BF").arg(pink), "Line 1,120,150,120,255"}},
        {"b model", 'b', "O", "", {QStringLiteral("Line 0,120,200,0,%1,BF").arg(pink), "Line 1,120,150,120,255"}},
        {"c model", 'c', "O", "", {"Line 1,120,150,120,255"}},
        {"a repainting", 'a', "", "o", {"Line 1,120,150,120,255"}},
        {"b repainting", 'b', "", "o", {"Line 1,120,150,120,255"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Uses the right side because that is where the table of the test before has grey bands,
        // so their absence here means something.
        bounds(row.letter, true);
        dataset::ds.modelplot = QString::fromLatin1(row.model);
        pf.repainting = QString::fromLatin1(row.repainting);
        windowCalls.clear();
        int window = 3;
        prefix1(window, 1, 0);
        EXPECT_EQ(frame(windowCalls), row.calls);
    }
}

TEST_F(Prefix1, PaperLinesOfEveryCaseAndNothingOnAReprintsWindow)
{
    // On paper a flat axis line is black, not red, and a 3-D line ends 10 units earlier, at 140
    // instead of 150. The 3-D axis line appears twice, since it is repeated on top of its ribbon.
    const struct {
        const char *name;
        char letter;
        bool right, threed;
        std::vector<QString> calls;
    } rows[] = {
        {"a right", 'a', true, false, lines({"Line 1,120,150,120,0"})},
        {"a right 3-D", 'a', true, true, lines({"Line 1,20,150,20,0", "Line 1,120,140,120,0", "Line 1,120,140,120,0"})},
        {"a left", 'a', false, false, lines({"Line 1,120,150,120,0"})},
        {"a left 3-D", 'a', false, true, lines({"Line 1,120,140,120,0", "Line 1,120,140,120,0"})},
        {"c right", 'c', true, false, lines({"Line 1,120,150,120,0"})},
        {"c right 3-D", 'c', true, true, lines({"Line 1,120,140,120,0", "Line 1,120,140,120,0"})},
        {"c left 3-D", 'c', false, true, lines({"Line 1,120,140,120,0", "Line 1,120,140,120,0"})},
        {"b right", 'b', true, false, lines({"Line 1,120,150,120,0"})},
        {"b right 3-D", 'b', true, true, lines({"Line 1,120,140,120,0", "Line 1,120,140,120,0", "Line 1,110,140,110,0"})},
        {"b left", 'b', false, false, lines({"Line 25,120,174,120,0"})},
        {"b left 3-D", 'b', false, true, lines({"Line 25,120,164,120,0", "Line 25,120,164,120,0"})},
    };
    // Turns on the preview picture; without it the paper list stays empty, as the end of this test
    // shows.
    pf.previewflag = QStringLiteral("o");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        bounds(row.letter, row.right);
        options::plotopts.threedplot = row.threed ? QStringLiteral("O") : QStringLiteral("N");
        windowCalls.clear();
        paperCalls.clear();
        int window = 3;
        prefix1(window, 0, 0);
        EXPECT_TRUE(windowCalls.empty()) << "window flag 0: paper only";
        EXPECT_EQ(frame(paperCalls), row.calls);
        const int strokes = ribbons(paperCalls, ",15724527");
        // The axis line is drawn again over its ribbon.
        EXPECT_EQ(strokes, row.threed ? 9 * (int(row.calls.size()) - 1) : 0);
    }
    pf.previewflag.clear();
    paperCalls.clear();
    // The window flag is 1 this time, so the pass does draw, but no stroke may reach the paper.
    int window = 3;
    prefix1(window, 1, 0);
    EXPECT_TRUE(paperCalls.empty()) << "no paper output, no paper line";
}

TEST_F(Frame, BorderStripsLeaveTheLeftEdgeToTheLabelsOfProg1)
{
    shell::shell.scrwidthf = 200;
    shell::shell.scrwidth = 200;
    shell::shell.scrheightf = 150;
    recordWindow(2);
    // On a 200 by 150 screen the strips are 2 units wide on the left and 2 high at the bottom, and
    // the right one starts at 198 and runs past the edge to 208. The prog1 modules get the same
    // calls without the left strip.
    const struct {
        const char *module;
        std::vector<QString> calls;
    } rows[] = {
        {"prog2a", lines({"Line 0,0,2,150,16761024,BF", "Line 198,0,208,150,16761024,BF",
                          "Line 0,150,200,148,16761024,BF"})},
        {"prog4d", lines({"Line 0,0,2,150,16761024,BF", "Line 198,0,208,150,16761024,BF",
                          "Line 0,150,200,148,16761024,BF"})},
        {"prog1b", lines({"Line 198,0,208,150,16761024,BF", "Line 0,150,200,148,16761024,BF"})},
        {"prog1c", lines({"Line 198,0,208,150,16761024,BF", "Line 0,150,200,148,16761024,BF"})},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.module);
        pf.curmodule = QString::fromLatin1(row.module);
        windowCalls.clear();
        int window = 2;
        drawborders(window);
        EXPECT_EQ(windowCalls, row.calls);
    }
}

TEST_F(Frame, PaperXOfTheYLabelsByPlotMode)
{
    pf.previewflag = QStringLiteral("o");
    // Turns the preview flag into the paper output, here 2, so it has to follow the line above.
    setpaperout(0);
    pf.paperleft = 30;
    pf.colratio = 0.1f;
    // With the paper's left edge at 30, the prog2 row lands at 35 and the prog3 row at 32, while
    // both prog1 rows give 8. For prog4 and an empty module name the position is not touched.
    const struct {
        const char *module;
        float x;
    } rows[] = {{"prog1a", 8}, {"prog1c", 8}, {"prog2b", 35}, {"prog3c", 32}, {"prog4d", 77}, {"", 77}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.module);
        // Puts the position at 77 again for each row, so a row that expects 77 proves that nothing
        // moved it.
        surfaces::prz_currentx(77, 0, 0);
        pf.curmodule = QString::fromLatin1(row.module);
        ylabelxprn();
        EXPECT_FLOAT_EQ(surfaces::prz_getcurrentx(2), row.x);
    }
}

TEST_F(Frame, FirstPaperRibbonAsksItsColourOnce)
{
    pf.previewflag = QStringLiteral("o");
    recordPaper();
    // "3" and "1" each select a colour. "5" and an empty answer bring up a notice and the fallback
    // colour 16777215.
    const struct {
        const char *answer;
        const char *colour;
        bool notice;
    } rows[] = {{"3", ",11782754", false}, {"5", ",16777215", true}, {"", ",16777215", true}, {"1", ",15724527", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer);
        // With the count at 0 the next ribbon is taken as the first one and asks for its colour.
        pf.paperaxis3dcount = 0;
        paperCalls.clear();
        ui::Script::instance().queue(QStringLiteral("type feuille13.Text2 %1").arg(QLatin1String(row.answer)));
        ui::Script::instance().queue(QStringLiteral("click feuille13.commande1"));
        if (row.notice)
            answer("ok");
        line3pe(1, 50, 100, 50, 0.785375f, 10, 0, 0);
        EXPECT_EQ(ribbons(paperCalls, row.colour), 9);
        // An idle script shows that each queued step was used: a notice that failed to appear
        // would leave its "ok" behind.
        EXPECT_TRUE(ui::Script::instance().idle());
    }
    paperCalls.clear();
    // The count is not reset and nothing is queued, so this ribbon must reuse the colour of the
    // last row, answer "1". Changing the order of the rows changes the colour expected here.
    line3pe(1, 50, 100, 50, 0.785375f, 10, 0, 0);
    EXPECT_EQ(ribbons(paperCalls, ",15724527"), 9) << "asked once per run";
}

} // namespace
