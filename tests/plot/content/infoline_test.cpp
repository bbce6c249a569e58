// The information line on plot window 3 and on the preview picture: the
// bound texts, the wide and narrow layouts, the omissions, the end-of-axis
// values and the end-of-axis dates.
#include "contentfixture.h"

#include "platform/calc/calc.h"
#include "platform/runtime/locale.h"

using namespace plot::content;
using plot::frame::pf;
using contenttest::Content;

namespace {

// Ordinary magnitudes print with two decimals and no leading zero, so 0.05 gives .05 and 0 gives
// .00, while 12.346 rounds up to 12.35. 99999.99 still prints that way and 123456 already has the
// exponent form, so the change of form lies between these two rows.
TEST(BoundText, SmallRoundedZeroAndLargeMagnitudes)
{
    const struct {
        float magnitude;
        // The two texts differ just in the exponent rows: 1.23e+005 becomes 1,23e+005, while 12.50
        // keeps its point under either locale.
        const char *text, *french;
    } rows[] = {
        {0.05f, ".05", ".05"},
        {12.5f, "12.50", "12.50"},
        {12.346f, "12.35", "12.35"},
        {0, ".00", ".00"},
        {99999.99f, "99999.99", "99999.99"},
        {123456, "1.23e+005", "1,23e+005"},
        {1e37f, "1.00e+037", "1,00e+037"},  // 100 x v is beyond single precision
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.magnitude);
        EXPECT_EQ(boundtext(row.magnitude).toStdString(), row.text);
        // The scoped locale lasts until the end of the iteration, so the plain text has to be
        // checked before this line.
        runtime::ScopedLocale french({u',', u' '});
        EXPECT_EQ(boundtext(row.magnitude).toStdString(), row.french);
    }
}

// Draws the same line on window 3 and on the preview picture from one set of bounds and scales. A
// test changes single fields after SetUp and draws again, so the expected texts follow from the
// numbers set here.
class InfoLine : public Content {
protected:
    void SetUp() override
    {
        Content::SetUp();
        preview();
        pf.plotx1 = 0;
        pf.plotx2 = 30;
        pf.ploty1 = 0;
        pf.ploty2 = 12.5f;
        pf.fp.winypower[3] = 1;
        pf.fp.winxpower[3] = 1;
        pf.fp.ypower = 1;
        pf.fp.xpower = 1;
        pf.plotwidth = 600;
        pf.winrows = 30;
        pf.colratio = 1;
        // These values agree with the end value 20 expected below: infocols 60 less the left 20,
        // over the scale 2, is 20. The left end's 10 is 20 / 2. Window and paper get equal values,
        // so both lines end alike.
        pf.sc.plotleft = 20;
        pf.paperleft = 20;
        pf.su.infocols = 60;
        pf.sc.winxscale[3] = 2;
        pf.sc.paperxscale = 2;
        pf.xdigits = 42;  // two digits before and after the point: n = 4
        // 80 gives the wide layout on both surfaces; 70 would already drop the bounds on paper.
        pf.fp.graphcols = 80;
    }
    void draw()
    {
        clear();
        int w = 3;
        // With 1 as second argument the line goes to the window and to paper; the repaint test
        // passes 0 and gets the paper line alone.
        lastlin(w, 1, 0);
    }
    // Without "Lx=" indexOf gives -1 and mid(-1) returns the whole line, so a missing group fails
    // the comparison with the full text in view. The cut is at the first label, so a second one
    // stays in the result.
    QString endOf(const QString &line) const { return line.mid(line.indexOf(QStringLiteral("Lx="))); }
};

// The narrow layout leaves out the y1,2 and x1,2 groups. The window changes layout between 69 and
// 70 columns, paper between 70 and 80.
TEST_F(InfoLine, WideAndNarrowLayoutsOnWindowAndPaper)
{
    const struct {
        std::int16_t cols;
        const char *window, *paper;
    } rows[] = {
        {80, "&Y= 1.00e+000 y1,2=.00,12.50,eps=0 &X= 1.00e+000 x1,2=.00,30.00,del=0 Lx= 20.",
         "&Y=1.00e+000y1,2=.00,12.50eps=0&X=1.00e+000x1,2=.00,30.00del=0Lx=20."},
        // 70 is wide on the window and narrow on paper.
        {70, "&Y= 1.00e+000 y1,2=.00,12.50,eps=0 &X= 1.00e+000 x1,2=.00,30.00,del=0 Lx= 20.",
         "&Y=1.00e+000eps=0&X=1.00e+000del=0Lx=20."},
        {69, "&Y= 1.00e+000 eps= 0&X=1.00e+000 del=0 Lx= 20.", "&Y=1.00e+000eps=0&X=1.00e+000del=0Lx=20."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.cols);
        pf.fp.graphcols = row.cols;
        draw();
        EXPECT_EQ(onWindow(), QStringList{QString::fromLatin1(row.window)});
        EXPECT_EQ(onPaper(), QStringList{QString::fromLatin1(row.paper)});
    }
}

TEST_F(InfoLine, NoGraphColumnsCountAsEightyForGood)
{
    // The 0 is replaced in pf itself, so whatever reads the column count after the draw finds 80
    // as well.
    pf.fp.graphcols = 0;
    draw();
    EXPECT_EQ(pf.fp.graphcols, 80);
    EXPECT_TRUE(onWindow().value(0).contains(QStringLiteral("y1,2=")));
}

TEST_F(InfoLine, OmissionsOfNamedAxesSemilogAndPolarPlots)
{
    // 60 columns are narrow on both surfaces, so the bounds are absent and the rows differ by
    // their options alone.
    pf.fp.graphcols = 60;
    const struct {
        const char *name, *nonnum, *semilog, *polar;
        const char *window, *paper;
    } rows[] = {
        {"named y", "Y", "", "", "eps= 0&X=1.00e+000 del=0 Lx= 20.", "eps=0&X=1.00e+000del=0Lx=20."},
        {"named x", "X", "", "", "&Y= 1.00e+000 eps= 0del=0 Lx= 20.", "&Y=1.00e+000eps=0del=0Lx=20."},
        {"semilog", "", "semilog", "", "&Y= 1.00e+000 eps=00.0+000 &X=1.00e+000 del=0 Lx= 20.",
         "&Y=1.00e+000eps=00.0+000&X=1.00e+000del=0Lx=20."},
        // Polar: no x power and no end group on the window, no paper line.
        {"polar", "", "", "O", "&Y= 1.00e+000 eps= 0del=0 ", nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row writes the three settings, empty ones included; otherwise the Y of the first
        // row would still apply to the next.
        pf.nonnumaxis = QString::fromLatin1(row.nonnum);
        pf.semilogmode = QString::fromLatin1(row.semilog);
        options::plotopts.polarplot = QString::fromLatin1(row.polar);
        draw();
        EXPECT_EQ(onWindow(), QStringList{QString::fromLatin1(row.window)});
        EXPECT_EQ(onPaper(), row.paper ? QStringList{QString::fromLatin1(row.paper)} : QStringList{});
    }
}

TEST_F(InfoLine, SemilogBoundsAreTheDistancesFromTheOrigin)
{
    // The bounds are held as natural logarithms and shown as their exponentials: exp(ln 100) = 100
    // prints as 1.00e+002, in exponent form although an ordinary bound of 100 is small enough for
    // the plain one.
    pf.semilogmode = QStringLiteral("semilog");
    pf.ploty1 = std::log(0.004f);  // below 0.005: shown as 0
    pf.ploty2 = std::log(100.0f);
    draw();
    EXPECT_TRUE(onWindow().value(0).contains(QStringLiteral("y1,2=0.00e+000,1.00e+002,eps=00.0+000 ")))
        << onWindow().value(0).toStdString();
    EXPECT_TRUE(onPaper().value(0).contains(QStringLiteral("y1,2=0.00e+000,1.00e+002eps=00.0+000")))
        << onPaper().value(0).toStdString();
}

TEST_F(InfoLine, EndOfAxisValuesInTheThreeSignCases)
{
    pf.fp.axisleftcol = 0;
    const struct {
        float x1, x2;
        const char *end;
    } rows[] = {
        {0, 30, "Lx= 20."},    // the right end
        {-30, 0, "Lx= 10."},   // the left end
        {-10, 20, "Lx= 10. 20."},  // both
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.end);
        pf.plotx1 = row.x1;
        pf.plotx2 = row.x2;
        draw();
        EXPECT_EQ(endOf(onWindow().value(0)).toStdString(), row.end);
        // Character 3 is the space after "Lx=", which paper leaves out: "Lx= 10. 20." becomes
        // "Lx=10. 20.", and the space between the two values stays.
        QString paper = QString::fromLatin1(row.end).remove(3, 1);
        EXPECT_EQ(endOf(onPaper().value(0)), paper);
    }
    // The range of the last row, -10 to 20, is still set, so both values would print if the digit
    // count allowed it.
    pf.xdigits = 1;  // fewer than two digits: the label alone
    draw();
    EXPECT_EQ(endOf(onWindow().value(0)), QStringLiteral("Lx= "));
}

TEST_F(InfoLine, OptionNothingDrawsNothingButTurnsTheTextBlack)
{
    options::plotopts.infoline = QStringLiteral("n");
    // Any colour but black will do beforehand, so that the 0 read back must come from the draw.
    surfaces::drz_forecolor(191, 3, 255);
    draw();
    EXPECT_TRUE(onWindow().isEmpty());
    EXPECT_TRUE(onPaper().isEmpty());
    EXPECT_EQ(surfaces::drz_getforecolor(191, 3), 0);
}

// A window of a mouse zoom gives the ranges the zoom plots, not the first
// plot's bounds less the zoom's origins; another window keeps its bounds.
TEST_F(InfoLine, AZoomsWindowGivesTheZoomedRanges)
{
    pf.plotx1 = 1;
    pf.plotx2 = 24;
    pf.xorigin = -3.69f;
    pf.winyorigin[3] = -2;
    // The numbers are x from, x to, y from, y to. The first plot's bounds less the origins would
    // give 4.69 to 27.69 on x and 2 to 14.5 on y, so on y it is the 8.50 that tells the two apart.
    pc.winzoom[3] = {QStringLiteral("o"), 3.69, 13.9, 2, 8.5};
    draw();
    EXPECT_TRUE(onWindow().value(0).contains(QStringLiteral("x1,2=3.69,13.90,"))) << onWindow().value(0).toStdString();
    EXPECT_TRUE(onWindow().value(0).contains(QStringLiteral("y1,2=2.00,8.50,"))) << onWindow().value(0).toStdString();
    EXPECT_TRUE(onPaper().value(0).contains(QStringLiteral("x1,2=3.69,13.90del="))) << onPaper().value(0).toStdString();
    pc.winzoom[3] = {};
    pf.xorigin = 0;
    pf.winyorigin[3] = 0;
    draw();
    EXPECT_TRUE(onWindow().value(0).contains(QStringLiteral("x1,2=1.00,24.00,"))) << onWindow().value(0).toStdString();
}

TEST_F(InfoLine, ARepaintPassPrintsTheBoundTextsOfTheLastWindowLine)
{
    draw();
    // The changed bound shows where the text comes from: a fresh one would say 99.00, the one kept
    // by the first draw still says 30.00.
    pf.plotx2 = 99;
    clear();
    int w = 3;
    lastlin(w, 0, 0);
    EXPECT_TRUE(onWindow().isEmpty());
    EXPECT_TRUE(onPaper().value(0).contains(QStringLiteral("x1,2=.00,30.00del=")));
}

TEST_F(InfoLine, ACrowdedLineNeverOverlapsItsGroups)
{
    pf.plotwidth = 20;  // every group target lies left of the previous end
    pf.fp.graphcols = 60;
    pc.scrfactor = 1;
    float end = 0;
    pc.infoendx = 0;
    for (int kind : {1, 2, 3}) {
        infotab(3, kind, 60);
        const float start = surfaces::drz_posx(191, 3);
        EXPECT_TRUE(kind == 1 ? start >= end : start > end) << kind << ": " << start << " after " << end;
        surfaces::drz_print(191, 3, QStringLiteral("group"), 1, 0);
        // The end is stored as a whole number, while the local variable keeps the exact position.
        // An end of 45.7 is stored as 45, yet the next group must start beyond 45.7, so the
        // placing has to allow for the lost fraction.
        pc.infoendx = std::int16_t(surfaces::drz_posx(191, 3));
        EXPECT_GT(surfaces::drz_posx(191, 3), end);
        end = surfaces::drz_posx(191, 3);
    }
}

// The end-of-axis dates: right end day 5 January 1995 through xorigin.
class AxisDates : public InfoLine {
protected:
    void SetUp() override
    {
        InfoLine::SetUp();
        plot::curves::cv.xdates = QStringLiteral("o");
        pf.sc.plotleft = 0;
        pf.paperleft = 0;
        pf.sc.winxscale[3] = 1;
        pf.sc.paperxscale = 1;
        pf.su.infocols = 100;
        pf.fp.axisleftcol = 100;
        const std::int32_t day = calc::calcobj().daynumber(5, 1, 1995);
        // Taking this origin from 100 gives the day back: 100 - (100 - day) = day. infocols and
        // axisleftcol are both 100, at scale 1 and left 0, so the left end falls on the same date
        // as the right one.
        pf.xorigin = float(100 - day);
        month = calc::calcobj().monthname(1, QStringLiteral("A")).left(3);
    }
    QString month;
};

TEST_F(AxisDates, EveryCaseOnWindowAndPaper)
{
    // The form goes with the span x2 - x1: 200 gives day and month, 400 month and year. In "both
    // long" the left side reaches just -200, short by itself, but the span is 500. With both
    // bounds 0 the right and the left group are both written, each with its label.
    const struct {
        const char *name, *era;
        float x1, x2;
        const char *window, *paper;  // with M for the month
    } rows[] = {
        {"right short", "actuel", 0, 200, "Lx= 5 M. ", "Lx=5. M"},
        {"right long actuel", "actuel", 0, 400, "Lx= M. 1995 ", "Lx=M .1995"},
        {"right long actuel+", "actuel+", 0, 400, "Lx= M. 1995 ", "Lx=M .1995"},
        {"right long histo", "histo", 0, 400, "Lx= M. 1995 ", "Lx=M .1995"},
        {"right short other era", "autre", 0, 200, "Lx= 5 M. ", "Lx=5. M"},
        {"left long", "actuel", -400, 0, "Lx= M.1995", "Lx=M.1995"},
        {"left short", "actuel", -200, 0, "Lx= 5.M ", "Lx=5.M"},
        {"both long", "actuel", -200, 300, "Lx= M.1995 M.1995 ", "Lx=M.1995M.1995"},
        {"both short", "actuel", -100, 100, "Lx= 5.M 5.M ", "Lx=5.M5.M"},
        {"both bounds 0", "actuel", 0, 0, "Lx= 5 M. Lx= 5.M ", "Lx=5. MLx=5.M"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        plot::frame::pf.fp.dateera = QString::fromLatin1(row.era);
        pf.plotx1 = row.x1;
        pf.plotx2 = row.x2;
        draw();
        EXPECT_EQ(endOf(onWindow().value(0)), QString::fromLatin1(row.window).replace(u'M', month));
        EXPECT_EQ(endOf(onPaper().value(0)), QString::fromLatin1(row.paper).replace(u'M', month));
    }
}

TEST_F(AxisDates, AnUnknownEraOverALongRangePrintsNothing)
{
    // Over a span of 200 this era still prints day and month; over 400 the whole group goes, label
    // included.
    plot::frame::pf.fp.dateera = QStringLiteral("autre");
    pf.plotx2 = 400;
    draw();
    EXPECT_FALSE(onWindow().value(0).contains(QStringLiteral("Lx=")));
    EXPECT_FALSE(onPaper().value(0).contains(QStringLiteral("Lx=")));
}

TEST_F(InfoLine, PaperFooterThroughThePrintingHook)
{
    std::vector<int> rows;
    contentlinks.prnow = [&](int row, int) { rows.push_back(row); };
    pf.sc.sizefactor0 = 1;
    draw();
    // The footer row is winrows less one, at 16 units a row: 29 * 16 = 464 with the size factor at
    // 1.
    EXPECT_EQ(rows, std::vector<int>{(30 - 1) * 16});
    rows.clear();
    clear();
    lastlinp(0, 0);
    EXPECT_TRUE(rows.empty()) << "the polar line's footer only for polar plots";
    EXPECT_EQ(onPaper(), QStringList{QStringLiteral("&Y=1.00e+000y1,2=.00,12.50eps=0&X=1.00e+000x1,2=.00,30.00del=0")});
}

} // namespace
