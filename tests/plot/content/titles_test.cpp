// The plot title line and the curve titles with their legend marks, on plot
// window 3 and on the preview picture.

#include "surfaces/state.h"
#include "plot/content/state.h"
#include "contentfixture.h"

#include "dataset/state.h"
#include "messages/result.h"
#include "shell/settingskeys.h"
#include "plot/frame/state.h"
#include "surfaces/papertext.h"

#include <QRectF>

using namespace plot::content;
using plot::curves::cv;
using plot::frame::pf;
using contenttest::Content;

namespace {

// Fixture for titleline. The title has 120 characters, more than the longest cut expected below
// (118), so each width row really shortens it, and the repeated ten letters make a wrong length
// easy to read off.
class TitleLine : public Content {
protected:
    void SetUp() override
    {
        Content::SetUp();
        preview();
        title = QString::fromLatin1("ABCDEFGHIJ").repeated(12);
        pc.plottitle = title;
    }
    QString title;
};

TEST_F(TitleLine, CutByScreenWidthAndLeftOffset)
{
    // The length is scrwidth / 8 - 10 - p, rounded to the nearest integer with halves going to the
    // even one. For 640 and p = 20 that is 80 - 10 - 20 = 50; for 1024 and p = -0.5 it is 118.5,
    // which becomes 118.
    const struct {
        std::int16_t scrwidth;
        float p;
        int length;
    } rows[] = {
        {640, -0.5f, 70},   // 70.5 rounds to the even 70
        {640, 0.5f, 70},    // 69.5 rounds to the even 70
        {640, 20, 50},
        {1024, -0.5f, 118}, // 128 - 9.5 = 118.5
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.scrwidth << " " << row.p);
        shell::shell.scrwidth = row.scrwidth;
        clear();
        titleline(3, row.p, 1, 0);
        EXPECT_EQ(onWindow(), QStringList{title.left(row.length)});
        EXPECT_EQ(onPaper(), QStringList{title.left(row.length)});
    }
}

TEST_F(TitleLine, FontsRestoredAfterTheBoldItalicTitle)
{
    // The window's font and the configured plot size start out equal, so a changed size afterwards
    // can only come from titleline. It has to undo size, bold and italic, or the next text on
    // window 3 would inherit the look of the title.
    messages::resfont.plotfontsize = 9;
    surfaces::drz_fontsize(191, 3, 9);
    titleline(3, -0.5f, 1, 0);
    EXPECT_EQ(surfaces::drz_getfontsize(191, 3), 9);
    EXPECT_EQ(surfaces::drz_getfontbold(191, 3), 0);
    EXPECT_EQ(surfaces::drz_getfontitalic(191, 3), 0);
}

TEST_F(TitleLine, TheVariationNoteIsAppendedOnceOverTwoPasses)
{
    const struct {
        const char *language, *note;
    } rows[] = {
        {"F", "  (taux annuel de variation en %)"},
        {"A", "  (yearly rate of variation in %)"},
        {"U", "  (yearly rate of variation in %)"},
    };
    // The note needs the variation option and dates on the x axis; both are switched on here for
    // all three rows.
    surfaces::drz.variationopt = QStringLiteral("o");
    cv.xdates = QStringLiteral("O");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        shell::shell.langletter = QString::fromLatin1(row.language);
        // titleline edits pc.plottitle in place, so the title is set afresh for each row. Its two
        // trailing blanks must go before the note, which brings two of its own, is added.
        pc.plottitle = QStringLiteral("Ventes  ");
        titleline(3, -0.5f, 1, 0);
        // The second pass finds a title that already ends with the note and must leave it as it
        // is; otherwise the text would grow with each pass.
        titleline(3, -0.5f, 0, 0);
        EXPECT_EQ(pc.plottitle, QStringLiteral("Ventes") + QString::fromUtf8(row.note));
    }
    clear();
    // With the third argument 0 and the preview flag cleared, the call writes to neither the
    // window nor the paper.
    pf.previewflag.clear();
    titleline(3, -0.5f, 0, 0);
    EXPECT_TRUE(onWindow().isEmpty());
    EXPECT_TRUE(onPaper().isEmpty());
}

// Curve titles of a window of n curves, 80 plot columns, one column 8 units
// wide, point mark 3 (a round mark, whose centre shows where the title went).
class CurveTitles : public Content {
protected:
    void SetUp() override
    {
        Content::SetUp();
        preview();
        curves(3);
        pf.plotcols = 80;
        pf.plotrows = 20;
        // Mark 3 leaves a Circle call for a title while blockdim is below 100. markx() takes
        // back() of the list of Circle calls, so a test using it must first have drawn such a
        // mark; on an empty list back() is undefined.
        options::plotopts.pointmark = 3;
        cv.blockdim = 50;
    }
    // Sizes the per-curve arrays from 0 to n and makes all n curves count as drawn on window 3.
    // Tests that need arrays larger than the number of drawn curves call this first and then lower
    // drawcount and wincurves[3]. The coefficient 1.5 is the number that coefficient titles print.
    void curves(int n)
    {
        dataset::ds.ncurves = std::int16_t(n);
        cv.curvenames.redim(0, n);
        cv.ycoef.redim(0, n);
        cv.curverank.redim(0, n);
        pc.curvesel.redim(0, n);
        for (int c = 1; c <= n; ++c) {
            cv.curvenames[c] = QStringLiteral("C%1").arg(c);
            cv.ycoef[c] = 1.5f;
        }
        surfaces::drz.wincurves[3] = n;
        pc.drawcount = std::int16_t(n);
    }
    void title(int c)
    {
        // curtitre draws the curve held in curcurve, so title() sets that field before the call.
        surfaces::drz.curcurve = c;
        curtitre(-0.5f, 1, 8);
    }
    void papertitle(int c)
    {
        surfaces::drz.curcurve = c;
        curtitrep(-0.5f, 1, 8);
    }
    // The x of the last window mark, and the y of the last paper mark.
    double markx() { return contenttest::argsOf(contenttest::callsOf(windowCalls, "Circle").back())[0]; }
    double marky() { return contenttest::argsOf(contenttest::callsOf(paperCalls, "Circle").back())[1]; }
};

TEST_F(CurveTitles, CountersAndShiftsAcrossARedraw)
{
    // Without a spacing option the titles shift by 5, 10 and 20 units; with spacing s the shift is
    // s * (count - 1), so 7 gives 0, 7 and 14.
    const struct {
        std::int16_t spacing;
        float shifts[3];
    } rows[] = {{0, {5, 10, 20}}, {7, {0, 7, 14}}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.spacing);
        options::plotopts.nameintscr = row.spacing;
        pf.runstate = {};
        std::vector<int> counters;
        // The second pass runs without clearing runstate: after the last of three curves the
        // counter has to start again at 1 by itself, or a redraw would push the titles further to
        // the right.
        for (int pass = 0; pass < 2; ++pass) {
            for (int c = 1; c <= 3; ++c) {
                title(c);
                counters.push_back(pf.runstate.titlecount);
                // Each curve gets 80 / 3 columns of 8 units. Curve 2 has x0 = (26.67 + 0.5) * 8 =
                // 217.33, and the mark's centre lies 5 units left of the shifted title: 222.33
                // with a shift of 10, 219.33 with 7.
                const double x0 = (80.0 / 3 * (c - 1) + 0.5) * 8;
                EXPECT_NEAR(markx(), x0 + row.shifts[c - 1] - 5, 0.01) << "curve " << c;
            }
        }
        // The last curve counts 3: its name keeps clear of the one before.
        EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    }
}

TEST_F(CurveTitles, PaperShiftsTakeThePaperSpacingFirst)
{
    // The paper spacing wins when it is not 0, then the window spacing, and with both 0 the second
    // paper title shifts by 5, where the second window title shifts by 10.
    const struct {
        std::int16_t paper, window;
        float second;  // shift of the second title
    } rows[] = {{0, 0, 5}, {0, 9, 9}, {4, 9, 4}};
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.paper << " " << row.window);
        options::plotopts.nameintprn = row.paper;
        options::plotopts.nameintscr = row.window;
        pf.runstate = {};
        // The first title only advances the counter; the shift under test belongs to the second
        // one, whose mark is the last Circle in the list.
        papertitle(1);
        papertitle(2);
        const double x0 = (80.0 / 3 + 0.5) * 8;
        const double x = contenttest::argsOf(contenttest::callsOf(paperCalls, "Circle").back())[0];
        EXPECT_NEAR(x, x0 + row.second - 5, 0.01);
    }
}

TEST_F(CurveTitles, CoefficientAndNameTitlesWithTheirShortForms)
{
    const QString longname = QStringLiteral("Temperature of the north station ");
    // The room for a name shrinks with the number of curves. Whole names come first, then the
    // first characters (8 curves leave 8, 5 curves leave 12, the trailing blank included), and
    // with 12 curves the end of the name, a colon and the curve number. That end is taken without
    // the name's trailing blank, hence "ion:7".
    const struct {
        const char *name;
        int curves;
        bool weighted;
        QStringList texts;
    } rows[] = {
        {"coefficient, whole name", 3, false, {"1.5", " C7"}},
        {"coefficient, long short form", 12, false, {"1.5", " ion:7"}},
        {"coefficient, first characters", 8, false, {"1.5", " Temperat"}},  // (80 - 16) / 8
        {"name, whole", 3, true, {"C7"}},
        {"name, first characters", 5, true, {"Temperature "}},
        {"name, long short form", 12, true, {"n:7"}},  // at least 3 characters
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // title(7) reads entry 7 of each array, so at least 7 entries must exist even when the row
        // draws fewer curves. The two counts are then set back to the row's own number, because
        // those decide the room for a title.
        curves(std::max(row.curves, 7));
        pc.drawcount = std::int16_t(row.curves);
        surfaces::drz.wincurves[3] = row.curves;
        // The wording of the row's name selects the data: rows with "whole" in it keep the short
        // "C7" set by curves(), the others get the long name. Renaming a row can therefore change
        // what it tests.
        if (QString::fromLatin1(row.name).contains(QStringLiteral("whole")) == false)
            cv.curvenames[7] = longname;
        // A nonzero weightpasses gives the title with the name alone; 0 puts the coefficient in
        // front as a separate text.
        pf.weightpasses = row.weighted ? 1 : 0;
        clear();
        title(7);
        EXPECT_EQ(onWindow(), row.texts);
    }
}

TEST_F(CurveTitles, NameTitlesCarryTheRegressionNote)
{
    options::plotopts.regropt = QStringLiteral("o");
    pf.weightpasses = 1;
    pc.regrtext.redim(0, 3);
    pc.regrtext[2] = QStringLiteral("+3%");
    // Curve 1 goes first so that curve 2 is the second title of the pass, and clear() then removes
    // curve 1's text from the lists.
    title(1);
    clear();
    title(2);
    EXPECT_EQ(onWindow(), QStringList{QStringLiteral("+3% C2")});
}

TEST_F(CurveTitles, ASelectedRangeTakesTheFirstColumns)
{
    curves(8);
    pc.drawcount = 3;
    surfaces::drz.wincurves[3] = 3;
    options::plotopts.curvefilteron = QStringLiteral("o");
    options::plotopts.nameintscr = 1;
    options::plotopts.nameintprn = 1;
    for (int c = 5; c <= 7; ++c) {
        pc.curvesel[c] = 1;
        // The rank replaces the curve number when the column is worked out. Curves 5 to 7 get
        // ranks 1 to 3 and so columns 0, 26.7 and 53.3; by its own number curve 5 would start at
        // column 106.7, outside the 80.
        cv.curverank[c] = std::int16_t(c - 4);
    }
    pc.nselcurves = 3;
    for (int c = 5; c <= 7; ++c) {
        SCOPED_TRACE(c);
        // With a fresh runstate each curve is drawn as a first title, and spacing 1 then adds 1 *
        // 0 = 0, so only the column and the 5 units to the mark remain.
        pf.runstate = {};
        title(c);
        papertitle(c);
        const double x0 = (80.0 / 3 * (c - 5) + 0.5) * 8;
        EXPECT_NEAR(markx(), x0 - 5, 0.01);
        const double px = contenttest::argsOf(contenttest::callsOf(paperCalls, "Circle").back())[0];
        EXPECT_NEAR(px, x0 - 5, 0.01);
    }
    clear();
    title(4);
    EXPECT_TRUE(onWindow().isEmpty()) << "a curve outside the selection";
}

// Eight curves: each title stands right of the one before by at least the
// places' step, the last one too.
TEST_F(CurveTitles, TheLastOfEightTitlesKeepsItsPlace)
{
    curves(8);
    pf.runstate = {};
    std::vector<double> xs;
    for (int c = 1; c <= 8; ++c) {
        title(c);
        xs.push_back(markx());
    }
    // Ten columns of 8 units make 80. A shift that fell from one title to the next would show as a
    // smaller gap: 20 followed by 10 leaves only 70.
    const double step = 80.0 / 8 * 8;
    for (std::size_t k = 1; k < xs.size(); ++k)
        EXPECT_GE(xs[k] - xs[k - 1], step) << "title " << k + 1;
}

TEST_F(CurveTitles, NoneOnTheWindowFromSixteenCurves)
{
    curves(16);
    title(1);
    title(2);
    EXPECT_TRUE(onWindow().isEmpty());
    EXPECT_EQ(pf.runstate.titlecount, 2) << "the counter still advances";
    papertitle(1);
    EXPECT_FALSE(onPaper().isEmpty()) << "paper lays them out in rows";
}

// Forty names on a page of 80 columns of 8 (640 wide) whose x labels share
// row 19 and whose information line is row 24: every name inside the page,
// under the labels' row, above the information line, none over another.
TEST_F(CurveTitles, ManyPaperNamesLieInsideThePageBetweenTheLabelsAndTheInformationLine)
{
    curves(40);
    // Rows are 16 units high, so 25 rows fill the 400 units of the page. The labels' row 19 starts
    // at 304 and the information line, row 24, at 384; the names have to fit between 304 plus one
    // text height and 384.
    pf.plotrows = 17;
    pf.winrows = 25;
    pf.sc.sizefactor0 = 1;
    // The page in the layout's units, 640 x 400 as the pass scales it.
    surfaces::prz_scalewidth(0, 640);
    surfaces::prz_scaleheight(0, 400);
    const int paper = surfaces::drz.paperout;
    const float height = surfaces::prz_gettextheight(paper, QStringLiteral("A"));
    for (const char *orientation : {"O", ""}) {
        SCOPED_TRACE(orientation);
        pf.portrait = QString::fromLatin1(orientation);
        clear();
        for (int c = 1; c <= 40; ++c)
            papertitle(c);
        const QStringList places = viewer.Image1.printedPlaces();
        // Fatal on a mismatch, since a dropped name would otherwise pass the box checks below
        // simply by not being there.
        ASSERT_EQ(places.size(), 40) << "every name has room";
        std::vector<QRectF> boxes;
        for (const QString &place : places) {
            // A place reads "x y text", and the text may hold blanks itself. Joining the parts
            // from the third on restores it, including a leading blank, because split keeps empty
            // parts.
            const QStringList parts = place.split(u' ');
            const QString text = parts.mid(2).join(u' ');
            boxes.emplace_back(parts[0].toDouble(), parts[1].toDouble(), surfaces::prz_gettextwidth(paper, text),
                               height);
            const QRectF &box = boxes.back();
            EXPECT_GE(box.left(), 0) << text.toStdString();
            EXPECT_LE(box.right(), 640) << text.toStdString();
            EXPECT_GE(box.top(), 19 * 16 + height) << text.toStdString();
            EXPECT_LE(box.bottom(), 24 * 16) << text.toStdString();
        }
        // Rows one line apart touch: only a true overlap counts.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].adjusted(0, 0.01, 0, -0.01).intersects(boxes[j])) << places[int(i)].toStdString() << " / "
                                                            << places[int(j)].toStdString();
    }
}

TEST_F(CurveTitles, NoPaperTitlesWithTheBaseColours)
{
    cv.coloropt = 2;
    papertitle(1);
    // Text and mark are both checked: mark 3 would normally leave a Circle even if only the text
    // were suppressed.
    EXPECT_TRUE(onPaper().isEmpty());
    EXPECT_TRUE(contenttest::callsOf(paperCalls, "Circle").empty());
}

TEST_F(CurveTitles, EachLegendMarkKind)
{
    // Mark 1 appears twice, with equal angles and with a real span, and both must end in a Circle.
    // Mark 4 gives a PSet here, although marquesw records nothing for it on the curve itself.
    const struct {
        int mark;
        float start, end;
        const char *call;  // nullptr: no mark
    } rows[] = {
        {1, 1, 1, "Circle"}, {1, 0.5f, 2, "Circle"}, {2, 0, 0, "Line"},
        {3, 0, 0, "Circle"}, {4, 0, 0, "PSet"}, {5, 0, 0, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mark);
        options::plotopts.pointmark = std::int16_t(row.mark);
        pc.markstart = row.start;
        pc.markend = row.end;
        clear();
        title(1);
        papertitle(1);
        for (const auto *calls : {&windowCalls, &paperCalls}) {
            // Title text and mark go to the same list of calls, so the Print entries are taken out
            // to leave the mark alone.
            const auto marks = frametest::only(*calls, [](const QString &c) { return !c.startsWith(QLatin1String("Print")); });
            if (row.call)
                ASSERT_EQ(marks.size(), 1u);
            else
                EXPECT_TRUE(marks.empty());
            if (row.call) {
                EXPECT_TRUE(marks[0].startsWith(QLatin1String(row.call))) << marks[0].toStdString();
            }
        }
    }
    options::plotopts.pointmark = 3;
    cv.blockdim = 100;
    clear();
    title(1);
    EXPECT_TRUE(contenttest::callsOf(windowCalls, "Circle").empty()) << "no mark from 100 points a block";
}

TEST_F(CurveTitles, ANearGreyCurveGetsABlackTitleAndMark)
{
    // The sum is 0xC0C4A7, or 12633255 in decimal, the form in which the paper's Circle call is
    // searched for it below. The window replaces such a colour by black (0) for the title.
    pf.su.curcolor = 0xC0C0C0 + 999;
    title(1);
    EXPECT_EQ(surfaces::drz_getforecolor(191, 3), 0);
    pf.colorprn = QStringLiteral("N");
    papertitle(1);
    const auto marks = contenttest::callsOf(paperCalls, "Circle");
    ASSERT_FALSE(marks.empty());
    EXPECT_TRUE(marks.back().endsWith(QString::number(0xC0C0C0 + 999)) || marks.back().contains(QString::number(0xC0C0C0 + 999)))
        << "the paper mark keeps the curve colour: " << marks.back().toStdString();
}

} // namespace
