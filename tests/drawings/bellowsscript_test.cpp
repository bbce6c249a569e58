// The bellows-script command run as a user runs it, on the lines files and
// rib-link files the bellows calculator writes: the width from the
// diagonal, the borders of the thirteen- and twenty-six-line patterns, the
// refusals of a wrong file type and of a rib-link file of the other model,
// the counts box after the rib links, and typed lines.
#include "golden.h"
#include "linescript.h"

#include "drawings/linescript.h"
#include "drawings/riblinks.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using drawings::dwg;
using drawingtest::golden;
using drawingtest::LineScriptTest;

// The lines files of the calculator's worked example, by model.
struct LinesFile {
    const char *model;
    const char *golden;
    int notes;  // boxes of the line equations while reading
};
const LinesFile Develop{"develop", "developed_k45.txt", 3};
const LinesFile Compact{"compact", "compact_k45.txt", 5};
const LinesFile Overlap{"overlap", "overlap_k45.txt", 10};

class BellowsScript : public LineScriptTest {
protected:
    QString linesfile(const LinesFile &f)
    {
        return drawingfile(QLatin1String(f.model) + QStringLiteral(".txt"), golden(QLatin1String(f.golden)));
    }
    static void notes(int n)
    {
        for (int i = 0; i < n; ++i)
            answer(QStringLiteral("box ok"));
    }
    // The start of a run on a lines file: the number of lines and the
    // source, the file and the boxes of its equations; an overlap file
    // first tells of its missing shape word.
    void open(const LinesFile &f)
    {
        replies({QStringLiteral("0"), QString()});
        dialog(linesfile(f));
        if (QLatin1String(f.model) == QLatin1String("overlap"))
            answer(QStringLiteral("box ok"));
        notes(f.notes);
    }
    // The rib-link question answered with the file, then the script's file.
    void withlinks(const QString &pct, const QString &script = QStringLiteral("bellows.qs"))
    {
        replies({QStringLiteral("y"), QString()});
        dialog(pct);
        reply(QString());
        dialog(drawingpath(script));
    }
    QString pctfile(const char *model)
    {
        return drawingfile(QStringLiteral("%1.pct").arg(QLatin1String(model)),
                           golden(QStringLiteral("pct_%1_k45.txt").arg(QLatin1String(model))));
    }
    // How far the first point of line i's border lies from the line's.
    static double borderdistance(const runtime::DynArray<drawings::linerec> &borders, int i)
    {
        return std::hypot(borders[i].x1 - dwg.linetab[i].x1, borders[i].y1 - dwg.linetab[i].y1);
    }
};

TEST_F(BellowsScript, TheDiagonalGivesTheWidthAndOnlyPatternsOfThirteenOrTwentySixGetBorders)
{
    for (const LinesFile *f : {&Develop, &Overlap}) {
        SCOPED_TRACE(f->model);
        ui::Script::instance().reset();
        messages::ops = {};
        open(*f);
        reply(QStringLiteral("n"));  // no rib links
        reply(QString());
        dialog(drawingpath(QLatin1String(f->model) + QStringLiteral(".qs")));
        answer(QStringLiteral("box ok"));  // the script written
        reply(QStringLiteral("n"));        // no data set
        drawings::run_bellowsscript();
        expectScriptClean();
        EXPECT_EQ(shell::shell.modword, QLatin1String("tracbellow"));
        const QString script = text(drawingpath(QLatin1String(f->model) + QStringLiteral(".qs")));
        EXPECT_TRUE(script.contains(QStringLiteral("function output_l0() {"))) << "the borders layer";
        if (f == &Develop) {
            // The upper border line has its second border only.
            EXPECT_NEAR(borderdistance(dwg.border2tab, 1), 1.414214 / 2, 1e-5);
            EXPECT_FALSE(dwg.bord2vectors[1].isEmpty());
        } else {
            for (int i = 1; i <= 44; ++i)
                EXPECT_TRUE(dwg.bord1vectors[i].isEmpty() && dwg.bord2vectors[i].isEmpty()) << i;
        }
    }
}

TEST_F(BellowsScript, ARibLinkFileOfTheOtherModelIsRefused)
{
    const struct {
        const char *name;
        const LinesFile *lines;
        const char *pct;
        bool refused;
        bool dropped;  // the links lie on lines the overlap model never places
    } rows[] = {
        {"developed lines, compact ribs", &Develop, "compact", true, false},
        {"compact lines, developed ribs", &Compact, "develop", true, false},
        {"overlap lines, developed ribs", &Overlap, "develop", false, true},
        {"developed lines and ribs", &Develop, "develop", false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        messages::ops = {};
        open(*row.lines);
        const QString script = QString::fromUtf8(row.name).replace(u' ', u'_').remove(u',') + QStringLiteral(".qs");
        withlinks(pctfile(row.pct), script);
        if (row.refused) {
            answer(QStringLiteral("box ok"));
        } else {
            reply(QString());                  // the link layers
            answer(QStringLiteral("box ok"));  // the counts
            if (row.dropped)
                answer(QStringLiteral("box ok"));  // the links left out
            answer(QStringLiteral("box ok"));  // the script written
            reply(QStringLiteral("n"));
        }
        drawings::run_bellowsscript();
        expectScriptClean();
        ASSERT_FALSE(boxes().empty());
        if (row.refused) {
            EXPECT_EQ(boxes().back().text, msg(1433));
            EXPECT_EQ(boxes().back().caption, msg(98));
            EXPECT_EQ(messages::ops.opcount, 1);
        } else {
            const auto &counts = boxes()[boxes().size() - (row.dropped ? 3 : 2)];
            if (row.dropped) {
                EXPECT_TRUE(boxes()[boxes().size() - 2].text.contains(QStringLiteral(" drawn, ")));
            }
            EXPECT_TRUE(counts.text.startsWith(QStringLiteral("nb opnrb, anorb, clsrb : "))) << counts.text.toStdString();
            // The note on sound counts comes only with counts that bear it
            // out: in cut-off mode none of the tested ribs lost a side.
            const bool sound = dwg.opnrb == 0 && dwg.anorb == 0;
            EXPECT_EQ(counts.text.endsWith(msg(1438)), sound) << counts.text.toStdString();
            EXPECT_EQ(counts.caption, QLatin1String("information"));
            // The rib segments go to their own layer, after the links.
            const QString written = text(drawingpath(script));
            EXPECT_TRUE(written.contains(QStringLiteral("diagonals();")));
            EXPECT_TRUE(written.contains(QStringLiteral("function diagonals() {")));
            EXPECT_GT(written.indexOf(QStringLiteral("function diagonals() {")),
                      written.indexOf(QStringLiteral("function output_l2() {")));
        }
    }
}

// The ribs of a cut-off pattern lie on its border lines. A pattern that has
// none, the overlap model or one given no width, leaves every rib out: the
// box after the scripts counts the link lines they hold and says why, and no
// rib stops on an error box for the border it lies on.
TEST_F(BellowsScript, RibsWithoutTheirBordersAreLeftOutAndToldWhy)
{
    const struct {
        const char *name;
        const LinesFile *lines;
        const char *pct;
        bool nowidth;  // the diagonal 0, and the width asked left empty
        bool leftout;
    } rows[] = {
        {"developed, its diagonal", &Develop, "develop", false, false},
        {"developed, no width", &Develop, "develop", true, true},
        {"overlap, compact ribs", &Overlap, "compact", false, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        messages::ops = {};
        const QString script = QString::fromUtf8(row.name).replace(u' ', u'_').remove(u',') + QStringLiteral(".qs");
        if (row.nowidth) {
            QStringList lines = golden(QLatin1String(row.lines->golden));
            lines.replace(int(lines.indexOf(QStringLiteral("Diagonal=2 ; cut-off"))),
                          QStringLiteral("Diagonal=0 ; cut-off"));
            replies({QStringLiteral("0"), QString()});
            dialog(drawingfile(QStringLiteral("nowidth.txt"), lines));
            reply(QString());  // the width
            notes(row.lines->notes);
        } else {
            open(*row.lines);
        }
        withlinks(pctfile(row.pct), script);
        replies({QStringLiteral("2")});    // the link layers by attributes
        answer(QStringLiteral("box ok"));  // the counts
        if (row.leftout)
            answer(QStringLiteral("box ok"));
        answer(QStringLiteral("box ok"));  // the script written
        reply(QStringLiteral("n"));
        drawings::run_bellowsscript();
        expectScriptClean();
        EXPECT_FALSE(messages::cancelled());
        const int nlinks = dwg.linktab.ubound();
        ASSERT_GT(nlinks, 0);
        const QString simple = text(drawingpath(QString(script).replace(QStringLiteral(".qs"), QStringLiteral("_v3.qs"))));
        const int drawn = simplelinklines(simple);
        const QStringList said = boxtexts();
        ASSERT_GE(said.size(), 2);
        EXPECT_EQ(said.back(), msg(1193) + drawingpath(script));
        if (!row.leftout) {
            EXPECT_EQ(drawn, nlinks);
            EXPECT_TRUE(said[said.size() - 2].startsWith(QStringLiteral("nb opnrb, anorb, clsrb : ")));
            continue;
        }
        EXPECT_EQ(drawn, 0);
        EXPECT_EQ(said[said.size() - 2],
                  QStringLiteral("%1 link lines found : 0 drawn, %1 left out.").arg(nlinks) + shell::shell.nl
                      + QStringLiteral("Left out on border lines this pattern does not have (a bellows has its "
                                       "borders only with a width above 0, and only on a pattern of 13 or 26 "
                                       "lines) : %1.")
                            .arg(nlinks));
        EXPECT_TRUE(said[said.size() - 3].startsWith(QStringLiteral("nb opnrb, anorb, clsrb : ")));
    }
}

TEST_F(BellowsScript, AFileOfAnotherTypeIsRefused)
{
    QStringList lines = golden(QLatin1String(Develop.golden));
    lines.replace(int(lines.indexOf(QStringLiteral("Type=lines"))), QStringLiteral("Type=pct"));
    replies({QStringLiteral("0"), QString()});
    dialog(drawingfile(QStringLiteral("typed.txt"), lines));
    answer(QStringLiteral("box ok"));
    drawings::run_bellowsscript();
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back().text, msg(1435));
    EXPECT_EQ(messages::ops.opcount, 1);
}

TEST_F(BellowsScript, ARibLinkFileWithoutRecordsCountsNothing)
{
    QStringList pct = golden(QStringLiteral("pct_develop_k45.txt"));
    pct = pct.mid(0, 13);
    open(Develop);
    withlinks(drawingfile(QStringLiteral("empty.pct"), pct));
    reply(QString());
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("n"));
    drawings::run_bellowsscript();
    ASSERT_GE(boxes().size(), 2u);
    EXPECT_EQ(boxes()[boxes().size() - 2].text,
              QStringLiteral("nb opnrb, anorb, clsrb : 0 ; 0 ; 0 ; ") + shell::shell.nl + msg(1438));
}

// Ribs whose spacing misses the inter-rib width all fail their test: the
// counts are shown without the note on sound counts, which they would
// contradict, and the zeroed rib segments give no statement in either
// script, where they would draw lines of length 0 at the origin.
TEST_F(BellowsScript, RibsThatFailTheirTestWriteNoStatementAndNoContradictingNote)
{
    QStringList pct = golden(QStringLiteral("pct_develop_k45.txt"));
    pct.replace(int(pct.indexOf(QStringLiteral("Inter-rib=5"))), QStringLiteral("Inter-rib=9"));
    open(Develop);
    withlinks(drawingfile(QStringLiteral("wide.pct"), pct), QStringLiteral("wide.qs"));
    reply(QString());
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("n"));
    drawings::run_bellowsscript();
    expectScriptClean();
    ASSERT_GE(boxes().size(), 2u);
    const QString counts = boxes()[boxes().size() - 2].text;
    EXPECT_EQ(counts, QStringLiteral("nb opnrb, anorb, clsrb : %1 ; 0 ; 0").arg(dwg.opnrb)) << counts.toStdString();
    EXPECT_GT(dwg.opnrb, 0);
    const QString doc = text(drawingpath(QStringLiteral("wide.qs")));
    const QString simple = text(drawingpath(QStringLiteral("wide_v3.qs")));
    EXPECT_TRUE(doc.contains(QStringLiteral("function diagonals() {")));
    EXPECT_FALSE(doc.contains(QRegularExpression(QStringLiteral("pt[ij][ab][0-9]+= new Vector\\(0,0\\);"))))
        << "a rib point at the origin";
    EXPECT_FALSE(simple.contains(QStringLiteral("addLine(0,0,0,0);")));
}

TEST_F(BellowsScript, ADiagonalOfZeroAsksTheWidth)
{
    QStringList lines = linesheader(13);
    for (int i = 0; i < 13; ++i)
        lines << QStringLiteral("0:%1&10:%1").arg(i * 10);
    replies({QStringLiteral("0"), QString()});
    dialog(drawingfile(QStringLiteral("thirteen.txt"), lines));
    reply(QStringLiteral("2"));  // the width
    reply(QStringLiteral("n"));
    reply(QStringLiteral("annul"));
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("n"));
    drawings::run_bellowsscript();
    expectScriptClean();
    EXPECT_NEAR(borderdistance(dwg.border1tab, 2), 1.414214 / 2, 1e-6);
}

TEST_F(BellowsScript, TypedLinesAreAskedTheirWidth)
{
    replies({QStringLiteral("2"), QStringLiteral("s"), QStringLiteral("0:0&10:0"), QStringLiteral("0:5&10:5"),
             QStringLiteral("n")});
    replies({QStringLiteral("0"), QString(), QStringLiteral("n")});
    drawings::run_bellowsscript();
    expectScriptClean();
    EXPECT_EQ(dwg.inputkind, QLatin1String("n/a"));
    EXPECT_FALSE(messages::cancelled());
}

TEST_F(BellowsScript, TheRibModeComesFromTheRibLinkFile)
{
    // No calculation ran: its shaped option is 0, the file says shaped.
    dwg.bel.shapedflag = 0;
    QStringList pct = golden(QStringLiteral("pct_develop_k45.txt"));
    pct.replace(int(pct.indexOf(QStringLiteral("Shape=cut-off"))), QStringLiteral("Shape=shaped"));
    open(Develop);
    withlinks(drawingfile(QStringLiteral("shaped.pct"), pct));
    reply(QString());
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("box ok"));
    replies({QStringLiteral("y"), QString()});
    dialog(datapath(QStringLiteral("shaped")));
    newsetanswers();
    drawings::run_bellowsscript();
    expectScriptClean();
    EXPECT_TRUE(drawings::ribshaped());
    // The data set holds the diagonal curves of the shaped run.
    const QByteArray bytes = readAll(datapath(QStringLiteral("shaped.xy")));
    EXPECT_TRUE(bytes.contains("diagonal1 ")) << bytes.size();
    EXPECT_TRUE(bytes.contains("diagonal2 "));
    // A hollow lies on the main lines, a summit on the borders.
    int hollows = 0;
    for (int k = 1; k <= dwg.linktab.ubound(); ++k) {
        const auto &link = dwg.linktab[k];
        if (link.attr.trimmed() != QLatin1String("creux"))
            continue;
        ++hollows;
        const auto &main = dwg.linetab[link.line1];
        const auto &point = dwg.linklinetab[k];
        EXPECT_NEAR(point.x1, main.x1 + (main.x2 - main.x1) * double(link.pct1), 1e-9) << k;
        EXPECT_NEAR(point.y1, main.y1 + (main.y2 - main.y1) * double(link.pct1), 1e-9) << k;
    }
    EXPECT_GT(hollows, 0);
    EXPECT_EQ(dwg.anorb, 0) << "in the shaped mode no link keeps one side only";
}

} // namespace
