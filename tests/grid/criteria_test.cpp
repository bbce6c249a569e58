// The criteria filter on byte-made sets: the bounds built from the
// criterion's elements, every operator code, the criterion dialog driven
// through its controls, the search report and the timing line, and the
// pages of matches the page buttons and the slider walk in criteria mode.
#include "tests/grid/gridfixture.h"

#include "grid/criteria.h"
#include "messages/msgtext.h"
#include "platform/calc/calc.h"
#include "platform/companion/sboxs.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Points x = 1..n, y = 10 x on one curve.
QByteArray line(int n) { return handSet({curve("one", n)}); }

} // namespace

// A bound is kept as three 16-bit elements read like the text whole.digits E exponent: -3, 25, 2
// is -3.25E2, or -325. Leading zeros would be lost from an integer digits element, so such digits
// are stored negative behind a 1: -105 stands for "05" and gives 3.05.
TEST(CriterionBounds, ElementsReadAsTheirText)
{
    // A negative digits element whose first digit is not 1 cuts the number off after its whole
    // part, and the exponent is then ignored: 3, -25, 2 gives 3, not 300. With the marker the sign
    // still comes from the whole part, as in -70, -10009, 4, which is -70.0009E4.
    const struct {
        const char *name;
        std::int16_t whole, digits, exponent;
        double value;
    } rows[] = {
        {"3, 5, 0", 3, 5, 0, 3.5},
        {"-3, 25, 2", -3, 25, 2, -325},
        {"7, 5, -3", 7, 5, -3, 0.0075},
        {"a negative digits element ends the number", 3, -5, 0, 3},
        {"a negative digits element ends it before the exponent", 3, -5, 2, 3},
        {"one without a marker 1 ends it too", 3, -25, 2, 3},
        {"the most negative element", 3, -32768, 0, 3},
        {"a marker 1 keeps the leading zeros of its digits", 74, -10001, 4, 740001},
        {"a marker 1 before one zero", 3, -105, 0, 3.05},
        {"a marker 1 of a negative bound", -70, -10009, 4, -700009},
        {"zeros", 0, 0, 0, 0},
        {"largest exponent a double holds", 1, 0, 308, 1e308},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const std::optional<double> v = grid::boundvalue(r.whole, r.digits, r.exponent);
        // Ends the test before an empty optional would be read.
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, r.value);
    }
    // No value comes back, rather than an infinity, when the exponent carries the number past the
    // range of a double.
    EXPECT_FALSE(grid::boundvalue(1, 0, 400).has_value()) << "beyond a double";
    EXPECT_FALSE(grid::boundvalue(-2, 5, 999).has_value());
}

// Goes the other way, from the typed text to the elements, then back through boundvalue. The
// elements need not repeat the text, as 3.05 becomes 305E-2, but the value must be the same.
TEST(CriterionBounds, TypedBoundsBecomeElementsThatReadBackTheSame)
{
    // Each part must fit 16 bits, at most 32767. 740001 cannot be split as 7 and 40001, so it
    // becomes 74 and "0001", stored as -10001 with exponent 4. -0.5 becomes -5E-1, because an
    // integer whole part cannot hold a minus zero.
    const struct {
        const char *text;
        std::int16_t whole, digits, exponent;
        double value;
    } rows[] = {
        {"3.5", 3, 5, 0, 3.5},
        {"3,5", 3, 5, 0, 3.5},
        {"-325", -325, 0, 0, -325},
        {"-3.25e2", -3, 25, 2, -325},
        {"0.0075", 75, 0, -4, 0.0075},
        {"3.05", 305, 0, -2, 3.05},
        {"-0.5", -5, 0, -1, -0.5},
        {"12.", 12, 0, 0, 12},
        {".25", 0, 25, 0, 0.25},
        {"1e300", 1, 0, 300, 1e300},
        {"40000", 4, 0, 4, 40000},
        // Beyond the 16-bit integer part the digits are split: day numbers
        // of the date frame, and more digits than either element holds.
        {"726605", 7, 26605, 5, 726605},
        {"734567", 73, 4567, 4, 734567},
        {"-726605", -7, 26605, 5, -726605},
        {"72.6605e4", 72, 6605, 4, 726605},
        {"123456", 1, 23456, 5, 123456},
        {"1.23456789", 12345, 6789, -4, 1.23456789},
        // Digits that would start with a zero are kept behind a marker 1.
        {"740001", 74, -10001, 4, 740001},
        {"700001", 70, -10001, 4, 700001},
        {"-740009", -74, -10009, 4, -740009},
        {"74.0001e4", 74, -10001, 4, 740001},
        {"3400001", 340, -10001, 4, 3400001},
        {"16777217", 1677, 7217, 4, 16777217},
        {"10000001", 1000, -10001, 4, 10000001},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.text);
        const std::optional<companion::BoundElements> b = companion::boundelements(QString::fromLatin1(r.text));
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(b->whole, r.whole);
        EXPECT_EQ(b->digits, r.digits);
        EXPECT_EQ(b->exponent, r.exponent);
        EXPECT_DOUBLE_EQ(*grid::boundvalue(b->whole, b->digits, b->exponent), r.value);
    }
    // Besides texts that are no numbers, these are refused for want of room: 99999 is no 16-bit
    // exponent, and 12345678901 has more digits than two elements can share. 400000001 finds no
    // split either: 40000 is too large a whole part, and 4000 leaves "00001", whose marked form
    // -100001 is too long.
    for (const char *bad : {"abc", "-", "1e99999", "3.5.1", "12345678901", "400000001"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(companion::boundelements(QString::fromLatin1(bad)).has_value());
    }
}

// Every day number the date frame gives for the years 1800 to 2200, before
// year 1 too, and every number of up to eight significant digits whose
// digits after the first one or two start with zeros, is kept exactly by
// the dialog's elements.
TEST(CriterionBounds, DayNumbersAndDigitsWithZerosInsideAreKeptExactly)
{
    std::vector<std::int64_t> numbers;
    const std::int32_t from = calc::calcobj().daynumber(1, 1, 1800);
    const std::int32_t to = calc::calcobj().daynumber(31, 12, 2200);
    // Both signs are tried, since the sign sits in the whole part and must survive every split.
    for (std::int32_t day = from; day <= to; ++day) {
        numbers.push_back(day);
        numbers.push_back(-day);
    }
    // Builds a head of one or two digits, a run of zeros and one last digit: head 74, scale 10000
    // and tail 1 give 740001. Keeping the tail below scale / 10 leaves out the scale of 10, where
    // no zero would stand between head and tail.
    for (std::int64_t head = 1; head <= 99; ++head)
        for (std::int64_t scale = 10; head * scale < 100'000'000; scale *= 10)
            for (std::int64_t tail = 1; tail <= 9 && tail < scale / 10; ++tail)
                numbers.push_back(head * scale + tail);
    // Failures are counted and only the first number is kept, so a broken split gives one message
    // instead of thousands.
    std::int32_t refused = 0;
    std::int64_t first = 0;
    for (std::int64_t n : numbers) {
        const std::optional<companion::BoundElements> b = companion::boundelements(QString::number(n));
        const std::optional<double> v = b ? grid::boundvalue(b->whole, b->digits, b->exponent) : std::nullopt;
        // The comparison is exact on purpose: whole numbers of this size are held exactly by a
        // double, so any difference is a lost digit. A text refused by boundelements counts as not
        // kept too.
        if (!v || *v != double(n)) {
            if (refused++ == 0)
                first = n;
        }
    }
    EXPECT_EQ(refused, 0) << "first number not kept: " << first;
}

TEST(CriterionTest, EveryOperatorCode)
{
    // One-sided operators look at the low bound only, which is why their high is 0 here. Code 91
    // takes its bounds in and 93 leaves them out: 2 to 3 under 91 and 1 to 4 under 93 both accept
    // just 2 and 3. Bounds the wrong way round accept nothing, while 0, 7 and 92, which are no
    // operators, accept every value.
    const struct {
        std::int16_t op;
        double low, high;
        const char *met; // for v = 1, 2, 3, 4
    } rows[] = {
        {60, 2, 0, "1000"},     {61, 2, 0, "0100"},    {62, 2, 0, "0011"},
        {121, 2, 0, "1100"},    {123, 2, 0, "0111"},   {91, 2, 3, "0110"},
        {93, 1, 4, "0110"},     {91, 3, 2, "0000"},    {93, 3, 2, "0000"},
        {0, 2, 3, "1111"},      {7, 2, 3, "1111"},     {92, 2, 3, "1111"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.op);
        // Collects one digit for each v, so a failure shows at once which of the four values went
        // wrong.
        QString met;
        for (double v : {1.0, 2.0, 3.0, 4.0})
            met += grid::critmet(v, r.op, r.low, r.high) ? u'1' : u'0';
        EXPECT_EQ(met, QString::fromLatin1(r.met));
    }
}

TEST(CriterionTest, TimingLineWithEitherCounter)
{
    shell::shell = {};
    // The fine counter gives up to five decimals and empty brackets, the other up to three and the
    // remark that the time is approximate. A value below 1 has no zero before its point, and 1.25
    // is not padded to 1.250.
    const struct {
        const char *letter;
        double seconds;
        bool hires;
        const char *text;
    } rows[] = {
        {"A", 1.25, false, "Operation successfully achieved en/in 1.25 s. (approximatively computed)"},
        {"F", 0.5, false, "Opération terminée avec succès en/in .5 s. (calcul approché)"},
        {"A", 0.123456, true, "Operation successfully achieved en/in .12346 s. ()"},
        // Times that round to whole seconds keep their zero decimals.
        {"F", 0, false, "Opération terminée avec succès en/in .000 s. (calcul approché)"},
        {"A", 0.0000004, true, "Operation successfully achieved en/in .00000 s. ()"},
        {"A", 2.0002, false, "Operation successfully achieved en/in 2.000 s. (approximatively computed)"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.text);
        shell::shell.langletter = QString::fromLatin1(r.letter);
        EXPECT_EQ(grid::timingline(r.seconds, r.hires), QString::fromUtf8(r.text));
    }
    // The shell state is global, so the language letter must not reach the next test.
    shell::shell = {};
}

TEST(CriterionTest, TheCounterCanBeReportedMissing)
{
    // The variable may be set in the environment the tests run in, and the first half needs the
    // counter present.
    qunsetenv("QUOREL_NO_HIRES_COUNTER");
    EXPECT_NE(companion::qph2(), 0);
    // The call with 0 starts the measure and the call with 1 reads what has passed since. The
    // upper limit is wide so that a slow machine does not fail the test.
    EXPECT_EQ(companion::qpc2(0), 0.0);
    const double later = companion::qpc2(1);
    EXPECT_GE(later, 0.0);
    EXPECT_LT(later, 5.0);
    // With the variable set qph2 answers 0, which stands for a missing counter.
    qputenv("QUOREL_NO_HIRES_COUNTER", "1");
    EXPECT_EQ(companion::qph2(), 0);
    // The environment belongs to the whole process, so later tests would otherwise lose the
    // counter as well.
    qunsetenv("QUOREL_NO_HIRES_COUNTER");
}

// Runs the criterion dialog by itself, without a grid, to check the elements it hands back.
class CriterionDialog : public testenv::ScriptTest {};

TEST_F(CriterionDialog, OkFillsTheElementsAndARefusedBoundKeepsItOpen)
{
    answer(QStringLiteral("type sboxs.Text1 1"));
    answer(QStringLiteral("type sboxs.Text3 2.5"));
    // Nine significant digits that no split into a 16-bit integer part and
    // digits holds.
    answer(QStringLiteral("type sboxs.Text2 400000001"));
    answer(QStringLiteral("choose sboxs.Combo1 [ ]"));
    answer(QStringLiteral("choose sboxs.Combo2 >"));
    answer(QStringLiteral("click sboxs.commande1"));
    // The first OK is refused because of Text2, so the dialog must still be there to take a new
    // bound and a second OK. The other entries are not typed again and must have been kept.
    answer(QStringLiteral("wait sboxs"));
    answer(QStringLiteral("type sboxs.Text2 -0.5"));
    answer(QStringLiteral("click sboxs.commande1"));
    companion::Criterion c{};
    // Element 0 is not the dialog's to fill: the 9 must come back untouched.
    c[0] = 9;
    EXPECT_EQ(companion::sboxs('A', c), 1);
    // After element 0 come four groups of whole, digits and exponent for Text1 to Text4, then the
    // two operator codes. Text2 with -0.5 gives -5, 0, -1 at 4 to 6, Text3 with 2.5 gives 2, 5, 0
    // at 7 to 9, and the empty Text4 gives zeros.
    const std::int16_t want[15] = {9, 1, 0, 0, -5, 0, -1, 2, 5, 0, 0, 0, 0, 91, 62};
    for (int i = 0; i <= 14; ++i)
        EXPECT_EQ(c[i], want[i]) << "element " << i;
}

TEST_F(CriterionDialog, CancelLeavesTheElementsAndFrenchFollowsTheCode)
{
    answer(QStringLiteral("type sboxs.Text1 4"));
    answer(QStringLiteral("click sboxs.commande2"));
    companion::Criterion c{};
    // Cancel answers 0, and the 4 already typed must not reach the elements.
    EXPECT_EQ(companion::sboxs('F', c), 0);
    for (int i = 0; i <= 14; ++i)
        EXPECT_EQ(c[i], 0) << i;
    // The captions are read from a window that is loaded but not run, so this part needs no
    // scripted answer.
    companion::CriterionWindow w;
    w.Load();
    w.setLanguage(true);
    EXPECT_EQ(w.commande2.Caption(), QStringLiteral("Annuler"));
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("x borne basse"));
    w.Unload();
}

// Drives the grid's search (Commande15), apply (Commande16) and restore (Commande17) buttons. A
// search only counts matches and sets the test; the rows change when it is applied or another page
// is filled.
class GridCriteria : public GridTest {
protected:
    // A search through the dialog: the texts of the four bounds (empty
    // ones left alone) and the two operators' list texts.
    // then: answers to what the search shows after the dialog.
    void search(const char *xlow, const char *ylow, const char *xhigh, const char *yhigh, const char *xop,
                const char *yop, const char *then = nullptr)
    {
        // Same order as the dialog's boxes Text1 to Text4: the two low bounds come first, then the
        // two high ones.
        const char *texts[4] = {xlow, ylow, xhigh, yhigh};
        for (int k = 0; k < 4; ++k)
            if (*texts[k])
                answer(QStringLiteral("type sboxs.Text%1 %2").arg(k + 1).arg(QLatin1String(texts[k])));
        // No operator is the list's first item, already chosen.
        if (*xop)
            answer(QStringLiteral("choose sboxs.Combo1 %1").arg(QLatin1String(xop)));
        if (*yop)
            answer(QStringLiteral("choose sboxs.Combo2 %1").arg(QLatin1String(yop)));
        answer(QStringLiteral("click sboxs.commande1"));
        // Queued behind the OK click, because such a box appears only once the dialog has closed.
        if (then)
            answer(QString::fromLatin1(then));
        // Runs the dialog and the search in one call, so every answer has to be queued before it.
        f8().Commande15_Click();
    }
    // Column 0 of the rows from..to joined, for short checks.
    QString records(int from, int to)
    {
        // An empty cell adds an empty piece, so a row past the last match shows as a trailing
        // comma.
        QStringList r;
        for (int i = from; i <= to; ++i)
            r << cell(i, 0);
        return r.join(u',');
    }
};

TEST_F(GridCriteria, SearchReportsInEachLanguageLetter)
{
    openGrid(line(100));
    // The letter U stands for any letter that is neither A nor F, and gets the French report. Of
    // 100 records x = 1 and 2 match, which leaves 98 rejected; the unused y bounds are reported as
    // 0 - 0.
    const struct {
        const char *letter;
        const char *report;
    } rows[] = {
        {"A", "1 - 2 : 0 - 0\r\nnbr pts found=2\r\nnbr pts rejected=98"},
        {"F", "1 - 2 : 0 - 0\r\nnbr pts trouvés=2\r\nnbr pts rejetés=98"},
        {"U", "1 - 2 : 0 - 0\r\nnbr pts trouvés=2\r\nnbr pts rejetés=98"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.letter);
        shell::shell.langletter = QString::fromLatin1(r.letter);
        search("1", "", "2", "", "[ ]", "");
        EXPECT_EQ(f8().Text4.Text(), QString::fromUtf8(r.report));
        EXPECT_TRUE(f8().Commande16.Enabled());
    }
    EXPECT_TRUE(grid::grid.critmode.isEmpty()) << "a search applies nothing";
}

TEST_F(GridCriteria, ACancelledSearchSaysNothingAndFindsNothing)
{
    openGrid(line(10));
    // An old text is put there so that the cancelled search can be seen to empty the box.
    f8().Text4.setText(QStringLiteral("old"));
    answer(QStringLiteral("click sboxs.commande2"));
    f8().Commande15_Click();
    EXPECT_TRUE(ui::Script::instance().answered().empty()) << "a Cancel is no error to tell";
    EXPECT_EQ(f8().Text4.Text(), QString());
    EXPECT_FALSE(f8().Commande16.Enabled());
}

TEST_F(GridCriteria, NoMatchLeavesApplyAsItWas)
{
    openGrid(line(10));
    // A low bound above the high one matches no record: all 10 are rejected, and apply stays
    // disabled as it was on opening.
    search("2", "", "1", "", "[ ]", "");
    EXPECT_EQ(grid::grid.critcount, 0);
    EXPECT_EQ(grid::grid.rejectcount, 10);
    EXPECT_FALSE(f8().Commande16.Enabled());
}

TEST_F(GridCriteria, ApplyBelowAndAtOnePage)
{
    // A page holds 2000 rows. 1500 matches need no page index, while exactly 2000 switch critpages
    // on and fill one block, yet still make a single page, so gridpages is 0 and the page buttons
    // stay off in both cases.
    const struct {
        const char *xlow;
        int matches;
        const char *critpages;
        int blocks;
        int rows;
    } rows[] = {
        {"1500", 1500, "", 0, 1501},
        {"2000", 2000, "o", 1, 2000},
    };
    openGrid(line(3000));
    for (const auto &r : rows) {
        SCOPED_TRACE(r.xlow);
        search(r.xlow, "", "", "", "<=", "");
        ASSERT_EQ(grid::grid.critcount, r.matches);
        f8().Commande16_Click();
        EXPECT_EQ(grid::grid.critpages, QString::fromLatin1(r.critpages));
        EXPECT_EQ(grid::grid.matchblocks, r.blocks);
        EXPECT_EQ(grid::grid.gridpages, 0);
        EXPECT_EQ(g().Rows(), r.rows);
        EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
        EXPECT_EQ(cell(r.matches - 1, 0), QString::number(r.matches));
        EXPECT_EQ(cell(r.matches - 1, 2), QString::number(r.matches * 10));
        EXPECT_EQ(buttons(), QStringLiteral("0000"));
        EXPECT_EQ(f8().Frame1.BackColor(), 0xFF0000);
        // Restores the full grid, so the next row searches and applies from the same start.
        f8().Commande17_Click();
    }
}

TEST_F(GridCriteria, PagesOfMatchesWalkedThenRestored)
{
    // y > 5000 keeps records 501..5000: 4500 matches, match k is record 500 + k.
    openGrid(line(5000));
    search("", "5000", "", "", "", ">");
    ASSERT_EQ(grid::grid.critcount, 4500);
    f8().Commande16_Click();
    EXPECT_EQ(grid::grid.matchblocks, 2);
    // The index holds the record of every 2000th match, where the later pages begin: match 2000 is
    // record 2500 and match 4000 is record 4500. The last entry stays 0.
    ASSERT_EQ(grid::grid.matchindex.size(), 4u);
    EXPECT_EQ(grid::grid.matchindex[1], 2500);
    EXPECT_EQ(grid::grid.matchindex[2], 4500);
    EXPECT_EQ(grid::grid.matchindex[3], 0);
    EXPECT_EQ(grid::grid.gridpages, 2);
    EXPECT_TRUE(f8().Text3.Text().startsWith(QStringLiteral("Operation successfully achieved en/in ")));

    // Each step starts from the page the one before it left, so their order matters. The buttons
    // string has a 1 for each enabled button, the two backward ones first: 0011 on the first page,
    // 1100 on the last.
    const struct {
        const char *name;
        std::function<void(grid::Feuille8 &)> act;
        const char *first;
        int lastrow;
        const char *last;
        int page;
        const char *buttons;
    } steps[] = {
        {"apply", [](grid::Feuille8 &) {}, "501", 1999, "2500", 0, "0011"},
        {">", [](grid::Feuille8 &f) { f.Commande13_Click(); }, "2500", 1999, "4499", 1, "1111"},
        {"> to the last", [](grid::Feuille8 &f) { f.Commande13_Click(); }, "4500", 500, "5000", 2, "1100"},
        {"<", [](grid::Feuille8 &f) { f.Commande12_Click(); }, "2500", 1999, "4499", 1, "1111"},
        {">>", [](grid::Feuille8 &f) { f.Commande14_Click(); }, "4500", 500, "5000", 2, "1100"},
        {"<<", [](grid::Feuille8 &f) { f.Commande11_Click(); }, "501", 1999, "2500", 0, "0011"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        s.act(f8());
        EXPECT_EQ(cell(0, 0), QString::fromLatin1(s.first));
        EXPECT_EQ(cell(s.lastrow, 0), QString::fromLatin1(s.last));
        // The last page has 501 matches, rows 0 to 500, and must not show rows left from the page
        // before. A full page may have no row after its last, hence the test on Rows().
        if (s.lastrow + 1 < g().Rows()) {
            EXPECT_EQ(cell(s.lastrow + 1, 0), QString()) << "nothing after the page's matches";
        }
        EXPECT_EQ(grid::grid.gridpage, s.page);
        EXPECT_EQ(buttons(), QString::fromLatin1(s.buttons));
    }
    // These controls are off while matches are shown and come back with Commande17, as checked
    // below.
    EXPECT_FALSE(f8().Commande1.Enabled());
    EXPECT_FALSE(f8().Commande2.Enabled());
    EXPECT_FALSE(f8().coche1.Enabled());
    EXPECT_TRUE(f8().Commande17.Enabled());

    f8().Commande17_Click();
    EXPECT_TRUE(grid::grid.critmode.isEmpty());
    EXPECT_TRUE(grid::grid.critpages.isEmpty());
    EXPECT_EQ(grid::grid.gridpage, 0);
    EXPECT_EQ(records(0, 2), QStringLiteral("1,2,3"));
    EXPECT_NE(f8().Frame1.BackColor(), 0xFF0000);
    EXPECT_FALSE(f8().Commande17.Enabled());
    EXPECT_TRUE(f8().Commande1.Enabled());
    EXPECT_TRUE(f8().coche1.Enabled());
}

TEST_F(GridCriteria, ASearchInCriteriaModeChangesWhatTheNextPageTests)
{
    openGrid(line(5000));
    search("", "5000", "", "", "", ">");
    f8().Commande16_Click();
    // The new criterion replaces the old one at once, with 4000 to 5000 making 1001 matches, but
    // the page index stays that of the last apply.
    search("4000", "", "", "", ">=", "");
    EXPECT_EQ(grid::grid.critcount, 1001);
    EXPECT_EQ(grid::grid.critmode, QStringLiteral("o"));
    // Page 1 starts reading at record 2500, taken from the old index, and tests x >= 4000, so its
    // first row is record 4000.
    f8().Commande13_Click();
    EXPECT_EQ(cell(0, 0), QStringLiteral("4000")) << "the old index, the new test";
    // Applying again rebuilds the index for the new criterion: 1001 matches fit one page, so there
    // are no blocks and no page buttons.
    f8().Commande16_Click();
    EXPECT_EQ(grid::grid.matchblocks, 0);
    EXPECT_EQ(cell(0, 0), QStringLiteral("4000"));
    EXPECT_EQ(cell(1000, 0), QStringLiteral("5000"));
    EXPECT_EQ(buttons(), QStringLiteral("0000"));
}

TEST_F(GridCriteria, TheTickCountIsUsedWithoutTheCounter)
{
    openGrid(line(50));
    // Set before both the search and the apply, so whichever of them starts the timing finds no
    // counter.
    qputenv("QUOREL_NO_HIRES_COUNTER", "1");
    search("10", "", "", "", "<", "");
    f8().Commande16_Click();
    qunsetenv("QUOREL_NO_HIRES_COUNTER");
    EXPECT_TRUE(f8().Text3.Text().endsWith(QStringLiteral(" s. (approximatively computed)"))) << f8().Text3.Text().toStdString();
    // x < 10 gives nine matches; the comma at the end is the empty row 9.
    EXPECT_EQ(records(0, 9), QStringLiteral("1,2,3,4,5,6,7,8,9,"));
}

TEST_F(GridCriteria, SliderMovesThroughManyPagesOfMatches)
{
    // 29500 matches, match k is record 500 + k: fifteen pages, the slider on.
    openGrid(line(30000));
    search("", "5000", "", "", "", ">");
    f8().Commande16_Click();
    ASSERT_EQ(grid::grid.gridpages, 14);
    ASSERT_EQ(grid::grid.matchblocks, 14);
    ui::Slider &s = f8().Slider1;
    // The slider counts pages from 1 while gridpage counts from 0, so 15 pages give a Max of 15
    // and a last page of 14.
    ASSERT_EQ(s.Max(), 15);
    // The moves jump over pages both ways, so each page must be found through the index rather
    // than from its neighbour. Value 5 is page 4, which begins at match 8000, record 8500.
    const struct {
        int value;
        std::int32_t page;
        const char *first;
        const char *last;
    } moves[] = {
        {5, 4, "8500", "10499"},
        {9, 8, "16500", "18499"},
        {15, 14, "28500", "30000"},
        {1, 0, "501", "2500"},
    };
    for (const auto &m : moves) {
        SCOPED_TRACE(m.value);
        s.setValue(m.value);
        EXPECT_EQ(grid::grid.gridpage, m.page);
        EXPECT_EQ(cell(0, 0), QString::fromLatin1(m.first));
        // The last page runs from record 28500 to 30000, which is 1501 rows instead of 2000.
        const int lastrow = m.page == 14 ? 1500 : 1999;
        EXPECT_EQ(cell(lastrow, 0), QString::fromLatin1(m.last));
    }
}

TEST_F(GridCriteria, ABoundNoDoubleHoldsStopsTheSearchWithTheErrorBox)
{
    openGrid(line(10));
    // A value no search over ten records in this test would give: still finding 7 shows that
    // counting never began.
    grid::grid.critcount = 7;
    // The dialog accepts 1e400, since 400 fits the exponent element; the bound fails only when the
    // search turns the elements into a double. The last argument answers the error box that
    // follows.
    search("1e400", "", "", "", "<", "", "box no");
    const auto &boxes = ui::Script::instance().answered();
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes.back().text.contains(messages::msgtext(257))) << boxes.back().text.toStdString();
    EXPECT_EQ(grid::grid.critcount, 7) << "no count was made";
    EXPECT_EQ(f8().Text4.Text(), QString());
}
