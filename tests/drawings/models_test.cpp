// The compact and overlap bellows models through the calculator: their
// lines files with both layers against golden files, read back as the
// bellows-script command reads them, the checks and the page pauses of
// their listings, and a cancel at a pause of either writer.
#include "bellowsfixture.h"
#include "golden.h"

#include "drawings/bellows.h"
#include "drawings/linesfile.h"
#include "drawings/numtexts.h"

#include <QRegularExpression>

namespace {

using drawings::dwg;
using drawingtest::golden;
using drawingtest::masked;
using drawingtest::BellowsTest;
using drawingtest::DialogEntry;

// What one model's run asks: its dialog option, its file, the boxes of
// the line equations and the page pauses of each writer.
struct Model {
    const char *name;
    int option;
    const char *file;  // under Work/Drawings/bellows_lines
    int linesnotes;    // boxes of calcequation in the lines writer
    int linespauses;
    int framesnotes;
    int framespauses;
    int nblines;
    bool shapebox;  // the reader's box 1474: no shape word after the diagonal
};

const Model Compact{"compact", 3, "k45compact.txt", 2, 2, 2, 2, 26, false};
const Model Overlap{"overlap", 2, "k45overlap.txt", 4, 4, 4, 4, 44, true};

class ModelsTest : public BellowsTest {
protected:
    static QString path(const Model &m)
    {
        return QStringLiteral("c:\\Work\\Drawings\\bellows_lines\\") + QLatin1String(m.file);
    }
    static QString relative(const Model &m) { return QStringLiteral("Work/Drawings/bellows_lines/") + QLatin1String(m.file); }
    void run(const Model &m)
    {
        DialogEntry entry;
        entry.options[std::size_t(m.option)] = 1;
        usedialog(entry);
        drawings::run_bellowscalc();
    }
    // The answers up to the frames writer's listing.
    void answerlines(const Model &m)
    {
        notes(m.linesnotes);
        for (int i = 0; i < m.linespauses; ++i)
            goon();
        goon();  // question 1415
        answer(QStringLiteral("dialog ") + path(m));
        notes(m.framesnotes);
    }
    void answerall(const Model &m)
    {
        answerlines(m);
        for (int i = 0; i < m.framespauses; ++i)
            goon();
        answer(QStringLiteral("box ok"));  // the path of the file written
        goon();                            // the end prompt
    }
    // The check lines of the console with the colour each was printed in.
    QStringList checks() const { return colouredlines({1421, 1418}, QStringLiteral("|")); }
};

TEST_F(ModelsTest, EachFileHoldsBothLayersAndReadsBack)
{
    for (const Model *m : {&Compact, &Overlap}) {
        SCOPED_TRACE(m->name);
        ui::Script::instance().reset();
        messages::ops = {};
        answerall(*m);
        run(*m);
        expectScriptClean();
        EXPECT_EQ(masked(filelines(relative(*m))), golden(QStringLiteral("%1_k45.txt").arg(QLatin1String(m->name))));
        EXPECT_EQ(dwg.bel.bellowsmodel, QLatin1String(m->name));
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(boxes().back().text, msg(1413) + path(*m) + QStringLiteral("\r\n") + msg(1414));

        dwg = {};
        const int file = files::FreeFile();
        files::Open(path(*m), files::Mode::Input, file);
        int mask = 0;
        if (m->shapebox)
            answer(QStringLiteral("box ok"));
        ASSERT_EQ(drawings::readheader(file, mask), m->nblines);
        EXPECT_EQ(dwg.linesmodel, QLatin1String(m->name));
        EXPECT_EQ(dwg.linescamera, QLatin1String("k45"));
        dwg.linetab.redim(0, m->nblines);
        dwg.bordtag.redim(0, m->nblines);
        int outcome = -1;
        drawings::readlines(file, m->nblines, outcome);
        EXPECT_EQ(outcome, 0);
        EXPECT_EQ(dwg.readstate.nstored, m->nblines);
        files::Reset();
    }
}

TEST_F(ModelsTest, ChecksFollowEachModelsRules)
{
    const QString blue = QStringLiteral("<colour 16711680>|");
    const QString red = QStringLiteral("<colour 255>|");
    struct Row {
        const Model *model;
        int nchecks;  // both writers
        int diaglines;
    };
    for (const Row &row : {Row{&Compact, 26, 26}, Row{&Overlap, 28, 0}}) {
        SCOPED_TRACE(row.model->name);
        ui::Script::instance().reset();
        messages::ops = {};
        log_.clear();
        shell::diag = {};
        shell::initdiag();
        answerall(*row.model);
        run(*row.model);
        const QStringList found = checks();
        ASSERT_EQ(found.size(), row.nchecks);
        // Corner lines carry no side tag: compared with the left/right
        // corner length, which the top/bottom one misses here.
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_TRUE(found[i].startsWith(red + QStringLiteral(" side : "))) << found[i].toStdString();
        }
        const QStringList diag = diagfile();
        EXPECT_EQ(diag.filter(QRegularExpression(QStringLiteral("^(line length vs|") + QRegularExpression::escape(msg(1418))
                                                 + QStringLiteral(")")))
                      .size(),
                  row.diaglines);
        EXPECT_EQ(console().count(QStringLiteral("<colour 0>")), row.nchecks);
    }
}

TEST_F(ModelsTest, CompactEdgesMatchTheirWidths)
{
    answerall(Compact);
    run(Compact);
    const QStringList found = checks();
    ASSERT_EQ(found.size(), 26);
    const QString blue = QStringLiteral("<colour 16711680>|");
    for (int i = 5; i < 13; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(found[i].startsWith(blue)) << found[i].toStdString();
        EXPECT_TRUE(found[13 + i].startsWith(blue)) << found[13 + i].toStdString();
    }
    EXPECT_EQ(found[5], blue + QStringLiteral(" top : 94.2264 ; 94.2264"));
    EXPECT_EQ(found[6], blue + QStringLiteral(" top : 140.0000 ; 140.0000"));
    // Between the frames every front edge is the front frame's width.
    EXPECT_EQ(found[13 + 5], blue + QStringLiteral(" top : 98.5858 ; 98.5858"));
    EXPECT_EQ(found[13 + 9], blue + QStringLiteral(" side : 98.5858 ; 98.5858"));
    const QStringList diag = diagfile();
    EXPECT_TRUE(diag.contains(QStringLiteral("line length vs wffxex line :6 : 94.2264 ; 94.2264")));
    EXPECT_TRUE(diag.contains(QStringLiteral("line length vs wff  ; line :6 : 98.5858 ; 98.5858")));
    EXPECT_TRUE(diag.contains(QStringLiteral("line length vs hrf line :13 : 120.0000 ; 120.0000")));
}

TEST_F(ModelsTest, OverlapChecksTheCrossLinesOfTheMiddleFacesOnly)
{
    answerall(Overlap);
    run(Overlap);
    const QStringList found = checks();
    ASSERT_EQ(found.size(), 28);
    const QString blue = QStringLiteral("<colour 16711680>|");
    // Over the total length the cross lines show general texts; the front
    // one of the middle face is as wide as the face's front.
    EXPECT_EQ(found[8], blue + QStringLiteral(" side : 97.4587173461914 ; 97.45872")) << found[8].toStdString();
    // Between the frames the front cross lines have no side word.
    EXPECT_EQ(found[14 + 8], blue + QStringLiteral("98.5858 ; 98.5858")) << found[22].toStdString();
    EXPECT_EQ(found[14 + 10], blue + QStringLiteral("98.5858 ; 98.5858")) << found[24].toStdString();
    // Lines 5 to 8 print their difference from the centre length.
    EXPECT_TRUE(found[4].startsWith(QStringLiteral("<colour 255>|"))) << found[4].toStdString();
}

TEST_F(ModelsTest, TheOverlapListingPausesFirstAfterItsThirdLine)
{
    answerall(Overlap);
    run(Overlap);
    const QStringList lines = console();
    const int first = firstpage(lines, 8);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(lines[first + 2].startsWith(msg(1420) + QStringLiteral("4, "))) << lines[first + 2].toStdString();
    // The figures and the detail lines carry no markers.
    EXPECT_EQ(lines.count(msg(1416)), 2) << "one heading per writer, the heading alone";
    EXPECT_EQ(lines.filter(QStringLiteral("***")).size(), 0);
}

// A pause of the frames left, as one of the lines, ends the calculator.
TEST_F(ModelsTest, ACancelAtAFramesPauseLeavesNoFileAndEndsTheRun)
{
    for (const Model *m : {&Compact, &Overlap}) {
        for (int pauses = 0; pauses < m->framespauses; ++pauses) {
            SCOPED_TRACE(std::string(m->name) + " after " + std::to_string(pauses));
            ui::Script::instance().reset();
            messages::ops = {};
            QFile::remove(native(relative(*m)));
            answerlines(*m);
            for (int i = 0; i < pauses; ++i)
                goon();
            cancelpause();
            run(*m);
            EXPECT_FALSE(exists(relative(*m)));
            EXPECT_EQ(messages::ops.cancelflag, QLatin1String("O"));
            expectScriptClean();
        }
    }
}

TEST_F(ModelsTest, ACancelAtALinesPauseLeavesNoFileAndEndsTheRun)
{
    for (const Model *m : {&Compact, &Overlap}) {
        for (int pauses = 0; pauses < m->linespauses; ++pauses) {
            SCOPED_TRACE(std::string(m->name) + " after " + std::to_string(pauses));
            ui::Script::instance().reset();
            messages::ops = {};
            QFile::remove(native(relative(*m)));
            notes(m->linesnotes);
            for (int i = 0; i < pauses; ++i)
                goon();
            cancelpause();
            run(*m);
            EXPECT_FALSE(exists(relative(*m)));
            EXPECT_EQ(messages::ops.cancelflag, QLatin1String("O"));
            expectScriptClean();
        }
    }
}

// The writers on their own, with the bellows values set by hand: the rear
// frame as wide and as high as the front, so no angle.
class SquareBellows : public ModelsTest {
protected:
    void SetUp() override
    {
        ModelsTest::SetUp();
        auto &bel = dwg.bel;
        bel.wffxex = bel.wffyex = 100;
        bel.rearwidth = bel.rearheight = 100;
        bel.rearwidthext = bel.rearheightext = 100;
        bel.cenlentop = bel.cenlensid = bel.cornlentop = bel.cornlensid = 200;
        bel.overlaplen = 10;
        bel.cameraname = QStringLiteral("k45");
        bel.drawingdir = QStringLiteral("c:\\Work\\Drawings");
    }
};

TEST_F(SquareBellows, CompactCornerLinesLieAtTheWidthsAndEveryEdgeIsVertical)
{
    notes(8);  // message 1188 for each vertical edge
    annul(2);
    int rc = 0;
    drawings::compactlines(5, 13, rc);
    EXPECT_EQ(rc, drawings::WriterSkipped);
    const double y[] = {0, 0, 100, 200, 300, 400};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dwg.linetab[i].y1, y[i]);
    }
    EXPECT_EQ(dwg.linetab[3].y2, 200.0);
    EXPECT_EQ(dwg.linetab[3].x1, 200.0);
    EXPECT_EQ(dwg.linetab[3].x2, 0.0) << "line 3 runs back";
    expectverticaledges();
}

TEST_F(SquareBellows, OverlapStripsAreMovedByTheSinglePrecisionHalfPi)
{
    notes(10);  // message 1188 for the vertical cross lines 9 to 16, 19 and 20
    annul(4);
    int rc = 0;
    drawings::overlaplines(8, 22, rc);
    EXPECT_EQ(rc, drawings::WriterSkipped);
    const double y[] = {0, 50, -50, 150, -150, 200, -200, 210, -210};
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(dwg.linetab[i].y1, y[i], 1e-9);
        EXPECT_NEAR(dwg.linetab[i].y2, y[i], 1e-9);
        EXPECT_NEAR(dwg.linetab[i].x2, 205.0, 1e-5);
    }
    // Lines 7 and 8 are moved in x by 10 cos(pi/2) of a single pi: the
    // strips' cross lines are steep, not vertical.
    EXPECT_NE(dwg.linetab[7].x1, 0.0);
    EXPECT_LT(std::abs(dwg.linetab[7].x1), 1e-5);
    for (int i = 9; i <= 22; ++i) {
        SCOPED_TRACE(i);
        const bool strip = i == 17 || i == 18 || i == 21 || i == 22;
        EXPECT_EQ(dwg.linetab[i].equation == QStringLiteral("indéterminé/undefined"), !strip);
    }
    ASSERT_EQ(boxes().size(), 11u);
}

} // namespace
