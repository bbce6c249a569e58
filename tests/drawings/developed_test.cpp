// The developed bellows model through the calculator: the lines file with
// both layers, its checks on the console, the page pauses and the output
// question, and the rib-link files of the developed and compact models.
#include "bellowsfixture.h"
#include "golden.h"

#include "drawings/bellows.h"
#include "drawings/linesfile.h"
#include "drawings/numtexts.h"
#include "drawings/ribfile.h"
#include "plot/frame/state.h"

#include <QRegularExpression>

namespace {

using drawings::dwg;
using drawingtest::golden;
using drawingtest::masked;
using drawingtest::BellowsTest;
using drawingtest::DialogEntry;

const QString LinesPath = QStringLiteral("c:\\Work\\Drawings\\bellows_lines\\k45dev.txt");
const QString LinesFile = QStringLiteral("Work/Drawings/bellows_lines/k45dev.txt");

class DevelopedTest : public BellowsTest {
protected:
    // The developed model and, when asked, its rib-link file.
    void rundeveloped(std::int16_t pct = 0)
    {
        DialogEntry entry;
        entry.options[1] = 1;
        entry.options[4] = pct;
        usedialog(entry);
        drawings::run_bellowscalc();
    }
    // The precision notes of the line equations: with these values the
    // intercepts of two lines of the total-length pattern, and of one line
    // between the frames, differ in single precision.
    void precisionnotes(int n) { notes(n); }
    // The answers of a whole run: the lines writer's pauses, its question
    // and file, the frames writer's pauses and its notice, the end prompt.
    void answerall()
    {
        precisionnotes(2);
        goon();
        goon();
        goon();
        goon();  // question 1415
        answer(QStringLiteral("dialog ") + LinesPath);
        precisionnotes(1);
        goon();
        goon();
        goon();
        answer(QStringLiteral("box ok"));  // the path of the file written
        goon();                            // the end prompt
    }
    // The check lines of the console with the colour each was printed in.
    QStringList checks() const { return colouredlines({1421}); }
};

TEST_F(DevelopedTest, TheLinesFileHoldsBothLayersAndReadsBack)
{
    answerall();
    rundeveloped();
    EXPECT_EQ(masked(filelines(LinesFile)), golden(QStringLiteral("developed_k45.txt")));
    EXPECT_EQ(dwg.bel.bellowsmodel, QLatin1String("develop"));
    EXPECT_EQ(messages::ops.cancelflag, QLatin1String("N"));
    // Lines end with CR LF.
    QFile raw(native(LinesFile));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    raw.close();
    // The notice names the file.
    ASSERT_GE(boxes().size(), 4u);
    const auto &notice = boxes()[boxes().size() - 1];
    EXPECT_EQ(notice.caption, QLatin1String("information"));
    EXPECT_EQ(notice.text, msg(1413) + LinesPath + QStringLiteral("\r\n") + msg(1414));

    // Read back as the bellows-script command reads it.
    dwg = {};
    const int file = files::FreeFile();
    files::Open(LinesPath, files::Mode::Input, file);
    int mask = 0;
    ASSERT_EQ(drawings::readheader(file, mask), 26);
    EXPECT_EQ(mask, 255);
    EXPECT_EQ(dwg.linescamera, QLatin1String("k45"));
    EXPECT_EQ(dwg.linesmodel, QLatin1String("develop"));
    dwg.linetab.redim(0, 26);
    dwg.bordtag.redim(0, 26);
    int outcome = -1;
    drawings::readlines(file, 26, outcome);
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(dwg.readstate.nstored, 26);
    EXPECT_EQ(dwg.bordtagcount, 5);
    EXPECT_EQ(dwg.bordtag[1], 2);
    EXPECT_EQ(dwg.bordtag[3], 1);
    EXPECT_EQ(dwg.bordtag[5], 3);
    EXPECT_EQ(dwg.bordtag[14], 0);
    EXPECT_TRUE(boxes().size() >= 4u);
}

TEST_F(DevelopedTest, ChecksShowBlueWhenTheLengthMatchesAndRedOtherwise)
{
    answerall();
    rundeveloped();
    const QStringList found = checks();
    ASSERT_EQ(found.size(), 26);
    const QString blue = QStringLiteral("<colour 16711680>");
    const QString red = QStringLiteral("<colour 255>");
    // Corner lines are compared with the left/right corner length, which
    // the top/bottom one misses by far here.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(found[i].startsWith(red + QStringLiteral(" side : ")));
    }
    EXPECT_EQ(found[5], blue + QStringLiteral(" top : 94.2264 ; 94.2264"));
    EXPECT_EQ(found[6], blue + QStringLiteral(" top : 140.0000 ; 140.0000"));
    EXPECT_EQ(found[8], blue + QStringLiteral(" side : 120.0000 ; 120.0000"));
    // Between the frames, front edges are compared with the front frame
    // and carry no side word.
    EXPECT_EQ(found[13 + 5], blue + QStringLiteral("98.5858 ; 98.5858"));
    EXPECT_TRUE(found[13 + 8].startsWith(red + QStringLiteral(" side : "))) << "drawn with the adjusted rear height";
    // Every colour goes back to black after its line.
    EXPECT_EQ(console().count(QStringLiteral("<colour 0>")), 26);
    // One check line per line on channel 9.
    const QStringList diag = diagfile();
    EXPECT_EQ(diag.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(msg(1418)))).size(), 10);
    EXPECT_TRUE(diag.contains(QStringLiteral("line length vs wffxex line :6 : 94.2264 ; 94.2264")));
    EXPECT_TRUE(diag.contains(QStringLiteral("line length vs wff  ; line :6 : 98.5858 ; 98.5858")));
    EXPECT_TRUE(diag.contains(QStringLiteral("line length vs hrf line :13 : 120.0000 ; 120.0000")));
}

// The French program lists its lines in French: the words between the
// equation and the line's number, and the face before each check's figures.
TEST_F(DevelopedTest, TheFrenchListingIsFrenchThroughout)
{
    shell::shell.langletter = QStringLiteral("F");
    answerall();
    rundeveloped();
    const QString printed = console().join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(msg(295) + QStringLiteral(" de la ligne : 1 ; "))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral(" of line : ")));
    const QStringList found = checks();
    ASSERT_EQ(found.size(), 26);
    EXPECT_TRUE(found[0].contains(QStringLiteral(" côté : "))) << "a corner line";
    EXPECT_EQ(found[5], QStringLiteral("<colour 16711680> dessus : 94.2264 ; 94.2264"));
    EXPECT_EQ(found[8], QStringLiteral("<colour 16711680> côté : 120.0000 ; 120.0000"));
    EXPECT_FALSE(printed.contains(QStringLiteral(" side : ")) || printed.contains(QStringLiteral(" top : ")));
}

TEST_F(DevelopedTest, TheConsolePausesEveryTwentyLines)
{
    answerall();
    rundeveloped();
    const QStringList lines = console();
    // Each page starts after a clear with the heading and an empty line.
    const int first = firstpage(lines, 6);
    ASSERT_GT(first, 0);
    EXPECT_EQ(lines[first + 1], QString());
    EXPECT_TRUE(lines[first + 2].startsWith(msg(1420) + QStringLiteral("4, *** ")));
}

TEST_F(DevelopedTest, ACancelAtAPauseOfEitherWriterLeavesNoFile)
{
    // A pause left in either writer ends the calculator: no end prompt, and
    // the cancel flag stays for the command loop.
    const struct {
        const char *name;
        int lines;   // pauses answered in the lines writer before the cancel (3: none)
        int frames;  // in the frames writer, when the lines writer finished
    } rows[] = {
        {"lines 1", 0, 0}, {"lines 2", 1, 0}, {"lines 3", 2, 0},
        {"frames 1", 3, 0}, {"frames 2", 3, 1}, {"frames 3", 3, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        messages::ops = {};
        QFile::remove(native(LinesFile));
        precisionnotes(2);
        for (int i = 0; i < std::min(row.lines, 3); ++i)
            goon();
        if (row.lines < 3) {
            cancelpause();
        } else {
            goon();
            answer(QStringLiteral("dialog ") + LinesPath);
            precisionnotes(1);
            for (int i = 0; i < row.frames; ++i)
                goon();
            cancelpause();
        }
        rundeveloped();
        EXPECT_FALSE(exists(LinesFile));
        EXPECT_EQ(messages::ops.cancelflag, QLatin1String("O"));
        expectScriptClean();
    }
}

TEST_F(DevelopedTest, AnnulAtTheOutputQuestionSkipsTheModelAndEndsTheRun)
{
    precisionnotes(2);
    annul(3);
    rundeveloped();
    EXPECT_FALSE(exists(LinesFile));
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back().text, msg(21));
    EXPECT_EQ(boxes().back().caption, msg(99));
    // The calculator counts the operation and abortop counts it again.
    EXPECT_EQ(messages::ops.opcount, 2);
}

TEST_F(DevelopedTest, WithoutAnglesEveryStepIsVerticalAndTheEdgesUndefined)
{
    auto &bel = dwg.bel;
    bel.wffxex = bel.wffyex = 100;
    bel.rearwidth = bel.rearheight = 100;
    bel.cenlentop = bel.cenlensid = bel.cornlentop = bel.cornlensid = 200;
    bel.cameraname = QStringLiteral("k45");
    bel.drawingdir = QStringLiteral("c:\\Work\\Drawings");
    notes(8);  // message 1188 for each vertical edge
    annul(3);
    int rc = 0;
    drawings::developlines(5, 13, rc);
    EXPECT_EQ(rc, drawings::WriterSkipped);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dwg.linetab[i].x1, 0.0);
        EXPECT_EQ(dwg.linetab[i].y1, 100.0 * (i - 1));
    }
    // Every length matches: every check is blue.
    expectverticaledges();
}

// The rib-link writers on their own, from bellows values set by hand.
class RibLinkWriters : public BellowsTest {
protected:
    void setbellows(int folds, std::initializer_list<float> top, std::initializer_list<float> side, float ribwidth,
                    double cenlentop, double cenlensid)
    {
        auto &bel = dwg.bel;
        bel.nfolds = std::int16_t(folds);
        int k = 1;
        for (float step : top)
            bel.ribsteptop[k++] = step;
        k = 1;
        for (float step : side)
            bel.ribstepsid[k++] = step;
        bel.ribwidth = ribwidth;
        bel.cenlentop = cenlentop;
        bel.cenlensid = cenlensid;
        bel.cameraname = QStringLiteral("k45");
        bel.shapeword = QStringLiteral("shaped");
        bel.drawingdir = QStringLiteral("c:\\Work\\Drawings");
    }
    // The body of a written file read back: every line accepted, the
    // section lines counted.
    void readback(const QString &path, int sections, int records)
    {
        dwg = {};
        const int file = files::FreeFile();
        files::Open(path, files::Mode::Input, file);
        ASSERT_EQ(drawings::readpctheader(file), 55);
        int first = 1, c1 = 0, c2 = 0, hasattr = 0, nsections = 0, nrecords = 0;
        QString rectext;
        while (!files::Eof(file)) {
            const QString line = files::LineInput(file);
            const QString result = drawings::readpctrecord(first, line.toLower(), 5, rectext, c1, c2, hasattr);
            first = 0;
            SCOPED_TRACE(line.toStdString());
            if (result == QLatin1String("oksec"))
                ++nsections;
            else if (result.startsWith(QLatin1String("ok")))
                ++nrecords;
            else
                ADD_FAILURE() << result.toStdString();
        }
        files::Close(file);
        EXPECT_EQ(nsections, sections);
        EXPECT_EQ(nrecords, records);
        EXPECT_EQ(dwg.pctmodel.isEmpty(), false);
    }
};

TEST_F(RibLinkWriters, TheDevelopedFileOnTheWorkedExample)
{
    setbellows(3, {10, 20, 20}, {4, 6, 8}, 5, 100, 50);
    const QString path = QStringLiteral("c:\\Work\\Drawings\\pct_files\\dev.txt");
    answer(QStringLiteral("dialog ") + path);
    EXPECT_EQ(drawings::developpct(), 1);
    const QStringList lines = filelines(QStringLiteral("Work/Drawings/pct_files/dev.txt"));
    ASSERT_EQ(lines.size(), 13 + 4 * 7);
    EXPECT_EQ(masked(lines.mid(0, 13)), golden(QStringLiteral("pct_header_develop.txt")));
    EXPECT_EQ(lines.mid(13, 7), (QStringList{"[1:2]", "0.10000\t<sommet>", "0.15000", "0.35000\t<creux>", "0.40000",
                                             "0.60000\t<sommet>", "0.65000"}));
    // The left/right sections start with a hollow, on their own steps.
    EXPECT_EQ(lines.mid(20, 7), (QStringList{"[2:3]", "0.08000\t<creux>", "0.18000", "0.30000\t<sommet>", "0.40000",
                                             "0.56000\t<creux>", "0.66000"}));
    EXPECT_EQ(lines[27], QLatin1String("[3:4]"));
    EXPECT_EQ(lines.mid(28, 6), lines.mid(14, 6));
    EXPECT_EQ(lines[34], QLatin1String("[4:5]"));
    // The choice moved the run's drawing folder to the chosen one.
    EXPECT_EQ(dwg.bel.drawingdir, QLatin1String("c:\\Work\\Drawings\\pct_files"));
    readback(path, 4, 24);
    EXPECT_EQ(dwg.pctmodel, QLatin1String("develop"));
    EXPECT_EQ(dwg.pctinterrib, 5.0f);
}

TEST_F(RibLinkWriters, TheCompactFileOnTheWorkedExample)
{
    setbellows(2, {10, 8}, {5, 5}, 2, 100, 50);
    const QString path = QStringLiteral("c:\\Work\\Drawings\\pct_files\\compact.txt");
    answer(QStringLiteral("dialog ") + path);
    EXPECT_EQ(drawings::compactpct(), 1);
    const QStringList lines = filelines(QStringLiteral("Work/Drawings/pct_files/compact.txt"));
    ASSERT_EQ(lines.size(), 13 + 4 * 5);
    EXPECT_EQ(lines[5], QStringLiteral("* k45 : forme compactée"));
    EXPECT_EQ(lines[9], QLatin1String("Model=compact"));
    EXPECT_EQ(lines.mid(13, 10), (QStringList{"[1:2]", "0.10000\t<sommet>", "0.12000", "0.20000\t<creux>", "0.22000",
                                              "[2:3]", "0.90000-0.10000\t<sommet>", "0.88000-0.12000",
                                              "0.80000-0.20000\t<creux>", "0.78000-0.22000"}));
    EXPECT_EQ(lines.mid(23, 5), (QStringList{"[3:4]", "0.90000-0.10000\t<creux>", "0.86000-0.14000",
                                             "0.76000-0.24000\t<sommet>", "0.72000-0.28000"}));
    EXPECT_EQ(lines[28], QLatin1String("[4:5]"));
    EXPECT_EQ(dwg.bel.drawingdir, QLatin1String("c:\\Work\\Drawings")) << "the compact choice keeps the run's folder";
    readback(path, 4, 16);
    EXPECT_EQ(dwg.pctmodel, QLatin1String("compact"));
}

TEST_F(RibLinkWriters, OneFoldGivesTwoRecordsPerSection)
{
    const struct {
        const char *name;
        int (*writer)();
    } rows[] = {{"develop", drawings::developpct}, {"compact", drawings::compactpct}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        setbellows(1, {25}, {10}, 5, 100, 50);
        const QString file = QStringLiteral("pct_files/one%1.txt").arg(QLatin1String(row.name));
        answer(QStringLiteral("dialog c:\\Work\\Drawings\\") + QString(file).replace(u'/', u'\\'));
        EXPECT_EQ(row.writer(), 1);
        const QStringList lines = filelines(QStringLiteral("Work/Drawings/") + file);
        ASSERT_EQ(lines.size(), 13 + 4 * 3);
        EXPECT_EQ(lines[14].section(u'-', -1), QStringLiteral("0.25000\t<sommet>"));
        EXPECT_EQ(lines[15].section(u'-', -1), QStringLiteral("0.30000"));
        expectScriptClean();
    }
}

TEST_F(RibLinkWriters, AGivenUpChoiceWritesNothingAndMarksTheResumePoint)
{
    setbellows(2, {10, 8}, {5, 5}, 2, 100, 50);
    answer(QStringLiteral("dialog cancel"));
    answer(QStringLiteral("box no"));
    EXPECT_EQ(drawings::developpct(), 0);
    EXPECT_EQ(plot::frame::pf.errpoint, 9);
    EXPECT_GE(messages::ops.opcount, 2);
    EXPECT_TRUE(QDir(native(QStringLiteral("Work/Drawings/pct_files"))).entryList(QDir::Files).isEmpty());
}

} // namespace
