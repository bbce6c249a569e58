// The window side: surface checks and bindings, lines with their tracked
// positions, the text console, forms by number and the fill-style map.
#include "fixture.h"

#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "surfaces/internal.h"
#include "surfaces/registry.h"

#include <random>
#include <vector>

using namespace surfaces;
using surfacetest::Surfaces;

namespace {

// Colours hold red in the lowest byte and blue in the third, hence 0x0000FF for red.
constexpr long red = 0x0000FF;
constexpr long white = 0xFFFFFF;

long pixel(ui::PictureBox &picture, int x, int y)
{
    return gdi::fromPixel(picture.image().pixel(x, y));
}

} // namespace

TEST_F(Surfaces, LineCasesDrawAndMoveTheTrackedPosition)
{
    struct Row {
        const char *name;
        float x1, y1, x2, y2;
        // 1 makes the point relative: the first to the current position, the second to the first
        // point.
        int step1, step2;
        const char *style;
        QPoint on;    // a pixel the line covers (-1: nothing drawn)
        QPoint off;   // a pixel it leaves white
        float posx, posy;
    };
    // Every row starts at (10, 10). With both points relative, (5, 5) leads to (15, 15) and (10,
    // 0) on to (25, 15), which is also the position left behind. A bad style still moves the
    // position, whereas a bad step flag leaves it at (10, 10).
    const Row rows[] = {
        {"absolute line", 20, 20, 60, 20, 0, 0, "", {40, 20}, {40, 30}, 60, 20},
        {"absolute box", 20, 20, 60, 50, 0, 0, "B", {20, 35}, {40, 35}, 60, 50},
        {"absolute filled box", 20, 20, 60, 50, 0, 0, "BF", {40, 35}, {70, 35}, 60, 50},
        {"step from the current point, x1 y1 unused", 999, 999, 30, 0, 1, 0, "", {25, 10}, {25, 20}, 40, 10},
        {"step size of a filled box", 20, 20, 10, 10, 0, 1, "BF", {25, 25}, {35, 35}, 30, 30},
        {"both points relative", 5, 5, 10, 0, 1, 1, "", {20, 15}, {20, 25}, 25, 15},
        {"unknown style draws nothing but moves", 20, 20, 60, 20, 0, 0, "X", {-1, -1}, {40, 20}, 60, 20},
        {"unknown step flags do nothing", 20, 20, 60, 20, 2, 0, "", {-1, -1}, {40, 20}, 10, 10},
    };
    drz_scalemode(11, 0, gdi::vbPixels);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing and repositioning for each row keeps one row's pixels and end point out of the
        // next.
        drz_cls(11, 0);
        drz_currentx(11, 0, 10, 0, 0);
        drz_currenty(11, 0, 10, 0, 0);
        drz_line(11, 0, row.x1, row.y1, row.x2, row.y2, row.step1, row.step2, red, QString::fromLatin1(row.style));
        if (row.on.x() >= 0) {
            EXPECT_EQ(pixel(main.Image1, row.on.x(), row.on.y()), red);
        }
        EXPECT_EQ(pixel(main.Image1, row.off.x(), row.off.y()), white);
        EXPECT_FLOAT_EQ(drz_posx(11, 0), row.posx);
        EXPECT_FLOAT_EQ(drz_posy(11, 0), row.posy);
    }
}

// A run of segments and a set of points drawn in one call each give the
// pixels of drz_line and drz_pset of each, on the pixel scale, on a fixed
// unit and on a user scale whose origin lies off the corner.
TEST_F(Surfaces, BatchedRunsGiveThePixelsOfOneCallEachOnEveryScale)
{
    struct Row {
        const char *name;
        int mode;
        double left, top, width, height;
    };
    // The user scale runs from 300.25 at the top to 300.25 - 310 = -9.75 at the bottom, and about
    // 2.05 units make one pixel across, so neither the origin nor the unit falls on whole pixels.
    const Row rows[] = {
        {"pixels", gdi::vbPixels, 0, 0, 0, 0},
        {"twips", gdi::vbTwips, 0, 0, 0, 0},
        {"user scale, origin off the corner, y upwards", gdi::vbUser, -20.5, 300.25, 410, -310},
    };
    // The fixed seed repeats the same points in every run. Heights from -5 to 205 overshoot the
    // 150 pixel high picture, so clipping at both edges is compared as well.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> across(-5, 205);
    std::vector<QPointF> pixels;
    // x grows by 1/15 pixel per point. The first 1500 points, joined as a run, fill the left half
    // up to x = 100, and the other 1500, set singly, fill the right half.
    for (int k = 0; k < 3000; ++k)
        pixels.push_back({k * 200.0 / 3000, across(random)});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.mode == gdi::vbUser) {
            main.Image1.Scale(row.left, row.top, row.left + row.width, row.top + row.height);
        } else {
            drz_scalemode(11, 0, row.mode);
        }
        std::vector<QPointF> points;
        // In singles, as the curve pass hands them over.
        for (const QPointF &p : pixels) {
            // The pixel positions are turned into the row's own scale, so each row draws at about
            // the same places. Both passes then start from identical rounded values, and a
            // difference can only come from the drawing.
            const QPointF at = main.Image1.fromPixels(p);
            points.push_back({float(at.x()), float(at.y())});
        }
        drz_cls(11, 0);
        std::vector<RunPoint> run;
        for (std::size_t k = 0; k < 1500; ++k)
            run.push_back({float(points[k].x()), float(points[k].y())});
        drz_polyline(11, 0, run.data(), 1500, red);
        drz_psets(11, 0, points.data() + 1500, 1500, red);
        // A deep copy is needed because the same picture is cleared and drawn again below.
        const QImage batched = main.Image1.image().copy();
        drz_cls(11, 0);
        // Starts at 1 because each segment joins a point to the one before it: 1500 points make
        // 1499 segments.
        for (int k = 1; k < 1500; ++k) {
            const QPointF &a = points[std::size_t(k - 1)], &b = points[std::size_t(k)];
            drz_line(11, 0, float(a.x()), float(a.y()), float(b.x()), float(b.y()), 0, 0, red, QString());
        }
        for (std::size_t k = 1500; k < 3000; ++k)
            drz_pset(11, 0, float(points[k].x()), float(points[k].y()), 1, 1, red);
        const QImage single = main.Image1.image();
        int differ = 0, drawn = 0;
        for (int y = 0; y < single.height(); ++y) {
            for (int x = 0; x < single.width(); ++x) {
                differ += batched.pixel(x, y) != single.pixel(x, y) ? 1 : 0;
                drawn += gdi::fromPixel(single.pixel(x, y)) == red ? 1 : 0;
            }
        }
        EXPECT_EQ(differ, 0);
        // Guards the comparison above, which two blank pictures would also pass.
        EXPECT_GT(drawn, 2000);
    }
}

TEST_F(Surfaces, PaperLineStepsFromAnOffsetFirstPointToAnAbsoluteEnd)
{
    // The same call: the window draws from its current point by (40, 30),
    // the paper from its current point moved by (5, 5) to (40, 30).
    drz_scalemode(11, 0, gdi::vbPixels);
    // With 2 the paper calls draw on the viewer's picture, which is where the pixels are read
    // below.
    drz.paperout = 2;
    prz_scalemode(0, gdi::vbPixels);
    drz_currentx(11, 0, 10, 0, 0);
    drz_currenty(11, 0, 10, 0, 0);
    prz_currentx(10, 0, 0);
    prz_currenty(10, 0, 0);
    prz_forecolor(red);

    drz_line(11, 0, 5, 5, 40, 30, 1, 0, red, QString());
    // Passed by reference as a variable, since the call writes the colour it used back into it.
    long color = -1;
    prz_line(5, 5, 40, 30, 1, 0, color, QString(), QStringLiteral("axis"));

    EXPECT_EQ(color, red) << "colour -1 is the paper's fore colour, handed back";
    // The window ends at (10 + 40, 10 + 30) = (50, 40) and ignores the (5, 5). The paper starts at
    // (15, 15) and ends at (40, 30) itself, so its pixel (10, 10) stays white.
    EXPECT_FLOAT_EQ(drz_posx(11, 0), 50);
    EXPECT_FLOAT_EQ(drz_posy(11, 0), 40);
    EXPECT_EQ(pixel(main.Image1, 10, 10), red);
    EXPECT_EQ(pixel(main.Image1, 50, 40), red);
    EXPECT_FLOAT_EQ(prz_getcurrentx(2), 40);
    EXPECT_FLOAT_EQ(prz_getcurrenty(2), 30);
    EXPECT_EQ(pixel(viewer.Image1, 15, 15), red);
    EXPECT_EQ(pixel(viewer.Image1, 40, 30), red);
    EXPECT_EQ(pixel(viewer.Image1, 10, 10), white);
}

TEST_F(Surfaces, PrintMovesTheTrackedPositionByModeAndOffsetKind)
{
    drz_scalemode(11, 0, gdi::vbPixels);
    // The second index picks the axis: 2 is added to x and 1 to y. Kind 1 thus gives 100 + 7 = 107
    // across and 50 + 3 = 53 down, and kind 2 gives 100 + 11 = 111 across.
    drz.margins[1][2] = 7;
    drz.margins[2][2] = 11;
    drz.margins[1][1] = 3;
    const long hdc = drz_gethdc(11, 0);
    // Measures with the picture's own device context, so the expected widths follow whatever font
    // is installed. The result is in pixels, which matches the scale mode set above.
    auto extent = [hdc](const QString &text) {
        gdi::SIZE size;
        gdi::GetTextExtentPoint32(hdc, text, text.size(), &size);
        return float(size.cx);
    };
    gdi::TEXTMETRIC metrics;
    gdi::GetTextMetrics(hdc, &metrics);
    const float lineHeight = float(metrics.tmAscent + metrics.tmDescent + metrics.tmExternalLeading);
    ASSERT_GT(lineHeight, 0);

    drz_cls(11, 0);
    // Mode 1 stays on the line, and the last argument puts that many spaces before the text: 3
    // here, so the width of the spaces counts too.
    drz_print(11, 0, QStringLiteral("abc"), 1, 3);
    EXPECT_FLOAT_EQ(drz_posx(11, 0), extent(QStringLiteral("   abc")));
    EXPECT_FLOAT_EQ(drz_posy(11, 0), 0);

    const float before = drz_posx(11, 0);
    // Mode 2 also stays on the line but moves on by the width of a trailing tab.
    drz_print(11, 0, QStringLiteral("de"), 2, 0);
    EXPECT_FLOAT_EQ(drz_posx(11, 0), before + extent(QStringLiteral("de\t")));

    // Mode 0 ends the line: x returns to 0 and y goes down by one line height, even for an empty
    // text.
    drz_print(11, 0, QString(), 0, 0);
    EXPECT_FLOAT_EQ(drz_posx(11, 0), 0);
    EXPECT_FLOAT_EQ(drz_posy(11, 0), lineHeight);

    answer("ok");  // message 1162 for mode 5
    drz_print(11, 0, QStringLiteral("never"), 5, 0);
    EXPECT_FLOAT_EQ(drz_posy(11, 0), lineHeight);
    EXPECT_FALSE(main.Image1.printedTexts().join(QString()).contains(QStringLiteral("never")));

    struct Move {
        const char *name;
        int relative, kind;
        bool message;
        float x;
    };
    // A kind that belongs to the paper keeps the value without a margin, but one that belongs to
    // neither side loses it and gives 0. Both raise a message.
    const Move moves[] = {
        {"kind 0", 0, 0, false, 100},
        {"kind 1 adds the y-label offset", 0, 1, false, 107},
        {"kind 2 adds the x-label offset", 0, 2, false, 111},
        {"paper kind 3 is refused, value kept", 0, 3, true, 100},
        {"unknown kind moves to 0", 0, 9, true, 0},
    };
    for (const Move &m : moves) {
        SCOPED_TRACE(m.name);
        if (m.message)
            answer("ok");
        drz_currentx(11, 0, 100, m.relative, m.kind);
        // The tracked position and the picture's own one are checked separately because both must
        // move together.
        EXPECT_FLOAT_EQ(drz_posx(11, 0), m.x);
        EXPECT_FLOAT_EQ(float(main.Image1.CurrentX()), m.x);
    }
    // The absolute move lands on 107 and the relative one adds 100 to give 207. Had kind 1 counted
    // again, it would be 214.
    drz_currentx(11, 0, 100, 0, 1);
    drz_currentx(11, 0, 100, 1, 1);
    EXPECT_FLOAT_EQ(drz_posx(11, 0), 207) << "a relative move adds the value alone";
    drz_currenty(11, 0, 50, 0, 1);
    EXPECT_FLOAT_EQ(drz_posy(11, 0), 53);

    // Centimetres have no text metrics: a print on the line does not move.
    drz_scalemode(11, 0, gdi::vbCentimeters);
    const float x = drz_posx(11, 0);
    drz_print(11, 0, QStringLiteral("abc"), 1, 0);
    EXPECT_FLOAT_EQ(drz_posx(11, 0), x);

    // Plot window 4 keeps its own position.
    drz_currentx(191, 4, 33, 0, 0);
    EXPECT_FLOAT_EQ(drz_posx(191, 4), 33);
    // The stored cell is read directly to show that the position is kept under the window's own
    // index.
    EXPECT_FLOAT_EQ(drz.wintextpos[4][1][1], 33);
    EXPECT_NE(drz_posx(11, 0), 33);
}

TEST_F(Surfaces, BadSurfaceCodeAnsweredNoAbandonsTheOperation)
{
    struct Row {
        const char *name;
        const char *button;
        bool drawnOnPrevious;
        // The picture code left in dispsel after the call: a refused target leaves 31, the last
        // good one, while going on stores 77 although no such picture is registered.
        int rememberedCode;
    };
    const Row rows[] = {
        {"No refuses the target", "no", false, 31},
        {"Cancel refuses it as well", "cancel", false, 31},
        {"Yes goes on with the picture bound before", "yes", true, 77},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Both structs carry over between rows, so without this the operation count and the
        // remembered code would come from the row before.
        messages::ops = {};
        drz.dispsel = {};
        // Binds the prompt picture, which makes it the one that a Yes goes on drawing to.
        drz_scalemode(31, 0, gdi::vbPixels);
        drz_cls(31, 0);
        // Answers are taken in the order queued, so the warning's must come before the question's.
        answer("ok");        // the object-error warning
        answer(row.button);  // message 1160
        drz_line(77, 0, 10, 10, 50, 10, 0, 0, red, QString());
        // The cancel flag is set and the count is 1 in all three rows, even where Yes lets the
        // line be drawn.
        EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("O"));
        EXPECT_EQ(messages::ops.opcount, 1);
        EXPECT_EQ(drz.dispsel.piccode, row.rememberedCode);
        EXPECT_EQ(pixel(prompt.Image1, 30, 10), row.drawnOnPrevious ? red : white);
        EXPECT_TRUE(ui::Script::instance().idle());
    }
}

TEST_F(Surfaces, PlotWindowPicturesBindOncePerWindow)
{
    drz_scalemode(191, 3, gdi::vbPixels);
    drz_scalemode(191, 3, gdi::vbPixels);
    // Stops here if the window is missing, because windows[3] would otherwise insert an empty
    // pointer and the next lines would follow it.
    ASSERT_TRUE(windows.count(3));
    EXPECT_EQ(made[3], 1);
    EXPECT_EQ(windows[3]->loads, 1) << "the first binding loads the new window";
    // Three surfaces take different colours in turn, so window 3 must be bound again for the
    // point. Its fore colour must still be red and no second window made.
    drz_forecolor(191, 3, red);
    drz_forecolor(11, 0, 0x00FF00);
    drz_forecolor(191, 5, 0xFF0000);
    drz_pset(191, 3, 7, 7, 1, 1, red);
    EXPECT_EQ(pixel(windows[3]->Image1, 7, 7), red);
    EXPECT_EQ(windows[3]->Image1.ForeColor(), red);
    EXPECT_EQ(windows[5]->Image1.ForeColor(), 0xFF0000);
    EXPECT_EQ(made[3], 1);

    // A window destroyed since is made again, not drawn through a stale pointer.
    windows.erase(3);
    // The test tells the registry nothing about the erased window; this draw has to find out and
    // ask the maker again, which raises the count to 2.
    drz_pset(191, 3, 7, 7, 1, 1, red);
    ASSERT_TRUE(windows.count(3));
    EXPECT_EQ(made[3], 2);
}

// A form made on first use is made once, and registered again under its
// code after the registry forgot it.
TEST_F(Surfaces, AFormMadeOnceIsRegisteredAgainAfterAClearedRegistry)
{
    struct Made : ui::Form {
        Made() : Form(QStringLiteral("Made")) {}
    };
    Made *holder = nullptr;
    // The null holder is filled in by this call, and the later call finds the same form through
    // it.
    Made &first = surfaces::registeredonce(holder, 120);
    EXPECT_EQ(surfaces::registeredForm(120), &first);
    surfaces::clearRegistry();
    EXPECT_EQ(&surfaces::registeredonce(holder, 120), &first);
    EXPECT_EQ(surfaces::registeredForm(120), &first);
    // The registry is emptied before the form is deleted, so that it keeps no pointer to a dead
    // form.
    surfaces::clearRegistry();
    delete holder;
}

TEST_F(Surfaces, FormNumbersOfEveryCode)
{
    // In these rows 10, 12 and 13 stand for themselves, while other two-digit codes drop their
    // last digit: 59 gives 5. Codes above 100 fit a tenth rounded to nearest, so 591 gives 59 and
    // 999 gives 100. The plot window picture 191 is the exception and gives 1, like 19.
    const int codes[][2] = {
        {1, 1},   {11, 1},  {19, 1},   {191, 1},  {2, 2},     {3, 3},    {4, 4},    {5, 5},
        {6, 6},   {7, 7},   {8, 8},    {9, 9},    {10, 10},   {12, 12},  {13, 13},  {31, 3},
        {41, 4},  {42, 4},  {43, 4},   {51, 5},   {59, 5},    {61, 6},   {101, 10}, {102, 10},
        {103, 10}, {110, 11}, {111, 11}, {120, 12}, {130, 13}, {591, 59}, {0, 0},    {25, 2},
        {999, 100}, {1001, 100},
    };
    for (const auto &row : codes) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(drz_formno(row[0]), row[1]);
    }
}

TEST_F(Surfaces, FillStyleMapBothWays)
{
    // Fill style first, brush code second. The map is no plain shift by 2, since styles 4 and 5
    // cross over to 3 and 2.
    const int pairs[][2] = {{0, -1}, {1, -2}, {2, 0}, {3, 1}, {4, 3}, {5, 2}, {6, 4}, {7, 5}};
    for (const auto &pair : pairs) {
        SCOPED_TRACE(pair[0]);
        EXPECT_EQ(fillstylemap(pair[0], 0), pair[1]);
        EXPECT_EQ(fillstylemap(pair[1], 1), pair[0]);
    }
    // The fallback 0 is also the brush code of style 2, so the result alone does not show that the
    // style was out of range.
    for (int outside : {-1, 8, 9}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(fillstylemap(outside, 0), 0);
    }
    EXPECT_EQ(fillstylemap(-3, 1), 0);
    EXPECT_EQ(fillstylemap(6, 1), 0);
    // Direction 2 is neither way: 3 would give 1 forwards and 4 backwards, so 0 shows that no
    // mapping took place.
    EXPECT_EQ(fillstylemap(3, 2), 0);
}

// The margin kinds of an absolute move, shared by the window's and the
// paper's positions: each target adds its own two kinds' margins and
// refuses the other's.
TEST_F(Surfaces, AnAbsoluteMoveAddsItsOwnKindsMarginsAndRefusesTheOthers)
{
    // Gives every cell its own value, so the sum names the cell used: 112 can only be 100 plus
    // kind 1, column 2.
    for (int kind = 1; kind <= 4; ++kind)
        for (int column = 1; column <= 2; ++column)
            drz.margins[kind][column] = float(10 * kind + column);
    struct Row {
        const char *name;
        // The first of the target's two kinds: 1 stands for the window with 1 and 2, 3 for the
        // paper with 3 and 4.
        int own, kind, column;
        bool refused;
        float moved;
    };
    const Row rows[] = {
        {"window, kind 0", 1, 0, 1, false, 100},
        {"window, kind 1", 1, 1, 2, false, 112},
        {"window, kind 2", 1, 2, 1, false, 121},
        {"window, paper kind 3", 1, 3, 1, true, 100},
        {"window, paper kind 4", 1, 4, 2, true, 100},
        {"paper, kind 0", 3, 0, 2, false, 100},
        {"paper, kind 3", 3, 3, 1, false, 131},
        {"paper, kind 4", 3, 4, 2, false, 142},
        {"paper, window kind 1", 3, 1, 1, true, 100},
        {"paper, window kind 2", 3, 2, 2, true, 100},
        {"paper, unknown kind", 3, 5, 1, true, 0},
        {"window, unknown kind", 1, -1, 1, true, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.refused)
            answer("ok");  // message 1162
        EXPECT_FLOAT_EQ(internal::marginmove(100, row.kind, row.column, row.own), row.moved);
        // An idle script shows that the queued answer was used up, so a refused kind did raise its
        // message.
        EXPECT_TRUE(ui::Script::instance().idle());
    }
}

// The brush choice the window's fills and the paper's share: the type taken
// when it is one, the colours shown, and the brush kept and given back.
TEST_F(Surfaces, ABrushChoiceKeepsTheBrushInUseAndGivesItBack)
{
    struct Row {
        const char *name;
        int type, mode;
        int curtype;
        colorpair brush, kept;
    };
    const colorpair before{1, 2}, chosen{7, 8}, keptbefore{3, 4};
    // Mode 1 moves the old brush {1, 2} into kept and puts {7, 8} in use. Mode -1 copies the kept
    // {3, 4} back and leaves kept as it was. The type is handled apart from the mode: -1 is
    // refused although mode 1 still changes the brush.
    const Row rows[] = {
        {"mode 1 keeps the brush and takes the colours", 2, 1, 2, chosen, before},
        {"mode -1 gives the kept brush back", 1, -1, 1, keptbefore, keptbefore},
        {"mode 0 leaves the brush", 3, 0, 3, before, keptbefore},
        {"a type out of range is not taken", 4, 0, 1, before, keptbefore},
        {"nor a negative one", -1, 1, 1, chosen, before},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        graphobj brush;
        // Starts from type 1, so a refused type shows as an unchanged 1.
        brush.setcurtype(1);
        brush.setbrush(before);
        colorpair shown, kept = keptbefore;
        internal::choosebrush(brush, shown, kept, row.type, chosen.first, chosen.second, row.mode);
        EXPECT_EQ(brush.curtype(), row.curtype);
        EXPECT_EQ(brush.getbrush(), row.brush);
        EXPECT_EQ(kept, row.kept);
        // The shown colours are the chosen ones in every mode, even when the brush itself is left
        // alone or given back.
        EXPECT_EQ(shown, chosen);
    }
}
