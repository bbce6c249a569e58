// The two drawing scripts, written from tables the test fills and compared
// byte for byte with the files in tests/data/drawings (the date masked).
#include "files.h"

#include "../common/testenv.h"
#include "drawings/equations.h"
#include "drawings/numtexts.h"
#include "drawings/scripts.h"
#include "platform/runtime/locale.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using drawings::dwg;
using drawingtest::DrawingTest;

// Builds the tables the drawing scripts are written from, writes both scripts into a temporary
// directory and checks them, either against stored files or by searching their text. lines() has
// to come first, since borders() and links() use its line count n_, and borders() its line records
// too. The helpers also keep the sizes and the border distance in members, and write() goes by
// these to decide which sections to print. Statements and mode fields live in the global dwg, so a
// mode a helper depends on is set before that helper is called.
struct Line {
    std::array<double, 4> at;
    std::int16_t linetype;
    // Used only when dwg.haslayers is 1; write() then leaves out a line whose layer is not among
    // dwg.layernames.
    const char *layer = "";
};

class Scripts : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // Values such as the first input path and linescamera end up in the written scripts, so
        // they are fixed here to keep the output equal to the stored files.
        dwg.inputfiles[1] = QStringLiteral("c:\\d\\other_lines\\two.txt");
        dwg.inputfiles[2] = QStringLiteral("c:\\d\\pct_files\\two.txt");
        dwg.linescamera = QStringLiteral("mycam");
    }

    // The lines with their equations and statements, as the command builds
    // them.
    void lines(std::initializer_list<Line> table)
    {
        n_ = int(table.size());
        dwg.linetab.redim(0, n_);
        for (auto *t : {&dwg.eqtext, &dwg.docvectors, &dwg.doclines, &dwg.docentities, &dwg.simplelines})
            t->redim(0, n_);
        int i = 1;
        for (const Line &line : table) {
            auto &rec = dwg.linetab[i];
            rec.x1 = line.at[0];
            rec.y1 = line.at[1];
            rec.x2 = line.at[2];
            rec.y2 = line.at[3];
            rec.linetype = line.linetype;
            rec.layer = QString::fromLatin1(line.layer);
            float slope = 0, intercept = 0;
            // The record must be complete by now, because calcequation and the statement builders
            // are handed only the index.
            const int result = drawings::calcequation(i, slope, intercept);
            dwg.eqtext[i] = drawings::equationtext(result, slope, intercept);
            drawings::scr_lineobj(i);
            drawings::scr_lineadd(i);
            ++i;
        }
    }

    // Borders of line k at the distance w above and below it, built as the
    // command builds them for a main line.
    void borders(float w, std::initializer_list<int> bordered)
    {
        w_ = w;
        // Sized for all n_ lines, not just the bordered ones, because write() calls
        // scr_printborders for each line. A line not listed keeps an unplaced record, and border 3
        // is never placed here.
        for (auto *t : {&dwg.border1tab, &dwg.border2tab, &dwg.border3tab})
            t->redim(0, n_);
        for (auto *t : {&dwg.bord1vectors, &dwg.bord1lines, &dwg.bord1entities, &dwg.bord1simple, &dwg.bord2vectors,
                        &dwg.bord2lines, &dwg.bord2entities, &dwg.bord2simple, &dwg.bord3vectors, &dwg.bord3lines,
                        &dwg.bord3entities, &dwg.bord3simple})
            t->redim(0, n_);
        for (int k : bordered) {
            const auto &line = dwg.linetab[k];
            // With w = 2 a line at y = 0 has border 1 at y = 2 and border 2 at y = -2. Both must
            // be placed before the statements are built.
            place(dwg.border1tab[k], line, w);
            place(dwg.border2tab[k], line, -w);
            drawings::scr_bordobj(k, 0, n_, n_);
            drawings::scr_bordadd(k, 0, n_, n_);
        }
    }
    // Shifts along y whatever the slope. The line from (20, 0) to (30, 10) with dy = -1 becomes
    // (20, -1) to (30, 9): the length stays the same, but the gap at right angles is only about
    // 0.71.
    static void place(drawings::linerec &border, const drawings::linerec &line, double dy)
    {
        border.x1 = line.x1;
        border.y1 = line.y1 + dy;
        border.x2 = line.x2;
        border.y2 = line.y2 + dy;
        border.length = drawings::calcdist(border.x1, border.y1, border.x2, border.y2);
    }

    // Links between the lines: each a link line and its layer.
    void links(std::initializer_list<std::pair<std::array<double, 4>, int>> table, int layers)
    {
        nlinks_ = int(table.size());
        nlayers_ = layers;
        dwg.linklinetab.redim(0, nlinks_);
        dwg.ribline1tab.redim(0, nlinks_);
        dwg.ribline2tab.redim(0, nlinks_);
        for (auto *t : {&dwg.linkdocvectors, &dwg.linkdoclines, &dwg.linkdocentities, &dwg.linksimple}) {
            t->redim(0, 1);
            for (int s = 0; s <= 1; ++s)
                (*t)[s].redim(0, nlinks_);
        }
        int k = 1;
        for (const auto &[at, layer] : table) {
            auto &line = dwg.linklinetab[k];
            line.x1 = at[0];
            line.y1 = at[1];
            line.x2 = at[2];
            line.y2 = at[3];
            // A rib segment on each side, from the link before.
            const auto &before = dwg.linklinetab[k - 1];
            // For the bellows links at x = 2 and x = 4, link 2 gets side 1 from (2, 0) to (4, 0)
            // and side 2 from (2, 10) to (4, 10). Link 1 starts from slot 0, which the table never
            // fills.
            auto &rib1 = dwg.ribline1tab[k];
            auto &rib2 = dwg.ribline2tab[k];
            rib1 = {};
            rib2 = {};
            rib1.x1 = before.x1, rib1.y1 = before.y1, rib1.x2 = line.x1, rib1.y2 = line.y1;
            rib2.x1 = before.x2, rib2.y1 = before.y2, rib2.x2 = line.x2, rib2.y2 = line.y2;
            drawings::scr_linkobj(k, layer, n_);
            drawings::scr_linkadd(k, layer);
            ++k;
        }
    }

    // Prints row s of the statement tables: a layer for links, a family for diagonals. Vector,
    // line and entity of one item stay together in the document script, while the simple script
    // gets a single statement.
    static void printentries(const runtime::DynArray<runtime::DynArray<QString>> &v,
                             const runtime::DynArray<runtime::DynArray<QString>> &l,
                             const runtime::DynArray<runtime::DynArray<QString>> &e,
                             const runtime::DynArray<runtime::DynArray<QString>> &simple, int s, int count)
    {
        // A table may never have been sized or may end before row s, and then nothing is printed.
        // Only v is checked, so l and e must reach as far as v does.
        if (v.size() == 0 || v.ubound() < s || v[s].size() == 0)
            return;
        for (int k = 1; k <= count && k <= v[s].ubound(); ++k) {
            drawings::scr_printif(dwg.fileno1, v[s][k]);
            drawings::scr_printif(dwg.fileno1, l[s][k]);
            drawings::scr_printif(dwg.fileno1, e[s][k]);
        }
        for (int k = 1; k <= count && simple[s].size() > 0 && k <= simple[s].ubound(); ++k)
            drawings::scr_printif(dwg.fileno2, simple[s][k]);
    }

    static void printline(int i)
    {
        drawings::scr_printif(dwg.fileno1, dwg.docvectors[i]);
        drawings::scr_printif(dwg.fileno1, dwg.doclines[i]);
        drawings::scr_printif(dwg.fileno1, dwg.docentities[i]);
        drawings::scr_printif(dwg.fileno2, dwg.simplelines[i]);
    }

    // The writing steps of the command: open both scripts, the headers, the
    // main lines by layer, the borders, the links, the diagonals, close.
    void write(const QString &path)
    {
        // Cuts the three characters of ".qs", so twolines.qs gives twolines_v3.qs; path must end
        // in that suffix.
        const QString simple = path.left(path.size() - 3) + QStringLiteral("_v3.qs");
        dwg.fileno1 = std::int16_t(files::FreeFile());
        files::Open(path, files::Mode::Output, dwg.fileno1);
        // Asked for once the first file is open, so that the two numbers differ.
        dwg.fileno2 = std::int16_t(files::FreeFile());
        files::Open(simple, files::Mode::Output, dwg.fileno2);
        drawings::scr_headdoc(dwg.fileno1, n_, nlayers_, w_, dwg.linklayernames);
        drawings::scr_headsimple(dwg.fileno2, n_, nlayers_, w_, dwg.linklayernames);
        const QString close = QStringLiteral("}");
        if (dwg.haslayers == 1) {
            for (int l = 1; l <= dwg.layernames.ubound(); ++l) {
                if (l > 1)
                    drawings::scr_edgeslayer(l);
                for (int i = 1; i <= n_; ++i) {
                    if (dwg.linetab[i].layer == dwg.layernames[l])
                        printline(i);
                }
            }
        } else {
            for (int i = 1; i <= n_; ++i)
                printline(i);
        }
        files::Print(dwg.fileno1, close);
        // A test that never calls borders(), or calls twolines(0), leaves w_ at 0 and gets no
        // border section at all.
        if (w_ > 0) {
            drawings::scr_borders();
            for (int i = 1; i <= n_; ++i)
                drawings::scr_printborders(i);
            files::Print(dwg.fileno1, close);
        }
        if (nlinks_ > 0) {
            // With "%" or "atr" the links are spread over nlayers_ layers, each closed by its own
            // brace; with "n" only row 1 is printed.
            const bool split = dwg.linklayers == QLatin1String("%") || dwg.linklayers == QLatin1String("atr");
            if (split)
                drawings::scr_firstlinklayer();
            else
                drawings::scr_liaisons();
            printentries(dwg.linkdocvectors, dwg.linkdoclines, dwg.linkdocentities, dwg.linksimple, 1, nlinks_);
            files::Print(dwg.fileno1, close);
            for (int l = 2; split && l <= nlayers_; ++l) {
                drawings::scr_linklayer(l);
                printentries(dwg.linkdocvectors, dwg.linkdoclines, dwg.linkdocentities, dwg.linksimple, l, nlinks_);
                files::Print(dwg.fileno1, close);
            }
        }
        if (dwg.hasriblines == 1) {
            drawings::scr_diagonals();
            for (int family = 1; family <= 2; ++family)
                printentries(dwg.ribdocvectors, dwg.ribdoclines, dwg.ribdocentities, dwg.ribsimple, family, nlinks_);
            files::Print(dwg.fileno1, close);
        }
        // Both files must be closed here, as the checks read them back from disk straight
        // afterwards.
        files::Close(dwg.fileno1);
        files::Close(dwg.fileno2);
    }

    // Writes both scripts and compares them with the golden pair of name.
    void expectgolden(const QString &name)
    {
        // A failed ASSERT leaves just this function, not the test that called it.
        const QString path = dir_.filePath(name + QStringLiteral(".qs"));
        write(path);
        for (const QString &file : {name + QStringLiteral(".qs"), name + QStringLiteral("_v3.qs")}) {
            SCOPED_TRACE(file.toStdString());
            QFile written(dir_.filePath(file));
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            QByteArray bytes = written.readAll();
            // The date is encoded like the file, since the comparison is on raw bytes; line ends
            // and code page count too.
            bytes.replace(runtime::cp1252::encode(drawings::scriptdate()), "<date>");
            const QString golden = testenv::dataPath(QStringLiteral("drawings/") + file);
            // With this variable set the stored files are overwritten and nothing is compared, so
            // checking takes another run without it.
            if (qEnvironmentVariableIsSet("QUOREL_WRITE_GOLDEN")) {
                QFile out(golden);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(bytes);
                continue;
            }
            QFile expected(golden);
            ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << golden.toStdString();
            EXPECT_EQ(bytes, expected.readAll()) << bytes.toStdString();
        }
    }

    // The text of the document-object script or of the simple one.
    QString text(const QString &name, bool simple = false)
    {
        QFile file(dir_.filePath(name + (simple ? QStringLiteral("_v3.qs") : QStringLiteral(".qs"))));
        // EXPECT instead of ASSERT, because ASSERT returns without a value and this function has
        // one to return.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return runtime::cp1252::decode(file.readAll());
    }
    void writeNamed(const QString &name) { write(dir_.filePath(name + QStringLiteral(".qs"))); }

    // The two-line example: a tagged main line with both borders, a secondary
    // line, one link in one layer.
    void twolines(float w)
    {
        dwg.bordermode = 1;
        lines({{{0, 0, 10, 0}, 1}, {{0, 0, 10, 5}, 0}});
        if (w > 0)
            borders(w, {1});
        dwg.linklayers = QStringLiteral("n");
        links({{{5, 0, 5, 2.5}, 1}}, 1);
    }

    // GoogleTest makes a new fixture for each test, so these start at 0 and a test that skips
    // links() gets no link section. The global dwg does not start afresh in this way.
    int n_ = 0;
    int nlinks_ = 0;
    int nlayers_ = 0;
    float w_ = 0;
    QTemporaryDir dir_;
};

TEST_F(Scripts, TwoLinesWithBordersAndOneLink)
{
    twolines(2);
    expectgolden(QStringLiteral("twolines"));
}

TEST_F(Scripts, TwoLinesWithoutBorders)
{
    twolines(0);
    expectgolden(QStringLiteral("twolines_w0"));
}

TEST_F(Scripts, LayerNamesOfTheLinesFile)
{
    dwg.bordermode = 2;
    dwg.haslayers = 1;
    dwg.layernames.redim(1, 2);
    dwg.layernames[1] = QStringLiteral("a");
    dwg.layernames[2] = QStringLiteral("b");
    lines({{{0, 0, 10, 0}, 1, "a"}, {{0, 10, 10, 10}, 1, "b"}, {{0, 0, 0.5, 10}, 0, "a"}});
    expectgolden(QStringLiteral("layers"));
}

TEST_F(Scripts, AnUntaggedBorderedRunGivesLineOneNoBorders)
{
    dwg.bordermode = 2;
    lines({{{0, 0, 10, 0}, 1}, {{20, 0, 30, 10}, 1}, {{0, 0, 20, 0}, 0}});
    borders(1, {1, 2});
    expectgolden(QStringLiteral("untagged"));
}

// Untagged, the last main line (line 3 of three) gets no second border,
// which the corner models never write: no line of length 0 at the origin.
TEST_F(Scripts, AnUntaggedBorderedRunGivesTheLastMainLineNoSecondBorder)
{
    dwg.bordermode = 2;
    lines({{{0, 0, 10, 0}, 1}, {{20, 0, 30, 10}, 1}, {{40, 0, 50, 0}, 1}});
    dwg.nmainlines = 3;
    borders(1, {1, 2});
    writeNamed(QStringLiteral("lastmain"));
    const QString script = text(QStringLiteral("lastmain"));
    EXPECT_TRUE(script.contains(QStringLiteral("*  2 length = 14.142135623731\t ; border 2")));
    EXPECT_TRUE(script.contains(QStringLiteral("*  3 length = 10\t ; main")));
    EXPECT_FALSE(script.contains(QStringLiteral("*  3 length = 0\t ; border 2"))) << script.toStdString();
    // dwg outlives the test, and the other tests here do not set this count themselves.
    dwg.nmainlines = 0;
}

TEST_F(Scripts, LinksByRelationInTwoLayers)
{
    dwg.bordermode = 2;
    lines({{{0, 0, 10, 0}, 1}, {{0, 10, 10, 20}, 1}});
    dwg.linklayers = QStringLiteral("%");
    dwg.linklayernames[1] = QStringLiteral("nomatch");
    dwg.linklayernames[2] = QStringLiteral("> 0.5");
    links({{{2, 0, 2, 12}, 1}, {{8, 0, 8, 18}, 2}}, 2);
    expectgolden(QStringLiteral("relation"));
}

TEST_F(Scripts, LinksByAttributeInThreeLayers)
{
    dwg.bordermode = 2;
    lines({{{0, 0, 10, 0}, 1}, {{0, 10, 10, 20}, 1}});
    dwg.linklayers = QStringLiteral("atr");
    dwg.linklayernames[1] = QStringLiteral("nomatch");
    dwg.linklayernames[2] = QStringLiteral("creux");
    dwg.linklayernames[3] = QStringLiteral("sommet");
    // The layers run 2, 3, 1, so the script lists link 3 first, then link 1, then link 2.
    links({{{1, 0, 1, 11}, 2}, {{2, 0, 2, 12}, 3}, {{3, 0, 3, 13}, 1}}, 3);
    expectgolden(QStringLiteral("attributes"));
}

// A link line of four zeros (its lines were never placed, as in the
// overlap model) has no statement in either script; the link beside it
// keeps its own.
TEST_F(Scripts, AZeroedLinkLineWritesNoStatement)
{
    dwg.bordermode = 2;
    lines({{{0, 0, 10, 0}, 1}, {{0, 10, 10, 20}, 1}});
    dwg.linklayers = QStringLiteral("n");
    links({{{0, 0, 0, 0}, 1}, {{3, 0, 3, 13}, 1}}, 1);
    EXPECT_TRUE(dwg.linksimple[1][1].isEmpty());
    EXPECT_TRUE(dwg.linkdocvectors[1][1].isEmpty() && dwg.linkdoclines[1][1].isEmpty()
                && dwg.linkdocentities[1][1].isEmpty());
    writeNamed(QStringLiteral("zerolink"));
    EXPECT_FALSE(text(QStringLiteral("zerolink"), true).contains(QStringLiteral("addLine(0,0,0,0);")));
    EXPECT_TRUE(text(QStringLiteral("zerolink"), true).contains(QStringLiteral("addLine(3,0,3,13);")));
    EXPECT_FALSE(dwg.linkdoclines[1][2].isEmpty());
}

TEST_F(Scripts, ABellowsRunWithRibLinesHasItsDiagonals)
{
    dwg.bordermode = 1;
    dwg.hasriblines = 1;
    lines({{{0, 0, 10, 0}, 1}, {{0, 10, 10, 10}, 1}});
    borders(1.5f, {1, 2});
    dwg.linklayers = QStringLiteral("n");
    links({{{2, 0, 2, 10}, 1}, {{4, 0, 4, 10}, 1}, {{6, 0, 6, 10}, 1}}, 1);
    expectgolden(QStringLiteral("bellows"));
}

TEST_F(Scripts, ACommaLocaleKeepsPointsInCoordinatesAndCommasInLengths)
{
    // Stays in force to the end of the test, so it covers both building and writing. A comma
    // inside a coordinate such as 5.5 would split one argument in two.
    runtime::ScopedLocale comma(runtime::Locale{u',', u' '});
    dwg.bordermode = 1;
    lines({{{0.5, 0, 10.5, 0}, 1}, {{0, 0, 10, 2.5}, 0}});
    borders(1.25f, {1});
    dwg.linklayers = QStringLiteral("n");
    links({{{5.5, 0, 5.5, 1.375}, 1}}, 1);
    expectgolden(QStringLiteral("comma"));
}

TEST_F(Scripts, NamesThatCouldBreakTheScriptAreEscaped)
{
    dwg.linescamera = QStringLiteral("my \"cam\\");
    dwg.inputfiles[1] = QStringLiteral("c:\\a*/b\\lines.txt");
    dwg.bordermode = 2;
    lines({{{0, 0, 10, 0}, 1}, {{0, 10, 10, 20}, 1}});
    dwg.linklayers = QStringLiteral("atr");
    dwg.linklayernames[1] = QStringLiteral("nomatch");
    dwg.linklayernames[2] = QStringLiteral("it's");
    dwg.linklayernames[3] = QStringLiteral("back\\slash");
    links({{{1, 0, 1, 11}, 2}, {{2, 0, 2, 12}, 3}}, 3);
    writeNamed(QStringLiteral("escaped"));
    for (const bool simple : {false, true}) {
        SCOPED_TRACE(simple ? "simple" : "document");
        const QString script = text(QStringLiteral("escaped"), simple);
        EXPECT_EQ(script.count(QStringLiteral("/**")), 1);
        EXPECT_EQ(script.count(QStringLiteral("*/")), 1);
        EXPECT_TRUE(script.contains(QStringLiteral("c:\\a*\\/b\\lines.txt")));
        EXPECT_TRUE(script.contains(QStringLiteral(" ; my \\\"cam\\\\\",")));
        EXPECT_TRUE(script.contains(QStringLiteral("'it\\'s'")));
        EXPECT_TRUE(script.contains(QStringLiteral("'back\\\\slash'")));
        EXPECT_TRUE(script.contains(QStringLiteral("'nomatch'")));
        // Every line holds an even count of unescaped quotes of each kind.
        for (const QString &line : script.split(QStringLiteral("\r\n"))) {
            // Comment lines are skipped, since quotes there need not pair up.
            if (line.startsWith(u'*') || line.startsWith(QStringLiteral("/**")))
                continue;
            QString bare = line;
            // Double backslashes have to go first. In cam\\" the quote is the closing one;
            // removing \" first would take it away with the second backslash and leave an odd
            // count.
            bare.replace(QStringLiteral("\\\\"), QString()).replace(QStringLiteral("\\'"), QString())
                .replace(QStringLiteral("\\\""), QString());
            EXPECT_EQ(bare.count(u'\'') % 2, 0) << line.toStdString();
            EXPECT_EQ(bare.count(u'"') % 2, 0) << line.toStdString();
        }
    }
    // Layer 1 is listed although no link is in it.
    EXPECT_TRUE(text(QStringLiteral("escaped")).contains(
        QStringLiteral("var layers=['edges', 'nomatch', 'it\\'s', 'back\\\\slash'];")));
}

TEST(ScriptTexts, EscapingLeavesOrdinaryNamesAlone)
{
    EXPECT_EQ(drawings::scriptstring(QStringLiteral("> 0.5 and < 0,9")), QStringLiteral("> 0.5 and < 0,9"));
    // Control characters become visible escapes: the single character of value 1 turns into the
    // four characters \x01.
    EXPECT_EQ(drawings::scriptstring(QStringLiteral("a\tb\nc\rd\x01")), QStringLiteral("a\\tb\\nc\\rd\\x01"));
    EXPECT_EQ(drawings::scriptcomment(QStringLiteral("c:\\x\\y.txt")), QStringLiteral("c:\\x\\y.txt"));
    EXPECT_EQ(drawings::scriptcomment(QStringLiteral("a*/b*/")), QStringLiteral("a*\\/b*\\/"));
}

} // namespace
